// The import of handheld results: the mark merge, the measuring keys, the tablet's cut of its marks by
// the record-book function, and whole imports of tablet texts and block files into a job's records,
// with the discard of an unknown vehicle and a failed write kept for another attempt.
#include "line/hhc_import.h"

#include "line/hhc_link.h"
#include "line/line_fixture.h"
#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "support/late_commit.h"

namespace lm::test
{
namespace
{

using namespace line;

TEST(HhcMarks, MergeKeepsReplacementOverPartialAndPadsShortResults)
{
    const struct {
        QString accept, results;
        int n;
        QString merged;
    } cases[] = {
        {QStringLiteral("_$ﾚ"), QStringLiteral("iiﾚ"), 3,
         QStringLiteral("i$ﾚ")},                                      // "_" keeps "i", "$" replaces
        {QStringLiteral("ﾚﾚ×"), QString(), 3, QStringLiteral("ﾚﾚ×")}, // empty results take the marks
        {QStringLiteral("ﾚﾚ×ﾚ"), QStringLiteral("ﾚ"), 4,
         QStringLiteral("ﾚﾚ×ﾚ")}, // short results padded, then merged
        {QStringLiteral("ﾚﾚ"), QStringLiteral("//"), 0, QStringLiteral("//")}, // no merge for two-wheelers
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hhc_MergeMarks(c.accept, c.results, c.n), c.merged) << c.accept.toStdString();
    EXPECT_EQ(Hhc_MergeMarks(QString(90, u'ﾚ'), QStringLiteral("ﾚ"), 90).size(), 90);
}

TEST(HhcMarks, AZeroFlagKeepsItsMeasuringKeyBits)
{
    const int32_t stored = 0x3 | (0x2 << 4); // item 0 value 3, item 2 value 2
    EXPECT_EQ(Hhc_MeasureKeys(stored, QStringLiteral("01000000")), 0x3 | (0x1 << 2) | (0x2 << 4));
    EXPECT_EQ(Hhc_MeasureKeys(stored, QStringLiteral("00000000")), stored);
    EXPECT_EQ(Hhc_MeasureKeys(0, QStringLiteral("20000001")), 0x2 | (0x1 << 14));
}

TEST(HhcMarks, TabletStringsAreCutByTheRecordBookFunction)
{
    QString s;
    for (int i = 1; i <= 91; ++i)
        s += QChar(u'A' + (i - 1) % 26);
    QString marks, obd;
    Hhc_TabletCut(s, 0, 4, 0, marks, obd);
    EXPECT_EQ(marks, s.left(82) + s.mid(83));
    EXPECT_EQ(obd, s.mid(82, 1));
    Hhc_TabletCut(s.left(74), 0, 4, 15, marks, obd);
    EXPECT_EQ(marks, s.left(59) + s.mid(60, 14));
    EXPECT_EQ(obd, s.mid(59, 1));
    Hhc_TabletCut(s.left(63), 3, 4, 0, marks, obd);
    EXPECT_EQ(marks, s.left(63)) << "a two-wheeler's string stays whole";
    EXPECT_TRUE(obd.isEmpty());
    EXPECT_EQ(Hhc_MergeLength(0, 4, 0), 90);
    EXPECT_EQ(Hhc_MergeLength(3, 4, 0), 0);
}

class HhcImport : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        settings::paths().HhcTempDir = path(QStringLiteral("HhcTemp"));
        QDir().mkpath(settings::paths().HhcTempDir);
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        if (p.cond1.I.size() < p.PrtIniKey1.size())
            p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
        p.cond1.I[settings::prtinit::c1::kKirokuboVersion] = 4;
        addJob(CarA, 1);
    }
    // Block 1 of an upload of CarA: its odometer reading and the date 2026/12/01.
    static QByteArray dated(int32_t mileage)
    {
        HhcVehicle v;
        v.carIdDisp = CarA;
        v.mileage = mileage;
        QByteArray b1 = *Hhc_FillFrame(Hhc_FrameInit(), v);
        b1.replace(47, 8, "20261201");
        return b1;
    }
    // Both blocks of such an upload with the first acceptance marks.
    static QByteArray upload(int32_t mileage, const QString& marks)
    {
        QByteArray b1 = dated(mileage);
        b1.replace(55, 3, cp932::encode(marks));
        QByteArray b2 = Hhc_FrameInit();
        b2.replace(1, 8, "00000000");
        return b1 + b2;
    }
    // An upload as received: block 1 (which names the file) followed by the rest.
    static QString received(const QByteArray& b1, const QByteArray& rest = {})
    {
        const QString file = settings::paths().HhcTempDir + u'/' + HhcRecvFile_Name(b1);
        writeFile(file, b1 + rest);
        return file;
    }
    // The import of `file` fails with a message starting `told`, the clerk keeps no file, and the
    // databases are as `before`.
    void expectRefused(const QString& file, int kind, const QString& told, const QByteArray& before)
    {
        prompter.asked.clear();
        prompter.answer(7); // not kept
        EXPECT_FALSE(Hhc_ImportFile(file, kind));
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_TRUE(prompter.last().text.startsWith(told)) << prompter.last().text.toStdString();
        EXPECT_EQ(databases(), before);
    }
    QString tablet(const QString& text)
    {
        const QString file =
            settings::paths().HhcTempDir + QStringLiteral("/H") + CarA + QStringLiteral(".bin");
        QString t = text;
        writeFile(file, cp932::encode(t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
        return file;
    }
};

TEST_F(HhcImport, TabletAcceptanceMarksAndMeasuringKeys)
{
    const QString file =
        tablet(QStringLiteral("[進捗情報]\n受入目視=入力済み\n測定キー=入力済み\n"
                              "[点検情報(目視)]\n走行距離=45000\n点検年月日=2026/12/01\n受入目視=") +
               QString(83, u'ﾚ') +
               QStringLiteral("*\n[検査情報(測定キー)]\n速度表示灯の誤差フラグ=2\n"
                              "速度表示灯の誤差=1.5\n"));
    ASSERT_TRUE(Hhc_ImportFile(file, 4));
    EXPECT_FALSE(QFile::exists(file));
    const KensaRec k = kensaOf(CarA);
    EXPECT_FLOAT_EQ(k.SMT表示灯[1], 38.5f);
    EXPECT_EQ(k.入検目視, QString(83, u'ﾚ')) << "貨物 takes up to 104 main items; the \"*\" is dropped";
    EXPECT_EQ(k.整備結果, QString(83, u'ﾚ'));
    EXPECT_EQ(k.測定キー, 2 << 12);
    const IndexRec r = indexOf(CarA);
    EXPECT_TRUE(uint32_t(r.進捗状況1) & 0x20);
    EXPECT_TRUE(uint32_t(r.進捗状況1) & 0x100);
}

TEST_F(HhcImport, AnUnknownVehicleIsDiscardedWithNothingStored)
{
    const QByteArray before = databases();
    const QString file = settings::paths().HhcTempDir + QStringLiteral("/H") +
                         QStringLiteral("品川　　 300 あ   1") + QStringLiteral(".bin");
    writeFile(file, cp932::encode(QStringLiteral("[進捗情報]\r\n受入目視=入力済み\r\n")));
    EXPECT_FALSE(Hhc_ImportFile(file, 4));
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("HHCﾃﾞｰﾀ受信ｴﾗｰ"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("受信した目視ﾃﾞｰﾀを破棄します。")));
    EXPECT_EQ(databases(), before);
}

TEST_F(HhcImport, BlocksAreImportedAndAFailedWriteSavedForRetryKeepsTheFile)
{
    QByteArray b1 = dated(51000);
    b1.replace(55, 3, cp932::encode(QStringLiteral("$ﾚ_")));
    QByteArray b2 = Hhc_FrameInit();
    b2.replace(1, 8, "00000000");
    const QString file = received(b1, b2);
    const QByteArray before = databases();
    prompter.answer(6); // save for another attempt
    {
        WriteLock lock(dbFile(dbname::Index));
        EXPECT_FALSE(Hhc_ImportFile(file, 1));
    }
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(databases(), before);
    Hhc_RecvFilesRun();
    EXPECT_FALSE(QFile::exists(file)) << "imported at the next run";
    const KensaRec k = kensaOf(CarA);
    EXPECT_TRUE(k.入検目視.startsWith(QStringLiteral("$ﾚ_")));
    EXPECT_TRUE(k.整備結果.startsWith(QStringLiteral("$ﾚ_")));
    EXPECT_TRUE(uint32_t(indexOf(CarA).進捗状況1) & 0x20);
}

TEST_F(HhcImport, AnImportKeepsWhatAnotherStationIsCommittingToTheVisit)
{
    const QByteArray bytes = upload(51000, QStringLiteral("$ﾚ_"));
    const QString file = received(bytes);
    // The workspace waits for the other station's lock as long as a workstation would.
    AllDB_Close();
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    test::LateCommit other(dbFile(dbname::Index), QStringLiteral("UPDATE F検査 SET 適合証交付番号 = 4242"));
    EXPECT_TRUE(Hhc_ImportFile(file, 1));
    other.join();
    EXPECT_TRUE(other.committed());
    const KensaRec k = kensaOf(CarA);
    EXPECT_EQ(k.適合証交付番号, 4242);
    EXPECT_TRUE(k.入検目視.startsWith(QStringLiteral("$ﾚ_"))) << "the import's own marks";
}

// A PDA still writing its file, or a copy cut short: the file stays, untouched, for a later pass.
TEST_F(HhcImport, AShortUploadStaysForALaterPass)
{
    HhcVehicle v;
    v.carIdDisp = CarA;
    v.mileage = 51000;
    const QByteArray b1 = *Hhc_FillFrame(Hhc_FrameInit(), v);
    const QString file = settings::paths().HhcTempDir + u'/' + HhcRecvFile_Name(b1);
    const QByteArray before = databases();
    for (const QByteArray& part : {b1.left(100), b1, b1 + Hhc_FrameInit().left(254)}) {
        writeFile(file, part);
        EXPECT_FALSE(Hhc_ImportFile(file, 3)) << part.size();
        EXPECT_EQ(readFile(file), part);
    }
    Hhc_RecvFilesRun();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(databases(), before);
}

// An odometer text the send side would never carry ("1e99", "nan", more than six digits) fails the import
// as an unconvertible value: nothing is stored and the clerk chooses whether to keep the file.
TEST_F(HhcImport, AnOdometerOutOfRangeFailsTheImport)
{
    HhcVehicle v;
    v.carIdDisp = CarA;
    QByteArray b1 = *Hhc_FillFrame(Hhc_FrameInit(), v);
    b1.replace(47, 8, "20261201");
    QByteArray b2 = Hhc_FrameInit();
    b2.replace(1, 8, "00000000");
    const QByteArray before = databases();
    // "nan" is no number at all: it is refused as such.
    for (const auto& [odometer, told] : {std::pair{"  1e99", "走行距離が範囲外です"},
                                         {"  1e10", "走行距離が範囲外です"},
                                         {"   nan", "数値に変換できません"},
                                         {"-00001", "走行距離が範囲外です"}}) {
        SCOPED_TRACE(odometer);
        b1.replace(41, 6, odometer);
        expectRefused(received(b1, b2), 1, QString::fromUtf8(told), before);
    }
    for (const char* odometer : {"1e99", "9999999"}) {
        SCOPED_TRACE(odometer);
        const QString file =
            tablet(QStringLiteral("[進捗情報]\n受入目視=入力済み\n[点検情報(目視)]\n走行距離=") +
                   QString::fromUtf8(odometer) + QStringLiteral("\n点検年月日=2026/12/01\n"));
        expectRefused(file, 4, QStringLiteral("走行距離が範囲外です"), before);
    }
}

// A measured value or a mark string its column cannot take fails the import, naming the field: nothing is
// clamped ("99999" to 99.9 mm), cast ("1e40" into a Single) or shifted (a stray lead byte among the marks).
TEST_F(HhcImport, AValueItsColumnCannotTakeFailsTheImportAndIsNamed)
{
    QByteArray b1 = dated(51000);
    b1[20] = '4'; // a completion import: the measured values of block 2 are taken
    const QByteArray before = databases();
    const struct {
        const char* name;
        int at;           // 0-based byte of block 2 (or of block 1 when marks)
        QByteArray bytes; // what stands there
        bool inBlock1;
        const char* told;
    } cases[] = {
        {"a pad beyond a float", 33, "1e40", false, "パッド残厚(左)(前々軸)が範囲外です: 1e40"},
        {"a pad too thick", 33, "9999", false, "パッド残厚(左)(前々軸)が範囲外です: 9999"},
        {"a negative tread", 65 + 4, "  -3", false, "タイヤ残溝(右)(前々軸)が範囲外です:   -3"},
        {"a needle beyond any number", 12, "9e99", false, "指示針の振れが範囲外です: 9e99"},
        {"a stray lead byte among the marks", 204, QByteArray::fromHex("da81da"), true,
         "完検目視に目視記号でない文字「∠」があります: ﾚ∠"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray one = b1, two = Hhc_FrameInit();
        two.replace(1, 8, "02000000"); // the needle's flag
        (c.inBlock1 ? one : two).replace(c.at, c.bytes.size(), c.bytes);
        expectRefused(received(one, two), 1, QString::fromUtf8(c.told), before);
    }
    const QString file = tablet(QStringLiteral("[進捗情報]\n測定キー=入力済み\n[整備情報(パッド)]\n"
                                               "パッド残厚(右)(後々軸)=99999\n"));
    expectRefused(file, 4, QStringLiteral("パッド残厚(右)(後々軸)が範囲外です: 99999"), before);
}

TEST_F(HhcImport, ReceivedFilesAreFoundWhateverTheCaseOfTheirEnding)
{
    HhcVehicle v;
    v.carIdDisp = CarA;
    v.mileage = 52000;
    QByteArray b1 = *Hhc_FillFrame(Hhc_FrameInit(), v);
    b1.replace(47, 8, "20261201");
    b1.replace(55, 3, cp932::encode(QStringLiteral("ﾚﾚ$")));
    QByteArray b2 = Hhc_FrameInit();
    b2.replace(1, 8, "00000000");
    const QString name = HhcRecvFile_Name(b1);
    ASSERT_TRUE(name.endsWith(QStringLiteral(".bin")));
    const QString file = settings::paths().HhcTempDir + u'/' + name.chopped(4) + QStringLiteral(".Bin");
    writeFile(file, b1 + b2);
    Hhc_RecvFilesRun();
    EXPECT_FALSE(QFile::exists(file)) << "the file was taken and imported";
    EXPECT_TRUE(kensaOf(CarA).入検目視.startsWith(QStringLiteral("ﾚﾚ$")));
}

} // namespace
} // namespace lm::test
