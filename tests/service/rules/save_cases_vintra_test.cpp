// The table of save cases of the older-family schedule screen's save (tests/support/save_cases.h): the
// boxes as the screen filled them (the last mileage, the wear of the last save) run over another writer's
// change of every column of the job's rows keep all of them but the diagnosis bits; the total mileage
// changed writes the last mileage and the visit's beside the other writer's values.
#include "service/older/vintra_fixture.h"
#include "support/save_cases.h"

namespace lm::test::vintra_save_cases_test
{
namespace
{

using namespace service;

class VintraSaveCasesTest : public VintraTest
{
protected:
    VintraRecords1 rec;
    JobRows other;

    void openSchedule()
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
        addVehicle(true);
        rec = VintraRecords1{};
        rec.carId = CarA;
        ASSERT_TRUE(Vintra_ScheduleRead(rec));
        ASSERT_EQ(rec.visitSlot, 1);
        openedKensa = rec.kensa;
    }
    KensaRec openedKensa;

    // The second writer over every column of the job's rows; in the visit's tyre and pad values (one
    // column of packed values) it changes each value the wear boxes write, each of which the screen
    // proposes from the service row and must drop over the other's change.
    void changeEverything()
    {
        JobRows_ChangeEverything(CarA);
        JobRows r = JobRows_Stored(CarA);
        for (const size_t i : {0u, 1u, 6u, 7u}) {
            r.kensa.タイヤ溝[i] += 0.5f;
            r.kensa.パッド残り[i] += 0.5f;
        }
        EXPECT_EQ(Writes_InTransactionQuiet([&] { JobRow_Write(r.kensa); }), DbOk);
        AllDB_Close();
        other = JobRows_Stored(CarA);
    }
    // The boxes as the screen filled them: the last mileage, the driving condition and distance, the
    // wear as the service row holds it; `touch` a total mileage typed.
    DbResult saveSchedule(bool touch)
    {
        VintraSave s;
        s.driveCond = rec.service.使用条件;
        s.annualKm = rec.service.平均距離;
        s.totalKm = touch ? rec.vehicle.走行距離[0] + 1234 : rec.vehicle.走行距離[0];
        s.years = 1;
        s.usageMode = 1;
        s.targets = QVector<bool>(14, true);
        const float wear[] = {rec.service.今回タイヤ残溝FL,           rec.service.今回タイヤ残溝FR,
                              rec.service.今回タイヤ残溝RL,           rec.service.今回タイヤ残溝RR,
                              rec.service.今回パッドライニング残厚FL, rec.service.今回パッドライニング残厚FR,
                              rec.service.今回パッドライニング残厚RL, rec.service.今回パッドライニング残厚RR};
        for (int i = 0; i < 8; ++i)
            s.wear.value[size_t(i)] = wear[i];
        s.padMark = QStringLiteral("レ");
        s.liningMark = QStringLiteral("レ");
        s.staff = rec.service.担当者;
        s.today = kVintraDay;
        typedKm = s.totalKm;
        return Vintra_Write(rec, s, QStringLiteral("サクレム(標準ヴィントラ版)"));
    }
    int32_t typedKm = 0;
    QStringList lost(bool touch)
    {
        const JobRows now = JobRows_Stored(CarA);
        // The diagnosis bits and the verdict pairs are the save's own.
        const uint32_t own = print::prog1::DiagPrinted | print::prog1::DiagEntered | 0xF0000000u;
        QStringList out;
        if (((uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1)) & ~own) != 0)
            out << QStringLiteral("Fインデックス.進捗状況1 (a bit not the save's: %1)")
                       .arg(uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1), 0, 16);
        QStringList edited{QStringLiteral("Fインデックス.進捗状況1")};
        if (touch) {
            // The visit's inspection mileage reads as its mileage where it stores less (F車両's read).
            edited << QStringLiteral("F車両.最終走行距離") << QStringLiteral("F車両.走行距離1")
                   << QStringLiteral("F車両.検査時走行距離1");
            if (now.vehicle.走行距離[0] != typedKm || now.vehicle.走行距離[1] != typedKm)
                out << QStringLiteral("F車両 mileage not the box's: %1 %2")
                           .arg(now.vehicle.走行距離[0])
                           .arg(now.vehicle.走行距離[1]);
        }
        return out + JobRows_Lost(other, CarA, 1, edited);
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "service/older/vintra_data.cpp:write",
             .screen = "older-family schedule: OK (the total mileage)",
             .open = [this] { openSchedule(); },
             .meanwhile = [this] { changeEverything(); },
             .run = [this](bool touch) { return saveSchedule(touch); },
             .check = [this](bool touch) { return lost(touch); }},
        };
    }
};

TEST_F(VintraSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::vintra_save_cases_test
