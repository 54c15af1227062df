// A save, a shared read or an open of a database whose thread waits in a call to the file server past the
// busy time: the watch tells the installed notice, on its own thread, while the call still waits (here a
// call of the unix VFS held until the notice is told, at most a bound), and the notice goes once the save,
// read or open ended. A save that keeps its transaction open past the busy time while its thread waits on
// nothing of the server (it works, or a question waits for the clerk) tells nothing.

#include "platform/dao/dao.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/server_wait.h"
#include "platform/dao/share_vfs.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using namespace lm;

namespace lm::dao
{
namespace
{

constexpr int kBusyMs = 150;
// How long a held call waits for the notice before it goes on by itself (the test then fails).
constexpr auto kHeldAtMost = std::chrono::seconds(20);

// What the notice was told, and the call held until it is.
struct Told {
    static inline std::mutex m;
    static inline std::condition_variable changed;
    static inline QList<QStringList> notices; // every notice told, in turn
    static inline bool held = false;          // a call is held now
    static inline const char* holdTail = nullptr;
    static void reset(const char* tail)
    {
        const std::lock_guard<std::mutex> g(m);
        notices.clear();
        held = false;
        holdTail = tail;
    }
    static void notice(const QStringList& files)
    {
        const std::lock_guard<std::mutex> g(m);
        notices << files;
        changed.notify_all();
    }
    // Whether the descriptor names a file whose path ends in the tail held, once.
    static bool holdsFd(int fd)
    {
        char link[4096] = {};
        const ssize_t got = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                       link, sizeof link - 1);
        return holdsPath(got > 0 ? link : "");
    }
    static bool holdsPath(const char* path)
    {
        const std::lock_guard<std::mutex> g(m);
        if (!holdTail)
            return false;
        const size_t n = std::strlen(path), t = std::strlen(holdTail);
        if (n < t || std::strcmp(path + n - t, holdTail) != 0)
            return false;
        holdTail = nullptr;
        return true;
    }
    // The call waits on the "server" until a notice shows (or the bound passed).
    static void hold()
    {
        std::unique_lock<std::mutex> lk(m);
        held = true;
        changed.wait_for(lk, kHeldAtMost, [] { return !notices.isEmpty() && !notices.last().isEmpty(); });
        held = false;
    }
    // Waits, at most the bound, for the last notice told to be `gone` (empty) or not.
    static bool waitLast(bool gone)
    {
        std::unique_lock<std::mutex> lk(m);
        return changed.wait_for(lk, kHeldAtMost,
                                [&] { return !notices.isEmpty() && notices.last().isEmpty() == gone; });
    }
};

ssize_t heldPwrite(int fd, const void* buf, size_t n, off_t at)
{
    if (Told::holdsFd(fd))
        Told::hold();
    return ::pwrite(fd, buf, n, at);
}
ssize_t heldPread(int fd, void* buf, size_t n, off_t at)
{
    if (Told::holdsFd(fd))
        Told::hold();
    return ::pread(fd, buf, n, at);
}
int heldOpen(const char* path, int flags, int mode)
{
    if (Told::holdsPath(path))
        Told::hold();
    return ::open(path, flags, mode);
}

class ServerWaitTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        ShareVfs_Register();
        const QString folder = path(QStringLiteral("db"));
        QDir().mkpath(folder);
        file_ = folder + QStringLiteral("/a.mdb");
        createDatabaseFile(file_);
        Database::open(file_)->execute(QStringLiteral("CREATE TABLE T (n INTEGER)"));
        busyWas_ = Workspace::busyTimeoutMs();
        Workspace::setBusyTimeoutMs(kBusyMs);
        ServerWait_Install(&Told::notice);
    }
    void TearDown() override
    {
        ServerWait_Install({});
        Workspace::setBusyTimeoutMs(busyWas_);
        test::TestEnv::TearDown();
    }
    QString file_;
    int busyWas_ = 0;
};

