#include "platform/dao/lock_wait.h"

#include "platform/dao/dao_connection.h"
#include "platform/dao/lock_file.h"
#include "platform/dao/server_wait.h"
#include "platform/dao/share_vfs.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace lm::dao
{
namespace
{

LockWaitAsk& installedWait()
{
    static LockWaitAsk ask;
    return ask;
}

// The files of the connection's databases (the workspace's own main file among them).
QStringList databaseFiles(Connection& conn)
{
    QStringList files;
    Query q = conn.query(QStringLiteral("PRAGMA database_list"));
    while (q.next()) {
        const QString file = q.value(2).toString();
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

QStringList heldFiles(const QStringList& files)
{
    QStringList held;
    for (const QString& f : files)
        if (!ShareVfs_LocksFree(f))
            held << f;
    return held;
}

// One line a held database: its name and the other computers its lock file lists.
QString heldText(const QStringList& held)
{
    QStringList lines;
    for (const QString& f : held) {
        const QString holders = LockHolders_Text(LockFile_PathFor(f));
        lines << QStringLiteral("『") + QFileInfo(f).fileName() + QStringLiteral("』 ") +
                     (holders.isEmpty() ? QStringLiteral("他の処理") : holders);
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

void LockWait_Install(LockWaitAsk ask)
{
    installedWait() = std::move(ask);
}

namespace
{

// After a begin or a claim stayed busy past the time-out over `files`: true to try again. The try after
// a look that found the locks let go waits no more (the busy time is spent: the box, not a second busy
// wait, follows when it is still busy); the try after the box waits a busy time of its own.
bool waitedFree(Connection& conn, const QStringList& files, bool& triedAgain)
{
    if (!installedWait())
        return false;
    const QStringList held = heldFiles(files);
    // Let go between the busy time-out and the look: tried again at once, once.
    if (held.isEmpty()) {
        conn.spendBusyTime();
        return !std::exchange(triedAgain, true);
    }
    triedAgain = false;
    const ServerWait_BoxUp box; // it says what waits: no notice of a wait on the server meanwhile
    if (!installedWait()(heldText(held), [files] { return heldFiles(files).isEmpty(); }))
        return false;
    conn.freshBusyTime();
    return true;
}

} // namespace

Transaction LockWait_Begin(Connection& conn)
{
    bool triedAgain = false;
    if (conn.depth() == 0)
        conn.freshBusyTime();
    for (;;) {
        try {
            return conn.begin();
        } catch (const DaoError& e) {
            if (!installedWait() || conn.depth() > 0 || e.number() != ErrCannotLock)
                throw;
            if (!waitedFree(conn, databaseFiles(conn), triedAgain))
                throw;
        }
    }
}

bool LockWait_ClaimAgain(Connection& conn, const QString& file, bool& triedAgain)
{
    return waitedFree(conn, {file}, triedAgain);
}

bool LockWait_Commit(const QStringList& files, const std::function<bool()>& tryOnce)
{
    if (!installedWait())
        return false;
    const ServerWait_BoxUp box;
    return installedWait()(heldText(files), tryOnce);
}

} // namespace lm::dao
