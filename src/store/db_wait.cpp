/*
 * Tells the user what the program is waiting for when a database is locked or its file server does
 * not answer. Db_WaitUnlocked loops over a dialog until the lock file has no holders, and
 * Db_LockWaitInstall gives the database layer a similar dialog for writes. For server waits a
 * separate process shows the notice: Db_ServerWaitInstall keeps one NoticeProcess, which is
 * started on demand, fed text through a socket and dismissed by closing that socket.
 */
#include "store/db_wait.h"

#include "base/messages.h"
#include "platform/dao/lock_file.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/server_wait.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "store/job_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lm
{

QString ComputerName_Get()
{
    return env::computerName();
}

QString Db_CompletePath(const QString& path)
{
    QString full = path;
    if (!full.endsWith(QLatin1String(".mdb")))
        full += QStringLiteral(".mdb");
    const QString dir = storeState().DataBaseDir;
    // A path that already contains the database folder is left alone, so completing a path twice
    // does no harm. An empty folder setting counts as contained in every path, and nothing is put
    // in front.
    if (!full.contains(dir))
        full = dir + QLatin1Char('/') + full;
    return full;
}

// Returns -1 once the database is free and 0 when the user gives up. Nothing is locked on return,
// so another workstation may take the file right after.
int Db_WaitUnlocked(const QString& path)
{
    const QString full = Db_CompletePath(path);
    // Only the extension changes: a folder whose name holds ".mdb" stays as it is.
    const QString lockPath = full.left(full.size() - 4) + QStringLiteral(".ldb");
    const QString fileName = QFileInfo(full).fileName();
    for (;;) {
        // Holders are read anew on each round, so a repeated dialog lists those who are still
        // working. An empty list ends the wait even if the lock file itself still exists.
        const QString holders = LockHolders_Text(lockPath);
        if (holders.isEmpty())
            return -1;
        const QString text = QStringLiteral("データベース『") + fileName + QStringLiteral("』は") +
                             QStringLiteral("下記の端末が処理中のため開けません｡") + QStringLiteral("\r\n") +
                             holders + QStringLiteral("\r\n") +
                             QStringLiteral("このメッセージは処理を続行できる状態になれば自動的に消えます｡") +
                             QStringLiteral("\r\n") +
                             QStringLiteral("しばらく待っても消えない場合は中止をクリックして下さい｡");
        const int answer = Msg_Custom(text, QStringLiteral("データベース書き込み待機"), IconInformation, 1,
                                      std::nullopt, true, QStringLiteral("再試行:中止:"), lockPath);
        // Answer 2 is the second button, 中止. After any other answer a vanished lock file ends the
        // wait; otherwise the loop asks again.
        if (answer == 2)
            return 0;
        if (!QFileInfo::exists(lockPath))
            return -1;
    }
}

void Db_LockWaitInstall()
{
    dao::LockWait_Install([](const QString& held, const std::function<bool()>& free) {
        const QString text =
            QStringLiteral("下記のデータベースを他の端末が使用中のため書き込みを待っています｡") +
            QStringLiteral("\r\n") + held + QStringLiteral("\r\n") +
            QStringLiteral("このメッセージは書き込みができる状態になれば自動的に消えます｡") +
            QStringLiteral("\r\n") +
            QStringLiteral("しばらく待っても消えない場合は中止をクリックして下さい｡");
        // The database layer gets true to go on and false when the user chose 中止. The free
        // callback is handed to the dialog so that it can end without a click.
        return Msg_CustomUntil(text, QStringLiteral("データベース書き込み待機"), IconInformation, 1,
                               QStringLiteral("再試行:中止:"), free) != 2;
    });
}

QString Db_ServerWaitTitle()
{
    return QStringLiteral("ファイルサーバー待機");
}

QString Db_ServerWaitText(const QStringList& files)
{
    QStringList lines;
    for (const QString& f : files)
        lines << QStringLiteral("『") + QFileInfo(f).fileName() + QStringLiteral("』 ") +
                     QDir::toNativeSeparators(QFileInfo(f).absolutePath());
    return QStringLiteral("下記のデータベースのファイルサーバーが応答するのを待っています｡") +
           QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
           QStringLiteral("このメッセージは応答があれば自動的に消えます｡") + QStringLiteral("\r\n") +
           QStringLiteral("長く消えない場合はネットワークとファイルサーバーを確かめて下さい｡");
}

namespace
{

// The notice process while it shows (told only on the store's watch thread, one call at a time).
struct NoticeProcess {
    QByteArray program;
    int reportFd = -1;
    pid_t pid = -1;
    int socket = -1; // this end; the process reads the other as its standard input
    // Processes already let go but perhaps still running; they are kept here until waitpid
    // collects them, or they would remain as zombies.
    std::vector<pid_t> ended;

    // Ended processes are waited for without waiting (a notice closes at once when its socket does).
    void reap()
    {
        // With WNOHANG, waitpid gives 0 while the process still runs, and only then is it kept.
        // Its pid means it has ended, and -1 that there is nothing to wait for, so both are
        // dropped.
        std::erase_if(ended, [](pid_t p) {
            int status = 0;
            return ::waitpid(p, &status, WNOHANG) != 0;
        });
    }
    // Closing this end gives the notice an end of file on its standard input. The pid moves to the
    // ended list because the process may need a moment to finish; calling this with no notice open
    // does nothing.
    void letGo()
    {
        if (socket < 0)
            return;
        ::close(socket);
        socket = -1;
        ended.push_back(pid);
        pid = -1;
    }
    bool start()
    {
        int ends[2] = {-1, -1};
        // Both ends are close-on-exec, so no other program started by this process inherits them.
        // The copy that dup2 makes as descriptor 0 loses that flag and stays open in the notice.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            qWarning("The notice of a wait on the file server cannot start: socketpair: %s", strerror(errno));
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
        // The report descriptor becomes the notice's standard output. This has to be queued before
        // the closing of everything from 3 up, which would otherwise close reportFd before it is
        // copied.
        if (reportFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, reportFd, 1);
        // Nothing else of this process goes with it (a lock file's descriptor would keep its locks).
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        QByteArray first(Db_ServerWaitSwitch), report(Db_ServerWaitReport);
        // Without a report descriptor the third entry is null and ends the argument list early.
        // The byte arrays are named variables because argv points into them until the spawn call
        // has returned.
        char* argv[] = {program.data(), first.data(), reportFd >= 0 ? report.data() : nullptr, nullptr};
        pid_t child = -1;
        const int rc = ::posix_spawn(&child, program.constData(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        // posix_spawn returns its error number instead of setting errno, hence strerror(rc). The
        // notice's end was closed above in either case; if this process kept it open, sending
        // would not fail after the notice had gone.
        if (rc != 0) {
            ::close(ends[0]);
            qWarning("The notice of a wait on the file server cannot start: %s: %s", program.constData(),
                     strerror(rc));
            return false;
        }
        pid = child;
        socket = ends[0];
        return true;
    }
    void show(const QStringList& files)
    {
        // A running notice is reused, so a changed file list replaces its text without a new
        // process. If none can be started the wait simply goes on without a notice.
        if (socket < 0 && !start())
            return;
        // One record is the title, a newline, the text and a NUL. The text has line breaks of its
        // own, so the NUL has to mark its end.
        const QByteArray record =
            Db_ServerWaitTitle().toUtf8() + '\n' + Db_ServerWaitText(files).toUtf8() + '\0';
        // A stream socket may take only part of the record, so sending resumes at the first unsent
        // byte. MSG_NOSIGNAL turns a closed notice into an error return; without it SIGPIPE could
        // end the whole program.
        for (qsizetype at = 0; at < record.size();) {
            const ssize_t n =
                ::send(socket, record.constData() + at, size_t(record.size() - at), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) { // the notice closed (its window shut): a later wait starts another
                letGo();
                return;
            }
            at += n;
        }
    }
};

} // namespace

void Db_ServerWaitInstall(const QString& program, int reportFd)
{
    // Shared ownership lets the installed callback keep the state alive after this function
    // returns, including when the callback is copied.
    auto notice = std::make_shared<NoticeProcess>();
    notice->program = QFile::encodeName(program);
    notice->reportFd = reportFd;
    dao::ServerWait_Install([notice](const QStringList& files) {
        // An empty file list means that the wait is over. Collecting runs before and after, so a
        // notice let go in this call is picked up at once if it has already ended, and otherwise
        // on a later call.
        notice->reap();
        if (files.isEmpty())
            notice->letGo();
        else
            notice->show(files);
        notice->reap();
    });
}

} // namespace lm
