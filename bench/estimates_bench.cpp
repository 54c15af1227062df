// The estimate store over 20,000 stored estimates: a vehicle's issued list (the headers of one vehicle,
// oldest first) and the reload of a 60-line estimate (its header and the lines of the five tables in the
// order they were written), each through the store's reader against the raw SQLite C API running the same
// statements, both on a connection opened once before the rounds (the opening is the platform layer's
// cost, which the store benchmark measures), in paired rounds (bench/paired_rounds.h) of CPU time;
// goal <= 2. The deletion screen of issued estimates over the same 20,000: its first list (every estimate by
// issue date, on a connection of its own as the screen opens it) against the raw C API doing the same
// open, query and date parsing, the lines compared equal, goal <= 1.3; and the deletion of 5,000 estimates
// with their lines in one transaction against raw prepared DELETE statements in one transaction, each side on
// a fresh copy of the file every round, goal <= 2. Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "estimates/est_deletion.h"
#include "store/estimate_tables.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

using namespace lm;

namespace
{

// Builds one SQLite file of estimates through the C API and runs four comparisons over it, each
// pairing a store call with a raw function that does the same work. The list, reload and deletion
// rounds add their row counts to checkOurs and checkRaw, whose equality at the end shows that both
// sides handled equally many rows; the deletion screen's lists are compared line by line instead.
// The store finds its file through storeState().DataBaseDir, which the deletion rounds point at
// copies, so they come last. The exit code is 0 when all goals are met and the rows agree, 2 when
// the two lists differ, and 1 otherwise.
constexpr double kGoal = 2.0;
constexpr int kEstimates = 20000;
// With 20,000 estimates this gives every vehicle five of them.
constexpr int kVehicles = 4000;
// The statements in fill repeat this number as a literal, so both have to change together. It has
// to stay above kDeleted, or fillLines would add four more lines to this estimate, and at most
// kEstimates, or it would have no header.
constexpr int kBigNumber = 12345; // the estimate with 60 lines
constexpr int kListsPerRound = 40;
constexpr int kLoadsPerRound = 40;
constexpr double kListGoal = 1.3;
constexpr int kDeleted = 5000;

// Gives the stored form of a plate as UTF-8, used both for filling and for looking up, so the keys
// match. For n = 700 the class is 300 + 100 = 400 and the number 701. Below 9999 the number alone
// keeps the vehicles apart.
QByteArray carOf(int n)
{
    const QString disp = CarID_Make(QStringLiteral("品川"), QString::number(300 + n % 600),
                                    QStringLiteral("さ"), QString::number(n % 9999 + 1));
    return RegNo_Convert(disp, 1).toUtf8();
}

void fill(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    // One transaction holds all the inserts; without it SQLite would commit each one separately,
    // which is far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* head = nullptr;
    // Parameters are counted by question mark, not by column: 担当者 and 整備分類 are literals, so
    // parameter 4 is 顧客名 and parameter 5 is already 走行距離.
    sqlite3_prepare_v2(
        db,
        "INSERT INTO D概算見積 (車両ID, 見積No, 車両No, 顧客名, 担当者, 整備分類, 走行距離, 発行回数, "
        "発行年月日, 発行時刻, 受付年月日) VALUES (?, ?, ?, ?, '見本 一郎', 0, ?, ?, ?, ?, ?)",
        -1, &head, nullptr);
    sqlite3_stmt* fee = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO D基本料金 (見積No, 非課税, 項目名, 金額) VALUES (?, 0, ?, ?)", -1,
                       &fee, nullptr);
    for (int n = 1; n <= kEstimates; ++n) {
        // Estimates of one vehicle lie 4,000 numbers apart: vehicle 345 owns 345, 4345, 8345,
        // 12345 and 16345.
        const int vehicle = n % kVehicles;
        const QByteArray id = carOf(vehicle);
        const QByteArray no = QStringLiteral("品川 %1").arg(vehicle).toUtf8();
        // Ten consecutive numbers share a day (12340 to 12349 all fall 1,234 days after the
        // first), so the queries need rowid to settle the order within a day.
        const QByteArray day = (QDate(2020, 1, 1).addDays(n / 10).toString(QStringLiteral("yyyy-MM-dd")) +
                                QStringLiteral(" 00:00:00"))
                                   .toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, so it does not depend on the QByteArray;
        // the literals live as long as the program and can be bound as SQLITE_STATIC.
        sqlite3_bind_text(head, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(head, 2, n);
        sqlite3_bind_text(head, 3, no.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(head, 4, "見本 太郎", -1, SQLITE_STATIC);
        sqlite3_bind_int(head, 5, 10000 + n);
        // Counts up along a vehicle's estimates: 345 gives 1, 4345 gives 2 and 12345 gives 4.
        sqlite3_bind_int(head, 6, n / kVehicles + 1);
        sqlite3_bind_text(head, 7, day.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(head, 8, "10:00", -1, SQLITE_STATIC);
        sqlite3_bind_text(head, 9, day.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(head);
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(head);
        // Two basic fees for every estimate; the big one gets its lines below.
        for (int l = 0; l < (n == kBigNumber ? 0 : 2); ++l) {
            sqlite3_bind_int(fee, 1, n);
            sqlite3_bind_text(fee, 2, "点検料", -1, SQLITE_STATIC);
            sqlite3_bind_int(fee, 3, 1000 * (l + 1));
            sqlite3_step(fee);
            sqlite3_reset(fee);
        }
    }
    // Statements are finalized before the close, because sqlite3_close refuses to close a
    // connection that still has any.
    sqlite3_finalize(fee);
    sqlite3_finalize(head);
    // Twelve rows in each of the five line tables make the 60 lines of the big estimate, which got
    // no fees in the loop above.
    for (const char* sql :
         {"INSERT INTO D基本料金 (見積No, 非課税, 項目名, 金額) VALUES (12345, 0, '基本', 1000)",
          "INSERT INTO D諸費用 (見積No, 非課税, 項目名, 金額) VALUES (12345, 1, '諸費用', 2000)",
          "INSERT INTO D整備料金 (見積No, 項目名, 技術料, 数量, 単価, 部品代, 部品コード) VALUES (12345, "
          "'部品', 1500, 2, "
          "800, 1600, 3)",
          "INSERT INTO Dその他 (見積No, 非課税, 区分, 項目名, 技術料, 数量, 単価, 部品代) VALUES (12345, 0, "
          "1, '作業', "
          "1000, 1, 500, 500)",
          "INSERT INTO D値引き (見積No, 非課税, 項目名, 金額) VALUES (12345, 0, '値引', -100)"})
        for (int l = 0; l < 12; ++l)
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Copies a column into a QString, so the result survives the next step, which invalidates SQLite's
// buffer. A NULL column becomes a null string. The pointer is fetched before the length, so that
// the byte count belongs to the UTF-8 form.
QString text(sqlite3_stmt* st, int c)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(st, c)) : QString();
}

// Reads year, month and day from fixed positions 0, 5 and 8 and ignores the time after them. The
// text has to start with a date as yyyy-MM-dd, the form fill writes. A NULL column gives an
// invalid date.
QDate date(sqlite3_stmt* st, int c)
{
    const unsigned char* t = sqlite3_column_text(st, c);
    if (!t)
        return QDate();
    // Builds the number digit by digit: "2020" runs through 2, 20, 202 and 2020.
    const auto n = [t](int at, int len) {
        int v = 0;
        for (int i = at; i < at + len; ++i)
            v = v * 10 + (t[i] - '0');
        return v;
    };
    return QDate(n(0, 4), n(5, 2), n(8, 2));
}

// Prepares its statement at every call and fills complete headers, so that compiling the SQL and
// converting the values are part of the raw cost. Only the count goes back to the caller.
int rawList(sqlite3* db, const QByteArray& car)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT 車両ID, 見積No, 車両No, 顧客名, 担当者, 整備分類, 走行距離, 発行回数, 発行年月日, 発行時刻, "
        "受付年月日 FROM D概算見積 WHERE 車両ID = ? ORDER BY 発行年月日, 発行時刻, rowid",
        -1, &st, nullptr);
    sqlite3_bind_text(st, 1, car.constData(), -1, SQLITE_TRANSIENT);
    QVector<EstimateHeader> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The column indexes below follow the order of the SELECT list, so a column added there
        // shifts the ones after it.
        EstimateHeader h;
        h.車両ID = text(st, 0);
        h.見積No = sqlite3_column_int(st, 1);
        h.車両No = text(st, 2);
        h.顧客名 = text(st, 3);
        h.担当者 = text(st, 4);
        h.整備分類 = int16_t(sqlite3_column_int(st, 5));
        h.走行距離 = sqlite3_column_int(st, 6);
        h.発行回数 = int16_t(sqlite3_column_int(st, 7));
        h.発行年月日 = date(st, 8);
        h.発行時刻 = text(st, 9);
        h.受付年月日 = date(st, 10);
        out << h;
    }
    sqlite3_finalize(st);
    return int(out.size());
}

