#include "platform/dao/lock_file.h"

#include "platform/codepage/codepage.h"
#include "platform/env/env.h"
#include "platform/env/file_lock.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace lm::dao
{
namespace
{

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// Tries an open-file-description lock on one slot.
bool tryLockSlot(int fd, int slot, short type)
{
    return env::FileLock_Try(fd, type, off_t(slot) * kLockEntrySize, kLockEntrySize);
}

bool slotIsLocked(int fd, int slot)
{
    return env::FileLock_HeldByOther(fd, off_t(slot) * kLockEntrySize, kLockEntrySize);
}

// The whole file, as a removal of a file that nobody holds takes it first.
bool tryLockWhole(int fd)
{
    return env::FileLock_Try(fd, F_WRLCK);
}

// True while `fd` is still the file that `path` names (not removed or replaced meanwhile).
bool stillNamed(int fd, const QString& path)
{
    return env::FileLock_StillNamed(fd, nativePath(path));
}

QString entryName(const QByteArray& entry)
{
    QByteArray name = entry.left(kLockNameSize);
    const int nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    return cp932::decode(name);
}

// The whole file from its start, whatever the descriptor's offset.
QByteArray readWhole(int fd)
{
    QByteArray all;
    char buf[4096];
    ssize_t n;
    while ((n = ::pread(fd, buf, sizeof buf, off_t(all.size()))) > 0)
        all.append(buf, int(n));
    return all;
}

// Every non-empty entry of the file's bytes but slot `skip`, each live when a lock holds it.
QVector<LockEntry> entriesOf(int fd, const QByteArray& all, int skip = -1)
{
    QVector<LockEntry> entries;
    const int slots = int(all.size() / kLockEntrySize);
    for (int s = 0; s < slots; ++s) {
        if (s == skip || all.at(s * kLockEntrySize) == '\0')
            continue;
        const QString name = entryName(all.mid(s * kLockEntrySize, kLockEntrySize));
        if (!name.isEmpty())
            entries.push_back({s, name, slotIsLocked(fd, s)});
    }
    return entries;
}

// The live entries of computers other than `self`, as "端末『A』と端末『B』". `self` is asked for only
// when a live entry is there to compare.
QString holdersText(const QVector<LockEntry>& entries, const std::function<QString()>& self)
{
    QString text;
    std::optional<QString> own;
    for (const auto& e : entries) {
        if (!e.live)
            continue;
        if (!own)
            own = self();
        if (e.computer.compare(*own, Qt::CaseInsensitive) == 0)
            continue;
        text += (text.isEmpty() ? QStringLiteral("端末『") : QStringLiteral("と端末『")) + e.computer +
                QStringLiteral("』");
    }
    return text;
}

} // namespace

QString LockFile_PathFor(const QString& databasePath)
{
    const QFileInfo fi(databasePath);
    return fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".ldb");
}

QVector<LockEntry> LockFile_Read(const QString& lockPath)
{
    QVector<LockEntry> entries;
    const QByteArray native = nativePath(lockPath);
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    // A missing file has no entries: only a file this user may not write is opened again to be read.
    if (fd < 0 && errno == ENOENT)
        return entries;
    const int rfd = fd >= 0 ? fd : ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (rfd < 0)
        return entries;
    entries = entriesOf(rfd, readWhole(rfd));
    ::close(rfd);
    return entries;
}

bool LockFile_RemoveUnheld(const QString& lockPath)
{
    const int fd = ::open(nativePath(lockPath).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool removed =
        tryLockWhole(fd) && stillNamed(fd, lockPath) && ::unlink(nativePath(lockPath).constData()) == 0;
    ::close(fd);
    return removed;
}

std::unique_ptr<LockFileEntry> LockFileEntry::acquire(const QString& lockPath, const QString& computer)
{
    // A pass that gets no slot met a program removing the file (it holds the whole file for a moment):
    // the next pass, a little later, opens the file anew.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (attempt > 0)
            ::usleep(1000);
        const int fd = ::open(nativePath(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return nullptr;
        const int slots = int(readWhole(fd).size() / kLockEntrySize) + 1;
        for (int s = 0; s < slots + 1; ++s) {
            if (!tryLockSlot(fd, s, F_WRLCK))
                continue;
            // The file may have been removed as unheld between open and lock (a removal holds the whole
            // file until it has unlinked it): start again on the file the name gives now.
            struct stat now {
            };
            if (fstat(fd, &now) != 0 || now.st_nlink == 0)
                break;
            QByteArray entry(kLockEntrySize, '\0');
            // The name is the holder's label: a character CP932 lacks is written as its code point.
            const QByteArray full = cp932::encodeEscaped(computer);
            const QByteArray name = full.left(cp932::wholeBytes(full, kLockNameSize - 1));
            entry.replace(0, name.size(), name);
            if (::pwrite(fd, entry.constData(), kLockEntrySize, off_t(s) * kLockEntrySize) !=
                kLockEntrySize) {
                ::close(fd);
                return nullptr;
            }
            return std::unique_ptr<LockFileEntry>(new LockFileEntry(computer, fd, s));
        }
        ::close(fd);
    }
    return nullptr;
}

QString LockFileEntry::otherHolders() const
{
    return holdersText(entriesOf(fd_, readWhole(fd_), slot_), [this] { return computer_; });
}

LockFileEntry::~LockFileEntry()
{
    // The entry is blanked and the file stays for the next holder, even when this was the last one:
    // making the file and removing it again on every open and close cost more than the read it guards.
    // An unheld file lists nobody; the program removes the unheld files of its folders at start and end.
    const QByteArray blank(kLockEntrySize, '\0');
    (void)!::pwrite(fd_, blank.constData(), kLockEntrySize, off_t(slot_) * kLockEntrySize);
    ::close(fd_);
}

} // namespace lm::dao

QString LockHolders_Text(const QString& lockFilePath)
{
    return lm::dao::holdersText(lm::dao::LockFile_Read(lockFilePath), [] { return lm::env::computerName(); });
}
