// A workstation of the shared-folder check (scripts/netshare-check.sh): saves and reads jobs through the
// store's accessors (tests/helpers/four_file_job.h) in a database folder that may lie on a network share,
// and checks afterwards, as another workstation, that nothing was lost or half-saved. A workstation
// starts as the program does: a folder on a mount whose locks stay on this computer is refused (exit 5).
//
//   lm_share_worker worker <dbdir> <computer> <seconds> <vehicles> <seed> <log>
//       saves jobs for `seconds` (0: until killed), each followed by the read of another vehicle's job
//       (its four files under one shared read).
//       The log gets "READY" once the files are open, "P <vehicle> <counter> <token>" when a save has
//       written everything and commits next, "C <vehicle> <counter> <token>" when it committed,
//       "F <result> save|read|open" for a refusal the accessors returned, "H <vehicle> <tokens>" for a
//       read that found a job half-saved, and after each save and read "T save|read <ms> <box>": how long
//       it took and whether the wait box would have shown (the program's wait is installed; here it
//       logs "B <ms> lock" when it first shows, and closes by itself once the locks are free, as the
//       box does; after 30 s of one save it gives up, as a clerk's 中止; and the program's notice of a
//       wait on the file server, "B <ms> server" when it first shows, told by the store's watch while
//       the step waits in a call to the server past the busy time). SIGTERM ends it after the current
//       step.
//       Prints "saved=<n> refused=<n> reads=<n> half-read=<n>".
//   lm_share_worker live <dbdir> <computer> <vehicles> <seed> <log>
//       as `worker` until SIGTERM, each save followed by the read of every job (a workstation that keeps
//       the program open while another one dies: each read must find the four files of one save).
//   lm_share_worker check <dbdir> <vehicles> [--written-only] <log>...
//       opens the folder read-write (a hot journal left by a crash is rolled back), integrity_check on
//       every database of the folder (with --written-only: on the four job databases and any other one
//       with a journal), every job whole or absent, and against the logs: no committed
//       counter twice (a lost update), none missing (a commit reported and gone), the stored token the
//       last committed one (or that of a save killed inside its commit). Prints one "CHECK ..." line;
//       exit 0 when all holds. With --live (workstations still saving meanwhile) the logs are not
//       weighed: integrity and every job whole or absent.
//   lm_share_worker hold <dbdir> <computer>
//       opens the job databases, begins a save and writes its rows, prints "HOLDING" and waits for its
//       end (a vanished workstation is killed there).
//   lm_share_worker once <dbdir> <computer> <vehicle> <max-seconds>
//       one save, tried again while it meets a lock, for at most `max-seconds`; prints
//       "save <result> after <ms> ms, <tries> tries".
#include "four_file_job.h"
#include "platform/dao/dao.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/server_wait.h"
#include "platform/env/env.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/share_folder.h"
#include "vfs_trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>

using namespace lm;

