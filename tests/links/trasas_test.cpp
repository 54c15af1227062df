// The tread and pad gauge link: the message text as it arrives in pieces, the settings file, and the
// link against a bridge on 127.0.0.1 that sends readings, closes and is connected again.
#include "links/ui/trasas.h"

#include "controls/ImNumber.h"
#include "host_peer.h"
#include "links_fixture.h"
#include "support/fake_program.h"

#include <QProcess>
#include <QWidget>

namespace lm::test
{
namespace
{

using namespace links;

// Writes each character low byte first, whatever the byte order of the machine: 3 becomes 33 00 in
// hex. The tests need the bytes themselves in order to cut a message in the middle of a character.
QByteArray utf16(const QString& text)
{
    QByteArray b;
    for (const QChar c : text) {
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}

TEST(GaugeText, AMessageInTwoPiecesWithAnOddSplitIsHandledWhole)
{
    const QByteArray all = utf16(QStringLiteral("STX,TIRE,a,b,TEST,3.5,ETX"));
    GaugeText g;
    // Nine bytes are the four characters of "STX," and the low byte of the T that follows. The
    // single byte has to wait for its other half; if it were dropped, all later characters would
    // be shifted by one byte.
    Gauge_Append(g, all.left(9));
    EXPECT_FALSE(Gauge_TakeMessage(g).has_value());
    Gauge_Append(g, all.mid(9));
    const auto events = Gauge_TakeMessage(g);
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 1u);
    // TIRE is slot 0 and PAD is slot 1. The word TEST sets the flag that tells a measured value
    // from a STATE message, and the value stays text in both.
    EXPECT_EQ((*events)[0].slot, 0);
    EXPECT_TRUE((*events)[0].test);
    EXPECT_EQ((*events)[0].value, QStringLiteral("3.5"));
    EXPECT_TRUE(g.text.isEmpty());

    GaugeText pad;
    Gauge_Append(pad, utf16(QStringLiteral("noiseSTX,PAD,x,y,STATE,FALSE,ETX")));
    const auto state = Gauge_TakeMessage(pad);
    ASSERT_TRUE(state.has_value()) << "text before STX is dropped";
    ASSERT_EQ(state->size(), 1u);
    EXPECT_EQ((*state)[0].slot, 1);
    EXPECT_FALSE((*state)[0].test);
    EXPECT_EQ((*state)[0].value, QStringLiteral("FALSE"));

    GaugeText junk;
    // Nothing here begins a message, so the 10,000 characters must not pile up. Two characters may
    // remain, as many as a cut-off beginning of STX can have.
    for (int i = 0; i < 100; ++i)
        Gauge_Append(junk, utf16(QString(100, u'z')));
    EXPECT_LE(junk.text.size(), 2) << "text without a start never grows";
    // Here a message has begun but its ETX never comes. The text has to be kept for a while, and
    // only the cap limits it.
    GaugeText open;
    Gauge_Append(open, utf16(QStringLiteral("STX,")));
    for (int i = 0; i < 50; ++i)
        Gauge_Append(open, utf16(QString(100, u'z')));
    EXPECT_LE(open.text.size(), kGaugeTextCap);
}

TEST(GaugeSettings, TheSettingsFileAndItsInvalidValues)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Trasas.ini"));
    // Each call rewrites the same file with the one section in code page 932 and reads it back, so
    // a body lists just the keys under test.
    const auto write = [&](const QString& body) {
        writeFile(file, cp932::encode(QStringLiteral("[通信]\r\n") + body));
        return Trasas_ReadIni(file);
    };
    const auto s = write(QStringLiteral("IP=127.0.0.1\r\nPort=5000\r\n"));
    ASSERT_TRUE(s.has_value());
    // The 5000 checked here is the value used when TimeOut is left out, not the port that has the
    // same number in this body.
    EXPECT_EQ(s->timeOut, 5000) << "TimeOut missing";
    EXPECT_TRUE(s->logPath.isEmpty());
    // A negative TimeOut, a missing port or a missing address makes the settings as a whole
    // invalid, whereas a missing log path merely stays empty.
    EXPECT_FALSE(write(QStringLiteral("IP=127.0.0.1\r\nPort=5000\r\nTimeOut=-1\r\n")).has_value());
    EXPECT_FALSE(write(QStringLiteral("IP=127.0.0.1\r\n")).has_value());
    EXPECT_FALSE(write(QStringLiteral("Port=5000\r\n")).has_value());
}

// The link runs against a peer in the test itself: its port goes into Trasas.ini, Trasas_Start
// reads the file, and what the test writes to bridge.last comes out in `field` or at the
// indicators.
class TrasasLinkTest : public LinksTest
{
protected:
    void SetUp() override
    {
        LinksTest::SetUp();
        TrasasState& t = gauge;
        // Mode 1 switches the link on; with 0 Trasas_Start declines without a message. The pauses
        // are cut to 10 to keep the reconnect test short.
        t.linkMode = 1;
        t.pauseAfterDisconnect = 10;
        t.pauseAfterStart = 10;
        QDir().mkpath(Trasas_Folder());
        // The file must be there before Trasas_Start reads it. The peer is a member and exists
        // before SetUp runs, so its port is already known.
        writeFile(
            Trasas_Folder() + QStringLiteral("/Trasas.ini"),
            cp932::encode(
                QStringLiteral("[通信]\r\nIP=127.0.0.1\r\nPort=%1\r\nTimeOut=2000\r\n").arg(bridge.port())));
        copyFakeProgram(Trasas_Folder(), QStringLiteral("GaugeBridge"));
        field = new ImNumber(&form);
        // The range of the field decides which readings are refused: 0 and 99.9 are the limits
        // that -3 and 150 break.
        field->setRange(0, 99.9);
        field->setInputDecimals(1);
        for (QWidget*& w : indicators)
            w = new QWidget(&form);
    }
    void TearDown() override
    {
        // The link is ended while the form, the field and the indicators it is bound to still
        // exist; they are destroyed only after TearDown.
        Trasas_Disconnect(gauge);
        Trasas_StopBridge();
        LinksTest::TearDown();
    }
    void connectScreen()
    {
        ASSERT_TRUE(Trasas_Start(gauge));
        Trasas_BindControls(gauge, &form);
        ASSERT_TRUE(Trasas_Connect(gauge, false));
        Trasas_SetControl(gauge, 0, indicators[0], field);
        Trasas_SetControl(gauge, 1, indicators[1], nullptr);
        Trasas_SetControl(gauge, 2, indicators[2], nullptr);
        // The tests write to bridge.last right away, so the helper returns only after the peer has
        // accepted. An ASSERT that fails in here leaves the helper, not the test that called it.
        ASSERT_TRUE(pumpUntil([&] { return bridge.last != nullptr; }));
    }
    // The test's own link, as the main window owns the program's.
    TrasasState gauge;
    HostPeer bridge{1};
    QWidget form;
    ImNumber* field = nullptr;
    std::array<QWidget*, 3> indicators{};
};

TEST_F(TrasasLinkTest, AReadingInTwoPacketsGoesIntoTheBoundField)
{
    connectScreen();
    // Hidden first, so that the reading has to show it again. isHidden reads the widget's own
    // flag, while isVisible would be false in any case as the form is never shown.
    indicators[0]->hide();
    const QByteArray msg = utf16(QStringLiteral("STX,TIRE,a,b,TEST,3.5,ETX"));
    // Seven bytes end in the middle of the first comma. The wait that follows makes sure they were
    // received before the rest is sent, otherwise both parts could arrive as one.
    bridge.last->write(msg.left(7));
    bridge.last->flush();
    ASSERT_TRUE(pumpUntil([&] { return !gauge.recv.text.isEmpty() || gauge.recv.oddByte; }));
    bridge.last->write(msg.mid(7));
    bridge.last->flush();
    ASSERT_TRUE(pumpUntil([&] { return field->Value().toDouble() == 3.5; }));
    EXPECT_FALSE(indicators[0]->isHidden());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(TrasasLinkTest, ABurstOfReadingsIsReadWholeAtOneNotification)
{
    connectScreen();
    // Twelve readings at once (720 bytes): more than one receive of 401 bytes, one notification.
    QByteArray burst;
    // The readings run from 2.1 to 3.2 and are formatted to one decimal, so the text is exact in
    // spite of the division. The field ends at 3.2 only if the twelfth message was read too.
    for (int i = 1; i <= 12; ++i)
        burst +=
            utf16(QStringLiteral("STX,TIRE,ID01,CH1,TEST,%1,ETX").arg(QString::number(i / 10.0 + 2, 'f', 1)));
    ASSERT_GT(burst.size(), 401);
    bridge.last->write(burst);
    bridge.last->flush();
    EXPECT_TRUE(pumpUntil([&] { return field->Value().toDouble() == 3.2; }))
        << "the last reading of the burst";
    EXPECT_TRUE(gauge.recv.text.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(TrasasLinkTest, AReadingOutsideItsFieldsRangeLeavesTheFieldAndIsTold)
{
    connectScreen();
    // An accepted 4.5 comes first, so the field has a value that a refused reading could overwrite
    // or empty.
    bridge.last->write(utf16(QStringLiteral("STX,TIRE,ID01,CH1,TEST,4.5,ETX")));
    bridge.last->flush();
    ASSERT_TRUE(pumpUntil([&] { return field->Value().toDouble() == 4.5; }));
    for (const QString& reading : {QStringLiteral("150"), QStringLiteral("-3"), QStringLiteral("1e999")}) {
        // Without the clearing, the message of the previous reading would end the wait before this
        // one had been handled.
        prompter.asked.clear();
        bridge.last->write(
            utf16(QStringLiteral("STX,TIRE,ID01,CH1,TEST,") + reading + QStringLiteral(",ETX")));
        bridge.last->flush();
        ASSERT_TRUE(pumpUntil([&] { return !prompter.asked.isEmpty(); })) << reading.toStdString();
        EXPECT_EQ(prompter.last().text, QStringLiteral("トレサスから受信した値[") + reading +
                                            QStringLiteral("]は入力欄の範囲外のため入力しません｡"));
        EXPECT_EQ(field->Value().toDouble(), 4.5) << "the field keeps its value, not emptied";
    }
}

TEST_F(TrasasLinkTest, AClosedConnectionTurnsRedAndGreenAfterTheReconnect)
{
    connectScreen();
    // `last` moves on to the new connection after the reconnect, so the socket to close is kept
    // separately.
    QTcpSocket* first = bridge.last;
    first->disconnectFromHost();
    // The third indicator carries the state of the connection. The test only closes the socket and
    // waits for red, then green; the link connects again by itself.
    ASSERT_TRUE(pumpUntil([&] { return indicators[2]->styleSheet().contains(QStringLiteral("#ff0000")); }));
    ASSERT_TRUE(pumpUntil([&] { return indicators[2]->styleSheet().contains(QStringLiteral("#00ff00")); }));
    EXPECT_EQ(bridge.connections, 2);
    EXPECT_TRUE(gauge.receiving);
    // No control is set again after the reconnect, so this reading can reach the field only
    // through the bindings made before.
    const QByteArray msg = utf16(QStringLiteral("STX,TIRE,a,b,TEST,4.2,ETX"));
    bridge.last->write(msg);
    bridge.last->flush();
    EXPECT_TRUE(pumpUntil([&] { return field->Value().toDouble() == 4.2; })) << "the targets stay bound";
}

TEST_F(TrasasLinkTest, ABridgeThatRanBeforeIsNotOursToStop)
{
    // A program of the bridge's name is already running when the link starts. The link uses it
    // without starting its own, so its process number stays 0 and stopping the bridge must leave
    // the other one alone.
    QProcess other;
    other.start(Trasas_Folder() + QStringLiteral("/GaugeBridge"),
                {QStringLiteral("exit"), QStringLiteral("0"), QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    ASSERT_TRUE(Trasas_Start(gauge));
    EXPECT_EQ(Trasas_BridgePid(), 0);
    Trasas_StopBridge();
    EXPECT_EQ(other.state(), QProcess::Running);
    other.kill();
    other.waitForFinished();

    // Switched off, the link declines silently. Switched on without its settings file, it declines
    // too, but tells the user.
    gauge.linkMode = 0;
    EXPECT_FALSE(Trasas_Start(gauge));
    EXPECT_TRUE(prompter.asked.isEmpty());
    gauge.linkMode = 1;
    QFile::remove(Trasas_Folder() + QStringLiteral("/Trasas.ini"));
    EXPECT_FALSE(Trasas_Start(gauge));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("Trasas.iniの設定値が不正です\r\nトレサス非連動として実行されます"));
}

TEST_F(TrasasLinkTest, WhatTheBridgeSendsBeforeTheReceiveStartsIsReadToo)
{
    // The bridge reports its state the moment it accepts the connection.
    bridge.greet = [](QTcpSocket* c) {
        c->write(utf16(QStringLiteral("STX,TIRE,ID01,CH1,STATE,TRUE,ETX")));
        c->flush();
    };
    ASSERT_TRUE(Trasas_Start(gauge));
    Trasas_BindControls(gauge, &form);
    ASSERT_TRUE(Trasas_Connect(gauge, false));
    Trasas_SetControl(gauge, 0, indicators[0], field);
    ASSERT_TRUE(pumpUntil([&] { return bridge.last != nullptr && gauge.recv.text.isEmpty(); }));
    // A second message that reaches the field shows that the greeting did not hold up what came
    // after it.
    bridge.last->write(utf16(QStringLiteral("STX,TIRE,ID01,CH1,TEST,3.5,ETX")));
    bridge.last->flush();
    EXPECT_TRUE(pumpUntil([&] { return field->Value().toDouble() == 3.5; }));
}

} // namespace
} // namespace lm::test
