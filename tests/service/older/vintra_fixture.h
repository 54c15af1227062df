/*
 * Builds the state a screen test starts from and reads back what the screen stored. SetUp prepares
 * the databases, clock and settings, and addVehicle then writes the rows of one vehicle, so it
 * needs a finished SetUp. Writes go through save, one transaction for each record. The reading
 * helpers look the same vehicle up again by its ID, so a test compares database content and not
 * screen state.
 */
#pragma once
// Older-family screen tests: the job databases with LM7y0データ.mdb and its shipped interval tables, the
// wear settings, and the job of CarA on the board (visit 1, the サクレム inspection, first registration
// 2020-04, 40000 km) with its customer, vehicle, car model and inspection rows. The clock stands on
// 2024-06-15.

#include "measure/measure_fixture.h"
#include "platform/env/env.h"
#include "print/marks.h"
#include "service/older/vintra_data.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/schema.h"
#include "store/shashu_table.h"

#include <QFile>

namespace lm::test
{

// Expected averages depend on this day: 2020-04 to 2024-06 is 50 months, so 40000 km gives 800 km
// a month and 9600 a year.
inline const QDate kVintraDay(2024, 6, 15);

class VintraTest : public MeasureTest
{
protected:
    // The service item tables of the car picture, in the data folder.
    static void copyItemTables()
    {
        const QString data = settings::paths().DataDir;
        // QFile::copy does not overwrite, so a table already present in the data folder stays as
        // it is.
        for (const QString& name : {QStringLiteral("SRV0(新).tbl"), QStringLiteral("SRV1(新).tbl"),
                                    QStringLiteral("NewITM1(新).tbl")})
            QFile::copy(QStringLiteral(LM_SOURCE_DIR "/data/data/") + name, data + u'/' + name);
    }
    // The limit of vehicles the diagnosis sheet's all-vehicles run prints.
    static void setSindanLimit(int limit)
    {
        settings::prtIni().cond4.I[settings::prtinit::c4::kDiagnosisLimit] = limit;
    }
    void SetUp() override
    {
        MeasureTest::SetUp();
        env::setNow(QDateTime(kVintraDay, QTime(10, 0)));
        schema::Schema_CreateOlderFamily(dbDir);
        auto& key = settings::sysIni().key;
        // Each part has a new value and a limit, and the difference is what can wear: a tyre has 8
        // - 1.6 = 6.4.
        const std::pair<int, double> thick[] = {
            {settings::sysinit::kTyreNew, 8},   {settings::sysinit::kTyreLimit, 1.6},
            {settings::sysinit::kPadNew, 10},   {settings::sysinit::kPadLimit, 3},
            {settings::sysinit::kLiningNew, 5}, {settings::sysinit::kLiningLimit, 1}};
        for (const auto& [k, v] : thick)
            key.R[k] = v;
        settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
    }
    void TearDown() override
    {
        // The clock is process-wide, so the fixed day is lifted here before it can reach a later
        // test.
        env::setNow(std::nullopt);
        MeasureTest::TearDown();
    }
    void save(const std::function<DbResult(int&)>& fn)
    {
        // A failed ASSERT_EQ returns before the commit, but only from this helper: the caller runs
        // on with the test marked as failed.
        dao::Transaction t = DaoWs().beginTrans();
        int m = 0;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }
    // CarA's records; `onBoard` puts it on the board at visit 1 with the given progress bits.
    void addVehicle(bool onBoard = true, int32_t progress = int32_t(print::prog1::SkInspection),
                    int inspection = 3)
    {
        if (onBoard) {
            putOnBoard(CarA, 1);
            // The row is read back first, so that the write changes the progress bits and keeps
            // the other values putOnBoard gave it.
            IndexRec idx;
            idx.車両ID = CarA;
            int m = 0;
            ASSERT_EQ(Index_Access(ModeRead, idx, m), DbOk);
            idx.進捗状況1 = progress;
            save([&](int& m) { return Index_Access(ModeWrite, idx, m); });
        }
        KokyakuRec k;
        k.車両ID = CarA;
        k.依頼者 = QStringLiteral("見本　太郎");
        k.依頼者電話 = QStringLiteral("03-0000-0000");
        k.受付者 = QStringLiteral("受付　花子");
        k.受付日[1] = QDateTime(QDate(2024, 6, 1), QTime());
        k.進捗状況1 = progress;
        save([&](int& m) { return Kokyaku_Access(ModeWrite, k, m); });
        SharyoRec v;
        v.車両ID = CarA;
        v.記録簿 = 1;
        v.検査 = uint8_t(inspection);
        v.初度登録 = QDateTime(QDate(2020, 4, 1), QTime());
        v.走行距離[0] = 40000;
        v.車台番号 = QStringLiteral("XYZ1-000123");
        save([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        ShashuRec s;
        s.車両ID = CarA;
        s.型式 = QStringLiteral("DBA-XYZ1");
        s.形状コード = 1;
        s.・分離 = 9;
        save([&](int& m) { return Shashu_Access(ModeWrite, s, m); });
        KensaRec kensa;
        // Clearing comes before the keys and grooves are set, so it cannot wipe them.
        Kensa_Clear(kensa, KensaSettings::current());
        kensa.車両ID = CarA;
        kensa.VisitSlot = 1;
        kensa.タイヤ溝 = {6, 6, 0, 0, 0, 0, 5, 5};
        save([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
        AllDB_Close();
    }
    int32_t progress(const QString& car = CarA)
    {
        IndexRec idx;
        idx.車両ID = car;
        int m = 0;
        // EXPECT, because an ASSERT cannot return from a function with a result; after a failed
        // read the test goes on with whatever the record holds.
        EXPECT_EQ(Index_Access(ModeRead, idx, m), DbOk);
        AllDB_Close();
        return idx.進捗状況1;
    }
    SharyoRec storedVehicle()
    {
        SharyoRec v;
        v.車両ID = CarA;
        int m = 0;
        EXPECT_EQ(Sharyo_Access(ModeRead, v, m), DbOk);
        AllDB_Close();
        return v;
    }
    KensaRec storedVisit()
    {
        KensaRec k;
        k.車両ID = CarA;
        k.VisitSlot = 1;
        int m = 0;
        EXPECT_EQ(Kensa_Access(ModeRead, k, m), DbOk);
        AllDB_Close();
        return k;
    }
    template <class Rec> Rec storedService(DbResult expected = DbOk)
    {
        Rec r;
        r.車両ID = CarA;
        int m = 0;
        // The record type picks the table at compile time, and the branch not taken is discarded,
        // so its mismatched record type does not matter. Passing DbNotFound as the expected result
        // proves that nothing was stored.
        if constexpr (std::is_same_v<Rec, Service7y0Rec>)
            EXPECT_EQ(SKR_ServiceRec(ModeRead, r, m), expected);
        else
            EXPECT_EQ(AftMente_ServiceRec(ModeRead, r, m), expected);
        AllDB_Close();
        return r;
    }
};

} // namespace lm::test
