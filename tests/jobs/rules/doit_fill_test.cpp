// Filling the screen from the job records: the intake confirmation one month before the expiry, the
// expiry moved on, a refused intake that writes nothing; and the fill from the car model.

#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/intake_fixture.h"
#include "vehicle/period_rules.h"

#include <gtest/gtest.h>

namespace lm::test::doit_fill_test
{
namespace
{

using namespace lm::intake;

class DoitFillTest : public IntakeTest
{
protected:
    DoitSnapshot loadedAndFilled()
    {
        DoitSnapshot snap;
        snap.s.JobCarId = CarA;
        EXPECT_TRUE(Doit_Read(0, snap));
        Nyuko_Check(snap, Today, ExhaustRelation{});
        return snap;
    }
};

TEST_F(DoitFillTest, ConfirmationFromOneMonthAndADayAhead)
{
    struct Case {
        QDate expiry;
        bool asks;
    } cases[] = {
        {QDate(2024, 7, 3), false}, {QDate(2024, 7, 4), true}, {Today, false}, {QDate(2024, 6, 2), false}};
    for (const Case& c : cases)
        EXPECT_EQ(Intake_AsksConfirmation(c.expiry, Today), c.asks) << c.expiry.toString().toStdString();
    EXPECT_EQ(Expiry_MovedOn(QDate(2022, 6, 1), 0, 1, Today), QDate(2026, 6, 1));
    EXPECT_TRUE(isNoDate(Expiry_MovedOn(QDate(2022, 6, 1), 7, 1, Today)));
}

TEST_F(DoitFillTest, ExpiryExactlyOneMonthAheadIsTakenWithoutAQuestion)
{
    knownVehicle(QDate(2024, 7, 3));
    const DoitSnapshot snap = loadedAndFilled();
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(snap.s.IntakeCancelled, 0);
    EXPECT_EQ(snap.f.imDate1[2].Value, QDate(2024, 7, 3));
    EXPECT_EQ(snap.f.imText1[13].Tag, QStringLiteral("90000"));
}

TEST_F(DoitFillTest, ExpiryADayLaterAsksAndNoCancelsWithoutWriting)
{
    knownVehicle(QDate(2024, 7, 4));
    DoitSnapshot snap;
    snap.s.JobCarId = CarA;
    ASSERT_TRUE(Doit_Read(0, snap));
    const QByteArray before = folderDigest(dbDir);
    prompter.answer(AnsNo);
    Nyuko_Check(snap, Today, ExhaustRelation{});
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両入庫確認"));
    EXPECT_TRUE(
        prompter.last().text.endsWith(QStringLiteral("です｡\r\n1ヶ月以上前ですが車両を登録しますか？")));
    EXPECT_EQ(snap.s.IntakeCancelled, kTrue);
    EXPECT_EQ(snap.f.imText1[13].Tag, QString()); // the fill stopped before the lock and the Tags
    EXPECT_EQ(folderDigest(dbDir), before);
}

TEST_F(DoitFillTest, PassedExpiryMovesOnByWholePeriods)
{
    knownVehicle(QDate(2022, 5, 1));
    const DoitSnapshot snap = loadedAndFilled();
    EXPECT_EQ(snap.f.imDate1[2].Value, QDate(2026, 5, 1));
}

TEST_F(DoitFillTest, JobInProgressFillsPlateReceptionAndOrderAndLocksThePlate)
{
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数, 進捗状況1, 進捗状況2, 受付日, 受付店舗, "
                        "受注番号, 完成予定) "
                        "VALUES (?, 1, 1, 3, 16, '2024-06-01', ' 本店 ', 'A-77', '2024-06-05 15:30:00')"),
         {RegNo_Convert(CarA, 1)});
    addSystemModel(QStringLiteral("90000"), QStringLiteral("1000"));
    settings::sysIni().key.I[settings::sysinit::kOrderDigits] = 8;
    const DoitSnapshot snap = loadedAndFilled();
    const DoitFields& f = snap.f;
    EXPECT_EQ(f.imText1[0].Text, QStringLiteral("品川"));
    EXPECT_EQ(f.imText1[1].Text, QStringLiteral("500"));
    EXPECT_EQ(f.imText1[2].Text, QStringLiteral("さ"));
    EXPECT_EQ(f.imText1[3].Text, QStringLiteral("1234"));
    EXPECT_EQ(f.ImDate2[0].Value, QDate(2024, 6, 1));
    EXPECT_EQ(f.imText2[1].Text, QStringLiteral("本店"));
    EXPECT_EQ(f.ImDate2[1].Value, QDate(2024, 6, 5));
    EXPECT_EQ(f.ImTime2, QTime(15, 30));
    EXPECT_EQ(f.imText2[0].Text, QStringLiteral("A-77"));
    EXPECT_EQ(snap.s.EquipEntered, kTrue);
    EXPECT_TRUE(RegNo_ShouldLock(snap.s));
    EXPECT_TRUE(prompter.asked.isEmpty());

    DoitSnapshot numberChange = snap;
    numberChange.s.FormMode = 1;
    EXPECT_FALSE(RegNo_ShouldLock(numberChange.s));
}

TEST_F(DoitFillTest, CarModelFillsTheFields)
{
    DoitSnapshot snap;
    CarModelRec& m = snap.s.CurCarModel;
    m.定員文字 = QStringLiteral("2 + 3");
    m.定員1 = 5;
    m.車両重量 = 1300;
    m.型式 = QStringLiteral(" DBA-ZRE142G ");
    m.騒音規制年度 = QStringLiteral("相対値規制");
    m.近接排気騒音基準値 = 96;
    snap.f.imText1[10].Text = QStringLiteral("KEEP-1");
    Shashu_DataSet(snap, ExhaustRelation{});
    EXPECT_EQ(snap.f.ImText3.Text, QStringLiteral("2+3"));
    EXPECT_EQ(snap.f.ImNumber1[4].Value, 1300);
    EXPECT_EQ(snap.f.imText1[9].Text, QStringLiteral("DBA-ZRE142G"));
    EXPECT_EQ(snap.f.imText1[10].Text, QStringLiteral("KEEP-1"));
    EXPECT_EQ(snap.f.imText1[8].Text, QString()); // car-name code 0
    EXPECT_EQ(snap.f.LvCheck1[4].Value, 0);
    EXPECT_TRUE(snap.f.ImNumber3.Visible);
    EXPECT_EQ(snap.f.ImNumber3.Value, 96);
    EXPECT_EQ(snap.s.EngineKindCount, 1);

    m.定員文字.clear();
    Shashu_DataSet(snap, ExhaustRelation{});
    EXPECT_EQ(snap.f.ImText3.Text, QStringLiteral("5"));
}

} // namespace
} // namespace lm::test::doit_fill_test
