// The rules of the edition-1 print screen over its snapshot: the inputs each call mode and print-data
// choice offers, the options chosen for the job's progress, the lock rows, the date questions, and the
// mileage, check-box, panel and batch-toggle events.
#include "recordbook/older_screen.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook::older
{
namespace
{

class OlderScreenTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        in.axleWeights = {600, 0, 500, 0};
        in.vehicleWeight = 1100;
        in.lockFront = in.lockRear = true;
        s.frame.fill(true);
    }
    void open(int mode, uint32_t steps)
    {
        in.steps1 = steps;
        s.FormMode = s.Tag = mode;
        Mode_Set(s, in);
    }
    test::ScriptedPrompter prompter;
    OlderInputs in;
    OlderScreen s;
};

TEST_F(OlderScreenTest, CallModeAndProgressChooseTheOptions)
{
    const struct {
        const char* name;
        int mode;
        uint32_t steps;
        int timing;
        int print, visual; // the choices read
        bool optionsOn, maintOn, acceptDate, chief, checkMileage, inspMileage;
    } kCases[] = {
        {"AcceptNoData", 0, 0x0, 1, 0, -1, false, false, false, false, false, false},
        {"AcceptNoDataTiming0", 0, 0x0, 0, 0, -1, false, false, false, false, true, false},
        {"AcceptVisual", 0, 0x20, 1, 2, 0, true, false, true, true, true, false},
        {"AcceptVisualCertPrinted", 0, 0x20 | 0x10000, 1, 1, 0, true, false, true, true, true, false},
        {"AcceptVisualBothPrinted", 0, 0x20 | 0x30000, 1, 2, 0, true, false, true, true, true, false},
        {"AcceptMaint", 0, 0xA0, 1, 2, 2, true, true, true, true, true, false},
        {"AcceptMaintCertPrinted", 0, 0x80 | 0x10000, 1, 1, 2, true, true, true, true, true, false},
        {"AcceptMaintTiming0", 0, 0x80 | 0x10000, 0, 1, 2, true, true, true, true, false, false},
        {"BatchAccept", 3, 0x20 | 0x10000, 1, 2, 0, true, false, true, true, true, true},
        {"Completion", 1, 0xA0, 1, -1, -1, false, false, false, false, false, true},
        {"Parts", 2, 0xA0, 1, -1, -1, false, false, false, false, false, false},
        {"PartsFromTheSheet", 4, 0xA0, 1, -1, -1, false, false, false, false, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        s = OlderScreen{};
        s.frame.fill(true);
        in.mileageTiming = c.timing;
        open(c.mode, c.steps);
        EXPECT_EQ(s.PrintDataChoice, c.print);
        EXPECT_EQ(s.VisualDataChoice, c.visual);
        EXPECT_EQ(s.opt1On[1], c.optionsOn);
        EXPECT_EQ(s.opt2On[1], c.maintOn);
        EXPECT_EQ(s.dateOn[0], c.acceptDate);
        EXPECT_EQ(s.comboOn[0], c.chief);
        EXPECT_EQ(s.numberOn[0], c.checkMileage);
        EXPECT_EQ(s.numberOn[1], c.inspMileage);
        EXPECT_EQ(s.requestsButton, c.mode == 0 || c.mode == 3);
    }
}

TEST_F(OlderScreenTest, PrintDataChoiceGovernsTheCertificateInputs)
{
    in.fuelTankVehicle = true;
    in.otherItem = true;
    in.expiryMode = 3;
    open(0, 0xA0);
    SSOption1_Click(s, in, 0);
    EXPECT_EQ(s.VisualDataChoice, -1);
    EXPECT_FALSE(s.frame[4]);
    EXPECT_FALSE(s.dateOn[0]);
    EXPECT_FALSE(s.dateOn[1]); // 検査証有効期間 3 never offers the expiry
    EXPECT_TRUE(s.frame[19]);
    EXPECT_FALSE(s.otherFrame); // the fuel tanks take the place of the free text
    SSOption1_Click(s, in, 1);
    EXPECT_TRUE(s.frame[4]);
    EXPECT_FALSE(s.frame[19]);
    EXPECT_FALSE(s.orderNo);
    SSOption2_Click(s, in, 1);
    EXPECT_EQ(s.VisualDataChoice, 1);
    EXPECT_FALSE(s.dateOn[0]);
    EXPECT_TRUE(s.comboOn[0]);
    EXPECT_FALSE(s.numberOn[0]); // maintenance results only with the mileage printed with the marks
}

TEST_F(OlderScreenTest, ATrailerNeverOffersTheMileages)
{
    in.BodyShapeNo = 1;
    for (int mode : {0, 1, 3}) {
        open(mode, 0xA0);
        EXPECT_FALSE(s.frame[12]);
        EXPECT_FALSE(s.numberOn[0]);
        EXPECT_FALSE(s.numberOn[1]);
    }
}

TEST_F(OlderScreenTest, LockRowsByAxleSwitchAndBodyShape)
{
    s.box.fill(true);
    open(1, 0x40000000);
    EXPECT_TRUE(s.panelOn[0]);
    EXPECT_TRUE(s.boxOn[0] && s.boxOn[1]);
    EXPECT_FALSE(s.panelOn[1]); // no second axle
    EXPECT_TRUE(s.panelOn[2]);
    EXPECT_FALSE(s.box[2]); // a disabled box is cleared
    EXPECT_FALSE(s.panelOn[4]);
    EXPECT_TRUE(s.axleBoxes);

    // A two-wheeler with its wheel on the right box: only boxes 1 and 7.
    s.box.fill(true);
    in.BodyShapeNo = 2;
    in.twoWheelBrake = 1;
    in.axleWeights = {100, 0, 0, 120};
    open(1, 0x80000000);
    EXPECT_FALSE(s.boxOn[0]);
    EXPECT_TRUE(s.boxOn[1]);
    EXPECT_FALSE(s.boxOn[6]);
    EXPECT_TRUE(s.boxOn[7]);
    EXPECT_FALSE(s.box[0]);
    EXPECT_FALSE(s.box[6]);

    // A trailer's rows need no switch file; its separate brake does.
    in = OlderInputs{};
    in.BodyShapeNo = 1;
    in.axleWeights = {0, 0, 3000, 3000};
    in.vehicleWeight = 6000;
    in.separation = 1;
    open(1, 0x40000000);
    EXPECT_TRUE(s.panelOn[2] && s.panelOn[3]);
    EXPECT_FALSE(s.panelOn[5]);
    in.lockSeparation = true;
    open(1, 0x40000000);
    EXPECT_TRUE(s.panelOn[5]);
    // Without a completion verdict no row is offered.
    open(1, 0xA0);
    EXPECT_FALSE(s.frame[13]);
}

TEST_F(OlderScreenTest, BatchPrintAsksTheTwoDateQuestionsInTurn)
{
    s.dates[0] = QDate(2024, 6, 10);
    s.dates[2] = QDate(2024, 6, 5);
    s.dates[3] = QDate(2024, 6, 1);
    prompter.answer(7);
    prompter.answer(7);
    open(3, 0xA0);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("点検日と整備日の整合性確認"));
    EXPECT_EQ(prompter.asked[1].title, QStringLiteral("整備日と検査日の整合性確認"));
    EXPECT_FALSE(s.dates[0].isValid());
    EXPECT_FALSE(s.dates[2].isValid());
    // Yes aligns the earlier date; equal dates ask nothing.
    s.dates = {QDate(2024, 6, 10), QDate(), QDate(2024, 6, 5), QDate(2024, 6, 5)};
    prompter.answer(6);
    open(3, 0xA0);
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_EQ(s.dates[0], QDate(2024, 6, 5));
}

