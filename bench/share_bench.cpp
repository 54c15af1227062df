// A job's save and read on the shared folder (a network share as the shop mounts it, or any folder named
// with "--folder"): the store's accessors against raw SQLite doing the same transactions on the same
// share, in paired rounds (bench/paired_rounds.h) taken in turns of five operations, one side's turn and
// then the other's, with the wall clock and the process's CPU time, at two sizes of the files (250
// vehicles, a board, and "--history N", 10,000 by default) to show the cost flat.
// On a share a command costs round trips: each side's file calls are counted per command where they enter
// the C library (opens, closes, stats, reads, writes, byte-range locks and unlocks, syncs, unlinks;
// share_bench_calls.cpp), and beside them what reached the server by the client's own count (the NFS
// client's operations of the mount, the cifs client's SMB requests).
//
// A save is the job of tests/helpers/four_file_job.h: one transaction over インデックス, 各種データ,
// 作業データ and 部品データ (every table in its own file, a multi-file commit with its super-journal) that
// reads the vehicle's counter, raises it and writes a token into the four rows. The raw side does what the
// accessors do, through the C API on one connection whose main file lies in the folder (as the
// workspace's does) with the four files attached: BEGIN IMMEDIATE, the index row's counter read by key,
// each row found by key and updated by its rowid (only the columns that change: the accessors rewrite the
// whole row, so the raw side is the lower bound), COMMIT. A read is the job's rows by key, as a shop's read
// of a job needs them: the index row, the customer row, and the work and parts lines, which lie in the
// family's first four tables (a row each, as the save writes them; a read takes them until one is missing).
// The accessors read under one dao::Workspace::ReadTogether, the raw side in one read transaction (BEGIN,
// the ten rows with every column taken, COMMIT): each side takes each file's read lock once, and each
// checks that it found the job. The saves and reads are of jobs on the board (the last 250 vehicles; the
// files hold the others' customer, work and parts rows), both sides the same vehicles in the same order.
// Both sides' files are grown to the size in a local folder first and copied onto the share. Then the same
// save and read as commands that open the four files and close them again as the program's flows do
// (JobDb_Open and JobDbSession: the files stay attached between commands holding nothing, and each command
// takes its lock-file entries again and asks each file's identity; the raw side opens its connection,
// attaches the files and prepares its statements for each), and the board's list (the index file opened,
// every row and column read in the board's order, the file closed; the raw side likewise through the C API).
//
//   lm_share_bench [--folder DIR] [--rounds N] [--history N] [--saves N] [--raw-vfs NAME]
// "--raw-vfs" names the SQLite VFS of the raw side ("unix" by default). On a cifs mount with its defaults
// SQLite's unix locking cannot commit: there the raw side is plain SQLite through the store's own VFS
// ("lm-share"), which takes the same lock bytes with as many calls, so that the pair still weighs each
// side's round trips ("unix-none" takes no locks at all: the floor of the I/O, not a reference).
// "--callgrind" (under "valgrind --tool=callgrind --skip-plt=no --instr-atstart=yes", see DEVELOPING.md) runs
// each figure's two sides once, their instructions dumped as figure<N>-ours and figure<N>-raw.
// Goal: saves and reads <= 1.3 at both sizes. Not a test: scripts/netshare-check.sh runs it on each share.
//
// What the runs of 2026-12-30 showed (the emulated guests of scripts/netshare-check.sh, SMB on commit
// 6ebf937b and NFSv4.2 on 5fafc76d; the figures are in README, "The shop's shared folder"). NFSv3's pair on
// the commit before the line read below was within 1.3 (reads 0.99/1.14 at 250, 1.05/1.12 at 10,000). A
// save takes 24 lock, 20 unlock and 19 sync calls in the program, 30, 15 and 19 in SQLite's unix VFS and
// 30, 25 and 19 in raw SQLite through the store's VFS (the store's transactions take each file's write lock
// at its first use). A read takes 8 lock and 8 unlock calls on both sides, and the same other calls: per
// file a stat of the journal and of the WAL name, an fstat and the 16-byte read of the change counter
// (strace in the SMB guest; no open, no schema read: the page cache stays while the file is unchanged).
// Reads were 1.37 to 1.46 on SMB while the line read took every column of its rows: a row holds ten groups,
// most of them empty, and SQLite copies every text it hands over (an empty one too) and frees it when the
// statement is reset. The line read now takes each group's code, and its action and text only where the
// code holds a line: under callgrind a read is 308,000 instructions against the raw side's 411,000 at 250
// vehicles and 321,000 against 424,000 at 10,000 (before, 460,000 against 411,000). Outside the guest the
// pair is 1.01 to 1.07 timed: the accessors' code is larger than the raw loop, and its instruction-cache
// misses (7,600 a read against 2,200 in callgrind's cache model) cost about what the fewer instructions
// save. The raw side opened SQLite in its default serialized mode then (its mutexes are a quarter of its
// instructions); it now opens without them, as the store opens its own, and the read pair rose by 0.1 to
// 0.2 (NFSv4.2's read CPU 1.32 at 10,000 on commit b40ccfba). The read path's texts decoded straight into
// their members and each read step's cell kind worked out once brought it to 1.22-1.25 (826c8ba5).
//
// What the runs of 2027-01-01 showed (README, "The shop's shared folder"). The commands with their opens had
// been timed with the files attached and detached at every command (the test helpers' open), a shape the
// program does not run: NFSv4.2's read with its opens was 1.36 then; opened as the program opens them
// (kept between commands) it is 0.38-0.40 and reaches the server 39 times against raw's 113. A full stat of
// a lock file just locked is a round trip on NFS (its client drops the attributes at every lock): the store
// takes a descriptor's device and inode from the client. NFS's client sent a lock-file entry's name and the
// blank that ends it as one write at the close (4 writes a read command for 8 entry writes): the entry is
// now written out before it counts (sync_file_range; nothing on a local disk).
#include "../tests/helpers/four_file_job.h"
#include "paired_rounds.h"
#include "share_bench_calls.h"

