#include "line/line_transport.h"

#include "line/line_files.h"

#include "line/line_fixture.h"
#include "platform/comm/serial_port.h"
#include "platform/env/env.h"
#include "support/pty_peer.h"

#include <QThread>

namespace lm::test
{
namespace
{

using namespace line;

// A frame as the line sends it: BCC over bytes 1-252 in byte 253.
QByteArray lineFrame(int function, int row)
{
    LineFrame f = Line_FrameStart(function);
    f.set(212, uint8_t(row));
    f.set(213, 1);
    f.set(252, 0);
    Bcc_Set(0, f);
    return f.bytes();
}

// A lamp of a port as the board is told of it.
struct LampEvent {
    int index;
    PortLamp lamp;
    bool on;
    bool operator==(const LampEvent&) const = default;
};

class LineTransportTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        setLine(0, 1);
        ASSERT_TRUE(peer.isValid());
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice2"), peer.device());
        // A clock that moves 1 ms per look: no send times out while the peer answers.
        env::setElapsedSource([this] { return ++clock; });
    }
    void TearDown() override
    {
        serial.transport().closeAll();
        comm::setPinSource({});
        LineTest::TearDown();
    }
    void openPort2()
    {
        QString error;
        ASSERT_TRUE(serial.transport().open(1, 2, true, &error)) << error.toStdString();
    }
    LinePorts recording()
    {
        LinePorts p;
        p.frameStored = [this] { ++stored; };
        p.lampChanged = [this](int index, PortLamp lamp, bool on) { lamps.append({index, lamp, on}); };
        return p;
    }

    // The frames the link signals stored and the lamps it lights, as the board is told of them, and the
    // link whose transport serves the line.
    int stored = 0;
    QList<LampEvent> lamps;
    LineLink serial{recording()};
    PtyPeer peer;
    qint64 clock = 0;
};

TEST_F(LineTransportTest, ResultFrameIsStoredBeforeItsAcknowledgement)
{
    openPort2();
    peer.write(lineFrame(4, 7));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1 && stored == 1; }));
    EXPECT_EQ(peer.replies()[0], QByteArray("\x06\x00\x00", 3));
    const QByteArray file = readFile(fa() + QStringLiteral("L007-1.bin"));
    EXPECT_EQ(file.size(), 255);
    EXPECT_EQ(uint8_t(file[211]), 7);
    EXPECT_EQ(lineState().LineRecvFlags, 2);
}

