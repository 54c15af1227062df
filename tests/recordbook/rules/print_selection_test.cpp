// The print-data selection: the boxes a call mode offers and ticks, what each box enables, the refused
// completion box, the brake-lock panels and the order of the work dates.

#include "platform/env/prompter.h"
#include "recordbook/print_selection.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// Checks the selection state behind the print dialog, which has two entry points: WorkDates_Check
// offers and ticks the boxes for a call mode and then compares the work dates, and SSCheck0_Click
// applies one box and sets the fields that depend on it. Both read the job from the inputs and
// change the state in place, so repeated calls on one state show that fields are also switched
// back. Questions go to a scripted prompter, whose record shows whether and in which order they
// were asked.
class SelectionTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        setPrompter(&prompter);
    }
    void TearDown() override
    {
        // Cleared before the fixture goes, because the prompter is a member and the global pointer
        // would outlive it.
        setPrompter(nullptr);
        TestEnv::TearDown();
    }
    // Starts from a new state each time, so the ticks in the result come from the mode and the
    // inputs alone and not from an earlier call.
    SelectionState check(int mode)
    {
        SelectionState s;
        s.formMode = mode;
        WorkDates_Check(s, in);
        return s;
    }
    // Turns box numbers into the full array, so a comparison also fails on a box that is ticked
    // without being expected.
    static std::array<bool, 6> boxes(std::initializer_list<int> ticked)
    {
        std::array<bool, 6> b{};
        for (int i : ticked)
            b[size_t(i)] = true;
        return b;
    }
    SelectionInputs in;
    test::ScriptedPrompter prompter;
};

TEST_F(SelectionTest, AcceptanceModeTicksWhatTheJobHas)
{
    in.steps1 = 0x10 | 0x20;
    const SelectionState s = check(0);
    EXPECT_EQ(s.box, boxes({0, 1, 3}));
    EXPECT_EQ(s.boxEnabled, boxes({0, 1, 3}));
    // Printing and requests are open in this mode, while the mode button stays off; the all-in-one
    // mode below turns it on.
    EXPECT_TRUE(s.printButtons);
    EXPECT_TRUE(s.requestsButton);
    EXPECT_FALSE(s.modeButton);
}

TEST_F(SelectionTest, ReprintAndCompletionRulesOfTheAllInOneMode)
{
    // Vehicle data and acceptance printed, no parts and no intermediate inspection: 0 and 3, then 5.
    in.steps1 = 0x10000 | 0x20000 | 0x20 | 0x40000000u;
    // 0x10000 and 0x20000 say that vehicle data and acceptance were already printed. They are
    // ticked all the same, which makes this a reprint, and 0x40000000 adds box 5.
    SelectionState s = check(3);
    EXPECT_EQ(s.box, boxes({0, 3, 5}));
    EXPECT_TRUE(s.modeButton);
    // Without a completion result box 5 is not offered and stays clear.
    in.steps1 = 0x10000 | 0x20000 | 0x20;
    s = check(3);
    EXPECT_EQ(s.box, boxes({0, 3}));
}

TEST_F(SelectionTest, PartsModeOffersOnlyTheParts)
{
    const SelectionState s = check(2);
    EXPECT_EQ(s.box, boxes({1}));
    EXPECT_EQ(s.boxEnabled, boxes({1}));
    EXPECT_TRUE(s.printButtons);
}

TEST_F(SelectionTest, DealerLinkWithoutKeysRefusesTheCompletionBox)
{
    in.HhcType = 6;
    in.steps1 = 0x40000000u; // a completion result, no measurement keys
    SelectionState s;
    s.formMode = 3;
    // While the form loads, the box is left clear without a message; the same refusal is spoken
    // aloud once the user clicks.
    s.loading = true;
    WorkDates_Check(s, in);
    EXPECT_FALSE(s.box[5]);
    EXPECT_TRUE(prompter.asked.isEmpty());

    s.loading = false;
    // The state before the click is kept because a refused click must leave dates and inspectors
    // as they were, not half switched for a completion print.
    const SelectionState before = s;
    EXPECT_FALSE(SSCheck0_Click(s, in, 5, true));
    EXPECT_FALSE(s.box[5]);
    EXPECT_EQ(s.dateEnabled, before.dateEnabled);
    EXPECT_EQ(s.inspectors, before.inspectors);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("検査結果を印字するための情報が足りません｡\r\n"
                                                   "処理を中断して測定キー入力を行って下さい｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿検査結果印字"));
}