namespace
{

// The worker's log: each line written through at once, so that a kill leaves every line before it (the
// watch's thread writes the notice's line).
class Log
{
public:
    explicit Log(const QString& path) : file_(path) { file_.open(QIODevice::Append | QIODevice::Text); }
    void line(const QString& text)
    {
        const std::lock_guard<std::mutex> g(mutex_);
        file_.write(text.toUtf8() + '\n');
        file_.flush();
    }
    bool ok() const { return file_.isOpen(); }

private:
    std::mutex mutex_;
    QFile file_;
};

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One step (a save or a read): since when it runs, and whether a box showed in it, read by the watch's
// thread too.
struct Step {
    std::atomic<qint64> since{0};
    std::atomic<bool> boxShown{false};
    void start()
    {
        boxShown = false;
        since = steadyMs();
    }
    qint64 elapsed() const { return steadyMs() - since; }
    // The first box of the step: its line.
    bool firstBox() { return !boxShown.exchange(true); }
};

volatile std::sig_atomic_t stopAsked = 0;
// How long a clerk leaves one save's wait box open before 中止.
constexpr qint64 kGiveUpMs = 30000;

void askStop(int)
{
    stopAsked = 1;
}

// `sweep`: each save is followed by the read of every job instead of one.
int worker(int seconds, int vehicles, quint32 seed, const QString& logPath, bool sweep = false)
{
    Log log(logPath);
    if (!log.ok())
        return 3;
    std::signal(SIGTERM, askStop);
    // The program's wait box, as a clerk answers it with 中止: the moment it would show is logged, so that
    // the check can tell a wait the clerk was told of from a frozen screen.
    Step step;
    dao::LockWait_Install([&](const QString&, const std::function<bool()>& free) {
        if (step.firstBox())
            log.line(QStringLiteral("B %1 lock").arg(step.elapsed()));
        // The box closes by itself once the locks are free (the save goes on); a clerk gives up after
        // half a minute of one save.
        while (step.elapsed() < kGiveUpMs && !stopAsked) {
            if (free())
                return true;
            QThread::msleep(200);
        }
        return false;
    });
    // The program's notice of a wait on the file server, told on the watch's thread while the step waits
    // in a call to the server past the busy time.
    dao::ServerWait_Install([&](const QStringList& files) {
        if (!files.isEmpty() && step.firstBox())
            log.line(QStringLiteral("B %1 server").arg(step.elapsed()));
    });
    const auto uninstall = qScopeGuard([] { dao::ServerWait_Install({}); });
    const auto timed = [&](const char* what) {
        log.line(QStringLiteral("T %1 %2 %3")
                     .arg(QLatin1String(what))
                     .arg(step.elapsed())
                     .arg(int(step.boxShown.load())));
    };
    int openLocked = 0;
    step.start(); // a box of the open is timed from the worker's start
    if (!helpers::openJobDatabases(openLocked)) {
        log.line(QStringLiteral("F open"));
        return 4;
    }
    log.line(QStringLiteral("READY"));
    QRandomGenerator random(seed);
    const QDeadlineTimer deadline(seconds > 0 ? QDeadlineTimer(qint64(seconds) * 1000)
                                              : QDeadlineTimer(QDeadlineTimer::Forever));
    int saved = 0, refused = 0, reads = 0, halfRead = 0;
    while (!deadline.hasExpired() && !stopAsked) {
        const int n = int(random.bounded(vehicles)) + 1;
        const QString token = QStringLiteral("%1-%2").arg(env::computerName()).arg(random.generate());
        int counter = 0;
        step.start();
        const int r = helpers::saveFourFileJob(helpers::jobVehicle(n), token, counter, [&](int next) {
            log.line(QStringLiteral("P %1 %2 %3").arg(n).arg(next).arg(token));
        });
        if (r == DbOk) {
            log.line(QStringLiteral("C %1 %2 %3").arg(n).arg(counter).arg(token));
            ++saved;
        } else {
            log.line(QStringLiteral("F %1 save").arg(r));
            ++refused;
        }
        timed("save");
        // The read of another job (or of every job), as a second screen of the workstation reads one: its
        // four files under one shared read, so that no other workstation's commit falls between them.
        const int first = sweep ? 1 : int(random.bounded(vehicles)) + 1;
        for (int m = first; m <= (sweep ? vehicles : first) && !stopAsked; ++m) {
            helpers::FourFileJob job;
            int rr = DbLocked;
            step.start();
            {
                dao::Workspace::ReadTogether together(DaoWs());
                rr = helpers::readFourFileJob(helpers::jobVehicle(m), job);
            }
            timed("read");
            if (rr != DbOk) {
                log.line(QStringLiteral("F %1 read").arg(rr));
                continue;
            }
            ++reads;
            if (job.tokens.count(job.tokens.first()) != job.tokens.size()) {
                log.line(QStringLiteral("H %1 %2").arg(m).arg(job.tokens.join(u'|')));
                ++halfRead;
            }
        }
    }
    std::printf("saved=%d refused=%d reads=%d half-read=%d open-locked=%d\n", saved, refused, reads, halfRead,
                openLocked);
    return 0;
}

// What the logs say of one vehicle.
struct Logged {
    QMap<int, QStringList> committed; // counter -> tokens reported committed with it
    QMap<int, QString> pending;       // counter -> token of a save that was about to commit
};

QMap<int, Logged> readLogs(const QStringList& paths)
{
    QMap<int, Logged> out;
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QStringList w = QString::fromUtf8(raw).split(u' ');
            if (w.size() != 4 || (w[0] != QLatin1String("C") && w[0] != QLatin1String("P")))
                continue;
            Logged& l = out[w[1].toInt()];
            if (w[0] == QLatin1String("C"))
                l.committed[w[2].toInt()] << w[3];
            else
                l.pending[w[2].toInt()] = w[3];
        }
    }
    return out;
}