// Rebuilds a whole StoredEstimate and returns the number of its lines, 60 for kBigNumber. The
// header is not counted, and an unknown number gives 0.
int rawLoad(sqlite3* db, int number)
{
    // One pointer serves all the statements in turn, so each has to be finalized before the next
    // prepare overwrites it; a lost statement would keep the connection from closing.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT 車両ID, 担当者, 走行距離, 発行年月日 FROM D概算見積 WHERE 見積No = ? ORDER BY rowid LIMIT 1",
        -1, &st, nullptr);
    sqlite3_bind_int(st, 1, number);
    StoredEstimate e;
    if (sqlite3_step(st) == SQLITE_ROW) {
        e.header.車両ID = text(st, 0);
        e.header.担当者 = text(st, 1);
        e.header.走行距離 = sqlite3_column_int(st, 2);
        e.header.発行年月日 = date(st, 3);
    }
    sqlite3_finalize(st);
    // Reads the three tables that share the columns 非課税, 項目名 and 金額. It captures st by reference
    // and leaves it finalized.
    const auto fees = [&](const char* sql, QVector<EstFeeLine>& lines) {
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sqlite3_bind_int(st, 1, number);
        while (sqlite3_step(st) == SQLITE_ROW)
            lines.push_back({int16_t(sqlite3_column_int(st, 0)), text(st, 1), sqlite3_column_int(st, 2)});
        sqlite3_finalize(st);
    };
    fees("SELECT 非課税, 項目名, 金額 FROM D基本料金 WHERE 見積No = ? ORDER BY rowid", e.basic);
    fees("SELECT 非課税, 項目名, 金額 FROM D諸費用 WHERE 見積No = ? ORDER BY rowid", e.expenses);
    sqlite3_prepare_v2(db,
                       "SELECT 項目名, 技術料, 数量, 単価, 部品代, 部品コード FROM D整備料金 WHERE 見積No = "
                       "? ORDER BY rowid",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, number);
    // The braces fill the line's fields by position, so the SELECT list, the indexes and the field
    // order of the struct have to agree.
    while (sqlite3_step(st) == SQLITE_ROW)
        e.maint.push_back({text(st, 0), sqlite3_column_int(st, 1), sqlite3_column_double(st, 2),
                           sqlite3_column_int(st, 3), sqlite3_column_double(st, 4),
                           int16_t(sqlite3_column_int(st, 5))});
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db,
                       "SELECT 非課税, 区分, 項目名, 技術料, 数量, 単価, 部品代 FROM Dその他 WHERE 見積No = "
                       "? ORDER BY rowid",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, number);
    while (sqlite3_step(st) == SQLITE_ROW)
        e.other.push_back({int16_t(sqlite3_column_int(st, 0)), int16_t(sqlite3_column_int(st, 1)),
                           text(st, 2), sqlite3_column_int(st, 3), sqlite3_column_double(st, 4),
                           sqlite3_column_int(st, 5), sqlite3_column_double(st, 6)});
    sqlite3_finalize(st);
    fees("SELECT 非課税, 項目名, 金額 FROM D値引き WHERE 見積No = ? ORDER BY rowid", e.discounts);
    return int(e.basic.size() + e.expenses.size() + e.maint.size() + e.other.size() + e.discounts.size());
}