TEST_F(OlderScreenTest, WheelBoltAdviceTickedForHeavyVehiclesInTheAcceptanceGroup)
{
    in.grossWeights = {8000, 0};
    open(0, 0x20);
    EXPECT_TRUE(s.box[11]);
    s.box[11] = false;
    open(1, 0x20);
    EXPECT_FALSE(s.box[11]);
}

TEST_F(OlderScreenTest, MileageAndTankEvents)
{
    open(3, 0xA0);
    s.FirstActivate = false;
    in.PrevMileage = 5000;
    s.numbers[0] = 4000;
    ImNumber1_Change(s, in, 0);
    EXPECT_EQ(s.numbers[1], 4000); // no certificate yet: the inspection mileage follows
    EXPECT_TRUE(s.odo);            // less than last time
    s.odo = false;
    SSCheck3_Click(s);
    EXPECT_TRUE(s.odo); // the user cannot change it
    in.steps1 |= 0x1000000;
    s.numbers[0] = 6000;
    ImNumber1_Change(s, in, 0);
    EXPECT_EQ(s.numbers[1], 4000);
    EXPECT_TRUE(s.odo); // check mileage above the inspection mileage

    // The single-tank box: the count at load 0 stays as it is.
    in.TankCountAtLoad = 0;
    s.numbers[2] = 0;
    s.numbers[4] = 40;
    s.box[12] = true;
    SSCheck1_Click(s, in, 12);
    EXPECT_EQ(s.numbers[2], 0);
    EXPECT_EQ(s.numbers[4], 0);
    EXPECT_FALSE(s.numberOn[4]);
    in.TankCountAtLoad = 2;
    s.box[12] = false;
    SSCheck1_Click(s, in, 12);
    EXPECT_EQ(s.numbers[2], 2);
    EXPECT_TRUE(s.numberOn[4]);
    // A typed count of 3 clears the box and keeps the 3.
    s.box[12] = true;
    s.numbers[2] = 3;
    ImNumber1_Change(s, in, 2);
    EXPECT_FALSE(s.box[12]);
    EXPECT_EQ(s.numbers[2], 3);
    // One box per axle: the left box ticks the right one.
    s.box[2] = true;
    SSCheck1_Click(s, in, 2);
    EXPECT_TRUE(s.box[3]);
}

