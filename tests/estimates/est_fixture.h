#pragma once
// Estimate-screen tests: the job databases, the masters with their shipped and sample rows (the service
// masters, the estimate items and persons of 概算見積.mdb), a job of CarA on the board with its customer,
// vehicle, car model, service schedule and service estimate, the labour rate in SYSINIT.ini, the PDF
// writer as the printer on A4, and the scripted prompter answering.

#include "base/run_state.h"
#include "estimates/est_screen.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/printer/printer_output.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/mitsumori_settings.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_fixture.h"
#include "store/estimate_tables.h"
#include "store/kokyaku_table.h"
#include "store/schema_masters.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/shipped_data.h"
#include "support/paper_tables.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>

namespace lm::test
{

class EstimateTest : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        setPrompter(&prompter);
        runState().reset();
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::mitsumoriIni().reset();
        auto& p = settings::paths();
        p.reset();
        p.DataBaseDir = dbDir;
        p.DataDir = path(QStringLiteral("data"));
        p.PosDir = path(QStringLiteral("pos"));
        p.BmpDir = path(QStringLiteral("bmp"));
        for (const QString& dir : {p.DataDir, p.PosDir, p.BmpDir})
            QDir().mkpath(dir);
        schema::Schema_CreateMasters(dbDir);
        // The sample rows the screen reads: service masters, estimate items and persons, car names.
        QVector<ShippedDatabase> samples;
        for (const ShippedDatabase& d : ShippedData_Read(ShippedSet::Samples))
            if (d.file == QStringLiteral("サクレム(M).mdb") || d.file == QStringLiteral("概算見積.mdb") ||
                d.file == QStringLiteral("各種マスター.mdb"))
                samples << d;
        ShippedData_FillFrom(dbDir, samples);
        ini::WritePrivateProfileString(QStringLiteral("ｻｸﾚﾑ"), QStringLiteral("工賃単価"),
                                       QStringLiteral("6000"), p.DataDir + QStringLiteral("/SYSINIT.ini"));
        test::Print_ToPdfWriter();
        test::PaperTables_Set(
            settings::PaperSizeRec{QStringLiteral("概算見積書"), 0, QStringLiteral("A4"), 1, 210, 297, false},
            {25});
        print::printState().reset();
        print::appPrinter().abortDoc();
        print::loadedLayout().reset();
        prompter.defaultAnswer = AnsOk;
    }
    void TearDown() override
    {
        AllDB_Close();
        print::appPrinter().abortDoc();
        print::printState().reset();
        print::loadedLayout().reset();
        settings::mitsumoriIni().reset();
        settings::sysIni().reset();
        settings::prtIni().reset();
        settings::paths().reset();
        runState().reset();
        setPrompter(nullptr);
        AccessorTest::TearDown();
    }

    void write(const std::function<DbResult(int&)>& fn)
    {
        dao::Transaction t = DaoWs().beginTrans();
        int m = 0;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }

    // CarA on the board: customer, vehicle, its own car model, its service schedule (part 1 this visit,
    // part 2 later) and its service estimate (vehicle class 2, part 1: labour 1,500, quantity 2).
    void addJob(bool withService = true)
    {
        putOnBoard(CarA);
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 完成予定 = ?"),
             {QStringLiteral("2024-06-05 12:30:00")});
        KokyakuRec k;
        k.車両ID = CarA;
        k.依頼者 = QStringLiteral("山田 太郎");
        k.依頼者住所 = QStringLiteral("東京都品川区大井1-2-3");
        k.依頼者郵便番号 = QStringLiteral("140-0011");
        k.依頼者電話 = QStringLiteral("03-1234-5678");
        k.車両No = CarA;
        k.受付日[0] = QDateTime(QDate(2024, 6, 1), QTime());
        write([&](int& m) { return Kokyaku_Access(ModeWrite, k, m); });
        SharyoRec v;
        v.車両ID = CarA;
        v.車台番号 = QStringLiteral("ABC1-234567");
        v.初度登録 = QDateTime(QDate(2018, 4, 1), QTime());
        v.走行距離[0] = 45678;
        v.型式指定 = QStringLiteral("12345");
        v.類別区分 = QStringLiteral("0001");
        write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        ShashuRec s;
        s.車両ID = CarA;
        s.型式 = QStringLiteral("DBA-XYZ1");
        s.車名コード = 1;
        s.通称名 = QStringLiteral("アルファ");
        s.原動機型式 = QStringLiteral(" K10A ");
        write([&](int& m) { return Shashu_Access(ModeWrite, s, m); });
        if (withService) {
            ServiceRec sched;
            ServiceEstRec est;
            sched.車両ID = CarA;
            sched.処理区分[0] = 1;
            sched.処理区分[1] = 2;
            write([&](int& m) {
                return Service_Access(ModeWrite, sched, est, m, QString(), std::nullopt, -1);
            });
            est.車両ID = CarA;
            est.車格 = 1;
            est.EstLong1[0] = 1500;
            est.EstSingle[0] = 2;
            write(
                [&](int& m) { return Service_Access(ModeWrite, sched, est, m, QString(), std::nullopt, 0); });
        }
        AllDB_Close();
    }

    // The program's ports with the scripted prompter handed in (it is also the installed one, which the
    // store's reports reach).
    estimates::EstPorts estPorts()
    {
        estimates::EstPorts ports = estimates::EstPorts_Program();
        ports.prompter = &prompter;
        return ports;
    }
    // The screen opened for CarA as its first activation does.
    bool open(estimates::EstScreen& s)
    {
        estimates::EstScreen_Load(s);
        const bool ok = !estimates::EstScreen_Open(s, RegNo_Convert(CarA, 1), CarA,
                                                   [](const QString& t) { return t.size() <= 10; });
        AllDB_Close();
        return ok;
    }
    // An issued estimate with one line in each of its five line tables.
    void addEstimate(int32_t no, const QDate& issued, const QString& customer, const QString& person,
                     const QString& carIdDisp)
    {
        exec(QStringLiteral("概算見積"), QStringLiteral("D概算見積"),
             QStringLiteral("INSERT INTO %T (車両ID, 見積No, 発行年月日, 顧客名, 担当者, 車両No) VALUES (?, "
                            "?, ?, ?, ?, ?)"),
             {RegNo_Convert(carIdDisp, 1), no, issued.toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
              customer, person, carIdDisp});
        for (const QString& t : Estimate_LineTables())
            exec(QStringLiteral("概算見積"), t,
                 QStringLiteral("INSERT INTO %T (見積No, 項目名) VALUES (?, 'x')"), {no});
    }
    QString estimateDb() const { return dbDir + QStringLiteral("/概算見積.mdb"); }
    QVariant estCell(const QString& sql, const QVariantList& params = {})
    {
        auto db = dao::Database::open(estimateDb());
        QVariant v;
        {
            dao::Recordset rs = db->openQuery(sql, params);
            if (!rs.eof())
                v = rs.value(0);
        }
        db->close();
        return v;
    }
    QStringList pdfs() const
    {
        QStringList out;
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")});
             it.hasNext();)
            out << it.next();
        out.sort();
        return out;
    }
};

} // namespace lm::test
