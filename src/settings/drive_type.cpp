/*
 * Sorts a path by a chain of tests in which the first match wins: the form of the path, its
 * existence, then the file system and mount point of the volume it lies on.
 */
#include "settings/drive_type.h"

#include "base/config_paths.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

namespace lm::settings
{

int driveTypeOf(const QString& path)
{
    // Judged from the path's text before the existence test, so a share that cannot be reached is
    // still remote.
    if (cfgpath::isNetworkPath(path))
        return DriveRemote;
    const QString local = cfgpath::toLocal(path);
    if (local.isEmpty() || !QFileInfo::exists(local))
        return DriveNoRoot;
    const QStorageInfo storage(local);
    if (!storage.isValid())
        return DriveUnknown;
    const QString fs = QString::fromLatin1(storage.fileSystemType()).toLower();
    static const QStringList remote = {
        QStringLiteral("cifs"), QStringLiteral("smb3"),       QStringLiteral("smbfs"), QStringLiteral("nfs"),
        QStringLiteral("nfs4"), QStringLiteral("fuse.sshfs"), QStringLiteral("9p")};
    if (remote.contains(fs))
        return DriveRemote;
    if (fs == QStringLiteral("tmpfs") || fs == QStringLiteral("ramfs"))
        return DriveRamDisk;
    if (fs == QStringLiteral("iso9660") || fs == QStringLiteral("udf"))
        return DriveCdRom;
    // The file system alone does not decide: vfat under /media/ is removable, while vfat mounted
    // at /boot/efi falls through to fixed.
    const QString root = storage.rootPath();
    const bool mediaMount =
        root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/"));
    if (mediaMount && (fs == QStringLiteral("vfat") || fs == QStringLiteral("exfat") ||
                       fs.startsWith(QStringLiteral("ntfs"))))
        return DriveRemovable;
    return DriveFixed;
}

} // namespace lm::settings
