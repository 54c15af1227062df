#include "platform/ini/write_lock.h"

#include "platform/env/file_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lm::ini
{
namespace
{

enum class Try { Taken, Busy, Gone, Refused, Failed };

Try tryTake(const QByteArray& path, int& fdOut)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        // A lock file this user may not open is another user's, held or left by a writer that died: its
        // holder removes it, so it counts as held while the wait lasts. With no lock file there, it is the
        // folder that refuses to hold one (read-only, or not this user's to write in).
        struct stat there {
        };
        if (error == EACCES && ::lstat(path.constData(), &there) != 0 && errno == ENOENT)
            return Try::Refused;
        return error == EACCES || error == EINTR ? Try::Busy : Try::Failed;
    }
    if (!env::FileLock_Try(fd, F_WRLCK)) {
        const int error = errno;
        ::close(fd);
        return error == EAGAIN || error == EACCES || error == EINTR ? Try::Busy : Try::Failed;
    }
    mode_t mode = 0;
    // A holder removes the file before it lets go: a waiter that opened it before the removal holds a lock
    // nobody else asks for and must open the name anew.
    if (!env::FileLock_StillNamed(fd, path, &mode)) {
        ::close(fd);
        return Try::Gone;
    }
    // Every workstation's user may take the file after this one (a folder shared by several accounts).
    if ((mode & 0666) != 0666)
        (void)fchmod(fd, 0666);
    fdOut = fd;
    return Try::Taken;
}

} // namespace

QString WriteLock::pathFor(const QString& file)
{
    return file + QStringLiteral(".lock");
}

std::unique_ptr<WriteLock> WriteLock::take(const QString& file, int waitMs)
{
    const QByteArray path = QFile::encodeName(pathFor(file));
    // Short steps: several workstations writing one file in turn each hold it for milliseconds, and a
    // waiter that backed off for longer and longer would miss every turn.
    const QDeadlineTimer deadline(waitMs);
    bool refusedOnce = false;
    for (;;) {
        int fd = -1;
        const Try result = tryTake(path, fd);
        switch (result) {
        case Try::Taken:
            return std::unique_ptr<WriteLock>(new WriteLock(path, fd));
        case Try::Failed:
            return nullptr;
        case Try::Refused:
            // No wait makes the folder take the file. Asked again at once first: another user's lock file
            // that its holder removed between the open and the look is not a refusal.
            if (refusedOnce)
                return nullptr;
            refusedOnce = true;
            continue;
        case Try::Gone: // its holder has just let go: the name is free or taken anew
        case Try::Busy:
            break;
        }
        if (deadline.hasExpired())
            return nullptr;
        if (result == Try::Busy)
            QThread::msleep(1 + QRandomGenerator::global()->bounded(8));
    }
}

WriteLock::~WriteLock()
{
    // Removed while still held: the next writer makes a fresh file, and one that opened this file
    // meanwhile finds it no longer named and opens the name again.
    ::unlink(path_.constData());
    ::close(fd_);
}

} // namespace lm::ini
