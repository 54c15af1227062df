/*
 * Holds the rules for the shared database location and the two backup destinations, working on a
 * SysIniSnapshot that Share_Fill loads from the settings, the context folders and the BACKUP.LOG
 * files. The change and leave handlers keep boxes and enabled states consistent while the page is
 * edited. At registration Share_Check settles the database folder and may switch sharing off, so
 * it has to run before Share_Keys and BackupLog_Writes, which read that choice.
 * BackupPaths_Recheck can still stop the registration, and ShareMarkers_Apply brings the marker
 * files in line afterwards. In the destination boxes index 0 is the databases and index 1 the
 * settings files, and "NOP" means no backup.
 */
#include "setup/sysini_share.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "settings/drive_type.h"
#include "settings/registration.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/share_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

// A folder text with its final separator: "\" for a Windows-style path, "/" for a local one.
QString withSeparator(const QString& folder)
{
    // An empty text stays empty, so that "no folder" does not turn into a root path.
    if (folder.isEmpty() || cfgpath::endsWithSeparator(folder))
        return folder;
    // "/mnt/data" gets "/", while "D:\DATA", a bare "D:" and a text with both kinds of separator
    // get "\".
    return folder + (folder.contains(u'/') && !folder.contains(u'\\') ? u'/' : u'\\');
}

// A location written through this computer's own share ("\\THIS\D\DATA\") as its local folder (D:\DATA).
QString ownShareAsLocal(const QString& text, const QString& terminalName)
{
    // Drops the final separator, which the text must have; without one the last letter of the
    // folder would be lost.
    QString head = text.left(text.size() - 1).toUpper();
    const QString host = Path_HostName(head);
    // An empty result tells Share_Check that the location belongs to another computer, or to none,
    // and stays shared.
    if (host.isEmpty() || host.compare(terminalName, Qt::CaseInsensitive) != 0)
        return QString();
    head.remove(host, Qt::CaseInsensitive);
    // With the host gone, "\\THIS\D\DATA" has become "\\\D\DATA"; taking out the three backslashes
    // leaves "D\DATA".
    head.remove(QStringLiteral("\\\\\\"));
    // A one-letter share is read as a drive: "D\DATA" becomes "D:\DATA". A longer share name is
    // left as it is, and the caller's exists test decides whether it leads anywhere.
    if (head.size() > 1 && head[1] == u'\\')
        head = head.left(1) + u':' + head.mid(1);
    return head;
}

const QString kBackupTitle = QStringLiteral("バックアップ先パス指定エラー！");
const QString kNop = QStringLiteral("NOP");

QString readBackupLog(const QString& folder)
{
    const QString file = cfgpath::toLocal(cfgpath::join(folder, sysinit::kBackupLog));
    const QString v = file.isEmpty()
                          ? QString()
                          : ini::GetPrivateProfileString(sysinit::kBackupLogSection, sysinit::kBackupPath,
                                                         QStringLiteral("(none)"), file)
                                .trimmed();
    // A missing file or key, an empty value and a folder that has no local form all come out as
    // "NOP", so the rest of the code has one value to test for.
    if (v.isEmpty() || v == QStringLiteral("(none)") || v == kNop)
        return kNop;
    return withSeparator(v);
}

// Whether a removable medium is offered: only for a destination that is not on a fixed, network or RAM drive.
bool removableDrive(const QString& destination)
{
    const int type = settings::driveTypeOf(cfgpath::toLocal(destination));
    return type != settings::DriveFixed && type != settings::DriveRemote && type != settings::DriveRamDisk;
}

bool makeMarker(const QString& file, bool present)
{
    if (present) {
        QFile f(file);
        // NewOnly refuses a file that is already there, so an existing marker is never emptied.
        // The second test counts it as success when the marker appeared between the first test and
        // the open.
        return QFileInfo::exists(file) || f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
               QFileInfo::exists(file);
    }
    // A marker that is already absent counts as removed, so applying the same choice twice
    // succeeds.
    return !QFileInfo::exists(file) || QFile::remove(file);
}

bool sameAsSource(const SysIniSnapshot& s, int index)
{
    const QString box = s.backupPath[size_t(index)].trimmed();
    // A plain text comparison without regard to case: it works because withSeparator ends both
    // sides, so "d:\data\" matches "D:\DATA\". "NOP" never counts as a clash.
    return box != kNop && box.compare(s.BackupSources[size_t(index)], Qt::CaseInsensitive) == 0;
}

