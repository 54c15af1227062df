/*
 * Takes the gauge link from its settings to readings in the screen's fields. GaugeFlow_Start reads
 * the settings into the GaugeLink and makes sure the bridge runs; GaugeFlow_Connect then opens the
 * socket with those settings, and GaugeFlow_Receive drains it on a notification. Received bytes
 * collect as text in GaugeText, a complete text becomes GaugeEvents, and these go to the targets.
 * The only state held outside GaugeLink is the process of a bridge started here, which
 * Trasas_StopBridge ends.
 */
#include "links/trasas_flow.h"

#include "links/win_sock.h"

#include "base/config_paths.h"
#include "base/ext_process.h"
#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "store/input_boundary.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <memory>

namespace lm::links
{

namespace
{

using lm::vb::kCrLf;

// Null means that no bridge was started here or that it was stopped; this is how Trasas_StopBridge
// leaves a bridge alone that was merely found running.
std::unique_ptr<QProcess>& bridgeProcess()
{
    static std::unique_ptr<QProcess> p;
    return p;
}

// The bridge runs: ours, or one found running (which is then not ours to stop), or started now.
bool bridgeUp(const QString& folder, const GaugeBridgePorts& ports)
{
    if (ports.running())
        return true;
    const QString program = cfgpath::join(folder, GaugeBridge_Name());
    const QString title = QStringLiteral("外部ﾌﾟﾛｾｽ起動");
    if (!ports.exists(program)) {
        Msg_Exclamation(QStringLiteral("トレサス連動プログラムが存在しません。") + kCrLf, title);
        return false;
    }
    if (!ports.start(program, folder)) {
        Msg_Exclamation(QStringLiteral("トレサス連動プログラム起動時にエラーが発生しました。") + kCrLf,
                        title);
        return false;
    }
    return true;
}

// Applies the events of a complete message; each reading its field cannot take (an empty one too) is
// added to `refused`.
void applyEvents(const std::vector<GaugeEvent>& events, const GaugeTargets& targets, QStringList& refused)
{
    for (const GaugeEvent& e : events) {
        // The indicator decides first: without one the event is dropped, and its reading is
        // neither set nor refused.
        if (!targets.hasIndicator(e.slot))
            continue;
        if (!e.test) {
            targets.showIndicator(e.slot, e.value == QStringLiteral("TRUE"));
            continue;
        }
        // A reading shows its indicator even if the value is then refused or the slot has no
        // number field.
        targets.showIndicator(e.slot, true);
        const std::optional<GaugeRange> range = targets.fieldRange(e.slot);
        if (!range)
            continue;
        // A reading is a number in the range of the field it goes to; anything else leaves the field.
        if (const std::optional<double> v = vb::NumberIn(e.value, range->min, range->max))
            targets.setField(e.slot, *v);
        else
            refused << e.value;
    }
}

// The message of the readings left out: each value named, an empty reading said as such.
QString refusalText(const QStringList& refused)
{
    QStringList lines;
    for (const QString& value : refused)
        lines << (value.trimmed().isEmpty()
                      ? QStringLiteral("トレサスから値のない測定値を受信したため入力しません｡")
                      : QStringLiteral("トレサスから受信した値[") + value +
                            QStringLiteral("]は入力欄の範囲外のため入力しません｡"));
    // Equal lines become one: three empty readings give a single line, while the refused values 12
    // and 99 give two.
    lines.removeDuplicates();
    return lines.join(kCrLf);
}

} // namespace

// Decodes by hand so that a unit split between two receives survives. Of a first chunk of 401
// bytes, 400 give 200 units and one byte is held; a second chunk of 401 then makes 402 bytes with
// it, which is 201 units and nothing left.
void Gauge_Append(GaugeText& g, const QByteArray& bytes)
{
    QByteArray b = bytes;
    // The held byte goes in front before the size is tested, since it decides whether the new
    // bytes end on a half unit.
    if (g.oddByte) {
        b.prepend(*g.oddByte);
        g.oddByte.reset();
    }
    if (b.size() % 2 != 0) {
        // The byte's partner comes with the next receive: later units stay aligned.
        g.oddByte = b.back();
        b.chop(1);
    }
    g.text = g.text.toUpper();
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        g.text += QChar(char16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8)));
    // A message starts with "STX": what comes before it is never handled, and the text never grows
    // past its cap.
    if (!g.text.startsWith(QStringLiteral("STX"))) {
        const qsizetype at = g.text.toUpper().indexOf(QStringLiteral("STX"));
        // Without a start the last two characters stay, as they may be the "ST" of a start whose
        // "X" is still to come.
        g.text = at >= 0 ? g.text.mid(at) : g.text.right(2);
    }
    // Only the text is emptied, not the odd byte, so the units that follow keep their alignment.
    if (g.text.size() > kGaugeTextCap)
        g.text.clear();
}

