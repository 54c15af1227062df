/*
 * Carries the link settings between the settings in memory, the registry and the page's snapshot.
 * Link_Fill loads the snapshot, and LinkPage_Relayout turns the chosen linkCode into the pending
 * values and the locked or open boxes. At registration HostLink_CheckSave passes the host values
 * on to the registry list, while Link_Keys turns the rest into ini keys. These two read only what
 * the relayout left in the snapshot or was typed since, so a new linkCode must go through the
 * relayout first.
 */
#include "setup/sysini_link.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/link_kinds.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <algorithm>
#include <climits>

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

// Must equal the first field of the TCP/IP row in Link_Rows: the relayout and the registration
// check both compare LinkCpu with it to decide whether the host values apply.
constexpr int kHostTcp = 28;

// The fields count from 0: code, kind, system name, long title, short title, digits. A field that
// is missing or empty comes back as an empty string, which toInt turns into 0.
QString field(const QString& row, int index)
{
    return row.section(u';', index, index);
}

// Used both when the registry is read and when the box is left blank, so the two cases give the
// same folder.
QString defaultLogDir(const SysIniSnapshot& s)
{
    return cfgpath::join(s.ctx.DataDir, QStringLiteral("ai21Log/"));
}

// A number of the host link's settings as its box shows it: the stored text when it is a whole number
// within the box's range; otherwise the clerk is told the value and the box shows the nearest bound
// (`clampToBox`) or the link's default.
int hostNumber(const SysIniSnapshot& s, const QString& key, int def, int lo, int hi, bool clampToBox)
{
    // The default goes in as text and passes the same check, so a value that is not stored raises
    // no message as long as the default lies within lo and hi.
    const QString text = registry::GetSetting(QStringLiteral("Setting"), key, QString::number(def));
    const std::optional<int64_t> n = vb::WholeIn(text, INT_MIN, INT_MAX);
    if (n && *n >= lo && *n <= hi)
        return int(*n);
    // Only a number can be clamped; other text falls back to the default. With the TimeOut limits
    // 95 to 3600, 20 shows 95 and 5000 shows 3600, while "abc" shows 110. PortNo does not clamp,
    // so 70000 shows 12300.
    const int shown = n && clampToBox ? int(std::clamp<int64_t>(*n, lo, hi)) : def;
    Msg_Exclamation(key + u'[' + text.trimmed() + QStringLiteral("]は設定できません｡") +
                        QString::number(shown) + QStringLiteral("を表示します｡"),
                    s.LinkSystemName + QStringLiteral("設定エラー"));
    return shown;
}

// LinkSystemName must already be set, since the messages of hostNumber take their title from it.
void loadHost(SysIniSnapshot& s)
{
    const auto setting = [](const QString& section, const QString& key, const QString& def) {
        return registry::GetSetting(section, key, def);
    };
    s.hostName =
        setting(QStringLiteral("Setting"), QStringLiteral("HostName"), QStringLiteral("000.000.000.000"));
    s.portNo = hostNumber(s, QStringLiteral("PortNo"), 12300, 1, 65535, false);
    s.timeOut = hostNumber(s, QStringLiteral("TimeOut"), 110, 95, 3600, true);
    s.logDir = setting(QStringLiteral("Path"), QStringLiteral("LogDir"), defaultLogDir(s));
}

} // namespace

QStringList Link_Rows()
{
    // Only the table is kept between calls; the module check runs on each call for every row, and
    // a row it refuses is not offered.
    static const QStringList table{QStringLiteral("0;0;無し（ヴァントレル単独）;;;0"),
                                   QStringLiteral("1;1;トヨタai21(BSC通信);受注番号;受注番号;8"),
                                   QStringLiteral("28;1;トヨタai21(TCP/IP);受注番号;受注番号;8")};
    QStringList rows;
    for (const QString& r : table)
        if (settings::AuxCpuModuleChk(field(r, 0).toInt(), field(r, 1).toInt(), field(r, 2)))
            rows << r;
    return rows;
}

void Link_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const auto& k = sys.key.I;
    // These values stand when the stored code has no row in the list, because the relayout
    // replaces them only on a match.
    s.LinkCpu = sys.LinkCpu();
    s.LinkCpuKind = sys.LinkCpuKind();
    s.LinkSystemName = sys.LinkSystemName();
    s.OrderNoTitleLong = sys.OrderNoTitleLong();
    s.OrderNoTitleShort = sys.OrderNoTitleShort();
    s.OrderNoDigits = sys.OrderNoDigits();
    s.PartsDataLink = k[56];
    s.WorkDataLink = k[57];
    s.linkRows = Link_Rows();
    s.linkCode = QString::number(s.LinkCpu);
    // Set before the relayout, which copies these two boxes into the pending switches and then
    // clears all four.
    s.linkCheck[1].value = k[56] == 1;
    s.linkCheck[2].value = k[57] == 1;
    LinkPage_Relayout(s);
    // The boxes show the stored values even where they are locked.
    s.linkCheck[1].value = k[56] == 1;
    s.linkCheck[2].value = k[57] == 1;
    s.linkCheck[3].value = k[58] == 1;
    s.linkCheck[4].value = k[59] == 1;
    s.scannerKind = k[17];
}