#include "platform/dao/dao.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace lm;

// ---- The calls counted: byte-range locks and syncs, as they enter the C library ---------------------------
// The program defines these for itself (the target exports them), so that SQLite's library and the store
// reach them first; each passes the call on to the kernel unchanged. The other file calls are counted in
// share_bench_calls.cpp.

namespace
{
using bench::FileCalls;
using bench::fileCalls;

void countLockCall(int cmd, const void* arg)
{
    FileCalls& counts = fileCalls();
    switch (cmd) {
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
        ++(static_cast<const struct flock*>(arg)->l_type == F_UNLCK ? counts.unlock : counts.lock);
        break;
    case F_GETLK:
    case F_OFD_GETLK:
        ++counts.test;
        break;
    default:
        break;
    }
}

long passFcntl(int fd, int cmd, va_list ap)
{
    void* arg = va_arg(ap, void*);
    countLockCall(cmd, arg);
    return syscall(SYS_fcntl, fd, cmd, arg);
}
} // namespace

extern "C" int fcntl(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    const long rc = passFcntl(fd, cmd, ap);
    va_end(ap);
    return int(rc);
}
extern "C" int fcntl64(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    const long rc = passFcntl(fd, cmd, ap);
    va_end(ap);
    return int(rc);
}
extern "C" int fsync(int fd)
{
    ++fileCalls().sync;
    return int(syscall(SYS_fsync, fd));
}
extern "C" int fdatasync(int fd)
{
    ++fileCalls().sync;
    return int(syscall(SYS_fdatasync, fd));
}

namespace
{

constexpr double kGoal = 1.3;
constexpr int kBoard = 250;

QString vehicle(int n)
{
    return QStringLiteral("品川　　 %1 さ %2").arg(300 + n / 10000).arg(n % 10000, 4);
}

// ---- What reached the server: the client's own count of the requests it sent --------------------------
// NFS: the operations of the mount that holds the folder (/proc/self/mountstats, its "per-op
// statistics"); SMB: the cifs client's requests to its shares (/proc/fs/cifs/Stats, every share summed:
// while the speed pair runs no other program uses the share). A local folder has no server: no count.
using ServerOps = std::map<QString, long>;

struct ServerCount {
    enum Kind { None, Nfs, Cifs } kind = None;
    QString mountPoint;

