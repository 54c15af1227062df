#include "platform/dao/lock_file.h"
#include "platform/env/file_lock.h"
#include "platform/ini/write_lock.h"

#include "attribute_asks.h"
#include "support/test_env.h"
#include "support/workstations.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

// The attribute asks of attribute_asks.h, counted here for the whole test program.
namespace
{
std::atomic<long> attributeAsks{0};
}
long lm::test::attributeAsks()
{
    return ::attributeAsks;
}
extern "C" int fstat(int fd, struct stat* st) noexcept
{
    ++attributeAsks;
    return int(syscall(SYS_fstat, fd, st));
}
extern "C" int stat(const char* path, struct stat* st) noexcept
{
    ++attributeAsks;
    return int(syscall(SYS_newfstatat, AT_FDCWD, path, st, 0));
}
extern "C" int lstat(const char* path, struct stat* st) noexcept
{
    ++attributeAsks;
    return int(syscall(SYS_newfstatat, AT_FDCWD, path, st, AT_SYMLINK_NOFOLLOW));
}
extern "C" int fstatat(int dir, const char* path, struct stat* st, int flags) noexcept
{
    ++attributeAsks;
    return int(syscall(SYS_newfstatat, dir, path, st, flags));
}
extern "C" int statx(int dir, const char* path, int flags, unsigned mask, struct statx* st) noexcept
{
    if ((flags & AT_STATX_SYNC_TYPE) != AT_STATX_DONT_SYNC)
        ++attributeAsks;
    return int(syscall(SYS_statx, dir, path, flags, mask, st));
}

using namespace lm;
using lm::dao::LockFileEntry;

namespace
{

class LockFileTest : public test::TestEnv
{
protected:
    QString lockPath() const { return path("インデックス.ldb"); }
};

TEST_F(LockFileTest, LockPathSitsBesideTheDatabase)
{
    EXPECT_EQ(dao::LockFile_PathFor("/db/インデックス.mdb"), "/db/インデックス.ldb");
    EXPECT_EQ(dao::LockFile_PathFor("/db/サクレム(D).mdb"), "/db/サクレム(D).ldb");
}

// The last holder leaves the file with its entry blanked; the next holder takes the same slot of it, and a
// removal of unheld files takes it away only while nobody holds it.
TEST_F(LockFileTest, EntryIsWrittenWhileHeldAndBlankedWithTheLastHolder)
{
    {
        auto own = LockFileEntry::acquire(lockPath(), "PC01");
        ASSERT_TRUE(own);
        const QByteArray bytes = test::readFile(lockPath());
        ASSERT_EQ(bytes.size(), dao::kLockEntrySize);
        EXPECT_EQ(bytes.left(5), QByteArray("PC01\0", 5));
        EXPECT_EQ(LockHolders_Text(lockPath()), "") << "own entry is not another holder";
    }
    EXPECT_EQ(test::readFile(lockPath()), QByteArray(dao::kLockEntrySize, '\0'));
    EXPECT_TRUE(dao::LockFile_Read(lockPath()).isEmpty());

    auto next = LockFileEntry::acquire(lockPath(), "PC02");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->slot(), 0);
    EXPECT_FALSE(dao::LockFile_RemoveUnheld(lockPath()));
    EXPECT_EQ(dao::LockFile_Read(lockPath()).size(), 1);
    next.reset();
    EXPECT_TRUE(dao::LockFile_RemoveUnheld(lockPath()));
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

TEST_F(LockFileTest, OtherComputersAreListedInFileOrder)
{
    auto a = LockFileEntry::acquire(lockPath(), "PC02");
    auto own = LockFileEntry::acquire(lockPath(), "pc01");
    auto b = LockFileEntry::acquire(lockPath(), "受付PC");
    ASSERT_TRUE(a && own && b);
    EXPECT_EQ(LockHolders_Text(lockPath()), "端末『PC02』と端末『受付PC』");
    // An entry reads the others beside it through its own descriptor, its own computer left out.
    EXPECT_EQ(own->otherHolders(), "端末『PC02』と端末『受付PC』");
    EXPECT_EQ(a->otherHolders(), "端末『pc01』と端末『受付PC』");

    a.reset();
    EXPECT_EQ(LockHolders_Text(lockPath()), "端末『受付PC』");
    EXPECT_EQ(own->otherHolders(), "端末『受付PC』");
    // A freed slot is reused by the next holder.
    auto c = LockFileEntry::acquire(lockPath(), "PC03");
    EXPECT_EQ(c->slot(), 0);
}

TEST_F(LockFileTest, StaleEntryOfACrashedComputerDoesNotBlock)
{
    // Entry written by a computer that is gone: no lock holds it.
    QByteArray entry(dao::kLockEntrySize, '\0');
    entry.replace(0, 4, "PC09");
    test::writeFile(lockPath(), entry);
    EXPECT_EQ(LockHolders_Text(lockPath()), "");
    auto e = LockFileEntry::acquire(lockPath(), "PC02");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->slot(), 0) << "the stale slot is taken over";
}