// integrity_check on every database of the folder; with `writtenOnly` on those a workstation of the check
// writes (the four job databases) and any other that has a journal beside it, as after each kill of a
// crash run (the other files no workstation of the check opens: the run's last check takes them all).
int integrityFaults(const QString& folder, bool writtenOnly)
{
    const QDir dir(folder);
    const QStringList jobFiles = {
        dbname::Index + QStringLiteral(".mdb"), dbname::Kakushu + QStringLiteral(".mdb"),
        dbname::Sagyo + QStringLiteral(".mdb"), dbname::Buhin + QStringLiteral(".mdb")};
    int bad = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        if (writtenOnly && !jobFiles.contains(name) && !dir.exists(name + QStringLiteral("-journal")))
            continue;
        // Workstations that keep saving meanwhile (a crash run's live ones) may hold the file a while: a
        // lock is waited out for a minute, as a clerk tries again.
        const QDeadlineTimer patience(60000);
        for (;;) {
            try {
                auto db = dao::Database::open(folder + u'/' + name);
                dao::Recordset rs = db->openQuery(QStringLiteral("PRAGMA integrity_check"));
                const QString result = rs.eof() ? QString() : rs.value(0).toString();
                if (result != QLatin1String("ok")) {
                    std::printf("integrity %s: %s\n", qPrintable(name), qPrintable(result.left(200)));
                    ++bad;
                }
            } catch (const dao::DaoError& e) {
                if (e.isLockError() && !patience.hasExpired())
                    continue;
                std::printf("integrity %s: not opened: %s\n", qPrintable(name), e.what());
                ++bad;
            }
            break;
        }
    }
    return bad;
}

// Whether every counter after `last` and before `stored` was a save logged as about to commit and never
// reported: a chain of saves each killed inside its commit after its commit had reached the file.
bool unreportedChain(const Logged& l, int last, int stored)
{
    for (int c = last + 1; c < stored; ++c)
        if (!l.pending.contains(c) || l.committed.contains(c))
            return false;
    return true;
}

int check(const QString& folder, int vehicles, const QStringList& logs, bool writtenOnly, bool live)
{
    const int integrityBad = integrityFaults(folder, writtenOnly);
    int locked = 0;
    if (!helpers::openJobDatabases(locked)) {
        std::printf("CHECK open failed integrityBad=%d\n", integrityBad);
        return 1;
    }
    const QMap<int, Logged> logged = readLogs(logs);
    int whole = 0, absent = 0, half = 0, lost = 0, notDurable = 0, commits = 0, pendingApplied = 0,
        unread = 0;
    // Every job under one shared read of the four files: the folder as it stands at one moment, each
    // file's read lock taken once (on a share every lock is a round trip to the server).
    dao::Workspace::ReadTogether together(DaoWs());
    for (int n = 1; n <= vehicles; ++n) {
        helpers::FourFileJob job;
        int r = DbLocked;
        for (const QDeadlineTimer patience(60000); r == DbLocked && !patience.hasExpired();)
            r = helpers::readFourFileJob(helpers::jobVehicle(n), job);
        if (r != DbOk) {
            ++unread;
            continue;
        }
        const Logged l = logged.value(n);
        if (job.tokens.count(QString()) != job.tokens.size() &&
            job.tokens.count(job.tokens.first()) != job.tokens.size()) {
            ++half;
            std::printf("half %d: %s\n", n, qPrintable(job.tokens.join(u'|')));
            continue;
        }
        if (live) {
            ++whole;
            continue;
        }
        for (const QStringList& tokens : l.committed) {
            commits += int(tokens.size());
            lost += int(tokens.size()) - 1; // one counter committed twice: one save's update is gone
        }
        if (job.tokens.count(QString()) == job.tokens.size())
            ++absent;
        else
            ++whole;
        const int last = l.committed.isEmpty() ? 0 : l.committed.lastKey();
        const QString stored = job.tokens.first();
        if (job.counter < last) {
            notDurable += int(std::count_if(l.committed.keyBegin(), l.committed.keyEnd(),
                                            [&](int c) { return c > job.counter; }));
            std::printf("vehicle %d: counter %d stored, %d reported committed\n", n, job.counter, last);
        } else if (job.counter > last) {
            // Only a save killed inside its commit may have committed unreported, with its own token; the
            // counters between the last reported commit and it are each such a save of an earlier kill, on
            // which the next workstation built (it read the applied counter and saved the one after).
            if (l.pending.value(job.counter) == stored && unreportedChain(l, last, job.counter)) {
                ++pendingApplied;
            } else {
                ++lost;
                std::printf("vehicle %d: counter %d stored, no save of it logged\n", n, job.counter);
            }
        } else if (last > 0 && !l.committed.value(last).contains(stored)) {
            ++lost;
            std::printf("vehicle %d: token %s stored, the last commit wrote %s\n", n, qPrintable(stored),
                        qPrintable(l.committed.value(last).join(u',')));
        }
    }
    const bool ok = integrityBad == 0 && half == 0 && lost == 0 && notDurable == 0 && unread == 0;
    std::printf("CHECK %s commits=%d whole=%d absent=%d half=%d lostUpdates=%d notDurable=%d integrityBad=%d "
                "unread=%d pendingApplied=%d\n",
                ok ? "ok" : "FAILED", commits, whole, absent, half, lost, notDurable, integrityBad, unread,
                pendingApplied);
    return ok ? 0 : 1;
}