// The thread of a save held in its journal's open, in its write of the file, of a shared read held in its
// read of the file, and of a command's open of the file held there: told while held, gone after, the save
// stored.
TEST_F(ServerWaitTest, ASaveOrReadWaitingOnTheServerPastTheBusyTimeIsToldWhileItWaits)
{
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    const struct Case {
        const char* what;
        const char* call;
        sqlite3_syscall_ptr held;
        const char* tail;
        enum { Save, Read, Open } kind;
    } cases[] = {
        {"a save held in its journal's open", "open", reinterpret_cast<sqlite3_syscall_ptr>(heldOpen),
         "/a.mdb-journal", Case::Save},
        {"a save held in its write of the file", "pwrite64",
         reinterpret_cast<sqlite3_syscall_ptr>(heldPwrite), "/a.mdb", Case::Save},
        {"a save held in its write of the file", "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(heldPwrite),
         "/a.mdb", Case::Save},
        {"a shared read held in its read of the file", "pread64",
         reinterpret_cast<sqlite3_syscall_ptr>(heldPread), "/a.mdb", Case::Read},
        {"a shared read held in its read of the file", "pread",
         reinterpret_cast<sqlite3_syscall_ptr>(heldPread), "/a.mdb", Case::Read},
        {"a command's open of the file held in its open", "open",
         reinterpret_cast<sqlite3_syscall_ptr>(heldOpen), "/a.mdb", Case::Open},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " (" + c.call + ")");
        Workspace ws;
        std::shared_ptr<Database> db;
        if (c.kind != Case::Open) {
            db = ws.openDatabase(file_, QStringLiteral("a"));
            db->openQuery(QStringLiteral("SELECT count(*) FROM T"));
        }
        // A read of the file as another workstation changed it: its pages are read again.
        if (c.kind != Case::Save)
            Database::open(file_)->execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        // Only the call the unix VFS makes (pread or pread64, pwrite or pwrite64) is held.
        Told::reset(c.tail);
        ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, c.call, c.held), SQLITE_OK);
        const auto restore = qScopeGuard([&] { unixVfs->xSetSystemCall(unixVfs, c.call, nullptr); });
        const auto started = std::chrono::steady_clock::now();
        if (c.kind == Case::Save) {
            Transaction t = ws.beginTrans();
            db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
            t.commit();
        } else if (c.kind == Case::Read) {
            Workspace::ReadTogether together(ws);
            db->openQuery(QStringLiteral("SELECT count(*) FROM T"));
        } else {
            db = ws.openDatabase(file_, QStringLiteral("a"));
        }
        unixVfs->xSetSystemCall(unixVfs, c.call, nullptr);
        bool wasHeld = false;
        {
            const std::lock_guard<std::mutex> g(Told::m);
            wasHeld = !Told::holdTail; // the call was met (and held)
        }
        if (!wasHeld)
            continue; // this build's unix VFS makes the other call of the pair
        ++n;
        const auto took = std::chrono::steady_clock::now() - started;
        {
            const std::lock_guard<std::mutex> g(Told::m);
            ASSERT_FALSE(Told::notices.isEmpty()) << "no notice while the call waited on the server";
            EXPECT_EQ(Told::notices.first(), QStringList{file_});
        }
        EXPECT_LT(took, kHeldAtMost) << "the call waited its whole bound: no notice came";
        EXPECT_TRUE(Told::waitLast(true)) << "the notice did not go after the save or read ended";
    }
    EXPECT_EQ(n, 4) << "each case's call met once (the opens, one of each pair)";
    EXPECT_EQ(Database::open(file_)->openQuery(QStringLiteral("SELECT count(*) FROM T")).value(0).toInt(), 6);
}

// Past the busy time with the transaction open, the thread away from the server (it works, or waits for
// the clerk): nothing is told; the save commits.
TEST_F(ServerWaitTest, ASaveThatKeepsItsTransactionOpenWithoutWaitingOnTheServerTellsNothing)
{
    Told::reset(nullptr);
    Workspace ws;
    auto db = ws.openDatabase(file_, QStringLiteral("a"));
    Transaction t = ws.beginTrans();
    db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    std::this_thread::sleep_for(std::chrono::milliseconds(kBusyMs * 5));
    t.commit();
    const std::lock_guard<std::mutex> g(Told::m);
    EXPECT_TRUE(Told::notices.isEmpty()) << "told " << Told::notices.value(0).join(u',').toStdString();
}

// The notice of a save held in its journal's open, which then waits at its commit for another workstation's
// reader: the lock wait's box takes over (it names who holds the file), the notice gone while it is up.
TEST_F(ServerWaitTest, ALockWaitBoxThatComesLaterTakesOverFromTheNotice)
{
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    Workspace ws;
    auto db = ws.openDatabase(file_, QStringLiteral("a"));
    db->openQuery(QStringLiteral("SELECT count(*) FROM T"));
    // Another workstation reads the file from now on (its read lock held until its input closes).
    QProcess reader;
    const QString helpers = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    reader.start(
        (helpers.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers") : helpers) +
            QStringLiteral("/lm_db_holder"),
        {QFileInfo(file_).absolutePath(), QStringLiteral("read")});
    ASSERT_TRUE(reader.waitForStarted());
    const auto letGo = qScopeGuard([&] {
        reader.closeWriteChannel();
        reader.waitForFinished(30000);
    });
    for (const QDeadlineTimer deadline(60000);
         !reader.canReadLine() && reader.state() == QProcess::Running && !deadline.hasExpired();)
        reader.waitForReadyRead(100);
    ASSERT_TRUE(reader.readLine().startsWith("held"));
    bool goneWhileBoxUp = false, boxShown = false;
    // The box polls as the program's does (each poll a try of the commit, calls to the server), until the
    // notice went (at most the bound); then the clerk gives up.
    LockWait_Install([&](const QString&, const std::function<bool()>& poll) {
        boxShown = true;
        for (const QDeadlineTimer deadline(
                 std::chrono::duration_cast<std::chrono::milliseconds>(kHeldAtMost));
             !goneWhileBoxUp && !deadline.hasExpired();) {
            if (poll())
                break;
            const std::lock_guard<std::mutex> g(Told::m);
            goneWhileBoxUp = !Told::notices.isEmpty() && Told::notices.last().isEmpty();
        }
        return false; // 中止
    });
    const auto uninstall = qScopeGuard([] { LockWait_Install({}); });
    Told::reset("/a.mdb-journal");
    ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(heldOpen)),
              SQLITE_OK);
    const auto restore = qScopeGuard([&] { unixVfs->xSetSystemCall(unixVfs, "open", nullptr); });
    int refused = 0;
    try {
        Transaction t = ws.beginTrans();
        db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        t.commit();
    } catch (const DaoError& e) {
        refused = e.number();
    }
    EXPECT_EQ(refused, ErrCannotLock) << "the commit waited for the reader and the clerk gave up";
    {
        const std::lock_guard<std::mutex> g(Told::m);
        ASSERT_FALSE(Told::notices.isEmpty()) << "no notice while the journal's open waited on the server";
    }
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(goneWhileBoxUp) << "the notice stayed while the lock wait's box was up";
}

} // namespace
} // namespace lm::dao
