// The older family's service row across a job's life: registering a vehicle in the older-family mode
// puts its row into インデックス.mdb beside the job, and deleting the job from the board moves the row
// into LM7y0データ.mdb.

#include "jobs/intake/intake_fixture.h"

#include "jobs/board/board_settings.h"
#include "jobs/board/job_delete.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "store/older_service.h"

#include <gtest/gtest.h>

namespace lm::test::older_family_move_test
{
namespace
{

using namespace lm::intake;

class OlderFamilyMove : public IntakeTest
{
protected:
    void SetUp() override
    {
        IntakeTest::SetUp();
        settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
        runState().TerminalName = QStringLiteral("PC01");
        schema::Schema_CreateOlderFamily(dbDir);
    }
    void TearDown() override
    {
        jobs::boardSettings() = jobs::BoardSettings{};
        IntakeTest::TearDown();
    }

    // Registers a new private passenger car with plate CarA and the service values the screen holds.
    void registerCarA(int sindanLimit)
    {
        settings::prtIni().cond4.I[settings::prtinit::c4::kDiagnosisLimit] = sindanLimit;
        DoitSnapshot snap = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                       QStringLiteral("1234"));
        ASSERT_TRUE(Doit_Read(1, snap));
        DoitFields& f = snap.f;
        code(f.imText1[4], QStringLiteral("普通"), 1);
        code(f.imText1[5], QStringLiteral("乗用"), 1);
        code(f.imText1[6], QStringLiteral("自家用"), 0);
        code(f.imText2[3], QStringLiteral("自家用乗用"), 0);
        code(f.imText2[4], QStringLiteral("継続検査"), 0);
        f.imText1[13].Text = snap.s.KatashikiShitei;
        f.imText1[21].Text = snap.s.RuibetsuKubun;
        f.ImDate2[0].Value = Today;
        snap.s.service7y0Rec.平均距離 = 15000;
        snap.s.service7y0Rec.使用条件 = 2;
        snap.s.aftMenteRec.平均距離 = 9000;
        ASSERT_EQ(Doit_Write(snap, Today), DbOk) << prompter.last().text.toStdString();
    }
    QVariant mileage(const QString& dbName, const QString& table)
    {
        return cell(dbName, table, QStringLiteral("SELECT 平均距離 FROM %T WHERE 車両ID = ?"),
                    {RegNo_Convert(CarA, 1)});
    }
    bool deleteCarA() { return jobs::Delete_Job(CarA, true, false, jobs::boardSettings()); }
};

TEST_F(OlderFamilyMove, RegisteringWritesTheStandardRowAndDeletingTheJobMovesIt)
{
    registerCarA(1);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
    EXPECT_EQ(mileage(dbname::Index, QStringLiteral("Fサービス7y0")).toInt(), 15000);
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), CarA), 0);

    ASSERT_TRUE(deleteCarA()) << prompter.last().text.toStdString();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 0);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス7y0"), CarA), 0);
    EXPECT_EQ(mileage(dbname::OlderFamily, QStringLiteral("Fサービス")).toInt(), 15000);
    EXPECT_EQ(cell(dbname::OlderFamily, QStringLiteral("Fサービス"),
                   QStringLiteral("SELECT 使用条件 FROM %T WHERE 車両ID = ?"), {RegNo_Convert(CarA, 1)})
                  .toInt(),
              2);
    // The custom variant was never written: LM7y0データ.mdb gets no row of it.
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("F後日整備"), CarA), 0);
}

TEST_F(OlderFamilyMove, TheCustomRowTakesTheSameWayAndComesBackAtTheNextIntake)
{
    registerCarA(0);
    EXPECT_EQ(mileage(dbname::Index, QStringLiteral("F後日整備")).toInt(), 9000);
    ASSERT_TRUE(deleteCarA()) << prompter.last().text.toStdString();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F後日整備"), CarA), 0);
    EXPECT_EQ(mileage(dbname::OlderFamily, QStringLiteral("F後日整備")).toInt(), 9000);

    // The next intake of the vehicle loads the row from LM7y0データ.mdb.
    DoitSnapshot again;
    again.s.JobCarId = CarA;
    ASSERT_TRUE(Doit_Read(0, again));
    EXPECT_EQ(again.s.aftMenteRec.平均距離, 9000);
}

} // namespace
} // namespace lm::test::older_family_move_test
