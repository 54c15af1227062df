// The diagnosis screen opened as the menu opens it: loaded for the board's job, its conditions chosen,
// a part switched in its grid, then 確定: the service data stored, the sheet printed to the PDF writer
// and only then the job marked; a sheet that cannot be delivered leaves the mark unset.
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvGauge.h"
#include "platform/printer/printer_output.h"
#include "print/marks.h"
#include "service/screens/ui/SKRMainForm.h"
#include "service/screens/ui/skr_widgets.h"
#include "service/ui/service_screens.h"
#include "service_fixture.h"
#include "support/gui/hand_on_entering.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace service;

class DiagnosisScreenTest : public ServiceTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ServiceTest::SetUp();
        settings::paths().PosDir = settings::paths().DataDir;
        QFile::copy(QStringLiteral(LM_DATA_DIR "/愛車診断.txt"),
                    settings::paths().DataDir + QStringLiteral("/愛車診断.txt"));
        settings::sysIni().PrinterName = printer::pdfWriterName();
        service::registerScreens(screens);
        addJob();
    }
    void TearDown() override
    {
        delete form.data();
        ServiceTest::TearDown();
    }
    void open()
    {
        form = qobject_cast<SKRMainForm*>(
            Screen_Create<ScreenId::SKRMainForm>(screens, VehicleOpen{VehicleRef{CarA}}));
        ASSERT_TRUE(form);
        form->load();
        for (int i = 0; i < 20 && !form->filled(); ++i)
            QApplication::processEvents();
        ASSERT_TRUE(form->filled());
        form->Combo1_Click(0, 1);
        form->Combo1_Click(1, 0);
        form->Combo1_Click(2, 0);
    }
    QStringList pdfs() const
    {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }
    QPointer<SKRMainForm> form;
};

TEST_F(DiagnosisScreenTest, TheGridSwitchesAPartAndConfirmingStoresPrintsAndMarks)
{
    open();
    form->resize(1000, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QTableView* grid = form->schedule->TDBGrid1;
    const QModelIndex name = grid->model()->index(0, ColName);
    ASSERT_EQ(form->job().engine.work.PartRow[0].State, StateLater);
    // A double-click as the mouse makes it: a press, then the second press.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(name).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(name).center());
    EXPECT_EQ(form->job().engine.work.PartRow[0].State, StateSwitched);
    EXPECT_EQ(grid->model()->index(0, ColBar).data(LvGaugeDelegate::ColorRole).toLongLong(), kBarYellow);
    EXPECT_EQ(form->visual->Label5[4]->text(), QStringLiteral("Ａ"));

    form->SSCommand1_Click(0);
    // The print confirmation names the screen it comes over by the screen's own caption.
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("ｻｸﾚﾑ印字確認"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("サクレム"));
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_NE(uint32_t(storedIndex().進捗状況1) & print::prog1::DiagPrinted, 0u);
    EXPECT_EQ(storedService().処理区分[0], 1);
}

TEST_F(DiagnosisScreenTest, ASheetThatIsNotDeliveredLeavesTheJobUnmarked)
{
    open();
    // The PDF folder cannot be made: the document does not reach its file.
    writeFile(settings::paths().DataDir + QStringLiteral("/PDF"), QByteArray("not a folder"));
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("愛車診断書をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"));
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & print::prog1::DiagPrinted, 0u);
    EXPECT_EQ(storedService().最終実行日.date(), QDate(2024, 6, 3))
        << "the values were stored before the print";
}

TEST_F(DiagnosisScreenTest, TheHeaderShowsTheJobAndAMileageBeyondTheBoxTakesItsLimit)
{
    open();
    const SkrHeader& h = form->view().header;
    EXPECT_FALSE(h.name.isEmpty());
    EXPECT_EQ(form->SSPanel1[1]->text(), h.name);
    EXPECT_EQ(form->SSPanel1[5]->text(), h.plate);
    EXPECT_EQ(form->SSPanel1[6]->text(), h.carName);
    EXPECT_EQ(form->SSPanel1[8]->text(), QStringLiteral("令和 02年04月"))
        << "初度登録 as a date box shows it";
    EXPECT_EQ(form->SSPanel1[4]->isVisibleTo(form), h.orderVisible);
    EXPECT_EQ(form->Combo1[3]->currentText(), h.inspector);
    EXPECT_EQ(form->Label6[3]->text(), h.previousKm);
    EXPECT_EQ(form->Label6[2]->text(), QStringLiteral("前回整備日    ： 令和 06年01月15日"));

    prompter.asked.clear();
    ImNumber* box = form->ImNumber1;
    box->setRange(100, 5000);
    Q_EMIT box->InvalidRange(9000);
    EXPECT_EQ(box->Value().toDouble(), 5000.0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("年間平均総走行距離入力"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("総走行距離は5000kmです。")))
        << prompter.last().text.toStdString();
    // The focus the box took gave it the screen's own range again.
    box->setRange(100, 5000);
    Q_EMIT box->InvalidRange(20);
    EXPECT_EQ(box->Value().toDouble(), 100.0);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("年間平均走行距離に100を下回る")));
}

