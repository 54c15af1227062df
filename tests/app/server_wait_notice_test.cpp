// The program's notice of a save that waits on the file server: the save's thread held in its write of the
// file (the unix VFS's call held until the notice process says its window shows, at most a bound) starts
// the program as the notice, whose window names the database; when the save went on and committed, the
// notice goes and its process ends.

#include "app_fixture.h"
#include "platform/dao/dao.h"
#include "platform/dao/server_wait.h"
#include "platform/dao/share_vfs.h"
#include "store/db_wait.h"

#include <QDir>
#include <QScopeGuard>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

namespace lm::test
{
namespace
{

constexpr int kBusyMs = 150;
constexpr int kBoundMs = 30000;

// The notice process's report (its standard output), read line by line with a bound.
struct Report {
    static inline int fd = -1;
    static inline QByteArray pending;
    static inline QList<QByteArray> lines;
    // Reads until a line starting with `head` came (true) or the bound passed.
    static bool waitFor(const char* head)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
        for (;;) {
            for (const QByteArray& l : std::as_const(lines))
                if (l.startsWith(head))
                    return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  until - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                return false;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, int(left)) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending.append(buffer, n);
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                lines << pending.left(end);
                pending.remove(0, end + 1);
            }
        }
    }
};

const char* heldTail = nullptr;
bool shownWhileHeld = false;
ssize_t heldPwrite(int fd, const void* buf, size_t n, off_t at)
{
    char link[4096] = {};
    const ssize_t got =
        ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link - 1);
    if (heldTail && got > 0 && QByteArray(link).endsWith(heldTail)) {
        heldTail = nullptr;
        shownWhileHeld = Report::waitFor("shown ");
    }
    return ::pwrite(fd, buf, n, at);
}

class ServerWaitNoticeTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        dao::ShareVfs_Register();
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        Report::fd = ends[0];
        reportWrite_ = ends[1];
        Report::lines.clear();
        Report::pending.clear();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        busyWas_ = dao::Workspace::busyTimeoutMs();
        dao::Workspace::setBusyTimeoutMs(kBusyMs);
    }
    void TearDown() override
    {
        dao::ServerWait_Install({});
        dao::Workspace::setBusyTimeoutMs(busyWas_);
        ::close(Report::fd);
        ::close(reportWrite_);
        test::TestEnv::TearDown();
    }
    int reportWrite_ = -1;
    int busyWas_ = 0;
};

TEST_F(ServerWaitNoticeTest, ASaveWaitingOnTheServerShowsTheProgramsNoticeUntilItGoesOn)
{
    const QString folder = path(QStringLiteral("db"));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/インデックス.mdb");
    dao::createDatabaseFile(file);
    dao::Database::open(file)->execute(QStringLiteral("CREATE TABLE T (n INTEGER)"));
    Db_ServerWaitInstall(test::buildDir() + QStringLiteral("/lumesta"), reportWrite_);

    sqlite3_vfs* unixVfs = sqlite3_vfs_find("unix");
    ASSERT_NE(unixVfs, nullptr);
    dao::Workspace ws;
    auto db = ws.openDatabase(file, QStringLiteral("a"));
    heldTail = "/インデックス.mdb";
    shownWhileHeld = false;
    for (const char* call : {"pwrite", "pwrite64"})
        ASSERT_EQ(unixVfs->xSetSystemCall(unixVfs, call, reinterpret_cast<sqlite3_syscall_ptr>(heldPwrite)),
                  SQLITE_OK);
    const auto restore = qScopeGuard([&] {
        for (const char* call : {"pwrite", "pwrite64"})
            unixVfs->xSetSystemCall(unixVfs, call, nullptr);
    });
    {
        dao::Transaction t = ws.beginTrans();
        db->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        t.commit();
    }
    EXPECT_EQ(heldTail, nullptr) << "the save's write of the file was not met";
    EXPECT_TRUE(shownWhileHeld) << "no notice showed while the save waited on the server";
    ASSERT_TRUE(Report::waitFor("gone")) << "the notice did not go after the save";
    const QByteArray shown = Report::lines.first();
    EXPECT_TRUE(shown.startsWith("shown ファイルサーバー待機: ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("『インデックス.mdb』")) << shown.toStdString();
    EXPECT_EQ(db->openQuery(QStringLiteral("SELECT count(*) FROM T")).value(0).toInt(), 1);
}

} // namespace
} // namespace lm::test
