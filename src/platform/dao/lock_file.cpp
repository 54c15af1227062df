#include "platform/dao/lock_file.h"

#include "platform/codepage/codepage.h"
#include "platform/env/env.h"
#include "platform/env/file_lock.h"

#include <QFileInfo>
#include <atomic>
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

// An entry's lock covers its second half (the user name, which nobody writes), never its name: a file
// server that makes a lock refuse reads (SMB does) still lets every workstation read each holder's name.
// A holder's lock on the whole entry (as an older build of the program takes it) conflicts with it all the
// same, so that both exclude each other from a slot.
constexpr off_t kSlotLockStart = kLockNameSize;
constexpr off_t kSlotLockSize = kLockEntrySize - kLockNameSize;

std::atomic<LockFileReadCall> lockFileRead{&LockFile_SystemRead};

ssize_t systemWrite(int fd, const void* buf, size_t size, off_t at)
{
    return ::pwrite(fd, buf, size, at);
}
// The range's dirty pages written out to the file server (not synced to its disk): another workstation reads
// them from there. A file system on a disk of this computer (a block device: a network one has none) is read
// by every process through one page cache, and needs nothing written out.
int systemPush(int fd, off_t at, off_t size)
{
    struct statx st {
    };
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE, &st) == 0 && st.stx_dev_major != 0)
        return 0;
    return ::sync_file_range(
        fd, at, size, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
}
std::atomic<LockFileWriteCall> lockFileWrite{&systemWrite};
std::atomic<LockFilePushCall> lockFilePush{&systemPush};

// Tries an open-file-description lock on one slot.
bool tryLockSlot(int fd, int slot, short type)
{
    return env::FileLock_Try(fd, type, off_t(slot) * kLockEntrySize + kSlotLockStart, kSlotLockSize);
}

bool slotIsLocked(int fd, int slot)
{
    return env::FileLock_HeldByOther(fd, off_t(slot) * kLockEntrySize + kSlotLockStart, kSlotLockSize);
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

QString entryName(const QByteArray& name)
{
    const int nul = name.indexOf('\0');
    return cp932::decode(nul >= 0 ? name.left(nul) : name);
}

// One slot's name as the file holds it.
struct SlotName {
    enum { Read, Refused, End } what = End;
    QByteArray bytes; // the name bytes (Read)
};

// The name of slot `slot`, read by itself: a read the file server refuses (a holder's lock over the name,
// as an older build takes it on SMB) is a slot held by someone whose name cannot be read.
SlotName readSlotName(int fd, int slot)
{
    char buf[kLockNameSize];
    ssize_t n;
    do
        n = lockFileRead.load()(fd, buf, sizeof buf, off_t(slot) * kLockEntrySize);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return {errno == EACCES || errno == EAGAIN ? SlotName::Refused : SlotName::End, {}};
    // A slot is there when its whole name is (a file shorter than one entry holds none).
    if (n < kLockNameSize)
        return {};
    return {SlotName::Read, QByteArray(buf, kLockNameSize)};
}

// Every non-empty entry of the file but slot `skip`, each live when a lock holds it (asked only with
// `askLive`: on an SMB share a lock test takes the range for a moment), and the number of slots the file
// has.
struct SlotsRead {
    QVector<LockEntry> entries;
    int slots = 0;
};
SlotsRead entriesOf(int fd, int skip = -1, bool askLive = true)
{
    SlotsRead read;
    for (int s = 0;; ++s) {
        const SlotName name = readSlotName(fd, s);
        if (name.what == SlotName::End)
            break;
        read.slots = s + 1;
        if (s == skip)
            continue;
        if (name.what == SlotName::Refused) {
            read.entries.push_back({s, QString(), true});
            continue;
        }
        if (name.bytes.at(0) == '\0')
            continue;
        const QString computer = entryName(name.bytes);
        if (!computer.isEmpty())
            read.entries.push_back({s, computer, askLive && slotIsLocked(fd, s)});
    }
    return read;
}

// The live entries of computers other than `self`, as "端末『A』と端末『B』". `self` is asked for only
// when a live entry is there to compare.
QString holdersText(const QVector<LockEntry>& entries, const std::function<QString()>& self)
{
    QString text;
    std::optional<QString> own;
    bool unnamed = false;
    for (const auto& e : entries) {
        if (!e.live)
            continue;
        if (e.computer.isEmpty()) {
            unnamed = true;
            continue;
        }
        if (!own)
            own = self();
        if (e.computer.compare(*own, Qt::CaseInsensitive) == 0)
            continue;
        text += (text.isEmpty() ? QStringLiteral("端末『") : QStringLiteral("と端末『")) + e.computer +
                QStringLiteral("』");
    }
    // A holder whose name the server would not let be read is another computer (this one reads its own).
    if (unnamed)
        text += text.isEmpty() ? QStringLiteral("他の端末") : QStringLiteral("と他の端末");
    return text;
}

} // namespace