// Works on the whole text once it ends in "ETX", so two messages that came in one chunk are taken
// together. In "STX,TIRE,a,b,TEST,5.2,ETX" the keyword is token 4, token 1 is "TIRE", and the
// event is slot 0 with the value "5.2".
std::optional<std::vector<GaugeEvent>> Gauge_TakeMessage(GaugeText& g)
{
    if (!g.text.startsWith(QStringLiteral("STX")) || !g.text.endsWith(QStringLiteral("ETX")))
        return std::nullopt;
    const QStringList tokens = g.text.split(u',');
    g.text.clear();
    std::vector<GaugeEvent> events;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& t = tokens.at(i);
        const bool test = t == QStringLiteral("TEST");
        // The kind stands three tokens before the keyword and the value right after it; a keyword
        // too near either end is skipped, which keeps the at() calls below in range.
        if ((!test && t != QStringLiteral("STATE")) || i < 3 || i + 1 >= tokens.size())
            continue;
        events.push_back({tokens.at(i - 3) == QStringLiteral("TIRE") ? 0 : 1, test, tokens.at(i + 1)});
    }
    // An empty list still means that a message was taken, unlike nullopt, which leaves the text as
    // it was.
    return events;
}

// A missing TimeOut becomes 5000, whereas -1 makes the settings invalid. An empty LogPath is
// allowed and stays empty, which switches the socket's log off.
std::optional<TrasasSettings> Trasas_ReadIni(const QString& file)
{
    const QStringList keys = QStringLiteral("IP:Port:TimeOut:LogPath:").split(u':');
    const QString section = QStringLiteral("通信");
    TrasasSettings s;
    s.ip = ini::GetPrivateProfileString(section, keys[0], QString(), file).trimmed();
    if (s.ip.isEmpty())
        return std::nullopt;
    s.port = ini::GetPrivateProfileString(section, keys[1], QString(), file).trimmed();
    if (s.port.isEmpty())
        return std::nullopt;
    s.timeOut = ini::GetPrivateProfileInt(section, keys[2], 5000, file);
    if (s.timeOut == -1)
        return std::nullopt;
    s.logPath = ini::GetPrivateProfileString(section, keys[3], QString(), file).trimmed();
    if (!s.logPath.isEmpty())
        s.logPath = cfgpath::withTrailingSeparator(cfgpath::toLocal(s.logPath));
    return s;
}

QString GaugeBridge_Name()
{
#ifdef Q_OS_WIN
    return QStringLiteral("GaugeBridge.exe");
#else
    return QStringLiteral("GaugeBridge");
#endif
}

GaugeBridgePorts GaugeBridgePorts_Default()
{
    GaugeBridgePorts p;
    p.running = [] {
        const std::unique_ptr<QProcess>& ours = bridgeProcess();
        // A bridge of ours that has ended does not count; the search by name then decides.
        if (ours && ours->state() != QProcess::NotRunning)
            return true;
        return ExtProcess_Kill(GaugeBridge_Name(), false) != 0;
    };
    p.exists = [](const QString& program) { return QFileInfo(program).isFile(); };
    p.start = [](const QString& program, const QString& folder) {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(folder);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(program, {});
        // The process is stored only once it has started; on failure the local pointer deletes it
        // and the stored one stays as it was.
        if (!process->waitForStarted(10000))
            return false;
        bridgeProcess() = std::move(process);
        return true;
    };
    return p;
}