void LinkPage_Relayout(SysIniSnapshot& s)
{
    QString row;
    // A code that no row carries leaves row empty, and the link values then stay as they were.
    for (const QString& r : s.linkRows)
        if (field(r, 0) == s.linkCode)
            row = r;
    if (!row.isEmpty()) {
        s.LinkCpu = field(row, 0).toInt();
        s.LinkCpuKind = field(row, 1).toInt();
        s.LinkSystemName = field(row, 2);
        s.OrderNoTitleLong = field(row, 3);
        s.OrderNoTitleShort = field(row, 4);
        s.OrderNoDigits = field(row, 5).toInt();
    }
    // Read out before the loop below clears the boxes; in the other order every link would come up
    // with both switches off.
    s.PartsDataLink = s.linkCheck[1].value;
    s.WorkDataLink = s.linkCheck[2].value;
    // Boxes 3 and 4 are not opened again further down. Link_Fill puts their stored values back
    // after its own relayout, but after any later one Link_Keys writes 0 for keys 58 and 59.
    for (int i = 1; i <= 4; ++i)
        s.linkCheck[size_t(i)] = {0, false};
    s.hostEnabled = false;
    s.hostName.clear();
    s.logDir.clear();
    s.portNo = s.timeOut = 0;
    // Without a link everything stays cleared and locked, and the registry is not read.
    if (s.LinkCpuKind == 0)
        return;
    s.linkCheck[1] = {s.PartsDataLink, true};
    s.linkCheck[2] = {s.WorkDataLink, true};
    // The host values are read from the registry on each relayout, so numbers or folders typed
    // before it are replaced.
    if (s.LinkCpu == kHostTcp) {
        s.hostEnabled = true;
        loadHost(s);
    }
}

void LinkPage_Caution(const SysIniSnapshot& s, int page)
{
    if (page != 3 || s.linkCode.isEmpty() || s.LinkCpuKind == 0 || !s.ctx.ProductMode)
        return;
    Msg_Exclamation(QStringLiteral("ここは ") + s.LinkSystemName +
                        QStringLiteral(" と連動させるための設定です｡\r\n"
                                       "設定値を変更すると連動できなくなる可能性があります｡\r\n"
                                       "変更する場合は現在の設定値を必ず控えておいて下さい｡"),
                    s.LinkSystemName + QStringLiteral(" 連動設定"));
}

void Link_LogDirLeave(SysIniSnapshot& s, const QString& text)
{
    // A lone "." is kept as it is, as is a folder that already ends in a separator; other text
    // gets one appended.
    const QString t = text.trimmed();
    // A blank folder would be the drive's root: the data folder's own log folder instead.
    if (t.isEmpty())
        s.logDir = defaultLogDir(s);
    else
        s.logDir =
            cfgpath::endsWithSeparator(t) || t == QStringLiteral(".") ? t : cfgpath::withTrailingSeparator(t);
}

bool HostLink_CheckSave(SysIniSnapshot& s, QList<RegistryValue>& registry)
{
    // Any other link needs no host values, so the check passes and adds nothing.
    if (s.LinkCpuKind == 0 || s.LinkCpu != kHostTcp)
        return true;
    QString empty;
    // The address is tested first, so with both boxes empty only the address is named and gets the
    // focus.
    if (s.hostName.trimmed().isEmpty()) {
        empty = QStringLiteral("ai21端末IPアドレス(xxx.xxx.xxx.xxx形式)");
        s.request.focus = Control<SysIniControl>{SysIniControl::ImText4, 0};
    } else if (s.logDir.trimmed().isEmpty()) {
        empty = QStringLiteral("通信ログ保存フォルダー");
        s.request.focus = Control<SysIniControl>{SysIniControl::ImText4, 3};
    }
    if (!empty.isEmpty()) {
        Msg_Exclamation(empty + QStringLiteral("が指定されていません！"),
                        s.LinkSystemName + QStringLiteral("設定エラー"));
        s.page = 3;
        return false;
    }
    // Reached only when both texts are given; a refused registration leaves the list as it was
    // passed in.
    registry << RegistryValue{QStringLiteral("Setting"), QStringLiteral("HostName"), s.hostName}
             << RegistryValue{QStringLiteral("Setting"), QStringLiteral("PortNo"), QString::number(s.portNo)}
             << RegistryValue{QStringLiteral("Setting"), QStringLiteral("TimeOut"),
                              QString::number(s.timeOut)}
             << RegistryValue{QStringLiteral("Path"), QStringLiteral("LogDir"), s.logDir};
    return true;
}

QList<ini::ProfileKey> Link_Keys(const SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const QStringList& key = sys.SysIniKey;
    const auto op = [&](int index, const QString& value) {
        return ini::ProfileKey{sysinit::kOperation, key.value(index), value};
    };
    // Keys 56 and 57 are taken from the boxes, not from PartsDataLink and WorkDataLink, so what
    // counts is the state of the boxes at registration.
    const auto bit = [](const SysCheck& c) { return QString::number(c.value != 0); };
    // Keys the page cannot show or edit keep what was loaded: the intermediate file's search key (18), and
    // the dealer's parts-data path (100), which is not written at all.
    return {op(sysinit::kLinkCpu, QString::number(s.LinkCpu)),
            op(18, QString::number(sys.key.I[18])),
            op(56, bit(s.linkCheck[1])),
            op(57, bit(s.linkCheck[2])),
            op(58, bit(s.linkCheck[3])),
            op(59, bit(s.linkCheck[4])),
            op(17, QString::number(s.scannerKind)),
            op(sysinit::kLinkSystemName, s.LinkSystemName),
            op(sysinit::kOrderTitleLong, s.OrderNoTitleLong),
            op(sysinit::kOrderTitleShort, s.OrderNoTitleShort),
            op(sysinit::kOrderDigits, QString::number(s.OrderNoDigits)),
            op(sysinit::kLinkCpuKind, QString::number(s.LinkCpuKind)),
            op(35, QString::number(sys.key.I[35]))};
}

} // namespace lm::setup