void sameFolderMessage()
{
    Msg_Critical(QStringLiteral("指定したバックアップ先とコピー元が同じフォルダです｡\r\n"
                                "バックアップ先にはコピー元と違うフォルダを指定して下さい｡"),
                 kBackupTitle);
}

} // namespace

void Share_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    s.LocalDbDir = s.ctx.DataBaseDir;
    s.share.value = sys.OtherPcDbUse != 0;
    s.sharedAtOpen = sys.OtherPcDbUse != 0;
    s.sharedDbText = sys.OtherPcDbUse != 0 ? withSeparator(s.ctx.DataBaseDir) : QString();
    s.compact = {sys.SharedDbCompact != 0, sys.OtherPcDbUse != 0};
    const auto& k = sys.key.I;
    s.exitCloses.value = k[sysinit::kBoardEndButton] != 0;
    s.backupOnExit.value = k[sysinit::kOptimizeOnExit] != 0;
    s.confirmBackup.value = k[sysinit::kOptimizeConfirm] != 0;
    s.removableMedia.value = k[sysinit::kBackupMedia] != 0;
    s.BackupSources = {withSeparator(s.ctx.DataBaseDir), withSeparator(s.ctx.DataDir)};
    s.backupPath = {readBackupLog(s.ctx.DataBaseDir), readBackupLog(s.ctx.DataDir)};
    // Has to come before the copy into OldBackupPaths: it may set the database destination to
    // "NOP", and that is then the value a refused entry falls back to.
    Backup_CompactChange(s);
    s.OldBackupPaths = s.backupPath;
    // Needs backupPath filled, because the removable-media box depends on the drive of the
    // settings destination.
    Backup_ExitChange(s);
}

FolderProbe FolderProbe::program()
{
    FolderProbe p;
    // Three answers: true or false for a folder that can be looked up, and nothing when the path
    // has no local form. BackupPath_Check reports that last case as a missing medium instead of
    // offering to create the folder.
    p.isFolder = [](const QString& folder) -> std::optional<bool> {
        const QString local = cfgpath::toLocal(folder);
        if (local.isEmpty())
            return std::nullopt;
        return QFileInfo(local).isDir();
    };
    p.make = [](const QString& folder) { return FolderMake(folder); };
    return p;
}

// Changes only which boxes can be used. Their values stay, and Backup_Keys writes them even while
// they are disabled.
void Backup_ExitChange(SysIniSnapshot& s)
{
    const bool on = s.backupOnExit.value != 0;
    s.confirmBackup.enabled = on;
    s.removableMedia.enabled = on && removableDrive(s.backupPath[1]);
}

void Backup_CompactChange(SysIniSnapshot& s)
{
    // Databases shared without compacting get no backup from this workstation, so the destination
    // becomes "NOP" and its box is closed. Opening the box again later leaves "NOP" in it; the
    // earlier path does not return.
    if (s.compact.enabled && s.compact.value == 0) {
        s.backupPath[0] = kNop;
        s.backupPathEnabled[0] = false;
    } else {
        s.backupPathEnabled[0] = true;
    }
}

// Brings the typed text into stored form first: blank becomes "NOP", and "E:\BAK" becomes
// "E:\BAK\". The result of the check is not used here, so a destination equal to its source stays
// in the box until BackupPaths_Recheck stops the registration.
void Backup_Leave(SysIniSnapshot& s, int index, const QString& text, const FolderProbe& probe)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        t = kNop;
    if (t != kNop)
        t = withSeparator(t);
    s.backupPath[size_t(index)] = t;
    if (t != kNop)
        BackupPath_Check(s, index, probe);
    // Runs after the check, which may have put the old path back, so that the removable-media box
    // follows the destination that finally stands.
    if (s.backupOnExit.value != 0)
        Backup_ExitChange(s);
}