// Asks the bridge to end and kills it if it still runs after 3 seconds, so the caller is held for
// about 6 seconds at most. A second call finds no process and does nothing.
void Trasas_StopBridge()
{
    std::unique_ptr<QProcess>& p = bridgeProcess();
    if (!p)
        return;
    if (p->state() != QProcess::NotRunning) {
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
    p.reset();
}

qint64 Trasas_BridgePid()
{
    const std::unique_ptr<QProcess>& p = bridgeProcess();
    return p && p->state() != QProcess::NotRunning ? p->processId() : 0;
}

bool GaugeFlow_Start(GaugeLink& t, const QString& folder, const GaugeBridgePorts& ports)
{
    // Both flags fall first, so each false return below leaves the link marked as not running.
    t.running = false;
    t.receiving = false;
    if (t.linkMode != 1)
        return false;
    QString text;
    if (const auto s = Trasas_ReadIni(cfgpath::join(folder, QStringLiteral("Trasas.ini"))))
        t.settings = *s;
    else
        text = QStringLiteral("Trasas.ini") + QStringLiteral("の設定値が不正です");
    // The bridge is tried only with valid settings. When it fails, bridgeUp has already told the
    // cause, and the message below adds what follows from it.
    if (text.isEmpty() && !bridgeUp(folder, ports))
        text = QStringLiteral("トレサス連動プログラムの起動ができません");
    if (!text.isEmpty()) {
        Msg_Critical(text + kCrLf + QStringLiteral("トレサス非連動として実行されます"),
                     QStringLiteral("トレサス連動開始処理"), 0);
        return false;
    }
    t.running = true;
    return true;
}

bool GaugeFlow_Connect(GaugeLink& t, bool ask, const GaugeSocketPorts& ports)
{
    if (ask) {
        int buttons = 4;
        if (Msg_Question(QStringLiteral("トレサスからデータを取得しますか？"), QStringLiteral("トレサス連動"),
                         buttons) == AnsNo)
            return false;
    }
    QString text = ports.open(t.settings);
    // What arrived before belongs to no message of this connection.
    t.recv.clear();
    // Called even after a failed open. With GaugeSocketPorts_Of it then does nothing as long as no
    // procedure is installed, and the text of the failed open stays.
    if (const QString failed = ports.beginReceive(); !failed.isEmpty())
        text = failed;
    if (!text.isEmpty()) {
        Msg_Critical(text + kCrLf + QStringLiteral("トレサス連動") +
                         QStringLiteral("はトレサス非連動として実行されます"),
                     QStringLiteral("トレサス連動"), 0);
        return false;
    }
    t.receiving = ports.receiving();
    return true;
}

// The lambdas hold the socket by reference, so it has to outlive the ports.
GaugeSocketPorts GaugeSocketPorts_Of(clsWinSock& s, std::function<void(int event)> proc)
{
    GaugeSocketPorts p;
    // Each step runs only if the flag of the step before it is set, so a failure skips the rest
    // and its text is returned. The settings go in first because the initialisation already uses
    // the log path.
    p.open = [&s, proc](const TrasasSettings& settings) {
        s.setHostIP(settings.ip);
        s.setHostPort(settings.port);
        // A placeholder for the log until WSK_Connect puts in the socket's own address and port.
        s.setLocalIP(QStringLiteral("---.---.---.---"));
        s.setLocalPort(QStringLiteral("0"));
        s.setTimeOut(settings.timeOut);
        s.setLogPath(settings.logPath);
        s.setSeqNo(-1);
        QString text;
        if (!s.WSK_Initalize())
            text = QStringLiteral("トレサス連動の通信初期化に失敗しました");
        if (s.IsStartup() && !s.WSK_Connect())
            text = QStringLiteral("トレサス連動の接続処理に失敗しました");
        if (s.IsConnect() && !s.WSK_SubClass(true, proc))
            text = QStringLiteral("サブクラス化設定に失敗しました");
        return text;
    };
    p.beginReceive = [&s] {
        return s.IsSubclass() && !s.WSK_BeginRecv()
                   ? QStringLiteral("トレサス連動の受信開始処理に失敗しました")
                   : QString();
    };
    p.receiving = [&s] { return s.IsEvent(); };
    return p;
}

// Both 0 (closed) and -1 (nothing waiting, or no socket) become an empty array, which ends the
// loop of GaugeFlow_Receive.
QByteArray GaugeSocket_Read(clsWinSock& s)
{
    QByteArray buffer(401, '\0');
    const int32_t n = s.WSK_Recive2(buffer);
    return n > 0 ? buffer.left(n) : QByteArray();
}

void GaugeFlow_Receive(GaugeLink& t, const std::function<QByteArray()>& read, const GaugeTargets& targets)
{
    // The socket tells once while bytes wait: everything it holds is read now, each complete message
    // handled as it ends.
    QStringList refused;
    // A fault ends the loop but undoes nothing: readings already set stay in their fields, and
    // those refused before it are still told below.
    const std::optional<InputFault> fault = Input_Read([&] {
        for (;;) {
            const QByteArray chunk = read();
            if (chunk.isEmpty())
                break;
            Gauge_Append(t.recv, chunk);
            if (const std::optional<std::vector<GaugeEvent>> events = Gauge_TakeMessage(t.recv))
                applyEvents(*events, targets, refused);
        }
    });
    QString text = refusalText(refused);
    if (fault) {
        // What was received so far is dropped; the next message starts afresh.
        t.recv = GaugeText{};
        text += (text.isEmpty() ? QString() : kCrLf) +
                QStringLiteral("トレサスから受信したデータを読み取れません｡") + kCrLf +
                InputFault_Text(*fault);
    }
    if (!text.isEmpty())
        Msg_Exclamation(text, QStringLiteral("トレサス連動"), 0);
}

} // namespace lm::links
