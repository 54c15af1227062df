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
// True while `fd` is still the file `path` names (not removed or replaced meanwhile); `held` gets its stat.
bool FileLock_StillNamed(int fd, const QByteArray& path, struct stat* held = nullptr);

} // namespace lm::env