    static ServerCount forFolder(const QString& folder)
    {
        ServerCount c;
        QFile mounts(QStringLiteral("/proc/self/mounts"));
        if (!mounts.open(QIODevice::ReadOnly))
            return c;
        const QString path = QFileInfo(folder).canonicalFilePath() + u'/';
        for (const QByteArray& line : mounts.readAll().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() < 3)
                continue;
            const QString at = QString::fromUtf8(f[1]);
            if (!path.startsWith(at == u'/' ? at : at + u'/') || at.size() < c.mountPoint.size())
                continue;
            c.mountPoint = at;
            c.kind = f[2].startsWith("nfs") ? Nfs : f[2] == "cifs" || f[2] == "smb3" ? Cifs : None;
        }
        return c;
    }
    const char* what() const
    {
        return kind == Nfs ? "NFS operations of the mount" : "SMB requests of the cifs client";
    }
    ServerOps now() const
    {
        ServerOps ops;
        if (kind == None)
            return ops;
        QFile f(kind == Nfs ? QStringLiteral("/proc/self/mountstats")
                            : QStringLiteral("/proc/fs/cifs/Stats"));
        if (!f.open(QIODevice::ReadOnly))
            return ops;
        bool in = false, perOp = false;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QByteArray line = raw.trimmed();
            if (kind == Nfs) {
                if (raw.startsWith("device ")) {
                    in = raw.contains(" mounted on " + mountPoint.toUtf8() + " with fstype nfs");
                    perOp = false;
                } else if (in && line == "per-op statistics") {
                    perOp = true;
                } else if (in && perOp) {
                    const qsizetype colon = line.indexOf(':');
                    if (colon > 0)
                        ops[QString::fromLatin1(line.left(colon))] +=
                            line.mid(colon + 1).trimmed().split(' ').value(0).toLong();
                }
                continue;
            }
            // cifs: a share's section starts "N) \\server\share"; its counts are "Name: N total|sent ...".
            const qsizetype paren = line.indexOf(") ");
            if (paren > 0 && line.left(paren).toInt() > 0) {
                in = true;
                continue;
            }
            const qsizetype colon = line.indexOf(": ");
            if (!in || colon <= 0 || line.left(colon).contains(' '))
                continue;
            const QList<QByteArray> rest = line.mid(colon + 2).split(' ');
            if (line.startsWith("SMBs") || (rest.size() > 1 && (rest[1] == "total" || rest[1] == "sent")))
                ops[QString::fromLatin1(line.left(colon))] += rest[0].toLong();
        }
        return ops;
    }
};

// ---- Accessor side ----------------------------------------------------------------------------------------

void closeOurs()
{
    AllDB_Close();
    storeState().workspace.reset();
}

bool useOurs(const QString& folder)
{
    closeOurs();
    storeState().DataBaseDir = folder;
    int locked = 0;
    return folder.isEmpty() || helpers::openJobDatabases(locked);
}

void ourSave(int n, quint32 token)
{
    int counter = 0;
    const int r = helpers::saveFourFileJob(vehicle(n), QString::number(token), counter);
    if (r != DbOk)
        std::fprintf(stderr, "accessor save of %d failed: %d\n", n, r);
}

// A job's read: its four files under one shared read, as the program's walks of reads hold one.
void ourRead(int n)
{
    helpers::FourFileJob job;
    dao::Workspace::ReadTogether together(DaoWs());
    if (helpers::readFourFileJob(vehicle(n), job) != DbOk || job.counter == 0)
        std::fprintf(stderr, "accessor read of %d failed: counter %d tokens %s\n", n, job.counter,
                     qPrintable(job.tokens.join(u'|')));
}

