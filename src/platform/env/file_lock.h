#pragma once
// Open-file-description locks on a range of a file, and the check that a locked file is still the one its
// name points to: the two pieces the lock files beside shared files are built from (the databases' .ldb
// entries, the writers' turn at a settings or layout file). OFD locks conflict even between two
// descriptors of one process (so a test can play another computer) and go with their holder however it ends.

#include <QByteArray>

#include <sys/stat.h>
#include <sys/types.h>

namespace lm::env
{

// Tries a lock of `type` (F_WRLCK, F_RDLCK, F_UNLCK) on `length` bytes from `start` (0, 0: the whole file);
// false when another description holds a conflicting one (errno says why).
bool FileLock_Try(int fd, short type, off_t start = 0, off_t length = 0);
// Whether another description holds a lock on the range that a write lock would conflict with (true when
// it cannot be told).
bool FileLock_HeldByOther(int fd, off_t start, off_t length);
// True while `fd` is still the file `path` names (not removed or replaced meanwhile); `mode` gets its mode as
// the client holds it. The descriptor's own identity is taken from the client (it never changes).
// The name is asked of the file server (a stat forced past the client's cache): the cifs client answers a
// stat from attributes a second old, NFS's client from its caches, and a lock file another workstation
// removed (or replaced) since would be taken for the one named, its entry written where no other
// workstation reads it.
bool FileLock_StillNamed(int fd, const QByteArray& path, mode_t* mode = nullptr);
// How the name is asked: statx of `path` with `flags` (AT_STATX_FORCE_SYNC), as ::statx answers. A test
// puts its own in place (to answer as a client's cache unless forced); null gives back the system's.
using FileLock_NameLook = int (*)(const char* path, int flags, struct statx* st);
FileLock_NameLook FileLock_SetNameLook(FileLock_NameLook look);

} // namespace lm::env
