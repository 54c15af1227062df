#include "platform/env/file_lock.h"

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

} // namespace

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
    struct stat own {
    };
    struct stat named {
    };
    if (fstat(fd, &own) != 0 || ::stat(path.constData(), &named) != 0)
        return false;
    if (held)
        *held = own;
    return own.st_ino == named.st_ino && own.st_dev == named.st_dev;
}

} // namespace lm::env
