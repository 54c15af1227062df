// The store's accessors against the raw SQLite C API on the same schema and pragmas: per vehicle one
// transaction writing its index, customer, vehicle and inspection rows, and a read of the four rows by key.
// Both sides run in turns of 100 vehicles on folders of their own, first with few vehicles, then with a
// history of 10,000; the program prints the cost per vehicle and the ratios with their goals (read <= 1.5x,
// write <= 1.2x). Not a test: run it through scripts/bench.sh.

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
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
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
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *removeIndex = nullptr;
    std::vector<RawTable> tables;

    void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
            SQLITE_OK)
            std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
        return s;
    }
    void open(const QString& folder)
    {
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
};

struct Totals {
    qint64 accWrite = 0, accRead = 0, rawWrite = 0, rawRead = 0;
};

template <class F> qint64 timed(F f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed();
}

// Vehicles [from, to) on both sides, in turns of 100.
void round(Raw& raw, int from, int to, Totals& totals)
{
    for (int start = from; start < to; start += 100) {
        const int end = std::min(to, start + 100);
        totals.accWrite += timed([&] {
            for (int n = start; n < end; ++n)
                accessorWrite(n);
        });
        totals.rawWrite += timed([&] {
            for (int n = start; n < end; ++n)
                raw.write(n);
        });
        totals.accRead += timed([&] {
            for (int n = start; n < end; ++n)
                accessorRead(n);
        });
        totals.rawRead += timed([&] {
            for (int n = start; n < end; ++n)
                raw.read(n);
        });
    }
}

void report(const char* label, const Totals& t, int vehicles)
{
    auto us = [&](qint64 ns) { return double(ns) / 1000.0 / vehicles; };
    std::printf("%-28s write %8.1f us vs raw %8.1f us: %5.2fx (goal <= 1.2x)\n", label, us(t.accWrite),
                us(t.rawWrite), double(t.accWrite) / double(t.rawWrite));
    std::printf("%-28s read  %8.1f us vs raw %8.1f us: %5.2fx (goal <= 1.5x)\n", label, us(t.accRead),
                us(t.rawRead), double(t.accRead) / double(t.rawRead));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const int history = quick ? 2000 : 10000;
    QTemporaryDir accDir, rawDir;
    schema::Schema_CreateMissing(accDir.path());
    schema::Schema_CreateMissing(rawDir.path());
    storeState().DataBaseDir = accDir.path();
    storeState().UseIndexDB = 0;
    Raw raw;
    raw.open(rawDir.path());

    if (app.arguments().contains(QStringLiteral("--reads-only"))) {
        // For a profiler: reads alone, many times over a small board.
        Totals setup;
        round(raw, 1, 201, setup);
        for (int i = 0; i < 100; ++i)
            for (int n = 1; n <= 200; ++n)
                accessorRead(n);
        storeState().reset();
        return 0;
    }
    Totals first;
    round(raw, 1, 1001, first);
    report("1,000 vehicles", first, 1000);

    // The history grows to `history` vehicles on both sides; then the next 1,000 are measured again.
    Totals fill;
    round(raw, 1001, history - 1000 + 1, fill);
    Totals last;
    round(raw, history - 1000 + 1, history + 1, last);
    report(quick ? "next 1,000 (history 2,000)" : "next 1,000 (history 10,000)", last, 1000);
    std::printf("cost per vehicle from the first to the last 1,000 (flat = 1.0): write %.2f, read %.2f\n",
                double(last.accWrite) / double(first.accWrite), double(last.accRead) / double(first.accRead));
    storeState().reset();
    sqlite3_close_v2(raw.db);
    return 0;
}
