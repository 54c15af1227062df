#include "line/line_files.h"
#include "line/line_frame.h"
#include "line/line_handlers.h"
#include "line/line_reserve.h"
#include "support/late_commit.h"

#include "line/line_fixture.h"
#include "lmstool/link_programs.h"
#include "platform/ini/ini_file.h"
#include "print/marks.h"
#include "support/late_commit.h"
#include "support/lists/scripted_code_lists.h"

namespace lm::test
{
namespace
{

using namespace line;

const QString NetCar = QStringLiteral("品川　　 300 さ 1234");
const QString CarNo = QStringLiteral("3001234007");

class LineNetworkTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        addJob(NetCar, 7);
    }
    bool reserve(bool completion = true) { return MeasReserve_Start(link, NetCar, true, completion); }
    static LineFrame cancelList(const QString& carId, bool ended = true)
    {
        return cancelListFrame(carId, ended);
    }
};

// The body class of the car model comes from the link's body-kind look-up: a shape it cannot place (the
// clerk cancelled the body-shape list) books nothing; a class it gives books the job.
TEST_F(LineNetworkTest, TheLinksBodyKindLookUpDecidesWhetherTheJobIsBooked)
{
    struct Case {
        const char* what;
        std::optional<int> kind;
        bool booked;
    };
    for (const Case& c : {Case{"no class for the shape", std::nullopt, false}, Case{"class 0", 0, true}}) {
        SCOPED_TRACE(c.what);
        QFile::remove(oa() + CarNo);
        int asked = 0;
        LinePorts ports;
        ports.bodyKind = [&](int) {
            ++asked;
            return c.kind;
        };
        LineLink own(ports);
        EXPECT_EQ(MeasReserve_Start(own, NetCar, true, true), c.booked);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(QFile::exists(oa() + CarNo), c.booked);
        EXPECT_EQ((uint32_t(indexOf(NetCar).進捗状況1) & print::prog1::LineReservations) != 0, c.booked);
    }
}

TEST_F(LineNetworkTest, CompletionReservationWritesTheThreeFramesAndMarksTheJob)
{
    ASSERT_TRUE(reserve());
    const QByteArray file = readFile(oa() + CarNo);
    ASSERT_EQ(file.size(), 765);
    EXPECT_EQ(uint8_t(file[3]), 1);
    EXPECT_EQ(uint8_t(file[255 + 3]), 9);
    EXPECT_EQ(uint8_t(file[510 + 3]), 3);
    EXPECT_EQ(uint8_t(file[510 + 36]), 7); // board row
    EXPECT_EQ(uint8_t(file[510 + 37]), 1); // completion inspection
    EXPECT_TRUE(QFile::exists(oa() + QStringLiteral("SYNC")));
    const IndexRec rec = indexOf(NetCar);
    EXPECT_EQ(uint32_t(rec.進捗状況1) & print::prog1::LineReservations, 0x8000u);
    EXPECT_EQ(uint32_t(rec.進捗状況1) & 0x3u, 0x3u); // the job's other steps stay
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("完成検査予約実行"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("この車両の完成検査予約をします。")));
}

TEST_F(LineNetworkTest, FullLineFolderRefusesTheReservation)
{
    for (int i = 0; i < 39; ++i)
        writeFile(oa() + QStringLiteral("R%1").arg(i), "x");
    writeFile(oa() + QStringLiteral("0"), "x"); // the line's own marker does not count
    EXPECT_TRUE(Line_ReserveCountChk(0));
    writeFile(oa() + QStringLiteral("R39"), "x");
    EXPECT_FALSE(reserve());
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査予約"));
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("既に40台の車両が検査ライン側へ予約されています｡")));
    EXPECT_FALSE(QFile::exists(oa() + CarNo));
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1) & print::prog1::LineReservations, 0u);
}

