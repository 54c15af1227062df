// The result-check screen driven through its widgets offscreen: opened by its registered name and
// filled once it is shown (placed at its fitted size), the grid over the first file's rows, the header panel,
// the archive box, the folder choice through 参照, a file it refuses while it stays open, a database error
// that closes it, and the archiving when 中断 closes it.

#include "result_fixture.h"

#include "certificate/result/ui/eHotekiCheckForm.h"
#include "certificate/ui/certificate_screens.h"
#include "controls/BrowseDialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImText.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace lm::certificate
{
namespace
{

using test::CarA;

class ResultFormTest : public test::ResultTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ResultTest::SetUp();
        // The folder dialog answers the folder the test chose, without a modal window.
        certificate::registerScreens(screens, {}, [this] {
            struct Chosen : BrowseDialog {
                explicit Chosen(QString& answer, QString& title) : answer_(answer), title_(title) {}
                bool show(QWidget*, const QString& title, int, int) override
                {
                    title_ = title;
                    path = answer_;
                    return true;
                }
                QString& answer_;
                QString& title_;
            };
            return std::make_unique<Chosen>(chosen, browseTitle);
        });
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        Screen_Unregister(screens, ScreenId::eHotekiCheckForm);
        ResultTest::TearDown();
    }
    void open()
    {
        form = qobject_cast<eHotekiCheckForm*>(Screen_Create<ScreenId::eHotekiCheckForm>(screens));
        ASSERT_TRUE(form);
        form->show();
        form->load();
        // The list is filled once the screen is on view.
        for (int i = 0; i < 10 && form && !form->filled(); ++i)
            QApplication::processEvents();
        ASSERT_TRUE(!form || form->filled());
    }
    // Lets the deferred close run; true when the screen has gone.
    bool closedAfterEvents()
    {
        for (int i = 0; i < 5 && form; ++i)
            QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !form;
    }
    QAbstractItemModel* grid() const { return form->TDBGrid1->model(); }

    QPointer<eHotekiCheckForm> form;
    QString chosen, browseTitle;
};

TEST_F(ResultFormTest, OpensOnTheFirstFileAndClosingArchivesIt)
{
    test::writeFile(folders.upload + kUpload, "upload");
    test::writeFile(folders.upload + CarA + QStringLiteral(".png"), "png");
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")});
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("電子保適結果確認"));
    EXPECT_EQ(form->imText1->Text(), folders.result);
    EXPECT_EQ(form->CSComboBox1->count(), 1);
    EXPECT_EQ(form->CSComboBox1->Text(), QStringLiteral("3_001.csv "));
    EXPECT_FALSE(form->SSCheck1->isChecked());
    EXPECT_TRUE(form->SSPanel1->text().startsWith(
        QStringLiteral("登録要求に対する結果通知(1件)　　　事業場ID＝W123")));
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(grid()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("車両登録番号"));
    EXPECT_EQ(grid()->index(0, 1).data().toString(), CarA);
    EXPECT_EQ(grid()->index(0, 3).data().toString(), QStringLiteral("エラー"));
    EXPECT_EQ(grid()->index(0, 5).data().toString(), QStringLiteral("2024/06/03 10:15:00"));
    EXPECT_EQ(storedResult(), 2);

    form->SSCommand1[0]->click();
    EXPECT_TRUE(closedAfterEvents());
    EXPECT_TRUE(QFile::exists(folders.analyzed + QStringLiteral("3_001.csv")));
    EXPECT_TRUE(QFile::exists(folders.aggregated + kUpload));
    EXPECT_TRUE(QFile::exists(folders.aggregated + CarA + QStringLiteral(".png")));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ResultFormTest, TheRegistrationNumberIsShownWholeOnOneLine)
{
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R000")});
    open();
    ASSERT_EQ(grid()->rowCount(), 1);
    const QString shown = grid()->index(0, 1).data().toString();
    ASSERT_EQ(shown, CarA);
    EXPECT_FALSE(form->TDBGrid1->wordWrap());
    EXPECT_GE(form->TDBGrid1->columnWidth(1), form->TDBGrid1->fontMetrics().horizontalAdvance(shown));
}