ssize_t LockFile_SystemRead(int fd, void* buf, size_t size, off_t at)
{
    return ::pread(fd, buf, size, at);
}

LockFileReadCall LockFile_SetReadCall(LockFileReadCall call)
{
    return lockFileRead.exchange(call ? call : &LockFile_SystemRead);
}

LockFileWriteCall LockFile_SetWriteCall(LockFileWriteCall call)
{
    return lockFileWrite.exchange(call ? call : &systemWrite);
}

LockFilePushCall LockFile_SetPushCall(LockFilePushCall call)
{
    return lockFilePush.exchange(call ? call : &systemPush);
}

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
    entries = entriesOf(rfd).entries;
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
    QString holders;
    return take(lockPath, computer, false, holders);
}

std::unique_ptr<LockFileEntry> LockFileEntry::acquireUnlessHeld(const QString& lockPath,
                                                                const QString& computer, QString& holders)
{
    return take(lockPath, computer, true, holders);
}

std::unique_ptr<LockFileEntry> LockFileEntry::take(const QString& lockPath, const QString& computer,
                                                   bool unlessHeld, QString& holders)
{
    holders.clear();
    // A pass that gets no slot met a program removing the file (it holds the whole file for a moment):
    // the next pass, a little later, opens the file anew.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (attempt > 0)
            ::usleep(1000);
        const int fd = ::open(nativePath(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return nullptr;
        // Every slot the file has, and one past its end; with `unlessHeld` the others' entries read first
        // through the same descriptor, so that nothing is taken while another computer holds one.
        const SlotsRead read = entriesOf(fd, -1, unlessHeld);
        if (unlessHeld) {
            holders = holdersText(read.entries, [&] { return computer; });
            if (!holders.isEmpty()) {
                ::close(fd);
                return nullptr;
            }
        }
        const int slots = read.slots;
        for (int s = 0; s <= slots; ++s) {
            if (!tryLockSlot(fd, s, F_WRLCK))
                continue;
            // The file may have been removed as unheld between open and lock (a removal holds the whole
            // file until it has unlinked it): start again on the file the name gives now (asked of the
            // file server: the client's stat of the descriptor may be a second old).
            if (!stillNamed(fd, lockPath))
                break;
            QByteArray entry(kLockEntrySize, '\0');
            // The name is the holder's label: a character CP932 lacks is written as its code point.
            const QByteArray full = cp932::encodeEscaped(computer);
            const QByteArray name = full.left(cp932::wholeBytes(full, kLockNameSize - 1));
            entry.replace(0, name.size(), name);
            // The entry stands for the other workstations only once it is on the file server: a network
            // client keeps the write until the file is closed (NFS's client sent the entry and the blank
            // that ends it as one write at the close, so the name never reached the server while held).
            const off_t at = off_t(s) * kLockEntrySize;
            if (lockFileWrite.load()(fd, entry.constData(), kLockEntrySize, at) != kLockEntrySize ||
                lockFilePush.load()(fd, at, kLockEntrySize) != 0) {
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
    return holdersText(entriesOf(fd_, slot_).entries, [this] { return computer_; });
}

LockFileEntry::~LockFileEntry()
{
    // The entry is blanked and the file stays for the next holder, even when this was the last one:
    // making the file and removing it again on every open and close cost more than the read it guards.
    // An unheld file lists nobody; the program removes the unheld files of its folders at start and end.
    const QByteArray blank(kLockEntrySize, '\0');
    (void)!lockFileWrite.load()(fd_, blank.constData(), kLockEntrySize, off_t(slot_) * kLockEntrySize);
    ::close(fd_);
}

} // namespace lm::dao

QString LockHolders_Text(const QString& lockFilePath)
{
    return lm::dao::holdersText(lm::dao::LockFile_Read(lockFilePath), [] { return lm::env::computerName(); });
}
