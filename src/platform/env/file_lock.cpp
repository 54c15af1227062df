#include "platform/env/file_lock.h"

#include <atomic>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace lm::env
{
namespace
{

struct flock rangeOf(short type, off_t start, off_t length)
{
    struct flock fl {
    };
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    return fl;
}

int statxOfName(const char* path, int flags, struct statx* st)
{
    return ::statx(AT_FDCWD, path, flags, STATX_TYPE | STATX_INO | STATX_NLINK, st);
}
std::atomic<FileLock_NameLook> nameLook{&statxOfName};

} // namespace

FileLock_NameLook FileLock_SetNameLook(FileLock_NameLook look)
{
    return nameLook.exchange(look ? look : &statxOfName);
}

bool FileLock_Try(int fd, short type, off_t start, off_t length)
{
    struct flock fl = rangeOf(type, start, length);
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool FileLock_HeldByOther(int fd, off_t start, off_t length)
{
    struct flock fl = rangeOf(F_WRLCK, start, length);
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0)
        return true;
    return fl.l_type != F_UNLCK;
}

bool FileLock_StillNamed(int fd, const QByteArray& path, struct stat* held)
{
    // The descriptor's own file is the client's to tell (its identity never changes); whether the name
    // still gives it, and whether it still has a name at all, only the server can.
    struct stat own {
    };
    struct statx named {
    };
    if (fstat(fd, &own) != 0 || nameLook.load()(path.constData(), AT_STATX_FORCE_SYNC, &named) != 0)
        return false;
    if (held)
        *held = own;
    return named.stx_nlink > 0 && own.st_ino == named.stx_ino &&
           own.st_dev == makedev(named.stx_dev_major, named.stx_dev_minor);
}

} // namespace lm::env
