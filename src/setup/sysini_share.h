#pragma once
// Page 5 of 動作環境 (動作設定-6): where the two backups go (BACKUP.LOG of the database and of the data
// folder), the exit and backup switches, and the database sharing: whether this workstation uses the
// databases of another workstation, where they are, and whether they are backed up too. The registration
// checks the location before anything is written.

#include "platform/ini/ini_file.h"
#include "setup/sysini_snapshot.h"

#include <functional>
#include <optional>

namespace lm::setup
{

void Share_Fill(SysIniSnapshot& s);

// The folder facts a backup destination check asks: whether a folder is there (nothing when its drive
// cannot be asked, no medium in it) and making one. Tests replace both.
struct FolderProbe {
    std::function<std::optional<bool>(const QString& folder)> isFolder;
    std::function<bool(const QString& folder)> make;
    static FolderProbe program();
};
// iCheck6(1) changed: the removable-medium and confirmation boxes follow it.
void Backup_ExitChange(SysIniSnapshot& s);
// iCheck6(4) changed: an unticked shared backup locks the database destination at "NOP".
void Backup_CompactChange(SysIniSnapshot& s);
// Leaving a destination box (0 database, 1 settings files) with this text: "NOP" for none, a folder ends
// in "\"; then BackupPath_Check.
void Backup_Leave(SysIniSnapshot& s, int index, const QString& text, const FolderProbe& probe);
// Checks a destination and makes it when asked: false only when it is the copy source itself (the box
// keeps the text); a folder the user does not want made, or that cannot be made, gives the destination at
// opening back.
bool BackupPath_Check(SysIniSnapshot& s, int index, const FolderProbe& probe);
// Registration, with the checks of step 2: a destination still equal to its copy source (refused when
// it was typed, kept in the box) stops the registration with the same message on page 5.
bool BackupPaths_Recheck(SysIniSnapshot& s);
// The browse of a destination: a cancelled dialog (empty choice) keeps the destination as it was; a
// choice refused as the copy source is not taken.
bool Backup_Browsed(SysIniSnapshot& s, int index, const QString& chosen, const FolderProbe& probe);
// Registration step 9, the backup keys of [動作条件].
QList<ini::ProfileKey> Backup_Keys(const SysIniSnapshot& s);
// The two BACKUP.LOG files (the database folder's, which the tidy program reads, and the data folder's)
// with their BackPath; each written once. A workstation sharing another's databases writes the first into
// its program folder's DataBase folder (made when missing), never into the shared folder.
QList<std::pair<QString, QList<ini::ProfileKey>>> BackupLog_Writes(const SysIniSnapshot& s,
                                                                   const QString& dataBaseDir);
// iCheck6(3) changed: the location and the backup box follow it.
void Share_Change(SysIniSnapshot& s);

// Registration step 2: the database folder this registration sets, or nothing when sharing is on and the
// location lacks the databases (the message is shown and page 5 selected). A location on this computer
// named through its share becomes the local folder and sharing goes off. `exists` tells whether a file or
// folder is there (a probe that tests replace).
using PathProbe = std::function<bool(const QString& path)>;
std::optional<QString> Share_Check(SysIniSnapshot& s, const PathProbe& exists);

// Registration step 9: the keys of [LAN構成ﾃﾞｰﾀﾍﾞｰｽ共有].
QList<ini::ProfileKey> Share_Keys(const SysIniSnapshot& s);
// The marker files of the program folder that the loader reads ("I'm CLIENT MACHINE", "Shared DataBase
// Compact"): made or removed as the two boxes say. False when one could not be made or removed.
bool ShareMarkers_Apply(const SysIniSnapshot& s, const QString& programDir);

} // namespace lm::setup
