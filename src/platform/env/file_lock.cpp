#include "platform/env/file_lock.h"

#include <atomic>
#include <fcntl.h>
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

bool FileLock_StillNamed(int fd, const QByteArray& path, mode_t* mode)
{
    // The descriptor's own file is the client's to tell: its device and inode never change, so they are
    // taken as the client holds them (a full stat of a file just locked asks the server again: NFS's client
    // drops a file's attributes at every lock it takes). Whether the name still gives that file, and whether
    // it still has a name at all, only the server can tell.
    struct statx own {
    };
    struct statx named {
    };
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO | (mode ? STATX_MODE : 0),
                &own) != 0 ||
        !(own.stx_mask & STATX_INO) || nameLook.load()(path.constData(), AT_STATX_FORCE_SYNC, &named) != 0)
        return false;
    if (mode)
        *mode = own.stx_mode;
    return named.stx_nlink > 0 && own.stx_ino == named.stx_ino && own.stx_dev_major == named.stx_dev_major &&
           own.stx_dev_minor == named.stx_dev_minor;
}

} // namespace lm::env
