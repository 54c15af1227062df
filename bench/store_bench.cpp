// A clerk's save and read of a job through the store's accessors against the raw SQLite C API doing the
// same work on the same schema and pragmas, in paired rounds (bench/paired_rounds.h), each figure with the
// wall clock and the process's CPU time side by side.
//
// A save is one transaction per vehicle writing its index, customer, vehicle and inspection rows; the
// oldest job leaves the board (250 rows) as a new one arrives. The raw side does what the accessors do:
// it probes each row with SELECT rowid ... WHERE 車両ID = ?, then INSERTs it (the index row with the
// lowest free board number) or UPDATEs it by its rowid, and it deletes the leaving job's index row by
// the rowid its probe found. A read is the four rows of a vehicle by key, every column taken. The whole
// index read is the board's list: the index file opened, every row and column read, the file closed.
// Every row is full, as the intake writes it: each column holds a value of its type, the same rows on
// both sides (the raw side binds the values the accessors stored for a template job).
//
// Two kinds of rounds:
//  - fresh files: each round saves 250 (a board) or 1,000 vehicles into fresh copies of the empty
//    databases, opening and closing everything within the round; the reads and the index reads then
//    work on the last round's files;
//  - a grown history: the files hold a history that the rounds grow to 10,000 vehicles ("--history N"),
//    250 new vehicles a round; the reads and re-saves (updates) take the last 250 saved.
// At the end of each kind the stored contents of both sides are compared, every row and column of the
// four tables. Goals: saves <= 1.15, reads <= 1.3, whole index read <= 1.3. "--callgrind" runs each
// figure's two sides once, their instructions dumped under callgrind ("valgrind --tool=callgrind
// --instr-atstart=yes lm_store_bench --callgrind", dumps figure<N>-ours and figure<N>-raw).
// Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "platform/dao/dao.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/schema.h"
#include "store/sharyo_table.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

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

