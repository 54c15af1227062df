#include "line/apoint_flow.h"

#include "line/line_fixture.h"
#include "line/line_reserve.h"
#include "print/marks.h"
#include "store/job_db.h"
#include "support/refusing_port.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

namespace lm::test
{
namespace
{

using namespace line;

const QString BookedCar = QStringLiteral("品川　　 300 さ 1234");
const QString BookedFile = QStringLiteral("3001234007");
const QString ConfirmTitle = QStringLiteral("単独予約実行");
const QString LowBeamAsk = QStringLiteral("ヘッドライト検査方法");
const QString TrialAsk = QStringLiteral("検査予約実行");
const QString SideSlipAsk = QStringLiteral("サイドスリップ診断");

// 予約 as the single-test screen would press it, with no screen: the job read as the screen reads it,
// the items it offers, and the tick of the side slip and the headlight.
class ApointFlowTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        addJob(BookedCar, 7);
    }
    ApointSnapshot snapshot(bool sideSlipTicked = false)
    {
        ApointSnapshot s;
        s.carId = BookedCar;
        s.job = LineJob_Read(BookedCar, true);
        AllDB_Close();
        s.screen.kind = 1;
        const ApointItems items = Apoint_Opening(s.job, *Apoint_OrderText(settings::mesIni(0), s.job.model),
                                                 s.screen.kind, false, false, 0);
        s.screen.offered = items.offered;
        s.screen.ticked[5] = true; // headlight
        s.screen.ticked[0] = sideSlipTicked;
        return s;
    }
    ScreenOutcome<> book(const ApointSnapshot& s) { return ApointFlow_Book(s, ApointPorts_Line(link)); }
    QStringList titles() const
    {
        QStringList out;
        for (const MessageRequest& r : prompter.asked)
            out << r.title;
        return out;
    }
    bool reserved() const { return QFile::exists(oa() + BookedFile); }
    uint32_t reservationMarks()
    {
        return uint32_t(indexOf(BookedCar).進捗状況1) & print::prog1::LineReservations;
    }
    // The side-slip diagnosis on, with the rear side slip in the measuring order of front-drive cars.
    void offerSideSlipDiagnosis()
    {
        writeMesIni(QStringLiteral("MESINIT.ini"),
                    QStringLiteral("前輪駆動車6=ｻｲﾄﾞｽﾘｯﾌﾟ(後輪)\n[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=1\n"));
    }
};

TEST_F(ApointFlowTest, ConfirmedBookingFilesTheReservationMarksTheJobAndCloses)
{
    prompter.answer(AnsYes);
    EXPECT_EQ(book(snapshot()), ScreenOutcome<>::close());
    EXPECT_EQ(titles(), QStringList{ConfirmTitle});
    EXPECT_TRUE(prompter.last().text.endsWith(
        QStringLiteral("選択項目の完成検査を予約します。\r\nよろしいですか？")));
    EXPECT_EQ(readFile(oa() + BookedFile).size(), 765);
    EXPECT_EQ(reservationMarks(), print::prog1::CompSingle);
    EXPECT_FALSE(lineState().CommBusy);
}

TEST_F(ApointFlowTest, RefusalsAndANoLeaveTheScreenOpenWithNothingSent)
{
    ApointSnapshot none = snapshot();
    none.screen.ticked = {};
    EXPECT_EQ(book(none), ScreenOutcome<>::stay());
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("検査予約|予約する検査項目を選択して下さい。")});
    prompter.answer(AnsNo);
    EXPECT_EQ(book(snapshot()), ScreenOutcome<>::stay());
    EXPECT_EQ(titles().last(), ConfirmTitle);
    EXPECT_FALSE(reserved());
    EXPECT_EQ(reservationMarks(), 0u);
}

TEST_F(ApointFlowTest, ABookingWaitingForTheLineAsksNothingAndSendsNothing)
{
    lineState().CommBusy = true;
    EXPECT_EQ(book(snapshot()), ScreenOutcome<>::stay());
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(reserved());
    EXPECT_TRUE(lineState().CommBusy);
}