TEST_F(ResultFormTest, TheArchiveBoxListsTheCheckedFiles)
{
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R000")});
    resultFile(QStringLiteral("3_000.csv"), {row(kNumberA, "R001"), row(kNumberA, "R001")}, kUpload,
               folders.analyzed);
    open();
    form->SSCheck1->click();
    EXPECT_EQ(form->imText1->Text(), folders.analyzed);
    EXPECT_EQ(form->CSComboBox1->Text(), QStringLiteral("3_000.csv "));
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(storedResult(), 1); // shown, not applied
    form->SSCheck1->click();
    EXPECT_EQ(form->imText1->Text(), folders.result);
    EXPECT_EQ(grid()->rowCount(), 1);
}

TEST_F(ResultFormTest, ChoosingAFolder)
{
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R000")});
    test::writeFile(folders.upload + kUpload, "upload");
    open();
    chosen = folders.analyzed;
    form->SSCommand1[1]->click();
    EXPECT_EQ(browseTitle, QStringLiteral("ダウンロード用パスを指定して下さい｡"));
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("パス指定エラー！|このフォルダーは指定できません！\r\n") + chosen});
    EXPECT_EQ(form->imText1->Text(), chosen);
    EXPECT_EQ(form->CSComboBox1->count(), 1);
    // The applied file was archived before the choice.
    EXPECT_TRUE(QFile::exists(folders.analyzed + QStringLiteral("3_001.csv")));
    EXPECT_TRUE(QFile::exists(folders.aggregated + kUpload));

    chosen = path(QStringLiteral("usb/"));
    resultFile(QStringLiteral("3_100.csv"), {row(kNumberA, "R001")}, kUpload, chosen);
    form->SSCommand1[1]->click();
    EXPECT_EQ(form->imText1->Text(), chosen);
    EXPECT_EQ(form->CSComboBox1->Text(), QStringLiteral("3_100.csv "));
    EXPECT_EQ(storedResult(), 2);
}

TEST_F(ResultFormTest, ARefusedFileLeavesTheScreenOpen)
{
    rawFile(QStringLiteral("3_001.csv"), "A01,S060,W123,0,UP20240603100000.csv\r\nZ01\r\n");
    resultFile(QStringLiteral("3_002.csv"), {row(kNumberA, "R000")});
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, kResultFaultTitle);
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(form->SSPanel1->text(), kResultHeaderDesign);
    EXPECT_FALSE(closedAfterEvents());
    // The next file is still there to choose.
    form->CSComboBox1->setCurrentIndex(1);
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(storedResult(), 1);
}

TEST_F(ResultFormTest, ADatabaseErrorClosesTheScreenWithoutApplyingAgain)
{
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")});
    const QStringList files = tree();
    {
        WriteLock lock(dbFile(dbname::Index));
        open();
    }
    EXPECT_TRUE(closedAfterEvents());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, kResultApplyTitle);
    EXPECT_EQ(storedResult(), -1);
    EXPECT_EQ(tree(), files);
}

// Opened as the main window opens a screen (loaded, fitted to its items, then shown): the screen is on
// view before its list is filled, so the message of an empty folder stands over it, and it is centred
// with the size it was fitted to, a tenth of the spare height down.
TEST_F(ResultFormTest, ShownBeforeItIsFilledAndPlacedAtItsFittedSize)
{
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    form = qobject_cast<eHotekiCheckForm*>(Screen_Create<ScreenId::eHotekiCheckForm>(screens));
    ASSERT_TRUE(form);
    QMdiSubWindow* window = area.addSubWindow(form);
    window->resize(200, 150);
    bool shownWhenAsked = false;
    prompter.onAsk = [&](const MessageRequest&) { shownWhenAsked = form && form->isVisible(); };

    form->load();
    EXPECT_TRUE(prompter.asked.isEmpty());
    form->fitWindow();
    window->show();
    for (int i = 0; i < 10 && prompter.asked.isEmpty(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("処理結果ファイル無し|処理結果ファイルが存在しません！")});
    EXPECT_TRUE(shownWhenAsked);
    EXPECT_TRUE(form->SSCheck1->isChecked());
    const QSize view = area.viewport()->size();
    EXPECT_GT(window->width(), 200);
    EXPECT_EQ(window->x(), std::max(0, (view.width() - window->width()) / 2));
    EXPECT_EQ(window->y(), std::max(0, (view.height() - window->height()) / 10));
    prompter.onAsk = nullptr;
}

} // namespace
} // namespace lm::certificate
