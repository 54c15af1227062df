// A workstation of the garage for the store's crash and concurrency tests, as its own process:
//
//   lm_store_stress save <dbdir> <computer> <seconds> <vehicles> <seed>
//       saves jobs for `seconds`: each save one workspace transaction over インデックス, 各種データ,
//       作業データ and 部品データ that writes one token into all four and adds one to the vehicle's counter;
//       every committed save is appended to "<dbdir>/<computer>.saves" ("<vehicle> <counter>"); prints
//       "saved=<n> busy=<n> open-locked=<n>" (saves that met a lock, opens tried again after a lock).
//   lm_store_stress kill-at-super-journal <dbdir> <computer> <vehicles> <seed>
//       as save, but the process kills itself (SIGKILL) at the first deletion of a super-journal, the
//       moment at which a multi-file commit is committed.
//   lm_store_stress kill-mid-commit <dbdir> <computer> <vehicles> <seed>
//       as save, but the process kills itself once the first file of a multi-file commit is written and
//       synced, before the others are written.
//   lm_store_stress check <dbdir> <computer> <vehicles>
//       opens the folder as another workstation: every job whole (one token in all four files) or absent,
//       integrity_check "ok" in every file. Prints "whole=<n> absent=<n> half=<n> counters=<v:c,...>".
//   lm_store_stress leave <dbdir> <computer>
//       uses the workspace and ends without closing the store.
//   lm_store_stress hold <dbdir> <computer> <write>
//       opens the job databases (and with write 1 begins a write transaction that uses each of them),
//       prints "held" and keeps them until a line arrives on its input.
//   lm_store_stress hold-slot <dbdir> <computer> <lock file> <named>
//       takes slot 0 of the lock file as the lock layer does, writes the computer's name into it only
//       with named 1, prints "held" and keeps it until a line arrives on its input.

#include "four_file_job.h"
#include "platform/dao/dao.h"
#include "platform/dao/lock_file.h"
#include "platform/env/env.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

using namespace lm;

namespace
{

// ---- A VFS over the default one that dies at the first deletion of a super-journal ---------------------

sqlite3_vfs* baseVfs = nullptr;
sqlite3_vfs killVfs;

int deleteOrDie(sqlite3_vfs*, const char* name, int syncDir)
{
    if (std::strstr(name, "-mj") != nullptr)
        std::raise(SIGKILL);
    return baseVfs->xDelete(baseVfs, name, syncDir);
}

// Mid-commit: the process dies once the first job database of a multi-file commit is written and synced,
// before the others are written. Files are wrapped to see their syncs.
bool superJournalOpened = false;

struct WrappedFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool jobDatabase;
};

sqlite3_io_methods wrappedMethods;

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<WrappedFile*>(f)->real;
}

int wrappedClose(sqlite3_file* f)
{
    sqlite3_file* real = realOf(f);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return rc;
}
int wrappedRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    return realOf(f)->pMethods->xRead(realOf(f), b, n, o);
}
int wrappedWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    return realOf(f)->pMethods->xWrite(realOf(f), b, n, o);
}
int wrappedTruncate(sqlite3_file* f, sqlite3_int64 n)
{
    return realOf(f)->pMethods->xTruncate(realOf(f), n);
}
int wrappedSync(sqlite3_file* f, int flags)
{
    const int rc = realOf(f)->pMethods->xSync(realOf(f), flags);
    if (superJournalOpened && reinterpret_cast<WrappedFile*>(f)->jobDatabase)
        std::raise(SIGKILL);
    return rc;
}
int wrappedFileSize(sqlite3_file* f, sqlite3_int64* n)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), n);
}
int wrappedLock(sqlite3_file* f, int l)
{
    return realOf(f)->pMethods->xLock(realOf(f), l);
}
int wrappedUnlock(sqlite3_file* f, int l)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), l);
}
int wrappedCheckReserved(sqlite3_file* f, int* r)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r);
}
int wrappedFileControl(sqlite3_file* f, int op, void* a)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, a);
}
int wrappedSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int wrappedDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

