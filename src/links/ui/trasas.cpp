#include "links/ui/trasas.h"

#include "base/config_paths.h"
#include "base/ext_process.h"
#include "base/messages.h"
#include "controls/ImNumber.h"
#include "measure/ui/sokkey_paint.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace lm::links
{

namespace
{

using lm::vb::kCrLf;
constexpr uint32_t kGreen = 0x00FF00, kRed = 0x0000FF; // 0x00BBGGRR

std::unique_ptr<QProcess>& bridge()
{
    static std::unique_ptr<QProcess> p;
    return p;
}

QString bridgeName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("GaugeBridge.exe");
#else
    return QStringLiteral("GaugeBridge");
#endif
}

void setStatusColour(uint32_t colour)
{
    if (QWidget* w = trasasState().indicators[2])
        measure::Sokkey_Paint(w, colour);
}

// Starts the bridge as our child, or finds one that runs (which is then not ours to stop).
bool bridgeRunning()
{
    if (bridge() && bridge()->state() != QProcess::NotRunning)
        return true;
    if (ExtProcess_Kill(bridgeName(), false) != 0)
        return true;
    const QString program = cfgpath::join(Trasas_Folder(), bridgeName());
    const QString title = QStringLiteral("外部ﾌﾟﾛｾｽ起動");
    if (!QFileInfo(program).isFile()) {
        Msg_Exclamation(QStringLiteral("トレサス連動プログラムが存在しません。") + kCrLf, title);
        return false;
    }
    auto p = std::make_unique<QProcess>();
    p->setWorkingDirectory(Trasas_Folder());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(program, {});
    if (!p->waitForStarted(10000)) {
        Msg_Exclamation(QStringLiteral("トレサス連動プログラム起動時にエラーが発生しました。") + kCrLf,
                        title);
        return false;
    }
    bridge() = std::move(p);
    return true;
}

} // namespace

void Gauge_Append(GaugeText& g, const QByteArray& bytes)
{
    QByteArray b = bytes;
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
        g.text = at >= 0 ? g.text.mid(at) : g.text.right(2);
    }
    if (g.text.size() > kGaugeTextCap)
        g.text.clear();
}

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
        if ((!test && t != QStringLiteral("STATE")) || i < 3 || i + 1 >= tokens.size())
            continue;
        events.push_back({tokens.at(i - 3) == QStringLiteral("TIRE") ? 0 : 1, test, tokens.at(i + 1)});
    }
    return events;
}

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

TrasasState& trasasState()
{
    static TrasasState s;
    return s;
}

clsWinSock& trasasSock()
{
    static clsWinSock sock;
    return sock;
}

QString Trasas_Folder()
{
    return cfgpath::join(settings::paths().ProgramDir, QStringLiteral("Trasas"));
}

bool Trasas_Start()
{
    TrasasState& t = trasasState();
    t.running = false;
    t.receiving = false;
    if (t.linkMode != 1)
        return false;
    QString text;
    if (const auto s = Trasas_ReadIni(cfgpath::join(Trasas_Folder(), QStringLiteral("Trasas.ini"))))
        t.settings = *s;
    else
        text = QStringLiteral("Trasas.ini") + QStringLiteral("の設定値が不正です");
    if (text.isEmpty() && !bridgeRunning())
        text = QStringLiteral("トレサス連動プログラムの起動ができません");
    if (!text.isEmpty()) {
        Msg_Critical(text + kCrLf + QStringLiteral("トレサス非連動として実行されます"),
                     QStringLiteral("トレサス連動開始処理"), 0);
        return false;
    }
    t.running = true;
    return true;
}

void Trasas_BindControls(QWidget* form)
{
    TrasasState& t = trasasState();
    t.form = form;
    for (int i = 0; i < 3; ++i) {
        t.targets[size_t(i)] = nullptr;
        t.indicators[size_t(i)] = nullptr;
    }
    trasasSock().setHWnd(form);
}

bool Trasas_Connect(bool ask)
{
    TrasasState& t = trasasState();
    if (ask) {
        int buttons = 4;
        if (Msg_Question(QStringLiteral("トレサスからデータを取得しますか？"), QStringLiteral("トレサス連動"),
                         buttons) == AnsNo)
            return false;
    }
    clsWinSock& s = trasasSock();
    s.setHostIP(t.settings.ip);
    s.setHostPort(t.settings.port);
    s.setLocalIP(QStringLiteral("---.---.---.---"));
    s.setLocalPort(QStringLiteral("0"));
    s.setTimeOut(t.settings.timeOut);
    s.setLogPath(t.settings.logPath);
    s.setSeqNo(-1);
    QString text;
    if (!s.WSK_Initalize())
        text = QStringLiteral("トレサス連動の通信初期化に失敗しました");
    if (s.IsStartup() && !s.WSK_Connect())
        text = QStringLiteral("トレサス連動の接続処理に失敗しました");
    if (s.IsConnect() && !s.WSK_SubClass(true, [](int event) {
            if (event == kFdRead)
                Trasas_Receive();
            else if (event == kFdClose)
                Trasas_Reconnect();
        }))
        text = QStringLiteral("サブクラス化設定に失敗しました");
    t.recv.clear();
    if (s.IsSubclass() && !s.WSK_BeginRecv())
        text = QStringLiteral("トレサス連動の受信開始処理に失敗しました");
    if (!text.isEmpty()) {
        Msg_Critical(text + kCrLf + QStringLiteral("トレサス連動") +
                         QStringLiteral("はトレサス非連動として実行されます"),
                     QStringLiteral("トレサス連動"), 0);
        return false;
    }
    t.receiving = s.IsEvent();
    return true;
}

