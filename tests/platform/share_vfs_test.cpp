// The store's locking as an SMB share answers it: a byte-range lock is never converted (the client refuses
// a lock over one the same handle holds with another kind, EACCES) and a range another holder keeps is
// refused with EACCES, not EAGAIN. The share is played by a lock call that keeps the handles' locks as
// the server does, over the kernel's own locks (so a second connection is a real other holder).

#include "platform/dao/dao.h"
#include "platform/dao/share_vfs.h"

#include "support/test_env.h"
#include "support/workstations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace lm;

namespace lm::dao
{
namespace
{

struct HeldRange {
    int fd;
    short type;
    off_t start, length; // length 0: to the end of the file
};

bool overlaps(off_t start, off_t length, const HeldRange& h)
{
    const auto end = [](off_t s, off_t l) { return l == 0 ? std::numeric_limits<off_t>::max() : s + l; };
    return start < end(h.start, h.length) && h.start < end(start, length);
}

bool within(off_t start, off_t length, const HeldRange& h)
{
    return h.start >= start && (length == 0 || (h.length != 0 && h.start + h.length <= start + length));
}

// The locks of every handle as an SMB server keeps them.
struct SmbLocks {
    static inline std::vector<HeldRange> held;
    static inline int conversions = 0; // locks asked over the handle's own lock of another kind
    static inline int exclusiveUnguarded =
        0; // the write lock of the shared range asked without the pending byte
    static inline int refusedByOthers = 0;
    static inline int (*kernel)(int, int, struct flock*) = nullptr;

    static void reset()
    {
        held.clear();
        conversions = exclusiveUnguarded = refusedByOthers = 0;
    }
    static bool holds(int fd, short type, off_t start, off_t length)
    {
        for (const HeldRange& h : held)
            if (h.fd == fd && h.type == type && h.start == start && h.length == length)
                return true;
        return false;
    }
    static int call(int fd, int command, struct flock* fl)
    {
        const bool setting = command == F_OFD_SETLK || command == F_SETLK;
        if (setting && fl->l_type != F_UNLCK) {
            for (const HeldRange& h : held)
                if (h.fd == fd && h.type != fl->l_type && overlaps(fl->l_start, fl->l_len, h)) {
                    ++conversions;
                    return EACCES;
                }
            if (fl->l_type == F_WRLCK && fl->l_start == kSharedFirst &&
                !holds(fd, F_WRLCK, off_t(kPendingByte), 1))
                ++exclusiveUnguarded;
        }
        int err = kernel(fd, command, fl);
        // The server refuses a range another handle keeps with "lock not granted": EACCES on the client.
        if (err == EAGAIN) {
            ++refusedByOthers;
            err = EACCES;
        }
        if (err != 0 || !setting)
            return err;
        if (fl->l_type == F_UNLCK)
            std::erase_if(
                held, [&](const HeldRange& h) { return h.fd == fd && within(fl->l_start, fl->l_len, h); });
        else
            held.push_back({fd, fl->l_type, fl->l_start, fl->l_len});
        return 0;
    }
};

// The unix VFS's fcntl, as the share answers it (its locks are the process's POSIX locks).
int posixKernel(int fd, int command, struct flock* fl)
{
    return ::fcntl(fd, command, fl) == 0 ? 0 : errno;
}
int smbFcntl(int fd, int command, ...)
{
    va_list args;
    va_start(args, command);
    void* arg = va_arg(args, void*);
    va_end(args);
    if (command != F_SETLK && command != F_GETLK)
        return ::fcntl(fd, command, arg);
    SmbLocks::kernel = posixKernel;
    const int err = SmbLocks::call(fd, command, static_cast<struct flock*>(arg));
    if (err != 0) {
        errno = err;
        return -1;
    }
    return 0;
}

int smbOfd(int fd, int command, struct flock* fl)
{
    SmbLocks::kernel = ShareVfs_SystemLock;
    return SmbLocks::call(fd, command, fl);
}

class ShareVfsTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        ShareVfs_Register();
        SmbLocks::reset();
        previous_ = ShareVfs_SetLockCall(smbOfd);
        file_ = path(QStringLiteral("a.mdb"));
        createDatabaseFile(file_);
    }
    void TearDown() override
    {
        ShareVfs_SetLockCall(previous_);
        Workspace::setBusyTimeoutMs(2000);
        test::TestEnv::TearDown();
    }
    // A plain SQLite connection to the file through `vfs`.
    sqlite3* openRaw(const char* vfs)
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(file_).constData(), &db, SQLITE_OPEN_READWRITE, vfs),
                  SQLITE_OK);
        sqlite3_busy_timeout(db, 0);
        return db;
    }
    static int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // The table T of the file, made through the store's VFS.
    bool makeTable()
    {
        sqlite3* setup = openRaw(ShareVfs_Name());
        const bool made = run(setup, "CREATE TABLE T (n INTEGER)") == SQLITE_OK;
        sqlite3_close(setup);
        return made;
    }
    // A save of two files through a workspace in `folder`, in a process of its own that `dying` makes die
    // inside the commit (it sets the unix VFS's system call that kills it): true when it was killed.
    static bool saveKilled(const QString& folder, const QStringList& files, const QStringList& tables,
                           const std::function<void(sqlite3_vfs*)>& dying)
    {
        sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
        const pid_t pid = unixVfs ? fork() : -1;
        if (pid < 0)
            return false;
        if (pid == 0) {
            dying(unixVfs);
            Workspace ws(folder);
            auto a = ws.openDatabase(files[0], "ja");
            auto b = ws.openDatabase(files[1], "jb");
            Transaction t = ws.beginTrans();
            a->execute(QStringLiteral("UPDATE %1 SET n = 2").arg(tables[0]));
            b->execute(QStringLiteral("UPDATE %1 SET n = 2").arg(tables[1]));
            t.commit();
            _exit(0);
        }
        int status = 0;
        return ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status);
    }
    // Two database files, `a` with the table TA and `b` with TB, each holding n = 1.
    static void makeTwoFiles(const QString& a, const QString& b)
    {
        for (const auto& [f, t] : {std::pair{a, "TA"}, std::pair{b, "TB"}}) {
            createDatabaseFile(f);
            auto db = Database::open(f);
            db->execute(QStringLiteral("CREATE TABLE %1 (n INTEGER)").arg(QLatin1String(t)));
            db->execute(QStringLiteral("INSERT INTO %1 VALUES (1)").arg(QLatin1String(t)));
        }
    }
    // The process dies at its first write of the file whose path ends in `tail` ("/b.mdb": its journal
    // written and synced, the file not yet).
    static inline const char* dyingAt = nullptr;
    static void dieAtFirstWriteOf(sqlite3_vfs* unixVfs, const char* tail)
    {
        dyingAt = tail;
        for (const char* call : {"pwrite", "pwrite64"})
            unixVfs->xSetSystemCall(
                unixVfs, call,
                reinterpret_cast<sqlite3_syscall_ptr>(+[](int fd, const void* buf, size_t n, off_t at) {
                    char link[4096] = {};
                    const ssize_t got =
                        ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link,
                                   sizeof link - 1);
                    const ssize_t t = ssize_t(std::strlen(dyingAt));
                    if (got > t && std::strcmp(link + got - t, dyingAt) == 0)
                        std::raise(SIGKILL);
                    return ::pwrite(fd, buf, n, at);
                }));
    }
    // A dying for saveKilled: at the first write of the second file, b.mdb (the first one written and
    // synced).
    static void dieAtSecondFile(sqlite3_vfs* unixVfs) { dieAtFirstWriteOf(unixVfs, "/b.mdb"); }
    QString file_;
    ShareLockCall previous_ = nullptr;
};