int openWrapped(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* w = reinterpret_cast<WrappedFile*>(file);
    w->real = static_cast<sqlite3_file*>(sqlite3_malloc(baseVfs->szOsFile));
    std::memset(w->real, 0, size_t(baseVfs->szOsFile));
    const int rc = baseVfs->xOpen(baseVfs, name, w->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        sqlite3_free(w->real);
        w->base.pMethods = nullptr;
        return rc;
    }
    const char* n = name ? name : "";
    if (std::strstr(n, "-mj") != nullptr)
        superJournalOpened = true;
    const size_t len = std::strlen(n);
    w->jobDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0 && len > 4 && std::strcmp(n + len - 4, ".mdb") == 0;
    w->base.pMethods = &wrappedMethods;
    return SQLITE_OK;
}

void installKillVfs(bool midCommit)
{
    baseVfs = sqlite3_vfs_find(nullptr);
    killVfs = *baseVfs;
    killVfs.zName = "lm-kill-at-commit";
    if (midCommit) {
        wrappedMethods = sqlite3_io_methods{1,
                                            wrappedClose,
                                            wrappedRead,
                                            wrappedWrite,
                                            wrappedTruncate,
                                            wrappedSync,
                                            wrappedFileSize,
                                            wrappedLock,
                                            wrappedUnlock,
                                            wrappedCheckReserved,
                                            wrappedFileControl,
                                            wrappedSectorSize,
                                            wrappedDeviceCharacteristics,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr};
        killVfs.szOsFile = int(sizeof(WrappedFile));
        killVfs.xOpen = openWrapped;
    } else {
        killVfs.xDelete = deleteOrDie;
    }
    sqlite3_vfs_register(&killVfs, 1);
}

// ---- Jobs ---------------------------------------------------------------------------------------------

using helpers::openJobDatabases;

QString vehicle(int n)
{
    return helpers::jobVehicle(n);
}

int runSaves(const QString& dir, int seconds, int vehicles, quint32 seed, bool forever)
{
    int openLocked = 0;
    if (!openJobDatabases(openLocked))
        return 4;
    QFile log(dir + u'/' + env::computerName() + QStringLiteral(".saves"));
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return 3;
    QRandomGenerator random(seed);
    const QDeadlineTimer deadline(forever ? QDeadlineTimer::Forever : QDeadlineTimer(seconds * 1000));
    int saved = 0, busy = 0;
    while (!deadline.hasExpired()) {
        const int n = int(random.bounded(vehicles)) + 1;
        const QString token = QStringLiteral("%1-%2").arg(env::computerName()).arg(random.generate());
        int counter = 0;
        const int r = helpers::saveFourFileJob(vehicle(n), token, counter);
        if (r == DbOk) {
            log.write(QStringLiteral("%1 %2\n").arg(n).arg(counter).toUtf8());
            log.flush();
            ++saved;
        } else if (r == DbLocked) {
            ++busy;
        } else {
            std::fprintf(stderr, "save failed with %d\n", r);
            return 2;
        }
    }
    std::printf("saved=%d busy=%d open-locked=%d\n", saved, busy, openLocked);
    return 0;
}

QString scalarText(dao::Database& db, const QString& sql)
{
    dao::Recordset rs = db.openQuery(sql);
    return rs.eof() ? QString() : rs.value(0).toString();
}

// The token of a vehicle's job in each file ("" when the file has no row for it).
QStringList tokens(dao::Database& index, dao::Database& kakushu, dao::Database& sagyo, dao::Database& buhin,
                   const QString& id)
{
    const QString key = RegNo_Convert(id, 1);
    auto one = [&](dao::Database& db, const QString& table, const QString& column, const QString& k) {
        dao::Recordset rs = db.openRecordset(table, dao::dbReadOnly, {{QStringLiteral("車両ID"), k}});
        if (rs.eof())
            return QString();
        QString v = rs.value(column).toString();
        if (v.endsWith(u'^'))
            v.chop(1);
        return v;
    };
    return {one(index, QStringLiteral("Fインデックス"), QStringLiteral("受注番号"), key),
            one(kakushu, QStringLiteral("F顧客"), QStringLiteral("メモ"), key),
            one(sagyo, QStringLiteral("F作業1"), QStringLiteral("指示名01"), key + u'1'),
            one(buhin, QStringLiteral("F部品1"), QStringLiteral("部品名01"), key + u'1')};
}

