// A save or shared read whose thread waits in a call to the file server past the busy time: the watch
// tells the installed notice, on its own thread, while the call still waits (here a call of the unix VFS
// held until the notice is told, at most a bound), and the notice goes once the save or read ended. A
// save that keeps its transaction open past the busy time while its thread waits on nothing of the
// server (it works, or a question waits for the clerk) tells nothing.

#include "platform/dao/dao.h"
#include "platform/dao/server_wait.h"
#include "platform/dao/share_vfs.h"

#include "support/test_env.h"

#include <QDir>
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

// The thread of a save held in its journal's open, in its write of the file, and of a shared read held
// in its read of the file: told while held, gone after, the save stored.
TEST_F(ServerWaitTest, ASaveOrReadWaitingOnTheServerPastTheBusyTimeIsToldWhileItWaits)
{
    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    const struct {
        const char* what;
        const char* call;
        sqlite3_syscall_ptr held;
        const char* tail;
        bool save;
    } cases[] = {
        {"a save held in its journal's open", "open", reinterpret_cast<sqlite3_syscall_ptr>(heldOpen),
         "/a.mdb-journal", true},
        {"a save held in its write of the file", "pwrite64",
         reinterpret_cast<sqlite3_syscall_ptr>(heldPwrite), "/a.mdb", true},
        {"a save held in its write of the file", "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(heldPwrite),
         "/a.mdb", true},
        {"a shared read held in its read of the file", "pread64",
         reinterpret_cast<sqlite3_syscall_ptr>(heldPread), "/a.mdb", false},
        {"a shared read held in its read of the file", "pread",
         reinterpret_cast<sqlite3_syscall_ptr>(heldPread), "/a.mdb", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " (" + c.call + ")");
        Workspace ws;
        auto db = ws.openDatabase(file_, QStringLiteral("a"));
        db->openQuery(QStringLiteral("SELECT count(*) FROM T"));
        // A read of the file as another workstation changed it: its pages are read again.
        if (!c.save)
            Database::open(file_)->execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        // Only the call the unix VFS makes (pread or pread64, pwrite or pwrite64) is held.
        Told::reset(c.tail);
        ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, c.call, c.held), SQLITE_OK);
        const auto restore = qScopeGuard([&] { unixVfs->xSetSystemCall(unixVfs, c.call, nullptr); });
        const auto started = std::chrono::steady_clock::now();
        if (c.save) {
            Transaction t = ws.beginTrans();
            db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
            t.commit();
        } else {
            Workspace::ReadTogether together(ws);
            db->openQuery(QStringLiteral("SELECT count(*) FROM T"));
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
    EXPECT_EQ(n, 3) << "each case's call met once (the open, one of each pair)";
    EXPECT_EQ(Database::open(file_)->openQuery(QStringLiteral("SELECT count(*) FROM T")).value(0).toInt(), 5);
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

} // namespace
} // namespace lm::dao