// The commands as the program runs them: each opens the job files it uses as the program's flows open
// them (JobDb_Open: kept attached between commands holding nothing, each command taking its lock-file
// entries again and asking each file's identity) and closes them when it ends (JobDbSession), the
// workspace kept.
bool openAsTheProgram()
{
    storeState().UseIndexDB = 0; // every table in its own file, as the figures with the files held open
    int msg = 0;
    return IndexDB_Open(msg) == 0 && KakushuDB_Open(msg) == 0 && SagyoDB_Open(msg) == 0 &&
           BuhinDB_Open(msg) == 0;
}
void ourCommandSave(int n, quint32 token)
{
    const JobDbSession flow;
    if (!openAsTheProgram())
        std::fprintf(stderr, "job files not opened\n");
    ourSave(n, token);
}
void ourCommandRead(int n)
{
    const JobDbSession flow;
    if (!openAsTheProgram())
        std::fprintf(stderr, "job files not opened\n");
    ourRead(n);
}
// The board's list: the index file opened, its rows read in one pass, the file closed.
int ourBoardList()
{
    const JobDbSession flow;
    int msg = 0;
    if (IndexDB_Open(msg) != 0)
        return 0;
    return int(Index_ReadList(*storeState().IndexDb, QStringLiteral(" ORDER BY \"車両ID\"")).size());
}

// ---- Raw side ---------------------------------------------------------------------------------------------

struct RawTable {
    const char* file;
    const char* alias;
    const char* table;
    const char* tokenColumn;
    const char* keySuffix;
    int readTables; // the tables of the job's read: the table, or the family's first tables 1 to n
};
// A job's lines lie in the family's first four tables (F作業1 to F作業4, a row each for the visit, as the
// save writes them): its read takes each table's row until one is missing, as the accessors do.
const RawTable kTables[] = {{"インデックス", "idx", "Fインデックス", "受注番号", "", 1},
                            {"各種データ", "kks", "F顧客", "メモ", "", 1},
                            {"作業データ", "sgy", "F作業1", "指示名01", "1", 4},
                            {"部品データ", "bhn", "F部品1", "部品名01", "1", 4}};

// The name of the n-th table (from 1) a file's read takes.
QString readTable(const RawTable& t, int n)
{
    QString name = QString::fromUtf8(t.table);
    if (t.readTables > 1)
        name = name.chopped(1) + QString::number(n);
    return name;
}

struct Raw {
    sqlite3* db = nullptr;
    sqlite3_stmt *begin = nullptr, *beginRead = nullptr, *commit = nullptr, *counter = nullptr,
                 *setIndex = nullptr;
    std::vector<sqlite3_stmt*> probe, setToken;
    std::vector<std::vector<sqlite3_stmt*>> select; // a file's read, table by table
    bool failed = false;

