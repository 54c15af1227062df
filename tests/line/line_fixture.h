#pragma once
// Line-link tests: the job databases of a temporary folder with jobs put on the board through the
// accessors, the settings of a networked or serial line pointing into the temporary folder, the line's
// shared state reset, and the scripted prompter answering.

#include "base/line_markers.h"
#include "base/run_state.h"
#include "line/hhc_link.h"
#include "line/line_frame.h"
#include "line/line_jobs.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "settings/mesinit_settings.h"
#include "settings/net_ping.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_fixture.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace lm::test
{

// A result frame of the completion inspection for row 7: side slip, front brake, parking brake (unless
// left out), speedometer, exhaust and headlight passed: every item of the line's order.
inline QByteArray resultFrame(const QString& car, int row, const QByteArray& classBytes = {},
                              bool parking = true)
{
    line::LineFrame f = line::Line_FrameStart(4);
    for (int p = 5; p <= 251; ++p)
        f.set(p, 0);
    f.set(5, 'I');
    f.setNum(6, 25); // 2.5 IN
    f.set(8, 'O');
    f.setNum(9, 10); // 1.0 OUT
    f.setNum(11, 300);
    f.setNum(19, 310);
    f.setNum(27, 10);
    f.setNum(81, 180); // right main lamp, 18000 cd
    f.setNum(83, 175);
    f.set(107, 1);
    f.set(161, 1);
    f.set(162, 1);
    f.set(167, 1);
    if (parking) {
        f.setNum(63, 250);
        f.set(163, 1);
    }
    f.setNum(71, 385); // 38.5 km/h shown at 40
    f.set(165, 1);
    f.setNum(73, 10); // CO 0.10 %, HC 20 ppm
    f.setNum(75, 20);
    f.set(166, 1);
    f.set(212, uint8_t(row));
    f.set(213, 1);
    const QByteArray codes =
        parking ? QByteArray("\x02\x03\x07\x0F\x10\x01", 6) : QByteArray("\x02\x03\x0F\x10\x01", 5);
    for (int p = 214; p <= 228; ++p)
        f.set(p, p - 214 < codes.size() ? uint8_t(codes[p - 214]) : 47);
    line::VehicleNo_Put(car, f, 229, false);
    if (!classBytes.isEmpty())
        f.setText(241, classBytes);
    f.set(252, 0);
    line::Bcc_Set(0, f);
    return f.bytes();
}

// A cancellation list of the line naming the vehicle's reservation, with its end mark when `ended`.
inline line::LineFrame cancelListFrame(const QString& carId, bool ended = true)
{
    line::LineFrame plate;
    line::VehicleNo_Put(carId, plate, 1, false);
    line::LineFrame listed = line::Line_FrameStart(7);
    listed.set(5, 7);
    listed.set(6, 0);
    for (int i = 0; i < 15; ++i)
        listed.set(7 + i, plate.at(1 + i));
    if (ended)
        listed.set(5 + 17, 0xFF);
    return listed;
}

// The handheld's vehicle of the tests: CarA, a diesel (engine code 8), with its mileage.
inline line::HhcVehicle hhcVehicle(int32_t mileage = 123)
{
    line::HhcVehicle v;
    v.carIdDisp = CarA;
    v.kiroku = 0;
    v.kensa = 1;
    v.chassis = QStringLiteral("ABC-1234567");
    v.mileage = mileage;
    v.engine = 8;
    return v;
}

// An upload block as the terminal sends it: the vehicle in block 1's layout, the end byte, the check.
inline QByteArray hhcBlock(uint8_t end, int32_t mileage = 123, bool goodBcc = true)
{
    QByteArray b = *line::Hhc_FillFrame(line::Hhc_FrameInit(), hhcVehicle(mileage));
    b[253] = char(end);
    b[252] = char(line::Hhc_Bcc(b) + (goodBcc ? 0 : 1));
    return b;
}

class LineTest : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        runState().reset();
        runState().TerminalName = QStringLiteral("PC01");
        registry::SetStoreFile(path(QStringLiteral("registry.ini")));
        settings::sysIni().reset();
        settings::mesIni(0).reset();
        settings::mesIni(1).reset();
        settings::paths().reset();
        auto& p = settings::paths();
        p.DataBaseDir = dbDir;
        p.DataDir = path(QStringLiteral("data"));
        p.ProgramDir = path(QStringLiteral("program/"));
        p.LineRecvDir = p.DataDir + QStringLiteral("/検査受信");
        QDir().mkpath(p.DataDir);
        QDir().mkpath(p.ProgramDir);
        line::lineState().reset();
        markerState().reset();
        setLine(1, 0);
        writeMesIni(QStringLiteral("MESINIT.ini"), QString());
    }
    void TearDown() override
    {
        AllDB_Close();
        line::lineState().reset();
        settings::sysIni().reset();
        settings::paths().reset();
        registry::SetStoreFile(QString());
        AccessorTest::TearDown();
    }

    // Connection mode (0 serial, 1 shared folders) and two lines or one.
    void setLine(int connectMode, int lineDouble, int lineCpu = 0)
    {
        auto& s = settings::sysIni();
        s.key.I[settings::sysinit::kLineConnectMode] = connectMode;
        s.key.I[settings::sysinit::kLineCpu] = lineCpu;
        s.LineCpuActive = lineCpu;
        s.LineDouble = lineDouble;
        s.PortLabel1 = lineDouble == 0 ? QStringLiteral("検査ライン") : QStringLiteral("検査ライン①");
        s.PortLabel2 = lineDouble == 0 ? QStringLiteral("ハンドヘルド") : QStringLiteral("検査ライン②");
        for (int n = 1; n <= 2; ++n) {
            const QString share = path(QStringLiteral("Line%1/").arg(n));
            QDir().mkpath(share + QStringLiteral("OA2FA"));
            QDir().mkpath(share + QStringLiteral("FA2OA"));
            (n == 1 ? s.Line1_SharedDir : s.Line2_SharedDir) = share;
            (n == 1 ? s.Line1OA2FADir : s.Line2OA2FADir) = share + QStringLiteral("OA2FA/");
            (n == 1 ? s.Line1FA2OADir : s.Line2FA2OADir) = share + QStringLiteral("FA2OA/");
        }
    }
    QString oa(int line = 1) const { return path(QStringLiteral("Line%1/OA2FA/").arg(line)); }
    QString fa(int line = 1) const { return path(QStringLiteral("Line%1/FA2OA/").arg(line)); }

    // A measurement-settings file (CP932, CR LF) of the data folder; the order of a front-drive car.
    void writeMesIni(const QString& name, const QString& extra)
    {
        QString text = QStringLiteral("; SAMPLE\n[計測順序]\n前輪駆動車0=ｻｲﾄﾞｽﾘｯﾌﾟ\n前輪駆動車1=前輪ﾌﾞﾚｰｷ\n"
                                      "前輪駆動車2=ｽﾋﾟｰﾄﾞﾒｰﾀｰ\n前輪駆動車3=後輪ﾌﾞﾚｰｷ\n前輪駆動車4=ﾍｯﾄﾞﾗｲﾄ\n"
                                      "前輪駆動車5=排気ｶﾞｽ\n後輪駆動車0=ｻｲﾄﾞｽﾘｯﾌﾟ\n後輪駆動車1=前輪ﾌﾞﾚｰｷ\n"
                                      "後輪駆動車2=後輪ﾌﾞﾚｰｷ\n後輪駆動車3=ｽﾋﾟｰﾄﾞﾒｰﾀｰ\n後輪駆動車4=ﾍｯﾄﾞﾗｲﾄ\n"
                                      "後輪駆動車5=排気ｶﾞｽ\n") +
                       extra;
        writeFile(settings::paths().DataDir + u'/' + name,
                  cp932::encode(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
        settings::MesIni_Read(name == QStringLiteral("MESINIT.ini") ? QString() : name);
    }

    // A job on the board at `row` with its vehicle, customer, inspection record and car model.
    void addJob(const QString& carIdDisp, int row, uint32_t f1 = 0x3, int axle1 = 700, int weight = 1200)
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral(
                 "INSERT INTO %T (車両ID, レコード, 入庫回数, 進捗状況1, 進捗状況2) VALUES (?, ?, 1, ?, 0)"),
             {RegNo_Convert(carIdDisp, 1), row, qint64(int32_t(f1))});
        int msg = 0;
        SharyoRec v;
        v.車両ID = carIdDisp;
        v.記録簿 = 1;
        v.初度登録 = QDateTime(QDate(2015, 4, 1), QTime(0, 0));
        ASSERT_EQ(Sharyo_Access(1, v, msg), DbOk);
        KokyakuRec c;
        c.車両ID = carIdDisp;
        c.依頼者 = QStringLiteral("山田太郎");
        c.使用者 = QStringLiteral("山田太郎");
        ASSERT_EQ(Kokyaku_Access(1, c, msg), DbOk);
        ShashuRec s;
        Shashu_Clear(s);
        s.車両ID = carIdDisp;
        s.型式 = QStringLiteral("DBA-ZRE142");
        s.通称名 = QStringLiteral("カローラ");
        s.前前軸重 = int16_t(axle1);
        s.後前軸重 = 500;
        s.車両重量 = weight;
        s.・種別 = 0;
        s.・前照灯数 = 0;
        s.・速度検出 = 0;
        s.・駐車位置 = 3;
        s.・軸操舵 = 0;
        s.・エンジン = 0;
        s.・分離 = 9;
        ASSERT_EQ(Shashu_Access(1, s, msg), DbOk);
        KensaRec k;
        k.車両ID = carIdDisp;
        k.VisitSlot = 1;
        Kensa_Clear(k, KensaSettings::current());
        ASSERT_EQ(Kensa_Access(1, k, msg), DbOk);
        AllDB_Close();
    }
    IndexRec indexOf(const QString& carIdDisp)
    {
        IndexRec r;
        r.車両ID = carIdDisp;
        int msg = 0;
        EXPECT_EQ(Index_Access(0, r, msg), DbOk);
        AllDB_Close();
        return r;
    }
    KensaRec kensaOf(const QString& carIdDisp)
    {
        KensaRec k;
        k.車両ID = carIdDisp;
        k.VisitSlot = 1;
        int msg = 0;
        EXPECT_EQ(Kensa_Access(0, k, msg), DbOk);
        AllDB_Close();
        return k;
    }
    // The test's line link, as the main window owns the program's: no board, no dialogs, body class 0.
    line::LineLink link;
    // Pumps events until done() or the real-time bound.
    template <typename F> static bool pumpUntil(F&& done, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
};

} // namespace lm::test