// The unix VFS on the share: its commit asks for the write lock over its own read lock, which the
// share refuses, so nothing is ever written. Through the store's VFS the same writes commit, every lock
// taken over nothing the handle holds, and the write lock only while the pending byte keeps readers out.
TEST_F(ShareVfsTest, ACommitNeverAsksForALockOverOneItHolds)
{
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(smbFcntl)),
              SQLITE_OK);
    sqlite3* stock = openRaw("unix");
    const int stockRc = run(stock, "CREATE TABLE T (n INTEGER)");
    sqlite3_close(stock);
    unixVfs->xSetSystemCall(unixVfs, "fcntl", nullptr);
    EXPECT_EQ(stockRc, SQLITE_BUSY)
        << "the share plays no SMB server: the unix VFS's conversion went through";
    EXPECT_GT(SmbLocks::conversions, 0);

    SmbLocks::reset();
    sqlite3* db = openRaw(ShareVfs_Name());
    ASSERT_EQ(run(db, "CREATE TABLE T (n INTEGER)"), SQLITE_OK) << sqlite3_errmsg(db);
    for (const char* sql : {"INSERT INTO T VALUES (1)", "BEGIN IMMEDIATE", "INSERT INTO T VALUES (2)",
                            "UPDATE T SET n = n + 10", "COMMIT"})
        ASSERT_EQ(run(db, sql), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    EXPECT_EQ(SmbLocks::conversions, 0);
    EXPECT_EQ(SmbLocks::exclusiveUnguarded, 0);
    EXPECT_TRUE(SmbLocks::held.empty()) << "a closed file keeps a lock";

    // The store's own connections go through the same VFS, attachments included.
    SmbLocks::reset();
    const QString second = path(QStringLiteral("b.mdb"));
    createDatabaseFile(second);
    {
        Workspace ws;
        auto a = ws.openDatabase(file_, "ja");
        auto b = ws.openDatabase(second, "jb");
        b->execute(QStringLiteral("CREATE TABLE U (n INTEGER)"));
        Transaction t = ws.beginTrans();
        a->execute(QStringLiteral("INSERT INTO T VALUES (3)"));
        b->execute(QStringLiteral("INSERT INTO U VALUES (3)"));
        t.commit();
    }
    EXPECT_EQ(SmbLocks::conversions, 0);
    EXPECT_EQ(SmbLocks::exclusiveUnguarded, 0);
    EXPECT_TRUE(SmbLocks::held.empty());
}

// A range another holder keeps comes back as EACCES on SMB: the reader and the writer are told "busy"
// (3262 for the store), not an I/O error, and go on once the holder lets go.
TEST_F(ShareVfsTest, ARangeAnotherHoldsIsBusyWhetherEaccesOrEagain)
{
    ASSERT_TRUE(makeTable());
    sqlite3* holder = openRaw(ShareVfs_Name());
    sqlite3* other = openRaw(ShareVfs_Name());

    // The holder writes (EXCLUSIVE): the other cannot read.
    ASSERT_EQ(run(holder, "BEGIN EXCLUSIVE"), SQLITE_OK);
    EXPECT_EQ(run(other, "SELECT count(*) FROM T"), SQLITE_BUSY) << sqlite3_errmsg(other);
    EXPECT_GT(SmbLocks::refusedByOthers, 0);
    ASSERT_EQ(run(holder, "COMMIT"), SQLITE_OK);

    // The holder reads (SHARED): the other's commit waits; a store save is refused with 3262.
    ASSERT_EQ(run(holder, "BEGIN; SELECT count(*) FROM T"), SQLITE_OK);
    ASSERT_EQ(run(other, "BEGIN IMMEDIATE; INSERT INTO T VALUES (1)"), SQLITE_OK);
    SmbLocks::refusedByOthers = 0;
    EXPECT_EQ(run(other, "COMMIT"), SQLITE_BUSY) << sqlite3_errmsg(other);
    EXPECT_GT(SmbLocks::refusedByOthers, 0);
    Workspace::setBusyTimeoutMs(50);
    try {
        Workspace ws;
        auto db = ws.openDatabase(file_, "ja");
        Transaction t = ws.beginTrans();
        db->execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        t.commit();
        ADD_FAILURE() << "the save went through beside another writer";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.number(), ErrCannotLock) << e.description().toStdString();
    }
    ASSERT_EQ(run(holder, "COMMIT"), SQLITE_OK);
    EXPECT_EQ(run(other, "COMMIT"), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(holder);
    sqlite3_close(other);
    EXPECT_EQ(SmbLocks::conversions, 0);
}

// Any other refusal of a lock is an I/O error, never a wait for a holder that is not there.
TEST_F(ShareVfsTest, ALockRefusedForAnotherReasonIsAnIoError)
{
    ShareVfs_SetLockCall([](int fd, int command, struct flock* fl) {
        return command == F_OFD_SETLK && fl->l_type == F_RDLCK ? ENOLCK
                                                               : ShareVfs_SystemLock(fd, command, fl);
    });
    sqlite3* db = openRaw(ShareVfs_Name());
    const int rc = run(db, "SELECT count(*) FROM sqlite_master");
    EXPECT_EQ(rc, SQLITE_IOERR);
    EXPECT_EQ(sqlite3_extended_errcode(db), SQLITE_IOERR_LOCK);
    sqlite3_close(db);
}

// Two descriptors of one computer on an SMB share that take and let go of one range leave, now and then,
// a lock that the server keeps for one of them although its lock call was refused (EACCES) and nothing
// holds it as far as the client knows: every other workstation was refused the range until the file
// closed (in the guest a commit waited half a minute for a read lock that no program held). A refused
// lock is let go at once.
TEST_F(ShareVfsTest, ALockRefusedOnAnSmbShareIsLetGoAtOnceLestTheServerKeepIt)
{
    makeTable();
    const bool wasSmb = ShareVfs_TreatAsSmb(true);
    const auto restore = qScopeGuard([&] { ShareVfs_TreatAsSmb(wasSmb); });
    static bool raceNext = false;
    ShareVfs_SetLockCall([](int fd, int command, struct flock* fl) {
        const int err = smbOfd(fd, command, fl);
        if (err == 0 && raceNext && command == F_OFD_SETLK && fl->l_type == F_WRLCK &&
            fl->l_start == off_t(kReservedByte)) {
            raceNext = false;
            return EACCES; // refused, and kept by the server all the same
        }
        return err;
    });
    sqlite3* first = openRaw(ShareVfs_Name());
    sqlite3* other = openRaw(ShareVfs_Name());
    raceNext = true;
    EXPECT_EQ(run(first, "BEGIN IMMEDIATE"), SQLITE_BUSY);
    EXPECT_EQ(run(other, "BEGIN IMMEDIATE; INSERT INTO T VALUES (1); COMMIT"), SQLITE_OK)
        << "the other workstation is refused a lock that nobody holds";
    EXPECT_EQ(run(first, "BEGIN IMMEDIATE; INSERT INTO T VALUES (2); COMMIT"), SQLITE_OK);
    sqlite3_close(first);
    sqlite3_close(other);
    EXPECT_TRUE(SmbLocks::held.empty()) << SmbLocks::held.size() << " locks kept on the server";
}