TEST_F(LineNetworkTest, RefusedMarksWriteRepeatedEndsAsOneReservation)
{
    {
        WriteLock lock(dbFile(dbname::Index));
        EXPECT_FALSE(reserve());
    }
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1), 0x3u);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査ライン計測予約"));
    const QByteArray first = readFile(oa() + CarNo);
    ASSERT_TRUE(reserve());
    EXPECT_EQ(readFile(oa() + CarNo), first);
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1), 0x8003u);
}

TEST_F(LineNetworkTest, SecondLineIsBookedWithItsOwnCriteria)
{
    setLine(1, 1);
    writeMesIni(QStringLiteral("MESINIT1.ini"), QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=45\n"));
    writeMesIni(QStringLiteral("MESINIT.ini"), QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n"));
    prompter.answer(AnsNo); // the custom box's second button: 検査ライン②
    ASSERT_TRUE(reserve());
    EXPECT_EQ(prompter.asked[0].captions,
              (QStringList{QStringLiteral("検査ライン①"), QStringLiteral("検査ライン②"),
                           QStringLiteral("キャンセル")}));
    const QByteArray file = readFile(oa(2) + CarNo);
    ASSERT_EQ(file.size(), 765);
    EXPECT_EQ(LineFrame(file.left(255)).le16(14), 450);
    EXPECT_FALSE(QFile::exists(oa(1) + CarNo));
    EXPECT_FLOAT_EQ(settings::mesIni().BrakeStd[0][0], 50.0f);
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況2) & print::prog2::OnLine2, print::prog2::OnLine2);
}

