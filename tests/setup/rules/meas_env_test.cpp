// The measurement-environment screen's rules over its snapshot: the fill by line kind, the unit switch of
// the max-hold field, the order lists, the smoke tester's boxes and the notes of the boxes.
#include "setup/setup_rules_fixture.h"

#include "setup/meas_env.h"

namespace lm::test::meas_env_test
{
namespace
{

using namespace setup;

// Checks how the environment screen reacts before anything is registered. Each test loads ini text
// under a chosen line kind, fills a snapshot, changes a combo, box or order button and calls the
// matching rule. The rules work on the snapshot, with the context telling them about the line kind
// and options; notes to the user arrive in the recorded prompts. Because the context is kept in
// the fixture, a snapshot has to be filled before pick is used, and a test may alter the context
// between clicks.
class MeasEnvTest : public SetupTest
{
protected:
    // The snapshot as the first activation leaves it, for line 1 of the given file.
    MeasEnvSnapshot filled(const QString& text, int active = 4, bool product = true)
    {
        // The line kind is set before the file is loaded and the context taken, so both work with
        // the same kind.
        settings::sysIni().LineCpuActive = active;
        line(0, text);
        ctx = MeasEnvContext::current();
        // Replaces whatever mode the context was created with, so the result does not depend on
        // the surroundings.
        ctx.ProductMode = product;
        MeasEnvSnapshot s = MeasEnv_Create(0, settings::mesIni());
        MeasEnv_Fill(s, ctx);
        return s;
    }
    void pick(MeasEnvSnapshot& s, int combo, const QString& code)
    {
        // The rule looks at the snapshot for the new choice, so the code is stored before the
        // call.
        s.combo[size_t(combo)].value = code;
        MeasEnv_ComboChange(s, ctx, combo);
    }
    MeasEnvContext ctx;
};

TEST_F(MeasEnvTest, UnitSwitchConvertsTheMaxHoldFieldAndKeepsItInRange)
{
    // The ZEDA family locks the unit choice; a line of kind 1 offers it.
    MeasEnvSnapshot s = filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n最大制動力計測開始点=8\n"), 1);
    EXPECT_TRUE(s.combo[CbUnit].enabled);
    EXPECT_EQ(s.maxHold.value, 8.0);
    EXPECT_EQ(s.maxHoldLabel, QStringLiteral("％以上"));
    EXPECT_FALSE(s.combo[CbNDecimals].enabled);
    pick(s, CbUnit, QStringLiteral("1"));
    // 8 times 0.098 is 0.784, cut to 0.78. On the way back 0.78 / 0.098 is 7.96, which one decimal
    // shows as 8.0 again.
    EXPECT_DOUBLE_EQ(*s.maxHold.value, 0.78);
    EXPECT_EQ(s.maxHoldLabel, QStringLiteral("N/kg以上"));
    EXPECT_EQ(s.maxHold.format, QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(s.maxHold.max, 9.99);
    EXPECT_TRUE(s.BrakeUnitChanged);
    EXPECT_TRUE(s.combo[CbNDecimals].enabled && s.combo[CbNDiffTruncate].enabled);
    pick(s, CbUnit, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(*s.maxHold.value, 8.0);
    // The flag means that the choice differs from the loaded unit, not that a switch took place.
    // Back at the first unit it is false, and a registration has nothing to convert.
    EXPECT_FALSE(s.BrakeUnitChanged);
    // Picking the unit shown changes nothing.
    pick(s, CbUnit, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(*s.maxHold.value, 8.0);

    // 9.99 N/kg is 102 %: the field stands at its largest value instead of going empty.
    s = filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=1\n最大制動力計測開始点=99.9\n"), 1);
    // In N/kg the file holds this value tenfold, so 99.9 is 9.99 on the screen.
    EXPECT_DOUBLE_EQ(*s.maxHold.value, 9.99);
    pick(s, CbUnit, QStringLiteral("0"));
    EXPECT_EQ(s.maxHold.value, 100.0);
    EXPECT_EQ(s.maxHold.format, QStringLiteral("##0.0"));
}

TEST_F(MeasEnvTest, DecimalsOfNewtonChangeTheScreensTablesOnly)
{
    MeasEnvSnapshot s = filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=1\nN単位左右差切り捨て=1\n"), 1);
    EXPECT_EQ(s.combo[CbNDiffTruncate].rows,
              (QStringList{"0;差は小数点以下3位を切り上げ", "1;差は小数点以下3位を切り捨て"}));
    EXPECT_EQ(s.combo[CbNDiffTruncate].value, QStringLiteral("1"));
    // Moves away from the loaded 1 first. Otherwise the check after the refill could not tell a
    // kept choice from one read again from the settings.
    pick(s, CbNDiffTruncate, QStringLiteral("0"));
    // One more decimal moves the cut from the third to the fourth place, so the row texts, the
    // format and the largest value change together.
    pick(s, CbNDecimals, QStringLiteral("1"));
    EXPECT_EQ(s.combo[CbNDiffTruncate].rows,
              (QStringList{"0;差は小数点以下4位を切り上げ", "1;差は小数点以下4位を切り捨て"}));
    EXPECT_EQ(s.combo[CbNDiffTruncate].value, QStringLiteral("0")); // the row chosen before the refill
    EXPECT_EQ(s.maxHold.format, QStringLiteral("0.000"));
    EXPECT_DOUBLE_EQ(s.maxHold.max, 9.999);
    // The program's tables stay as loaded until a registration is read back.
    EXPECT_EQ(settings::mesIni().BrakeUnitFormat[1], QStringLiteral("0.00"));
    EXPECT_FLOAT_EQ(settings::mesIni().BrakeUnitMax[1], 9.99f);
}

// One line kind with the file's range and what the screen should make of it. Unit, diagnosis and
// CRT display vary independently, so no kind can stand in for another.
struct FillCase {
    int active;
    int rangeInFile;
    // May differ from the file: kind 2 has three rows, so a stored 3 is shown as 1, while 0, 2 and
    // kind 7's 4 are shown as stored.
    QString rangeShown;
    int rangeRows;
    bool unitEnabled, diagnosisEnabled, crtLocked;
};
// Names a failing case by its line kind in the test output.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << "line kind " << c.active;
}
class MeasEnvFillTest : public MeasEnvTest, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(MeasEnvFillTest, LineKindDecidesWhatTheScreenOffers)
{
    const FillCase& c = GetParam();
    const MeasEnvSnapshot s = filled(
        QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=%1\n[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n[ﾍｯﾄﾞﾗｲﾄ]\nCRT光軸表示=2\n")
            .arg(c.rangeInFile),
        c.active);
    EXPECT_EQ(s.combo[CbMaxRange].value, c.rangeShown);
    EXPECT_EQ(s.combo[CbMaxRange].rows.size(), c.rangeRows);
    EXPECT_EQ(s.combo[CbUnit].enabled, c.unitEnabled);
    EXPECT_EQ(s.check[ChSstDiagnosis].enabled, c.diagnosisEnabled);
    // The file asks for the diagnosis in every case. Where the kind does not offer it, the box is
    // cleared as well as disabled, so a stored 1 does not linger unseen.
    EXPECT_EQ(s.check[ChSstDiagnosis].value, c.diagnosisEnabled ? 1 : 0);
    // Same idea for the CRT combo: the file holds 2, and a locked combo shows 0 instead.
    EXPECT_EQ(s.combo[CbCrt].value, c.crtLocked ? QStringLiteral("0") : QStringLiteral("2"));
    EXPECT_EQ(s.combo[CbCrt].enabled, !c.crtLocked);
    EXPECT_FALSE(s.FormLoading);
    // Item buttons stay off until an order list is started.
    EXPECT_EQ(s.itemEnabled, (std::array<bool, 10>{}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeasEnvFillTest,
                         ::testing::Values(FillCase{7, 4, "4", 5, false, true, true},
                                           FillCase{2, 3, "1", 3, false, false, false},
                                           FillCase{3, 2, "2", 3, true, false, false},
                                           FillCase{1, 0, "0", 3, true, false, true}));

TEST_F(MeasEnvTest, ZedaRangeRowsStandInWeightOrder)
{
    const MeasEnvSnapshot s = filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=4\n"), 7);
    // The code before the semicolon identifies a row, not its position: 3 and 4 stand before 2
    // because 3,500 and 3,600 kg are lighter than 10,000 kg. Using a code as a row index would
    // pick the wrong weight.
    EXPECT_EQ(s.combo[CbMaxRange].rows, (QStringList{"0;　１,５００㎏", "1;　３,０００㎏", "3;　３,５００㎏",
                                                     "4;　３,６００㎏", "2;１０,０００㎏"}));
}

TEST_F(MeasEnvTest, OrderListsAreBuiltFromTheirFirstPlace)
{
    MeasEnvSnapshot s = filled(QStringLiteral("[計測順序]\n前輪駆動車0=ﾍｯﾄﾞﾗｲﾄ\n後輪駆動車0=排気ｶﾞｽ\n"));
    EXPECT_EQ(s.orderText[0], QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"));
    MeasEnv_OrderClick(s, ctx, 1); // no list started: the item buttons are off
    EXPECT_EQ(s.orderText[0], QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"));
    // Buttons 0 to 9 are the items, 10 starts the front list and 11 the rear one. Starting clears
    // that list's ten places; the front list has 0 to 9 of orderText, the rear list 10 to 19.
    MeasEnv_OrderClick(s, ctx, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(s.orderText[size_t(i)].isEmpty());
    EXPECT_EQ(s.itemEnabled,
              (std::array<bool, 10>{true, true, true, true, true, true, false, false, false, false}));
    MeasEnv_OrderClick(s, ctx, 1);
    MeasEnv_OrderClick(s, ctx, 3);
    MeasEnv_OrderClick(s, ctx, 1); // each item once
    EXPECT_EQ(s.orderText[0], QStringLiteral("前輪ﾌﾞﾚｰｷ"));
    EXPECT_EQ(s.orderText[1], QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ"));
    EXPECT_TRUE(s.orderText[2].isEmpty());
    // A placed item loses its button, which is why the second click on item 1 adds nothing and the
    // third place stays empty.
    EXPECT_FALSE(s.itemEnabled[1] || s.itemEnabled[3]);
    EXPECT_EQ(s.orderText[10], QStringLiteral("排気ｶﾞｽ")); // the rear list is untouched
    // The eco-diagnosis items with the CSV exchange on; the rear sideslip with the diagnosis ticked.
    ctx.EcoCsvOut = true;
    s.check[ChSstDiagnosis].value = 1;
    MeasEnv_OrderClick(s, ctx, 11);
    EXPECT_EQ(s.itemEnabled,
              (std::array<bool, 10>{true, true, true, true, true, true, true, true, true, true}));
    // Clicked from 9 down to 0, so item 0, the sideslip, comes last and lands in the tenth rear
    // place, index 19.
    for (int i = 0; i < 10; ++i)
        MeasEnv_OrderClick(s, ctx, 9 - i);
    EXPECT_EQ(s.orderText[19], QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"));
    EXPECT_EQ(s.OrderCount, 10);
    EXPECT_EQ(s.orderText[1], QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ")); // the front list stays
}

TEST_F(MeasEnvTest, SmokeTesterDecidesTheBoxes)
{
    MeasEnvSnapshot s =
        filled(QStringLiteral("[排気ｶﾞｽ]\n黒煙測定器=0\nオパシ導入=0\nGSM導入=1\n黒煙全車計測=1\n"), 4);
    EXPECT_EQ(s.check[ChSmokeAll].value, 0); // the loader keeps it off without a tester
    EXPECT_FALSE(s.check[ChSmokeAll].enabled);
    // Tester 3 ticks and locks both boxes. It also ticks the all-vehicles box, though loading had
    // left that at 0.
    pick(s, CbSmokeTester, QStringLiteral("3"));
    EXPECT_EQ(s.check[ChOpacity].value, 1);
    EXPECT_EQ(s.check[ChGsm].value, 1);
    EXPECT_FALSE(s.check[ChOpacity].enabled || s.check[ChGsm].enabled);
    EXPECT_TRUE(s.check[ChSmokeAll].enabled);
    EXPECT_EQ(s.check[ChSmokeAll].value, 1);
    pick(s, CbSmokeTester, QStringLiteral("0"));
    // Without a tester the two boxes are free again and stand at 0 and 1, as the file gave them,
    // not at the forced ticks.
    EXPECT_EQ(s.check[ChOpacity].value, 0);
    EXPECT_EQ(s.check[ChGsm].value, 1);
    EXPECT_TRUE(s.check[ChOpacity].enabled && s.check[ChGsm].enabled);
    EXPECT_EQ(s.check[ChSmokeAll].value, 0);
    EXPECT_FALSE(s.check[ChSmokeAll].enabled);
    pick(s, CbSmokeTester, QStringLiteral("2"));
    // Tester 2 locks only the opacity box, tester 1 below only the GSM box.
    EXPECT_FALSE(s.check[ChOpacity].enabled);
    EXPECT_TRUE(s.check[ChGsm].enabled);

    // A box the tester forces shows ticked from the start, whatever the file holds for it.
    s = filled(QStringLiteral("[排気ｶﾞｽ]\n黒煙測定器=1\nオパシ導入=0\nGSM導入=0\n"), 4);
    EXPECT_EQ(s.check[ChGsm].value, 1);
    EXPECT_FALSE(s.check[ChGsm].enabled);
}

TEST_F(MeasEnvTest, NotesOfTheBoxesAndTheHeadlightOrder)
{
    MeasEnvSnapshot s = filled(QStringLiteral("[ｽﾋﾟｰﾄﾞﾒｰﾀｰ]\n速度計誤差新基準対応=0\n"), 0);
    EXPECT_TRUE(prompter.asked.isEmpty()); // the fill shows no note
    EXPECT_EQ(s.speedoTip, QStringLiteral("制御盤ROMがVer6.8以上の場合は必ずチェックを付けて下さい！"));
    // The tick is set before the click rule runs, which picks the note by the box's new state.
    s.check[ChSpeedoNew].value = 1;
    MeasEnv_CheckClick(s, ctx, ChSpeedoNew);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("制御盤ROMがVer6.7以下の場合は必ずチェックを外して下さい！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("【 スピードメーター誤差 】"));
    // The tip follows the box and repeats the note just shown, so both give the same advice.
    EXPECT_EQ(s.speedoTip, prompter.last().text);
    s.check[ChHighMode].value = 0;
    MeasEnv_CheckClick(s, ctx, ChHighMode);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("受信データを取り込みます｡")));
    pick(s, CbHlOrder, QStringLiteral("3"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ヘッドライト計測順序"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("自動式テスターは格納位置を『右』に設定して下さい｡\r\n")));

    // Another line kind: the speedometer box has no note.
    s = filled(QString(), 4);
    // Emptied because the notes from the first part are still recorded and would hide whether this
    // click adds one.
    prompter.asked.clear();
    s.check[ChSpeedoNew].value = 1;
    MeasEnv_CheckClick(s, ctx, ChSpeedoNew);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(s.speedoTip.isEmpty());
}

TEST_F(MeasEnvTest, TestersComboLocksTheWheelbaseField)
{
    MeasEnvSnapshot s = filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n本体使用台数=0\n"));
    EXPECT_FALSE(s.wbError.enabled);
    // Locking has two marks, the disabled state and the grey look.
    EXPECT_TRUE(s.wbError.greyed);
    pick(s, CbTesters, QStringLiteral("1"));
    EXPECT_TRUE(s.wbError.enabled && s.wbLabelsEnabled);
    // With a tester in use the field opens together with its labels and shows 30.
    EXPECT_EQ(s.wbError.value, 30.0);
}

} // namespace
} // namespace lm::test::meas_env_test
