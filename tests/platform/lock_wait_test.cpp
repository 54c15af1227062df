// The wait box against another process's locks, on a clock of the test's own: every lock call costs the
// round trip of a file server, so that a wait counted in sleeps alone (or a second busy wait after the
// first) shows the box later than the busy time and a bound; and a commit that waits for another
// workstation's readers shows the box too, and goes through once they let go.

#include "platform/dao/dao.h"
#include "platform/dao/dao_connection.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/share_vfs.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <atomic>
#include <optional>
#include <sqlite3.h>

using namespace lm;

namespace lm::dao
{
namespace
{

std::atomic<qint64> waitNow{0};
constexpr int kRoundTripMs = 150; // one lock call on the file server

qint64 waitClock()
{
    return waitNow.load();
}
void waitSleep(int ms)
{
    waitNow += ms;
}
int serverLock(int fd, int command, struct flock* fl)
{
    waitNow += kRoundTripMs;
    return ShareVfs_SystemLock(fd, command, fl);
}

class LockWaitTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        ShareVfs_Register();
        folder_ = path(QStringLiteral("db"));
        QDir().mkpath(folder_);
        file_ = folder_ + QStringLiteral("/a.mdb");
        createDatabaseFile(file_);
        sqlite3* setup = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(QFile::encodeName(file_).constData(), &setup, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(setup, "CREATE TABLE T (n INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(setup);
        Connection::setBusyClock(waitClock, waitSleep);
        previous_ = ShareVfs_SetLockCall(serverLock);
    }
    void TearDown() override
    {
        LockWait_Install({});
        ShareVfs_SetLockCall(previous_);
        Connection::setBusyClock(nullptr, nullptr);
        if (holder_.state() != QProcess::NotRunning) {
            holder_.closeWriteChannel();
            holder_.waitForFinished(30000);
        }
        test::TestEnv::TearDown();
    }
    // Another workstation holding the folder's file: its write lock, or with `read` a read transaction.
    void hold(bool read)
    {
        const QString helpers = qEnvironmentVariable("LM_TEST_HELPER_DIR");
        QStringList args{folder_};
        if (read)
            args << QStringLiteral("read");
        holder_.start((helpers.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers")
                                         : helpers) +
                          QStringLiteral("/lm_db_holder"),
                      args);
        ASSERT_TRUE(holder_.waitForStarted());
        const QDeadlineTimer deadline(60000);
        while (!holder_.canReadLine() && holder_.state() == QProcess::Running && !deadline.hasExpired())
            holder_.waitForReadyRead(100);
        ASSERT_TRUE(holder_.readLine().startsWith("held")) << holder_.readAllStandardError().toStdString();
    }
    void letGo()
    {
        holder_.closeWriteChannel();
        ASSERT_TRUE(holder_.waitForFinished(30000));
    }
    // One save of a row: nothing when it committed, else the error's number.
    static std::optional<int> saveOne(Workspace& ws, Database& db)
    {
        try {
            Transaction t = ws.beginTrans();
            db.execute(QStringLiteral("INSERT INTO T VALUES (1)"));
            t.commit();
            return std::nullopt;
        } catch (const DaoError& e) {
            return e.number();
        }
    }
    QString folder_, file_;
    QProcess holder_;
    ShareLockCall previous_ = nullptr;
};

// The box shows within the busy time and a dozen round trips of the save's start, wherever the save waits:
// at its first write (another workstation's write lock), or at its commit (another's readers); the
// commit goes through once the readers let go.
TEST_F(LockWaitTest, TheWaitBoxShowsWithinTheBusyTimeWhereverASaveWaits)
{
    const struct {
        const char* what;
        bool readers; // the other workstation reads (the commit waits) rather than writes
    } cases[] = {{"another's write lock at the first write", false},
                 {"another's readers at the commit", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace ws;
        auto db = ws.openDatabase(file_, QStringLiteral("ja"));
        db->openQuery(QStringLiteral("SELECT count(*) FROM T"));
        hold(c.readers);
        qint64 start = 0, shownAfter = -1;
        int polls = 0;
        LockWait_Install([&](const QString&, const std::function<bool()>& free) {
            shownAfter = waitNow - start;
            if (!c.readers)
                return false; // 中止
            // The clerk waits; the readers let go meanwhile.
            for (; polls < 50; ++polls) {
                if (polls == 3)
                    letGo();
                if (free())
                    return true;
            }
            return false;
        });
        start = waitNow;
        const std::optional<int> refused = saveOne(ws, *db);
        const bool saved = !refused;
        EXPECT_EQ(refused.value_or(ErrCannotLock), ErrCannotLock);
        EXPECT_GE(shownAfter, 0) << "the save waited without the box";
        // The bound: the save's own lock calls before its first wait and the try that ends it.
        EXPECT_LE(shownAfter, Workspace::busyTimeoutMs() + 12 * kRoundTripMs)
            << "the box showed " << shownAfter << " ms after the save began";
        EXPECT_EQ(saved, c.readers);
        if (c.readers)
            EXPECT_EQ(db->openQuery(QStringLiteral("SELECT count(*) FROM T")).value(0).toInt(), 1);
        else
            letGo();
        LockWait_Install({});
    }
}

// While a commit waits for another workstation's readers, the box's polls hold its pending byte only for
// the moment of each try: in between, a third workstation's read goes through (held all along, the byte
// would keep every new reader out until the commit went through or the clerk gave up), and the commit
// still goes through once the first readers let go.
TEST_F(LockWaitTest, AReaderComesInBetweenThePollsOfACommitThatWaitsForReaders)
{
    Workspace ws;
    auto db = ws.openDatabase(file_, QStringLiteral("ja"));
    db->openQuery(QStringLiteral("SELECT count(*) FROM T"));
    hold(true);
    // The third workstation: a connection of its own (its own lock descriptions), without a busy wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file_).constData(), &other, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
    int polls = 0, readsIn = 0, readsRefused = 0;
    LockWait_Install([&](const QString&, const std::function<bool()>& free) {
        for (; polls < 50; ++polls) {
            const int rc = sqlite3_exec(other, "SELECT count(*) FROM T", nullptr, nullptr, nullptr);
            ++(rc == SQLITE_OK ? readsIn : readsRefused);
            if (polls == 3)
                letGo();
            if (free())
                return true;
        }
        return false;
    });
    EXPECT_EQ(saveOne(ws, *db), std::nullopt) << "the save was refused";
    EXPECT_GE(polls, 3);
    EXPECT_EQ(readsRefused, 0) << readsIn << " reads went through between the polls";
    EXPECT_EQ(db->openQuery(QStringLiteral("SELECT count(*) FROM T")).value(0).toInt(), 1);
}

} // namespace
} // namespace lm::dao
