#pragma once
// The kind of storage a path lies on, in the numbering of the Windows drive-type query, worked out on
// this platform from the mount table.

#include <QString>

namespace lm::settings
{

enum DriveType : int {
    DriveUnknown = 0,
    DriveNoRoot = 1,
    DriveRemovable = 2,
    DriveFixed = 3,
    DriveRemote = 4,
    DriveCdRom = 5,
    DriveRamDisk = 6,
};

// A "\\host\share" or "//host/share" path is remote; a path on a cifs/smb/nfs/sshfs mount is remote, on
// tmpfs/ramfs a RAM disk, on iso9660/udf a CD, on vfat/exfat/ntfs under /media or /run/media removable;
// a path that does not exist has no root; anything else is a fixed disk.
int driveTypeOf(const QString& path);

} // namespace lm::settings