// The side-slip diagnosis file of a reservation on line 2 carries line 2's pass ranges.
TEST_F(LineNetworkTest, SecondLinesDiagnosisFileCarriesItsOwnSideSlipRanges)
{
    setLine(1, 1);
    writeMesIni(QStringLiteral("MESINIT1.ini"),
                QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\n合格基準値=3\n合格基準値(社)=2\nSST診断機能=1\n"));
    writeMesIni(QStringLiteral("MESINIT.ini"),
                QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\n合格基準値=5\n合格基準値(社)=4\nSST診断機能=1\n"));
    prompter.answer(AnsNo); // the custom box's second button: 検査ライン②
    ScriptedCodeLists lists;
    lists.cancel(QStringLiteral("車名")); // the file names the car from its list
    LinePorts ports;
    ports.codeLists = lists.ports(); // the lists the link is handed
    LineLink own(ports);
    ASSERT_TRUE(MeasReserve_Start(own, NetCar, true, true));
    lists.expectAllUsed();
    const QString file = oa(2) + CarNo + QStringLiteral(".txt");
    ASSERT_TRUE(QFile::exists(file));
    const auto key = [&](const char* name) {
        return ini::GetPrivateProfileString(QStringLiteral("車両情報"), QString::fromUtf8(name), QString(),
                                            file);
    };
    EXPECT_EQ(key("保安合格範囲①"), QStringLiteral("3"));
    EXPECT_EQ(key("保安合格範囲②"), QStringLiteral("-3"));
    EXPECT_EQ(key("社内合格範囲①"), QStringLiteral("2"));
    EXPECT_EQ(key("社内合格範囲②"), QStringLiteral("-2"));
}

TEST_F(LineNetworkTest, PolledResultLandsInTheJobWithItsPassMark)
{
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("MeasureLog"), QStringLiteral("1"));
    settings::MesIni_Read();
    ASSERT_TRUE(reserve());
    // A first result of the visit: neither the inspection record nor the insurance record exists yet.
    KensaRec none;
    none.車両ID = NetCar;
    none.VisitSlot = 1;
    int msg = 0;
    ASSERT_EQ(Kensa_Access(4, none, msg), DbOk);
    AllDB_Close();
    const qsizetype before = prompter.asked.size();
    writeFile(fa() + CarNo, resultFrame(NetCar, 7));
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_EQ(prompter.asked.size(), before) << prompter.last().text.toStdString();
    EXPECT_FALSE(QFile::exists(fa() + CarNo));
    EXPECT_FALSE(QFile::exists(oa() + CarNo)); // the line's pending reservation goes with it
    const KensaRec k = kensaOf(NetCar);
    EXPECT_FLOAT_EQ(k.SST[1][0], 2.5f);
    EXPECT_FLOAT_EQ(k.SST[1][1], -1.0f);
    EXPECT_EQ(k.BT左[1][0], 300);
    EXPECT_EQ(k.BT右[1][0], 310);
    EXPECT_EQ(k.HLT光度[1][1], 180);
    EXPECT_EQ(Verdict_Safety(k.判定[1], VgSideSlip), 1);
    EXPECT_EQ(Verdict_Safety(k.判定[1], VgMainBrake), 1);
    EXPECT_EQ(Verdict_Safety(k.判定[1], VgHeadlamp), 1);
    EXPECT_EQ(Verdict_Beam(k.判定[1]), 1);
    const IndexRec job = indexOf(NetCar);
    const uint32_t f1 = uint32_t(job.進捗状況1);
    EXPECT_EQ(f1 & (print::prog1::CompPassed | print::prog1::CompFailed), print::prog1::CompPassed);
    EXPECT_EQ(uint32_t(job.進捗状況2) & print::prog2::CompUnmeasured, 0u);
    EXPECT_EQ(f1 & print::prog1::LineReservations, 0u);
    const QString log = settings::paths().LineRecvDir;
    EXPECT_EQ(QDir(log + QStringLiteral("/全て")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(QDir(log + QStringLiteral("/結果取込")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_TRUE(QFile::exists(oa() + QStringLiteral("SYNC")));
}

// A result file shorter than a frame is one the line is still writing: the poll takes nothing of it, says
// nothing and leaves it for a later poll, which takes it whole once it is.
TEST_F(LineNetworkTest, AResultCutShortStaysForALaterPollWhichTakesItWhole)
{
    ASSERT_TRUE(reserve());
    const QByteArray whole = resultFrame(NetCar, 7);
    prompter.asked.clear();
    for (const qsizetype cut : {qsizetype(0), qsizetype(1), qsizetype(200), whole.size() - 1}) {
        writeFile(fa() + CarNo, whole.left(cut));
        Line_FileWatch(link);
        EXPECT_TRUE(QFile::exists(fa() + CarNo)) << cut << " bytes";
        EXPECT_EQ(readFile(fa() + CarNo), whole.left(cut)) << cut << " bytes";
        EXPECT_TRUE(prompter.asked.isEmpty()) << cut << " bytes: " << prompter.last().text.toStdString();
        EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1) & (print::prog1::CompPassed | print::prog1::CompFailed),
                  0u)
            << cut << " bytes";
    }
    writeFile(fa() + CarNo, whole);
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_FALSE(QFile::exists(fa() + CarNo));
    EXPECT_EQ(kensaOf(NetCar).BT左[1][0], 300);
}

TEST_F(LineNetworkTest, AResultKeepsWhatAnotherStationIsCommittingToTheVisit)
{
    ASSERT_TRUE(reserve());
    KensaRec visit;
    Kensa_Clear(visit, KensaSettings::current());
    visit.車両ID = NetCar;
    visit.VisitSlot = 1;
    visit.入検目視 = QStringLiteral("ﾚﾚﾚ");
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeWrite, visit, msg), DbOk);
    AllDB_Close();
    // The workspace waits for the other station's lock as long as a workstation would.
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    writeFile(fa() + CarNo, resultFrame(NetCar, 7));
    // While the result arrives, another workstation is committing the certificate and a mark.
    test::LateCommit other(dbFile(dbname::Index),
                           QStringLiteral("UPDATE F検査 SET 適合証交付番号 = 4242, 入検目視 = 'ﾚxﾚ'"));
    EXPECT_EQ(Line_FileWatch(link), 1);
    other.join();
    EXPECT_TRUE(other.committed());
    const KensaRec k = kensaOf(NetCar);
    EXPECT_EQ(k.適合証交付番号, 4242);
    EXPECT_EQ(k.入検目視, QStringLiteral("ﾚxﾚ"));
    EXPECT_EQ(k.BT左[1][0], 300) << "the result's own value";
}

TEST_F(LineNetworkTest, AResultThatLeavesAnItemOfTheVehicleUnmeasuredHasNotPassed)
{
    // The line's order measures the parking brake, which the vehicle has; a result without it passes
    // every item it holds but has not judged the vehicle: both bits, the gap mark, "完▲" on the board.
    ASSERT_TRUE(reserve());
    writeFile(fa() + CarNo, resultFrame(NetCar, 7, {}, false));
    EXPECT_EQ(Line_FileWatch(link), 1);
    const KensaRec k = kensaOf(NetCar);
    EXPECT_EQ(Verdict_Safety(k.判定[1], VgMainBrake), 1);
    EXPECT_EQ(Verdict_Safety(k.判定[1], VgParkingBrake), 0);
    const IndexRec job = indexOf(NetCar);
    const uint32_t both = print::prog1::CompPassed | print::prog1::CompFailed;
    EXPECT_EQ(uint32_t(job.進捗状況1) & both, both);
    EXPECT_EQ(uint32_t(job.進捗状況2) & print::prog2::CompUnmeasured, print::prog2::CompUnmeasured);
    EXPECT_EQ(print::Progress_Mark(uint32_t(job.進捗状況1), uint32_t(job.進捗状況2), {}).cell(9),
              QStringLiteral("完▲"));
}

TEST_F(LineNetworkTest, NumericClassIsTriedInItsPaddedForms)
{
    const QString padded = QStringLiteral("品川　　 05  さ 1234");
    addJob(padded, 9, 0x8003); // reserved for the completion inspection
    // The line sends the class 5 as a number, low byte first.
    writeFile(fa() + QStringLiteral("0051234009"), resultFrame(padded, 9, QByteArray("\x05\x00", 2)));
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_EQ(kensaOf(padded).BT左[1][0], 300);
    EXPECT_EQ(uint32_t(indexOf(padded).進捗状況1) & print::prog1::CompPassed, print::prog1::CompPassed);
}

TEST_F(LineNetworkTest, IncompleteFileHoldsTheFolder)
{
    ASSERT_TRUE(reserve());
    const QByteArray frame = resultFrame(NetCar, 7);
    writeFile(fa() + CarNo, frame.left(200));
    writeFile(fa() + QStringLiteral("WATCH"), "");
    EXPECT_EQ(Line_FileWatch(link), 0);
    EXPECT_TRUE(QFile::exists(fa() + CarNo));
    writeFile(fa() + CarNo, frame);
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_TRUE(QFile::exists(fa() + QStringLiteral("WATCH"))); // the line's marker stays
}

TEST_F(LineNetworkTest, AnUnknownStageIsKeptAsideNotAppliedAndSaid)
{
    QByteArray frame = resultFrame(NetCar, 7);
    LineFrame f(frame);
    f.set(213, 2);
    f.set(253, 0);
    Bcc_Set(0, f);
    writeFile(fa() + CarNo, f.bytes());
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_EQ(kensaOf(NetCar).BT左[1][0], 0);
    const QDir failed(settings::paths().LineRecvDir + QStringLiteral("/取込失敗"));
    ASSERT_EQ(failed.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    ASSERT_EQ(prompter.asked.size(), 1) << "the clerk is told";
    EXPECT_EQ(prompter.last().title, QStringLiteral("ラインデータ受信エラー"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("検査ﾗｲﾝから受信したﾃﾞｰﾀの検査段階[2]は扱えません｡\r\n"
                                                   "受信したﾃﾞｰﾀは取込失敗へ保存しました｡"));
}

TEST_F(LineNetworkTest, RequestVersionSetsTheBrakeRejudgementSwitch)
{
    const QString on = settings::paths().ProgramDir + QStringLiteral("MBT再判定.ini");
    const QString off = settings::paths().ProgramDir + QStringLiteral("MBT再判定.in_");
    writeFile(off, "x");
    const struct {
        const char* version;
        bool onAfter;
    } cases[] = {{"1.43.77", true},  {"1.43.77", true}, {"1.44.0", false},
                 {"1.43.78", false}, {"@", true},       {"", true}};
    for (const auto& c : cases) {
        writeFile(path(QStringLiteral("REQ")), QByteArray(c.version) + "\r\n");
        EXPECT_EQ(Line_VersionCheck(path(QStringLiteral("REQ"))), QString::fromLatin1(c.version));
        EXPECT_EQ(QFile::exists(on), c.onAfter) << c.version;
        EXPECT_NE(QFile::exists(off), c.onAfter) << c.version;
    }
}

// A request whose version line is cut short (no line end, nothing at all, half a two-byte character) or out
// of any range (64 KB of digits, NUL and bytes that are no text) sets the switch as the plain comparison of
// its text says, and the request is still answered: the reservation the line lost is sent again, the
// marker goes and no message stops the poll.
TEST_F(LineNetworkTest, ARequestCutShortOrOutOfRangeIsStillAnswered)
{
    const QString on = settings::paths().ProgramDir + QStringLiteral("MBT再判定.ini");
    const QString off = settings::paths().ProgramDir + QStringLiteral("MBT再判定.in_");
    writeFile(off, "x");
    ASSERT_TRUE(reserve());
    const struct {
        const char* name;
        QByteArray content;
        bool onAfter;
    } cases[] = {
        {"cut inside the version", "1.43.7", true},
        {"cut to nothing", "", true},
        {"cut inside a two-byte character", QByteArray("1.44") + char(0x82), false},
        {"a line of 64 KB of digits", QByteArray(65536, '9') + "\r\n", false},
        {"NUL and bytes that are no text", QByteArray::fromHex("00FF0D0A"), true},
        {"a version the line names well", "1.44.0\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(oa() + CarNo);
        prompter.asked.clear();
        writeFile(fa() + QStringLiteral("REQ"), c.content);
        EXPECT_EQ(Line_FileWatch(link), 1);
        EXPECT_EQ(QFile::exists(on), c.onAfter);
        EXPECT_NE(QFile::exists(off), c.onAfter);
        EXPECT_FALSE(QFile::exists(fa() + QStringLiteral("REQ")));
        EXPECT_TRUE(QFile::exists(oa() + CarNo)) << "the request is answered";
        EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    }
}

TEST_F(LineNetworkTest, HeadlightRemeasurementCarriesThisVehiclesCriteria)
{
    IndexRec rec = indexOf(NetCar);
    rec.汎用フラグ1 = 0x10; // numeric smoke of the earlier reservation
    int msg = 0;
    ASSERT_EQ(Index_Access(1, rec, msg), DbOk);
    AllDB_Close();
    ASSERT_TRUE(MeasReserve_Headlight(link, NetCar, true, 0, true, true, true));
    const QByteArray file = readFile(oa() + CarNo);
    ASSERT_EQ(file.size(), 765);
    // Built for this vehicle in this run, not left over from another reservation (or zero bytes).
    EXPECT_EQ(uint8_t(file[3]), 1);
    EXPECT_EQ(uint8_t(file[255 + 3]), 9);
    EXPECT_EQ(LineFrame(file.mid(510)).at(39), 1);
    EXPECT_EQ(LineFrame(file.mid(510)).at(40), uint8_t('/'));
    const IndexRec after = indexOf(NetCar);
    EXPECT_EQ(uint32_t(after.進捗状況1) & print::prog1::LineReservations, print::prog1::CompSingle);
    EXPECT_EQ(after.汎用フラグ1, 0x20);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(LineNetworkTest, CancellationClearsTheMarksAndThePendingFile)
{
    ASSERT_TRUE(reserve());
    ASSERT_TRUE(QFile::exists(oa() + CarNo));
    LineFrame f = Line_FrameStart(7);
    f.set(5, 7);
    f.set(6, 0);
    LineFrame plate;
    VehicleNo_Put(NetCar, plate, 1, false);
    for (int i = 0; i < 15; ++i)
        f.set(7 + i, plate.at(1 + i));
    f.set(5 + 17, 0xFF);
    writeFile(fa() + QStringLiteral("CANCEL"), f.bytes());
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1) & print::prog1::LineReservations, 0u);
    EXPECT_FALSE(QFile::exists(oa() + CarNo));
    EXPECT_FALSE(QFile::exists(fa() + QStringLiteral("CANCEL")));
}

// A step another workstation is committing to the job while the cancellation arrives stays: only the
// reservation marks are cleared, on the row as it stands once the other write has committed.
TEST_F(LineNetworkTest, ACancellationKeepsTheStepAnotherWorkstationSetMeanwhile)
{
    ASSERT_TRUE(reserve());
    AllDB_Close();
    // The workspace waits for the other station's lock as long as a workstation would.
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    writeFile(fa() + QStringLiteral("CANCEL"), cancelList(NetCar).bytes());
    test::LateCommit other(dbFile(dbname::Index),
                           QStringLiteral("UPDATE Fインデックス SET 進捗状況1 = 進捗状況1 | 65536"));
    EXPECT_EQ(Line_FileWatch(link), 1);
    other.join();
    EXPECT_TRUE(other.committed());
    const IndexRec job = indexOf(NetCar);
    EXPECT_EQ(uint32_t(job.進捗状況1) & print::prog1::LineReservations, 0u) << "the reservation is cancelled";
    EXPECT_EQ(uint32_t(job.進捗状況1) & print::prog1::BookVehicle, print::prog1::BookVehicle)
        << "the other workstation's step stays";
    EXPECT_EQ(uint32_t(job.進捗状況1) & 0x3u, 0x3u);
}

// A cancellation list that does not end within its frame is refused before any entry is applied: the
// reception's message, the frame stored again for the retry the message promises, the marker gone only
// then, and the poll goes on (a later cancellation is applied).
TEST_F(LineNetworkTest, ACancellationWithoutItsEndMarkIsRefusedAndKeptForTheRetry)
{
    ASSERT_TRUE(reserve());
    LineFrame listed = cancelList(NetCar, false);
    const struct {
        const char* name;
        QByteArray frame;
    } cases[] = {
        // STX FF FF, function 7 and blanks: the fifteenth entry would be read past the payload.
        {"entries to the end of the frame", QByteArray::fromHex("02FFFF07") + QByteArray(251, ' ')},
        // A file shorter than a frame holds the folder as one still being written; a list cut short
        // comes as a frame whose entries end in zeros.
        {"a list cut after its first entry", LineFrame(listed.bytes().left(30)).bytes()},
    };
    const QString title = QStringLiteral("計測予約キャンセル受信エラー");
    const QString text = QStringLiteral("取消データの終わりがありません｡\r\n"
                                        "一時的に受信データを保存して処理を中断します｡\r\n"
                                        "次に進捗画面が表示される時に自動再実行します｡");
    // Stored again as a line file of the line's folder, under the number of no vehicle.
    const QString kept = fa() + QStringLiteral("0000000000");
    for (const auto& c : cases) {
        prompter.asked.clear();
        writeFile(fa() + QStringLiteral("CANCEL"), c.frame);
        EXPECT_EQ(Line_FileWatch(link), 1) << c.name;
        EXPECT_EQ(prompter.titledTexts(), QStringList{title + u'|' + text}) << c.name;
        EXPECT_NE(uint32_t(indexOf(NetCar).進捗状況1) & print::prog1::LineReservations, 0u)
            << c.name << ": no entry is applied";
        EXPECT_TRUE(QFile::exists(oa() + CarNo)) << c.name;
        EXPECT_EQ(readFile(kept), LineFrame(c.frame).bytes()) << c.name;
        EXPECT_FALSE(QFile::exists(fa() + QStringLiteral("CANCEL"))) << c.name;
        // The next poll retries it, as promised, and keeps it again.
        prompter.asked.clear();
        Line_FileWatch(link);
        EXPECT_EQ(prompter.titledTexts(), QStringList{title + u'|' + text}) << c.name;
        EXPECT_EQ(readFile(kept), LineFrame(c.frame).bytes()) << c.name;
        QFile::remove(kept);
    }
    // The poll goes on: a cancellation that ends is applied.
    prompter.asked.clear();
    writeFile(fa() + QStringLiteral("CANCEL"), cancelList(NetCar).bytes());
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1) & print::prog1::LineReservations, 0u);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// A cancellation entry whose bytes are out of every range (a row beyond the board, a serial number and an
// office of bytes that are no text or a path, a class code beyond 999, a lone lead byte for the kana)
// names no vehicle of this account: it is passed over as another account's, no file outside the line's
// folder is touched, and the entries after it are applied without a message.
TEST_F(LineNetworkTest, ACancellationEntryOutOfRangeNamesNoVehicleAndTheListGoesOn)
{
    ASSERT_TRUE(reserve());
    ASSERT_TRUE(QFile::exists(oa() + CarNo));
    // Row, an unread byte, serial number (4), office (8), class code (2), kana.
    const QByteArray bad = QByteArray::fromHex("FE00") + QByteArray("../\\") + QByteArray::fromHex("82") +
                           QByteArray("/..\\") + QByteArray::fromHex("FF2020") +
                           QByteArray::fromHex("FF7F82");
    ASSERT_EQ(bad.size(), 17);
    const QString outside = QFileInfo(oa()).absolutePath() + QStringLiteral("/keep");
    writeFile(outside, "x");
    const LineFrame real = cancelList(NetCar);
    LineFrame f = Line_FrameStart(7);
    for (int i = 0; i < 17; ++i)
        f.set(5 + i, uint8_t(bad[i]));
    for (int i = 0; i < 18; ++i)
        f.set(22 + i, real.at(5 + i));
    writeFile(fa() + QStringLiteral("CANCEL"), f.bytes());
    prompter.asked.clear();
    EXPECT_EQ(Line_FileWatch(link), 1);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1) & print::prog1::LineReservations, 0u)
        << "the entry after it is applied";
    EXPECT_FALSE(QFile::exists(oa() + CarNo));
    EXPECT_FALSE(QFile::exists(fa() + QStringLiteral("CANCEL")));
    EXPECT_TRUE(QFile::exists(outside));
}