    void exec(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "raw %s: %s\n", qPrintable(sql), error);
            failed = true;
        }
        sqlite3_free(error);
    }
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
            SQLITE_OK) {
            std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
            failed = true;
        }
        return s;
    }
    bool open(const QString& folder, const QByteArray& vfs)
    {
        // Opened as the store opens its own connections (one thread each: no serialized mutexes), so that
        // the pair compares the work, not the mutexes the store does without.
        if (sqlite3_open_v2((folder + QStringLiteral("/raw-main.db")).toUtf8().constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            vfs.constData()) != SQLITE_OK) {
            std::fprintf(stderr, "raw open: %s\n", sqlite3_errmsg(db));
            return false;
        }
        sqlite3_busy_timeout(db, 2000);
        exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        for (const RawTable& t : kTables) {
            exec(QStringLiteral("ATTACH DATABASE '%1/%2.mdb' AS %3")
                     .arg(folder, QString::fromUtf8(t.file), QString::fromLatin1(t.alias)));
            exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(QString::fromLatin1(t.alias)));
            const QString q =
                QStringLiteral("%1.\"%2\"").arg(QString::fromLatin1(t.alias), QString::fromUtf8(t.table));
            probe.push_back(prepare(QStringLiteral("SELECT rowid FROM %1 WHERE \"車両ID\" = ?").arg(q)));
            setToken.push_back(prepare(QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE rowid = ?")
                                           .arg(q, QString::fromUtf8(t.tokenColumn))));
            select.emplace_back();
            for (int n = 1; n <= t.readTables; ++n)
                select.back().push_back(prepare(QStringLiteral("SELECT * FROM %1.\"%2\" WHERE \"車両ID\" = ?")
                                                    .arg(QString::fromLatin1(t.alias), readTable(t, n))));
        }
        begin = prepare(QStringLiteral("BEGIN IMMEDIATE"));
        beginRead = prepare(QStringLiteral("BEGIN DEFERRED"));
        commit = prepare(QStringLiteral("COMMIT"));
        counter = prepare(
            QStringLiteral("SELECT rowid, \"汎用フラグ2\" FROM idx.\"Fインデックス\" WHERE \"車両ID\" = ?"));
        setIndex = prepare(QStringLiteral("UPDATE idx.\"Fインデックス\" SET \"汎用フラグ2\" = ?, "
                                          "\"受注番号\" = ?, \"入庫回数\" = 1 WHERE rowid = ?"));
        return !failed;
    }
    inline static qint64 taken = 0; // keeps the list's column reads from being optimised away
    // The board's list as a program reads it that opens the index file for it and closes it after.
    static int boardList(const QString& folder, const QByteArray& vfs)
    {
        sqlite3* own = nullptr;
        int rows = 0;
        if (sqlite3_open_v2((folder + QStringLiteral("/インデックス.mdb")).toUtf8().constData(), &own,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, vfs.constData()) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(own, "SELECT * FROM \"Fインデックス\" ORDER BY \"車両ID\"", -1, &s, nullptr);
            while (s && sqlite3_step(s) == SQLITE_ROW) {
                ++rows;
                for (int i = 0; i < sqlite3_column_count(s);
                     ++i) // every column taken, as the list takes them
                    taken += sqlite3_column_bytes(s, i);
            }
            sqlite3_finalize(s);
        }
        sqlite3_close_v2(own);
        return rows;
    }
    void close()
    {
        for (auto* list : {&probe, &setToken})
            for (sqlite3_stmt* s : *list)
                sqlite3_finalize(s);
        for (const std::vector<sqlite3_stmt*>& file : select)
            for (sqlite3_stmt* s : file)
                sqlite3_finalize(s);
        for (sqlite3_stmt* s : {begin, beginRead, commit, counter, setIndex})
            sqlite3_finalize(s);
        probe.clear();
        setToken.clear();
        select.clear();
        sqlite3_close_v2(db);
        db = nullptr;
    }
    int step(sqlite3_stmt* s)
    {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
        if (rc != SQLITE_DONE && !failed) {
            std::fprintf(stderr, "raw step: %s\n", sqlite3_errmsg(db));
            failed = true;
        }
        return rc;
    }
    void save(int n, quint32 token)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        const QByteArray text = QByteArray::number(token);
        if (step(begin) != SQLITE_DONE)
            return;
        sqlite3_bind_text(counter, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        sqlite3_int64 rowid = 0;
        int value = 0;
        if (sqlite3_step(counter) == SQLITE_ROW) {
            rowid = sqlite3_column_int64(counter, 0);
            value = sqlite3_column_int(counter, 1);
        }
        sqlite3_reset(counter);
        sqlite3_bind_int(setIndex, 1, value + 1);
        sqlite3_bind_text(setIndex, 2, text.constData(), int(text.size()), SQLITE_STATIC);
        sqlite3_bind_int64(setIndex, 3, rowid);
        step(setIndex);
        for (size_t t = 1; t < std::size(kTables); ++t) {
            const QByteArray rowKey = key + kTables[t].keySuffix;
            sqlite3_bind_text(probe[t], 1, rowKey.constData(), int(rowKey.size()), SQLITE_STATIC);
            const sqlite3_int64 at =
                sqlite3_step(probe[t]) == SQLITE_ROW ? sqlite3_column_int64(probe[t], 0) : 0;
            sqlite3_reset(probe[t]);
            sqlite3_bind_text(setToken[t], 1, text.constData(), int(text.size()), SQLITE_STATIC);
            sqlite3_bind_int64(setToken[t], 2, at);
            step(setToken[t]);
        }
        step(commit);
    }
    inline static sqlite3_int64 sink = 0;
    // The job's rows in one read transaction (each file's read lock taken once, as under the accessors'
    // shared read), every column of each row taken.
    void read(int n)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        if (step(beginRead) != SQLITE_DONE)
            return;
        int rows = 0;
        for (size_t t = 0; t < std::size(kTables); ++t) {
            const QByteArray rowKey = key + kTables[t].keySuffix;
            for (sqlite3_stmt* s : select[t]) {
                sqlite3_bind_text(s, 1, rowKey.constData(), int(rowKey.size()), SQLITE_STATIC);
                bool found = false;
                while (sqlite3_step(s) == SQLITE_ROW) {
                    found = true;
                    ++rows;
                    for (int c = 0; c < sqlite3_column_count(s); ++c)
                        sink += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) != nullptr);
                }
                sqlite3_reset(s);
                if (!found)
                    break; // the job's lines end at the first table without its row
            }
        }
        step(commit);
        if (rows < int(std::size(kTables)))
            std::fprintf(stderr, "raw read of %d found %d rows\n", n, rows);
    }
};

