// The demo's PDA simulator against the program's own handheld link: the equipment screen's download
// file is answered with an upload that the board's import takes in as the job's entry visual check.
#include "line/hhc_import.h"

#include "line/hhc_link.h"
#include "line/line_fixture.h"
#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

#include <QProcess>

namespace lm::test
{
namespace
{

using namespace line;

class HhcSimRun : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        // The handheld folder of a default installation: HhcTemp inside the data folder, whose print
        // settings name the 2021 record books.
        auto& paths = settings::paths();
        paths.HhcTempDir = paths.DataDir + QStringLiteral("/HhcTemp");
        QDir().mkpath(paths.HhcTempDir);
        writeFile(paths.DataDir + QStringLiteral("/PRTINIT.ini"),
                  cp932::encode(QStringLiteral("[印字条件1]\r\n記録簿バージョン=4\r\n")));
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        if (p.cond1.I.size() < p.PrtIniKey1.size())
            p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
        p.cond1.I[settings::prtinit::c1::kKirokuboVersion] = 4;
        settings::sysIni().key.I[settings::sysinit::kHhcType] = 3;
    }
    void TearDown() override
    {
        if (sim.state() != QProcess::NotRunning) {
            sim.kill();
            sim.waitForFinished(5000);
        }
        settings::prtIni().reset();
        LineTest::TearDown();
    }
    void startSim()
    {
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(LM_HHC_SIM), {settings::paths().HhcTempDir, QStringLiteral("0")});
        ASSERT_TRUE(sim.waitForStarted(10000));
        ASSERT_TRUE(pumpUntil([&] {
            sim.waitForReadyRead(50);
            output += sim.readAll();
            return output.contains("HhcSim watching");
        })) << output.toStdString();
    }
    void setKiroku(const QString& car, int kiroku)
    {
        SharyoRec v;
        v.車両ID = car;
        int msg = 0;
        ASSERT_EQ(Sharyo_Access(0, v, msg), DbOk);
        v.記録簿 = uint8_t(kiroku);
        ASSERT_EQ(Sharyo_Access(1, v, msg), DbOk);
        AllDB_Close();
    }
    QString file(const QString& car, const char* ext) const
    {
        return settings::paths().HhcTempDir + QStringLiteral("/H") + car + QString::fromLatin1(ext);
    }
    QProcess sim;
    QByteArray output;
};

TEST_F(HhcSimRun, EachDownloadIsAnsweredWithItsEntryVisualCheck)
{
    const QString good = QStringLiteral("ﾚ");
    // A 乗用 car with a set pattern (main items, the OBD item, severe items) and a periodic inspection
    // (its inspection kind digit 4 is not the completion upload); a 貨物 car without a pattern. The
    // download file is taken away once answered: the PDA takes a vehicle in once.
    addJob(CarA, 1);
    addJob(CarB, 2);
    setKiroku(CarA, 0);
    const QString main = QStringLiteral("/:") + QString(80, u' ');
    const QString severe = QStringLiteral("$") + QString(7, u' ');
    const struct {
        QString car;
        int kiroku, kensa;
        int32_t mileage;
        QString pattern;
        QString marks;
        bool toDismantle; // a ":" mark is an item still open
    } cases[] = {
        {CarA, 0, 4, 51000, main + QStringLiteral("X") + severe,
         QStringLiteral("/:") + good.repeated(80) + QStringLiteral("$") + good.repeated(7), true},
        {CarB, 1, 0, 23400, QString(), good.repeated(104 + 6), false},
    };
    startSim();
    const QDate before = QDate::currentDate();
    for (const auto& c : cases) {
        HhcVehicle v;
        v.carIdDisp = c.car;
        v.kiroku = c.kiroku;
        v.kensa = c.kensa;
        v.mileage = c.mileage;
        QByteArray frame = Hhc_FrameInit();
        if (!c.pattern.isEmpty())
            HhcFrame_SetMarks(frame, c.pattern, QString());
        ASSERT_TRUE(Hhc_Send(link, 3, v, frame));
        ASSERT_TRUE(QFile::exists(file(c.car, ".TXT")));
    }
    for (const auto& c : cases)
        ASSERT_TRUE(pumpUntil([&] {
            return QFile::exists(file(c.car, ".bin")) && !QFile::exists(file(c.car, ".TXT"));
        })) << output.toStdString()
            << sim.readAll().toStdString();
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo(file(c.car, ".bin")).size(), 2 * kHhcFrameSize);

    Hhc_RecvFilesRun();
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car.toStdString());
        EXPECT_FALSE(QFile::exists(file(c.car, ".bin"))) << "imported";
        const KensaRec k = kensaOf(c.car);
        EXPECT_EQ(k.入検目視, c.marks);
        EXPECT_EQ(k.整備結果, c.marks) << "the empty results take the acceptance marks";
        EXPECT_GE(k.点検日.date(), before);
        EXPECT_LE(k.点検日.date(), QDate::currentDate());
        const IndexRec r = indexOf(c.car);
        EXPECT_TRUE(uint32_t(r.進捗状況1) & 0x20) << "entry visual check done";
        EXPECT_FALSE(uint32_t(r.進捗状況1) & 0x40) << "not the completion inspection";
        EXPECT_EQ((uint32_t(r.進捗状況2) & 0x20) != 0, c.toDismantle);
        SharyoRec s;
        s.車両ID = c.car;
        int msg = 0;
        ASSERT_EQ(Sharyo_Access(0, s, msg), DbOk);
        AllDB_Close();
        EXPECT_EQ(s.走行距離[0], c.mileage) << "the odometer as downloaded";
    }
}

// A download file that is not a handheld frame is left where it is, with nothing uploaded for it.
TEST_F(HhcSimRun, AFileThatIsNoDownloadIsLeftAlone)
{
    const QString bad = file(CarA, ".TXT");
    writeFile(bad, QByteArray(100, 'x'));
    startSim();
    ASSERT_TRUE(pumpUntil([&] {
        sim.waitForReadyRead(50);
        output += sim.readAll();
        return output.contains("not a handheld download");
    })) << output.toStdString();
    EXPECT_EQ(readFile(bad), QByteArray(100, 'x'));
    EXPECT_EQ(QDir(settings::paths().HhcTempDir).entryList({QStringLiteral("H*.bin")}, QDir::Files).size(),
              0);
}

} // namespace
} // namespace lm::test