TEST_F(ApointFlowTest, TheTrialQuestionsMarkMeasuredOrGoOnToTheTransfer)
{
    struct Case {
        int twoStep;
        int lowBeamAnswer; // 0: not asked
        int trialAnswer;
        bool sent;
    };
    const Case cases[] = {
        {0, 0, AnsYes, false},
        {2, AnsYes, AnsYes, false},
        {1, AnsNo, AnsNo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        QFile::remove(oa() + BookedFile);
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = 3"),
             {});
        AllDB_Close();
        writeMesIni(QStringLiteral("MESINIT.ini"),
                    QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\nすれ違い灯2段階測定=%1\n").arg(c.twoStep));
        runState().ProductMode = false;
        prompter.asked.clear();
        prompter.answer(AnsYes);
        if (c.lowBeamAnswer)
            prompter.answer(c.lowBeamAnswer);
        prompter.answer(c.trialAnswer);
        EXPECT_EQ(book(snapshot()), ScreenOutcome<>::close());
        QStringList expected{ConfirmTitle};
        if (c.lowBeamAnswer)
            expected << LowBeamAsk;
        expected << TrialAsk;
        if (!c.sent)
            expected << TrialAsk; // the dummy result's own refusal: no LINEDMY.BIN in the data folder
        EXPECT_EQ(titles(), expected) << prompter.titledTexts().join(u'\n').toStdString();
        EXPECT_EQ(reserved(), c.sent);
        EXPECT_EQ(reservationMarks(), print::prog1::CompSingle);
        EXPECT_FALSE(lineState().CommBusy);
    }
}

TEST_F(ApointFlowTest, TheSideSlipDiagnosisIsAskedWhenOfferedAndTicked)
{
    offerSideSlipDiagnosis();
    ASSERT_TRUE(SideSlipDiagnosis_Offered(snapshot().job.model, settings::mesIni(0)));
    for (const int answer : {AnsYes, AnsNo}) {
        SCOPED_TRACE(answer);
        QFile::remove(oa() + BookedFile + QStringLiteral(".txt"));
        QFile::remove(oa() + BookedFile + QStringLiteral(".ini"));
        prompter.asked.clear();
        prompter.answer(AnsYes);
        prompter.answer(answer);
        EXPECT_EQ(book(snapshot(true)), ScreenOutcome<>::close());
        EXPECT_EQ(titles(), (QStringList{ConfirmTitle, SideSlipAsk}));
        EXPECT_TRUE(reserved());
        // The diagnosis runs on the line's .ini file; over the network a .txt file says it does not.
        EXPECT_EQ(QFile::exists(oa() + BookedFile + QStringLiteral(".ini")), answer == AnsYes);
        EXPECT_EQ(QFile::exists(oa() + BookedFile + QStringLiteral(".txt")), answer == AnsNo);
        EXPECT_TRUE(QFile::exists(oa() + QStringLiteral("SYNC")));
    }
    prompter.asked.clear();
    prompter.answer(AnsYes);
    book(snapshot(false));
    EXPECT_EQ(titles(), QStringList{ConfirmTitle}) << "the side slip not booked: not asked";
}

// A name the diagnosis file cannot hold refuses the whole file, and the file of the vehicle's previous
// reservation goes in the same step: the line is never handed the previous customer's name beside this
// job. The clerk is told which field and character kept it from being written, and that the old file went.
TEST_F(ApointFlowTest, ADiagnosisFileThatCannotHoldTheNameLeavesNoEarlierFileAndTheRefusalIsTold)
{
    offerSideSlipDiagnosis();
    const QString file = oa() + BookedFile + QStringLiteral(".ini");
    writeFile(file, cp932::encode(QStringLiteral("[車両情報]\r\nお客様名=見本　花子\r\n住所=前の住所\r\n")));
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 使用者 = ?, 使用者住所 = ?"),
         {QStringLiteral("𠮷田　太郎"), QStringLiteral("新しい住所")});
    AllDB_Close();
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    EXPECT_EQ(book(snapshot(true)), ScreenOutcome<>::close());
    EXPECT_FALSE(QFile::exists(file)) << "the previous reservation's file stands for this job";
    ASSERT_EQ(titles(), (QStringList{ConfirmTitle, SideSlipAsk, QStringLiteral("検査予約")}));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("『お客様名』の「𠮷」(U+20BB7)は")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("以前のﾌｧｲﾙ[") + BookedFile +
                                              QStringLiteral(".ini]は削除しました｡")))
        << prompter.last().text.toStdString();
}

TEST_F(ApointFlowTest, AnUnreachableLineAsksToRetryAndStaysOpenOnCancel)
{
    // The line's share on a computer that does not answer: a port of this host that was just let go.
    const lm::test::RefusingPort closed;
    const quint16 closedPort = closed.port();
    settings::NetPingOptions& ping = settings::netPingOptions();
    const settings::NetPingOptions saved = ping;
    ping.useSystemPing = false;
    ping.probePorts = {closedPort};
    auto& s = settings::sysIni();
    s.Line1_SharedDir = QStringLiteral("//127.0.0.1/line1/");
    s.Line1OA2FADir = s.Line1_SharedDir + QStringLiteral("OA2FA/");
    prompter.answer(AnsYes);
    prompter.answer(AnsCancel);
    EXPECT_EQ(book(snapshot()), ScreenOutcome<>::stay());
    EXPECT_EQ(titles(), (QStringList{ConfirmTitle, QStringLiteral("検査ライン通信ステータスエラー！")}));
    EXPECT_FALSE(lineState().CommBusy);
    EXPECT_EQ(reservationMarks(), 0u);
    ping = saved;
}

TEST_F(ApointFlowTest, AFailedTransferClosesWithoutMarksAndFreesTheLine)
{
    // The line's reservation folder cannot be made: a file holds its name.
    QDir(oa()).removeRecursively();
    writeFile(oa().chopped(1), QByteArray("x"));
    prompter.answer(AnsYes);
    EXPECT_EQ(book(snapshot()), ScreenOutcome<>::close());
    // The transfer says the file could not be written; nothing more is said.
    EXPECT_EQ(titles(), (QStringList{ConfirmTitle, QStringLiteral("検査ライン計測予約")}));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("予約ﾌｧｲﾙを書き込めません｡")));
    EXPECT_FALSE(lineState().CommBusy);
    EXPECT_EQ(reservationMarks(), 0u);
}