int check(int vehicles)
{
    int whole = 0, absent = 0, half = 0;
    QStringList counters;
    bool intact = true;
    std::vector<std::shared_ptr<dao::Database>> dbs;
    for (const QString& name : {dbname::Index, dbname::Kakushu, dbname::Sagyo, dbname::Buhin}) {
        // Read-write, as a workstation opens them: a hot journal left by a crash is resolved on opening.
        dbs.push_back(dao::Database::open(JobDb_Path(name)));
        const QString result = scalarText(*dbs.back(), QStringLiteral("PRAGMA integrity_check"));
        if (result != QLatin1String("ok")) {
            std::printf("integrity %s: %s\n", qPrintable(name), qPrintable(result));
            intact = false;
        }
    }
    for (int n = 1; n <= vehicles; ++n) {
        const QStringList t = tokens(*dbs[0], *dbs[1], *dbs[2], *dbs[3], vehicle(n));
        if (t.count(QString()) == 4) {
            ++absent;
        } else if (t.count(t.first()) == 4) {
            ++whole;
            dao::Recordset rs =
                dbs[0]->openRecordset(QStringLiteral("Fインデックス"), dao::dbReadOnly,
                                      {{QStringLiteral("車両ID"), RegNo_Convert(vehicle(n), 1)}});
            counters << QStringLiteral("%1:%2").arg(n).arg(rs.value(QStringLiteral("汎用フラグ2")).toInt());
        } else {
            ++half;
            std::printf("half %d: %s\n", n, qPrintable(t.join(u'|')));
        }
    }
    std::printf("whole=%d absent=%d half=%d integrity=%s counters=%s\n", whole, absent, half,
                intact ? "ok" : "damaged", qPrintable(counters.join(u',')));
    return half == 0 && intact ? 0 : 1;
}

// Waits for the test's line on standard input (or its end).
void waitForRelease()
{
    std::printf("held\n");
    std::fflush(stdout);
    char line[16];
    (void)!std::fgets(line, sizeof line, stdin);
}

int hold(bool write)
{
    int locked = 0;
    if (!openJobDatabases(locked))
        return 4;
    std::optional<dao::Transaction> tr;
    if (write) {
        // A workspace transaction holds a database from its first use in it: each is used, as a save
        // uses the files it writes.
        tr.emplace(DaoWs().beginTrans());
        const StoreState& st = storeState();
        for (const std::shared_ptr<dao::Database>& db : {st.IndexDb, st.KakushuDb, st.SagyoDb, st.BuhinDb})
            db->tableNames();
    }
    waitForRelease();
    if (tr)
        tr->rollback();
    return 0;
}

// A slot held the way the lock layer holds it: an open-file-description lock on its 64 bytes.
int holdSlot(const QString& lockPath, bool named)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return 3;
    struct flock fl {
    };
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = dao::kLockEntrySize;
    if (fcntl(fd, F_OFD_SETLK, &fl) != 0)
        return 4;
    if (named) {
        QByteArray entry(dao::kLockEntrySize, '\0');
        const QByteArray name = env::computerName().toLatin1();
        entry.replace(0, name.size(), name);
        if (::pwrite(fd, entry.constData(), entry.size(), 0) != entry.size())
            return 5;
    }
    waitForRelease();
    ::close(fd);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4) {
        std::fprintf(stderr, "usage: see the head of store_stress.cpp\n");
        return 64;
    }
    const QString mode = a[1];
    storeState().DataBaseDir = a[2];
    env::setComputerName(a[3]);
    dao::Workspace::setBusyTimeoutMs(5000);
    if (mode == QLatin1String("save") && a.size() >= 7)
        return runSaves(a[2], a[4].toInt(), a[5].toInt(), a[6].toUInt(), false);
    if ((mode == QLatin1String("kill-at-super-journal") || mode == QLatin1String("kill-mid-commit")) &&
        a.size() >= 6) {
        installKillVfs(mode == QLatin1String("kill-mid-commit"));
        return runSaves(a[2], 0, a[4].toInt(), a[5].toUInt(), true);
    }
    if (mode == QLatin1String("check") && a.size() >= 5)
        return check(a[4].toInt());
    if (mode == QLatin1String("hold") && a.size() >= 5)
        return hold(a[4] == QLatin1String("1"));
    if (mode == QLatin1String("hold-slot") && a.size() >= 6)
        return holdSlot(a[4], a[5] == QLatin1String("1"));
    if (mode == QLatin1String("leave")) {
        int locked = 0;
        if (!openJobDatabases(locked))
            return 4;
        return 0; // the store is left open: the application's end closes it
    }
    std::fprintf(stderr, "unknown mode\n");
    return 64;
}
