// The monthly report screen through its widgets: the opening, the period options, typing with Enter and
// the arrows, 登録, the preview and the closing sweep.
#include "report_fixture.h"

#include "certificate/report/ui/HtkReportForm.h"
#include "certificate/ui/certificate_screens.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "support/gui/screen_of.h"
#include "support/paper_tables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace certificate;

// Each test opens the screen in its own MDI area through openForm and drives it by mouse and key
// events. Since the screen may delete itself while events run, the tests hold it through a
// QPointer and can check afterwards whether it has gone.
class HtkReportFormTest : public ReportTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ReportTest::SetUp();
        // The clock is fixed before any screen opens, so the current period is June 2024 and its
        // month file is the one named 24年06月.
        env::setNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        certificate::registerScreens(screens);
        area.resize(1500, 900);
        area.show();
    }
    void TearDown() override
    {
        // The windows go first, taking the forms inside them along, while the prompter and
        // settings they may use are still in place; the base TearDown then removes the prompter.
        // subWindowList returns a copy, so deleting during the loop is fine.
        for (QMdiSubWindow* w : area.subWindowList())
            delete w;
        ReportTest::TearDown();
    }
    static void settle()
    {
        // One event can post another, such as a focus change or a repaint, so several rounds are
        // run instead of one.
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }
    HtkReportForm* openForm()
    {
        form = qobject_cast<HtkReportForm*>(Screen_OpenBeside(
            area.viewport(), Screen_Opening<ScreenId::HtkReportForm>(), test::HostOver(screens)));
        // The screen fills itself from events after it opens. The wait ends early when it is
        // filled or has closed itself, and after ten rounds at the latest.
        for (int i = 0; i < 10 && form && !form->filled(); ++i)
            QApplication::processEvents();
        settle();
        // Keyboard focus follows the active subwindow, and the focus checks depend on it.
        if (form)
            area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        settle();
        return form;
    }
    QMdiArea area;
    QPointer<HtkReportForm> form;
};

TEST_F(HtkReportFormTest, OpensOnTheCurrentMonthAndEditsCorrectAndRegisterIt)
{
    writeMonth(QStringLiteral("24年06月"), QDate(2024, 6, 1), {{2, 0, 5}});
    ASSERT_TRUE(openForm());
    EXPECT_EQ(form->Label1_0->text(), QStringLiteral("* 保適交付実績報告書 *"));
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("令和 06年06月01日"));
    EXPECT_EQ(form->SSPanel1[3]->text(), QStringLiteral("1ヶ月間"));
    // A count of class 2 in record column 0 shows in box 2, and with no other counts its total in
    // box 102 is 5 as well.
    EXPECT_EQ(form->ImNumber1[2]->Value().toInt(), 5);
    EXPECT_EQ(form->ImNumber1[102]->Value().toInt(), 5) << "計";
    EXPECT_EQ(form->LvCheck1[0]->Value(), QStringLiteral("1"));
    EXPECT_FALSE(form->CSComboBox1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->SSCommand1[0]);

    // 普通 乗用 継続 typed, Enter: the next field in screen order takes it and the totals follow.
    form->ImNumber1[2]->setFocus();
    settle();
    // Selecting the old 5 makes the typed 8 replace it rather than join it as a second digit.
    form->ImNumber1[2]->selectAll();
    QTest::keyClicks(form->ImNumber1[2], QStringLiteral("8"));
    QTest::keyClick(form->ImNumber1[2], Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), form->ImNumber1[3]);
    EXPECT_EQ(form->ImNumber1[132]->Value().toInt(), 8);
    // Up from box 3 leads to box 83, not back to box 2.
    QTest::keyClick(form->ImNumber1[3], Qt::Key_Up);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), form->ImNumber1[83]);

    // Answers are queued before the click, because the question is asked while the click is being
    // handled.
    prompter.answer(AnsYes);
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    settle();
    EXPECT_EQ(readMonth(QStringLiteral("24年06月")).count[2][0], 8);
}

