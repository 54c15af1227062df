// A clerk's save and read of a job through the store's accessors against the raw SQLite C API doing the
// same work on the same schema and pragmas (and, as the store, without SQLite's mutexes), in paired rounds
// (bench/paired_rounds.h), each figure with the wall clock and the process's CPU time side by side, and the
// syncs (fdatasync) of a save on each side. A round of saves is taken in turns of ten vehicles, a turn of
// one side and then of the other, so that both sides' syncs meet the disk alike.
//
// The store runs as the program runs it: with the board index on (UseIndexDB -1), a vehicle on the board
// keeps its customer, vehicle and inspection rows in インデックス.mdb beside its index row, and each of
// those accessors asks the index where the vehicle's rows are ("--index-db 0" runs the mode without the
// board copies, every such row in 各種データ.mdb, labelled so). The files are opened and the statements
// prepared before a timed span and closed after it, on both sides.
//
// A save is one transaction per vehicle writing its index, customer, vehicle and inspection rows; the
// oldest job leaves the board (250 rows) as a new one arrives. The raw side does the least such a save
// needs where several workstations share the files: a deferred transaction whose statements reach only
// the file they write (one file: its journal and the file synced, no super-journal), that file's write
// lock taken first by an empty DELETE (so that the rows read stay as read and the lowest free board
// number is its own), the leaving job's index row deleted by its key, each row read again whole by
// SELECT rowid, * ... WHERE 車両ID = ? and then INSERTed (the index row with the lowest free board
// number) or, of a row found, only the columns whose stored values differ from the save's UPDATEd by its
// rowid (a row that holds them all is not written; a statement per set of columns, kept). A read is the four
// rows of a vehicle by key, every column taken, in one read transaction: the index row first, which tells
// where the others are. The whole index read is the board's list: the index file opened, every row and column
// read, the file closed. Every row is full, as the intake writes it: each column holds a value of its type,
// the same rows on both sides (the raw side binds the values the accessors stored for a template job).
//
// Two kinds of rounds:
//  - fresh files: each round saves 250 (a board) or 1,000 vehicles into fresh copies of the empty
//    databases; the reads and the index reads then work on the last round's files;
//  - a grown history: the files hold a history that the rounds grow to 10,000 vehicles ("--history N"),
//    250 new vehicles a round; the reads and re-saves (updates) take the last 250 saved. The re-saves run
//    twice: with every column as stored (neither side writes a row, and neither writes or syncs a file:
//    the work of the save alone), and as a clerk saves a job again, with one column changed (the board
//    row's progress bits, the same new value on both sides each round: that column alone written).
// At the end of each kind the stored contents of both sides are compared, every row and column of the
// four tables. Goals: saves <= 1.15, reads <= 1.3, whole index read <= 1.3, the syncs of a save equal.
// "--callgrind" runs each figure's two sides once, their instructions dumped under callgrind ("valgrind
// --tool=callgrind --skip-plt=no --instr-atstart=yes lm_store_bench --callgrind", dumps figure<N>-ours and
// figure<N>-raw; without --skip-plt=no the functions' figures of the side that runs first also hold the
// library-call stubs of the setup before it, see DEVELOPING.md). Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "platform/dao/dao.h"
#include "platform/dao/lock_file.h"
#include "platform/dao/server_wait.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/job_row_access.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/schema.h"
#include "store/sharyo_table.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// The syncs, opens, lock calls and deletions of the process, counted as SQLite and the store's lock files
// ask for them: these definitions stand before the C library's for every caller of the program and its
// libraries.
namespace
{
std::atomic<long> syncCalls{0}, openCalls{0}, lockCalls{0}, unlinkCalls{0};
}
extern "C" int fdatasync(int fd)
{
    ++syncCalls;
    return int(syscall(SYS_fdatasync, fd));
}
extern "C" int fsync(int fd)
{
    ++syncCalls;
    return int(syscall(SYS_fsync, fd));
}
namespace
{
int countedOpen(const char* path, int flags, va_list args)
{
    ++openCalls;
    const unsigned mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(args, unsigned) : 0u;
    return int(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}
int countedFcntl(int fd, int cmd, va_list args)
{
    void* const arg = va_arg(args, void*);
    if (cmd == F_SETLK || cmd == F_SETLKW || cmd == F_OFD_SETLK || cmd == F_OFD_SETLKW)
        ++lockCalls;
    return int(syscall(SYS_fcntl, fd, cmd, arg));
}
} // namespace
// SQLite calls the large-file names, the program's own locks (the share VFS, the lock files) the plain:
// each name of a call with a variable argument, counted by `counted`.
#define LM_COUNTED_CALL(name, First, counted)                                                                \
    extern "C" int name(First first, int second, ...)                                                        \
    {                                                                                                        \
        va_list args;                                                                                        \
        va_start(args, second);                                                                              \
        const int rc = counted(first, second, args);                                                         \
        va_end(args);                                                                                        \
        return rc;                                                                                           \
    }
LM_COUNTED_CALL(open64, const char*, countedOpen)
LM_COUNTED_CALL(open, const char*, countedOpen)
LM_COUNTED_CALL(fcntl64, int, countedFcntl)
LM_COUNTED_CALL(fcntl, int, countedFcntl)
#undef LM_COUNTED_CALL
extern "C" int unlink(const char* path)
{
    ++unlinkCalls;
    return int(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

using namespace lm;

namespace
{

constexpr int kBoard = 250;
constexpr int kIndexReads = 20;
constexpr double kSaveGoal = 1.15, kReadGoal = 1.3, kIndexGoal = 1.3;

QString vehicle(int n)
{
    return QStringLiteral("品川　　 %1 さ %2").arg(300 + n / 10000).arg(n % 10000, 4);
}

// Whether the board index is on (UseIndexDB -1, as the program runs): a vehicle on the board keeps its
// rows in インデックス.mdb.
bool boardCopies()
{
    return storeState().UseIndexDB == -1;
}

QString modeLabel()
{
    return boardCopies() ? QStringLiteral("board index on") : QStringLiteral("UseIndexDB 0, no board copies");
}

// ---- Accessor side ------------------------------------------------------------------------------------

// The board row of vehicle n: the oldest job leaves as a new one arrives, so the new one takes its row.
int boardRow(int n)
{
    return (n - 1) % kBoard + 1;
}

// The four rows of one vehicle's job.
struct JobRows {
    IndexRec index;
    KokyakuRec customer;
    SharyoRec car;
    KensaRec inspection;
};

// The full job every save writes (read through the accessors from a row with every column set), and
// each table's stored columns as the accessors stored that job, which the raw side binds.
JobRows& templateJob()
{
    static JobRows job;
    return job;
}

// The records of the jobs a timed span saves, made before it: a clerk's save starts from the records the
// screen holds, so the copy of the template is no part of what is measured. Only the keys are set in the
// span, as the raw side works out its keys there.
std::vector<JobRows>& preparedJobs()
{
    static std::vector<JobRows> jobs;
    return jobs;
}
int& preparedFrom()
{
    static int from = 0;
    return from;
}
void prepareJobs(int from, int count)
{
    preparedJobs().assign(size_t(count), templateJob());
    preparedFrom() = from;
}

// A clerk's save of a job again changes what the clerk did: here the board row's progress bits, set to
// this value on both sides (nullopt: every column as the template holds it, the rows saved unchanged).
std::optional<int32_t>& progressChange()
{
    static std::optional<int32_t> value;
    return value;
}

// The prepared jobs with the change a clerk made since they were stored, if any.
void changePreparedJobs()
{
    if (const std::optional<int32_t> progress = progressChange())
        for (JobRows& job : preparedJobs())
            job.index.進捗状況1 = *progress;
}

// The vehicle's ID is made once and set in its four records, as a screen sets the one ID it holds. The
// job's current visit is its first: the inspection row of that visit goes with it.
void setKeys(JobRows& job, int n)
{
    const QString id = vehicle(n);
    job.index.車両ID = id;
    job.index.レコード = uint8_t(boardRow(n));
    job.index.入庫回数 = 1;
    job.customer.車両ID = id;
    job.car.車両ID = id;
    job.inspection.車両ID = id;
    job.inspection.VisitSlot = 1;
}

JobRows jobRows(int n)
{
    JobRows job = templateJob();
    setKeys(job, n);
    return job;
}

// The job n's records: the prepared one where the span prepared it, else a copy of the template in
// `spare` (made only then: a job's records are large, and the measured saves use the prepared ones).
JobRows& jobFor(int n, std::optional<JobRows>& spare)
{
    std::vector<JobRows>& jobs = preparedJobs();
    const int at = n - preparedFrom();
    if (at >= 0 && at < int(jobs.size())) {
        setKeys(jobs[size_t(at)], n);
        return jobs[size_t(at)];
    }
    spare = jobRows(n);
    return *spare;
}

// Runs one accessor mode over the four rows, as one job's accesses, and reports any failure.
void accessJob(int mode, JobRows& job, const char* what, bool expectFound = true)
{
    const JobAccess oneJob;
    int msg = 0;
    const int a = Index_Access(mode, job.index, msg), b = Kokyaku_Access(mode, job.customer, msg),
              c = Sharyo_Access(mode, job.car, msg),
              d = Kensa_Access(mode, job.inspection, msg, QString(), std::nullopt, KensaSettings{});
    if (expectFound && (a != DbOk || b != DbOk || c != DbOk || d != DbOk))
        std::fprintf(stderr, "accessor %s failed: %d %d %d %d\n", what, a, b, c, d);
}

void accessorWrite(int n)
{
    dao::Transaction tr = DaoWs().beginTrans();
    std::optional<JobRows> spare;
    JobRows& job = jobFor(n, spare);
    // The board holds 250 jobs: the oldest one leaves it as a new one arrives.
    if (n > kBoard) {
        int msg = 0;
        IndexRec leaving;
        leaving.車両ID = vehicle(n - kBoard);
        Index_Access(ModeDelete, leaving, msg);
    }
    accessJob(ModeWrite, job, "write");
    tr.commit();
}

// A save of vehicle n off the board (its index row gone): its customer, vehicle and inspection rows, which
// the index probe sends to 各種データ.mdb, in one transaction.
void accessorWriteOffBoard(int n)
{
    dao::Transaction tr = DaoWs().beginTrans();
    std::optional<JobRows> spare;
    JobRows& job = jobFor(n, spare);
    {
        const JobAccess oneJob;
        int msg = 0;
        const int b = Kokyaku_Access(ModeWrite, job.customer, msg),
                  c = Sharyo_Access(ModeWrite, job.car, msg),
                  d = Kensa_Access(ModeWrite, job.inspection, msg, QString(), std::nullopt, KensaSettings{});
        if (b != DbOk || c != DbOk || d != DbOk)
            std::fprintf(stderr, "accessor off-board write failed: %d %d %d\n", b, c, d);
    }
    tr.commit();
}

void accessorRead(int n)
{
    // The rows are read into records of their own; only their keys are set, as the raw side only binds
    // its key.
    static JobRows job;
    const QString id = vehicle(n);
    job.index.車両ID = job.customer.車両ID = job.car.車両ID = job.inspection.車両ID = id;
    job.inspection.VisitSlot = 1;
    accessJob(ModeRead, job, "read");
}

// The whole board index as the board reads it: the index file opened, its rows read in one pass into
// the board's list, the file closed.
int accessorIndexRead()
{
    int msg = 0;
    if (IndexDB_Open(msg) != 0) {
        std::fprintf(stderr, "index not opened\n");
        return 0;
    }
    const int rows =
        int(Index_ReadList(*storeState().IndexDb, QStringLiteral(" ORDER BY \"車両ID\"")).size());
    AllDB_Close();
    return rows;
}

// The intake's save as the program runs it, one command: the four job files it opens (doit_write.cpp's
// attachAll), the job saved, the files given back at the end of the flow (JobDbSession).
void commandSave(int n)
{
    const JobDbSession flow;
    for (JobDb db : {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin}) {
        int msg = -1;
        if (JobDb_Open(db, msg) != DbOk)
            std::fprintf(stderr, "%s not opened\n", qPrintable(JobDb_Name(db)));
    }
    accessorWrite(n);
}

// The intake's load, one command: the accessors open the files they read, the flow closes them.
void commandLoad(int n)
{
    const JobDbSession flow;
    accessorRead(n);
}

// Every database closed; with `workspace` the workspace too (its main file lies in the folder, which the
// next round changes).
void closeOurs(bool workspace)
{
    AllDB_Close();
    if (workspace)
        storeState().workspace.reset();
}

void useOurs(const QString& folder)
{
    closeOurs(true);
    storeState().DataBaseDir = folder;
}

// The databases a job's accesses use, opened before a timed span as a screen has them open, with the
// statements of a save and a read prepared, as the raw side prepares its own before its span: a job
// outside the measured ones saved twice (added, then rewritten) and read, in a transaction rolled back.
void openOurs(const QString& folder)
{
    useOurs(folder);
    int msg = 0;
    if (IndexDB_Open(msg) != 0 || KakushuDB_Open(msg) != 0)
        std::fprintf(stderr, "databases not opened in %s\n", qPrintable(folder));
    constexpr int kScratch = 99999;
    dao::Transaction tr = DaoWs().beginTrans();
    accessorWrite(kScratch);
    accessorWrite(kScratch);
    JobRows job = jobRows(kScratch);
    accessJob(ModeRead, job, "warm-up read");
    accessorWriteOffBoard(kScratch - 1); // and a save off the board, also rolled back
    tr.rollback();
    JobRows missing = jobRows(kScratch);
    accessJob(ModeRead, missing, "warm-up read", false); // a read that finds nothing, by the same statements
}

// ---- Raw side: prepared statements of the C API, every column written and read ---------------------

// The raw side's connections are opened without SQLite's mutexes, as the store opens its own: each is used
// by one thread at a time, and the reference does no more than the work needs.
constexpr int kRawOpenMode = SQLITE_OPEN_NOMUTEX;

// One stored value as the C API binds it.
struct RawValue {
    int type = SQLITE_NULL;
    sqlite3_int64 i = 0;
    double d = 0;
    QByteArray text;
};

RawValue columnValue(sqlite3_stmt* s, int i)
{
    RawValue v;
    v.type = sqlite3_column_type(s, i);
    if (v.type == SQLITE_INTEGER)
        v.i = sqlite3_column_int64(s, i);
    else if (v.type == SQLITE_FLOAT)
        v.d = sqlite3_column_double(s, i);
    else if (v.type != SQLITE_NULL)
        v.text =
            QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
    return v;
}

bool operator==(const RawValue& a, const RawValue& b)
{
    return a.type == b.type && a.i == b.i && a.d == b.d && a.text == b.text;
}

void bindValue(sqlite3_stmt* s, int i, const RawValue& v)
{
    switch (v.type) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(s, i, v.i);
        break;
    case SQLITE_FLOAT:
        sqlite3_bind_double(s, i, v.d);
        break;
    case SQLITE_NULL:
        sqlite3_bind_null(s, i);
        break;
    default:
        sqlite3_bind_text(s, i, v.text.constData(), int(v.text.size()), SQLITE_STATIC);
    }
}

// The four tables of a job: table, and what the key adds to the stored vehicle ID (F検査 keys the row by
// vehicle and visit slot). The index row lies in インデックス.mdb; the others of a vehicle on the board
// there too with the board index on, else in 各種データ.mdb.
struct Part {
    const char* table;
    const char* keySuffix;
};
const Part kParts[] = {{"Fインデックス", ""}, {"F顧客", ""}, {"F車両", ""}, {"F検査", "1"}};
constexpr size_t kPartCount = std::size(kParts);

// The file and the raw connection's alias of a part's rows for a vehicle on the board (`onBoard`) or not.
QString partFileName(size_t t, bool onBoard)
{
    return t == 0 || (onBoard && boardCopies()) ? dbname::Index : dbname::Kakushu;
}
const char* partAlias(size_t t, bool onBoard)
{
    return partFileName(t, onBoard) == dbname::Index ? "idx" : "kks";
}
QString partFile(const QString& folder, size_t t, bool onBoard)
{
    return folder + u'/' + partFileName(t, onBoard) + QStringLiteral(".mdb");
}

// Each table's columns in table order and the template job's stored row.
struct Shape {
    QStringList columns;
    std::vector<RawValue> row;
};
std::vector<Shape>& shapes()
{
    static std::vector<Shape> s(kPartCount);
    return s;
}

sqlite3_stmt* prepareOn(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
        SQLITE_OK)
        std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
    return s;
}

// Steps a statement to its end and resets it; the last step's code.
int run(sqlite3_stmt* s)
{
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        std::fprintf(stderr, "raw step: %s\n", sqlite3_errmsg(sqlite3_db_handle(s)));
    return rc;
}

// Whether column `i` of the row a statement stands on holds `v`, as a program of the C API compares them:
// the same type and value, a text the same bytes.
bool holds(sqlite3_stmt* s, int i, const RawValue& v)
{
    const int type = sqlite3_column_type(s, i);
    if (type != v.type)
        return false;
    switch (type) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(s, i) == v.i;
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, i) == v.d;
    case SQLITE_NULL:
        return true;
    default: {
        const void* bytes = sqlite3_column_blob(s, i);
        const int size = sqlite3_column_bytes(s, i);
        return size == v.text.size() &&
               (size == 0 || std::memcmp(bytes, v.text.constData(), size_t(size)) == 0);
    }
    }
}