TEST_F(LockFileTest, MissingOrShortFileHasNoHolders)
{
    EXPECT_EQ(LockHolders_Text(lockPath()), "");
    test::writeFile(lockPath(), QByteArray("PC02", 4));
    EXPECT_EQ(LockHolders_Text(lockPath()), "");
}

// A read as an SMB server answers it: refused with EACCES when another description holds a write lock on
// any byte of the range (SMB byte-range locks are mandatory), else the file's bytes.
ssize_t smbRead(int fd, void* buf, size_t size, off_t at)
{
    struct flock fl {
    };
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = off_t(size);
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK) {
        errno = EACCES;
        return -1;
    }
    return ::pread(fd, buf, size, at);
}

// Another workstation's process holding entries of the lock file until it is let go.
struct Holder {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray slots; // "held 0 1"
    ~Holder()
    {
        process->closeWriteChannel();
        process->waitForFinished(30000);
    }
};

std::unique_ptr<Holder> holding(const QString& lockPath, const QStringList& computers)
{
    auto h = std::make_unique<Holder>();
    h->process->start(test::Workstations::helper(QStringLiteral("lm_ldb_holder")),
                      QStringList{lockPath} + computers);
    const QDeadlineTimer deadline(60000);
    while (h->process->waitForStarted(100) && !h->process->canReadLine() &&
           h->process->state() == QProcess::Running && !deadline.hasExpired())
        h->process->waitForReadyRead(100);
    h->slots = h->process->readLine().trimmed();
    return h;
}

