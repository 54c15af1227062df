// The visit's dates and their order questions, the mileage and odometer rules, the tyre tab's axles and
// stage options, and the parts built for a new job.
#include "jobs/record_sheet/sheet_fixture.h"
#include "jobs/record_sheet/sheet_save.h"
#include "jobs/record_sheet/visit_fields.h"
#include "jobs/record_sheet/visit_load.h"
#include "print/marks.h"

namespace lm::test::visit_test
{
namespace
{

using namespace seibi;

// The tests fill a SheetState by hand, call the sheet's functions on it and check what they leave
// there. The entry fields live in s.f and are addressed by index, so the tests depend on the index
// layout noted at the single steps.
class Visit : public SheetTest
{
protected:
    // Builds the state of CarA's first visit in the given input mode. It does not read the job's
    // row from the database, so a test that needs progress bits sets them in s.index itself.
    SheetState state(int mode)
    {
        SheetState s;
        s.set = sheetSettings();
        s.inputMode = mode;
        s.SheetCarId = CarA;
        s.index.入庫回数 = 1;
        s.FormLoading = false;
        return s;
    }
};

TEST_F(Visit, TheDateQuestionsRunInOrderOnTheDatesTheyLeave)
{
    SheetState s = state(ModeSeibi);
    // Index 0 is the inspection date (点検日), 1 the maintenance date (整備日) and 2 the completion
    // inspection (検査日). Maintenance on the 10th lies after completion on the 8th, and Yes (6)
    // moves it to the 8th. The 7th then precedes it, so the next check finds nothing to ask.
    s.f.imDate1 = {QDate(2024, 5, 7), QDate(2024, 5, 10), QDate(2024, 5, 8)};
    prompter.answer(6);
    DateOrder_Ask(s);
    ASSERT_EQ(prompter.asked.size(), 1) << "only the first question";
    EXPECT_EQ(prompter.last().title, QStringLiteral("整備日と検査日の整合性確認"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("整備日が検査日より後です｡\r\n整備日を検査日と同じ日にしますか？"));
    EXPECT_EQ(s.f.imDate1[1], QDate(2024, 5, 8));

    prompter.asked.clear();
    // Here maintenance on the 8th precedes completion on the 10th, so the first question is not
    // raised. The inspection on the 9th is later than the maintenance, and Yes pulls it back to
    // the 8th.
    s.f.imDate1 = {QDate(2024, 5, 9), QDate(2024, 5, 8), QDate(2024, 5, 10)};
    prompter.answer(6);
    DateOrder_Ask(s);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("点検日と整備日の整合性確認"));
    EXPECT_EQ(s.f.imDate1[0], QDate(2024, 5, 8));

    prompter.asked.clear();
    // The same dates as in the first case, now answered No (7).
    s.f.imDate1 = {QDate(2024, 5, 7), QDate(2024, 5, 10), QDate(2024, 5, 8)};
    prompter.answer(7);
    DateOrder_Ask(s);
    EXPECT_FALSE(s.f.imDate1[1].isValid()) << "No empties the maintenance date; the third check is skipped";
    EXPECT_EQ(prompter.asked.size(), 1);

    prompter.asked.clear();
    s.inputMode = ModeBuhin;
    DateOrder_Ask(s);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "交換部品 asks nothing";
}

TEST_F(Visit, DatesOpenOnTodayUntilStoredAndTheMaintenanceDateIsLockedBeforeTheResults)
{
    SheetState s = state(ModeMokushi);
    s.kensa.点検日 = QDateTime(QDate(2024, 5, 1), QTime());
    // The completion date is stored, but the progress has no CompPassed bit yet, so the field
    // opens on the passed-in 3 June and not on 20 May.
    s.hoken.完成検査日 = QDateTime(QDate(2024, 5, 20), QTime());
    s.sharyo.走行距離 = {30000, 30000, 0, 0, 0, 0};
    // With a visit count of 1 the sheet reads index 1 of these arrays: 29000 goes to field 3 and
    // the replacement flag to SSCheck3.
    s.sharyo.検査時走行距離[1] = 29000;
    s.sharyo.ODOメーター交換[1] = 1;
    VisitDates_Fill(s, QDate(2024, 6, 3), 0);
    EXPECT_EQ(s.f.imDate1[0], QDate(2024, 5, 1));
    EXPECT_EQ(s.f.imDate1[1], QDate(2024, 6, 3));
    EXPECT_EQ(s.f.imDate1[2], QDate(2024, 6, 3)) << "today until the completion inspection";
    EXPECT_FALSE(s.f.imDate1Enabled[1]);
    EXPECT_EQ(s.f.ImNumber1[3], 29000);
    EXPECT_EQ(s.f.SSCheck3, 1);
    EXPECT_EQ(s.PrevMileage, 0) << "first visit";

    SheetState done = state(ModeSeibi);
    done.index.進捗状況1 = int32_t(print::prog1::CompPassed);
    done.hoken.完成検査日 = QDateTime(QDate(2024, 5, 20), QTime());
    // With HhcType 5 an inspection date that was not stored stays empty, where the maintenance
    // date above opened on today.
    done.set.HhcType = 5;
    VisitDates_Fill(done, QDate(2024, 6, 3), 0);
    EXPECT_FALSE(done.f.imDate1[0].isValid()) << "handheld: stored dates only";
    EXPECT_EQ(done.f.imDate1[2], QDate(2024, 5, 20));
    EXPECT_TRUE(done.f.imDate1Enabled[1]);
}

TEST_F(Visit, MileageFieldsKeepEachOtherAndTheOdometerInStep)
{
    SheetState s = state(ModeSeibi);
    // Field 2 is the mileage and field 3 the mileage at inspection. Number1_Changed is called by
    // hand after each value is set, with the index of the edited field. Until the certificate is
    // issued, field 3 follows field 2.
    s.f.ImNumber1[2] = 45000;
    Number1_Changed(s, 2);
    EXPECT_EQ(s.f.ImNumber1[3], 45000);
    EXPECT_EQ(s.f.SSCheck3, 0);
    EXPECT_TRUE(s.DataChanged);
    // A reading below the previous visit's, 800 against 52000, counts as a replaced odometer and
    // turns the check on.
    s.PrevMileage = 52000;
    s.f.ImNumber1[2] = 800;
    Number1_Changed(s, 2);
    EXPECT_EQ(s.f.SSCheck3, 1);
    // Clearing PrevMileage leaves the inspection mileage as the one value to compare with. 60000
    // at inspection is below the current 61000, so the check turns on, and raising it to 62000
    // turns it off again.
    s.PrevMileage = 0;
    s.index.進捗状況1 = int32_t(print::prog1::CertIssued);
    s.f.ImNumber1[3] = 60000;
    s.f.ImNumber1[2] = 61000;
    Number1_Changed(s, 2);
    EXPECT_EQ(s.f.ImNumber1[3], 60000) << "the certificate keeps the inspection mileage";
    EXPECT_EQ(s.f.SSCheck3, 1);
    s.f.ImNumber1[3] = 62000;
    Number1_Changed(s, 3);
    EXPECT_EQ(s.f.SSCheck3, 0);
    s.f.SSCheck3 = 1;
    OdometerCheck_Clicked(s);
    EXPECT_EQ(s.f.SSCheck3, 0) << "the check follows the rules, not the click";
}

TEST_F(Visit, TwoAxlesLeaveTheOthersDisabledAndStoredAsZero)
{
    SheetState s = state(ModeSeibi);
    s.sharyo.記録簿 = 1;
    // Only 前前 and 後前 carry weight, which makes this a two-axle vehicle. The fields of 前後 and 後後
    // are disabled in both groups of eight, 7 to 14 and 15 to 22.
    s.carModel.前前軸重 = 900;
    s.carModel.後前軸重 = 1200;
    s.kensa.タイヤ溝[2] = 5.0f; // 前後 left: not shown
    s.kensa.タイヤ溝[4] = 6.5f; // 後前 left
    s.kensa.Wタイヤ[2] = 1;
    // Inner grooves map from stored index k to field 7 + k, so index 4 is field 11. Outer grooves
    // start at index 8 and map to 15 + k, so index 12 is field 27.
    s.kensa.タイヤ溝[12] = 4.0f; // 後前 left outer
    TyreTab_Setup(s);
    for (int n : {9, 10, 13, 14, 17, 18, 21, 22})
        EXPECT_FALSE(s.f.ImNumber1Enabled[size_t(n)]) << n;
    EXPECT_FALSE(s.f.SSFrame1Enabled[12]);
    EXPECT_FALSE(s.f.SSFrame1Enabled[19]);
    EXPECT_EQ(s.f.ImNumber1[9], 0) << "its stored value is not shown";
    EXPECT_EQ(s.f.ImNumber1[11], 6.5);
    EXPECT_TRUE(s.f.ImNumber1Enabled[27]) << "double tyres of 後前";
    EXPECT_EQ(s.f.ImNumber1[27], 4.0);
    EXPECT_EQ(s.f.Label1[23], TyreLabel_Caption(QStringLiteral("左内")));
    EXPECT_EQ(s.f.Label1[39], TyreLabel_Caption(QStringLiteral("左外")));
    EXPECT_EQ(s.f.tyreFrameCaption, QStringLiteral("【 タイヤの残溝 】"));

    // A disabled field is stored as 0 with a clear flag, whatever it holds.
    s.f.ImNumber1[9] = 7.0;
    s.f.iCheck2[2] = 1;
    // The copy still holds the stored 5.0 at index 2, so the zero checked below shows that
    // KensaRec_FillVisit overwrites the entry and does not merely skip it.
    KensaRec out = s.kensa;
    KensaRec_FillVisit(s, out);
    EXPECT_EQ(out.タイヤ溝[2], 0.0f);
    EXPECT_EQ(out.タイヤ新品[2], 0);
    EXPECT_EQ(out.タイヤ溝[4], 6.5f);
    EXPECT_EQ(out.Wタイヤ[2], 1);
}

TEST_F(Visit, PassengerCarsNeverOfferDoubleTyresAndTwoWheelersUseOneSide)
{
    SheetState s = state(ModeSeibi);
    s.carModel.前前軸重 = 600;
    s.carModel.後前軸重 = 500;
    // The double-tyre flag of the front axle is stored on purpose: the setup has to clear check 24
    // and keep field 23, the first outer tyre, disabled in spite of it.
    s.kensa.Wタイヤ[0] = 1;
    TyreTab_Setup(s);
    EXPECT_FALSE(s.f.iCheck2Enabled[24]);
    EXPECT_EQ(s.f.iCheck2[24], 0);
    EXPECT_FALSE(s.f.ImNumber1Enabled[23]);
    EXPECT_EQ(s.f.tyreFrameCaption, QStringLiteral("【タイヤの残溝】"));

    SheetState bike = state(ModeSeibi);
    bike.sharyo.記録簿 = 3;
    bike.BodyShapeClass = 2;
    // The front wheel sits on 前前 and the rear wheel on 後後. Odd fields are the left side and even
    // ones the right, so of the pairs 7/8 and 21/22 only 8 and 22 are open.
    bike.carModel.前前軸重 = 100;
    bike.carModel.後後軸重 = 120;
    TyreTab_Setup(bike);
    EXPECT_FALSE(bike.f.ImNumber1Enabled[7]) << "二輪ﾌﾞﾚｰｷ 1: the left side is not used";
    EXPECT_TRUE(bike.f.ImNumber1Enabled[8]);
    EXPECT_FALSE(bike.f.ImNumber1Enabled[21]);
    EXPECT_TRUE(bike.f.ImNumber1Enabled[22]);
}

TEST_F(Visit, StageOptionsFollowTheSettingAndChangedValues)
{
    SheetState s = state(ModeSeibi);
    s.carModel.前前軸重 = 600;
    TyreTab_Setup(s);
    // Options 0 and 1 are the tyres' 点検時 and 整備時, and options 2 and 3 are the same pair for the
    // pads.
    EXPECT_TRUE(s.f.SSOption1[1]) << "no data in 整備結果: 整備時";
    EXPECT_TRUE(s.f.SSOption1[3]);
    s.f.ImNumber1[7] = 6.0;
    Number1_Changed(s, 7);
    EXPECT_TRUE(s.f.SSOption1[1]);
    s.f.SSOption1 = {true, false, false, true};
    // The stored groove is 0, so entering 0 counts as unchanged. The opening's choice of 整備時
    // returns and replaces the options set by hand just before.
    s.f.ImNumber1[7] = 0;
    Number1_Changed(s, 7);
    EXPECT_FALSE(s.f.SSOption1[0]) << "back to the stored values: the options of the opening";
    EXPECT_TRUE(s.f.SSOption1[1]);

    setPrt(QStringLiteral("パッド残厚の印字タイミング"), 0);
    SheetState fixed = state(ModeMokushi);
    // The tyres and the pads are set independently: under the same input mode the tyres come out
    // as 点検時 and the pads as 整備時.
    fixed.set.PadTiming = 0;
    TyreTab_Setup(fixed);
    EXPECT_FALSE(fixed.f.SSOption1Enabled[0]);
    EXPECT_TRUE(fixed.f.SSOption1[0]) << "tyres 点検時";
    EXPECT_TRUE(fixed.f.SSOption1[3]) << "pads 整備時";
}

TEST_F(Visit, ANewJobsPartsComeFromTheMarksThePatternAndTheDiagnosisSheet)
{
    addJob(0, print::prog1::Registered | print::prog1::AcceptVisual | print::prog1::DiagPrinted);
    SheetState s = state(ModeSeibi);
    s.kokyaku.目視パターン.clear();
    s.index.進捗状況1 =
        int32_t(print::prog1::Registered | print::prog1::AcceptVisual | print::prog1::DiagPrinted);
    s.groupCount[0] = 10;
    // Mark positions count from 0 and a link applies when the mark at its position equals its own.
    // P1 finds _ at 1 and P2 finds i at 4, but P3 wants _ at 7 where ﾚ stands.
    s.AcceptMarks[0] = QStringLiteral("ﾚ_ﾚﾚiﾚﾚﾚﾚﾚ");
    s.partLinks = {{QStringLiteral("P1"), 1, QStringLiteral("_"), QStringLiteral("オイル")},
                   {QStringLiteral("P2"), 4, QStringLiteral("i"), QStringLiteral("パッド")},
                   {QStringLiteral("P3"), 7, QStringLiteral("_"), QStringLiteral("ワイパー")}};
    BuhinRec diag;
    diag.車両ID = CarA;
    diag.入庫回数 = 1;
    // P3 is linked but its mark does not match, so it is added neither by the marks nor from the
    // sheet. D9 has no link and comes over with its quantity and kind.
    diag.コード[0] = QStringLiteral("P3");
    diag.部品名[0] = QStringLiteral("ワイパー");
    diag.コード[1] = QStringLiteral("D9");
    diag.部品名[1] = QStringLiteral("診断で勧めた部品");
    diag.数量[1] = 2;
    diag.区分[1] = QStringLiteral("B");
    int msg = 0;
    ASSERT_EQ(Buhin_Access(ModeWrite, diag, msg), DbOk);
    AllDB_Close();
    VisitLists_Load(s, QDate(2024, 6, 3), {}, {});
    ASSERT_EQ(s.buhinRows.size(), 3);
    EXPECT_EQ(s.buhinRows[0].name, QStringLiteral("オイル"));
    EXPECT_EQ(s.buhinRows[1].name, QStringLiteral("パッド"));
    EXPECT_EQ(s.buhinRows[2].name, QStringLiteral("診断で勧めた部品"))
        << "a linked part is not taken from the sheet";
    EXPECT_EQ(s.buhinRows[2].qty, 2.0f);
    EXPECT_EQ(s.buhinRows[2].kindCode, QStringLiteral("B"));
}

TEST_F(Visit, ANewJobsPartsStopAt120LinesWithOneMessage)
{
    addJob(0, print::prog1::Registered | print::prog1::AcceptVisual | print::prog1::DiagPrinted);
    SheetState s = state(ModeSeibi);
    s.kokyaku.目視パターン.clear();
    s.index.進捗状況1 =
        int32_t(print::prog1::Registered | print::prog1::AcceptVisual | print::prog1::DiagPrinted);
    s.groupCount[0] = 10;
    // Positions 1 and 4 both hold _, so both links apply and take the first two rows.
    s.AcceptMarks[0] = QStringLiteral("ﾚ_ﾚﾚ_ﾚﾚﾚﾚﾚ");
    s.partLinks = {{QStringLiteral("P1"), 1, QStringLiteral("_"), QStringLiteral("オイル")},
                   {QStringLiteral("P2"), 4, QStringLiteral("_"), QStringLiteral("パッド")}};
    // The diagnosis sheet filled every line: with the two linked parts there are 122 candidates.
    BuhinRec diag;
    diag.車両ID = CarA;
    diag.入庫回数 = 1;
    for (int i = 0; i < LineCount; ++i) {
        diag.コード[size_t(i)] = QStringLiteral("D%1").arg(i);
        diag.部品名[size_t(i)] = QStringLiteral("診断部品%1").arg(i);
        diag.数量[size_t(i)] = 1;
        diag.区分[size_t(i)] = QStringLiteral("A");
    }
    int msg = 0;
    ASSERT_EQ(Buhin_Access(ModeWrite, diag, msg), DbOk);
    AllDB_Close();
    VisitLists_Load(s, QDate(2024, 6, 3), {}, {});
    ASSERT_EQ(s.buhinRows.size(), kListRows);
    EXPECT_EQ(s.buhinRows[0].name, QStringLiteral("オイル"));
    // Two linked parts leave 118 of the 120 rows for the sheet, which are 診断部品0 to 診断部品117. The
    // last two sheet lines are left out.
    EXPECT_EQ(s.buhinRows[2].name, QStringLiteral("診断部品0"));
    EXPECT_EQ(s.buhinRows.last().name, QStringLiteral("診断部品117"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("部品自動追加|これ以上は部品を追加できません｡")})
        << "one message, not one per line left out";
}

} // namespace
} // namespace lm::test::visit_test