// A reader whose release of the pending byte fails (EIO: its connection to the server lost for the
// moment) keeps no lock on it: every other workstation's commit asks for that byte, and a lock kept there
// until the file closes refused them all. The reader is told, and its next read locks anew.
TEST_F(ShareVfsTest, APendingByteThatCannotBeLetGoIsNotKeptUntilTheFileCloses)
{
    ASSERT_TRUE(makeTable());
    static int failures;
    failures = 1;
    ShareVfs_SetLockCall([](int fd, int command, struct flock* fl) {
        if (command == F_OFD_SETLK && fl->l_type == F_UNLCK && fl->l_start == off_t(kPendingByte) &&
            fl->l_len == 1 && failures > 0) {
            --failures;
            return EIO; // the server never heard of the release
        }
        return smbOfd(fd, command, fl);
    });
    sqlite3* reader = openRaw(ShareVfs_Name());
    EXPECT_NE(run(reader, "SELECT count(*) FROM T"), SQLITE_OK) << "the failed release went untold";
    EXPECT_EQ(failures, 0);

    const int other = ::open(QFile::encodeName(file_).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    struct flock pending {
    };
    pending.l_type = F_WRLCK;
    pending.l_whence = SEEK_SET;
    pending.l_start = off_t(kPendingByte);
    pending.l_len = 1;
    ASSERT_EQ(::fcntl(other, F_OFD_GETLK, &pending), 0);
    EXPECT_EQ(pending.l_type, F_UNLCK) << "the reader's lock on the pending byte stayed";
    ::close(other);
    sqlite3* writer = openRaw(ShareVfs_Name());
    EXPECT_EQ(run(writer, "INSERT INTO T VALUES (1)"), SQLITE_OK) << sqlite3_errmsg(writer);
    EXPECT_EQ(run(reader, "SELECT count(*) FROM T"), SQLITE_OK) << sqlite3_errmsg(reader);
    sqlite3_close(writer);
    sqlite3_close(reader);
}

// A journal whose making the server refuses for a while: its name, deleted by this workstation's last
// save, is still held by another workstation's open (its look at the journal, delete pending on the
// server). The save goes through once the name is free; while it stays held, the save is told the file is
// in use (a lock, result 9 in the store), never "unable to open database file" (result 2).
struct HeldJournalName {
    static inline int refusals = 0; // the makings of a journal still refused
    static inline int asked = 0;    // the makings of a journal asked for
    static int open(const char* path, int flags, int mode)
    {
        const size_t n = std::strlen(path);
        if ((flags & O_CREAT) && n > 8 && std::strcmp(path + n - 8, "-journal") == 0) {
            ++asked;
            if (refusals != 0) {
                refusals -= refusals > 0 ? 1 : 0;
                errno = ENOENT;
                return -1;
            }
        }
        return ::open(path, flags, mode);
    }
};

TEST_F(ShareVfsTest, AJournalWhoseNameAnotherWorkstationStillHoldsIsWaitedForThenToldAsALock)
{
    ASSERT_TRUE(makeTable());
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    const bool wasSmb = ShareVfs_TreatAsSmb(true);
    ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, "open",
                                      reinterpret_cast<sqlite3_syscall_ptr>(HeldJournalName::open)),
              SQLITE_OK);
    const auto restore = qScopeGuard([&] {
        unixVfs->xSetSystemCall(unixVfs, "open", nullptr);
        ShareVfs_TreatAsSmb(wasSmb);
    });
    const struct {
        const char* what;
        int refusals; // -1: all along
        bool saved;
    } cases[] = {{"the name let go after three refusals", 3, true}, {"the name held all along", -1, false}};
    int rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldJournalName::refusals = c.refusals;
        HeldJournalName::asked = 0;
        std::optional<int> refused;
        {
            Workspace ws;
            auto db = ws.openDatabase(file_, QStringLiteral("ja"));
            try {
                Transaction t = ws.beginTrans();
                db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
                t.commit();
            } catch (const DaoError& e) {
                refused = e.number();
            }
        }
        HeldJournalName::refusals = 0;
        EXPECT_EQ(!refused, c.saved) << "refused with " << refused.value_or(0);
        if (refused) {
            EXPECT_EQ(*refused, ErrCannotLock) << "the save was not told the file is in use";
            EXPECT_GT(HeldJournalName::asked, 3) << "the journal was not tried again";
        }
        rows += c.saved ? 1 : 0;
        sqlite3* check = openRaw(ShareVfs_Name());
        sqlite3_stmt* q = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(check, "SELECT count(*) FROM T", -1, &q, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(q, 0), rows);
        sqlite3_finalize(q);
        sqlite3_close(check);
    }
}

