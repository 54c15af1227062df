// The handheld terminal link over a real pseudo-terminal: the download (ENQ, then the frame with its
// check byte), four unanswered sends and their message, an odometer that cannot be carried, the PDA
// file, and the upload of two blocks with its framing and check answers, stored under a safe name.
#include "line/hhc_link.h"

#include "line/line_fixture.h"
#include "line/line_frame.h"
#include "line/line_state.h"
#include "line/line_transport.h"
#include "platform/env/env.h"
#include "support/pty_peer.h"

namespace lm::test
{
namespace
{

using namespace line;

const QByteArray Ack("\x06\x00\x00", 3);

HhcVehicle vehicle(int32_t mileage = 123)
{
    return hhcVehicle(mileage);
}

QByteArray block(uint8_t end, bool goodBcc = true)
{
    return hhcBlock(end, 123, goodBcc);
}

class HhcLinkTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        ASSERT_TRUE(peer.isValid());
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice2"), peer.device());
        settings::paths().HhcTempDir = path(QStringLiteral("HhcTemp"));
        env::setElapsedSource([this] { return clock += step; });
        QString error;
        ASSERT_TRUE(hhc.transport().open(1, 2, false, &error)) << error.toStdString();
    }
    void TearDown() override
    {
        hhc.transport().closeAll();
        LineTest::TearDown();
    }
    static LinePorts countingUploads(int& n)
    {
        LinePorts p;
        p.uploadStored = [&n] { ++n; };
        return p;
    }

    // The uploads the link signals stored, and the link whose port 2 serves the terminal.
    int stored = 0;
    LineLink hhc{countingUploads(stored)};
    PtyPeer peer;
    qint64 clock = 0;
    qint64 step = 1;
};

TEST(HhcFrame, FieldsTakeWholeCharactersAndACharacterCp932LacksSendsNothing)
{
    HhcVehicle v = vehicle();
    // Twenty bytes of chassis number: the tenth full-width character would stand half in the field: it is
    // left out, never half written (its lead byte alone would shift every character a reader reads after).
    v.chassis = QStringLiteral("A") + QString(10, u'あ');
    const std::optional<QByteArray> f = Hhc_FillFrame(Hhc_FrameInit(), v);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->mid(21, 20), cp932::encode(QStringLiteral("A") + QString(9, u'あ')) + ' ');
    EXPECT_EQ(f->mid(41, 6), QByteArray("000123")) << "the mileage after it is untouched";

    v.chassis = QStringLiteral("ABé-1");
    QString refusal;
    EXPECT_FALSE(Hhc_FillFrame(Hhc_FrameInit(), v, &refusal).has_value());
    EXPECT_EQ(refusal,
              QStringLiteral("『車台番号』の「é」(U+00E9)はﾊﾝﾄﾞﾍﾙﾄﾞへの送信ﾃﾞｰﾀに書き込めない文字です｡"));

    QByteArray frame = Hhc_FrameInit();
    EXPECT_EQ(HhcFrame_SetMarks(frame, QStringLiteral("ﾚ∠") + QChar(0x2603), QString()),
              QString(QChar(0x2603)));
    EXPECT_EQ(frame, Hhc_FrameInit()) << "nothing written";
    EXPECT_EQ(HhcFrame_SetMarks(frame, QStringLiteral("ﾚ_"), QStringLiteral("S")), QString());
    EXPECT_EQ(frame.mid(55, 2), cp932::encode(QStringLiteral("ﾚ_")));
    EXPECT_EQ(frame.mid(204, 1), QByteArray("S"));
}

TEST_F(HhcLinkTest, SerialDownloadSendsEnqThenTheCheckedFrame)
{
    peer.setScript([](const QByteArray&) { return QList<QByteArray>{Ack}; });
    QByteArray frame = Hhc_FrameInit();
    ASSERT_TRUE(Hhc_Send(hhc, 1, vehicle(), frame));
    ASSERT_TRUE(peer.waitFrames(2));
    const QList<QByteArray> sent = peer.frames();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], QByteArray("\x05\x00\x00", 3));
    const QByteArray f = sent[1];
    ASSERT_EQ(f.size(), 255);
    EXPECT_EQ(f.mid(41, 6), QByteArray("000123"));
    int sum = 0;
    for (int i = 0; i < 253; ++i)
        sum += uint8_t(f[i]);
    EXPECT_EQ(sum % 256, 0);
    EXPECT_EQ(uint8_t(f[253]), ETX);
    EXPECT_EQ(uint8_t(f[254]), 0x0D);
    EXPECT_EQ(f[235], '0') << "diesel engine code 8";
}