TEST_F(OlderScreenTest, LockPanelClicks)
{
    s.boxOn[0] = s.boxOn[1] = true;
    s.box[1] = true;
    SSPanel2_Click(s, 0);
    EXPECT_FALSE(s.box[0]); // a mixed pair stays
    EXPECT_TRUE(s.box[1]);
    s.box[1] = false;
    SSPanel2_Click(s, 0);
    EXPECT_TRUE(s.box[0] && s.box[1]);
    SSPanel2_Click(s, 0);
    EXPECT_FALSE(s.box[0] || s.box[1]);
    s.boxOn[0] = false;
    SSPanel2_Click(s, 0);
    EXPECT_FALSE(s.box[0]);
    EXPECT_TRUE(s.box[1]);
    SSPanel2_Click(s, 4);
    EXPECT_TRUE(s.box[8]);
    SSPanel2_Click(s, 4);
    EXPECT_FALSE(s.box[8]);
}

TEST_F(OlderScreenTest, BatchToggleSwitchesTheGroups)
{
    open(1, 0xA0);
    EXPECT_FALSE(s.frame[2]);
    EXPECT_EQ(BatchToggle(s, in), QStringLiteral("完検モード"));
    EXPECT_EQ(s.FormMode, 3);
    EXPECT_TRUE(s.frame[2] && s.frame[8]);
    EXPECT_EQ(BatchToggle(s, in), QStringLiteral("一括モード"));
    EXPECT_EQ(s.FormMode, 1);
    EXPECT_FALSE(s.frame[2]);
}

TEST_F(OlderScreenTest, CaptionsTitlesAndSections)
{
    EXPECT_EQ(OlderWindow_Caption(11, 1), QStringLiteral("様式不明 ： 記録簿（完検）印字"));
    EXPECT_EQ(OlderMode_Title(4), QStringLiteral("部品印字確認"));
    EXPECT_EQ(OlderMode_PrintData(1, true), 6);
    EXPECT_EQ(OlderMode_PrintData(1, false), 2);
    EXPECT_EQ(OlderMode_PrintData(10, false), 0);
    EXPECT_EQ(OlderMode_Title(10), QString());
}

} // namespace
} // namespace lm::recordbook::older