int hold()
{
    int locked = 0;
    if (!helpers::openJobDatabases(locked))
        return 4;
    int counter = 0;
    helpers::saveFourFileJob(helpers::jobVehicle(1), QStringLiteral("held"), counter, [](int) {
        std::printf("HOLDING\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(3600);
    });
    return 0;
}

int once(int vehicle, int maxSeconds)
{
    QElapsedTimer t;
    t.start();
    int tries = 0, r = DbLocked, locked = 0;
    while (t.elapsed() < qint64(maxSeconds) * 1000) {
        ++tries;
        if (!storeState().IndexDb && !helpers::openJobDatabases(locked)) {
            r = DbLocked;
            continue;
        }
        int counter = 0;
        r = helpers::saveFourFileJob(helpers::jobVehicle(vehicle), QStringLiteral("once-%1").arg(tries),
                                     counter);
        if (r != DbLocked)
            break;
    }
    std::printf("save %d after %lld ms, %d tries\n", r, t.elapsed(), tries);
    return r == DbOk ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4) {
        std::fprintf(stderr, "usage: see the head of share_worker.cpp\n");
        return 64;
    }
    const QString mode = a[1];
    storeState().DataBaseDir = a[2];
    if (mode == QLatin1String("check")) {
        // LM_VFS_TRACE with LM_VFS_TRACE_TO: the check's calls too (the file named there).
        if (qEnvironmentVariableIsSet("LM_VFS_TRACE") && qEnvironmentVariableIsSet("LM_VFS_TRACE_TO"))
            helpers::vfstrace::install(qgetenv("LM_VFS_TRACE_TO").constData());
        QStringList logs = a.mid(4);
        const bool writtenOnly = logs.removeAll(QStringLiteral("--written-only")) > 0;
        const bool live = logs.removeAll(QStringLiteral("--live")) > 0;
        return check(a[2], a[3].toInt(), logs, writtenOnly || live, live);
    }
    env::setComputerName(a[3]);
    // A workstation starts as the program does: a folder whose mount keeps its locks on this computer is
    // refused (the message logged) before anything is written.
    if (!ShareFolders_Allowed({a[2]}, QStringLiteral("share worker"))) {
        std::printf("refused at start\n");
        return 5;
    }
    // LM_VFS_TRACE=1: every call that decides what a reader sees is logged beside the worker's log.
    if (qEnvironmentVariableIsSet("LM_VFS_TRACE") && a.size() >= 7)
        helpers::vfstrace::install(QFile::encodeName(a.last() + QStringLiteral(".vfs")).constData());
    if (mode == QLatin1String("worker") && a.size() >= 8)
        return worker(a[4].toInt(), a[5].toInt(), a[6].toUInt(), a[7]);
    if (mode == QLatin1String("live") && a.size() >= 7)
        return worker(0, a[4].toInt(), a[5].toUInt(), a[6], true);
    if (mode == QLatin1String("hold"))
        return hold();
    if (mode == QLatin1String("once") && a.size() >= 6)
        return once(a[4].toInt(), a[5].toInt());
    std::fprintf(stderr, "unknown mode\n");
    return 64;
}