TEST_F(HhcLinkTest, ASilentTerminalGetsFourEnqsAndTheNoAnswerMessage)
{
    step = 1000; // every look at the clock is a second later: each wait ends after a few looks
    QByteArray frame = Hhc_FrameInit();
    EXPECT_FALSE(Hhc_Send(hhc, 1, vehicle(), frame));
    ASSERT_TRUE(peer.waitFrames(4));
    // A later answered download shows that nothing more was written after the fourth ENQ.
    step = 1;
    peer.setScript([](const QByteArray&) { return QList<QByteArray>{Ack}; });
    ASSERT_TRUE(Hhc_Send(hhc, 1, vehicle(), frame));
    ASSERT_TRUE(peer.waitFrames(6));
    const QList<QByteArray> sent = peer.frames();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sent[i], QByteArray("\x05\x00\x00", 3)) << i;
    EXPECT_EQ(sent[5].size(), 255);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("送信に対する応答がありませんでした。\n   [ Code = 5-1-4 ]"));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("HHC送信"));
}

TEST_F(HhcLinkTest, AnOdometerOverSixDigitsIsNotSent)
{
    QByteArray frame = Hhc_FrameInit();
    EXPECT_FALSE(Hhc_FillFrame(frame, vehicle(1234567)).has_value());
    EXPECT_FALSE(Hhc_Send(hhc, 1, vehicle(1234567), frame));
    ASSERT_EQ(prompter.asked.size(), 1);
    peer.setScript([](const QByteArray&) { return QList<QByteArray>{Ack}; });
    ASSERT_TRUE(Hhc_Send(hhc, 1, vehicle(999999), frame));
    ASSERT_TRUE(peer.waitFrames(2));
    EXPECT_EQ(peer.frames().size(), 2) << "only the later download went out";
    EXPECT_EQ(peer.frames()[1].mid(41, 6), QByteArray("999999"));
}

TEST_F(HhcLinkTest, PdaFileCarriesABlankForTheCheckByte)
{
    QByteArray frame = Hhc_FrameInit();
    ASSERT_TRUE(Hhc_Send(hhc, 3, vehicle(), frame));
    const QByteArray file = readFile(settings::paths().HhcTempDir + u'/' + HhcSendFile_Name(CarA));
    ASSERT_EQ(file.size(), 255);
    EXPECT_EQ(uint8_t(file[252]), 0x20);
    EXPECT_EQ(file.mid(41, 6), QByteArray("000123"));
    EXPECT_TRUE(peer.frames().isEmpty());
}

// A send file refused (a character CP932 lacks) leaves no earlier file of the vehicle for the handheld to
// take: the vehicle's file of the previous send goes, and the clerk is told so.
TEST_F(HhcLinkTest, ARefusedPdaFileLeavesNoEarlierFileOfTheVehicle)
{
    QByteArray frame = Hhc_FrameInit();
    ASSERT_TRUE(Hhc_Send(hhc, 3, vehicle(), frame));
    const QString file = settings::paths().HhcTempDir + u'/' + HhcSendFile_Name(CarA);
    ASSERT_TRUE(QFile::exists(file));
    HhcVehicle v = vehicle();
    v.chassis = QStringLiteral("ABé-1");
    prompter.asked.clear();
    EXPECT_FALSE(Hhc_Send(hhc, 3, v, frame));
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("『車台番号』の「é」(U+00E9)はﾊﾝﾄﾞﾍﾙﾄﾞへの送信ﾃﾞｰﾀに書き込めない文字です｡\r\n"
                             "以前の送信ﾌｧｲﾙは削除しました｡"));
}

TEST_F(HhcLinkTest, UploadAnswersFramingAndCheckErrorsAndStoresTwoGoodBlocks)
{
    peer.write(QByteArray("\x05\x00\x00", 3));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    EXPECT_EQ(peer.replies()[0], Ack);
    EXPECT_EQ(Hhc_BlockIndex(hhc), 1);
    const struct {
        QByteArray sent;
        QByteArray answer;
        int state;
    } steps[] = {
        {block(ETX), QByteArray("\x15\x02\x00", 3), 1},        // block 1 must end with ETB
        {block(ETB, false), QByteArray("\x15\x01\x00", 3), 1}, // bad check byte
        {block(ETB), Ack, 2},                                  // the good repeat
        {block(ETB), QByteArray("\x15\x02\x00", 3), 2},        // block 2 must end with ETX
        {block(ETX), Ack, 0},
    };
    int n = 1;
    for (const auto& st : steps) {
        peer.write(st.sent);
        ++n;
        ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == n; })) << n;
        EXPECT_EQ(peer.replies()[n - 1], st.answer) << n;
        EXPECT_EQ(Hhc_BlockIndex(hhc), st.state) << n;
    }
    ASSERT_TRUE(pumpUntil([&] { return stored == 1; }));
    const QByteArray file =
        readFile(settings::paths().HhcTempDir + QStringLiteral("/H") + CarA + QStringLiteral(".bin"));
    ASSERT_EQ(file.size(), 510);
    EXPECT_EQ(file.left(255), block(ETB));
    EXPECT_EQ(file.mid(255), block(ETX));
}

