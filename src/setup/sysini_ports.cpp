/*
 * Keeps the serial-port part of a SysIniSnapshot: the rows of two port lists, the two chosen
 * numbers, and the flags that show, enable and blink the fetch button. Ports_Fill starts both
 * lists from the ports in force and may go on to Ports_Fetch, which widens them after a question.
 * PortsFetched then ends the blinking for good. The numbers stay in the snapshot until a
 * registration stores them.
 */
#include "setup/sysini_ports.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/comm/serial_port.h"
#include "platform/env/prompter.h"
#include "platform/registry/registry.h"
#include "settings/mesinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QFileInfo>

namespace lm::setup
{

namespace
{

constexpr int kMaxPort = 16;

// A row is "value;text" with the number on both sides, so 3 gives "3;3".
QString portRow(int n)
{
    return QString::number(n) + u';' + QString::number(n);
}

} // namespace

bool Port_Usable(int portNo)
{
    const QString device = comm::Port_Device(portNo);
    if (comm::Port_List().contains(device))
        return true;
    // A device mapped to this number by hand (a USB adapter, a pseudo-terminal) counts when it is there.
    const QString mapped =
        registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice%1").arg(portNo));
    return !mapped.isEmpty() && QFileInfo::exists(mapped);
}

// With mine 5 and other 2 the rows are 0, 2, 5, ascending; with mine 5 and other 0 they are 0 and
// 5. A link without a port gets the unconnected row alone.
QStringList PortRows_InUse(int mine, int other)
{
    QStringList rows{QStringLiteral("0;未接続")};
    if (mine == 0 || mine == other)
        return rows;
    if (other == 0) {
        rows << portRow(mine);
        return rows;
    }
    rows << portRow(std::min(mine, other)) << portRow(std::max(mine, other));
    return rows;
}

void Ports_Fill(SysIniSnapshot& s)
{
    const std::array<int, 2>& held = s.ctx.ComPortNo;
    // The same two ports with the roles swapped, so each list is built from its own link's side.
    s.portRows = {PortRows_InUse(held[0], held[1]), PortRows_InUse(held[1], held[0])};
    const settings::SysIniSettings& sys = settings::sysIni();
    const int kind = sys.LineCpu();
    if (s.ctx.ModemPc == 0 && (sys.HhcType() == 1 || sys.LineConnectMode() == 0) && kind != 3 && kind != 5)
        Ports_Fetch(s);
    s.ChosenPorts = held;
}

void Ports_Fetch(SysIniSnapshot& s)
{
    int buttons = 4;
    if (Msg_Question(
            QStringLiteral("このコンピューターにモデムが搭載されているとフリーズするかもしれません｡\r\n"
                           "フリーズした時はルメスタシステムを強制終了してから開き直して下さい｡\r\n"
                           "このまま処理を続けて使用できる通信ポート番号を取得しますか？"),
            QStringLiteral("通信ポート№リスト更新"), buttons) != AnsYes)
        return;
    const std::array<int, 2>& held = s.ctx.ComPortNo;
    for (QStringList& rows : s.portRows) {
        rows = {QStringLiteral("0;未接続")};
        // The held ports are listed without calling portUsable, and an empty portUsable leaves
        // just those. The loop starts at 1, so a held 0 adds no row.
        for (int n = 1; n <= kMaxPort; ++n)
            if (n == held[0] || n == held[1] || (s.ctx.portUsable && s.ctx.portUsable(n)))
                rows << portRow(n);
    }
    s.fetchAlert = false;
    s.blinkTimer = false;
    // SysIni_Apply also reads this flag: after a fetch the ports are stored and opened again even
    // when the numbers did not change.
    s.PortsFetched = true;
}

void Ports_Chosen(SysIniSnapshot& s, int index, int portNo)
{
    // Out-of-range numbers are pulled to the nearest end: 20 becomes 16 and -1 becomes 0. The
    // index must be 0 or 1.
    s.ChosenPorts[size_t(index)] = std::clamp(portNo, 0, kMaxPort);
}

void Ports_ModemRule(SysIniSnapshot& s)
{
    const int k = s.lineKind.isEmpty() ? -1 : s.lineKind.toInt();
    const bool tcp = s.protocol == QStringLiteral("1");
    // hhcKind 1 needs ports whatever the line is. Otherwise protocol "1" or line kind 3 or 5 does
    // without them: hhcKind 0 with kind 4 and protocol "1" gives false.
    const bool needed = !(s.hhcKind.toInt() != 1 && (tcp || k == 3 || k == 5));
    s.portLists = needed && s.line[LoModem].value == 0;
    s.fetchEnabled = s.portLists;
    s.fetchAlert = false;
    SysCheck& modem = s.line[LoModem];
    modem.enabled = s.portFramesEnabled;
    if (!modem.enabled)
        modem.value = 0;
    s.blinkTimer = modem.value == 0;
}

void Ports_PageShown(SysIniSnapshot& s, int page)
{
    s.blinkTimer = page == 4 && s.line[LoModem].value == 0 && !s.PortsFetched;
    if (!s.blinkTimer)
        s.fetchAlert = false;
}

void Ports_Blink(SysIniSnapshot& s)
{
    if (s.fetchEnabled && s.line[LoModem].value == 0 && !s.PortsFetched)
        s.fetchAlert = !s.fetchAlert;
}

void Line_ComputerBrowsed(SysIniSnapshot& s, const QString& chosen,
                          const std::function<bool(const QString&)>& exists)
{
    s.folder[2] = chosen;
    // An empty box names no folder at all: the same message as a folder without the file.
    if (!chosen.isEmpty() && exists(cfgpath::join(chosen, settings::mesinit::kLine1File)))
        return;
    Msg_Exclamation(QStringLiteral("指定した場所に計測設定ファイルが存在していません！"),
                    QStringLiteral("他端末の計測設定ファイル位置指定エラー！"));
    // Goes back to the folder held at opening, not to the one in the box just before this browse.
    s.folder[2] = s.lineComputerAtOpen;
}

} // namespace lm::setup
