// The dealer-host link over the BSC line, on the scripted board: the driver's parameter blocks, the
// frames and end notices of each command, the data errors, and the user's interrupt during a status poll.
#include "links/ai21_answers.h"
#include "links/ai21_exchange.h"
#include "links/ai21_session.h"
#include "links_fixture.h"

#include <QTimer>

namespace lm::test
{
namespace
{

using namespace links;

// Each test queues the board's answers before it makes a request, because the request reads them
// and returns its outcome within one call. What went wrong stays in ai21(), so a test that makes
// several requests resets that state between them.
class BscTest : public LinksTest
{
protected:
    void SetUp() override
    {
        LinksTest::SetUp();
        // The set-up refuses a system it does not serve (code 11 further down), so each test
        // starts from one that it accepts.
        settings::osInfo().OsPlatform = 2;
        settings::osInfo().OsCode = 6;
        auto b = std::make_unique<BscScriptBoard>();
        // The raw pointer is taken before ownership passes to the link. It must not be used once
        // another board, or none, has been set.
        board = b.get();
        setBscBoard(std::move(b));
    }
    // The length is given apart from the text, so a test can have the board report one that
    // differs from the regular 255.
    void frame(const QByteArray& text, int length = 255) { board->answers.push_back({0, text, length}); }
    // Status 4 is the host's interruption notice and 5 its disconnect notice; neither carries
    // text.
    void end(int status = 4) { board->answers.push_back({status, {}, 255}); }
    // The count leaves out the header: 4 makes the complete answer of five frames. With 5 the
    // index wraps (4 % 4 = 0), and the first block comes again as a surplus sixth frame.
    void vehicleAnswer(int dataFrames)
    {
        frame(Ai21Answer_Header(kCmdVehicle, QStringLiteral("1")));
        const auto blocks = Ai21Answer_VehicleBlocks({});
        for (int i = 0; i < dataFrames; ++i)
            frame(blocks[size_t(i % 4)]);
    }
    BscScriptBoard* board = nullptr;
};

TEST_F(BscTest, TheLineOpensWithItsBlocksAndSendsTheRequest)
{
    settings::paths().PcKind = QStringLiteral("PC-98");
    ASSERT_TRUE(Bsc_BoardSetup());
    EXPECT_EQ(bscState().buffer.left(10), QByteArray("1900112"
                                                     "1  "))
        << "PC-98 flag, Windows code 2 of the NT family";
    ASSERT_TRUE(Bsc_LineOpen());
    // The first call comes before the nineteen that are compared, so the slice covers indexes 1 to
    // 19. The size is asserted first so that a short list fails here.
    ASSERT_GE(board->calls.size(), 21);
    EXPECT_EQ(board->calls.mid(1, 19), QStringList(19, QStringLiteral("18")));
    vehicleAnswer(4);
    // A disconnect after the complete answer is a normal end, and the request still succeeds; the
    // same notice after fewer frames is an error.
    end(5);
    // The eight full-width digits reach the host as the last five in half width: ９８７１２３４５ becomes
    // 12345, after the fourteen characters of the command.
    ASSERT_TRUE(Ai21_VehicleRequest(QStringLiteral("９８７１２３４５")));
    ASSERT_EQ(board->sent.size(), 1);
    EXPECT_EQ(board->sent[0], QByteArray("N620HC90102000"
                                         "12345")
                                  .leftJustified(255, ' '));
    // The number kept is the host's own of eight digits, not the five that were asked for.
    EXPECT_EQ(ai21().store.text(1, 1, 8), QStringLiteral("12345678"));
}

TEST_F(BscTest, VehicleAnswersThatEndEarlyOrRunLongAreDataErrors)
{
    // The names count the header and dataFrames does not, so "after two frames" has 1. End status
    // 4 gives code 6 after one data frame but code 3 after none, where the vehicle counts as not
    // found. A release is expected just where no end notice came.
    const struct {
        const char* name;
        int dataFrames;
        int endStatus; // 0: no end notice scripted
        int code;
        QString detail;
        bool release;
    } cases[] = {
        {"ends after two frames (interruption)", 1, 4, 6,
         QStringLiteral("C90/AI21から通信中断通知を受信しました"), false},
        {"ends after three frames (disconnect)", 2, 5, 7,
         QStringLiteral("C90/AI21から回線切断通知を受信しました"), false},
        {"a sixth frame", 5, 0, 5, QStringLiteral("C90/AI21から規定数を超えて(=5)ﾃﾞｰﾀが送信されました"),
         true},
        {"the header alone of a found vehicle", 0, 4, 3,
         QStringLiteral("C90/AI21に該当する車両ﾃﾞｰﾀがありません"), false},
    };
    for (const auto& c : cases) {
        ai21().reset();
        // Answers that a refused request left unread would otherwise be taken as the start of the
        // next case.
        board->answers.clear();
        vehicleAnswer(c.dataFrames);
        if (c.endStatus)
            end(c.endStatus);
        EXPECT_FALSE(Ai21_VehicleRequest(QStringLiteral("12345"))) << c.name;
        EXPECT_EQ(ai21().dataErrorCode, c.code) << c.name;
        EXPECT_EQ(ai21().errorDetail, c.detail) << c.name;
        EXPECT_EQ(ai21().releaseNeeded, c.release) << c.name;
    }
    board->answers.clear();
    frame(Ai21Answer_Header(kCmdVehicle, QStringLiteral("1")));
    // The block is one that a good answer carries; the reported length of 200 alone makes it an
    // error.
    frame(Ai21Answer_VehicleBlocks({})[0], 200);
    EXPECT_FALSE(Ai21_VehicleRequest(QStringLiteral("12345")));
    EXPECT_EQ(ai21().errorDetail, QStringLiteral("受信したﾃｷｽﾄ長(=200)が仕様と違います"));
}

TEST_F(BscTest, ListAnswersCountTheirItemsAndReadFifteenFramesAtMost)
{
    // Of the 50 items announced and sent, 45 are kept: fifteen frames of three. The last one kept
    // is therefore index 44, W044.
    std::vector<std::pair<QString, QString>> items;
    for (int i = 0; i < 50; ++i)
        items.push_back({QStringLiteral("W%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("作業%1").arg(i)});
    frame(Ai21Answer_Header(kCmdInstr, QStringLiteral("1"), 50));
    for (const QByteArray& f : Ai21Answer_InstructionFrames(items))
        frame(f);
    end(5);
    ASSERT_TRUE(Ai21_InstrRequest(QStringLiteral("12345678")));
    ASSERT_EQ(ai21().store.instructions.size(), 45u);
    EXPECT_EQ(ai21().store.instructions[44].code.trimmed(), QStringLiteral("W044"));
    EXPECT_EQ(ai21().store.instructions[44].text.trimmed(), QStringLiteral("作業44"));

    // A count of zero is a data error and not an empty success, and each command has its own code
    // for it.
    const struct {
        QString command;
        int code;
    } empty[] = {{kCmdInstr, 10}, {kCmdParts, 9}};
    for (const auto& c : empty) {
        ai21().reset();
        frame(Ai21Answer_Header(c.command, QStringLiteral("1"), 0));
        end();
        const bool ok = c.command == kCmdInstr ? Ai21_InstrRequest(QStringLiteral("12345678"))
                                               : Ai21_PartsRequest(QStringLiteral("12345678"));
        EXPECT_FALSE(ok);
        EXPECT_EQ(ai21().dataErrorCode, c.code);
    }
    // The count is read before the header is checked: one that no number of four digits holds is a
    // data error of its own, and takes no items meanwhile.
    for (const char* count : {"9e99", "1e10", "-5  "}) {
        ai21().reset();
        QByteArray header = Ai21Answer_Header(kCmdParts, QStringLiteral("1"), 1);
        // The count is the four bytes from offset 15. Each replacement is four bytes long as well,
        // "-5" with two spaces, so nothing behind it moves.
        header.replace(15, 4, QByteArray(count));
        frame(header);
        // A good parts frame follows the bad count, so the empty list checked below shows that its
        // item was not taken.
        frame(Ai21Answer_PartsFrames(
            {{QStringLiteral("P1"), QStringLiteral("部品"), QStringLiteral("010")}})[0]);
        end();
        EXPECT_FALSE(Ai21_PartsRequest(QStringLiteral("12345678"))) << count;
        EXPECT_EQ(ai21().dataErrorCode, 11) << count;
        EXPECT_EQ(ai21().errorDetail,
                  QStringLiteral("C90/AI21から受信した件数(=%1)が不正です").arg(QString::fromLatin1(count)));
        EXPECT_TRUE(ai21().store.parts.empty()) << count;
    }
    ai21().reset();
    // A delete is answered by one header, so the second is already one frame too many.
    frame(Ai21Answer_Header(kCmdDelete, QStringLiteral("1")));
    frame(Ai21Answer_Header(kCmdDelete, QStringLiteral("1")));
    EXPECT_FALSE(Ai21_DeleteRequest(QStringLiteral("12345678")));
    EXPECT_EQ(ai21().errorDetail, QStringLiteral("C90/AI21から規定数を超えて(=1)ﾃﾞｰﾀが送信されました"));
}

TEST_F(BscTest, TheInterruptEndsARunningPollSilently)
{
    // The value 1 sends the session over the BSC line; the TCP fixture sets 0.
    settings::sysIni().key.I[settings::sysinit::kLinkCpu] = 1;
    // The line's opening never finishes: its status poll answers "still running" until the user presses
    // the screen's cancel button, which runs the interrupt from inside the poll.
    board->hang = true;
    bool interrupted = false;
    QTimer cancelButton;
    cancelButton.setSingleShot(true);
    QObject::connect(&cancelButton, &QTimer::timeout, [&] {
        interrupted = true;
        Ai21_Interrupt();
    });
    // The session blocks this thread, so the timer can fire only when the status poll lets events
    // run. It has to be started before the session.
    cancelButton.start(30);
    ai21().hostLinkActive = true;
    const Ai21SessionResult r = Ai21_Session(Ai21ModeVehicle, QStringLiteral("12345"));
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(interrupted);
    EXPECT_TRUE(ai21().hostCancelled);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "an interrupted exchange shows nothing";
    const qsizetype cancelAt = board->calls.indexOf(QStringLiteral("02FF"));
    // Without the cancel call the index would be -1, and the slice below would start at the first
    // call of the session.
    ASSERT_GE(cancelAt, 0);
    EXPECT_EQ(board->calls.mid(cancelAt + 1, 4), (QStringList{QStringLiteral("09"), QStringLiteral("02"),
                                                              QStringLiteral("01"), QStringLiteral("02")}))
        << "the data link is released and the line closed";
    EXPECT_FALSE(board->calls.contains(QStringLiteral("07"))) << "nothing is sent after the interrupt";
}

TEST_F(BscTest, AnUnservedSystemAndTheMissingBoardRefuseTheSetUp)
{
    settings::osInfo().OsCode = 11;
    settings::osInfo().OsName = QStringLiteral("Linux");
    EXPECT_FALSE(Bsc_BoardSetup());
    EXPECT_EQ(ai21().errorDetail, QStringLiteral("Vurivuは Linux に対応していません！"));
    EXPECT_TRUE(board->calls.isEmpty());
    // With a served system again, the second refusal can come only from the missing board.
    settings::osInfo().OsCode = 6;
    setBscBoard(nullptr);
    ai21().reset();
    EXPECT_FALSE(Bsc_BoardSetup());
    EXPECT_EQ(ai21().errorDetail, QStringLiteral("設定ﾏｸﾛにｱｸｾｽ出来ませんでした"));
    EXPECT_EQ(ai21().operationText, QStringLiteral("通信ﾎﾞｰﾄﾞの設定において"));
}

TEST_F(BscTest, ASessionWithAMacroErrorOffersRetryAndStartsAgainFromTheBoard)
{
    settings::sysIni().key.I[settings::sysinit::kLinkCpu] = 1;
    // The open call fails the same way on each attempt, so Retry leads to a second box and Cancel
    // then ends the session with 0.
    board->results[QStringLiteral("00")] = 2; // the line is already open
    prompter.answer(AnsRetry);
    prompter.answer(AnsCancel);
    const Ai21SessionResult r = Ai21_Session(Ai21ModeVehicle, QStringLiteral("12345"));
    EXPECT_EQ(r.result, 0);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("マクロエラー"));
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("\r\nＢＳＣ通信回線オープン\r\n通信回線のｵｰﾌﾟﾝにおいて\r\n"
                             "2重ｵｰﾌﾟﾝｴﾗｰが発生しました\r\nもう一度トヨタ旧ａｉ２１/Ｃ９０と通信しますか？"));
    EXPECT_EQ(board->calls.count(QStringLiteral("19")), 2) << "each retry sets the board up again";
}

} // namespace
} // namespace lm::test