struct RawTable {
    QByteArray keySuffix;
    int recordColumn = -1;   // the index row's board number: mode 1 never writes it
    int visitColumn = -1;    // the index row's visit slot
    int progressColumn = -1; // the index row's progress bits (progressChange)
    // The writes go to the table of a vehicle on the board; a read takes the board's (onBoard) or the
    // history's table. A save reads the row it writes again (rowid and every column), then adds it or
    // updates the columns whose stored values differ from the save's, by a statement per set of columns.
    sqlite3_stmt *fetch = nullptr, *insert = nullptr;
    sqlite3_stmt* select[2] = {nullptr, nullptr}; // [0] history, [1] on the board
    QString target;                               // the table as the statements name it
    std::map<std::vector<bool>, sqlite3_stmt*> updates;
};

struct Raw {
    inline static sqlite3_int64 sink = 0; // keeps the reads from being optimised away
    sqlite3* db = nullptr;
    sqlite3_stmt *beginTrans = nullptr, *commit = nullptr, *rowCount = nullptr, *usedNumbers = nullptr,
                 *removeRow = nullptr;
    std::vector<sqlite3_stmt*> claims; // the write locks of the files a save writes (claimFiles)
    // Saves of vehicles off the board: their rows but the index row written into 各種データ.mdb, after
    // the index is asked whether the vehicle is on it (probe) under the read lock the transaction keeps.
    bool offBoard = false;
    sqlite3_stmt* probe = nullptr;
    // One command on a vehicle on the board (the board index on): the connection opened for it reaches
    // the index file alone and prepares only the statements the command runs (a save of a job as stored:
    // the rows' reads again; a load: the rows' reads).
    enum class Command { None, SaveOnBoard, LoadOnBoard };
    Command command = Command::None;
    std::vector<RawTable> tables;
    QString folder;

