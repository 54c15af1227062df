#include "setup/sysini_share.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QFile>
#include <QFileInfo>

namespace lm::setup
{

using namespace settings::sysinit;

namespace
{

QString withBackslash(const QString& folder)
{
    return cfgpath::endsWithSeparator(folder) ? folder : folder + u'\\';
}

// A location written through this computer's own share ("\\THIS\D\DATA\") as its local folder (D:\DATA).
QString ownShareAsLocal(const QString& text, const QString& terminalName)
{
    QString head = text.left(text.size() - 1).toUpper();
    const QString host = Path_HostName(head);
    if (host.isEmpty() || host.compare(terminalName, Qt::CaseInsensitive) != 0)
        return QString();
    head.remove(host, Qt::CaseInsensitive);
    head.remove(QStringLiteral("\\\\\\"));
    if (head.size() > 1 && head[1] == u'\\')
        head = head.left(1) + u':' + head.mid(1);
    return head;
}

bool makeMarker(const QString& file, bool present)
{
    if (present) {
        QFile f(file);
        return QFileInfo::exists(file) || f.open(QIODevice::WriteOnly);
    }
    return !QFileInfo::exists(file) || QFile::remove(file);
}

} // namespace

void Share_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    s.LocalDbDir = s.ctx.DataBaseDir;
    s.share.value = sys.OtherPcDbUse != 0;
    s.sharedAtOpen = sys.OtherPcDbUse != 0;
    s.sharedDbText = sys.OtherPcDbUse != 0 ? withBackslash(s.ctx.DataBaseDir) : QString();
    s.compact = {sys.SharedDbCompact != 0, sys.OtherPcDbUse != 0};
}

void Share_Change(SysIniSnapshot& s)
{
    const bool on = s.share.value != 0;
    s.compact.enabled = on;
    s.sharedDbText = on ? withBackslash(s.LocalDbDir) : QString();
}

std::optional<QString> Share_Check(SysIniSnapshot& s, const PathProbe& exists)
{
    const QString text = s.sharedDbText.trimmed();
    bool ownShare = false;
    if (s.share.value != 0 && !text.isEmpty()) {
        const QString local = ownShareAsLocal(text, s.ctx.TerminalName);
        if (!local.isEmpty() && exists(local)) {
            s.LocalDbDir = local;
            s.share.value = 0;
            ownShare = true;
        }
    }
    if (s.share.value != 0) {
        const bool complete = !text.isEmpty() && exists(text + QStringLiteral("インデックス.mdb")) &&
                              exists(text + QStringLiteral("車種")) && exists(text + QStringLiteral("住所"));
        if (!complete) {
            Msg_Critical(
                QStringLiteral("指定された場所にはルメスタシステム用データベースが存在していません｡"),
                QStringLiteral("共有データベース位置エラー"));
            s.page = 5;
            return std::nullopt;
        }
        return text.left(text.size() - 1);
    }
    // This workstation's own databases: the folder at opening when it was not shared, else the folder
    // named like the data folder with "base"; checked like a shared one, so that no start-up lands on a
    // folder without them.
    const QString own = ownShare || !s.sharedAtOpen
                            ? cfgpath::withoutTrailingSeparator(s.LocalDbDir)
                            : cfgpath::withoutTrailingSeparator(s.ctx.DataDir) + QStringLiteral("base");
    if (!exists(cfgpath::join(own, QStringLiteral("インデックス.mdb")))) {
        Msg_Critical(QStringLiteral("指定された場所にはルメスタシステム用データベースが存在していません｡"),
                     QStringLiteral("共有データベース位置エラー"));
        s.page = 5;
        return std::nullopt;
    }
    return own;
}

QList<ini::ProfileKey> Share_Keys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    return {{kLanShare, key.value(kOtherPcDb), QString::number(s.share.value != 0)},
            {kLanShare, key.value(kSharedDbCompact), QString::number(s.compact.value != 0)}};
}

bool ShareMarkers_Apply(const SysIniSnapshot& s, const QString& programDir)
{
    const bool client =
        makeMarker(cfgpath::join(programDir, QStringLiteral("I'm CLIENT MACHINE")), s.share.value != 0);
    const bool compact = makeMarker(cfgpath::join(programDir, QStringLiteral("Shared DataBase Compact")),
                                    s.compact.value != 0);
    return client && compact;
}

} // namespace lm::setup
