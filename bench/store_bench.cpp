// The store's accessors against the raw SQLite C API on the same schema and pragmas: per vehicle one
// transaction writing its index, customer, vehicle and inspection rows (a save), a read of the four rows
// by key, and the whole board index read as the board reads it. Every row is full, as the intake writes
// it: each column holds a value of its type, the same rows on both sides (the raw side binds the values
// the accessors stored for a template job), and the stored rows are compared equal at the end. Both sides
// work on folders of their own in paired rounds (bench/paired_rounds.h): saves of 100 new vehicles a
// round, first over vehicles 101-1,100, then with a history of 2,000 (or "--history N"); reads of the last
// 100 saved; the whole index 20 times a round. The times are the thread's CPU time (user and system), so
// neither a loaded machine nor the wait for the disk's flush weighs on them; "--callgrind" gives each
// side's instructions under callgrind instead. Goals: saves <= 1.2, reads <= 1.5, whole index read <= 1.5.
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

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LM_CALLGRIND 1
#endif

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

using namespace lm;

namespace
{

constexpr int kBoard = 250;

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

JobRows jobRows(int n)
{
    JobRows job = templateJob();
    job.index.車両ID = vehicle(n);
    job.index.レコード = uint8_t(boardRow(n));
    job.customer.車両ID = vehicle(n);
    job.car.車両ID = vehicle(n);
    job.inspection.車両ID = vehicle(n);
    job.inspection.VisitSlot = 1;
    return job;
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
    JobRows job = jobRows(n);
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

struct RawTable {
    QString qualified;
    QByteArray keySuffix; // F検査 keys the row by vehicle and visit slot
    QStringList columns;
    std::vector<RawValue> row; // the template job's stored row
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;
};

struct Raw {
    inline static sqlite3_int64 sink = 0; // keeps the reads from being optimised away
    sqlite3* db = nullptr;
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *removeIndex = nullptr, *wholeIndex = nullptr;
    std::vector<RawTable> tables;
    QString folder;

    void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
            SQLITE_OK)
            std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
        return s;
    }
    void open(const QString& dataFolder)
    {
        folder = dataFolder;
        sqlite3_open_v2((folder + QStringLiteral("/raw-main.db")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(db, 2000);
        exec("PRAGMA journal_mode = DELETE");
        const struct {
            const char* alias;
            QString file;
            QString table;
            const char* keySuffix;
        } parts[] = {{"idx", dbname::Index, QStringLiteral("Fインデックス"), ""},
                     {"kks", dbname::Kakushu, QStringLiteral("F顧客"), ""},
                     {"kks", dbname::Kakushu, QStringLiteral("F車両"), ""},
                     {"kks", dbname::Kakushu, QStringLiteral("F検査"), "1"}};
        QStringList attached;
        for (const auto& p : parts) {
            if (!attached.contains(QString::fromLatin1(p.alias))) {
                exec(QStringLiteral("ATTACH DATABASE '%1' AS %2")
                         .arg(folder + u'/' + p.file + QStringLiteral(".mdb"), QString::fromLatin1(p.alias))
                         .toUtf8()
                         .constData());
                exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE")
                         .arg(QString::fromLatin1(p.alias))
                         .toUtf8()
                         .constData());
                attached << QString::fromLatin1(p.alias);
            }
            RawTable t;
            t.keySuffix = p.keySuffix;
            t.qualified = QString::fromLatin1(p.alias) + QStringLiteral(".\"") + p.table + u'"';
            sqlite3_stmt* info = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"));
            const QByteArray tn = p.table.toUtf8();
            sqlite3_bind_text(info, 1, tn.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(info, 2, p.alias, -1, SQLITE_STATIC);
            while (sqlite3_step(info) == SQLITE_ROW)
                t.columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
            sqlite3_finalize(info);
            QStringList quoted, marks;
            for (const QString& c : t.columns) {
                quoted << u'"' + c + u'"';
                marks << QStringLiteral("?");
            }
            t.insert = prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                                   .arg(t.qualified, quoted.join(u','), marks.join(u',')));
            t.select = prepare(QStringLiteral("SELECT * FROM %1 WHERE \"車両ID\" = ?").arg(t.qualified));
            tables.push_back(t);
        }
        begin = prepare(QStringLiteral("BEGIN IMMEDIATE"));
        removeIndex = prepare(QStringLiteral("DELETE FROM idx.\"Fインデックス\" WHERE \"車両ID\" = ?"));
        commit = prepare(QStringLiteral("COMMIT"));
        wholeIndex = prepare(QStringLiteral("SELECT * FROM idx.\"Fインデックス\" ORDER BY \"車両ID\""));
    }
    void run(sqlite3_stmt* s)
    {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    }
    void write(int n)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        run(begin);
        if (n > kBoard) {
            const QByteArray leaving = RegNo_Convert(vehicle(n - kBoard), 1).toUtf8();
            sqlite3_bind_text(removeIndex, 1, leaving.constData(), -1, SQLITE_TRANSIENT);
            run(removeIndex);
        }
        bool index = true;
        for (RawTable& t : tables) {
            const QByteArray rowKey = key + t.keySuffix;
            for (int i = 0; i < t.columns.size(); ++i) {
                if (i == 0)
                    sqlite3_bind_text(t.insert, 1, rowKey.constData(), -1, SQLITE_TRANSIENT);
                else if (index && t.columns[i] == QStringLiteral("レコード"))
                    sqlite3_bind_int(t.insert, i + 1, boardRow(n));
                else
                    bindValue(t.insert, i + 1, t.row[size_t(i)]);
            }
            run(t.insert);
            index = false;
        }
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
            sqlite3_bind_text(t.select, 1, rowKey.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(t.select) == SQLITE_ROW)
                takeRow(t.select);
            sqlite3_reset(t.select);
        }
    }
    int readIndex()
    {
        int rows = 0;
        while (sqlite3_step(wholeIndex) == SQLITE_ROW) {
            takeRow(wholeIndex);
            ++rows;
        }
        sqlite3_reset(wholeIndex);
        return rows;
    }
    // The same read as a program that opens the index file for it and closes it after, as the board does:
    // the opening parses the file's schema, which the kept-open statement above never pays again.
    int readIndexOpening()
    {
        sqlite3* own = nullptr;
        const QString file = folder + u'/' + dbname::Index + QStringLiteral(".mdb");
        int rows = 0;
        if (sqlite3_open_v2(file.toUtf8().constData(), &own, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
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

// The stored rows of vehicle n in a database folder (the four tables, every column as stored).
std::vector<std::vector<RawValue>> storedRows(const QString& folder, int n)
{
    std::vector<std::vector<RawValue>> out;
    const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
    const struct {
        QString file;
        const char* table;
        const char* suffix;
    } parts[] = {{dbname::Index, "Fインデックス", ""},
                 {dbname::Kakushu, "F顧客", ""},
                 {dbname::Kakushu, "F車両", ""},
                 {dbname::Kakushu, "F検査", "1"}};
    for (const auto& p : parts) {
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder + u'/' + p.file + QStringLiteral(".mdb")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        const QByteArray sql = QByteArray("SELECT * FROM \"") + p.table + "\" WHERE \"車両ID\" = ?";
        sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
        const QByteArray rowKey = key + p.suffix;
        sqlite3_bind_text(s, 1, rowKey.constData(), -1, SQLITE_TRANSIENT);
        std::vector<RawValue> row;
        if (s && sqlite3_step(s) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                row.push_back(columnValue(s, i));
        sqlite3_finalize(s);
        sqlite3_close_v2(db);
        out.push_back(row);
    }
    return out;
}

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
void prepareTemplate(Raw& raw)
{
    QTemporaryDir scratch;
    schema::Schema_CreateMissing(scratch.path());
    const int n = 1;
    const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
    const struct {
        QString file;
        const char* table;
        const char* suffix;
    } parts[] = {{dbname::Index, "Fインデックス", ""},
                 {dbname::Kakushu, "F顧客", ""},
                 {dbname::Kakushu, "F車両", ""},
                 {dbname::Kakushu, "F検査", "1"}};
    for (const auto& p : parts) {
        sqlite3* db = nullptr;
        sqlite3_open_v2((scratch.path() + u'/' + p.file + QStringLiteral(".mdb")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr);
        fillRow(db, p.table, key + p.suffix);
        sqlite3_close_v2(db);
    }
    const QString saved = storeState().DataBaseDir;
    storeState().DataBaseDir = scratch.path();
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
    AllDB_Close();
    // The workspace's own file lies in the folder it was made for: the measured side makes its own.
    storeState().workspace.reset();
    storeState().DataBaseDir = saved;
    const std::vector<std::vector<RawValue>> rows = storedRows(scratch.path(), n);
    for (size_t t = 0; t < raw.tables.size(); ++t) {
        raw.tables[t].row = rows[t];
        if (rows[t].size() != size_t(raw.tables[t].columns.size()))
            std::fprintf(stderr, "template of %s: %d columns stored, %d in the table\n",
                         qPrintable(raw.tables[t].qualified), int(rows[t].size()),
                         int(raw.tables[t].columns.size()));
    }
}

// The whole board index as the board reads it: one query typed by the table, every value by name.
int accessorIndexRead()
{
    int msg = 0, rows = 0;
    if (IndexDB_Open(msg) != 0) {
        std::fprintf(stderr, "index not opened\n");
        return 0;
    }
    {
        dao::Database& db = *storeState().IndexDb;
        const QString table = QStringLiteral("Fインデックス");
        dao::Recordset rs = db.openQuery(
            QStringLiteral("SELECT * FROM %1 ORDER BY \"車両ID\"").arg(db.qualified(table)), {}, table);
        QStringList names;
        for (int i = 0; i < rs.fieldCount(); ++i)
            names << rs.fieldName(i);
        for (; !rs.eof(); rs.moveNext()) {
            for (const QString& name : names)
                rs.value(name);
            ++rows;
        }
    }
    AllDB_Close();
    return rows;
}

constexpr int kPerRound = 100;
constexpr int kIndexReads = 20;

// Saves and reads of vehicles from `first` on: vehicles first..first+99 warm up, each round takes the next
// 100. Then the whole index, kIndexReads times a round.
void measure(const QString& label, Raw& raw, int first, int rounds)
{
    const auto vehicles = [&](int round, auto f) {
        const int from = first + (round + 1) * kPerRound;
        return lm::bench::cpuMs([&] {
            for (int n = from; n < from + kPerRound; ++n)
                f(n);
        });
    };
    const lm::bench::PairedResult saves = lm::bench::pairedRounds(
        rounds, [&](int r) { return vehicles(r, accessorWrite); },
        [&](int r) { return vehicles(r, [&](int n) { raw.write(n); }); });
    lm::bench::printResult(QStringLiteral("saves (CPU), %1, 100 vehicles a round").arg(label), saves, 1.2,
                           QStringLiteral("accessors"), QStringLiteral("raw C API"));
    // Reads of the vehicles the last round saved: they are on the board (it keeps the last 250).
    const int lastRound = rounds - 1;
    const lm::bench::PairedResult reads = lm::bench::pairedRounds(
        rounds, [&](int) { return vehicles(lastRound, accessorRead); },
        [&](int) { return vehicles(lastRound, [&](int n) { raw.read(n); }); });
    lm::bench::printResult(QStringLiteral("reads (CPU), %1, the last 100 saved a round").arg(label), reads,
                           1.5, QStringLiteral("accessors"), QStringLiteral("raw C API"));
    // The whole index, kIndexReads times a round, against a raw read kept open and against one that opens
    // the index file for its read as the board does (which leaves only the layer's own cost in the ratio).
    const auto wholeIndex = [&](const QString& what, const std::function<int()>& rawRead,
                                const QString& rawName) {
        int ourRows = 0, rawRows = 0;
        const auto reads = [](int& rows, const std::function<int()>& read) {
            return lm::bench::cpuMs([&] {
                for (int i = 0; i < kIndexReads; ++i)
                    rows = read();
            });
        };
        const lm::bench::PairedResult r = lm::bench::pairedRounds(
            rounds, [&](int) { return reads(ourRows, accessorIndexRead); },
            [&](int) { return reads(rawRows, rawRead); });
        if (ourRows != rawRows)
            std::fprintf(stderr, "%s: accessors %d rows, raw %d\n", qPrintable(what), ourRows, rawRows);
        lm::bench::printResult(QStringLiteral("%1 (CPU), %2, %3 rows, %4 reads a round")
                                   .arg(what, label)
                                   .arg(ourRows)
                                   .arg(kIndexReads),
                               r, 1.5, QStringLiteral("query"), rawName);
    };
    wholeIndex(
        QStringLiteral("whole index read"), [&] { return raw.readIndex(); }, QStringLiteral("raw C API"));
    wholeIndex(
        QStringLiteral("whole index read with its opening"), [&] { return raw.readIndexOpening(); },
        QStringLiteral("raw C API, own open"));
}

// Under callgrind ("valgrind --tool=callgrind --instr-atstart=no lm_store_bench --callgrind"): each side
// of each figure once, its instructions dumped under its own name ("saves-accessors", "saves-raw", ...),
// so that a loaded machine does not blur the comparison.
void callgrindFigures(Raw& raw, int first)
{
#ifdef LM_CALLGRIND
    const auto side = [](const char* name, const std::function<void()>& work) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
        work();
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(name);
    };
    const auto saves = [&](int from, const std::function<void(int)>& save) {
        for (int n = from; n < from + kPerRound; ++n)
            save(n);
    };
    side("saves-accessors", [&] { saves(first, accessorWrite); });
    side("saves-raw", [&] { saves(first, [&](int n) { raw.write(n); }); });
    side("reads-accessors", [&] { saves(first, accessorRead); });
    side("reads-raw", [&] { saves(first, [&](int n) { raw.read(n); }); });
    side("index-accessors", [&] {
        for (int i = 0; i < kIndexReads; ++i)
            accessorIndexRead();
    });
    side("index-raw", [&] {
        for (int i = 0; i < kIndexReads; ++i)
            raw.readIndex();
    });
    side("index-opening-raw", [&] {
        for (int i = 0; i < kIndexReads; ++i)
            raw.readIndexOpening();
    });
#else
    (void)raw;
    (void)first;
    std::fprintf(stderr, "built without valgrind/callgrind.h\n");
#endif
}

// Vehicles [from, to) on both sides, untimed: the history the next figures are taken with.
void fill(Raw& raw, int from, int to)
{
    for (int n = from; n < to; ++n) {
        accessorWrite(n);
        raw.write(n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int historyAt = int(args.indexOf(QStringLiteral("--history")));
    const int history = historyAt >= 0 && historyAt + 1 < args.size() ? args[historyAt + 1].toInt() : 2000;
    const int rounds = lm::bench::roundsArgument(args, lm::bench::kMinRounds);
    QTemporaryDir accDir, rawDir;
    schema::Schema_CreateMissing(accDir.path());
    schema::Schema_CreateMissing(rawDir.path());
    storeState().DataBaseDir = accDir.path();
    storeState().UseIndexDB = 0;
    Raw raw;
    raw.open(rawDir.path());
    prepareTemplate(raw);

    if (args.contains(QStringLiteral("--callgrind"))) {
        // A history on both sides, warm caches, then each figure's two sides.
        fill(raw, 1, history + 1);
        for (int n = history - kPerRound + 1; n <= history; ++n) {
            accessorRead(n);
            raw.read(n);
        }
        accessorIndexRead();
        raw.readIndex();
        callgrindFigures(raw, history + 1);
        storeState().reset();
        return 0;
    }
    if (args.contains(QStringLiteral("--reads-only"))) {
        // For a profiler: reads alone, many times over a small board, and whole index reads.
        fill(raw, 1, 251);
        for (int i = 0; i < 100; ++i)
            for (int n = 1; n <= 200; ++n)
                accessorRead(n);
        for (int i = 0; i < 20; ++i) {
            accessorIndexRead();
            raw.readIndexOpening();
        }
        storeState().reset();
        return 0;
    }
    // Vehicles 1-100 warm up, the rounds take the next ones.
    const int firstEnd = 1 + (rounds + 1) * kPerRound; // one past the last vehicle of the first figures
    measure(QStringLiteral("vehicles 101-%1").arg(firstEnd - 1), raw, 1, rounds);
    // The history grows to `history` vehicles on both sides; then the next ones are measured again.
    const int stored = std::max(history, firstEnd - 1);
    fill(raw, firstEnd, stored + 1);
    measure(QStringLiteral("history of %1").arg(stored), raw, stored + 1, rounds);
    // Both sides stored the same rows: the last vehicle saved, and one of the history.
    AllDB_Close();
    bool equal = true;
    for (const int n : {stored + 1 + (rounds + 1) * kPerRound - 1, stored / 2}) {
        const auto ours = storedRows(accDir.path(), n), theirs = storedRows(rawDir.path(), n);
        for (size_t t = 0; t < ours.size(); ++t) {
            // A vehicle of the history has left the board: its index row is gone on both sides.
            const bool same = ours[t] == theirs[t] && (!ours[t].empty() || (t == 0 && n < stored));
            if (!same) {
                std::fprintf(stderr, "vehicle %d, %s: %d and %d columns\n", n,
                             qPrintable(raw.tables[t].qualified), int(ours[t].size()), int(theirs[t].size()));
                for (size_t c = 0; c < ours[t].size() && c < theirs[t].size(); ++c)
                    if (!(ours[t][c] == theirs[t][c]))
                        std::fprintf(stderr, "  column %s: %d %lld %g %s | %d %lld %g %s\n",
                                     qPrintable(raw.tables[t].columns.value(int(c))), ours[t][c].type,
                                     ours[t][c].i, ours[t][c].d, ours[t][c].text.constData(),
                                     theirs[t][c].type, theirs[t][c].i, theirs[t][c].d,
                                     theirs[t][c].text.constData());
            }
            equal = equal && same;
        }
    }
    std::printf("stored rows of both sides %s\n", equal ? "equal" : "DIFFER");
    storeState().reset();
    sqlite3_close_v2(raw.db);
    return equal ? 0 : 1;
}