    void exec(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
            std::fprintf(stderr, "raw exec %s: %s\n", qPrintable(sql), error);
        sqlite3_free(error);
    }
    sqlite3_stmt* prepare(const QString& sql) { return prepareOn(db, sql); }

    // The connection with its main file in the folder, the job files attached and the statements of the
    // four tables prepared.
    void open(const QString& dataFolder)
    {
        folder = dataFolder;
        const bool oneCommand = command != Command::None;
        // A command's connection has no main file of its own: one file changed commits alone.
        sqlite3_open_v2(oneCommand ? ":memory:"
                                   : (folder + QStringLiteral("/raw-main.db")).toUtf8().constData(),
                        &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kRawOpenMode, nullptr);
        sqlite3_busy_timeout(db, 2000);
        if (!oneCommand)
            exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        for (const QString& name : {dbname::Index, dbname::Kakushu}) {
            if (oneCommand && name != dbname::Index)
                continue;
            const QString alias = name == dbname::Index ? QStringLiteral("idx") : QStringLiteral("kks");
            exec(QStringLiteral("ATTACH DATABASE '%1' AS %2")
                     .arg(folder + u'/' + name + QStringLiteral(".mdb"), alias));
            exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(alias));
        }
        for (size_t t = 0; t < kPartCount; ++t) {
            const Part& p = kParts[t];
            RawTable r;
            r.keySuffix = p.keySuffix;
            const auto qualified = [&](bool onBoard) {
                return QString::fromLatin1(partAlias(t, onBoard)) + QStringLiteral(".\"") +
                       QString::fromUtf8(p.table) + u'"';
            };
            const QString target = qualified(t == 0 || !offBoard);
            const QStringList& columns = shapes()[t].columns;
            QStringList quoted, marks, sets;
            for (int i = 0; i < columns.size(); ++i) {
                quoted << u'"' + columns[i] + u'"';
                marks << QStringLiteral("?%1").arg(i + 1);
                if (t == 0 && columns[i] == QStringLiteral("入庫回数"))
                    r.visitColumn = i;
                if (t == 0 && columns[i] == QStringLiteral("進捗状況1"))
                    r.progressColumn = i;
                if (t == 0 && columns[i] == QStringLiteral("レコード"))
                    r.recordColumn = i;
                else if (i > 0)
                    sets << QStringLiteral("\"%1\" = ?%2").arg(columns[i]).arg(i + 1);
            }
            r.target = target;
            if (command != Command::LoadOnBoard)
                r.fetch = prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE \"車両ID\" = ?").arg(target));
            if (!oneCommand)
                r.insert = prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(target, quoted.join(u','), marks.join(u',')));
            for (const bool onBoard : {false, true})
                if (!oneCommand || (onBoard && command == Command::LoadOnBoard))
                    r.select[onBoard] = prepare(
                        QStringLiteral("SELECT * FROM %1 WHERE \"車両ID\" = ?").arg(qualified(onBoard)));
            tables.push_back(r);
        }
        // Deferred: each file joins at its first statement, so that a save that writes one file commits
        // it alone.
        beginTrans = prepare(QStringLiteral("BEGIN"));
        commit = prepare(QStringLiteral("COMMIT"));
        // The write lock of each file a save writes, taken before the save reads anything of it: the rows
        // it reads stay as read until it commits, and the lowest free board number is its own (an empty
        // delete starts the file's write transaction). A vehicle on the board has every row in the index
        // file with the board index on.
        // A save off the board takes the lock of the one file it writes first, then reads the index.
        if (!offBoard)
            claims.push_back(prepare(QStringLiteral("DELETE FROM idx.\"Fインデックス\" WHERE 0")));
        else
            probe = prepare(QStringLiteral("SELECT 1 FROM idx.\"Fインデックス\" WHERE \"車両ID\" = ?"));
        if ((!boardCopies() || offBoard) && !oneCommand)
            claims.push_back(prepare(QStringLiteral("DELETE FROM kks.\"F顧客\" WHERE 0")));
        if (oneCommand)
            return;
        removeRow = prepare(QStringLiteral("DELETE FROM idx.\"Fインデックス\" WHERE \"車両ID\" = ?"));
        // The lowest free board number: the numbers in use in order up to the first gap.
        rowCount = prepare(QStringLiteral("SELECT count(*) FROM idx.\"Fインデックス\""));
        usedNumbers = prepare(QStringLiteral(
            "SELECT レコード FROM idx.\"Fインデックス\" WHERE レコード >= 1 ORDER BY レコード"));
    }
    void close()
    {
        for (RawTable& t : tables) {
            for (sqlite3_stmt* s : {t.fetch, t.insert, t.select[0], t.select[1]})
                sqlite3_finalize(s);
            for (const auto& [columns, s] : t.updates)
                sqlite3_finalize(s);
        }
        tables.clear();
        for (sqlite3_stmt* s : {beginTrans, commit, removeRow, rowCount, usedNumbers, probe})
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : claims)
            sqlite3_finalize(s);
        claims.clear();
        sqlite3_close_v2(db);
        db = nullptr;
    }
    int freeBoardNumber()
    {
        int rows = 0;
        if (sqlite3_step(rowCount) == SQLITE_ROW)
            rows = sqlite3_column_int(rowCount, 0);
        sqlite3_reset(rowCount);
        if (rows > kBoard)
            return rows;
        int next = 1;
        while (sqlite3_step(usedNumbers) == SQLITE_ROW &&
               sqlite3_column_type(usedNumbers, 0) == SQLITE_INTEGER &&
               sqlite3_column_int64(usedNumbers, 0) == next)
            ++next;
        sqlite3_reset(usedNumbers);
        return next;
    }
    // The UPDATE of the columns `changed` marks, by rowid; the columns are bound in their order, the rowid
    // after them.
    sqlite3_stmt* updateOf(RawTable& r, size_t t, const std::vector<bool>& changed)
    {
        sqlite3_stmt*& s = r.updates[changed];
        if (!s) {
            const QStringList& columns = shapes()[t].columns;
            QStringList sets;
            for (int i = 0; i < columns.size(); ++i)
                if (changed[size_t(i)])
                    sets << QStringLiteral("\"%1\" = ?").arg(columns[i]);
            s = prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(r.target, sets.join(u',')));
        }
        return s;
    }
    // The rows of vehicle n, inside the caller's transaction, which holds the write lock of their file.
    void writeRows(int n)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        if (n > kBoard && !offBoard && command == Command::None) {
            const QByteArray leaving = RegNo_Convert(vehicle(n - kBoard), 1).toUtf8();
            sqlite3_bind_text(removeRow, 1, leaving.constData(), int(leaving.size()), SQLITE_STATIC);
            run(removeRow);
        }
        const std::optional<int32_t> progress = progressChange();
        for (size_t t = offBoard ? 1 : 0; t < tables.size(); ++t) {
            RawTable& r = tables[t];
            const std::vector<RawValue>& row = shapes()[t].row;
            // The value the save stores in column i (not the key's, nor the board number of a row found).
            const auto valueOf = [&](int i) {
                if (i == r.progressColumn && progress) {
                    RawValue v;
                    v.type = SQLITE_INTEGER;
                    v.i = *progress;
                    return v;
                }
                return row[size_t(i)];
            };
            const QByteArray rowKey = key + r.keySuffix;
            sqlite3_bind_text(r.fetch, 1, rowKey.constData(), int(rowKey.size()), SQLITE_STATIC);
            if (sqlite3_step(r.fetch) == SQLITE_ROW) {
                // The row as stored: the columns whose values differ from the save's are written, none
                // when it holds them all.
                const sqlite3_int64 rowid = sqlite3_column_int64(r.fetch, 0);
                std::vector<bool> changed(row.size(), false);
                bool any = false;
                for (int i = 1; i < int(row.size()); ++i)
                    if (i != r.recordColumn && !holds(r.fetch, i + 1, valueOf(i)))
                        changed[size_t(i)] = any = true;
                sqlite3_reset(r.fetch);
                if (!any)
                    continue;
                sqlite3_stmt* s = updateOf(r, t, changed);
                int p = 0;
                for (int i = 1; i < int(row.size()); ++i)
                    if (changed[size_t(i)])
                        bindValue(s, ++p, valueOf(i));
                sqlite3_bind_int64(s, p + 1, rowid);
                run(s);
                continue;
            }
            sqlite3_reset(r.fetch);
            sqlite3_stmt* s = r.insert;
            for (int i = 1; i < int(row.size()); ++i)
                if (i == r.recordColumn)
                    sqlite3_bind_int(s, i + 1, freeBoardNumber());
                else
                    bindValue(s, i + 1, valueOf(i));
            sqlite3_bind_text(s, 1, rowKey.constData(), int(rowKey.size()), SQLITE_STATIC);
            run(s);
        }
    }
    // The begin of a save's transaction, with the write locks of its files.
    void begin()
    {
        run(beginTrans);
        for (sqlite3_stmt* s : claims)
            run(s);
    }
    void write(int n)
    {
        begin();
        if (offBoard) {
            const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
            sqlite3_bind_text(probe, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            if (sqlite3_step(probe) == SQLITE_ROW)
                std::fprintf(stderr, "raw: vehicle %d on the board\n", n);
            sqlite3_reset(probe);
        }
        writeRows(n);
        run(commit);
    }
    // Every value of the row in the type it is stored in, as a program of the C API reads a row.
    static void takeRow(sqlite3_stmt* s)
    {
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_INTEGER:
                sink += sqlite3_column_int64(s, i);
                break;
            case SQLITE_FLOAT:
                sink += sqlite3_column_double(s, i) > 0;
                break;
            case SQLITE_NULL:
                break;
            default:
                sink += sqlite3_column_bytes(s, i) + (sqlite3_column_text(s, i) != nullptr);
            }
    }
    // The four rows of vehicle n in one read transaction: the index row first, whose presence and visit
    // slot tell where the others lie.
    void read(int n)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        run(beginTrans);
        bool onBoard = false;
        int visit = 0;
        for (size_t t = 0; t < tables.size(); ++t) {
            RawTable& r = tables[t];
            const bool board = t == 0 || (onBoard && (t != 3 || visit == 1));
            sqlite3_stmt* s = r.select[board];
            const QByteArray rowKey = key + r.keySuffix;
            sqlite3_bind_text(s, 1, rowKey.constData(), int(rowKey.size()), SQLITE_STATIC);
            while (sqlite3_step(s) == SQLITE_ROW) {
                takeRow(s);
                if (t == 0) {
                    onBoard = true;
                    visit = sqlite3_column_int(s, r.visitColumn);
                }
            }
            sqlite3_reset(s);
        }
        run(commit);
    }
    // The whole index as a program reads it that opens the index file for it and closes it after.
    static int readIndex(const QString& dataFolder)
    {
        sqlite3* own = nullptr;
        int rows = 0;
        if (sqlite3_open_v2(partFile(dataFolder, 0, true).toUtf8().constData(), &own,
                            SQLITE_OPEN_READONLY | kRawOpenMode, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(own, "SELECT * FROM \"Fインデックス\" ORDER BY \"車両ID\"", -1, &s, nullptr);
            while (s && sqlite3_step(s) == SQLITE_ROW) {
                takeRow(s);
                ++rows;
            }
            sqlite3_finalize(s);
        }
        sqlite3_close_v2(own);
        return rows;
    }
};