// A workstation that ends without the program's reset, its workspace and a database still open inside a
// shared read: they close in the static destructors at exit, after the store's own table of open folders
// would have gone (and after the thread's list of shared reads). The process ends normally, without a read
// of anything freed, and neither its workspace file nor that file's lock file stays in the folder.
TEST_F(ShareVfsTest, AWorkstationEndingWithoutTheResetLeavesNoWorkspaceBehind)
{
    ASSERT_TRUE(makeTable());
    const QString folder = path(QStringLiteral("ws"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Under valgrind where it is there, so that a read of a freed object fails the run even when it
    // happens to find its bytes still in place.
    const QString helper = test::Workstations::helper(QStringLiteral("lm_workspace_exit"));
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QProcess station;
    if (valgrind.isEmpty())
        station.start(helper, {folder, file_});
    else
        station.start(valgrind,
                      {QStringLiteral("-q"), QStringLiteral("--error-exitcode=9"), helper, folder, file_});
    ASSERT_TRUE(station.waitForFinished(60000));
    EXPECT_EQ(station.exitStatus(), QProcess::NormalExit) << station.readAllStandardError().toStdString();
    EXPECT_EQ(station.exitCode(), 0);
    EXPECT_EQ(station.readAllStandardOutput(), "open\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "the workspace file or its lock file stayed";
}

// A lock test as the cifs client makes it: it takes the range on the server and lets it go again (so, at
// that moment, another workstation's lock there is refused). Each range a test took is counted.
struct CifsTests {
    static inline int reservedTaken = 0; // tests that took the reserved byte
    static inline int taken = 0;         // tests that took any range
    static int call(int fd, int command, struct flock* fl)
    {
        if (command != F_OFD_GETLK)
            return smbOfd(fd, command, fl);
        struct flock probe = *fl;
        const int err = smbOfd(fd, F_OFD_SETLK, &probe);
        if (err == EACCES) {
            fl->l_type = F_WRLCK;
            return 0;
        }
        if (err != 0)
            return err;
        ++taken;
        if (fl->l_start <= off_t(kReservedByte) &&
            (fl->l_len == 0 || fl->l_start + fl->l_len > kReservedByte))
            ++reservedTaken;
        probe.l_type = F_UNLCK;
        (void)smbOfd(fd, F_OFD_SETLK, &probe);
        fl->l_type = F_UNLCK;
        return 0;
    }
};

// A read as the SMB server answers it: refused (EACCES) where another handle holds a write lock.
ssize_t readAsSmbServer(int fd, void* buf, size_t n, off_t at)
{
    for (const HeldRange& h : SmbLocks::held)
        if (h.fd != fd && h.type == F_WRLCK && overlaps(at, off_t(n), h)) {
            errno = EACCES;
            return -1;
        }
    return ::pread(fd, buf, n, at);
}

// Where a lock test takes the range (cifs), a look at the locks takes nothing: a read or a save with no
// journal there looks at nothing; the check of a journal finds a live writer's reserved byte held, and
// the wait box's look finds the writer, each by a read the server refuses; the look at a free file takes
// nothing either.
TEST_F(ShareVfsTest, ALookAtTheLocksTakesNothingWhereALockTestWouldTakeTheRange)
{
    ShareVfs_SetLockCall(CifsTests::call);
    ShareVfs_SetReadLook(readAsSmbServer);
    const auto readsAgain = qScopeGuard([] { ShareVfs_SetReadLook(nullptr); });
    CifsTests::reservedTaken = CifsTests::taken = 0;
    ASSERT_TRUE(makeTable());
    {
        Workspace ws;
        auto db = ws.openDatabase(file_, "ja");
        Transaction t = ws.beginTrans();
        db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        t.commit();
        EXPECT_EQ(db->openQuery(QStringLiteral("SELECT count(*) FROM T")).value(0).toInt(), 1);
    }
    EXPECT_EQ(CifsTests::taken, 0) << "a read or a save without a journal looked at the locks";

    sqlite3* writer = openRaw(ShareVfs_Name());
    sqlite3* reader = openRaw(ShareVfs_Name());
    ASSERT_EQ(run(writer, "BEGIN IMMEDIATE; INSERT INTO T VALUES (2)"), SQLITE_OK) << sqlite3_errmsg(writer);
    ASSERT_TRUE(QFile::exists(file_ + QStringLiteral("-journal")));
    ASSERT_EQ(run(reader, "SELECT count(*) FROM T"), SQLITE_OK) << sqlite3_errmsg(reader);
    EXPECT_EQ(CifsTests::reservedTaken, 0) << "the check of a live writer's journal took its reserved byte";
    for (int poll = 0; poll < 5; ++poll)
        EXPECT_FALSE(ShareVfs_LocksFree(file_));
    EXPECT_EQ(CifsTests::taken, 0) << "the wait box's look took a range while the writer held it";
    ASSERT_EQ(run(writer, "COMMIT"), SQLITE_OK) << sqlite3_errmsg(writer);
    EXPECT_TRUE(ShareVfs_LocksFree(file_));
    EXPECT_EQ(CifsTests::taken, 0) << "the look at a free file took a range";
    sqlite3_close(writer);
    sqlite3_close(reader);
}

// Two connections of one process on one file exclude each other as two workstations do, no more: a read
// goes on beside the other's write transaction, a write waits for the other's write or read to end, and
// neither waits on itself.
TEST_F(ShareVfsTest, TwoConnectionsOfOneProcessExcludeEachOtherAsTwoWorkstations)
{
    ASSERT_TRUE(makeTable());
    Workspace::setBusyTimeoutMs(50);
    Workspace a, b;
    auto da = a.openDatabase(file_, "ja");
    auto db = b.openDatabase(file_, "jb");
    const auto count = [](Database& d) {
        return d.openQuery(QStringLiteral("SELECT count(*) FROM T")).value(0).toInt();
    };
    const auto lockError = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const DaoError& e) {
            return e.number() == ErrCannotLock;
        }
        return false;
    };
    {
        Transaction t = a.beginTrans();
        da->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        EXPECT_EQ(count(*db), 0) << "a read goes on beside the other's write transaction";
        EXPECT_TRUE(lockError([&] {
            Transaction other = b.beginTrans();
            db->execute(QStringLiteral("INSERT INTO T VALUES (9)"));
        })) << "a write waits for the other's write";
        EXPECT_EQ(count(*da), 1);
        t.commit();
    }
    {
        Workspace::ReadTogether reading(b);
        EXPECT_EQ(count(*db), 1);
        Transaction t = a.beginTrans();
        da->execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        EXPECT_TRUE(lockError([&] { t.commit(); })) << "the commit went through under the other's read";
    }
    Transaction t = a.beginTrans();
    da->execute(QStringLiteral("INSERT INTO T VALUES (3)"));
    t.commit();
    EXPECT_EQ(count(*db), 2);
    EXPECT_EQ(SmbLocks::conversions, 0);
}

// The locks an SMB server (Samba) takes on its own disk for the handles' locks, one open-file description
// a handle, as it maps them: a lock or an unlock leaves out the part over which another handle of the same
// connection (one computer) holds a lock, as if the connection's locks were one process's, which merge.
// So a handle that lets go of a range while another handle of its connection holds a lock over it keeps
// that part on the disk, for nobody, and every other workstation's lock there that the disk's lock
// refuses is refused (EACCES), until the handle takes and lets go of the range alone. The handles' own
// locks (which refuse each other) are SmbLocks'.
struct ServerDisk {
    static inline std::map<int, int> connectionOf;            // a handle's descriptor -> its computer
    static inline int computer = 0;                           // the computer of a descriptor seen from now on
    static inline std::map<int, std::map<off_t, short>> disk; // descriptor -> byte -> kind on the disk

    static void reset()
    {
        connectionOf.clear();
        disk.clear();
        computer = 0;
    }
    // Whether another handle of the computer of `fd` holds a lock over `byte`.
    static bool heldBySibling(int fd, off_t byte, const std::vector<HeldRange>& locks)
    {
        for (const HeldRange& h : locks)
            if (h.fd != fd && connectionOf.count(h.fd) > 0 && connectionOf.at(h.fd) == connectionOf.at(fd) &&
                overlaps(byte, 1, h))
                return true;
        return false;
    }
    // The bytes the disk keeps locked for handles that hold nothing there.
    static int keptForNobody()
    {
        int n = 0;
        for (const auto& [fd, bytes] : disk)
            for (const auto& [byte, kind] : bytes) {
                bool held = false;
                for (const HeldRange& h : SmbLocks::held)
                    held = held || (h.fd == fd && overlaps(byte, 1, h));
                n += held ? 0 : 1;
            }
        return n;
    }
    static int call(int fd, int command, struct flock* fl)
    {
        connectionOf.try_emplace(fd, computer);
        if (command != F_OFD_SETLK || fl->l_len <= 0 || fl->l_len > 4096)
            return smbOfd(fd, command, fl);
        const std::vector<HeldRange> before = SmbLocks::held;
        const int err = smbOfd(fd, command, fl);
        if (err != 0)
            return err;
        if (fl->l_type == F_UNLCK) {
            for (off_t b = fl->l_start; b < fl->l_start + fl->l_len; ++b)
                if (!heldBySibling(fd, b, SmbLocks::held))
                    disk[fd].erase(b);
            return 0;
        }
        std::vector<off_t> taking;
        for (off_t b = fl->l_start; b < fl->l_start + fl->l_len; ++b) {
            if (heldBySibling(fd, b, before))
                continue; // the sibling's lock on the disk stands for both
            for (const auto& [other, bytes] : disk) {
                const auto at = other == fd ? bytes.end() : bytes.find(b);
                if (at != bytes.end() && (at->second == F_WRLCK || fl->l_type == F_WRLCK)) {
                    struct flock undo = *fl;
                    undo.l_type = F_UNLCK;
                    (void)smbOfd(fd, F_OFD_SETLK, &undo);
                    return EACCES;
                }
            }
            taking.push_back(b);
        }
        for (const off_t b : taking)
            disk[fd][b] = fl->l_type;
        return 0;
    }
};

// Two readers of one computer (two programs on one mount, or two connections of one program) read the
// same file at once; then another workstation saves. On the SMB server the readers' overlapping read locks
// of the shared range left a lock on the server's disk that no reader held, and the other workstation's
// saves were refused until the reader that kept it read alone again (in the guest: one save in 120 s).
// Each reader locks a byte of its own; readers and writers still exclude each other.
TEST_F(ShareVfsTest, ReadersOfOneComputerLeaveNoLockOnTheServerThatRefusesAnotherWorkstationsSave)
{
    ASSERT_TRUE(makeTable());
    const bool wasSmb = ShareVfs_TreatAsSmb(true);
    ShareVfs_SetReadLook(readAsSmbServer);
    ServerDisk::reset();
    const auto restore = qScopeGuard([&] {
        ShareVfs_TreatAsSmb(wasSmb);
        ShareVfs_SetReadLook(nullptr);
    });
    ShareVfs_SetLockCall(ServerDisk::call);
    ServerDisk::computer = 1;
    sqlite3* first = openRaw(ShareVfs_Name());
    sqlite3* second = openRaw(ShareVfs_Name());
    ASSERT_EQ(run(first, "BEGIN; SELECT count(*) FROM T"), SQLITE_OK) << sqlite3_errmsg(first);
    ASSERT_EQ(run(second, "BEGIN; SELECT count(*) FROM T"), SQLITE_OK) << sqlite3_errmsg(second);
    ASSERT_EQ(run(first, "COMMIT"), SQLITE_OK);
    ASSERT_EQ(run(second, "COMMIT"), SQLITE_OK);
    EXPECT_EQ(ServerDisk::keptForNobody(), 0)
        << "bytes the server keeps locked for readers that hold nothing";

    ServerDisk::computer = 2;
    sqlite3* other = openRaw(ShareVfs_Name());
    EXPECT_EQ(run(other, "INSERT INTO T VALUES (1)"), SQLITE_OK)
        << "the other workstation's save was refused after the readers had gone: " << sqlite3_errmsg(other);

    // Readers and writers still exclude each other: a save waits for a reader, a reader for a writer on its
    // way to its commit (the pending byte held), and each goes on once the other has ended.
    ASSERT_EQ(run(first, "BEGIN; SELECT count(*) FROM T"), SQLITE_OK);
    ASSERT_EQ(run(other, "BEGIN IMMEDIATE; INSERT INTO T VALUES (2)"), SQLITE_OK);
    EXPECT_EQ(run(other, "COMMIT"), SQLITE_BUSY) << "the commit went through beside a reader";
    EXPECT_EQ(run(second, "SELECT count(*) FROM T"), SQLITE_BUSY)
        << "a new reader came in while a writer held the pending byte";
    ASSERT_EQ(run(first, "COMMIT"), SQLITE_OK);
    EXPECT_EQ(run(other, "COMMIT"), SQLITE_OK) << sqlite3_errmsg(other);
    ASSERT_EQ(run(other, "BEGIN EXCLUSIVE"), SQLITE_OK);
    EXPECT_EQ(run(second, "SELECT count(*) FROM T"), SQLITE_BUSY) << "a read beside a writer in its commit";
    ASSERT_EQ(run(other, "COMMIT"), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(second, "SELECT count(*) FROM T", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 2);
    sqlite3_finalize(st);
    sqlite3_close(first);
    sqlite3_close(second);
    sqlite3_close(other);
    EXPECT_EQ(SmbLocks::conversions, 0);
}

// A network client's cache of what it saw in the folder: a stat of a file it saw answers as it saw it,
// whether the file server still has the file or not (NFS's attribute and name caches, the cifs client's).
struct ClientCache {
    static inline std::map<std::string, struct stat> seen;
    static int stat(const char* name, struct stat* st)
    {
        const auto it = seen.find(name);
        if (it == seen.end())
            return ::stat(name, st);
        *st = it->second;
        return 0;
    }
    static int fstat(int fd, struct stat* st)
    {
        char link[4096] = {};
        const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link,
                                     sizeof link - 1);
        const auto it = n > 0 ? seen.find(std::string(link, size_t(n))) : seen.end();
        if (it == seen.end())
            return ::fstat(fd, st);
        *st = it->second;
        return 0;
    }
    // The journals of the folder, as the client saw them now.
    static void see(const QString& folder)
    {
        for (const QFileInfo& fi : QDir(folder).entryInfoList(
                 {QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files)) {
            struct stat st {
            };
            const QByteArray name = QFile::encodeName(fi.canonicalFilePath());
            if (::stat(name.constData(), &st) == 0)
                seen[name.toStdString()] = st;
        }
    }
};

// A workstation keeps the folder open while another one's saves grow the database file; its client answers
// a stat of the file from what it saw a moment before (the cifs client keeps a file's attributes for a
// second, and a lock refreshes nothing), while each read goes to the server. The first page then counted
// more pages than the stat's size held: SQLite took the file for damaged ("database disk image is
// malformed", seen in the guest at Samba's defaults on a save's read of the parts file). And the rollback
// of a dead writer's journal by that size extended the file to its size before the save by a page of
// zeros, written over the file's last page, which the save had not changed: the other rows were lost. On
// an SMB share the size is asked of the server.
TEST_F(ShareVfsTest, AWorkstationThatStaysOpenReadsAFileAnotherGrewWhateverItsClientSawOfItsSize)
{
    ASSERT_TRUE(makeTable());
    {
        sqlite3* setup = openRaw(ShareVfs_Name());
        ASSERT_EQ(run(setup, "ALTER TABLE T ADD COLUMN pad BLOB; CREATE TABLE U (n INTEGER);"
                             "INSERT INTO U VALUES (1)"),
                  SQLITE_OK);
        sqlite3_close(setup);
    }
    const bool wasSmb = ShareVfs_TreatAsSmb(true);
    ShareVfs_SetReadLook(readAsSmbServer);
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    const auto clientOff = [&] { unixVfs->xSetSystemCall(unixVfs, "fstat", nullptr); };
    const auto restore = qScopeGuard([&] {
        ShareVfs_TreatAsSmb(wasSmb);
        ShareVfs_SetReadLook(nullptr);
        clientOff();
    });
    // This workstation's client: what it sees of the file now, and a stat answered from it later.
    const std::string name = QFileInfo(file_).canonicalFilePath().toStdString();
    const auto clientSees = [&] {
        struct stat st {
        };
        ASSERT_EQ(::stat(name.c_str(), &st), 0);
        ClientCache::seen.clear();
        ClientCache::seen[name] = st;
    };
    const auto clientAnswers = [&] {
        ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, "fstat",
                                          reinterpret_cast<sqlite3_syscall_ptr>(ClientCache::fstat)),
                  SQLITE_OK);
    };
    // Another workstation's save of a row large enough to add pages to the file.
    const auto otherSaves = [&](int n) {
        sqlite3* other = openRaw(ShareVfs_Name());
        EXPECT_EQ(
            run(other,
                QStringLiteral("INSERT INTO T VALUES (%1, randomblob(40000))").arg(n).toUtf8().constData()),
            SQLITE_OK)
            << sqlite3_errmsg(other);
        sqlite3_close(other);
    };
    // The file as the server has it: its integrity check and a digest of its rows.
    const auto rowsNow = [&] {
        sqlite3* look = openRaw("unix");
        std::string said;
        for (const char* sql : {"PRAGMA integrity_check", "SELECT group_concat(n || hex(pad)) FROM T"}) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(look, sql, -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0)) {
                const std::string text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                said += said.empty() ? text : " rows " + std::to_string(std::hash<std::string>{}(text));
            } else {
                said += std::string(" ") + sqlite3_errmsg(look);
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(look);
        return said;
    };
    const auto count = [](const std::shared_ptr<Database>& db, const char* where) {
        try {
            return db->openQuery(QStringLiteral("SELECT count(*) FROM T") + QLatin1String(where))
                .value(0)
                .toInt();
        } catch (const DaoError& e) {
            ADD_FAILURE() << where << ": " << e.number() << " " << e.description().toStdString();
            return -1;
        }
    };

    const auto here = Database::open(file_);
    EXPECT_EQ(count(here, ""), 0);
    clientSees();
    otherSaves(1);
    clientAnswers();
    EXPECT_EQ(count(here, " WHERE n = 1"), 1) << "the read after the other's save";
    clientOff();

    // Another save; then a third workstation dies inside its commit of a change elsewhere in the file (its
    // journal hot, the file's last page not in it), and this one rolls the journal back.
    clientSees();
    otherSaves(2);
    const std::string rows = rowsNow();
    ASSERT_EQ(rows.substr(0, 3), "ok ");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dieAtFirstWriteOf(unixVfs, "/a.mdb");
        sqlite3* dying = nullptr;
        sqlite3_open_v2(QFile::encodeName(file_).constData(), &dying, SQLITE_OPEN_READWRITE, ShareVfs_Name());
        sqlite3_exec(dying, "UPDATE U SET n = 10", nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    ASSERT_TRUE(::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status)) << "not killed inside its commit";
    ASSERT_TRUE(QFile::exists(file_ + QStringLiteral("-journal")));
    clientAnswers();
    EXPECT_EQ(count(here, " WHERE n IN (1, 2)"), 2) << "the read after the dead writer";
    clientOff();
    EXPECT_FALSE(QFile::exists(file_ + QStringLiteral("-journal")));
    EXPECT_EQ(rowsNow(), rows) << "rows the dead writer did not change were changed by its rollback";
    EXPECT_EQ(count(here, " WHERE n = 2"), 1);
}