// Without an annual mileage the conditions and the visual tab send the clerk back to the mileage box with a
// beep; a condition chosen with a mileage puts the focus on the tabs.
TEST_F(DiagnosisScreenTest, WithoutAMileageTheConditionsAndTheTabsGoBackToTheMileageBox)
{
    settings::sysIni().NoLineLink = false; // the line is linked: the mileage must be entered
    open();
    form->resize(1000, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->Combo1[3]->setFocus();
    form->ImNumber1->setValue(0);
    form->ImNumber1_LostFocus();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, QStringLiteral("年間の平均走行距離は必ず入力して下さい。"));
    EXPECT_EQ(form->focusWidget(), form->ImNumber1);

    int beeps = prompter.beeps;
    form->Combo1[3]->setFocus();
    form->Combo1_Click(0, 1);
    EXPECT_GT(prompter.beeps, beeps);
    EXPECT_EQ(form->focusWidget(), form->ImNumber1);

    beeps = prompter.beeps;
    form->Combo1[3]->setFocus();
    form->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0) << "the visual tab waits for the mileage";
    EXPECT_GT(prompter.beeps, beeps);
    EXPECT_EQ(form->focusWidget(), form->ImNumber1);

    form->ImNumber1->setValue(12000);
    form->ImNumber1_LostFocus();
    form->Combo1[3]->setFocus();
    form->Combo1_Click(0, 1);
    EXPECT_TRUE(form->SSTab1->isAncestorOf(form->focusWidget())) << "the tabs' bar has the focus";
}

// The mileage box the focus only passed through (a rule run as it was entered handed it on) was not
// entered: its entry rule (the limit it takes from the vehicle's mileage) does not run.
TEST_F(DiagnosisScreenTest, TheMileageBoxTheFocusIsHandedOnFromRunsNoEntryRule)
{
    open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QWidget* next = form->Combo1[3];
    next->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // A limit of its own, which the entry rule would replace by the vehicle's.
    form->ImNumber1->setRange(0, 5);
    HandOnEntering handOn(next);
    form->ImNumber1->installEventFilter(&handOn);
    form->ImNumber1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    form->ImNumber1->removeEventFilter(&handOn);
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(form->ImNumber1->MaxValue(), 5);
    form->ImNumber1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_NE(form->ImNumber1->MaxValue(), 5) << "entered, it takes the vehicle's limit";
}

// A tread typed deeper than a measurement can give (99.9 mm) is refused and said; 勤務先 TEL takes no letter
// and no twelfth digit, typed or pasted.
TEST_F(DiagnosisScreenTest, ATreadOf99Point9AndLettersInThePhoneAreRefused)
{
    open();
    form->activateWindow();
    prompter.asked.clear();
    ImNumber* tread = form->visual->imNumber2[0];
    form->SSTab1->setCurrentWidget(form->visual);
    QApplication::processEvents();
    tread->setFocus();
    QApplication::processEvents();
    tread->selectAll();
    QTest::keyClicks(tread, QStringLiteral("99.9"));
    QTest::keyClick(tread, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(tread->Value(), QVariant(99.9));
    ASSERT_FALSE(prompter.asked.isEmpty()) << "the refusal is said";
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("30を超える値")))
        << prompter.last().text.toStdString();

    ImText* work = form->imText1[1];
    work->setFocus();
    work->selectAll();
    QTest::keyClicks(work, QStringLiteral("03-12ab34-5678-9999"));
    EXPECT_EQ(work->text(), QStringLiteral("03-1234-5678-9"));
}

TEST_F(DiagnosisScreenTest, AJobWithoutItsScheduleRowIsRefused)
{
    exec(dbname::Index, QStringLiteral("Fサービス4300"), QStringLiteral("DELETE FROM %T"));
    form = qobject_cast<SKRMainForm*>(
        Screen_Create<ScreenId::SKRMainForm>(screens, VehicleOpen{VehicleRef{CarA}}));
    form->load();
    for (int i = 0; i < 20 && form; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(form.isNull()) << "the screen closed";
    ASSERT_GE(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.asked.first().text.endsWith(QStringLiteral("が見つかりません｡")));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("作業を中断します｡")));
}

} // namespace
} // namespace lm::test