// ---- Template job and the comparison of stored contents -----------------------------------------------

// A value of every column of a table by its declared type, as the intake fills a job (texts as long as
// their column allows up to 12 characters, numbers and dates that every type holds).
void fillRow(sqlite3* db, const char* table, const QByteArray& key)
{
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?)", -1, &info, nullptr);
    sqlite3_bind_text(info, 1, table, -1, SQLITE_STATIC);
    QStringList names;
    QList<QVariant> values;
    int k = 0;
    while (sqlite3_step(info) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        ++k;
        names << u'"' + name + u'"';
        if (names.size() == 1)
            values << QString::fromUtf8(key);
        else if (type.startsWith(QStringLiteral("VARCHAR"))) {
            const int size = type.mid(8).chopped(1).toInt();
            values << QStringLiteral("値あいうえおかきくけこさ").left(qMin(size, 12));
        } else if (type == QStringLiteral("LONGTEXT"))
            values << QStringLiteral("メモ欄の長い文章です。").repeated(4);
        else if (type == QStringLiteral("BIT"))
            values << -1;
        else if (type == QStringLiteral("TINYINT"))
            values << (k % 5) + 1;
        else if (type == QStringLiteral("SMALLINT"))
            values << 100 + k;
        else if (type == QStringLiteral("INTEGER"))
            values << 100000 + k;
        else if (type == QStringLiteral("FLOAT") || type == QStringLiteral("DOUBLE"))
            values << 10.5 + k;
        else if (type == QStringLiteral("CURRENCY"))
            values << 1234.5;
        else if (type == QStringLiteral("DATETIME"))
            values << QStringLiteral("2024-06-%1 00:00:00").arg(1 + k % 28, 2, 10, QLatin1Char('0'));
        else
            values << QStringLiteral("x");
    }
    sqlite3_finalize(info);
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    sqlite3_stmt* ins = nullptr;
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(QString::fromUtf8(table), names.join(u','), marks.join(u','));
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &ins, nullptr);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        if (v.typeId() == QMetaType::Int)
            sqlite3_bind_int(ins, i + 1, v.toInt());
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(ins, i + 1, v.toDouble());
        else
            sqlite3_bind_text(ins, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    if (sqlite3_step(ins) != SQLITE_DONE)
        std::fprintf(stderr, "template row of %s: %s\n", table, sqlite3_errmsg(db));
    sqlite3_finalize(ins);
}