// A workstation killed at the point of its multi-file commit (both files written, their journals hot, the
// super-journal not yet deleted): the next opener rolls each file back. On a share the next opener's
// client still "sees" a journal it has itself deleted by the rollback of the first file (and, through
// another workstation's mount, the journals that workstation wrote): the look through the super-journal's
// children then found a journal that no longer opens, and the rollback, which had gone through, ended in
// "unable to open database file". The journals are there only when the file server has them.
TEST_F(ShareVfsTest, AHotJournalRolledBackIsGoneWhateverTheClientStillSees)
{
    ShareVfs_SetLockCall(previous_); // the kernel's own locks: two processes of this computer
    const QString second = path(QStringLiteral("b.mdb"));
    createDatabaseFile(second);
    // One table of its own in each file (a name is looked up through every attached file).
    const auto table = [&](const QString& f) {
        return f == file_ ? QStringLiteral("TA") : QStringLiteral("TB");
    };
    for (const QString& f : {file_, second}) {
        auto db = Database::open(f);
        db->execute(QStringLiteral("CREATE TABLE %1 (n INTEGER)").arg(table(f)));
        db->execute(QStringLiteral("INSERT INTO %1 VALUES (1)").arg(table(f)));
    }
    // The workstation dies as its commit is decided: at the deletion of the super-journal.
    ASSERT_TRUE(saveKilled(QFileInfo(file_).absolutePath(), {file_, second}, {table(file_), table(second)},
                           [](sqlite3_vfs* unixVfs) {
                               unixVfs->xSetSystemCall(
                                   unixVfs, "unlink",
                                   reinterpret_cast<sqlite3_syscall_ptr>(+[](const char* name) {
                                       if (std::strstr(name, "-mj"))
                                           std::raise(SIGKILL);
                                       return ::unlink(name);
                                   }));
                           }))
        << "the workstation was not killed inside its commit";
    ASSERT_TRUE(QFile::exists(file_ + QStringLiteral("-journal")));
    ASSERT_TRUE(QFile::exists(second + QStringLiteral("-journal")));

    ClientCache::seen.clear();
    ClientCache::see(QFileInfo(file_).absolutePath());
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    ASSERT_EQ(
        unixVfs->xSetSystemCall(unixVfs, "stat", reinterpret_cast<sqlite3_syscall_ptr>(ClientCache::stat)),
        SQLITE_OK);
    const auto restore = qScopeGuard([&] { unixVfs->xSetSystemCall(unixVfs, "stat", nullptr); });
    for (const QString& f : {file_, second}) {
        try {
            auto db = Database::open(f);
            EXPECT_EQ(db->openQuery(QStringLiteral("PRAGMA integrity_check")).value(0).toString(),
                      QStringLiteral("ok"));
            EXPECT_EQ(db->openQuery(QStringLiteral("SELECT n FROM %1").arg(table(f))).value(0).toInt(), 1)
                << "the killed save is not rolled back";
        } catch (const DaoError& e) {
            ADD_FAILURE() << QFileInfo(f).fileName().toStdString() << ": " << e.number() << " "
                          << e.description().toStdString();
        }
        EXPECT_FALSE(QFile::exists(f + QStringLiteral("-journal")));
    }
}