// Two other workstations hold slots 0 and 1 through a share whose locks refuse reads (SMB): a third names
// them both, takes slot 2, and its own entry reads them beside it; an entry an older build locks whole
// refuses even its name and counts as another computer whose name cannot be read. Once the holders end,
// nobody is named.
TEST_F(LockFileTest, HoldersAreNamedThroughAShareWhoseLocksRefuseReads)
{
    auto first = holding(lockPath(), {QStringLiteral("PC02")});
    ASSERT_EQ(first->slots, "held 0") << first->process->readAllStandardError().toStdString();
    auto second = holding(lockPath(), {QStringLiteral("受付PC")});
    ASSERT_EQ(second->slots, "held 1") << second->process->readAllStandardError().toStdString();
    const auto restore = qScopeGuard([] { dao::LockFile_SetReadCall(nullptr); });
    dao::LockFile_SetReadCall(&smbRead);

    EXPECT_EQ(LockHolders_Text(lockPath()), "端末『PC02』と端末『受付PC』");
    const QVector<dao::LockEntry> entries = dao::LockFile_Read(lockPath());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].live && entries[1].live);
    auto own = LockFileEntry::acquire(lockPath(), "PC01");
    ASSERT_TRUE(own) << "a third workstation gets an entry";
    EXPECT_EQ(own->slot(), 2);
    EXPECT_EQ(own->otherHolders(), "端末『PC02』と端末『受付PC』");

    // An older build's entry: its name written, the whole entry locked by another description.
    const int old = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(old, 0);
    const auto closeOld = qScopeGuard([old] { ::close(old); });
    QByteArray entry(dao::kLockEntrySize, '\0');
    entry.replace(0, 4, "PC09");
    ASSERT_EQ(::pwrite(old, entry.constData(), entry.size(), 3 * dao::kLockEntrySize), entry.size());
    struct flock whole {
    };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 3 * dao::kLockEntrySize;
    whole.l_len = dao::kLockEntrySize;
    ASSERT_EQ(fcntl(old, F_OFD_SETLK, &whole), 0);
    EXPECT_EQ(own->otherHolders(), "端末『PC02』と端末『受付PC』と他の端末");
    auto next = LockFileEntry::acquire(lockPath(), "PC03");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->slot(), 4) << "the older build's slot is held";

    first.reset();
    second.reset();
    EXPECT_EQ(own->otherHolders(), "端末『PC03』と他の端末");
    whole.l_type = F_UNLCK;
    ASSERT_EQ(fcntl(old, F_OFD_SETLK, &whole), 0);
    next.reset();
    EXPECT_EQ(own->otherHolders(), "");
    EXPECT_EQ(LockHolders_Text(lockPath()), "") << "only this computer's entry and stale ones";
}

// This workstation's client, which answers a look at a lock file's name from what it saw a moment ago (the
// cifs client keeps a file's attributes for a second, NFS's client longer) unless the look is forced to the
// server. Its first look is the check of a file just locked: the file was removed by another workstation
// just before (between this one's open of it and its lock), which the client did not see.
struct ClientNames {
    static inline std::string removedFirst; // the lock file removed at the first look
    static inline std::map<std::string, struct statx> seen;
    static int look(const char* path, int flags, struct statx* st)
    {
        if (!removedFirst.empty() && removedFirst == path) {
            struct statx before {
            };
            if (::statx(AT_FDCWD, path, 0, STATX_TYPE | STATX_INO | STATX_NLINK, &before) == 0)
                seen[path] = before;
            ::unlink(path);
            removedFirst.clear();
        }
        // (once: the other workstations' clients never saw the removed file)
        const auto it = seen.find(path);
        if (!(flags & AT_STATX_FORCE_SYNC) && it != seen.end()) {
            *st = it->second;
            seen.erase(it);
            return 0;
        }
        return ::statx(AT_FDCWD, path, flags, STATX_TYPE | STATX_INO | STATX_NLINK, st);
    }
};