void Trasas_SetControl(int slot, QWidget* indicator, QWidget* target)
{
    if (slot < 0 || slot > 2)
        return;
    TrasasState& t = trasasState();
    t.targets[size_t(slot)] = target;
    t.indicators[size_t(slot)] = indicator;
}

bool Trasas_Disconnect()
{
    clsWinSock& s = trasasSock();
    if (s.IsEvent())
        s.WSK_EndRecv();
    if (s.IsSubclass())
        s.WSK_SubClass(false);
    if (s.IsConnect())
        s.WSK_ShutDown();
    if (s.IsSocket())
        s.WSK_DisConnect();
    if (s.IsStartup())
        s.WSK_Close();
    trasasState().receiving = false;
    return s.ErrCol_Disp(true);
}

namespace
{

// Applies the events of a complete message; the text of a reading its field cannot take is returned.
QString applyEvents(const std::vector<GaugeEvent>& events)
{
    TrasasState& t = trasasState();
    QString refused;
    for (const GaugeEvent& e : events) {
        QWidget* indicator = t.indicators[size_t(e.slot)];
        if (!indicator)
            continue;
        if (!e.test) {
            indicator->setVisible(e.value == QStringLiteral("TRUE"));
            continue;
        }
        indicator->setVisible(true);
        auto* field = qobject_cast<ImNumber*>(t.targets[size_t(e.slot)].data());
        if (!field)
            continue;
        // A reading is a number in the range of the field it goes to; anything else leaves the field.
        if (const std::optional<double> v = vb::NumberIn(e.value, field->MinValue(), field->MaxValue()))
            field->setValue(*v);
        else
            refused = e.value;
    }
    return refused;
}

} // namespace

void Trasas_Receive()
{
    TrasasState& t = trasasState();
    // The socket tells once while bytes wait: everything it holds is read now, one 401-byte chunk at a
    // time, each complete message handled as it ends.
    QString refused;
    for (;;) {
        QByteArray buffer(401, '\0');
        const int32_t n = trasasSock().WSK_Recive2(buffer);
        if (n <= 0)
            break;
        Gauge_Append(t.recv, buffer.left(n));
        if (const std::optional<std::vector<GaugeEvent>> events = Gauge_TakeMessage(t.recv))
            if (const QString r = applyEvents(*events); !r.isEmpty())
                refused = r;
    }
    if (!refused.isEmpty())
        Msg_Exclamation(QStringLiteral("トレサスから受信した値[") + refused +
                            QStringLiteral("]は入力欄の範囲外のため入力しません｡"),
                        QStringLiteral("トレサス連動"), 0);
}

void Trasas_Reconnect()
{
    TrasasState& t = trasasState();
    if (t.reconnecting)
        return;
    t.reconnecting = true;
    for (int slot : {0, 1})
        if (QWidget* w = t.indicators[size_t(slot)])
            w->hide();
    setStatusColour(kRed);
    Trasas_Disconnect();
    QObject* context = t.form ? static_cast<QObject*>(t.form.data()) : nullptr;
    const auto connectAgain = [] {
        TrasasState& st = trasasState();
        st.reconnecting = false;
        if (st.running && Trasas_Connect(false))
            setStatusColour(kGreen);
    };
    // The bridge is given time to end and to start before the link connects again; the screen stays
    // responsive meanwhile.
    const auto restart = [context, connectAgain] {
        Trasas_Start();
        if (context)
            QTimer::singleShot(trasasState().pauseAfterStart, context, connectAgain);
        else
            trasasState().reconnecting = false;
    };
    if (context)
        QTimer::singleShot(t.pauseAfterDisconnect, context, restart);
    else
        t.reconnecting = false;
}

void Trasas_StopBridge()
{
    std::unique_ptr<QProcess>& p = bridge();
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
    const std::unique_ptr<QProcess>& p = bridge();
    return p && p->state() != QProcess::NotRunning ? p->processId() : 0;
}

} // namespace lm::links