// False comes back only for text that BACKUP.LOG cannot hold and for a destination equal to its
// source. Every other outcome returns true, even when the old path was restored or the medium is
// missing, so true does not mean that the folder exists.
bool BackupPath_Check(SysIniSnapshot& s, int index, const FolderProbe& probe)
{
    QString& box = s.backupPath[size_t(index)];
    const QString up = box.trimmed().toUpper();
    // BACKUP.LOG is a CP932 file: a destination it cannot hold is refused before any folder is made.
    if (const QString c = cp932::unencodable(box); !c.isEmpty()) {
        Msg_Exclamation(settings::Unencodable_Text(index == 0
                                                       ? QStringLiteral("データベースのバックアップ先")
                                                       : QStringLiteral("設定ファイルのバックアップ先"),
                                                   c, sysinit::kBackupLog),
                        kBackupTitle);
        box = s.OldBackupPaths[size_t(index)];
        return false;
    }
    if (sameAsSource(s, index)) {
        sameFolderMessage();
        return false;
    }
    const QString old = s.OldBackupPaths[size_t(index)];
    if (up.isEmpty()) {
        box = old;
        return true;
    }
    const QString text = box.trimmed();
    // Cuts the final separator before the folder is looked up: "E:\BAK\" is tested as "E:\BAK". A
    // separator at position 0, as in "/", is kept, since cutting there would leave nothing.
    const qsizetype last = std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u'/'));
    const std::optional<bool> there = probe.isFolder(last > 0 ? text.left(last) : text);
    if (!there) {
        Msg_Critical(QStringLiteral("指定したバックアップ先ドライブにメディアが存在しません｡"), kBackupTitle);
        // The destination stays as entered; only the message tells that it could not be reached.
        return true;
    }
    if (*there)
        return true;
    int buttons = 4;
    if (Msg_Question(QStringLiteral("指定したバックアップ先フォルダは存在しません｡作成しますか？"),
                     QStringLiteral("バックアップ先パス指定"), buttons) != AnsYes) {
        Msg_Exclamation(QStringLiteral("指定したバックアップ先フォルダは存在しません｡\r\n"
                                       "バックアップ先を指定する前の設定へ戻します｡"),
                        kBackupTitle);
        box = old;
        return true;
    }
    if (!probe.make(text)) {
        Msg_Critical(QStringLiteral("指定したバックアップ先フォルダの作成に失敗しました｡\r\n"
                                    "バックアップ先を指定する前の設定へ戻します｡"),
                     QStringLiteral("バックアップ先パス作成エラー！"));
        box = old;
    }
    return true;
}

bool Backup_Browsed(SysIniSnapshot& s, int index, const QString& chosen, const FolderProbe& probe)
{
    if (chosen.isEmpty())
        return true; // cancelled: the destination stays
    const QString before = s.backupPath[size_t(index)];
    // The check reads the box in the snapshot, not an argument, so the chosen folder has to be put
    // there first.
    s.backupPath[size_t(index)] = withSeparator(chosen);
    if (BackupPath_Check(s, index, probe))
        return true;
    // Replaces whatever the check left: for unencodable text it has already restored the path from
    // opening, but a refused browse returns to the path shown just before it.
    s.backupPath[size_t(index)] = before;
    return false;
}

// The last guard against copying a folder onto itself, run by SysIni_Plan before any settings file
// is written. A closed box is skipped. On a clash the snapshot asks for page 5 with the focus on
// the box concerned.
bool BackupPaths_Recheck(SysIniSnapshot& s)
{
    for (int i = 0; i < 2; ++i)
        if (s.backupPathEnabled[size_t(i)] && sameAsSource(s, i)) {
            sameFolderMessage();
            s.page = 5;
            s.request.focus = Control<SysIniControl>{SysIniControl::ImText6, i};
            return false;
        }
    return true;
}

QList<ini::ProfileKey> Backup_Keys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    // Any non-zero box value is written as "1".
    const auto bit = [](const SysCheck& c) { return QString::number(c.value != 0); };
    return {{sysinit::kOperation, key.value(sysinit::kBoardEndButton), bit(s.exitCloses)},
            {sysinit::kOperation, key.value(sysinit::kOptimizeOnExit), bit(s.backupOnExit)},
            {sysinit::kOperation, key.value(sysinit::kOptimizeConfirm), bit(s.confirmBackup)},
            {sysinit::kOperation, key.value(sysinit::kBackupMedia), bit(s.removableMedia)}};
}

// Returns the writes for SysIni_Apply to carry out with the other settings files. The first entry
// is the databases' BACKUP.LOG, the second the data folder's; a "NOP" destination is written like
// any other.
QList<std::pair<QString, QList<ini::ProfileKey>>> BackupLog_Writes(const SysIniSnapshot& s,
                                                                   const QString& dataBaseDir)
{
    // A workstation that uses another's databases keeps its own database destination in its program
    // folder: the shared folder's BACKUP.LOG is the host's, which its tidy program reads.
    QString dbFolder = dataBaseDir;
    if (s.share.value != 0) {
        dbFolder = cfgpath::join(s.ctx.ProgramDir, QStringLiteral("DataBase"));
        // The folder is made already while the plan is built, so that the later write finds it.
        QDir().mkpath(cfgpath::toLocal(dbFolder));
    }
    return {{cfgpath::join(dbFolder, sysinit::kBackupLog),
             {{sysinit::kBackupLogSection, sysinit::kBackupPath, s.backupPath[0],
               QStringLiteral("データベースのバックアップ先")}}},
            {cfgpath::join(s.ctx.DataDir, sysinit::kBackupLog),
             {{sysinit::kBackupLogSection, sysinit::kBackupPath, s.backupPath[1],
               QStringLiteral("設定ファイルのバックアップ先")}}}};
}