// With two lines a refused cancellation is stored again in the folder of the line it came from, whichever
// line the last transfer used; its retry there is applied to that line's jobs and the stored copy is taken.
TEST_F(LineNetworkTest, ARefusedCancellationIsKeptAndRetriedOnTheLineItCameFrom)
{
    setLine(1, 1);
    const QByteArray cut = QByteArray::fromHex("02FFFF07") + QByteArray(251, ' ');
    const QString kept = QStringLiteral("0000000000");
    for (const int line : {1, 2}) {
        LineDirs_Set(line == 1 ? 1 : 0); // the last transfer was on the other line
        writeFile(fa(line) + QStringLiteral("CANCEL"), cut);
        Line_FileWatch(link);
        EXPECT_EQ(readFile(fa(line) + kept), LineFrame(cut).bytes()) << "line " << line;
        EXPECT_FALSE(QFile::exists(fa(3 - line) + kept)) << "line " << line;
        EXPECT_FALSE(QFile::exists(fa(line) + QStringLiteral("CANCEL"))) << "line " << line;
        QFile::remove(fa(line) + kept);
    }
    // The retry of a list for a job booked on line 2, as stored there.
    prompter.answer(AnsNo); // the custom box's second button: 検査ライン②
    ASSERT_TRUE(reserve());
    ASSERT_TRUE(QFile::exists(oa(2) + CarNo));
    prompter.asked.clear();
    writeFile(fa(2) + kept, cancelList(NetCar).bytes());
    Line_FileWatch(link);
    EXPECT_EQ(uint32_t(indexOf(NetCar).進捗状況1) & print::prog1::LineReservations, 0u);
    EXPECT_FALSE(QFile::exists(oa(2) + CarNo)) << "the line's pending reservation goes";
    EXPECT_FALSE(QFile::exists(fa(2) + kept)) << "an applied retry is taken";
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Side-slip diagnosis runs and results carrying the diagnosis code go to the alignment program's folder.
class AlignmentHandOverTest : public LineNetworkTest
{
protected:
    void SetUp() override
    {
        LineNetworkTest::SetUp();
        writeMesIni(QStringLiteral("MESINIT.ini"), QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
        linkProgState().reset();
        linkProgState().AlignFA2OADir = path(QStringLiteral("Align/FA2OA/"));
    }
    void TearDown() override
    {
        linkProgState().reset();
        LineNetworkTest::TearDown();
    }
    // A run without a vehicle: run number "12 3" and eleven dots where the plate would be.
    static QByteArray diagnosisFrame(int verdict161)
    {
        LineFrame f(resultFrame(NetCar, 7));
        f.setText(229, QByteArray("12 3..........."));
        f.set(161, uint8_t(verdict161));
        return f.bytes();
    }
    QString align(const QString& name) const { return path(QStringLiteral("Align/FA2OA/")) + name; }
};

TEST_F(AlignmentHandOverTest, DiagnosisRunIsCopiedUnderItsRunNumberAndTouchesNoJob)
{
    const QString file = path(QStringLiteral("diag.bin"));
    writeFile(file, diagnosisFrame(2));
    const FrameOutcome out = Line_FrameHandle(link, diagnosisFrame(2), file, QString());
    EXPECT_TRUE(out.result);
    EXPECT_TRUE(out.consumed);
    EXPECT_EQ(readFile(align(QStringLiteral("MAN1203000"))), diagnosisFrame(2));
    EXPECT_EQ(kensaOf(NetCar).BT左[1][0], 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(AlignmentHandOverTest, DiagnosisRunWithoutAnAlignmentFolderIsReportedAndKeptAside)
{
    linkProgState().AlignFA2OADir.clear();
    const QString file = path(QStringLiteral("diag.bin"));
    writeFile(file, diagnosisFrame(2));
    const FrameOutcome out = Line_FrameHandle(link, diagnosisFrame(2), file, QString());
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.consumed);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("ラインデータ受信エラー"));
    const QDir failed(settings::paths().LineRecvDir + QStringLiteral("/取込失敗"));
    EXPECT_EQ(failed.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(kensaOf(NetCar).BT左[1][0], 0);
}

TEST_F(AlignmentHandOverTest, PassedDiagnosisOnASerialLinkIsCopiedOnlyThere)
{
    // On a network link a verdict of 1 is an ordinary result of the vehicle.
    const QString file = path(QStringLiteral("diag.bin"));
    writeFile(file, diagnosisFrame(1));
    Line_FrameHandle(link, diagnosisFrame(1), file, QString());
    EXPECT_FALSE(QFile::exists(align(QStringLiteral("MAN1203000"))));
    setLine(0, 0, 4);
    Line_FrameHandle(link, diagnosisFrame(1), file, QString());
    EXPECT_TRUE(QFile::exists(align(QStringLiteral("MAN1203000"))));
}

TEST_F(AlignmentHandOverTest, SerialResultWithTheDiagnosisCodeIsCopiedUnderTheVehicleAfterSaving)
{
    setLine(0, 0, 4);
    LineFrame f(resultFrame(NetCar, 7));
    f.set(217, 27);
    const QString file = path(QStringLiteral("L007-0.bin"));
    writeFile(file, f.bytes());
    const FrameOutcome out = Line_FrameHandle(link, f.bytes(), file, QString());
    EXPECT_TRUE(out.result);
    EXPECT_EQ(kensaOf(NetCar).BT左[1][0], 300);
    EXPECT_EQ(readFile(align(Line_VehicleNo(NetCar, 7))), f.bytes());
    // Without the code, or on another kind of line computer, nothing is handed over.
    QFile::remove(align(Line_VehicleNo(NetCar, 7)));
    setLine(0, 0, 1);
    Line_FrameHandle(link, f.bytes(), file, QString());
    EXPECT_FALSE(QFile::exists(align(Line_VehicleNo(NetCar, 7))));
}

} // namespace
} // namespace lm::test