TEST_F(SelectionTest, BrakeLocksOfATwoWheeler)
{
    in.steps1 = 0x40000000u;
    in.BodyShapeClass = 2;
    in.twoWheelBrake = 1;
    in.lockFront = true;
    // Weight is given for the first axle alone, and the first lock panel is the one that opens.
    in.axleWeights = {120, 0, 0, 0};
    SelectionState s;
    s.formMode = 1;
    ASSERT_TRUE(SSCheck0_Click(s, in, 5, true));
    EXPECT_TRUE(s.brakeFrame);
    EXPECT_EQ(s.lockPanel, (std::array<bool, 6>{true, false, false, false, false, false}));
    // The front lock of a two-wheeler shows up in lock box 1, not in box 0.
    std::array<bool, 10> only1{};
    only1[1] = true;
    EXPECT_EQ(s.lockBox, only1);
    // Without a completion result every lock control follows the box.
    in.steps1 = 0;
    // The same state is clicked again, so panels closed by the first click have to open now that
    // there is no completion result to restrict them.
    ASSERT_TRUE(SSCheck0_Click(s, in, 5, true));
    EXPECT_EQ(s.lockPanel, (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST_F(SelectionTest, MaintenanceDateFollowsItsOwnBox)
{
    in.maintDateOff = 0;
    in.checkDateOff = 0;
    SelectionState s;
    s.formMode = 3;
    // In mode 3 box 5 opens the maintenance date, field 2. Ticking and clearing box 3 afterwards
    // must not close it while box 5 is still ticked; it closes when box 5 is cleared.
    ASSERT_TRUE(SSCheck0_Click(s, in, 5, true));
    ASSERT_TRUE(s.dateEnabled[2]);
    ASSERT_TRUE(SSCheck0_Click(s, in, 3, true));
    EXPECT_TRUE(s.dateEnabled[2]);
    ASSERT_TRUE(SSCheck0_Click(s, in, 3, false));
    EXPECT_TRUE(s.dateEnabled[2]);
    ASSERT_TRUE(SSCheck0_Click(s, in, 5, false));
    EXPECT_FALSE(s.dateEnabled[2]);
}

TEST_F(SelectionTest, WheelNutAdviceByWeightAndBook)
{
    struct Case {
        int kind, weight;
        bool frame, advice;
    };
    // The limit includes 8000 itself: 7999 shows the frame without advice and 8000 adds the
    // advice. Book kind 0 shows neither, even at 9000.
    const Case cases[] = {{1, 7999, true, false}, {1, 8000, true, true}, {0, 9000, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.weight);
        in.bookKind = c.kind;
        // The weight under test sits between 7999 and 0, so one of the three values reaching the
        // limit is enough.
        in.grossWeights = {7999, c.weight, 0};
        SelectionState s;
        ASSERT_TRUE(SSCheck0_Click(s, in, 0, true));
        EXPECT_EQ(s.nutFrame, c.frame);
        EXPECT_EQ(s.nutAdvice, c.advice);
    }
}

TEST_F(SelectionTest, FuelTanksGoToTheOtherLineWhenSet)
{
    in.fuelTankVehicle = true;
    in.hasOtherItem = true;
    in.fuelToOther = 1;
    SelectionState s;
    ASSERT_TRUE(SSCheck0_Click(s, in, 0, true));
    EXPECT_FALSE(s.fuel);
    EXPECT_TRUE(s.other);
    // The other line refers to an attached sheet in place of the tank fields.
    EXPECT_EQ(s.otherText, QStringLiteral("別紙参照"));
    in.fuelToOther = 0;
    // Clicking again on the same state has to undo the other line as well as open the fuel fields,
    // or both would print.
    ASSERT_TRUE(SSCheck0_Click(s, in, 0, true));
    EXPECT_TRUE(s.fuel);
    EXPECT_FALSE(s.other);
}

TEST_F(SelectionTest, WorkDatesInOrder)
{
    in.checkDateOff = in.maintDateOff = in.inspectDateOff = 0;
    in.steps1 = 0x20 | 0x40000000u;
    // Yes (6) moves the earlier step's date back to that of the later step, and No (7) empties it
    // so that it must be entered again.
    for (const int answer : {6, 7}) {
        SCOPED_TRACE(answer);
        prompter.asked.clear();
        prompter.answers.clear();
        // Two answers are queued because the run in mode 3 asks twice; the run in mode 0 before it
        // asks nothing and uses up neither.
        prompter.answer(answer);
        prompter.answer(answer);
        SelectionState s;
        s.formMode = 0;
        s.dates[0] = QDate(2025, 4, 10);
        s.dates[2] = QDate(2025, 4, 9);
        s.dates[3] = QDate(2025, 4, 1);
        WorkDates_Check(s, in);
        // The acceptance mode does not offer the completion box, so only the first check runs.
        ASSERT_EQ(prompter.asked.size(), 0) << "box 5 is not offered in mode 0, field 2 stays disabled";
        s.formMode = 3;
        // The ticks of mode 0 are dropped so that mode 3 chooses its boxes anew, box 5 included.
        s.box = {};
        WorkDates_Check(s, in);
        ASSERT_GE(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.asked[0].title, QStringLiteral("点検日と整備日の整合性確認"));
        // With Yes, the check date of 10 April becomes the maintenance date of 9 April. The second
        // question then moves the maintenance date to 1 April, but the check date is not compared
        // again and stays on the 9th.
        EXPECT_EQ(s.dates[0], answer == 6 ? QDate(2025, 4, 9) : QDate());
        // Then the maintenance date after the completion inspection.
        ASSERT_EQ(prompter.asked.size(), 2);
        EXPECT_EQ(prompter.asked[1].title, QStringLiteral("整備日と検査日の整合性確認"));
        EXPECT_EQ(s.dates[2], answer == 6 ? QDate(2025, 4, 1) : QDate());
    }
}

TEST_F(SelectionTest, PeriodicSheetTiesDatesToTheVehicleBox)
{
    in.jointPrint = 1;
    in.inspectKind = 4;
    in.kinds.sheetKind = 0;
    in.checkDateOff = in.maintDateOff = 0;
    SelectionState s;
    // With joint printing and a periodic sheet, ticking the vehicle box is enough to open both
    // dates, the chief and the check mileage.
    ASSERT_TRUE(SSCheck0_Click(s, in, 0, true));
    EXPECT_TRUE(s.dateEnabled[0]);
    EXPECT_TRUE(s.dateEnabled[2]);
    EXPECT_TRUE(s.chief);
    EXPECT_TRUE(s.mileageCheck);
    in.kinds.sheetKind = 99;
    // A new state, so that the closed fields come from sheet kind 99 and not from anything the
    // first click left behind.
    SelectionState t;
    ASSERT_TRUE(SSCheck0_Click(t, in, 0, true));
    EXPECT_FALSE(t.dateEnabled[0]);
    EXPECT_FALSE(t.chief);
}

} // namespace
} // namespace lm::recordbook