TEST_F(LineTransportTest, RefusedFramesAreAnsweredAndNotStored)
{
    openPort2();
    QByteArray badBcc = lineFrame(4, 7);
    badBcc[252] = char(badBcc[252] + 1);
    QByteArray badHeader = lineFrame(4, 7);
    badHeader[1] = 0;
    badHeader[2] = 0;
    LineFrame fixHeader(badHeader);
    fixHeader.set(253, 0);
    Bcc_Set(0, fixHeader);
    peer.write(badBcc);
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    peer.write(fixHeader.bytes());
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 2; }));
    EXPECT_EQ(peer.replies()[0], QByteArray("\x15\x02\x00", 3));
    EXPECT_EQ(peer.replies()[1], QByteArray("\x15\x03\x00", 3));
    EXPECT_TRUE(QDir(fa()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(LineTransportTest, LampsFollowTheModemLinesAndLightWhileDataMoves)
{
    comm::PinStates pins;
    comm::setPinSource([&](int) { return std::optional<comm::PinStates>(pins); });
    using Event = LampEvent;
    QList<Event>& events = lamps;
    openPort2();
    peer.write(lineFrame(4, 7));
    ASSERT_TRUE(pumpUntil([&] { return stored == 1; }));
    // The answer goes out with SD lit inside the handling of the received data, which RD brackets.
    const qsizetype sdOn = events.indexOf(Event{1, PortLamp::Sd, true});
    ASSERT_GE(sdOn, 1);
    EXPECT_EQ(events.value(sdOn + 1), (Event{1, PortLamp::Sd, false}));
    EXPECT_EQ(events.value(sdOn - 1), (Event{1, PortLamp::Rd, true}));
    EXPECT_EQ(events.value(sdOn + 2), (Event{1, PortLamp::Rd, false}));
    EXPECT_EQ(events.first(), (Event{1, PortLamp::Rd, true}));
    EXPECT_EQ(events.last(), (Event{1, PortLamp::Rd, false}));

    events.clear();
    pins.dsr = true;
    pins.cts = true;
    serial.transport().port(1)->pollPins();
    EXPECT_TRUE(events.contains(Event{1, PortLamp::Dsr, true}));
    EXPECT_TRUE(events.contains(Event{1, PortLamp::Cts, true}));
    EXPECT_FALSE(events.contains(Event{1, PortLamp::Cd, true}));
}

TEST_F(LineTransportTest, ReplySplitOverTwoChunksCompletesTheSend)
{
    openPort2();
    peer.setScript([](const QByteArray&) {
        return QList<QByteArray>{QByteArray("\x06", 1), QByteArray("\x00\x00", 2)};
    });
    EXPECT_TRUE(serial.transport().Line_FrameSend(Line_FrameStart(1), 1));
    EXPECT_EQ(peer.frames().size(), 1);
    EXPECT_TRUE(prompter.asked.isEmpty())
        << (prompter.asked.isEmpty() ? QString() : prompter.last().text).toStdString();
}

TEST_F(LineTransportTest, SilentLineGetsFourSendsAndOneMessage)
{
    openPort2();
    // Here the clock runs a second per look: each wait ends after four seconds of it.
    env::setElapsedSource([this] { return clock += 1000; });
    LineFrame f = Line_FrameStart(3);
    Bcc_Set(1, f);
    EXPECT_FALSE(serial.transport().Line_FrameSend(f, 1));
    ASSERT_TRUE(peer.waitFrames(4));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("LINE送信"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("送信に対する応答がありませんでした。\n   [ Code = 3-1-6 ]"));
    QThread::msleep(100); // nothing further goes out
    EXPECT_EQ(peer.frames().size(), 4);
}

TEST_F(LineTransportTest, NakOnEverySendShowsTheLinesReason)
{
    openPort2();
    peer.setScript([](const QByteArray&) { return QList<QByteArray>{QByteArray("\x15\x05\x00", 3)}; });
    EXPECT_FALSE(serial.transport().Line_FrameSend(Line_FrameStart(3), 1));
    EXPECT_EQ(peer.frames().size(), 4);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("これ以上は検査予約する事が出来ません。")));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("[ Code = 3-15-5 ]")));
}

TEST_F(LineTransportTest, UnwritableFolderRefusesTheFrameAndReportsOnce)
{
    openPort2();
    // The FA2OA folder is a file: nothing can be stored there.
    QDir(fa()).removeRecursively();
    writeFile(path(QStringLiteral("Line1/FA2OA")), "x");
    peer.write(lineFrame(4, 7));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    peer.write(lineFrame(4, 7));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 2 && !prompter.asked.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(peer.replies()[0], QByteArray("\x15\x03\x00", 3));
    EXPECT_EQ(peer.replies()[1], QByteArray("\x15\x03\x00", 3));
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(lineState().LineRecvFlags, 0);
}

// The frame goes where the poll reads it: the setting as this computer maps it. A folder it cannot reach
// (a drive letter mounted nowhere, no setting at all) takes nothing and the line is told to repeat.
TEST_F(LineTransportTest, AFrameIsStoredWhereThePollReadsOrRefused)
{
    openPort2();
    auto& s = settings::sysIni();
    s.Line1FA2OADir = QString(fa()).replace(u'/', u'\\'); // written on Windows
    peer.write(lineFrame(4, 7));
    ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == 1; }));
    EXPECT_EQ(peer.replies()[0], QByteArray("\x06\x00\x00", 3));
    EXPECT_EQ(readFile(fa() + QStringLiteral("L007-1.bin")).size(), 255);
    EXPECT_EQ(QDir(Line_SerialRecvDir()).canonicalPath(), QDir(fa()).canonicalPath()); // the poll's folder
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& setting : {QStringLiteral("Q:\\LMS\\Line1\\FA2OA\\"), QString()}) {
        s.Line1FA2OADir = setting;
        const int n = int(peer.replies().size());
        peer.write(lineFrame(4, 8));
        ASSERT_TRUE(pumpUntil([&] { return peer.replies().size() == n + 1; }));
        EXPECT_EQ(peer.replies()[n], QByteArray("\x15\x03\x00", 3)) << setting.toStdString();
    }
    ASSERT_TRUE(pumpUntil([&] { return !prompter.asked.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/L008-1.bin")));
}

} // namespace
} // namespace lm::test
