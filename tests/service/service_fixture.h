#pragma once
// Service-screen tests: the job databases, the shipped masters and the SAMPLE service masters (24 parts,
// three driving conditions and difficulties, four vehicle classes) of a temporary folder, the service
// item tables in the data folder, and a job of CarA on the board (first registration 2020-04, 40000 km,
// a stored schedule) written through the record accessors. The clock stands on 2024-06-03.

#include "measure/measure_fixture.h"
#include "service/screens/skr_load.h"
#include "service/screens/skr_rules.h"
#include "service/screens/skr_save.h"
#include "settings/sysinit_keys.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "store/shashu_table.h"
#include "store/shipped_data.h"

#include <QFile>

namespace lm::test
{

class ServiceTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        ShippedData_Fill(dbDir, ShippedSet::Samples);
        const QString data = settings::paths().DataDir;
        for (const QString& name : {QStringLiteral("SkrItm0(新).tbl"), QStringLiteral("SkrItm1(新).tbl")})
            QFile::copy(QStringLiteral(LM_SOURCE_DIR "/data/data/") + name, data + u'/' + name);
        writeFile(data + QStringLiteral("/SYSINIT.ini"),
                  cp932::encode(QStringLiteral("[ｻｸﾚﾑ]\r\n工賃単価=6000\r\n")));
        shippedThicknesses();
        settings::sysIni().NoLineLink = true;
    }
    // The wear thicknesses a shop's settings hold from the start, in memory.
    static void shippedThicknesses()
    {
        auto& key = settings::sysIni().key;
        const std::pair<int, double> thick[] = {
            {settings::sysinit::kTyreNew, 8},   {settings::sysinit::kTyreLimit, 1.6},
            {settings::sysinit::kPadNew, 10},   {settings::sysinit::kPadLimit, 3},
            {settings::sysinit::kLiningNew, 5}, {settings::sysinit::kLiningLimit, 1}};
        for (const auto& [k, v] : thick)
            key.R[k] = v;
    }

    // The job of CarA on visit 1 with its schedule row: the engine oil (slot 1) replaced 2024-01 at
    // 36000 km and due later, the tyres (slot 11) due now.
    void addJob(const QString& marks = QString(90, QChar(u'ﾚ')))
    {
        putOnBoard(CarA, 1);
        KokyakuRec k;
        k.車両ID = CarA;
        k.依頼者 = QStringLiteral("見本　太郎");
        k.依頼者住所 = QStringLiteral("東京都品川区1-2-3");
        k.依頼者電話 = QStringLiteral("03-0000-0000");
        k.受付日[0] = QDateTime(QDate(2024, 6, 1), QTime());
        write([&](int& m) { return Kokyaku_Access(ModeWrite, k, m); });
        SharyoRec v;
        v.車両ID = CarA;
        v.記録簿 = 0;
        v.初度登録 = QDateTime(QDate(2020, 4, 1), QTime());
        v.走行距離[0] = 40000;
        write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        ShashuRec s;
        s.車両ID = CarA;
        s.型式 = QStringLiteral("DBA-XYZ1");
        s.形状コード = 1;
        s.・分離 = 9;
        write([&](int& m) { return Shashu_Access(ModeWrite, s, m); });
        KensaRec kensa;
        Kensa_Clear(kensa, KensaSettings::current());
        kensa.車両ID = CarA;
        kensa.VisitSlot = 1;
        kensa.入検目視 = marks;
        kensa.整備結果 = marks;
        kensa.タイヤ溝 = {6, 6, 0, 0, 0, 0, 6, 6};
        kensa.パッド残り = {8, 8, 0, 0, 0, 0, 4, 4};
        write([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
        // The intake writes the visit's (empty) parts row.
        BuhinRec parts;
        parts.車両ID = CarA;
        parts.入庫回数 = 1;
        write([&](int& m) { return Buhin_Access(ModeWrite, parts, m); });
        ServiceRec sv;
        sv.車両ID = CarA;
        sv.最終走行距離 = 36000;
        sv.最終実行日 = QDateTime(QDate(2024, 1, 15), QTime());
        sv.前回交換日[0] = QDateTime(QDate(2024, 1, 1), QTime());
        sv.交換距離[0] = 36000;
        sv.処理区分[0] = 2;
        ServiceEstRec est;
        write([&](int& m) { return Service_Access(ModeWrite, sv, est, m, QString(), std::nullopt, -1); });
        AllDB_Close();
    }
    void write(const std::function<DbResult(int&)>& fn)
    {
        dao::Transaction t = DaoWs().beginTrans();
        int m = 0;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }

    // The diagnosis screen's load and display of CarA.
    service::SkrJob loadJob()
    {
        service::SkrJob job;
        job.carId = CarA;
        service::SkrView view;
        EXPECT_EQ(service::SkrMain_Load(job, view), std::nullopt);
        EXPECT_EQ(service::SkrMain_Display(job, view, [](const QString&) { return true; }), std::nullopt);
        AllDB_Close();
        return job;
    }

    ServiceRec storedService(const QString& car = CarA)
    {
        ServiceRec s;
        s.車両ID = car;
        ServiceEstRec e;
        int m = 0;
        EXPECT_EQ(Service_Access(ModeRead, s, e, m, QString(), std::nullopt, -1), DbOk);
        AllDB_Close();
        return s;
    }
    ServiceEstRec storedEstimate(const QString& car = CarA)
    {
        ServiceRec s;
        ServiceEstRec e;
        e.車両ID = car;
        int m = 0;
        EXPECT_EQ(Service_Access(ModeRead, s, e, m, QString(), std::nullopt, 0), DbOk);
        AllDB_Close();
        return e;
    }
    BuhinRec storedParts(int slot = 1)
    {
        BuhinRec b;
        b.車両ID = CarA;
        b.入庫回数 = uint8_t(slot);
        int m = 0;
        Buhin_Access(ModeRead, b, m);
        AllDB_Close();
        return b;
    }
    // Another workstation sets the quantity of the parts line `code` of visit 1 to 3: the lines as it left
    // them.
    BuhinRec changeLineElsewhere(const QString& code)
    {
        BuhinRec lines = storedParts();
        for (size_t i = 0; i < lines.コード.size(); ++i)
            if (lines.コード[i].trimmed() == code)
                lines.数量[i] = 3.0f;
        storePartsLinesElsewhere(CarA, 1, lines);
        return storedParts();
    }
    KensaRec storedKensa(int slot = 1)
    {
        KensaRec k;
        k.車両ID = CarA;
        k.VisitSlot = uint8_t(slot);
        int m = 0;
        EXPECT_EQ(Kensa_Access(ModeRead, k, m), DbOk);
        AllDB_Close();
        return k;
    }
    IndexRec storedIndex()
    {
        IndexRec idx;
        idx.車両ID = CarA;
        int m = 0;
        EXPECT_EQ(Index_Access(ModeRead, idx, m), DbOk);
        AllDB_Close();
        return idx;
    }
};

} // namespace lm::test