// The template job: a row with every column set in each table of a scratch folder (the index row's
// visit slot the first, whose inspection row is the job's), read through the accessors (so every member
// holds a value), then saved by them once, and that save's stored rows read back for the raw side.
void prepareTemplate()
{
    QTemporaryDir scratch;
    schema::Schema_CreateMissing(scratch.path());
    const int n = 1;
    const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
    for (size_t t = 0; t < kPartCount; ++t)
        for (const bool onBoard : {false, true}) {
            if (t == 0 && !onBoard)
                continue;
            const Part& p = kParts[t];
            sqlite3* db = nullptr;
            sqlite3_open_v2(partFile(scratch.path(), t, onBoard).toUtf8().constData(), &db,
                            SQLITE_OPEN_READWRITE, nullptr);
            fillRow(db, p.table, key + p.keySuffix);
            if (t == 0)
                sqlite3_exec(db, "UPDATE \"Fインデックス\" SET \"入庫回数\" = 1", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
        }
    useOurs(scratch.path());
    JobRows job;
    job.index.車両ID = job.customer.車両ID = job.car.車両ID = job.inspection.車両ID = vehicle(n);
    job.inspection.VisitSlot = 1;
    accessJob(ModeRead, job, "template read");
    AllDB_Close();
    templateJob() = job;
    // Saved again by the accessors over the template row: what they store is what the raw side binds.
    {
        dao::Transaction tr = DaoWs().beginTrans();
        JobRows again = jobRows(n);
        accessJob(ModeWrite, again, "template write");
        tr.commit();
    }
    useOurs(QString());
    for (size_t t = 0; t < kPartCount; ++t) {
        const Part& p = kParts[t];
        sqlite3* db = nullptr;
        sqlite3_open_v2(partFile(scratch.path(), t, true).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_stmt* s = prepareOn(
            db, QStringLiteral("SELECT * FROM \"%1\" WHERE \"車両ID\" = ?").arg(QString::fromUtf8(p.table)));
        const QByteArray rowKey = key + p.keySuffix;
        sqlite3_bind_text(s, 1, rowKey.constData(), -1, SQLITE_TRANSIENT);
        Shape& shape = shapes()[t];
        if (sqlite3_step(s) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                shape.columns << QString::fromUtf8(sqlite3_column_name(s, i));
                shape.row.push_back(columnValue(s, i));
            }
        else
            std::fprintf(stderr, "template of %s: no row stored\n", p.table);
        sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }
}

// Whether two database folders store the same rows in the four tables where the saves wrote them, every
// column compared; the first difference of a table is printed.
bool sameContents(const QString& ours, const QString& raw)
{
    bool equal = true;
    for (size_t t = 0; t < kPartCount; ++t) {
        const Part& p = kParts[t];
        sqlite3 *a = nullptr, *b = nullptr;
        sqlite3_open_v2(partFile(ours, t, true).toUtf8().constData(), &a, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(partFile(raw, t, true).toUtf8().constData(), &b, SQLITE_OPEN_READONLY, nullptr);
        const QString sql =
            QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"車両ID\"").arg(QString::fromUtf8(p.table));
        sqlite3_stmt *sa = prepareOn(a, sql), *sb = prepareOn(b, sql);
        int rows = 0;
        for (;; ++rows) {
            const bool ra = sqlite3_step(sa) == SQLITE_ROW, rb = sqlite3_step(sb) == SQLITE_ROW;
            if (ra != rb) {
                std::fprintf(stderr, "%s: %d rows on one side, more on the other\n", p.table, rows);
                equal = false;
                break;
            }
            if (!ra)
                break;
            bool rowEqual = sqlite3_column_count(sa) == sqlite3_column_count(sb);
            for (int c = 0; rowEqual && c < sqlite3_column_count(sa); ++c)
                if (!(columnValue(sa, c) == columnValue(sb, c))) {
                    const RawValue x = columnValue(sa, c), y = columnValue(sb, c);
                    std::fprintf(stderr, "%s row %d column %s: %d %lld %g %s | %d %lld %g %s\n", p.table,
                                 rows, sqlite3_column_name(sa, c), x.type, x.i, x.d, x.text.constData(),
                                 y.type, y.i, y.d, y.text.constData());
                    rowEqual = false;
                }
            if (!rowEqual) {
                equal = false;
                break;
            }
        }
        if (rows == 0)
            equal = false; // nothing stored is no comparison
        sqlite3_finalize(sa);
        sqlite3_finalize(sb);
        sqlite3_close_v2(a);
        sqlite3_close_v2(b);
    }
    return equal;
}

// ---- The figures ---------------------------------------------------------------------------------------

// The folders of the measurement: the empty databases once, and fresh copies of them for each round.
struct Folders {
    QTemporaryDir root;
    QString empty;
    int made = 0;

    Folders()
    {
        empty = root.path() + QStringLiteral("/empty");
        QDir().mkpath(empty);
        schema::Schema_CreateMissing(empty);
    }
    // A fresh copy of the empty databases.
    QString fresh()
    {
        const QString folder = root.path() + QStringLiteral("/f%1").arg(++made);
        QDir().mkpath(folder);
        for (const QString& f : QDir(empty).entryList(QDir::Files))
            QFile::copy(empty + u'/' + f, folder + u'/' + f);
        return folder;
    }
    static void drop(const QString& folder)
    {
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
    }
};

// The system calls of a span that reach the files: syncs, opens, lock calls (fcntl locks and unlocks)
// and deletions.
struct SysCalls {
    long syncs = 0, opens = 0, locks = 0, unlinks = 0;
};
SysCalls sysCallsNow()
{
    return {syncCalls.load(), openCalls.load(), lockCalls.load(), unlinkCalls.load()};
}

// The system calls that the saves (or other commands) of each side made, and their number.
struct SyncCount {
    SysCalls ours, raw;
    long oursSaves = 0, rawSaves = 0;
};

// Counts the system calls of a call into `calls`.
template <class F> void countingCalls(SysCalls& calls, F&& f)
{
    const SysCalls before = sysCallsNow();
    f();
    const SysCalls after = sysCallsNow();
    calls.syncs += after.syncs - before.syncs;
    calls.opens += after.opens - before.opens;
    calls.locks += after.locks - before.locks;
    calls.unlinks += after.unlinks - before.unlinks;
}

// The commands `command` of vehicles [from, to), timed, their system calls counted into `calls` and their
// number into `commands`.
lm::bench::WallCpu timedCommands(SysCalls& calls, long& commands, int from, int to,
                                 const std::function<void(int n)>& command)
{
    lm::bench::WallCpu m;
    countingCalls(calls, [&] {
        m = lm::bench::wallCpuMs([&] {
            for (int n = from; n < to; ++n)
                command(n);
        });
    });
    commands += to - from;
    return m;
}

// The rounds of each figure unless "--rounds N" says otherwise.
constexpr int kStoreRounds = 2 * lm::bench::kMinRounds;
// The saves of one side's turn within a round: some fifteen milliseconds of a fresh save's syncs.
constexpr int kSavesATurn = 10;

struct Figures {
    int rounds = kStoreRounds;
    bool met = true;
    // "--commands": only the intake's commands, on folders filled untimed (a board, and the history).
    bool commandsOnly = false;

    void print(const QString& label, const lm::bench::PairedWallCpu& r, double goal)
    {
        met = lm::bench::printWallCpu(label + QStringLiteral(" [%1]").arg(modeLabel()), r, goal,
                                      QStringLiteral("accessors"), QStringLiteral("raw C API")) &&
              met;
    }
    // The syncs, opens, lock calls and deletions of one save (or command) on each side: met when the
    // syncs are the same (the others are told).
    void printSyncs(const QString& label, const SyncCount& c, const char* what = "save")
    {
        const auto per = [](long calls, long commands) {
            return commands > 0 ? double(calls) / double(commands) : 0;
        };
        const double ours = per(c.ours.syncs, c.oursSaves), raw = per(c.raw.syncs, c.rawSaves);
        const bool equal = std::abs(ours - raw) < 0.005;
        std::printf("syncs (fdatasync) per %s, %s [%s]: accessors %.2f, raw C API %.2f, goal equal %s; opens "
                    "%.2f / %.2f, lock calls %.2f / %.2f, unlinks %.2f / %.2f\n",
                    what, qPrintable(label), qPrintable(modeLabel()), ours, raw, equal ? "met" : "MISSED",
                    per(c.ours.opens, c.oursSaves), per(c.raw.opens, c.rawSaves),
                    per(c.ours.locks, c.oursSaves), per(c.raw.locks, c.rawSaves),
                    per(c.ours.unlinks, c.oursSaves), per(c.raw.unlinks, c.rawSaves));
        std::fflush(stdout);
        met = met && equal;
    }

    // Reads of vehicles [from, to) on both sides' folders, the files opened before each side's span.
    void reads(const QString& label, const QString& ours, const QString& rawFolder, int from, int to)
    {
        const lm::bench::PairedWallCpu r = lm::bench::pairedRoundsWallCpu(
            rounds,
            [&](int) {
                openOurs(ours);
                const lm::bench::WallCpu m = lm::bench::wallCpuMs([&] {
                    for (int n = from; n < to; ++n)
                        accessorRead(n);
                });
                closeOurs(true);
                return m;
            },
            [&](int) {
                Raw raw;
                raw.open(rawFolder);
                const lm::bench::WallCpu m = lm::bench::wallCpuMs([&] {
                    for (int n = from; n < to; ++n)
                        raw.read(n);
                });
                raw.close();
                return m;
            });
        print(QStringLiteral("reads, %1, %2 vehicles a round").arg(label).arg(to - from), r, kReadGoal);
    }

    // The intake's save (of a job as stored: its rows read again, nothing written) and load of vehicles
    // [from, to) as the program runs them, each command opening its files and giving them back at its end:
    // the four the intake's save opens, the ones the load's accessors open (the program keeps them
    // attached between commands holding nothing: a command takes its lock-file entries again and checks
    // each file's identity); the raw side opens its connection, attaches the file the rows lie in, prepares
    // its statements and closes them all, a command each.
    void commands(const QString& label, const QString& ours, const QString& rawFolder, int from, int to)
    {
        const auto rawCommand = [&](int n, bool save) {
            Raw raw;
            raw.command = save ? Raw::Command::SaveOnBoard : Raw::Command::LoadOnBoard;
            raw.open(rawFolder);
            if (save)
                raw.write(n);
            else
                raw.read(n);
            raw.close();
        };
        // Each figure: `ourCommand` and the raw command over the vehicles, their system calls counted.
        const auto figure = [&](const QString& what, bool save,
                                const std::function<void(int n)>& ourCommand) {
            SyncCount calls;
            const auto side = [&](SysCalls& counted, long& commands,
                                  const std::function<void(int n)>& command) {
                return timedCommands(counted, commands, from, to, command);
            };
            print(QStringLiteral("intake's %1, %2, %3 a round").arg(what, label).arg(to - from),
                  lm::bench::pairedRoundsWallCpu(
                      rounds, [&](int) { return side(calls.ours, calls.oursSaves, ourCommand); },
                      [&](int) {
                          return side(calls.raw, calls.rawSaves, [&](int n) { rawCommand(n, save); });
                      }),
                  save ? kSaveGoal : kReadGoal);
            printSyncs(QStringLiteral("intake's %1, ").arg(what) + label, calls, "command");
        };
        useOurs(ours);
        prepareJobs(from, to - from);
        figure(QStringLiteral("saves of unchanged jobs with their opens and closes"), true, commandSave);
        figure(QStringLiteral("loads with their opens and closes"), false, commandLoad);
        closeOurs(true);
    }

    // The whole index, kIndexReads times a round, on both sides' folders.
    void wholeIndex(const QString& label, const QString& ours, const QString& rawFolder)
    {
        useOurs(ours);
        int ourRows = 0, rawRows = 0;
        const lm::bench::PairedWallCpu r = lm::bench::pairedRoundsWallCpu(
            rounds,
            [&](int) {
                return lm::bench::wallCpuMs([&] {
                    for (int i = 0; i < kIndexReads; ++i)
                        ourRows = accessorIndexRead();
                });
            },
            [&](int) {
                return lm::bench::wallCpuMs([&] {
                    for (int i = 0; i < kIndexReads; ++i)
                        rawRows = Raw::readIndex(rawFolder);
                });
            });
        if (ourRows != rawRows)
            std::fprintf(stderr, "whole index: accessors %d rows, raw %d\n", ourRows, rawRows);
        print(QStringLiteral("whole index read, %1, %2 rows, %3 reads a round")
                  .arg(label)
                  .arg(ourRows)
                  .arg(kIndexReads),
              r, kIndexGoal);
    }

    // The saves of vehicles [from, from + count) on each side, timed turn by turn: the files opened
    // before a round's first turn and closed after its last.
    // `change(round)`, when given, sets the change a clerk made to the jobs of a round (progressChange).
    lm::bench::PairedWallCpu saves(const std::function<QString(bool ours)>& folderOf,
                                   const std::function<int(int round)>& fromOf, int count, SyncCount& syncs,
                                   const std::function<void(int round)>& change = {}, bool offBoard = false)
    {
        // A round's saves in turns of a few vehicles, the two sides' turns in alternation
        // (turnedRoundsWallCpu): both meet the disk as it is at that moment. A turn saves its share of
        // the round's vehicles by `save`, its syncs counted for its side.
        const auto turnOf = [&](int round, int turn, int turns, SysCalls& syncCount, long& saveCount,
                                const std::function<void(int n)>& save) {
            const auto [first, last] = lm::bench::turnShare(count, turn, turns);
            return timedCommands(syncCount, saveCount, fromOf(round) + first, fromOf(round) + last, save);
        };
        const auto oursStart = [&](int round) {
            openOurs(folderOf(true));
            prepareJobs(fromOf(round), count);
            if (change)
                change(round);
            changePreparedJobs();
        };
        const auto oursTurn = [&](int round, int turn, int turns) {
            return turnOf(round, turn, turns, syncs.ours, syncs.oursSaves, [&](int n) {
                if (offBoard)
                    accessorWriteOffBoard(n);
                else
                    accessorWrite(n);
            });
        };
        std::optional<Raw> raw;
        const auto rawStart = [&](int round) {
            raw.emplace();
            raw->offBoard = offBoard;
            raw->open(folderOf(false));
            if (change)
                change(round);
        };
        const auto rawTurn = [&](int round, int turn, int turns) {
            return turnOf(round, turn, turns, syncs.raw, syncs.rawSaves, [&](int n) { raw->write(n); });
        };
        const auto rawEnd = [&](int) {
            raw->close();
            raw.reset();
        };
        return lm::bench::turnedRoundsWallCpu(rounds, std::max(1, count / kSavesATurn),
                                              {oursStart, oursTurn, [](int) { closeOurs(true); }},
                                              {rawStart, rawTurn, rawEnd});
    }

    // Fresh files every round: `count` vehicles saved into new copies of the empty databases; then reads
    // of the last 250 and the whole index on the last round's files, and their contents compared.
    void freshKind(Folders& folders, int count)
    {
        const QString label = QStringLiteral("fresh files, %1 vehicles").arg(count);
        if (commandsOnly) {
            const QString ours = folders.fresh(), rawFolder = folders.fresh();
            grow(ours, rawFolder, count);
            commands(label, ours, rawFolder, std::max(1, count - kBoard + 1), count + 1);
            useOurs(QString());
            return;
        }
        QString lastOurs, lastRaw;
        SyncCount syncs;
        const auto folderOf = [&](bool ours) {
            QString& last = ours ? lastOurs : lastRaw;
            Folders::drop(last);
            last = folders.fresh();
            return last;
        };
        print(QStringLiteral("saves, %1 a round").arg(label),
              saves(
                  folderOf, [](int) { return 1; }, count, syncs),
              kSaveGoal);
        printSyncs(label, syncs);
        const int from = std::max(1, count - kBoard + 1);
        reads(label, lastOurs, lastRaw, from, count + 1);
        if (count == kBoard)
            commands(label, lastOurs, lastRaw, from, count + 1);
        wholeIndex(label, lastOurs, lastRaw);
        equalContents(label, lastOurs, lastRaw);
        useOurs(QString());
        Folders::drop(lastOurs);
        Folders::drop(lastRaw);
    }

    // A grown history: both folders hold the vehicles before the rounds' (saved untimed, many to a
    // transaction), each round saves the next 250 so that the last ends at `history`; then reads and
    // re-saves of the last 250 and the whole index.
    // Saves of vehicles off the board (the history's rows, in 各種データ.mdb), others each round: the
    // first of the history (vehicles 1 to `offBoard`), which left the board long before.
    void offBoardSaves(const QString& label, const QString& ours, const QString& rawFolder, int offBoard)
    {
        constexpr int kOffBoard = 100;
        if (offBoard < rounds * kOffBoard)
            return;
        const auto folderOf = [&](bool oursSide) { return oursSide ? ours : rawFolder; };
        SyncCount counted;
        print(QStringLiteral("saves off the board, %1, %2 a round").arg(label).arg(kOffBoard),
              saves(
                  folderOf, [&](int round) { return 1 + round * kOffBoard; }, kOffBoard, counted, {}, true),
              kSaveGoal);
        printSyncs(QStringLiteral("saves off the board, ") + label, counted);
    }

    // Vehicles 1 to `count` saved on both sides' folders, untimed, many to a transaction.
    static void grow(const QString& ours, const QString& rawFolder, int count)
    {
        openOurs(ours);
        Raw raw;
        raw.open(rawFolder);
        constexpr int kBatch = 500;
        for (int from = 1; from <= count; from += kBatch) {
            const int to = std::min(count + 1, from + kBatch);
            dao::Transaction tr = DaoWs().beginTrans();
            for (int n = from; n < to; ++n)
                accessorWrite(n);
            tr.commit();
            raw.begin();
            for (int n = from; n < to; ++n)
                raw.writeRows(n);
            run(raw.commit);
        }
        closeOurs(true);
        raw.close();
    }

    void historyKind(Folders& folders, int history)
    {
        const int perRound = kBoard;
        const int before = std::max(0, history - (rounds + 1) * perRound);
        const int stored = before + (rounds + 1) * perRound;
        const QString label = QStringLiteral("history grown to %1 vehicles").arg(stored);
        const QString ours = folders.fresh(), rawFolder = folders.fresh();
        if (commandsOnly) {
            grow(ours, rawFolder, stored);
            commands(label, ours, rawFolder, stored - perRound + 1, stored + 1);
            offBoardSaves(label, ours, rawFolder, stored - perRound);
            useOurs(QString());
            return;
        }
        grow(ours, rawFolder, before);
        const auto folderOf = [&](bool oursSide) { return oursSide ? ours : rawFolder; };
        SyncCount syncs;
        print(QStringLiteral("saves, %1, %2 new vehicles a round").arg(label).arg(perRound),
              saves(
                  folderOf, [&](int round) { return before + 1 + (round + 1) * perRound; }, perRound, syncs),
              kSaveGoal);
        printSyncs(label, syncs);
        const int lastFrom = stored - perRound + 1;
        reads(label, ours, rawFolder, lastFrom, stored + 1);
        // Saves of jobs already stored: every row found. First with every column as stored: neither side
        // writes a row or a file, so that this measures the work of the save alone.
        SyncCount again;
        print(QStringLiteral("re-saves unchanged, %1, the last %2 saved a round").arg(label).arg(perRound),
              saves(
                  folderOf, [&](int) { return lastFrom; }, perRound, again),
              kSaveGoal);
        printSyncs(QStringLiteral("re-saves unchanged, ") + label, again);
        // Then as a clerk saves a job again, with a change (a step done: the board row's progress bits,
        // another value each round): the changed file written and synced on both sides.
        const int32_t progress = templateJob().index.進捗状況1;
        SyncCount changed;
        print(
            QStringLiteral("re-saves with a change, %1, the last %2 saved a round").arg(label).arg(perRound),
            saves(
                folderOf, [&](int) { return lastFrom; }, perRound, changed,
                [&](int round) { progressChange() = progress + 2 + round; }),
            kSaveGoal);
        progressChange().reset();
        printSyncs(QStringLiteral("re-saves with a change, ") + label, changed);
        offBoardSaves(label, ours, rawFolder, before);
        commands(label, ours, rawFolder, lastFrom, stored + 1);
        wholeIndex(label, ours, rawFolder);
        equalContents(label, ours, rawFolder);
        useOurs(QString());
    }

    void equalContents(const QString& label, const QString& ours, const QString& rawFolder)
    {
        closeOurs(true);
        const bool equal = sameContents(ours, rawFolder);
        std::printf("stored contents of both sides, %s: %s\n", qPrintable(label), equal ? "equal" : "DIFFER");
        std::fflush(stdout);
        contentsEqual = contentsEqual && equal;
    }
    bool contentsEqual = true;
};

// The second board's jobs (251 to 500) saved again `rounds` times over by `save`, for a profiler: every
// row found, and the first board's leaving job found gone, as in the re-saves of a grown history.
void resaveBoard(int rounds, const std::function<void(int n)>& save)
{
    for (int i = 0; i < rounds; ++i)
        for (int n = kBoard + 1; n <= 2 * kBoard; ++n)
            save(n);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    lm::bench::useBenchOptions(args);
    const int historyAt = int(args.indexOf(QStringLiteral("--history")));
    const int history = historyAt >= 0 && historyAt + 1 < args.size() ? args[historyAt + 1].toInt() : 10000;
    // The program's mode unless "--index-db 0" asks for the one without the board copies.
    const int modeAt = int(args.indexOf(QStringLiteral("--index-db")));
    storeState().UseIndexDB =
        modeAt >= 0 && modeAt + 1 < args.size() && args[modeAt + 1] == QStringLiteral("0") ? 0 : -1;
    // The program's watch of a save or read that waits on the file server, installed as the program
    // installs it ("--server-wait 0": without it, to see what it costs a save).
    const int waitAt = int(args.indexOf(QStringLiteral("--server-wait")));
    if (!(waitAt >= 0 && waitAt + 1 < args.size() && args[waitAt + 1] == QStringLiteral("0")))
        lm::dao::ServerWait_Install([](const QStringList&) {});
    Figures figures;
    // Under callgrind the figures run one round: the history is grown for that one, so that its re-saves
    // find the rows that round saved. Else twice the usual rounds: a save's time is mostly the disk's
    // syncs, whose time varies from round to round on both sides alike, and a median of more rounds holds
    // the ratio still where ten leave it to chance.
    figures.rounds = lm::bench::benchOptions().callgrind ? 1 : lm::bench::roundsArgument(args, kStoreRounds);
    prepareTemplate();
    Folders folders;
    if (args.contains(QStringLiteral("--reads-profile"))) {
        // For a profiler ("valgrind --tool=callgrind --toggle-collect='*accessorRead*'"): a board of jobs
        // saved, then read four times over, on each side.
        const QString oursFolder = folders.fresh();
        openOurs(oursFolder);
        for (int n = 1; n <= kBoard; ++n)
            accessorWrite(n);
        for (int i = 0; i < 4; ++i)
            for (int n = 1; n <= kBoard; ++n)
                accessorRead(n);
        // And the board's list ("--toggle-collect='*accessorIndexRead*'"), and the board saved again
        // ("--toggle-collect='*resaveBoard*'", on both sides: accessorWrite and Raw::write tell them apart).
        for (int i = 0; i < kIndexReads; ++i)
            accessorIndexRead();
        // The re-saves as the figures make them: of the board that followed the first (whose jobs left it
        // as these arrived), the files open and the statements prepared, the jobs' records made before.
        openOurs(oursFolder);
        for (int n = kBoard + 1; n <= 2 * kBoard; ++n)
            accessorWrite(n);
        prepareJobs(kBoard + 1, kBoard);
        resaveBoard(4, [](int n) { accessorWrite(n); });
        storeState().reset();
        // The raw side's same board and reads ("--toggle-collect='*Raw::read*'").
        Raw raw;
        raw.open(folders.fresh());
        for (int n = 1; n <= kBoard; ++n)
            raw.write(n);
        for (int i = 0; i < 4; ++i)
            for (int n = 1; n <= kBoard; ++n)
                raw.read(n);
        for (int n = kBoard + 1; n <= 2 * kBoard; ++n)
            raw.write(n);
        resaveBoard(4, [&](int n) { raw.write(n); });
        raw.close();
        return 0;
    }
    if (args.contains(QStringLiteral("--trace-commands"))) {
        // For a system-call trace ("strace -f -e trace=openat,fcntl,write lm_store_bench
        // --trace-commands"): a board saved, then each command once between marks written to the
        // standard error, ours and raw, so that each command's calls can be told apart.
        const QString oursFolder = folders.fresh(), rawFolder = folders.fresh();
        openOurs(oursFolder);
        for (int n = 1; n <= kBoard + 20; ++n)
            accessorWrite(n);
        closeOurs(false);
        {
            Raw raw;
            raw.open(rawFolder);
            for (int n = 1; n <= kBoard + 20; ++n)
                raw.write(n);
            raw.close();
        }
        prepareJobs(kBoard + 1, 20);
        const auto mark = [](const char* what) { std::fprintf(stderr, "MARK %s\n", what); };
        for (int n = kBoard + 1; n <= kBoard + 3; ++n) {
            mark("ours save");
            commandSave(n);
            mark("ours load");
            commandLoad(n);
            mark("raw save");
            Raw save;
            save.command = Raw::Command::SaveOnBoard;
            save.open(rawFolder);
            save.write(n);
            save.close();
            mark("raw load");
            Raw load;
            load.command = Raw::Command::LoadOnBoard;
            load.open(rawFolder);
            load.read(n);
            load.close();
        }
        mark("off-board");
        openOurs(oursFolder);
        for (int n = 1; n <= 3; ++n) {
            mark("ours off-board save");
            accessorWriteOffBoard(n);
        }
        mark("end");
        closeOurs(true);
        return 0;
    }
    figures.commandsOnly = args.contains(QStringLiteral("--commands"));
    figures.freshKind(folders, kBoard);
    if (!figures.commandsOnly)
        figures.freshKind(folders, 1000);
    figures.historyKind(folders, history);
    storeState().reset();
    return figures.contentsEqual ? 0 : 1;
}
