// The weight-tax slip screen through its widgets: opened by its registered name for CarA, filled on its
// first activation, the boxes and the tax field as a clerk uses them, and its closing.
#include "juryo_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "forms/ui/form_screens.h"
#include "forms/weight_tax/ui/JuryoForm.h"
#include "lmstool/ui/screen.h"
#include "support/gui/box_paste.h"
#include "support/gui/date_refusal.h"
#include "support/gui/leave_cases.h"
#include "support/gui/screen_code_lists.h"
#include "support/gui/typing.h"
#include "support/lists/scripted_code_lists.h"

#include <QApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace lm::test
{
namespace
{

class JuryoFormTest : public JuryoTest
{
protected:
    void SetUp() override
    {
        JuryoTest::SetUp();
        forms::registerScreens(screens);
        screenHost.menuEnable = [this](bool enabled, bool& showGuidePanel, bool) {
            menuCalls << QStringLiteral("%1,%2").arg(enabled).arg(showGuidePanel);
        };
    }
    void TearDown() override
    {
        delete form.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen_Unregister(screens, ScreenId::JuryoForm);
        JuryoTest::TearDown();
    }
    void openForm(int mode = forms::kModeRegistered)
    {
        prompter.defaultAnswer = AnsNo;
        form = loadShown<forms::JuryoForm>(QStringLiteral("JuryoForm"), mode);
        ASSERT_TRUE(form);
    }
    QPointer<forms::JuryoForm> form;
    QStringList menuCalls;
};

TEST_F(JuryoFormTest, FillsTheSlipAndRecomputesOnTheBoxes)
{
    addJob();
    openForm();
    ASSERT_TRUE(form->filled());
    EXPECT_EQ(form->ImNumber1[0]->text(), QStringLiteral("24,600"));
    EXPECT_EQ(form->SSPanel2[1]->text(), QStringLiteral("レ"));
    EXPECT_EQ(form->SSPanel4[0]->text(), QStringLiteral("レ"));
    EXPECT_EQ(form->imText1[1]->text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(form->CSComboBox2->currentText(), QStringLiteral("1,500円"));
    EXPECT_TRUE(form->SSOption2[3]->isChecked()) << "エコカー以外";
    EXPECT_FALSE(form->SSFrame1[2]->isVisibleTo(form)) << "no slip kind for a plated car";
    EXPECT_TRUE(form->SSPanel5[0]->isVisibleTo(form)) << "the 関東 slip has the inspection kinds";

    form->SSPanel2[0]->click();
    EXPECT_EQ(form->ImNumber1[0]->text(), QStringLiteral("12,300"));
    EXPECT_EQ(form->SSPanel2[1]->text(), QString());
    form->SSOption2[1]->click();
    EXPECT_EQ(form->CSComboBox2->currentText(), QStringLiteral("1,100円"));
    EXPECT_FALSE(form->SSFrame2[3]->isEnabled()) << "持込 has no application method";

    // An amount typed into the tax field stands until a box is clicked.
    form->ImNumber1[0]->setFocus();
    QApplication::processEvents();
    form->ImNumber1[0]->selectAll();
    QTest::keyClicks(form->ImNumber1[0], QStringLiteral("15000"));
    form->SSCommand1[0]->setFocus();
    QApplication::processEvents();
    form->SSPanel2[0]->click();
    EXPECT_EQ(form->snapshot().tax, 15000);
    form->SSPanel3[1]->click();
    EXPECT_EQ(form->ImNumber1[0]->text(), QStringLiteral("7,800"));

    // 提出年月日 is typed as every date field is and shows the day form of every screen once left.
    form->imDate1->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(form->imDate1, QStringLiteral("7.2.3"));
    form->SSCommand1[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->imDate1->text(), QStringLiteral("令和 07年02月03日"));

    // 中断 after typing asks; the clerk drops the entries.
    prompter.asked.clear();
    prompter.answer(AnsYes);
    form->SSCommand1[1]->click();
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("処理中断確認|変更を保存しないで終了しますか？")});
    EXPECT_FALSE(form && form->isVisible());
    EXPECT_EQ(menuCalls.last(), QStringLiteral("1,1")) << "the menus come back with the guide panel";
}

// 提出年月日 holding a day that does not exist: a quick click on 印字 (its release with its press), Esc and
// the menu's keys print nothing and ask nothing; the box keeps the clerk and says why.
TEST_F(JuryoFormTest, AnImpossibleSubmissionDateRunsNoCommand)
{
    addJob();
    openForm();
    ASSERT_TRUE(form->filled());
    prompter.asked.clear();
    expectRefusedDateRunsNoCommand(
        form->imDate1, form->SSCommand1[0], QStringLiteral("R081332"), QStringLiteral("R081231"),
        [&] { return int(prompter.asked.size()) + (form && form->isVisible() ? 0 : 1); });
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

// The slip's name and address, saved back as the customer's user and address, take what the papers of
// that user print (the table of printed items): a paste longer than any item keeps what fits.
TEST_F(JuryoFormTest, TheNameAndAddressTakeWhatTheirPapersPrint)
{
    addJob();
    openForm();
    BoxPastes_HeldWithinTheirItems(
        {{form->imText1[1], print::Box::CustomerName}, {form->imText1[2], print::Box::CustomerAddress}});
}

TEST_F(JuryoFormTest, TheNameListTakesTheRequester)
{
    addJob();
    openForm();
    ScriptedCodeLists lists;
    Screen_HandCodeLists(*form, lists.ports());
    lists.chooseCode(QStringLiteral("氏名２"), QStringLiteral("1"));
    form->imText1_Select(1);
    EXPECT_EQ(form->imText1[1]->text(), QStringLiteral("株式会社依頼"));
    lists.chooseCode(QStringLiteral("住所２"), QStringLiteral("2"));
    form->imText1_Select(2);
    EXPECT_EQ(form->imText1[2]->text(), QString());
}

TEST_F(JuryoFormTest, TheLightVehicleSlipShowsNoClassesOrWeights)
{
    model.・種別 = 2;
    addJob();
    openForm(forms::kModeLight);
    ASSERT_TRUE(form->filled());
    EXPECT_EQ(form->ImNumber1[0]->text(), QStringLiteral("6,600"));
    EXPECT_FALSE(form->SSPanel4[0]->isVisibleTo(form));
    EXPECT_FALSE(form->ImNumber1[1]->isVisibleTo(form));
    EXPECT_FALSE(form->SSPanel2[0]->isVisibleTo(form)) << "no 1-year box";
    EXPECT_EQ(form->SSCommand1[2]->text(), QStringLiteral("納付税額の消去"));
    form->SSCommand1[2]->click();
    EXPECT_EQ(form->ImNumber1[0]->text(), QString());
}

// The window activated again while the opening's question is up (the box's own event loop runs) does not
// run the opening a second time.
TEST_F(JuryoFormTest, AnActivationDuringTheOpeningsQuestionAsksNothingTwice)
{
    addJob();
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    prompter.defaultAnswer = AnsNo;
    form = loadActivatedAtEachQuestion<forms::JuryoForm>(area, QStringLiteral("JuryoForm"),
                                                         forms::kModeRegistered);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->filled());
    EXPECT_EQ(prompter.asked.size(), 1) << "one eco-car question";
    EXPECT_EQ(form->ImNumber1[0]->text(), QStringLiteral("24,600"));
}

// The opening's eco-car question comes over the slip already filled with the job: the car, the name.
TEST_F(JuryoFormTest, TheEcoCarQuestionComesOverTheFilledSlip)
{
    addJob();
    QStringList shownAtQuestion;
    prompter.onAsk = [&](const MessageRequest&) {
        const auto* shown = standingScreen<forms::JuryoForm>();
        ASSERT_NE(shown, nullptr);
        shownAtQuestion << shown->SSPanel1[0]->text() + u'|' + shown->imText1[1]->text();
    };
    prompter.defaultAnswer = AnsNo;
    form = loadShown<forms::JuryoForm>(QStringLiteral("JuryoForm"), forms::kModeRegistered);
    ASSERT_TRUE(form);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("この車両はエコカーですか？"));
    EXPECT_EQ(shownAtQuestion, QStringList{CarA + QStringLiteral("|山田太郎")});
}