TEST_F(HhcLinkTest, AStrayByteOnTheIdlePortDoesNotStopTheNextEnquiry)
{
    peer.write(QByteArray("\x41", 1));
    peer.write(QByteArray("\x05\x00\x00", 3));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    EXPECT_EQ(peer.replies()[0], Ack);
    EXPECT_EQ(Hhc_BlockIndex(hhc), 1);
}

TEST_F(HhcLinkTest, ABadBlockDrawsOneNakAndAnExtraByteNone)
{
    peer.write(QByteArray("\x05\x00\x00", 3));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    // A block that does not begin with STX: one NAK code 2 for the whole of it.
    QByteArray noStx = block(ETB);
    noStx[0] = 'X';
    peer.write(noStx);
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 2; }));
    // Block 1 with one byte too many: acknowledged once, nothing more.
    peer.write(block(ETB) + QByteArray(1, '\0'));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 3; }));
    peer.write(block(ETX));
    ASSERT_TRUE(pumpUntil([&] { return Hhc_BlockIndex(hhc) == 0 && peer.replies().size() >= 4; }));
    EXPECT_EQ(peer.replies(), (QList<QByteArray>{Ack, QByteArray("\x15\x02\x00", 3), Ack, Ack}));
}

TEST_F(HhcLinkTest, AnUploadIsStoredBeforeItsAckAndAFailedStoreIsRepeated)
{
    // The upload folder lies under a file: nothing can be kept there.
    writeFile(path(QStringLiteral("blocked")), "x");
    settings::paths().HhcTempDir = path(QStringLiteral("blocked/HhcTemp"));
    const QByteArray nak3("\x15\x03\x00", 3);
    peer.write(QByteArray("\x05\x00\x00", 3));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    peer.write(block(ETB));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 2; }));
    for (int n = 3; n <= 4; ++n) {
        peer.write(block(ETX));
        ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == n; }));
        EXPECT_EQ(peer.replies()[n - 1], nak3);
        EXPECT_EQ(Hhc_BlockIndex(hhc), 2); // the terminal repeats block 2
    }
    ASSERT_TRUE(pumpUntil([&] { return !prompter.asked.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.asked.size(), 1); // told once
    // The folder can be reached again: the repeat is stored, then acknowledged.
    settings::paths().HhcTempDir = path(QStringLiteral("HhcTemp"));
    peer.write(block(ETX));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 5 && stored == 1; }));
    EXPECT_EQ(peer.replies()[4], Ack);
    EXPECT_EQ(Hhc_BlockIndex(hhc), 0);
    EXPECT_EQ(
        readFile(settings::paths().HhcTempDir + QStringLiteral("/H") + CarA + QStringLiteral(".bin")).size(),
        510);
}

// The terminal standing in for the line: its result frame is stored before the ACK, or refused.
TEST_F(HhcLinkTest, AResultFrameOfTheTerminalIsStoredBeforeItsAck)
{
    setLine(0, 0);
    LineFrame f = Line_FrameStart(4);
    f.set(212, 7);
    f.set(213, 1);
    f.set(252, 0);
    QByteArray frame = f.bytes();
    frame[252] = char(Hhc_Bcc(frame));
    settings::sysIni().Line1FA2OADir = QStringLiteral("Q:\\LMS\\Line1\\FA2OA\\"); // mounted nowhere
    peer.write(QByteArray("\x05\x00\x00", 3));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    peer.write(frame);
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 2; }));
    EXPECT_EQ(peer.replies()[1], QByteArray("\x15\x03\x00", 3));
    EXPECT_EQ(lineState().LineRecvFlags, 0);
    ASSERT_TRUE(pumpUntil([&] { return !prompter.asked.isEmpty(); }));

    settings::sysIni().Line1FA2OADir = fa();
    peer.write(QByteArray("\x05\x00\x00", 3));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 3; }));
    peer.write(frame);
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 4; }));
    EXPECT_EQ(peer.replies()[3], Ack);
    EXPECT_EQ(readFile(fa() + QStringLiteral("L007-1.bin")), frame);
    EXPECT_EQ(lineState().LineRecvFlags, 2);
}

TEST(HhcRecvName, OnlyADisplayFormIdNamesTheFile)
{
    QByteArray good = *Hhc_FillFrame(Hhc_FrameInit(), vehicle());
    EXPECT_EQ(HhcRecvFile_Name(good), QStringLiteral("H") + CarA + QStringLiteral(".bin"));
    const QByteArray bad[] = {QByteArray("../"), QByteArray("\\a"), QByteArray("\x01\x02"), QByteArray("..")};
    for (const QByteArray& b : bad) {
        QByteArray f = good;
        f.replace(15, b.size(), b);
        EXPECT_EQ(HhcRecvFile_Name(f), kHhcUnknownFile) << b.toHex().toStdString();
    }
}

} // namespace
} // namespace lm::test