// The vehicle's ID is made once and set in its four records, as a screen sets the one ID it holds.
void setKeys(JobRows& job, int n)
{
    const QString id = vehicle(n);
    job.index.車両ID = id;
    job.index.レコード = uint8_t(boardRow(n));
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

// The job n's records: the prepared one where the span prepared it, else a copy of the template.
JobRows& jobFor(int n, JobRows& spare)
{
    std::vector<JobRows>& jobs = preparedJobs();
    const int at = n - preparedFrom();
    if (at >= 0 && at < int(jobs.size())) {
        setKeys(jobs[size_t(at)], n);
        return jobs[size_t(at)];
    }
    spare = jobRows(n);
    return spare;
}

// Runs one accessor mode over the four rows and reports any failure.
void accessJob(int mode, JobRows& job, const char* what)
{
    int msg = 0;
    const int a = Index_Access(mode, job.index, msg), b = Kokyaku_Access(mode, job.customer, msg),
              c = Sharyo_Access(mode, job.car, msg),
              d = Kensa_Access(mode, job.inspection, msg, QString(), std::nullopt, KensaSettings{});
    if (a != DbOk || b != DbOk || c != DbOk || d != DbOk)
        std::fprintf(stderr, "accessor %s failed: %d %d %d %d\n", what, a, b, c, d);
}

void accessorWrite(int n)
{
    dao::Transaction tr = DaoWs().beginTrans();
    JobRows spare;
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

// The accessors' side ends its span as the program ends a form: every database closed; with `workspace`
// the workspace too (its main file lies in the folder, which the next round changes).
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

// ---- Raw side: prepared statements of the C API, every column written and read ---------------------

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

// The four tables of a job: file, alias on the raw connection, table, and what the key adds to the
// stored vehicle ID (F検査 keys the row by vehicle and visit slot).
struct Part {
    QString file;
    const char* alias;
    const char* table;
    const char* keySuffix;
};
const Part kParts[] = {{dbname::Index, "idx", "Fインデックス", ""},
                       {dbname::Kakushu, "kks", "F顧客", ""},
                       {dbname::Kakushu, "kks", "F車両", ""},
                       {dbname::Kakushu, "kks", "F検査", "1"}};
constexpr size_t kPartCount = std::size(kParts);

QString partFile(const QString& folder, const Part& p)
{
    return folder + u'/' + p.file + QStringLiteral(".mdb");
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

// The rowid of the row a probe finds, 0 when none.
sqlite3_int64 probeRow(sqlite3_stmt* probe, const QByteArray& key)
{
    sqlite3_bind_text(probe, 1, key.constData(), int(key.size()), SQLITE_STATIC);
    const sqlite3_int64 rowid = sqlite3_step(probe) == SQLITE_ROW ? sqlite3_column_int64(probe, 0) : 0;
    sqlite3_reset(probe);
    return rowid;
}

struct RawTable {
    QString qualified;
    QByteArray keySuffix;
    int recordColumn = -1; // the index row's board number: mode 1 never writes it
    sqlite3_stmt *probe = nullptr, *insert = nullptr, *update = nullptr, *select = nullptr;
};

struct Raw {
    inline static sqlite3_int64 sink = 0; // keeps the reads from being optimised away
    sqlite3* db = nullptr;
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *freeRecord = nullptr, *removeRow = nullptr;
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

    // The connection and its main file in the folder, as the workspace keeps one.
    void open(const QString& dataFolder)
    {
        folder = dataFolder;
        sqlite3_open_v2((folder + QStringLiteral("/raw-main.db")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(db, 2000);
        exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    // The job files attached and the statements of the four tables prepared.
    void attach()
    {
        QStringList attached;
        for (size_t t = 0; t < kPartCount; ++t) {
            const Part& p = kParts[t];
            const QString alias = QString::fromLatin1(p.alias);
            if (!attached.contains(alias)) {
                exec(QStringLiteral("ATTACH DATABASE '%1' AS %2").arg(partFile(folder, p), alias));
                exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(alias));
                attached << alias;
            }
            RawTable r;
            r.keySuffix = p.keySuffix;
            r.qualified = alias + QStringLiteral(".\"") + QString::fromUtf8(p.table) + u'"';
            const QStringList& columns = shapes()[t].columns;
            QStringList quoted, marks, sets;
            for (int i = 0; i < columns.size(); ++i) {
                quoted << u'"' + columns[i] + u'"';
                marks << QStringLiteral("?%1").arg(i + 1);
                if (t == 0 && columns[i] == QStringLiteral("レコード"))
                    r.recordColumn = i;
                else if (i > 0)
                    sets << QStringLiteral("\"%1\" = ?%2").arg(columns[i]).arg(i + 1);
            }
            r.probe = prepare(QStringLiteral("SELECT rowid FROM %1 WHERE \"車両ID\" = ?").arg(r.qualified));
            r.insert = prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(r.qualified, quoted.join(u','), marks.join(u',')));
            r.update = prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                   .arg(r.qualified, sets.join(u','))
                                   .arg(columns.size() + 1));
            r.select = prepare(QStringLiteral("SELECT * FROM %1 WHERE \"車両ID\" = ?").arg(r.qualified));
            tables.push_back(r);
        }
        begin = prepare(QStringLiteral("BEGIN IMMEDIATE"));
        commit = prepare(QStringLiteral("COMMIT"));
        removeRow = prepare(QStringLiteral("DELETE FROM idx.\"Fインデックス\" WHERE rowid = ?"));
        // The lowest free board number, found as the index accessor finds it.
        freeRecord = prepare(QStringLiteral(
            "SELECT (SELECT count(*) FROM idx.\"Fインデックス\"), CASE WHEN NOT EXISTS (SELECT 1 FROM "
            "idx.\"Fインデックス\" WHERE レコード = 1) THEN 1 ELSE (SELECT a.レコード + 1 FROM "
            "idx.\"Fインデックス\" a WHERE a.レコード >= 1 AND NOT EXISTS (SELECT 1 FROM "
            "idx.\"Fインデックス\" b "
            "WHERE b.レコード = a.レコード + 1) ORDER BY a.レコード LIMIT 1) END"));
    }
    void detach()
    {
        for (RawTable& t : tables)
            for (sqlite3_stmt* s : {t.probe, t.insert, t.update, t.select})
                sqlite3_finalize(s);
        tables.clear();
        for (sqlite3_stmt* s : {begin, commit, removeRow, freeRecord})
            sqlite3_finalize(s);
        exec(QStringLiteral("DETACH DATABASE idx"));
        exec(QStringLiteral("DETACH DATABASE kks"));
    }
    void close()
    {
        sqlite3_close_v2(db);
        db = nullptr;
    }
    int freeBoardNumber()
    {
        int rows = 0, number = 0;
        if (sqlite3_step(freeRecord) == SQLITE_ROW) {
            rows = sqlite3_column_int(freeRecord, 0);
            number = sqlite3_column_int(freeRecord, 1);
        }
        sqlite3_reset(freeRecord);
        return rows > kBoard ? rows : number;
    }
    // The rows of vehicle n, inside the caller's transaction.
    void writeRows(int n)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        if (n > kBoard) {
            const QByteArray leaving = RegNo_Convert(vehicle(n - kBoard), 1).toUtf8();
            if (const sqlite3_int64 rowid = probeRow(tables[0].probe, leaving)) {
                sqlite3_bind_int64(removeRow, 1, rowid);
                run(removeRow);
            }
        }
        for (size_t t = 0; t < tables.size(); ++t) {
            RawTable& r = tables[t];
            const std::vector<RawValue>& row = shapes()[t].row;
            const QByteArray rowKey = key + r.keySuffix;
            const sqlite3_int64 rowid = probeRow(r.probe, rowKey);
            sqlite3_stmt* s = rowid ? r.update : r.insert;
            for (int i = 1; i < int(row.size()); ++i)
                if (i == r.recordColumn) {
                    if (!rowid)
                        sqlite3_bind_int(s, i + 1, freeBoardNumber());
                } else {
                    bindValue(s, i + 1, row[size_t(i)]);
                }
            if (rowid)
                sqlite3_bind_int64(s, int(row.size()) + 1, rowid);
            else
                sqlite3_bind_text(s, 1, rowKey.constData(), int(rowKey.size()), SQLITE_STATIC);
            run(s);
        }
    }
    void write(int n)
    {
        run(begin);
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
    void read(int n)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        for (RawTable& t : tables) {
            const QByteArray rowKey = key + t.keySuffix;
            sqlite3_bind_text(t.select, 1, rowKey.constData(), int(rowKey.size()), SQLITE_STATIC);
            while (sqlite3_step(t.select) == SQLITE_ROW)
                takeRow(t.select);
            sqlite3_reset(t.select);
        }
    }
    // The whole index as a program reads it that opens the index file for it and closes it after.
    static int readIndex(const QString& dataFolder)
    {
        sqlite3* own = nullptr;
        int rows = 0;
        if (sqlite3_open_v2(partFile(dataFolder, kParts[0]).toUtf8().constData(), &own, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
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

// The template job: a row with every column set in each table of a scratch folder, read through the
// accessors (so every member holds a value), then saved by them once, and that save's stored rows read
// back for the raw side.
void prepareTemplate()
{
    QTemporaryDir scratch;
    schema::Schema_CreateMissing(scratch.path());
    const int n = 1;
    const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
    for (const Part& p : kParts) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(partFile(scratch.path(), p).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        fillRow(db, p.table, key + p.keySuffix);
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
        sqlite3_open_v2(partFile(scratch.path(), p).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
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

// Whether two database folders store the same rows in the four tables, every column compared; the
// first difference of a table is printed.
bool sameContents(const QString& ours, const QString& raw)
{
    bool equal = true;
    for (size_t t = 0; t < kPartCount; ++t) {
        const Part& p = kParts[t];
        sqlite3 *a = nullptr, *b = nullptr;
        sqlite3_open_v2(partFile(ours, p).toUtf8().constData(), &a, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(partFile(raw, p).toUtf8().constData(), &b, SQLITE_OPEN_READONLY, nullptr);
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

struct Figures {
    int rounds = lm::bench::kMinRounds;
    bool met = true;

    void print(const QString& label, const lm::bench::PairedWallCpu& r, double goal)
    {
        met = lm::bench::printWallCpu(label, r, goal, QStringLiteral("accessors"),
                                      QStringLiteral("raw C API")) &&
              met;
    }

    // Reads of vehicles [from, to) on both sides' folders, each side opening and closing its files in the
    // span (the accessors' workspace stays when `keepWorkspace`, as the raw side keeps its connection).
    void reads(const QString& label, const QString& ours, const QString& rawFolder, int from, int to,
               bool keepWorkspace, Raw* kept)
    {
        useOurs(ours);
        const lm::bench::PairedWallCpu r = lm::bench::pairedRoundsWallCpu(
            rounds,
            [&](int) {
                return lm::bench::wallCpuMs([&] {
                    for (int n = from; n < to; ++n)
                        accessorRead(n);
                    closeOurs(!keepWorkspace);
                });
            },
            [&](int) {
                Raw fresh;
                Raw& raw = kept ? *kept : fresh;
                return lm::bench::wallCpuMs([&] {
                    if (!kept)
                        raw.open(rawFolder);
                    raw.attach();
                    for (int n = from; n < to; ++n)
                        raw.read(n);
                    raw.detach();
                    if (!kept)
                        raw.close();
                });
            });
        print(QStringLiteral("reads, %1, %2 vehicles a round").arg(label).arg(to - from), r, kReadGoal);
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

    // Fresh files every round: `count` vehicles saved into new copies of the empty databases; then reads
    // of the last 250 and the whole index on the last round's files, and their contents compared.
    void freshKind(Folders& folders, int count)
    {
        const QString label = QStringLiteral("fresh files, %1 vehicles").arg(count);
        QString lastOurs, lastRaw;
        const lm::bench::PairedWallCpu saves = lm::bench::pairedRoundsWallCpu(
            rounds,
            [&](int) {
                Folders::drop(lastOurs);
                lastOurs = folders.fresh();
                useOurs(lastOurs);
                prepareJobs(1, count);
                return lm::bench::wallCpuMs([&] {
                    for (int n = 1; n <= count; ++n)
                        accessorWrite(n);
                    closeOurs(true);
                });
            },
            [&](int) {
                Folders::drop(lastRaw);
                lastRaw = folders.fresh();
                Raw raw;
                return lm::bench::wallCpuMs([&] {
                    raw.open(lastRaw);
                    raw.attach();
                    for (int n = 1; n <= count; ++n)
                        raw.write(n);
                    raw.detach();
                    raw.close();
                });
            });
        print(QStringLiteral("saves, %1 a round").arg(label), saves, kSaveGoal);
        const int from = std::max(1, count - kBoard + 1);
        reads(label, lastOurs, lastRaw, from, count + 1, false, nullptr);
        wholeIndex(label, lastOurs, lastRaw);
        equalContents(label, lastOurs, lastRaw);
        useOurs(QString());
        Folders::drop(lastOurs);
        Folders::drop(lastRaw);
    }

    // A grown history: both folders hold the vehicles before the rounds' (saved untimed, many to a
    // transaction), each round saves the next 250 so that the last ends at `history`; then reads and
    // re-saves of the last 250 and the whole index.
    void historyKind(Folders& folders, int history)
    {
        const int perRound = kBoard;
        const int before = std::max(0, history - (rounds + 1) * perRound);
        const int stored = before + (rounds + 1) * perRound;
        const QString label = QStringLiteral("history grown to %1 vehicles").arg(stored);
        const QString ours = folders.fresh(), rawFolder = folders.fresh();
        useOurs(ours);
        Raw raw;
        raw.open(rawFolder);
        raw.attach();
        constexpr int kBatch = 500;
        for (int from = 1; from <= before; from += kBatch) {
            const int to = std::min(before + 1, from + kBatch);
            dao::Transaction tr = DaoWs().beginTrans();
            for (int n = from; n < to; ++n)
                accessorWrite(n);
            tr.commit();
            run(raw.begin);
            for (int n = from; n < to; ++n)
                raw.writeRows(n);
            run(raw.commit);
        }
        closeOurs(false);
        raw.detach();
        const auto span = [&](int round, const std::function<void(int)>& save, bool oursSide) {
            const int from = before + 1 + (round + 1) * perRound;
            if (oursSide)
                prepareJobs(from, perRound);
            return lm::bench::wallCpuMs([&] {
                if (!oursSide)
                    raw.attach();
                for (int n = from; n < from + perRound; ++n)
                    save(n);
                if (oursSide)
                    closeOurs(false);
                else
                    raw.detach();
            });
        };
        const lm::bench::PairedWallCpu saves = lm::bench::pairedRoundsWallCpu(
            rounds, [&](int r) { return span(r, accessorWrite, true); },
            [&](int r) {
                return span(
                    r, [&](int n) { raw.write(n); }, false);
            });
        print(QStringLiteral("saves, %1, %2 new vehicles a round").arg(label).arg(perRound), saves,
              kSaveGoal);
        const int lastFrom = stored - perRound + 1;
        reads(label, ours, rawFolder, lastFrom, stored + 1, true, &raw);
        // Saves of jobs already stored: every row found and updated.
        const lm::bench::PairedWallCpu resaves = lm::bench::pairedRoundsWallCpu(
            rounds, [&](int) { return span(rounds - 1, accessorWrite, true); },
            [&](int) {
                return span(
                    rounds - 1, [&](int n) { raw.write(n); }, false);
            });
        print(QStringLiteral("re-saves, %1, the last %2 saved a round").arg(label).arg(perRound), resaves,
              kSaveGoal);
        wholeIndex(label, ours, rawFolder);
        raw.close();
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    lm::bench::useBenchOptions(args);
    const int historyAt = int(args.indexOf(QStringLiteral("--history")));
    const int history = historyAt >= 0 && historyAt + 1 < args.size() ? args[historyAt + 1].toInt() : 10000;
    storeState().UseIndexDB = 0;
    Figures figures;
    // Under callgrind the figures run one round: the history is grown for that one, so that its re-saves
    // find the rows that round saved.
    figures.rounds =
        lm::bench::benchOptions().callgrind ? 1 : lm::bench::roundsArgument(args, lm::bench::kMinRounds);
    prepareTemplate();
    Folders folders;
    if (args.contains(QStringLiteral("--reads-profile"))) {
        // For a profiler ("valgrind --tool=callgrind --toggle-collect='*accessorRead*'"): a board of jobs
        // saved, then read four times over.
        useOurs(folders.fresh());
        for (int n = 1; n <= kBoard; ++n)
            accessorWrite(n);
        for (int i = 0; i < 4; ++i)
            for (int n = 1; n <= kBoard; ++n)
                accessorRead(n);
        // And the board's list ("--toggle-collect='*accessorIndexRead*'").
        for (int i = 0; i < kIndexReads; ++i)
            accessorIndexRead();
        storeState().reset();
        return 0;
    }
    figures.freshKind(folders, kBoard);
    figures.freshKind(folders, 1000);
    figures.historyKind(folders, history);
    storeState().reset();
    return figures.contentsEqual ? 0 : 1;
}