// How the clerk leaves the slip, after typing into the requester's name or not, and the answer given.
class JuryoLeaveTest : public JuryoFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(JuryoLeaveTest, TypedEntriesAreDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    addJob();
    openForm();
    ASSERT_TRUE(form->filled());
    ImText* name = form->imText1[1];
    const QString typed = c.typed ? name->text() + QStringLiteral("様") : name->text();
    if (c.typed) {
        name->setFocus();
        QApplication::processEvents();
        name->end(false);
        typeText(name, QStringLiteral("様"));
        ASSERT_EQ(name->text(), typed);
    }
    leaveAnswering(c, prompter, form, form->SSCommand1[1], [&] { QApplication::processEvents(); });
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(name->text(), typed) << "what was typed is kept";
    }
}

// The requester taken from the name list (the Down key in the name box) is an entry as a typed name is.
TEST_P(JuryoLeaveTest, ANameChosenFromItsListIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    addJob();
    openForm();
    ASSERT_TRUE(form->filled());
    ScriptedCodeLists lists;
    Screen_HandCodeLists(*form, lists.ports());
    ImText* name = form->imText1[1];
    if (c.typed) {
        lists.chooseCode(QStringLiteral("氏名２"), QStringLiteral("1"));
        name->setFocus();
        QApplication::processEvents();
        QTest::keyClick(name, Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_EQ(name->text(), QStringLiteral("株式会社依頼"));
    }
    lists.expectAllUsed();
    const QString shown = name->text();
    leaveAnswering(c, prompter, form, form->SSCommand1[1], [&] { QApplication::processEvents(); });
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(name->text(), shown) << "the choice is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, JuryoLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

} // namespace
} // namespace lm::test