TEST_F(HtkReportFormTest, ClearShowsTheEmptiedMonthWhileItAsksToRegisterIt)
{
    writeMonth(QStringLiteral("24年06月"), QDate(2024, 6, 1), {{2, 0, 5}});
    ASSERT_TRUE(openForm());
    // Starting at -1 tells a message that never came apart from an emptied box showing 0.
    int shownWhileAsked = -1;
    prompter.answer(AnsYes);
    // Yes lets the clearing go ahead; No then declines to register the emptied month, so the file
    // keeps its 5.
    prompter.answer(AnsNo);
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.text.contains(QStringLiteral("リセットしました")))
            shownWhileAsked = form->ImNumber1[2]->Value().toInt();
    };
    QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton);
    settle();
    EXPECT_EQ(shownWhileAsked, 0);
    EXPECT_EQ(form->ImNumber1[2]->Value().toInt(), 5) << "not registered: the stored month again";
}

TEST_F(HtkReportFormTest, SeveralMonthsAreReadOnlyAndTheListGivesAnyCount)
{
    writeMonth(QStringLiteral("24年04月"), QDate(2024, 4, 1), {{8, 0, 2}});
    ASSERT_TRUE(openForm());
    QTest::mouseClick(form->LvCheck1[1]->button(0), Qt::LeftButton);
    settle();
    // Three months ending with June 2024 start on 1 April, so the April file supplies the 2 in box
    // 8.
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("令和 06年04月01日"));
    EXPECT_EQ(form->ImNumber1[8]->Value().toInt(), 2);
    EXPECT_TRUE(form->ImNumber1[8]->isReadOnly());
    EXPECT_FALSE(form->SSCommand1[2]->isEnabled());
    EXPECT_FALSE(form->SSCommand1[3]->isEnabled());
    EXPECT_EQ(form->LvCheck1[0]->Value(), QStringLiteral("0"));
    EXPECT_EQ(form->Label1_0->text(), QStringLiteral("保適交付実績報告書"));
    // 前の期間 moves the three months back.
    QTest::mouseClick(form->SSCommand2[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(form->SSPanel1[1]->text(), QStringLiteral("令和 06年03月31日"));
    // 任意 ⇒: the list opens; nothing can be written until a count is chosen.
    QTest::mouseClick(form->LvCheck1[4]->button(0), Qt::LeftButton);
    settle();
    EXPECT_TRUE(form->CSComboBox1->isEnabled());
    EXPECT_TRUE(form->SSPanel1[0]->text().isEmpty());
    EXPECT_FALSE(form->SSCommand1[3]->isEnabled());
    form->CSComboBox1->hidePopup();
    form->CSComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it itself.
    Q_EMIT form->CSComboBox1->activated(1);
    settle();
    EXPECT_EQ(form->SSPanel1[3]->text(), QStringLiteral("2ヶ月間"));
    // Two months are counted back from June again, giving 1 May; the earlier step back to March
    // does not carry over.
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("令和 06年05月01日"));
}

TEST_F(HtkReportFormTest, PreviewThenPrintFromItAndTheClosingSweep)
{
    writeMonth(QStringLiteral("24年05月"), QDate(2024, 5, 1), {});
    // A single count is enough to keep June's file through the closing sweep, while May's has only
    // zeros.
    writeMonth(QStringLiteral("24年06月"), QDate(2024, 6, 1), {{0, 0, 1}});
    settings::sysIni().PrinterName = printer::pdfWriterName();
    QDir(tmp.path()).mkpath(QStringLiteral("PDF"));
    test::PaperTables_Defaults({16}, test::PreviewPaper::AsPrinted);
    ASSERT_TRUE(openForm());
    QTest::mouseClick(form->SSCommand1[4], Qt::LeftButton);
    settle();
    ASSERT_TRUE(form->preview());
    EXPECT_TRUE(form->preview()->isVisible());
    EXPECT_EQ(form->preview()->zoom(), 90);
    EXPECT_EQ(form->preview()->shownPages().size(), 1);
    ASSERT_TRUE(form) << "a preview keeps the screen";
    prompter.answer(AnsOk);
    form->Preview_PrevBtnClick(3);
    settle();
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付実績報告書印字確認"));
    EXPECT_TRUE(form.isNull()) << "a paper print closes the screen";
    EXPECT_EQ(QDir(tmp.path() + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}).size(), 1);
    EXPECT_EQ(files(), QStringList{QStringLiteral("保適実績(24年06月).dat")})
        << "the empty month went at closing";
}

} // namespace
} // namespace lm::test
