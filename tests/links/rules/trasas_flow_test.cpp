// The gauge link's flows without a screen: the start with its settings file and the bridge program (a real
// copy of the stand-in program, a file that cannot run, none), the connection after its question against a
// real bridge on 127.0.0.1, and the readings of a receive into fields of the test, the prompter answering.
#include "links/trasas_flow.h"

#include "links/host_peer.h"
#include "links/win_sock.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "store/job_db_fixture.h"
#include "support/fake_program.h"
#include "support/refusing_port.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <map>

namespace lm::test
{
namespace trasas_flow_test
{

using namespace links;

QByteArray units(const QString& text)
{
    QByteArray b;
    for (const QChar c : text) {
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}

template <typename F> bool waitFor(F&& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

const QString kNotLinked = QStringLiteral("トレサス連動開始処理|") + QStringLiteral("%1\r\n") +
                           QStringLiteral("トレサス非連動として実行されます");

class TrasasFlowTest : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        folder = path(QStringLiteral("Trasas"));
        QDir().mkpath(folder);
        link.linkMode = 1;
        // Only the bridge this test starts counts as running: another test's copy may run meanwhile.
        ports.running = [] { return Trasas_BridgePid() != 0; };
    }
    void TearDown() override
    {
        Trasas_StopBridge();
        JobDbTest::TearDown();
    }
    void writeSettings(quint16 port)
    {
        writeFile(
            folder + QStringLiteral("/Trasas.ini"),
            cp932::encode(QStringLiteral("[通信]\r\nIP=127.0.0.1\r\nPort=%1\r\nTimeOut=2000\r\n").arg(port)));
    }
    QString folder;
    GaugeLink link;
    GaugeBridgePorts ports = GaugeBridgePorts_Default();
};

TEST_F(TrasasFlowTest, TheStartTellsWhatKeepsTheLinkFromRunning)
{
    struct Case {
        const char* name;
        bool settings;
        enum { None, Runs, CannotRun } bridge;
        QStringList told;
    };
    const QString missing = QStringLiteral("外部ﾌﾟﾛｾｽ起動|トレサス連動プログラムが存在しません。\r\n");
    const QString failing =
        QStringLiteral("外部ﾌﾟﾛｾｽ起動|トレサス連動プログラム起動時にエラーが発生しました。\r\n");
    const QString noStart = kNotLinked.arg(QStringLiteral("トレサス連動プログラムの起動ができません"));
    const Case cases[] = {
        {"no settings file",
         false,
         Case::Runs,
         {kNotLinked.arg(QStringLiteral("Trasas.iniの設定値が不正です"))}},
        {"no bridge program", true, Case::None, {missing, noStart}},
        {"a bridge that cannot run", true, Case::CannotRun, {failing, noStart}},
        {"a bridge that starts", true, Case::Runs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        Trasas_StopBridge();
        prompter.asked.clear();
        if (c.settings)
            writeSettings(5000);
        if (c.bridge == Case::Runs)
            copyFakeProgram(folder, GaugeBridge_Name());
        if (c.bridge == Case::CannotRun) {
            // A file under the bridge's name that the system refuses to start.
            writeFile(folder + u'/' + GaugeBridge_Name(), QByteArray("not a program"));
            QFile(folder + u'/' + GaugeBridge_Name()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        const bool started = GaugeFlow_Start(link, folder, ports);
        EXPECT_EQ(prompter.titledTexts(), c.told);
        EXPECT_EQ(started, c.told.isEmpty());
        EXPECT_EQ(link.running, started);
        EXPECT_EQ(Trasas_BridgePid() != 0, started) << "the bridge is ours when we started it";
        if (started) {
            EXPECT_EQ(link.settings.ip, QStringLiteral("127.0.0.1"));
            EXPECT_EQ(link.settings.timeOut, 2000);
        }
    }

    // A link the settings do not use starts nothing and says nothing.
    Trasas_StopBridge();
    prompter.asked.clear();
    link.linkMode = 0;
    EXPECT_FALSE(GaugeFlow_Start(link, folder, ports));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(Trasas_BridgePid(), 0);
}

TEST_F(TrasasFlowTest, TheConnectionAsksFirstAndTellsAFailedStep)
{
    HostPeer bridge{1};
    QObject screen;
    clsWinSock sock;
    sock.setHWnd(&screen);
    int notified = 0;
    const GaugeSocketPorts socket = GaugeSocketPorts_Of(sock, [&](int) { ++notified; });
    link.settings = {QStringLiteral("127.0.0.1"), QString::number(bridge.port()), QString(), 2000};

    // No: nothing is connected.
    prompter.answer(AnsNo);
    EXPECT_FALSE(GaugeFlow_Connect(link, true, socket));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("トレサス連動|トレサスからデータを取得しますか？")});
    EXPECT_EQ(prompter.last().buttons, 4);
    EXPECT_FALSE(sock.IsConnect());

    // Yes: the screen is connected and receives; what came before is dropped.
    prompter.asked.clear();
    prompter.answer(AnsYes);
    link.recv.text = QStringLiteral("STX,TIRE");
    EXPECT_TRUE(GaugeFlow_Connect(link, true, socket));
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(link.receiving);
    EXPECT_TRUE(link.recv.text.isEmpty());
    ASSERT_TRUE(waitFor([&] { return bridge.last != nullptr; }));
    bridge.last->write(units(QStringLiteral("STX,TIRE,a,b,TEST,3.5,ETX")));
    bridge.last->flush();
    EXPECT_TRUE(waitFor([&] { return notified > 0; })) << "the socket's notifications reach the link";
    sock.WSK_EndRecv();
    sock.WSK_SubClass(false);
    sock.WSK_ShutDown();
    sock.WSK_DisConnect();
    sock.WSK_Close();

    // Without the question, against a port nobody listens on: told once, not receiving.
    const lm::test::RefusingPort closed;
    link.settings.port = QString::number(closed.port());
    prompter.asked.clear();
    link.receiving = false;
    EXPECT_FALSE(GaugeFlow_Connect(link, false, socket));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("トレサス連動|トレサス連動の接続処理に失敗しました\r\n") +
                          QStringLiteral("トレサス連動はトレサス非連動として実行されます")});
    EXPECT_FALSE(link.receiving);
}

// Fields of the test by slot: an indicator each, a number field on the tread slot only.
struct Fields {
    std::map<int, bool> shown{{0, false}, {1, false}, {2, false}};
    std::optional<double> tread;
    GaugeTargets targets()
    {
        GaugeTargets g;
        g.hasIndicator = [this](int slot) { return shown.count(slot) > 0; };
        g.showIndicator = [this](int slot, bool visible) { shown[slot] = visible; };
        g.fieldRange = [](int slot) -> std::optional<GaugeRange> {
            if (slot == 0)
                return GaugeRange{0, 99.9};
            return std::nullopt;
        };
        g.setField = [this](int slot, double v) {
            if (slot == 0)
                tread = v;
        };
        return g;
    }
};

TEST_F(TrasasFlowTest, AReceiveAppliesEveryMessageAndTellsEachRefusedReading)
{
    // Readings, a state and two readings the field cannot take, read 401 bytes at a time.
    QByteArray waiting = units(QStringLiteral("STX,TIRE,ID01,CH1,TEST,4.5,ETX")) +
                         units(QStringLiteral("STX,PAD,ID01,CH1,STATE,TRUE,ETX")) +
                         units(QStringLiteral("STX,TIRE,ID01,CH1,TEST,150,ETX"));
    for (int i = 1; i <= 10; ++i)
        waiting += units(QStringLiteral("STX,TIRE,ID01,CH1,TEST,%1,ETX").arg(i));
    waiting += units(QStringLiteral("STX,TIRE,ID01,CH1,TEST,-3,ETX"));
    ASSERT_GT(waiting.size(), 401);
    int reads = 0;
    const auto read = [&] {
        ++reads;
        const QByteArray chunk = waiting.left(401);
        waiting.remove(0, chunk.size());
        return chunk;
    };
    Fields fields;
    GaugeFlow_Receive(link, read, fields.targets());
    EXPECT_TRUE(waiting.isEmpty()) << "everything waiting is read at one notification";
    EXPECT_GT(reads, 2);
    EXPECT_EQ(fields.tread, 10.0) << "the last reading the field takes";
    EXPECT_TRUE(fields.shown[0]);
    EXPECT_TRUE(fields.shown[1]) << "the pad's state";
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral(
                  "トレサス連動|トレサスから受信した値[150]は入力欄の範囲外のため入力しません｡\r\n"
                  "トレサスから受信した値[-3]は入力欄の範囲外のため入力しません｡")})
        << "one message, naming every refused reading";

    // An empty reading is told, and does not hide a refusal before it in the same message.
    prompter.asked.clear();
    waiting = units(QStringLiteral("STX,TIRE,ID01,CH1,TEST,150,TIRE,ID01,CH1,TEST,,ETX"));
    GaugeFlow_Receive(link, read, fields.targets());
    EXPECT_EQ(fields.tread, 10.0);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral(
                  "トレサス連動|トレサスから受信した値[150]は入力欄の範囲外のため入力しません｡\r\n"
                  "トレサスから値のない測定値を受信したため入力しません｡")});

    // A state FALSE hides its indicator; a message that has not ended waits; nothing told.
    prompter.asked.clear();
    waiting = units(QStringLiteral("STX,TIRE,ID01,CH1,STATE,FALSE,ETX"));
    GaugeFlow_Receive(link, read, fields.targets());
    EXPECT_FALSE(fields.shown[0]);
    waiting = units(QStringLiteral("STX,TIRE,a,b,TE"));
    GaugeFlow_Receive(link, read, fields.targets());
    EXPECT_EQ(link.recv.text, QStringLiteral("STX,TIRE,a,b,TE"));
    EXPECT_EQ(fields.tread, 10.0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace trasas_flow_test
} // namespace lm::test