// One line in each of the other four line tables for the estimates 1 to kDeleted, so that a deletion
// meets lines in all five.
void fillLines(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // D基本料金 is missing here because fill has already given these estimates two lines in it.
    for (const char* sql :
         {"INSERT INTO D諸費用 (見積No, 非課税, 項目名, 金額) VALUES (?, 1, '印紙', 1800)",
          "INSERT INTO D整備料金 (見積No, 項目名, 技術料, 数量, 単価, 部品代, 部品コード) VALUES (?, '部品', "
          "1500, "
          "1, 800, 800, 3)",
          "INSERT INTO Dその他 (見積No, 非課税, 区分, 項目名, 技術料, 数量, 単価, 部品代) VALUES (?, 0, 1, "
          "'作業', "
          "1000, 1, 500, 500)",
          "INSERT INTO D値引き (見積No, 非課税, 項目名, 金額) VALUES (?, 0, '値引', -100)"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        for (int n = 1; n <= kDeleted; ++n) {
            sqlite3_bind_int(st, 1, n);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The deletion screen's first list the raw way: open, every header by issue date, close.
QVector<estimates::EstDelRow> rawFirstList(const QString& file)
{
    sqlite3* db = nullptr;
    // Opening and closing belong to the measured work here, unlike in rawList and rawLoad, which
    // are handed an open connection.
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // The rowid settles the order of estimates issued on the same day; sameLines compares by
    // position, so the order has to be fully determined.
    sqlite3_prepare_v2(
        db, "SELECT 見積No, 発行年月日, 車両No, 顧客名, 担当者 FROM D概算見積 ORDER BY 発行年月日, rowid", -1,
        &st, nullptr);
    QVector<estimates::EstDelRow> rows;
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int(st, 0), date(st, 1), text(st, 2), text(st, 3), text(st, 4)});
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Whether two lists hold the same lines in the same order.
bool sameLines(const QVector<estimates::EstDelRow>& a, const QVector<estimates::EstDelRow>& b)
{
    const auto same = [](const estimates::EstDelRow& x, const estimates::EstDelRow& y) {
        return x.number == y.number && x.issued == y.issued && x.plate == y.plate &&
               x.customer == y.customer && x.person == y.person;
    };
    // The form of std::equal with both end iterators returns false for lists of different length
    // instead of reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// Deletes the estimates 1 to kDeleted with their lines in one transaction, the raw way.
void rawDelete(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    // IMMEDIATE takes the write lock at the start rather than at the first DELETE.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The six statements are compiled once and run 5,000 times each, 30,000 executions in all.
    // Each estimate loses its lines before its header.
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql :
         {"DELETE FROM D基本料金 WHERE 見積No = ?", "DELETE FROM D整備料金 WHERE 見積No = ?",
          "DELETE FROM D諸費用 WHERE 見積No = ?", "DELETE FROM D値引き WHERE 見積No = ?",
          "DELETE FROM Dその他 WHERE 見積No = ?", "DELETE FROM D概算見積 WHERE 見積No = ?"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        statements.push_back(st);
    }
    for (int n = 1; n <= kDeleted; ++n)
        for (sqlite3_stmt* st : statements) {
            sqlite3_bind_int(st, 1, n);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    for (sqlite3_stmt* st : statements)
        sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Returns the first column of the first row, or -1 when the query yields none. It opens its own
// connection and so sees only what has been committed.
int countRows(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = bench::roundsArgument(app.arguments(), 15);
    // Keeps the original file and two copies for every deletion round until main returns, so the
    // disk space needed grows with the number of rounds.
    QTemporaryDir dir;
    // Has to be set before the reader is created, since the reader is given no path.
    storeState().DataBaseDir = dir.path();
    // Creates just the one master database this run needs. Despite its extension it is an SQLite
    // file, which the raw side opens directly.
    for (const schema::MasterDecl& decl : schema::masterDatabases())
        if (decl.file == QStringLiteral("概算見積.mdb"))
            schema::Schema_CreateDatabase(dir.path() + QStringLiteral("/概算見積.mdb"), decl.tables,
                                          decl.version);
    const QString file = dir.path() + QStringLiteral("/概算見積.mdb");
    fill(file);
    fillLines(file);
    EstimateReader reader;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);

    int checkOurs = 0, checkRaw = 0;
    // Both sides derive the vehicles from the round number, so the same round asks for the same
    // 40: round 0 reads vehicles 74 to 113. Up to round 105 they all stay below kVehicles; beyond
    // that some lists would be empty.
    const auto listOurs = [&](int round) {
        return bench::cpuMs([&] {
            for (int i = 0; i < kListsPerRound; ++i)
                checkOurs += int(reader.list(QString::fromUtf8(carOf((round + 2) * 37 + i))).size());
        });
    };
    const auto listRaw = [&](int round) {
        return bench::cpuMs([&] {
            for (int i = 0; i < kListsPerRound; ++i)
                checkRaw += rawList(raw, carOf((round + 2) * 37 + i));
        });
    };
    bool met = bench::printResult(QStringLiteral("issued list of a vehicle (x%1)").arg(kListsPerRound),
                                  bench::pairedRounds(rounds, listOurs, listRaw), kGoal,
                                  QStringLiteral("EstimateReader::list"), QStringLiteral("raw C API"));
    const auto loadOurs = [&](int) {
        return bench::cpuMs([&] {
            for (int i = 0; i < kLoadsPerRound; ++i) {
                // A new object for each load keeps the lines of one pass out of the next count, so
                // a round adds 40 * 60 = 2,400.
                StoredEstimate e;
                reader.load(kBigNumber, e);
                checkOurs += int(e.basic.size() + e.expenses.size() + e.maint.size() + e.other.size() +
                                 e.discounts.size());
            }
        });
    };
    const auto loadRaw = [&](int) {
        return bench::cpuMs([&] {
            for (int i = 0; i < kLoadsPerRound; ++i)
                checkRaw += rawLoad(raw, kBigNumber);
        });
    };
    // The &= still evaluates its right side after a missed goal, so the later comparisons run and
    // print in any case.
    met &= bench::printResult(QStringLiteral("reload of a 60-line estimate (x%1)").arg(kLoadsPerRound),
                              bench::pairedRounds(rounds, loadOurs, loadRaw), kGoal,
                              QStringLiteral("EstimateReader::load"), QStringLiteral("raw C API"));
    // The remaining raw functions open connections of their own.
    sqlite3_close(raw);

    // The deletion screen's first list.
    QVector<estimates::EstDelRow> oursLines, rawLines;
    const auto firstOurs = [&](int) {
        return bench::cpuMs([&] { oursLines = estimates::EstDel_Search({}, 1); });
    };
    const auto firstRaw = [&](int) { return bench::cpuMs([&] { rawLines = rawFirstList(file); }); };
    met &= bench::printResult(QStringLiteral("deletion screen's first list of %1 estimates").arg(kEstimates),
                              bench::pairedRounds(rounds, firstOurs, firstRaw), kListGoal,
                              QStringLiteral("EstDel_Search"), QStringLiteral("raw C API"));
    // The size check comes on top of sameLines because two empty lists would also compare equal.
    if (oursLines.size() != kEstimates || !sameLines(oursLines, rawLines)) {
        std::printf("the deletion lists differ: %d lines against %d\n", int(oursLines.size()),
                    int(rawLines.size()));
        return 2;
    }

    // The deletion of 5,000 estimates, each side on a fresh copy of the file.
    QVector<int32_t> numbers;
    // The same numbers 1 to kDeleted that rawDelete counts through itself.
    for (int n = 1; n <= kDeleted; ++n)
        numbers << n;
    int copy = 0;
    // Every call makes a new folder, because QFile::copy does not overwrite an existing file and a
    // used copy has already lost its estimates. The file keeps its name, as the store looks it up
    // by that name in DataBaseDir.
    const auto freshCopy = [&] {
        const QString folder = dir.path() + QStringLiteral("/copy%1").arg(++copy);
        QDir().mkpath(folder);
        QFile::copy(file, folder + QStringLiteral("/概算見積.mdb"));
        return folder;
    };
    // After a deletion 15,000 headers are left and, in D諸費用, the 12 lines of the big estimate, so
    // each side should add 15,012 per round.
    const char* remaining = "SELECT (SELECT COUNT(*) FROM D概算見積) + (SELECT COUNT(*) FROM D諸費用)";
    const auto deleteOurs = [&](int) {
        // The copying before the measurement and the counting after it stay outside the timed
        // part.
        storeState().DataBaseDir = freshCopy();
        const double ms = bench::cpuMs([&] { estimates::EstDel_Delete(numbers); });
        checkOurs += countRows(storeState().DataBaseDir + QStringLiteral("/概算見積.mdb"), remaining);
        return ms;
    };
    const auto deleteRaw = [&](int) {
        const QString copied = freshCopy() + QStringLiteral("/概算見積.mdb");
        const double ms = bench::cpuMs([&] { rawDelete(copied); });
        checkRaw += countRows(copied, remaining);
        return ms;
    };
    met &= bench::printResult(QStringLiteral("deletion of %1 estimates with their lines").arg(kDeleted),
                              bench::pairedRounds(rounds, deleteOurs, deleteRaw), kGoal,
                              QStringLiteral("EstDel_Delete"), QStringLiteral("raw SQL statements"));
    // Compares the sums of the list, reload and deletion rounds together, which match only if both
    // sides also ran equally often.
    if (checkOurs != checkRaw) {
        std::printf("the two sides read different rows: %d against %d\n", checkOurs, checkRaw);
        return 1;
    }
    return met ? 0 : 1;
}
