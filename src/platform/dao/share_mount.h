#pragma once
// The mount that holds a shared folder, and whether its locks reach the other workstations.
//
// The store's locks keep two workstations from writing one file at once only when they go through the
// file server. A network mount can keep them on the client instead (cifs `nobrl`, NFS `nolock` or
// `local_lock=` other than none): every workstation then locks alone, writes over the others' commits
// and is told "committed". Such a folder is refused before anything is written in it, and so is a share
// whose mount lacks an option without which the client's caches answer for the server (cifs `nolease`,
// NFS `lookupcache=positive`). A local folder and
// a share whose locks reach the server are used as they are; a mount type this program does not know is
// used and said in the start-up log.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace lm::dao
{

// One line of /proc/self/mountinfo.
struct MountEntry {
    QString mountPoint;
    QString type;        // "ext4", "cifs", "nfs4", "fuse.sshfs" ...
    QString source;      // "//server/share", "server:/export", "/dev/sda1" ...
    QStringList options; // the mount's and the file system's options together
};

// The lines of a mountinfo text; a line it cannot read is left out.
QVector<MountEntry> Mount_Parse(const QByteArray& mountinfo);
// The mount that holds `path` (an absolute path, its links resolved): of the mounts whose mount point is
// the path or a folder above it, the deepest, and of several on one point the last (it hides the others).
std::optional<MountEntry> Mount_Holding(const QVector<MountEntry>& mounts, const QString& path);

// Where the mount table is read from (/proc/self/mountinfo); a test gives lines of its own. An empty
// function puts the system's back.
void Mount_SetInfoSource(std::function<QByteArray()> source);

enum class MountKind {
    Local,   // a disk of this computer (or a memory file system)
    Share,   // SMB or NFS whose locks go through the server
    Unknown, // a type this program does not know: used, and logged
    Refused, // SMB or NFS whose locks stay on this computer, or that lacks an option the store needs
};
struct MountCheck {
    MountKind kind = MountKind::Local;
    QString option;       // the option that refuses the mount
    bool lacking = false; // the option is one the mount must carry and does not
    MountEntry mount;
};
// The mount of a folder and what it means for the store's locks.
MountCheck Mount_Check(const QString& folder);

// The message that refuses a folder whose mount cannot exclude (naming the folder and the option), or ""
// when the folder may hold the shared databases. A mount of a type this program does not know is
// allowed, with a line in the start-up log.
QString ShareMount_Refusal(const QString& folder);

// The refusal of the first of the folders that is refused ("" when none is; an empty name is skipped).
QString ShareMount_FirstRefusal(const QStringList& folders);

} // namespace lm::dao
