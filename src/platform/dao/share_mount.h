#pragma once
// The mount that holds a shared folder, and whether its locks reach the other workstations.
//
// The store's locks keep two workstations from writing one file at once only when they go through the
// file server. A network mount can keep them on the client instead (cifs `nobrl`, NFS `nolock` or
// `local_lock=` other than none): every workstation then locks alone, writes over the others' commits
// and is told "committed". Such a folder is refused before anything is written in it, and so is one on a
// mount that keeps its locks on the client by its type (the desktop file manager's FUSE mount, sshfs), or a
// share whose mount lacks an option without which the client's caches answer for the server (cifs
// `nolease`, NFS `lookupcache=positive`). A local folder and a share whose locks reach the server are used
// as they are; a mount type this program does not know is used, told to the clerk and said in the start-up
// log.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace lm::dao
{

// One line of /proc/self/mountinfo.
struct MountEntry {
    QString mountPoint;
    QString type;        // "ext4", "cifs", "nfs4", "fuse.sshfs" ...
    QString source;      // "//server/share", "server:/export", "/dev/sda1" ...
    QStringList options; // the mount's and the file system's options together
    dev_t device = 0;    // the file system's device (the line's major:minor), as stat gives it
};

// The lines of a mountinfo text; a line it cannot read is left out. Fields are split on the single blank
// the kernel writes between them (it escapes a blank, tab, newline or backslash inside a field, and leaves
// every other character, CR, VT and FF included, as it is).
QVector<MountEntry> Mount_Parse(const QByteArray& mountinfo);
// The mount that holds `path` (an absolute path, its links resolved) whose file system is `device` (the
// st_dev of the path): of that device's mounts whose mount point is the path or a folder above it, the
// deepest and then the last. A later mount on a folder above hides an earlier one deeper down: only the
// device tells which one the path reaches. Without a device, or when no mount of it lies above the path,
// the deepest listed mount above the path, of several on one point the last.
std::optional<MountEntry> Mount_Holding(const QVector<MountEntry>& mounts, const QString& path,
                                        std::optional<dev_t> device = std::nullopt);

// Where the mount table is read from (/proc/self/mountinfo); a test gives lines of its own. An empty
// function puts the system's back.
void Mount_SetInfoSource(std::function<QByteArray()> source);

enum class MountKind {
    Local,   // a disk of this computer (or a memory file system)
    Share,   // SMB or NFS whose locks go through the server
    Unknown, // a type this program does not know: used, told and logged
    Refused, // a mount whose locks stay on this computer, or that lacks an option the store needs
};
struct MountCheck {
    MountKind kind = MountKind::Local;
    QString option;       // what refuses the mount: an option, or the type when the type itself refuses
    bool byType = false;  // the type refuses it
    bool lacking = false; // the option is one the mount must carry and does not
    MountEntry mount;
};
// The mount of a folder and what it means for the store's locks.
MountCheck Mount_Check(const QString& folder);

// The message that refuses a folder whose mount cannot exclude (naming the folder and the option or
// type), or "" when the folder may hold the shared databases. A mount of a type this program does not
// know is allowed, with a line in the start-up log.
QString ShareMount_Refusal(const QString& folder);

// The refusal of the first of the folders that is refused ("" when none is; an empty name is skipped).
QString ShareMount_FirstRefusal(const QStringList& folders);

// What the clerk is told of a folder that is used although its mount is of a type this program does not
// know (naming the folder and the type), or "" for every other folder.
QString ShareMount_Notice(const QString& folder);
// The notices of the folders, one after the other ("" when there is none; an empty name is skipped).
QString ShareMount_Notices(const QStringList& folders);
// Both, on one reading of the mount table: the first refusal and the notices of the folders.
struct ShareMountAnswer {
    QString refusal;
    QString notices;
};
ShareMountAnswer ShareMount_Answer(const QStringList& folders);

} // namespace lm::dao