// A workstation keeps the folder open while another one dies inside its multi-file commit, and its client
// keeps what it saw of the journals before the dead one wrote them (NFS's attribute cache, seen in the
// guest). Through a stat the journals were empty, which SQLite counts as none: the open workstation read
// the half-saved job (the first file written, the second not yet), and its next save wrote its own
// journal over the dead one's. Through the open journal's size the second file's journal seemed to name
// no super-journal (both files written, the commit not yet decided): the rollback of the first file
// deleted the super-journal, and the second file's journal was then taken for a commit gone through and
// deleted unplayed. A journal's presence and size are asked of the file server: the next read rolls the
// dead one's save back whole, and the next save builds on the job as it was.
TEST_F(ShareVfsTest, AWorkstationThatStaysOpenRollsBackADeadWritersSaveWhateverItsClientSawOfTheJournals)
{
    ShareVfs_SetLockCall(previous_);
    // Where the other workstation dies: at its first write of the second file (the first one written and
    // synced), or at the deletion of the super-journal (both written).
    const std::function<void(sqlite3_vfs*)> atSecondFile = dieAtSecondFile;
    const std::function<void(sqlite3_vfs*)> atCommitPoint = [](sqlite3_vfs* unixVfs) {
        unixVfs->xSetSystemCall(unixVfs, "unlink",
                                reinterpret_cast<sqlite3_syscall_ptr>(+[](const char* name) {
                                    if (std::strstr(name, "-mj"))
                                        std::raise(SIGKILL);
                                    return ::unlink(name);
                                }));
    };
    const struct {
        const char* what;
        const std::function<void(sqlite3_vfs*)>& dying;
        const char* call;  // the client's call that answers from what it saw
        const char* stale; // the journals it answers so
        bool openAfter;    // the workstation opens the folder after the kill (a start of this computer)
    } cases[] = {
        {"a stat finds the journals empty", atSecondFile, "stat", "-journal", false},
        {"the second file's open journal has the size from before", atCommitPoint, "fstat", "b.mdb-journal",
         false},
        // The dead one was a process of this computer: a start here takes its super-journal for a leftover
        // once no hot journal names it.
        {"a start takes the super-journal for a leftover", atCommitPoint, "fstat", "-journal", true},
    };
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = path(QStringLiteral("open%1").arg(++count)),
                      a = folder + QStringLiteral("/a.mdb"), b = folder + QStringLiteral("/b.mdb");
        ASSERT_TRUE(QDir().mkpath(folder));
        makeTwoFiles(a, b);
        // The workstation that stays open: its files read before the other one dies.
        std::unique_ptr<Workspace> open;
        std::shared_ptr<Database> da, db;
        const auto opened = [&] {
            open = std::make_unique<Workspace>(folder);
            da = open->openDatabase(a, "ja");
            db = open->openDatabase(b, "jb");
        };
        const auto job = [&] {
            Workspace::ReadTogether reading(*open);
            return std::pair{da->openQuery(QStringLiteral("SELECT n FROM TA")).value(0).toInt(),
                             db->openQuery(QStringLiteral("SELECT n FROM TB")).value(0).toInt()};
        };
        if (!c.openAfter) {
            opened();
            ASSERT_EQ(job(), (std::pair{1, 1}));
        }
        ASSERT_TRUE(saveKilled(folder, {a, b}, {QStringLiteral("TA"), QStringLiteral("TB")}, c.dying))
            << "the workstation was not killed inside its commit";
        // This workstation's client: the journals as they were when just made.
        ClientCache::seen.clear();
        ClientCache::see(folder);
        ASSERT_EQ(ClientCache::seen.size(), 3u) << "two journals and the super-journal";
        for (auto& [name, st] : ClientCache::seen)
            if (QByteArray::fromStdString(name).endsWith(c.stale))
                st.st_size = 0;
        sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
        const auto cached = std::strcmp(c.call, "stat") == 0
                                ? reinterpret_cast<sqlite3_syscall_ptr>(ClientCache::stat)
                                : reinterpret_cast<sqlite3_syscall_ptr>(ClientCache::fstat);
        ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, c.call, cached), SQLITE_OK);
        auto restore = qScopeGuard([&] { unixVfs->xSetSystemCall(unixVfs, c.call, nullptr); });
        if (c.openAfter)
            opened();
        EXPECT_EQ(job(), (std::pair{1, 1})) << "the open workstation read the dead one's save";
        {
            Transaction t = open->beginTrans();
            da->execute(QStringLiteral("UPDATE TA SET n = n + 10"));
            db->execute(QStringLiteral("UPDATE TB SET n = n + 10"));
            t.commit();
        }
        restore.dismiss();
        unixVfs->xSetSystemCall(unixVfs, c.call, nullptr);
        EXPECT_EQ(job(), (std::pair{11, 11})) << "the next save built on a half-saved job";
        EXPECT_TRUE(QDir(folder)
                        .entryList({QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files)
                        .isEmpty());
    }
}