// A re-reservation refused (a frame the car model cannot make) where the earlier reservation's file still
// waits in the line's folder: the file goes, so the line holds no reservation for the job, and the board
// row's marks say so on the row as stored now (a step another workstation set meanwhile stays) and the
// board is shown again. Where the line took the earlier file already, it holds that reservation and the
// marks stay as they are.
TEST_F(ApointFlowTest, ARefusedReReservationLeavesTheMarksAsTheLinesFilesHoldThemNow)
{
    struct Case {
        const char* what;
        bool fileWaits;
        uint32_t marks;
    };
    const Case cases[] = {
        {"the earlier file still waits", true, 0u},
        {"the line took the earlier file", false, print::prog1::CompSingle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 進捗状況1 = 3, 進捗状況2 = 0, 汎用フラグ1 = 0"), {});
        AllDB_Close();
        prompter.asked.clear();
        prompter.answer(AnsYes);
        ASSERT_EQ(book(snapshot()), ScreenOutcome<>::close());
        ASSERT_TRUE(reserved());
        ASSERT_EQ(reservationMarks(), print::prog1::CompSingle);
        ASSERT_NE(indexOf(BookedCar).汎用フラグ1 & int32_t(print::general1::Headlight), 0);
        if (!c.fileWaits)
            QFile::remove(oa() + BookedFile);
        // Another workstation prints the record book's vehicle page meanwhile.
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
             {qint64(int32_t(uint32_t(indexOf(BookedCar).進捗状況1) | print::prog1::BookVehicle))});
        AllDB_Close();

        int reloads = 0;
        LinePorts boardPorts;
        boardPorts.boardReload = [&reloads] { ++reloads; };
        LineLink boardLink(boardPorts);
        ApointSnapshot again = snapshot();
        again.job.model.・速度検出 = 5; // no measuring-order column: the frame is refused
        prompter.asked.clear();
        prompter.answer(AnsYes);
        EXPECT_EQ(ApointFlow_Book(again, ApointPorts_Line(boardLink)), ScreenOutcome<>::close());
        ASSERT_EQ(titles(), (QStringList{ConfirmTitle, QStringLiteral("検査ライン計測予約")}));
        EXPECT_EQ(prompter.last().text.endsWith(QStringLiteral("以前の予約ﾌｧｲﾙは削除しました｡")), c.fileWaits)
            << prompter.last().text.toStdString();
        EXPECT_FALSE(reserved());
        const IndexRec now = indexOf(BookedCar);
        EXPECT_EQ(uint32_t(now.進捗状況1) & print::prog1::LineReservations, c.marks)
            << "the board shows the job reserved while the line holds no reservation for it";
        EXPECT_NE(uint32_t(now.進捗状況1) & print::prog1::BookVehicle, 0u) << "the other's step is lost";
        EXPECT_EQ((uint32_t(now.汎用フラグ1) & print::general1::Headlight) != 0, c.fileWaits == false);
        EXPECT_EQ(reloads, c.fileWaits ? 1 : 0);
        EXPECT_FALSE(lineState().CommBusy);
    }
}

TEST_F(ApointFlowTest, AJobGoneFromTheBoardIsReportedUnderTheBookingTitle)
{
    const ApointSnapshot s = snapshot();
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"), {});
    AllDB_Close();
    prompter.answer(AnsYes);
    EXPECT_EQ(book(s), ScreenOutcome<>::close());
    ASSERT_EQ(prompter.asked.size(), 2) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査ライン計測予約"));
    EXPECT_FALSE(lineState().CommBusy);
}

// The screen's opening reads the job and closes the job databases again, and offers the items of the
// inspection kind; a job that cannot be read is told under the opening's name and gives nothing.
TEST_F(ApointFlowTest, TheOpeningReadsTheJobAndLeavesNoDatabaseOpen)
{
    const std::optional<LineJob> job = ApointFlow_ReadJob(BookedCar);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->index.車両ID, snapshot().job.index.車両ID);
    AllDB_Close(); // the snapshot's own read
    ASSERT_TRUE(ApointFlow_ReadJob(BookedCar));
    EXPECT_EQ(storeState().IndexDbOpen, 0);
    EXPECT_EQ(storeState().KakushuDbOpen, 0);
    const std::optional<ApointItems> items = ApointFlow_Items(*job, settings::mesIni(0), 1, false, false);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->offered, snapshot().screen.offered);
    EXPECT_TRUE(prompter.asked.isEmpty());

    QFile::remove(JobDb_Path(dbname::Index));
    EXPECT_FALSE(ApointFlow_ReadJob(BookedCar));
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査予約(Form_Active)"));
}

} // namespace
} // namespace lm::test