// ---- The folders: grown locally, copied onto the share ----------------------------------------------------

bool copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList({QStringLiteral("*.mdb")}, QDir::Files))
        if (!QFile::copy(from + u'/' + f, to + u'/' + f))
            return false;
    return true;
}

// Grows the local folder's jobs to `to` vehicles (saved by the accessors, many to a transaction). The
// board holds 250 jobs: the oldest one leaves it as a new one arrives, its vehicle's other rows stay.
void grow(const QString& local, int from, int to)
{
    useOurs(local);
    constexpr int kBatch = 500;
    for (int n = from; n <= to; n += kBatch) {
        dao::Transaction tr = DaoWs().beginTrans();
        for (int m = n; m < std::min(to + 1, n + kBatch); ++m) {
            if (m > kBoard) {
                int msg = 0;
                IndexRec leaving;
                leaving.車両ID = vehicle(m - kBoard);
                Index_Access(ModeDelete, leaving, msg);
            }
            ourSave(m, 1);
        }
        tr.commit();
    }
    closeOurs();
}

// The operations of one side's turn within a round.
constexpr int kOperationsATurn = 5;

struct Figures {
    int rounds = bench::kMinRounds, saves = 25;
    QByteArray rawVfs = "unix";
    bool met = true;

    ServerCount server;

    // The calls of one side, summed over its rounds.
    struct Tally {
        FileCalls calls;
        ServerOps atServer;
        long operations = 0;
        void add(const FileCalls& before, const FileCalls& now, const ServerOps& serverBefore,
                 const ServerOps& serverAfter, int n)
        {
            for (const bench::FileCallKind& k : bench::kFileCallKinds)
                calls.*k.count += now.*k.count - before.*k.count;
            for (const auto& [op, count] : serverAfter) {
                const auto was = serverBefore.find(op);
                atServer[op] += count - (was == serverBefore.end() ? 0 : was->second);
            }
            operations += n;
        }
        double per(long count) const { return double(count) / double(std::max(1L, operations)); }
        QString perOperation() const
        {
            QStringList text;
            for (const bench::FileCallKind& k : bench::kFileCallKinds)
                text
                    << QStringLiteral("%1 %2").arg(QLatin1String(k.name)).arg(per(calls.*k.count), 0, 'f', 1);
            return text.join(QStringLiteral(", "));
        }
        // What reached the server an operation: every kind either side sent at least once in ten operations.
        QString atServerPer(const Tally& other) const
        {
            long all = 0;
            for (const auto& [op, count] : atServer)
                all += op == u"SMBs" ? 0 : count;
            const auto total = atServer.find(QStringLiteral("SMBs"));
            QString text =
                QStringLiteral("all %1").arg(per(total != atServer.end() ? total->second : all), 0, 'f', 1);
            ServerOps kinds = atServer;
            for (const auto& [op, count] : other.atServer)
                kinds[op] += 0;
            QStringList shown;
            for (const auto& [op, unused] : kinds) {
                const auto mine = atServer.find(op);
                const long count = mine == atServer.end() ? 0 : mine->second;
                const auto theirs = other.atServer.find(op);
                const long theirCount = theirs == other.atServer.end() ? 0 : theirs->second;
                if (op != u"SMBs" && (per(count) >= 0.1 || other.per(theirCount) >= 0.1))
                    shown << QStringLiteral("%1 %2").arg(op).arg(per(count), 0, 'f', 1);
            }
            return text + QStringLiteral(" (") + shown.join(QStringLiteral(", ")) + u')';
        }
    };