// A workstation dies inside its multi-file commit, the first file written; another one starts a save,
// which claims the first file's write lock before it reads it; meanwhile a third workstation that kept the
// folder open reads the job. Beside the claimed byte the dead writer's journal looked like the claimant's
// own: the reader took it for a live writer's and read the first file as the dead writer had left it (its
// save in one file only). The claim is not taken over a dead writer's journal: the save goes SQLite's own
// way, which rolls the journal back, and every reader sees the job as it was.
TEST_F(ShareVfsTest, AWriteClaimedBeforeAnyReadNeverHidesADeadWritersJournalFromTheOtherReaders)
{
    ShareVfs_SetLockCall(previous_);
    const QString folder = path(QStringLiteral("claim")), a = folder + QStringLiteral("/a.mdb"),
                  b = folder + QStringLiteral("/b.mdb");
    ASSERT_TRUE(QDir().mkpath(folder));
    makeTwoFiles(a, b);
    // The dead writer: killed at its first write of the second file, the first one written and synced.
    const std::function<void(sqlite3_vfs*)> atSecondFile = dieAtSecondFile;
    ASSERT_TRUE(saveKilled(folder, {a, b}, {QStringLiteral("TA"), QStringLiteral("TB")}, atSecondFile))
        << "the workstation was not killed inside its commit";
    ASSERT_TRUE(QFile::exists(a + QStringLiteral("-journal")));

    sqlite3* claimant = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(a).constData(), &claimant, SQLITE_OPEN_READWRITE, ShareVfs_Name()),
        SQLITE_OK);
    const int claimed = sqlite3_file_control(claimant, "main", kShareClaimWrite, nullptr);
    EXPECT_EQ(claimed, SQLITE_NOTFOUND) << "the write lock was claimed over a dead writer's journal";
    {
        Workspace reader(folder);
        auto da = reader.openDatabase(a, "ja");
        EXPECT_EQ(da->openQuery(QStringLiteral("SELECT n FROM TA")).value(0).toInt(), 1)
            << "a reader took the dead writer's journal for the claimant's and read its half-saved job";
    }
    if (claimed == SQLITE_OK)
        sqlite3_file_control(claimant, "main", kShareClaimEnd, nullptr);
    sqlite3_close(claimant);

    // A save through the store after it: the claim goes SQLite's way where the journal is, and the job
    // builds on what it was.
    {
        Workspace ws(folder);
        auto da = ws.openDatabase(a, "ja");
        auto db = ws.openDatabase(b, "jb");
        Transaction t = ws.beginTrans();
        da->execute(QStringLiteral("UPDATE TA SET n = n + 10"));
        db->execute(QStringLiteral("UPDATE TB SET n = n + 10"));
        t.commit();
        Workspace::ReadTogether reading(ws);
        EXPECT_EQ(da->openQuery(QStringLiteral("SELECT n FROM TA")).value(0).toInt(), 11);
        EXPECT_EQ(db->openQuery(QStringLiteral("SELECT n FROM TB")).value(0).toInt(), 11);
    }
    EXPECT_TRUE(QDir(folder)
                    .entryList({QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files)
                    .isEmpty());

    // Where no journal lies the claim is taken, and refused beside another holder's.
    sqlite3* first = nullptr;
    sqlite3* second = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(a).constData(), &first, SQLITE_OPEN_READWRITE, ShareVfs_Name()),
        SQLITE_OK);
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(a).constData(), &second, SQLITE_OPEN_READWRITE, ShareVfs_Name()),
        SQLITE_OK);
    EXPECT_EQ(sqlite3_file_control(first, "main", kShareClaimWrite, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_file_control(second, "main", kShareClaimWrite, nullptr), SQLITE_BUSY);
    EXPECT_EQ(sqlite3_file_control(first, "main", kShareClaimEnd, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_file_control(second, "main", kShareClaimWrite, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_file_control(second, "main", kShareClaimEnd, nullptr), SQLITE_OK);
    sqlite3_close(first);
    sqlite3_close(second);
}

// A workstation reaches the shared folder by its own path (its mount point of the share) and is killed
// half-way through its multi-file commit: the first file written, the second not yet. The next opener
// reaches the folder by another path, where the killed one's names the journals wrote (the super-journal's
// in each journal, the journals' in the super-journal) name nothing: SQLite took the journals for those of
// a commit that went through and deleted them unplayed, leaving the save half-written. Both files are
// rolled back: the journals' names are found where they lie for this workstation.
TEST_F(ShareVfsTest, ASaveKilledHalfWayIsRolledBackWholeByAWorkstationThatReachesTheFolderByAnotherPath)
{
    ShareVfs_SetLockCall(previous_);
    struct Case {
        const char* what;
        bool elsewhereHere; // the other workstation's path is a folder of this computer's own
        QStringList names;  // the first is written, the second's first write kills the workstation
        QList<int> opened;  // the order the files are opened in afterwards
    };
    const Case cases[] = {
        {"its path names nothing here", false, {QStringLiteral("a.mdb"), QStringLiteral("b.mdb")}, {0, 1}},
        {"its path is another folder here", true, {QStringLiteral("a.mdb"), QStringLiteral("b.mdb")}, {0, 1}},
        {"the file written lies in a folder below, opened last",
         false,
         {QStringLiteral("車種/a.mdb"), QStringLiteral("b.mdb")},
         {1, 0}},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString tag = QString::number(++count);
        const QString viaA = path(QStringLiteral("wsA") + tag), viaB = path(QStringLiteral("wsB") + tag);
        ASSERT_TRUE(QDir().mkpath(viaA + QStringLiteral("/車種")));
        const QStringList& names = c.names;
        const auto table = [](int i) { return QStringLiteral("T%1").arg(i); };
        for (int i = 0; i < 2; ++i) {
            createDatabaseFile(viaA + u'/' + names[i]);
            auto db = Database::open(viaA + u'/' + names[i]);
            db->execute(QStringLiteral("CREATE TABLE %1 (n INTEGER)").arg(table(i)));
            db->execute(QStringLiteral("INSERT INTO %1 VALUES (1)").arg(table(i)));
        }
        // The workstation dies at its first write of the second file, the first one written and synced.
        const auto dying = [](sqlite3_vfs* unixVfs) {
            static const auto dieAtSecondFile = [](int fd) {
                char link[4096] = {};
                const ssize_t n = ::readlink(
                    QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link - 1);
                if (n > 6 && std::strcmp(link + n - 6, "/b.mdb") == 0)
                    std::raise(SIGKILL);
            };
            unixVfs->xSetSystemCall(
                unixVfs, "pwrite",
                reinterpret_cast<sqlite3_syscall_ptr>(+[](int fd, const void* b, size_t n, off_t at) {
                    dieAtSecondFile(fd);
                    return ::pwrite(fd, b, n, at);
                }));
            unixVfs->xSetSystemCall(
                unixVfs, "pwrite64",
                reinterpret_cast<sqlite3_syscall_ptr>(+[](int fd, const void* b, size_t n, off_t at) {
                    dieAtSecondFile(fd);
                    return ::pwrite(fd, b, n, at);
                }));
        };
        ASSERT_TRUE(
            saveKilled(viaA, {viaA + u'/' + names[0], viaA + u'/' + names[1]}, {table(0), table(1)}, dying))
            << "the workstation was not killed inside its commit";
        // The other workstation's path to the same folder.
        ASSERT_TRUE(QDir().rename(viaA, viaB));
        // This computer's own folder of the other's name, another folder with files of its own.
        if (c.elsewhereHere) {
            ASSERT_TRUE(QDir().mkpath(viaA));
            test::writeFile(viaA + QStringLiteral("/own.txt"), "here");
        }
        {
            sqlite3* peek = nullptr;
            ASSERT_EQ(sqlite3_open_v2(
                          QFile::encodeName(QStringLiteral("file:%1/%2?immutable=1").arg(viaB, names[0]))
                              .constData(),
                          &peek, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "unix"),
                      SQLITE_OK);
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(peek, "SELECT n FROM T0", -1, &st, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            ASSERT_EQ(sqlite3_column_int(st, 0), 2) << "the killed save did not write its first file";
            sqlite3_finalize(st);
            sqlite3_close(peek);
        }
        // A database of the folder itself open here all along, as the program keeps its workspace there.
        createDatabaseFile(viaB + QStringLiteral("/keep.mdb"));
        const auto keep = Database::open(viaB + QStringLiteral("/keep.mdb"));
        for (const int i : c.opened) {
            const QString f = viaB + u'/' + names[i];
            ASSERT_TRUE(QFile::exists(f + QStringLiteral("-journal")));
            try {
                auto db = Database::open(f);
                EXPECT_EQ(db->openQuery(QStringLiteral("PRAGMA integrity_check")).value(0).toString(),
                          QStringLiteral("ok"));
                EXPECT_EQ(db->openQuery(QStringLiteral("SELECT n FROM %1").arg(table(i))).value(0).toInt(), 1)
                    << names[i].toStdString() << ": the half-written save stays";
            } catch (const DaoError& e) {
                ADD_FAILURE() << names[i].toStdString() << ": " << e.number() << " "
                              << e.description().toStdString();
            }
            EXPECT_FALSE(QFile::exists(f + QStringLiteral("-journal")));
        }
        EXPECT_TRUE(QDir(viaB).entryList({QStringLiteral("*-mj*")}, QDir::Files).isEmpty())
            << "the super-journal stays when no journal names it";
    }
}

} // namespace
} // namespace lm::dao
