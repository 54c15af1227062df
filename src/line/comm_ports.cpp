/*
 * Prepares the serial ports for the test lines and the handheld, tests whether a partner can be
 * reached, and sends the calibration command. CommPort_SettingFaults loads the port numbers into
 * the shared lineState and CommPort_Open opens the needed ones through the link's transport;
 * Comm_StatusChk then looks a port up by its number in that same state, so the ports must have
 * been opened before it is called. A port that cannot be used switches its partner off by setting
 * the line kind to 3 or the handheld kind to 0.
 */
#include "line/comm_ports.h"

#include "base/messages.h"
#include "line/line_builders.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "line/line_transport.h"
#include "platform/comm/serial_port.h"
#include "platform/env/prompter.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/net_ping.h"
#include "settings/sysinit_settings.h"

namespace lm::line
{

namespace
{
using lm::vb::kCrLf;

// With zero set the registry is not read. The result is written back either way, so an unused port
// or a bad value is stored as 0: "300" lies above 255 and becomes 0.
int readPort(const QString& key, bool zero)
{
    // A port number the setting cannot mean (no number, beyond any port) is no port.
    const int n =
        zero ? 0
             : int(vb::WholeIn(registry::GetSetting(QStringLiteral("Setting"), key, QStringLiteral("0")), 0,
                               255)
                       .value_or(0));
    registry::SaveSetting(QStringLiteral("Setting"), key, QString::number(n));
    return n;
}

QString portTag(int n)
{
    return QStringLiteral("【ＣＯＭ") + vb::StrConv(QString::number(n), vb::vbWide) + QStringLiteral("】");
}
} // namespace

// Changes the kinds it is given when it finds a fault, so a caller that wants to keep its own must
// pass copies. The needed flags are worked out before that and still tell what the settings asked
// for. An empty result means no fault.
QString CommPort_SettingFaults(int& lineKind, int& hhcKind, bool& port1Needed, bool& port2Needed)
{
    const auto& sys = settings::sysIni();
    const bool noLinePort = lineKind == 3 || lineKind == 5;
    port1Needed = !noLinePort && sys.LineConnectMode() != 1;
    const bool line2 = !noLinePort && sys.LineConnectMode() != 1 && sys.LineDouble == 1;
    // Port 2 serves either the second line or the handheld, so either one makes it needed.
    port2Needed = line2 || hhcKind == 1;
    auto& ports = lineState().ComPortNo;
    // Kind 5 needs no port but still has its number read, while kind 3 and LineConnectMode 1 store
    // 0.
    ports[0] = readPort(QStringLiteral("ComPort1"), lineKind == 3 || sys.LineConnectMode() == 1);
    ports[1] = readPort(QStringLiteral("ComPort2"),
                        hhcKind != 1 && (sys.LineConnectMode() == 1 || sys.LineDouble == 0));
    QStringList faults;
    const QString notSet = QStringLiteral("通信ポート番号が設定されていません｡");
    if (port1Needed && ports[0] == 0) {
        faults << sys.PortLabel1 + notSet;
        lineKind = 3;
    }
    if (port2Needed && ports[1] == 0) {
        faults << sys.PortLabel2 + notSet;
        hhcKind = 0;
    }
    // Unset ports are both 0 and were reported above, hence the test for nonzero. If both are set
    // to 3, neither partner can claim the port, so both are switched off.
    if (port1Needed && port2Needed && ports[0] != 0 && ports[0] == ports[1]) {
        faults << sys.PortLabel1 + QStringLiteral("用と") + sys.PortLabel2 +
                      QStringLiteral("用に同じ通信ポート番号は使えません｡");
        lineKind = 3;
        hhcKind = 0;
    }
    return faults.join(kCrLf);
}

// Tries the second port even when the first fails, so that one message can name both. Without
// showMsg a port that does not open still gives false and a changed kind, but no message appears.
bool CommPort_Open(LineLink& link, int& lineKind, int& hhcKind, bool showMsg)
{
    auto& sys = settings::sysIni();
    bool need1 = false, need2 = false;
    QString faults;
    QList<int> failing;
    if (showMsg) {
        faults = CommPort_SettingFaults(lineKind, hhcKind, need1, need2);
        if (!faults.isEmpty()) {
            // need1 is true only if the kind was not 3 beforehand, so a 3 found here was put there
            // by the check.
            if (lineKind == 3 && need1)
                failing << lineState().ComPortNo[0];
            if (hhcKind == 0 && need2)
                failing << lineState().ComPortNo[1];
        }
    } else {
        // The quiet call works on copies, so faults in the settings are passed over and leave the
        // caller's kinds alone. It is still needed, because it fills ComPortNo and the needed
        // flags.
        int l = lineKind, h = hhcKind;
        CommPort_SettingFaults(l, h, need1, need2);
    }
    if (faults.isEmpty()) {
        LineTransport& t = link.transport();
        t.closeAll();
        const auto& ports = lineState().ComPortNo;
        QStringList opened;
        const auto openOne = [&](int index, bool line) {
            QString error;
            // Number 0 counts as success because there is nothing to open; with messages on, a
            // needed port at 0 was already reported as a fault.
            if (ports[size_t(index)] == 0 || t.open(index, ports[size_t(index)], line, &error))
                return true;
            opened << QStringLiteral("COM") + QString::number(ports[size_t(index)]) + QStringLiteral("：") +
                          error + QStringLiteral("｡") + kCrLf +
                          (index == 0 ? sys.PortLabel1 : sys.PortLabel2) +
                          QStringLiteral("用に設定した通信ポート番号は使えません｡");
            failing << ports[size_t(index)];
            return false;
        };
        if (need1 && !openOne(0, true))
            lineKind = 3;
        if (need2 && !openOne(1, sys.LineDouble == 1 && hhcKind != 1))
            hhcKind = 0;
        faults = opened.join(kCrLf);
    }
    if (!faults.isEmpty()) {
        if (showMsg) {
            QString tags;
            for (int n : failing)
                tags += portTag(n);
            Msg_Critical(faults + kCrLf +
                             QStringLiteral("｢オプション｣⇒｢動作環境｣で通信ポート番号を設定して下さい｡"),
                         QStringLiteral("通信ポート初期化エラー ") + tags);
        }
        return false;
    }
    // The kinds are stored only after success, so a port that fails to open does not replace the
    // configured kinds with 3 or 0.
    if (showMsg) {
        sys.key.I[settings::sysinit::kLineCpu] = lineKind;
        sys.key.I[settings::sysinit::kHhcType] = hhcKind;
    }
    return true;
}

void CommPort_Close(LineLink& link)
{
    link.transport().closeAll();
}

// True means busy and already told to the user, so the caller only has to stop.
bool Comm_BusyChk()
{
    if (!lineState().CommBusy)
        return false;
    Msg_Exclamation(QStringLiteral("まだ通信中なので新たな通信処理は実行できません｡") + kCrLf +
                        QStringLiteral("前回の通信処理が終わってから再度実行して下さい｡"),
                    QStringLiteral("通信実行エラー"));
    return true;
}

namespace
{
// Returns false each time, so that the status check can report and leave in one statement.
bool unknownPartner()
{
    Msg_Exclamation(QStringLiteral("通信相手が不明です｡ 通信できません｡"),
                    QStringLiteral("通信ステータスエラー！"));
    return false;
}

QString lineHints()
{
    return QStringList{QStringLiteral("　・検査ライン制御盤の電源はONになっていますか？"),
                       QStringLiteral("　・延長キットを使っている場合その電源はONになっていますか？"),
                       QStringLiteral("　・校正中など検査ライン側が通信不能な状態ではありませんか？"),
                       QStringLiteral("　・パソコンと検査ラインは通信ケーブルで接続されていますか？"),
                       QStringLiteral("　・パソコン側の通信ポート番号は正しく設定されていますか？")}
        .join(kCrLf);
}

QString handheldHints()
{
    return QStringList{QStringLiteral("　・I/Oボックス前面スイッチはRS-232C側になっていますか？"),
                       QStringLiteral("　・I/Oボックスとハンドヘルドの電源はONになっていますか？"),
                       QStringLiteral("　・ハンドヘルド側はデータ受信待ちになっていますか？"),
                       QStringLiteral("　・ハンドヘルドはI/Oボックスに正しくセットされていますか？"),
                       QStringLiteral("　・パソコンとI/Oボックスは通信ケーブルで接続されていますか？"),
                       QStringLiteral("　・パソコン側の通信ポート番号は正しく設定されていますか？")}
        .join(kCrLf);
}
} // namespace

// With an empty path, number is a COM port number and not an index: for two lines on ports 3 and
// 4, number 4 selects index 1 and PortLabel2. With a path, the shared folder identifies the line
// and number is not used.
bool Comm_StatusChk(LineLink& link, int number, const QString& path)
{
    const auto& sys = settings::sysIni();
    const auto& ports = lineState().ComPortNo;
    for (;;) {
        QString label, hints, tail;
        bool reachable = true;
        if (path.isEmpty()) {
            const bool linePort =
                number == ports[0] && ports[0] != 0 && sys.LineCpu() != 3 && sys.LineCpu() != 5;
            const bool port2 = number == ports[1] && ports[1] != 0 &&
                               ((sys.LineDouble == 1 && sys.LineCpu() != 3 && sys.LineCpu() != 5) ||
                                (sys.LineDouble == 0 && sys.HhcType() == 1));
            if (!linePort && !port2)
                return unknownPartner();
            const int index = linePort ? 0 : 1;
            label = index == 0 ? sys.PortLabel1 : sys.PortLabel2;
            hints = index == 1 && sys.HhcType() == 1 && sys.LineDouble == 0 ? handheldHints() : lineHints();
            tail = QStringLiteral("これらに異常が無く何度やっても駄目なら通信ケーブルの断線か") + kCrLf +
                   QStringLiteral("通信関連デバイスの故障が考えられます｡");
            // Polled again on every round, since the partner may raise CTS while the message is on
            // screen. The cast is there because the pointer is held as const.
            const comm::SerialPort* p = link.transport().port(index);
            if (p)
                const_cast<comm::SerialPort*>(p)->pollPins();
            // A missing or closed port counts as unreachable just as a low CTS does, and leads to
            // the same hints.
            reachable = p && p->isOpen() && p->pins().cts;
        } else {
            // Line kind 3 passes at once, without a ping or a look at the path.
            if (sys.LineCpu() == 3)
                return true;
            // The comparison is exact, so the same folder written differently from the setting is
            // an unknown partner.
            if (path == sys.Line1_SharedDir)
                label = sys.PortLabel1;
            else if (path == sys.Line2_SharedDir)
                label = sys.PortLabel2;
            else
                return unknownPartner();
            hints = QStringList{QStringLiteral("　・パソコンやHUBからLANケーブルが抜けていませんか？"),
                                QStringLiteral("　・HUBや無線アクセスポイントの電源はONしていますか？"),
                                QStringLiteral("　・無線LANの場合その電波到達範囲外に出ていませんか？")}
                        .join(kCrLf);
            tail = QStringLiteral("これらに異常が無く何度やっても駄目ならLANケーブルの断線か") + kCrLf +
                   QStringLiteral("ネットワーク関連デバイスの故障が考えられます｡");
            reachable = settings::Net_Ping(path);
        }
        if (reachable)
            return true;
        const int answer = Msg_Exclamation(label + QStringLiteral("側と通信できる状態になっていません｡") +
                                               kCrLf + hints + kCrLf + kCrLf + tail,
                                           label + QStringLiteral("通信ステータスエラー！"), 1);
        // OK starts another round that tests everything again; another answer gives up.
        if (answer != AnsOk)
            return false;
    }
}

void Line_PcAbsentMsg()
{
    Msg_Exclamation(QStringLiteral("検査ラインと接続されているパソコンがネットワーク上に存在しません！") +
                        kCrLf +
                        QStringLiteral("電源がONしているかLANケーブルが抜けていないか確認して下さい！"),
                    QStringLiteral("検査ライン接続パソコン"));
}

void Line_CalibrateSend(LineLink& link)
{
    const auto& sys = settings::sysIni();
    const QString title = QStringLiteral("校正コマンド送信");
    int line = 0;
    if (sys.LineDouble == 1) {
        const int a = Msg_Custom(
            QStringLiteral("検査ライン側へ校正コマンドを送信します。どちらの検査ラインを校正しますか？") +
                kCrLf + kCrLf,
            title, 32, 3, std::nullopt, true, QStringLiteral("検査ライン①:検査ライン②:キャンセル:"));
        if (a == AnsYes)
            line = 0;
        else if (a == AnsNo)
            line = 1;
        else
            return;
    } else if (Msg_Info(QStringLiteral("検査ライン側へ校正コマンドを送信します。"), title, 1) != AnsOk) {
        return;
    }
    const int port = sys.LineDouble == 1 && line == 1 ? lineState().ComPortNo[1] : lineState().ComPortNo[0];
    // The empty path selects the serial check. It runs before the popup is shown, so giving up
    // here leaves no popup behind.
    if (!Comm_StatusChk(link, port, QString()))
        return;
    const QString label = line == 0 ? sys.PortLabel1 : sys.PortLabel2;
    CommPopup_Show(port, QStringLiteral("校正コマンドを") + label + QStringLiteral("へ送信中！"),
                   QString(label).replace(QStringLiteral("検査ライン"), QStringLiteral("LINE")));
    const LineEnv env = LineEnv::current();
    const settings::MesIniSettings& mes = settings::MesIni_Fresh(line);
    bool ok = true;
    // LineCpu 5 gets the calibration command alone. Otherwise the criteria frame goes first, with
    // empty vehicle and model records, and the command follows only if that frame was sent.
    if (env.LineCpu != 5)
        ok = link.transport().Line_FrameSend(Line_CriteriaFrame(mes, env, SharyoRec{}, CarModelRec{}, 1),
                                             line);
    if (ok)
        link.transport().Line_FrameSend(Line_CalibrateFrame(), line);
    // Reached whether or not the frames went out, so a failed send does not leave the popup
    // standing.
    CommPopup_Hide();
}

} // namespace lm::line