    // One figure: `work` of both sides, the same vehicles in the same order each round, in turns of a few
    // (bench::turnedRoundsWallCpu): each operation is round trips to the server, whose time drifts with
    // what the network and the server do, and turns of both sides meet the same drift.
    void figure(const QString& what, const QString& label, const std::function<void(int, quint32)>& ours,
                const std::function<void(int, quint32)>& raw, int vehicles)
    {
        Tally ourCalls, rawCalls;
        // A round's jobs on the board and the value each operation takes, the same for both sides.
        struct Pick {
            int vehicle;
            quint32 value;
        };
        std::vector<Pick> picks;
        const auto pickRound = [&](int round) {
            QRandomGenerator random(quint32(round + 2));
            picks.assign(static_cast<size_t>(saves), Pick{});
            for (Pick& p : picks)
                p.vehicle = vehicles - kBoard + 1 + int(random.bounded(kBoard)); // a job on the board
            for (Pick& p : picks)
                p.value = random.generate();
        };
        const auto side = [&](const std::function<void(int, quint32)>& work, Tally& tally) {
            return bench::TurnSide{pickRound,
                                   [&, work](int round, int turn, int turns) {
                                       const auto [from, to] =
                                           bench::turnShare(int(picks.size()), turn, turns);
                                       // The server's count read outside the times and calls counted.
                                       const ServerOps serverBefore = server.now();
                                       const FileCalls before = fileCalls();
                                       const bench::WallCpu m = bench::wallCpuMs([&] {
                                           for (int i = from; i < to; ++i)
                                               work(picks[size_t(i)].vehicle, picks[size_t(i)].value);
                                       });
                                       const FileCalls after = fileCalls();
                                       if (round >= 0)
                                           tally.add(before, after, serverBefore, server.now(), to - from);
                                       return m;
                                   },
                                   [](int) {}};
        };
        const bench::PairedWallCpu r = bench::turnedRoundsWallCpu(
            rounds, std::max(1, saves / kOperationsATurn), side(ours, ourCalls), side(raw, rawCalls));
        met = bench::printWallCpu(QStringLiteral("%1, %2 a round").arg(label).arg(saves), r, kGoal,
                                  QStringLiteral("accessors"),
                                  QStringLiteral("raw SQLite (%1)").arg(QString::fromLatin1(rawVfs))) &&
              met;
        std::printf("calls per %s, %d vehicles: accessors %s; raw %s\n", qPrintable(what), vehicles,
                    qPrintable(ourCalls.perOperation()), qPrintable(rawCalls.perOperation()));
        if (server.kind != ServerCount::None)
            std::printf("calls at the server per %s, %d vehicles (%s): accessors %s; raw %s\n",
                        qPrintable(what), vehicles, server.what(), qPrintable(ourCalls.atServerPer(rawCalls)),
                        qPrintable(rawCalls.atServerPer(ourCalls)));
        std::fflush(stdout);
    }

