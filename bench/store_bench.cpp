// The store's accessors against the raw SQLite C API on the same schema and pragmas: per vehicle one
// transaction writing its index, customer, vehicle and inspection rows (a save), a read of the four rows
// by key, and the whole board index read as the board reads it. Both sides work on folders of their own
// in paired rounds (bench/paired_rounds.h): saves of 100 new vehicles a round, first over vehicles
// 101-1,100, then with a history of 2,000 (or "--history N"); reads of the last 100 saved; the whole
// index 20 times a round. Goals: saves <= 1.2, reads <= 1.5, whole index read <= 1.5.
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

// The four rows of one vehicle's job, keyed to vehicle n.
struct JobRows {
    IndexRec index;
    KokyakuRec customer;
    SharyoRec car;
    KensaRec inspection;
};

JobRows jobRows(int n)
{
    JobRows job;
    job.index.車両ID = vehicle(n);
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
    job.index.受注番号 = QStringLiteral("A-%1").arg(n);
    job.index.入庫回数 = 1;
    job.customer.使用者 = QStringLiteral("使用者%1").arg(n);
    job.car.車台番号 = QStringLiteral("NZE161-%1").arg(n);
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
    JobRows job = jobRows(n);
    accessJob(ModeRead, job, "read");
}

// ---- Raw side: prepared statements of the C API, every column written and read ---------------------

struct RawTable {
    QString qualified;
    QByteArray keySuffix; // F検査 keys the row by vehicle and visit slot
    QStringList columns;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;
};

struct Raw {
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
        int record = 1;
        for (RawTable& t : tables) {
            const QByteArray rowKey = key + t.keySuffix;
            for (int i = 0; i < t.columns.size(); ++i) {
                if (i == 0)
                    sqlite3_bind_text(t.insert, 1, rowKey.constData(), -1, SQLITE_TRANSIENT);
                else if (t.columns[i] == QStringLiteral("レコード"))
                    sqlite3_bind_int(t.insert, i + 1, (n % kBoard) + 1 + 1000 * record);
                else
                    sqlite3_bind_text(t.insert, i + 1, "x", 1, SQLITE_STATIC);
            }
            run(t.insert);
            ++record;
        }
        run(commit);
    }
    void read(int n)
    {
        const QByteArray key = RegNo_Convert(vehicle(n), 1).toUtf8();
        for (RawTable& t : tables) {
            const QByteArray rowKey = key + t.keySuffix;
            sqlite3_bind_text(t.select, 1, rowKey.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(t.select) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(t.select); ++i)
                    sqlite3_column_text(t.select, i);
            sqlite3_reset(t.select);
        }
    }
    int readIndex()
    {
        int rows = 0;
        while (sqlite3_step(wholeIndex) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(wholeIndex); ++i)
                sqlite3_column_text(wholeIndex, i);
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
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    sqlite3_column_text(s, i);
                ++rows;
            }
            sqlite3_finalize(s);
        }
        sqlite3_close_v2(own);
        return rows;
    }
};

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
        return lm::bench::timedMs([&] {
            for (int n = from; n < from + kPerRound; ++n)
                f(n);
        });
    };
    const lm::bench::PairedResult saves = lm::bench::pairedRounds(
        rounds, [&](int r) { return vehicles(r, accessorWrite); },
        [&](int r) { return vehicles(r, [&](int n) { raw.write(n); }); });
    lm::bench::printResult(QStringLiteral("saves, %1, 100 vehicles a round").arg(label), saves, 1.2,
                           QStringLiteral("accessors"), QStringLiteral("raw C API"));
    // Reads of the vehicles the last round saved: they are on the board (it keeps the last 250).
    const int lastRound = rounds - 1;
    const lm::bench::PairedResult reads = lm::bench::pairedRounds(
        rounds, [&](int) { return vehicles(lastRound, accessorRead); },
        [&](int) { return vehicles(lastRound, [&](int n) { raw.read(n); }); });
    lm::bench::printResult(QStringLiteral("reads, %1, the last 100 saved a round").arg(label), reads, 1.5,
                           QStringLiteral("accessors"), QStringLiteral("raw C API"));
    // The whole index, kIndexReads times a round, against a raw read kept open and against one that opens
    // the index file for its read as the board does (which leaves only the layer's own cost in the ratio).
    const auto wholeIndex = [&](const QString& what, const std::function<int()>& rawRead,
                                const QString& rawName) {
        int ourRows = 0, rawRows = 0;
        const auto reads = [](int& rows, const std::function<int()>& read) {
            return lm::bench::timedMs([&] {
                for (int i = 0; i < kIndexReads; ++i)
                    rows = read();
            });
        };
        const lm::bench::PairedResult r = lm::bench::pairedRounds(
            rounds, [&](int) { return reads(ourRows, accessorIndexRead); },
            [&](int) { return reads(rawRows, rawRead); });
        if (ourRows != rawRows)
            std::fprintf(stderr, "%s: accessors %d rows, raw %d\n", qPrintable(what), ourRows, rawRows);
        lm::bench::printResult(QStringLiteral("%1, %2, %3 rows, %4 reads a round")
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
    storeState().reset();
    sqlite3_close_v2(raw.db);
    return 0;
}
