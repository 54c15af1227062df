#pragma once
// Certificate-screen tests: the job databases and the shipped masters and samples (code lists, body
// shapes, insurers) of a temporary folder, a job of vehicle CarA on the board written through the record
// accessors, the screen's settings as plain values, and the scripted prompter answering.

#include "certificate/screen/hoteki_load.h"
#include "measure/measure_fixture.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/kokyaku_table.h"

namespace lm::test
{

class ScreenTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        ShippedData_Fill(dbDir, ShippedSet::Samples);
        runState().TerminalName = QStringLiteral("PC01");
    }

    // A plated job of CarA on visit `visit`: customer, vehicle (record-book kind 0, use 0, body shape 1
    // 箱型 of the sample models) and its own car-model row.
    void addJob(int visit = 1)
    {
        putOnBoard(CarA, visit);
        KokyakuRec k;
        k.車両ID = CarA;
        k.使用者 = QStringLiteral("山田太郎");
        k.使用者住所 = QStringLiteral("東京都品川区1-2-3");
        k.依頼者 = QStringLiteral("株式会社依頼");
        k.依頼者住所 = QStringLiteral("東京都港区4-5-6");
        write([&](int& m) { return Kokyaku_Access(ModeWrite, k, m); });
        vehicle.車両ID = CarA;
        vehicle.車台番号 = QStringLiteral("ABC-1234567");
        vehicle.車検満了日 = QDateTime(QDate(2024, 7, 1), QTime());
        vehicle.用途 = 0;
        vehicle.記録簿 = 0;
        writeVehicle();
        model.車両ID = CarA;
        model.型式 = QStringLiteral("DBA-XYZ1");
        model.形状コード = 1;
        model.定員1 = 5;
        model.積載量1 = 0;
        model.総重量1 = 1500;
        writeModel();
        KensaRec kensa;
        Kensa_Clear(kensa, KensaSettings::current());
        kensa.車両ID = CarA;
        kensa.VisitSlot = uint8_t(visit);
        kensa.検査員氏名1 = QStringLiteral("検査一郎");
        write([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
        AllDB_Close();
    }
    void writeVehicle()
    {
        write([&](int& m) { return Sharyo_Access(ModeWrite, vehicle, m); });
        AllDB_Close();
    }
    void writeModel()
    {
        write([&](int& m) { return Shashu_Access(ModeWrite, model, m); });
        AllDB_Close();
    }
    void writeInsurance(HokenRec h)
    {
        h.車両ID = CarA;
        write([&](int& m) { return Hoken_Access(ModeWrite, h, m); });
        AllDB_Close();
    }
    void writeCertificate(HotekiRec c)
    {
        c.車両ID = CarA;
        write([&](int& m) { return Hoteki_Access(ModeWrite, c, m); });
        AllDB_Close();
    }
    // A register row: the number and its issue date.
    void addRegisterRow(int32_t number, const QDate& issued)
    {
        DaichoRec d;
        d.車両ID = CarB;
        d.交付番号 = number;
        d.適合証交付日 = QDateTime(issued, QTime());
        write([&](int& m) { return Daicho_Access(ModeWrite, d, m); });
        AllDB_Close();
    }
    // The number the visit's certificate was issued under (its inspection record of visit 1).
    void setIssuedNumber(int32_t number)
    {
        KensaRec kensa;
        kensa.車両ID = CarA;
        kensa.VisitSlot = 1;
        write([&](int& m) { return Kensa_Access(ModeRead, kensa, m); });
        kensa.適合証交付番号 = number;
        write([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
        AllDB_Close();
    }
    void setSteps(uint32_t steps1, uint32_t steps2 = 0)
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 進捗状況1 = ?, 進捗状況2 = ? WHERE 車両ID = ?"),
             {qint64(int32_t(steps1)), qint64(int32_t(steps2)), RegNo_Convert(CarA, 1)});
    }
    void write(const std::function<DbResult(int&)>& fn)
    {
        dao::Transaction t = DaoWs().beginTrans();
        int m = 0;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }

    // Opens the screen's snapshot for CarA: the load with the hooks the test chose.
    ScreenOutcome<certificate::HotekiControl> load()
    {
        snap = certificate::HotekiSnapshot{};
        snap.s.EditCarId = CarA;
        snap.s.HtkCarId = CarA;
        snap.s.CurChukoShinki = 0;
        return certificate::Hoteki_Load(snap, set, hooks);
    }
    const certificate::HotekiFields& f() const { return snap.f; }
    const certificate::HotekiState& s() const { return snap.s; }

    SharyoRec vehicle;
    ShashuRec model;
    certificate::HotekiSettings set;
    certificate::HotekiLoadHooks hooks;
    certificate::HotekiSnapshot snap;
};

} // namespace lm::test