// A workstation that took its entry (or its turn at a settings file) in a lock file that another one removed
// as unheld a moment before: its client still answered the name with the removed file, so the entry went
// where no other workstation reads (the database's holders named nobody, a second writer of the settings
// file took its turn at once). The name is asked of the file server: the entry goes into the file that the
// name gives.
TEST_F(LockFileTest, AnEntryGoesIntoTheFileOthersReadWhateverTheClientSawOfAFileRemovedMeanwhile)
{
    const QString settings = path("SYSINIT.ini");
    const struct {
        const char* what;
        QString lockPath;
    } cases[] = {{"a database's lock file", lockPath()},
                 {"a settings file's turn", ini::WriteLock::pathFor(settings)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The lock file as a workstation before left it (nobody listed).
        {
            auto before = LockFileEntry::acquire(c.lockPath, "PC09");
        }
        if (!QFileInfo::exists(c.lockPath))
            QFile(c.lockPath).open(QIODevice::WriteOnly);
        ClientNames::seen.clear();
        ClientNames::removedFirst = QFile::encodeName(c.lockPath).toStdString();
        const auto was = env::FileLock_SetNameLook(&ClientNames::look);
        const auto restore = qScopeGuard([&] { env::FileLock_SetNameLook(was); });
        if (c.lockPath == lockPath()) {
            auto own = LockFileEntry::acquire(c.lockPath, "PC01");
            ASSERT_TRUE(own);
            EXPECT_TRUE(ClientNames::removedFirst.empty())
                << "the entry was taken without a look at the name";
            const auto entries = dao::LockFile_Read(c.lockPath);
            EXPECT_EQ(entries.size(), 1) << "the other workstations read no entry of this one";
            EXPECT_EQ(entries.value(0).computer, "PC01");
        } else {
            auto own = ini::WriteLock::take(settings, 5000);
            ASSERT_TRUE(own);
            EXPECT_TRUE(ClientNames::removedFirst.empty()) << "the turn was taken without a look at the name";
            EXPECT_FALSE(ini::WriteLock::take(settings, 0))
                << "another writer took its turn at the same time";
        }
    }
}

// An entry taken in a lock file (a database's, a settings writer's turn) asks the server for attributes once:
// the forced look at the name. The descriptor's own device and inode are the client's to tell; asked with a
// full stat right after the lock, they cost every command a round trip per file on NFS.
TEST_F(LockFileTest, TakingAnEntryAsksTheServerOnlyWhatTheNameGives)
{
    const QString settings = path("SYSINIT.ini");
    {
        auto before = LockFileEntry::acquire(lockPath(), "PC09"); // the file as a workstation before left it
    }
    const struct {
        const char* what;
        std::function<bool()> take;
    } cases[] = {
        {"a database's lock file", [&] { return LockFileEntry::acquire(lockPath(), "PC01") != nullptr; }},
        {"a settings file's turn", [&] { return ini::WriteLock::take(settings, 5000) != nullptr; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const long asked = attributeAsks;
        ASSERT_TRUE(c.take());
        EXPECT_EQ(attributeAsks - asked, 1) << "attributes asked beyond the look at the name";
    }
}

// A network client's writes as NFS's client keeps them: in its cache until pushed (or the file closed), the
// file on the server (the file itself here) unchanged meanwhile.
struct CachingClient {
    struct Held {
        int fd;
        off_t at;
        QByteArray bytes;
    };
    static inline std::vector<Held> held;
    static ssize_t write(int fd, const void* buf, size_t size, off_t at)
    {
        held.push_back({fd, at, QByteArray(static_cast<const char*>(buf), qsizetype(size))});
        return ssize_t(size);
    }
    static int push(int fd, off_t at, off_t size)
    {
        for (auto it = held.begin(); it != held.end();) {
            if (it->fd != fd || it->at < at || it->at >= at + size) {
                ++it;
                continue;
            }
            if (::pwrite(fd, it->bytes.constData(), size_t(it->bytes.size()), it->at) != it->bytes.size())
                return -1;
            it = held.erase(it);
        }
        return 0;
    }
};

// An entry taken through a client that keeps writes until the file is closed (NFS's) is on the server while
// it is held: the other workstations read its name. (The name and the blank that ends the entry reached the
// server as one write at the close: no other workstation ever saw a command's entry.)
TEST_F(LockFileTest, AnEntryHeldIsOnTheServerForTheOtherWorkstationsToRead)
{
    const auto restore = qScopeGuard([] {
        dao::LockFile_SetWriteCall(nullptr);
        dao::LockFile_SetPushCall(nullptr);
        CachingClient::held.clear();
    });
    dao::LockFile_SetWriteCall(&CachingClient::write);
    dao::LockFile_SetPushCall(&CachingClient::push);
    auto own = LockFileEntry::acquire(lockPath(), "PC01");
    ASSERT_TRUE(own);
    const QVector<dao::LockEntry> entries = dao::LockFile_Read(lockPath());
    ASSERT_EQ(entries.size(), 1) << "the other workstations read no entry of this one";
    EXPECT_EQ(entries[0].computer, "PC01");
    EXPECT_TRUE(entries[0].live);
}

} // namespace