void Share_Change(SysIniSnapshot& s)
{
    const bool on = s.share.value != 0;
    s.compact.enabled = on;
    // Switching sharing on proposes this computer's database folder as a starting text; switching
    // it off clears the text. The compact box keeps its value and is only opened or closed.
    s.sharedDbText = on ? withSeparator(s.LocalDbDir) : QString();
}

namespace
{
// A folder on a mount whose locks stay on this computer cannot hold the shared databases: refused, said
// why, before anything is written.
bool mountAllowed(SysIniSnapshot& s, const QString& folder)
{
    if (ShareFolders_Allowed({cfgpath::toLocal(folder)}, QStringLiteral("共有データベース位置エラー")))
        return true;
    s.page = 5;
    return false;
}
} // namespace

// Returns the database folder to register, without its final separator, or nothing after a message
// has been shown. The snapshot can change on the way: LocalDbDir and share when the location turns
// out to be this computer's own, page when the check stops.
std::optional<QString> Share_Check(SysIniSnapshot& s, const PathProbe& exists)
{
    const QString text = s.sharedDbText.trimmed();
    bool ownShare = false;
    if (s.share.value != 0 && !text.isEmpty()) {
        const QString local = ownShareAsLocal(text, s.ctx.TerminalName);
        if (!local.isEmpty() && exists(local)) {
            s.LocalDbDir = local;
            // On the computer THIS, "\\THIS\D\DATA\" is really the local "D:\DATA", so it is
            // registered as an unshared folder and the workstation does not become a client of
            // itself.
            s.share.value = 0;
            ownShare = true;
        }
    }
    if (s.share.value != 0) {
        // The names are appended directly, so the text has to end in a separator. The index
        // database and both folders must be there.
        const bool complete = !text.isEmpty() && exists(text + QStringLiteral("インデックス.mdb")) &&
                              exists(text + QStringLiteral("車種")) && exists(text + QStringLiteral("住所"));
        if (!complete) {
            Msg_Critical(
                QStringLiteral("指定された場所にはルメスタシステム用データベースが存在していません｡"),
                QStringLiteral("共有データベース位置エラー"));
            s.page = 5;
            return std::nullopt;
        }
        const QString folder = text.left(text.size() - 1);
        return mountAllowed(s, folder) ? std::optional<QString>(folder) : std::nullopt;
    }
    // This workstation's own databases: the folder at opening when it was not shared, else the folder
    // named like the data folder with "base"; checked like a shared one, so that no start-up lands on a
    // folder without them.
    const QString own = ownShare || !s.sharedAtOpen
                            ? cfgpath::withoutTrailingSeparator(s.LocalDbDir)
                            : cfgpath::withoutTrailingSeparator(s.ctx.DataDir) + QStringLiteral("base");
    // For the local folder the index database alone is looked for. When sharing was on at opening
    // and is now off, a data folder "D:\LM\DATA\" leads to "D:\LM\DATAbase".
    if (!exists(cfgpath::join(own, QStringLiteral("インデックス.mdb")))) {
        Msg_Critical(QStringLiteral("指定された場所にはルメスタシステム用データベースが存在していません｡"),
                     QStringLiteral("共有データベース位置エラー"));
        s.page = 5;
        return std::nullopt;
    }
    return mountAllowed(s, own) ? std::optional<QString>(own) : std::nullopt;
}

QList<ini::ProfileKey> Share_Keys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    // Both values are written as "0" or "1", the compact one also while its box is disabled.
    return {
        {sysinit::kLanShare, key.value(sysinit::kOtherPcDb), QString::number(s.share.value != 0)},
        {sysinit::kLanShare, key.value(sysinit::kSharedDbCompact), QString::number(s.compact.value != 0)}};
}

bool ShareMarkers_Apply(const SysIniSnapshot& s, const QString& programDir)
{
    const bool client =
        makeMarker(cfgpath::join(programDir, QStringLiteral("I'm CLIENT MACHINE")), s.share.value != 0);
    const bool compact = makeMarker(cfgpath::join(programDir, QStringLiteral("Shared DataBase Compact")),
                                    s.compact.value != 0);
    // Both markers are handled before the results are joined, so a failure with the first does not
    // leave the second out of step. SysIni_Apply reports a false result and carries on.
    return client && compact;
}

} // namespace lm::setup