    bool size(const QString& share, const QString& local, int vehicles)
    {
        server = ServerCount::forFolder(share);
        const QString ours = share + QStringLiteral("/ours-%1").arg(vehicles);
        const QString rawFolder = share + QStringLiteral("/raw-%1").arg(vehicles);
        if (!copyFolder(local, ours) || !copyFolder(local, rawFolder) || !useOurs(ours)) {
            std::fprintf(stderr, "folders of %d vehicles not made on %s\n", vehicles, qPrintable(share));
            return false;
        }
        Raw raw;
        if (!raw.open(rawFolder, rawVfs))
            return false;
        const QString of = QStringLiteral("%1 vehicles").arg(vehicles);
        figure(
            QStringLiteral("save"), QStringLiteral("saves, %1").arg(of), ourSave,
            [&](int n, quint32 t) { raw.save(n, t); }, vehicles);
        figure(
            QStringLiteral("read"), QStringLiteral("reads, %1").arg(of), [](int n, quint32) { ourRead(n); },
            [&](int n, quint32) { raw.read(n); }, vehicles);
        raw.close();
        // The same as commands that open their files and close them again, and the board's list.
        closeOurs();
        storeState().DataBaseDir = ours;
        const auto rawCommand = [&](const std::function<void(Raw&)>& work) {
            Raw once;
            if (once.open(rawFolder, rawVfs))
                work(once);
            once.close();
            raw.failed = raw.failed || once.failed;
        };
        figure(
            QStringLiteral("save"), QStringLiteral("saves with their opens and closes, %1").arg(of),
            ourCommandSave, [&](int n, quint32 t) { rawCommand([&](Raw& r) { r.save(n, t); }); }, vehicles);
        figure(
            QStringLiteral("read"), QStringLiteral("reads with their opens and closes, %1").arg(of),
            [](int n, quint32) { ourCommandRead(n); },
            [&](int n, quint32) { rawCommand([&](Raw& r) { r.read(n); }); }, vehicles);
        int ourRows = 0, rawRows = 0;
        figure(
            QStringLiteral("board list"), QStringLiteral("board's lists, %1").arg(of),
            [&](int, quint32) { ourRows = ourBoardList(); },
            [&](int, quint32) { rawRows = Raw::boardList(rawFolder, rawVfs); }, vehicles);
        if (ourRows != rawRows || ourRows == 0) {
            std::fprintf(stderr, "board's list: accessors %d rows, raw %d\n", ourRows, rawRows);
            raw.failed = true;
        }
        useOurs(QString());
        QDir(ours).removeRecursively();
        QDir(rawFolder).removeRecursively();
        return !raw.failed;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bench::useBenchOptions(args);
    const auto option = [&](const char* name, const QString& fallback) {
        const int at = int(args.indexOf(QString::fromLatin1(name)));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    QTemporaryDir scratch;
    const QString share = option("--folder", scratch.path() + QStringLiteral("/share"));
    const int history = std::max(kBoard, option("--history", QStringLiteral("10000")).toInt());
    Figures figures;
    figures.rounds = bench::roundsArgument(args, bench::kMinRounds);
    figures.saves = std::max(1, option("--saves", QStringLiteral("25")).toInt());
    figures.rawVfs = option("--raw-vfs", QStringLiteral("unix")).toLatin1();
    if (!sqlite3_vfs_find(figures.rawVfs.constData())) {
        std::fprintf(stderr, "no SQLite VFS named %s\n", figures.rawVfs.constData());
        return 2;
    }
    QDir().mkpath(share);
    const QString local = scratch.path() + QStringLiteral("/grown");
    QDir().mkpath(local);
    schema::Schema_CreateMissing(local);
    bool ok = true;
    grow(local, 1, kBoard);
    ok = figures.size(share, local, kBoard) && ok;
    grow(local, kBoard + 1, history);
    ok = figures.size(share, local, history) && ok;
    storeState().reset();
    std::printf("share pair %s\n", ok && figures.met ? "met" : "MISSED");
    return ok && figures.met ? 0 : 1;
}
