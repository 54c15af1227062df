// The replacement-interval apply (反映) over 10,000 F後日整備 records of LM7y0データ.mdb and 250 copies on
// the board (インデックス.mdb), through NewSetting_Apply and, as the reference, through the raw SQLite C API:
// the same 24 interval rows and the same 120 part-group columns of every record, read, moved and written in
// one transaction over both files. Paired rounds (bench/paired_rounds.h), goal <= 2.
// The car-model master: CarList_Load of a 10,000-row car-name database (all rows, a range, a condition
// search) with the grid's first page, against a plain QSqlQuery of the same keys in the same order, their
// count and the same page (the counts and first rows compared equal), goal <= 1.3; KeyDup_Find of keys that
// no database holds over 10 car-name databases against raw lookups of the key in each file (by its two
// numbers or its model code), goal <= 1.5. The customer master: CustomerList_Load of 20,000 F顧客 rows for a
// period and for a search against a plain QSqlQuery of the same rows and columns, goal
// <= 1.5; the bulk deletion of 500 vehicles (each with its rows in every table it is deleted from) against
// raw SQLite deletes of the same rows, one transaction per vehicle, goal <= 2. Not a test: run it through
// scripts/bench.sh.
#include "paired_rounds.h"
#include "raw_reference.h"

#include "masters/car_model_list.h"
#include "masters/customer_delete.h"
#include "masters/customer_list.h"
#include "masters/term_apply.h"
#include "platform/dao/dao.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "store/schema_masters.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace
{

// The limit handed to printResult with the apply measurement; the customer and car-model figures
// have limits of their own further down.
constexpr double kGoal = 2.0;
constexpr int kRounds = 10;
constexpr int kRecords = 10000;
constexpr int kBoardCopies = 250;
// Five columns for each of the 24 parts give 120. rawApply uses this both as the number of bound
// values and as the place of the rowid parameter after them.
constexpr int kGroups = lm::TermCustomRows * 5;

// Only inserts, so the database and its F後日整備 table must exist before the call. The prefix keeps
// the IDs of the two files apart: A0, A1 and so on in one, B0, B1 in the other.
void fill(const QString& file, int records, const QString& prefix)
{
    auto db = lm::dao::Database::open(file);
    // All rows go in under one transaction; without it each INSERT would be committed by itself
    // and filling 10,000 rows would take far longer.
    lm::dao::Transaction t = db->beginTrans();
    QStringList cols{QStringLiteral("車両ID"), QStringLiteral("平均距離"), QStringLiteral("使用条件")};
    for (int p = 0; p < lm::TermCustomRows; ++p) {
        // The column names end in a two-digit number counted from 1, so p = 0 gives 01 and p = 23
        // gives 24.
        const QString n = QStringLiteral("%1").arg(p + 1, 2, 10, QChar(u'0'));
        cols << QStringLiteral("交換状態") + n << QStringLiteral("前回点検日") + n
             << QStringLiteral("交換予定日") + n << QStringLiteral("前回点検距離") + n
             << QStringLiteral("予備値") + n;
    }
    // One question mark per column name, 3 + 24 * 5 = 123 in all. The values built below have to
    // follow the order in which the names were added.
    const QString sql = QStringLiteral("INSERT INTO F後日整備 (") + cols.join(u',') +
                        QStringLiteral(") VALUES (") +
                        QStringList(cols.size(), QStringLiteral("?")).join(u',') + u')';
    for (int r = 0; r < records; ++r) {
        QVariantList v{prefix + QString::number(r), 800, 1};
        // The values depend on the part, so a group that moves really changes the row: part 2 gets
        // state 2, last check 2020-01-03, distance 2000 and spare value 2. The planned date
        // depends on the record instead, and a null QTime beside a valid date means midnight.
        for (int p = 0; p < lm::TermCustomRows; ++p)
            v << p << QDateTime(QDate(2020, 1, 1).addDays(p), QTime())
              << QDateTime(QDate(2021, 1, 1).addDays(r % 300), QTime()) << 1000 * p << p;
        db->execute(sql, v);
    }
    t.commit();
    db->close();
}

// A new list that moves every part one place down, copies one and adds one: every group changes.
lm::masters::TermSlots newList()
{
    lm::masters::TermSlots slots{};
    // The pair (i + 1) % 22 and i ties each slot to the old row it comes from: slot 0 to row 1,
    // slot 20 to row 21, and slot 21 wraps round to row 0. No moved part keeps its own row.
    for (int i = 0; i < 22; ++i)
        slots[size_t(i)] = {QStringLiteral("部品%1").arg(i),
                            lm::masters::TermLog_Make(QStringLiteral("MOVE"), (i + 1) % 22, i,
                                                      {12, 10000, 6, 5000, 3, 3000})};
    // Old row 0 now has two takers, this copy and the move into slot 21, so a record's groups
    // cannot be changed by simply swapping them in place.
    slots[22] = {QStringLiteral("複写"),
                 lm::masters::TermLog_Make(QStringLiteral("COPY"), 0, 22, {1, 2, 3, 4, 5, 6})};
    // The source -1 stands for no old row; in rawApply a negative source leads to the default
    // values instead of a copied group.
    slots[23] = {QStringLiteral("新規"), lm::masters::TermLog_Make(QStringLiteral("ADD"), -1, 23, {})};
    return slots;
}

// No error text is asked for, so there is no message string to free afterwards.
bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The reference: one transaction over both files; the interval rows by rowid, then each record read, its
// groups moved in memory and written back with 120 bound values.
double rawApply(const QString& folder, const lm::masters::TermPlan& plan)
{
    sqlite3* db = nullptr;
    // Without the create flag a wrong path fails to open instead of leaving a new empty database
    // behind. SQLite takes file names as UTF-8.
    sqlite3_open_v2(QDir(folder).filePath(QStringLiteral("LM7y0データ.mdb")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    // Attaching the board file to the same connection is what lets a single BEGIN and COMMIT cover
    // both files.
    const QByteArray attach =
        "ATTACH DATABASE '" + QDir(folder).filePath(QStringLiteral("インデックス.mdb")).toUtf8() + "' AS idx";
    exec(db, attach.constData());
    // Opening, attaching and closing stay outside the measured time; preparing the statements, the
    // updates and the commit are inside it.
    const double ms = lm::bench::timedMs([&] {
        // IMMEDIATE takes the write lock at the start rather than at the first UPDATE.
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(
            db,
            "UPDATE \"M交換時期（カスタム）\" SET \"部品名\"=?1, \"交換月数1\"=?2, \"交換走行距離1\"=?3, "
            "\"交換月数2\"=?4, \"交換走行距離2\"=?5, \"交換月数3\"=?6, \"交換走行距離3\"=?7 WHERE rowid=?8",
            -1, &row, nullptr);
        // Plan row p is written to rowid p + 1, so the table is expected to hold its parts at
        // rowids 1 to 24 in list order.
        for (int p = 0; p < lm::TermCustomRows; ++p) {
            const QByteArray name = plan.rows[size_t(p)].部品名.toUtf8();
            // TRANSIENT makes SQLite copy the text, because name lives for one pass of the loop
            // while the binding stays in the statement until it is replaced.
            sqlite3_bind_text(row, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            for (int k = 0; k < 6; ++k)
                sqlite3_bind_int(row, 2 + k, plan.rows[size_t(p)].intervals[size_t(k)]);
            sqlite3_bind_int(row, 8, p + 1);
            sqlite3_step(row);
            // A statement that has been stepped must be reset before it accepts new values;
            // otherwise the binds of the next pass are refused.
            sqlite3_reset(row);
        }
        sqlite3_finalize(row);
        // main is the data file the connection was opened on, idx the attached board file. Both
        // get the same treatment, each with statements built for its own table.
        for (const char* schema : {"main", "idx"}) {
            QByteArray select = "SELECT rowid";
            QByteArray update = "UPDATE " + QByteArray(schema) + ".\"F後日整備\" SET ";
            sqlite3_stmt* names = nullptr;
            // This statement is prepared only to learn the column names and is never stepped.
            sqlite3_prepare_v2(db,
                               ("SELECT * FROM " + QByteArray(schema) + ".\"F後日整備\" LIMIT 0").constData(),
                               -1, &names, nullptr);
            // The part columns are taken by position, starting after the first three of the table,
            // so the table must keep its groups of five together and in part order. Group column c
            // becomes result column c + 1 of the SELECT, since rowid is column 0, and parameter c
            // + 1 of the UPDATE.
            for (int c = 0; c < kGroups; ++c) {
                const QByteArray col = QByteArray("\"") + sqlite3_column_name(names, 3 + c) + "\"";
                select += "," + col;
                update += (c ? "," : "") + col + "=?" + QByteArray::number(c + 1);
            }
            sqlite3_finalize(names);
            select += " FROM " + QByteArray(schema) + ".\"F後日整備\"";
            // The rowid is parameter 121, straight after the 120 group values.
            update += " WHERE rowid=?" + QByteArray::number(kGroups + 1);
            sqlite3_stmt* read = nullptr;
            sqlite3_stmt* write = nullptr;
            sqlite3_prepare_v2(db, select.constData(), -1, &read, nullptr);
            sqlite3_prepare_v2(db, update.constData(), -1, &write, nullptr);
            // The row just read is rewritten while the scan goes on. The UPDATE leaves the rowid
            // alone, so the row keeps its place and the scan does not come to it a second time.
            while (sqlite3_step(read) == SQLITE_ROW) {
                for (int p = 0; p < lm::TermCustomRows; ++p) {
                    const int s = plan.source[size_t(p)];
                    for (int k = 0; k < 5; ++k) {
                        // Parameters count from 1 in groups of five: part 2, field 3 is parameter
                        // 14. If its source is old row 3, the value comes from result column 1 + 5
                        // * 3 + 3 = 19.
                        const int at = 1 + 5 * p + k;
                        if (s >= 0) {
                            // The value is copied with its storage type, without a detour through
                            // text or numbers. All 120 are bound before the row is written, so a
                            // group that overwrites another still leaves the old contents to be
                            // read.
                            sqlite3_bind_value(write, at, sqlite3_column_value(read, 1 + 5 * s + k));
                        } else if (k == 1 || k == 2) {
                            // Fields 1 and 2 are the two dates; a part without a source gets the
                            // zero date 1899-12-30. The literal outlives the statement, so SQLite
                            // need not copy it.
                            sqlite3_bind_text(write, at, "1899-12-30 00:00:00", -1, SQLITE_STATIC);
                        } else {
                            // Without a source the state becomes 0 if the plan marks the part as
                            // added and 255 if not; the distance and the spare value become 0.
                            sqlite3_bind_int(write, at, k == 0 ? (plan.added[size_t(p)] ? 0 : 255) : 0);
                        }
                    }
                }
                sqlite3_bind_int64(write, kGroups + 1, sqlite3_column_int64(read, 0));
                sqlite3_step(write);
                sqlite3_reset(write);
            }
            sqlite3_finalize(read);
            sqlite3_finalize(write);
        }
        // The interval rows and the records of both files become final here together, and the cost
        // of the commit belongs to the measured time.
        exec(db, "COMMIT");
    });
    sqlite3_close(db);
    return ms;
}

constexpr double kListGoal = 1.3;
constexpr double kDupGoal = 1.5;
constexpr int kCarRows = 10000;
constexpr int kCarNames = 10;
// The raw search opens each of the ten files for each key, so one round makes 50 * 10 = 500 opens
// and lookups.
constexpr int kDupLookups = 50;

// The file name without its folder and extension has to equal the car name that carModelFigures
// enters in the settings.
QString carFile(const QString& folder, int n)
{
    return folder + QStringLiteral("/車種/メーカー%1.mdb").arg(n);
}

// A car-name database: 10,000 models over 19 ranges, common names of ten kinds.
void fillCars(const QString& file, int rows)
{
    lm::schema::Schema_CreateDatabase(file, lm::schema::carModelTables());
    auto db = lm::dao::Database::open(file);
    lm::dao::Transaction t = db->beginTrans();
    for (int r = 0; r < rows; ++r) {
        // Two rows share a type number and differ in the classification: rows 0 and 1 are 1000
        // with 1 and 2, rows 2 and 3 are 1004. Row 9999 ends at 20996, far below the keys from
        // 70000 on that the duplicate search asks for.
        const int type = 1000 + r / 2 * 4, category = r % 2 + 1;
        // The numbers are stored as text padded to five and four digits, 01000 and 0001 for row 0,
        // so that sorting and BETWEEN on text give numeric order. The model code joins both: 1000
        // * 10000 + 1 = 10000001.
        db->execute(
            QStringLiteral("INSERT INTO \"M車種\" (\"車種コード\", \"型式指定\", \"類別区分\", \"型式\", "
                           "\"原動機型式\", \"通称名\", \"形状コード\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {type * 10000 + category, QStringLiteral("%1").arg(type, 5, 10, QChar(u'0')),
             QStringLiteral("%1").arg(category, 4, 10, QChar(u'0')), QStringLiteral("ABC-%1").arg(r),
             QStringLiteral("E%1").arg(r % 50), QStringLiteral("通称%1").arg(r % 10), 1});
    }
    t.commit();
    db->close();
}

// The reference of a list: the keys in list order and their count, and the grid's first page.
// What a list side found: the row count and the first row's type designation and classification.
struct ListFound {
    // Starting at -1 keeps a side that has not run apart from one that found an empty list.
    int count = -1;
    QString first;
    bool operator==(const ListFound& o) const { return count == o.count && first == o.first; }
};

// The time covers the whole way: opening the connection, reading the keys, reading the page and
// removing the connection. The where text is placed directly behind the table name, so it must be
// empty or begin with a space.
double rawList(const QString& file, const QString& where, const QVariantList& params, ListFound& found)
{
    QElapsedTimer timer;
    timer.start();
    int count = 0;
    {
        // The inner block ends the life of the database handle and both queries before
        // removeDatabase is called; Qt warns that the connection is still in use if any of them is
        // left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cars"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT rowid FROM \"M車種\"") + where +
                  QStringLiteral(" ORDER BY \"型式指定\", \"類別区分\""));
        for (const QVariant& v : params)
            q.addBindValue(v);
        q.exec();
        // All keys are collected, not just those of the page, because the count of the whole list
        // is part of what is compared.
        QVector<qint64> ids;
        while (q.next())
            ids << q.value(0).toLongLong();
        count = int(ids.size());
        QStringList marks;
        QSqlQuery page(db);
        // The page is at most 100 rows. An empty list leaves no marks, and SQLite accepts the
        // resulting IN () and returns no rows.
        for (int i = 0; i < std::min<int>(100, count); ++i)
            marks << QStringLiteral("?");
        page.prepare(
            QStringLiteral("SELECT rowid, \"型式指定\", \"類別区分\", \"型式\", \"原動機型式\", \"通称名\", "
                           "\"形状コード\" FROM \"M車種\" WHERE rowid IN (") +
            marks.join(u',') + u')');
        for (int i = 0; i < marks.size(); ++i)
            page.addBindValue(ids[i]);
        page.exec();
        found = {count, QString()};
        while (page.next()) {
            (void)page.value(5);
            // The page query has no ORDER BY, so its rows can come in another order than the list.
            // The first row of the list is therefore recognised by its rowid; its text looks like
            // 01000-0001.
            if (!ids.isEmpty() && page.value(0).toLongLong() == ids.first())
                found.first = page.value(1).toString() + u'-' + page.value(2).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cars"));
    return double(timer.nsecsElapsed()) / 1e6;
}

// The reference of the duplicate search: the key looked up in every file; `found` counts the keys found.
double rawDup(const QString& folder, int lookups, int& found)
{
    // Cleared on entry, so after several rounds the caller holds the count of the last one and not
    // a sum.
    found = 0;
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < lookups; ++k) {
        // No connection is kept between lookups. As the keys are free, no file can end a search
        // early and all ten are opened for each key.
        for (int n = 0; n < kCarNames; ++n) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(carFile(folder, n).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db,
                               "SELECT 1 FROM \"M車種\" WHERE (\"型式指定\" = ?1 AND \"類別区分\" = ?2) OR "
                               "\"車種コード\" = ?3 LIMIT 1",
                               -1, &st, nullptr);
            const QByteArray type = QStringLiteral("%1").arg(70000 + k, 5, 10, QChar(u'0')).toUtf8();
            sqlite3_bind_text(st, 1, type.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, "0001", -1, SQLITE_STATIC);
            // Built by the same rule as the stored codes: key 0 is 70000 * 10000 + 1 = 700000001.
            // The text pair and this code thus describe the same model.
            sqlite3_bind_int64(st, 3, (70000 + k) * 10000LL + 1);
            // The comparison gives 0 or 1, so this adds one for each file that holds the key.
            found += sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
            sqlite3_close(db);
        }
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// The car-model figures; false when one misses its goal.
bool carModelFigures(const QString& folder, int rounds)
{
    QDir().mkpath(folder + QStringLiteral("/車種"));
    QString names;
    // Only the first database is large, as the list figures read that one alone; the other nine
    // with 200 rows each serve the duplicate search.
    for (int n = 0; n < kCarNames; ++n) {
        fillCars(carFile(folder, n), n == 0 ? kCarRows : 200);
        names += QStringLiteral("メーカー%1:").arg(n);
    }
    // KeyDup_Find is passed a key but no databases, so the names have to be in the settings before
    // it runs. Each name is followed by a colon, the last one too.
    lm::settings::sysIni().CarModelDbList = names;
    const QString car = QStringLiteral("メーカー0");
    // Pairs a query of the list with hand-written SQL for the same rows. The two must be kept in
    // step, since a difference ends the run.
    struct ListCase {
        QString label;
        lm::masters::CmListQuery query;
        QString rawWhere;
        QVariantList rawParams;
    };
    // With the filled data the cases give 10,000 rows, 500 rows (250 type numbers from 5000 to
    // 5996, two classifications each) and 1,000 rows (every tenth row is named 通称3).
    const ListCase cases[] = {
        {QStringLiteral("all rows"), lm::masters::CmList_RangeQuery(0), QString(), {}},
        {QStringLiteral("range 05000-05999"),
         lm::masters::CmList_RangeQuery(2),
         QStringLiteral(" WHERE \"型式指定\" BETWEEN ? AND ?"),
         {QStringLiteral("05000"), QStringLiteral("05999")}},
        {QStringLiteral("condition 通称名 \"通称3\""),
         lm::masters::CmList_ConditionQuery({}, {}, {}, QStringLiteral("通称3"), QStringLiteral(" OR ")),
         QStringLiteral(" WHERE \"通称名\" <> '' AND \"通称名\" LIKE ? ESCAPE '\\'"),
         {QStringLiteral("%通称3%")}},
    };
    bool ok = true;
    for (const ListCase& c : cases) {
        ListFound oursFound, rawFound;
        const auto ours = [&](int) {
            // Snapshot, environment and list are new in each round, so none of these objects
            // carries anything over from the round before.
            lm::masters::CmSnapshot s;
            s.s.CarName = car;
            s.s.CarNames = {car};
            s.s.FirstActivate = false;
            s.s.ListSql = c.query;
            s.s.SearchMode = c.query.condition ? 1 : 0;
            lm::masters::CmEnv env;
            lm::masters::CmList list;
            lm::masters::CmGridRow first;
            // Reading the first grid row is inside the time because the reference reads its first
            // page there too. An empty list has no row 0 to ask for.
            const double ms = lm::bench::timedMs([&] {
                lm::masters::CarList_Load(s, env, list, {});
                if (list.count() > 0)
                    first = list.gridRow(0);
            });
            oursFound = {list.count(), list.count() > 0
                                           ? first.型式指定.toString() + u'-' + first.類別区分.toString()
                                           : QString()};
            return ms;
        };
        const auto raw = [&](int) { return rawList(carFile(folder, 0), c.rawWhere, c.rawParams, rawFound); };
        // The call stands left of the && so that a case is measured and printed even when an
        // earlier one has missed its goal.
        ok =
            lm::bench::printResult(QStringLiteral("CarList_Load of %1 models, %2").arg(kCarRows).arg(c.label),
                                   lm::bench::pairedRounds(rounds, ours, raw), kListGoal,
                                   QStringLiteral("CarList_Load"), QStringLiteral("QSqlQuery")) &&
            ok;
        // Equal results are not enough: two empty lists would agree as well and show nothing, so a
        // count of zero is refused too.
        if (!(oursFound == rawFound) || oursFound.count <= 0) {
            std::fprintf(stderr, "the lists differ: %d rows from %s against %d rows from %s\n",
                         oursFound.count, qPrintable(oursFound.first), rawFound.count,
                         qPrintable(rawFound.first));
            // Status 2 tells differing results apart from a missed goal, which ends with 1.
            std::exit(2);
        }
    }
    int oursFree = 0, rawFound = 0;
    const auto ours = [&](int) {
        // Set back in each round, so the check after the rounds sees the count of one round, at
        // most 50.
        oursFree = 0;
        return lm::bench::timedMs([&] {
            for (int k = 0; k < kDupLookups; ++k)
                oursFree += lm::masters::KeyDup_Find(QStringLiteral("%1").arg(70000 + k, 5, 10, QChar(u'0')),
                                                     QStringLiteral("0001"))
                                .kind == lm::masters::CmDuplicate::Free;
        });
    };
    const auto raw = [&](int) { return rawDup(folder, kDupLookups, rawFound); };
    ok = lm::bench::printResult(QStringLiteral("KeyDup_Find of %1 free keys over %2 car-name databases")
                                    .arg(kDupLookups)
                                    .arg(kCarNames),
                                lm::bench::pairedRounds(rounds, ours, raw), kDupGoal,
                                QStringLiteral("KeyDup_Find"), QStringLiteral("raw SQLite")) &&
         ok;
    // The timing counts only if both sides gave the same answer: all 50 keys free on one, none
    // found on the other.
    if (oursFree != kDupLookups || rawFound != 0) {
        std::fprintf(stderr, "the duplicate searches differ: %d keys free against %d found\n", oursFree,
                     rawFound);
        std::exit(2);
    }
    return ok;
}

} // namespace

namespace
{

// --- the customer master ---------------------------------------------------------------------------------

constexpr int kCustomers = 20000;
// Also the distance between the number ranges of two batches, which keeps them from overlapping.
constexpr int kBulk = 500;
constexpr double kCustomerListGoal = 1.5;
constexpr double kBulkGoal = 2.0;

// Each class number carries plate numbers 1 to 9000, so different n give different plates: 0 is
// 300 with 1, 8999 is 300 with 9000, and 9000 starts 301 with 1.
QString customerId(int n)
{
    return lm::CarID_Make(QStringLiteral("品川"), QString::number(300 + n / 9000), QStringLiteral("あ"),
                          QString::number(n % 9000 + 1));
}

// Customers 0..count-1 from `first`: last receptions spread over ten years; every one named 使用者<n>.
void fillCustomers(const QString& folder, int first, int count, bool withHistory)
{
    sqlite3* db = nullptr;
    sqlite3_open((folder + QStringLiteral("/各種データ.mdb")).toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* k = nullptr;
    // The first reception date gets the same value as the last reception; the four others hold the
    // zero date.
    sqlite3_prepare_v2(
        db,
        "INSERT INTO F顧客 (車両ID, 車両No, 最終受付日, 受付日1, 受付日２, 受付日３, 受付日４, 受付日５, "
        "使用者, 使用者住所) VALUES (?, ?, ?, ?, '1899-12-30 00:00:00', '1899-12-30 00:00:00', "
        "'1899-12-30 00:00:00', '1899-12-30 00:00:00', ?, ?)",
        -1, &k, nullptr);
    sqlite3_stmt* v = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO F車両 (車両ID) VALUES (?)", -1, &v, nullptr);
    for (int n = first; n < first + count; ++n) {
        const QString disp = customerId(n);
        // The converted form of the plate is the key in 車両ID, while 車両No keeps the plate as it was
        // made. Whoever looks for these rows later has to convert in the same way.
        const QByteArray id = lm::RegNo_Convert(disp, 1).toUtf8(), no = disp.toUtf8();
        // The days start again after 3650: customers 0 and 3650 both have 2015-01-01, and the
        // latest date is 2024-12-28. The zeros in the format are plain text and give midnight.
        const QByteArray date =
            QDate(2015, 1, 1).addDays(n % 3650).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        const QByteArray user = QStringLiteral("使用者%1").arg(n).toUtf8();
        const QByteArray address = QStringLiteral("東京都品川区%1").arg(n % 97).toUtf8();
        sqlite3_bind_text(k, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 2, no.constData(), int(no.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 5, user.constData(), int(user.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 6, address.constData(), int(address.size()), SQLITE_TRANSIENT);
        sqlite3_step(k);
        sqlite3_reset(k);
        // Only the batches meant for deletion get an F車両 row besides the customer row.
        if (withHistory) {
            sqlite3_bind_text(v, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_step(v);
            sqlite3_reset(v);
        }
    }
    sqlite3_finalize(k);
    sqlite3_finalize(v);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

double rawCustomerList(const QString& folder, const lm::masters::CustomerQuery& q)
{
    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("customers"));
        db.setDatabaseName(folder + QStringLiteral("/各種データ.mdb"));
        db.open();
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral(
                "SELECT 車両ID, 車両No, 受付日1, 受付日２, 受付日３, 受付日４, 受付日５, 最終受付日, "
                "使用者, 使用者住所, 依頼者, 依頼者住所, 依頼者郵便番号, 依頼者電話, 受付店舗, "
                "受付者, MailAdrs FROM F顧客 WHERE ") +
            q.where + QStringLiteral(" ORDER BY 車両ID, 最終受付日"));
        // Dates are bound as text in the form the table stores. SQLite compares them as strings,
        // and the driver's own form for a QDateTime has a T between date and time, which would
        // sort differently from the stored blank.
        for (const QVariant& p : q.params)
            query.addBindValue(p.typeId() == QMetaType::QDateTime
                                   ? QVariant(p.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                   : p);
        query.exec();
        // The rows are kept as text in memory, all 17 columns of each, so the reference also bears
        // the cost of building a list.
        QVector<QStringList> rows;
        while (query.next()) {
            QStringList r;
            for (int c = 0; c < 17; ++c)
                r << query.value(c).toString();
            rows << r;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("customers"));
    return double(timer.nsecsElapsed()) / 1e6;
}

// The raw reference of one vehicle's deletion: the board check, then in one transaction the same tables.
double rawBulkDelete(const QString& folder, const QVector<lm::masters::CustomerRow>& rows)
{
    // Opening, attaching and preparing are part of the measured time here, spread over the 500
    // vehicles.
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    sqlite3_open((folder + QStringLiteral("/各種データ.mdb")).toUtf8().constData(), &db);
    // If another connection holds a lock, SQLite retries for up to two seconds before giving up.
    sqlite3_busy_timeout(db, 2000);
    const char* attach[][2] = {{"インデックス.mdb", "ix"},
                               {"作業データ.mdb", "sg"},
                               {"部品データ.mdb", "bh"},
                               {"サクレム(D).mdb", "sk"},
                               {"概算見積.mdb", "mt"}};
    for (const auto& a : attach) {
        const QByteArray sql =
            "ATTACH DATABASE '" + (folder + u'/' + QString::fromUtf8(a[0])).toUtf8() + "' AS " + a[1];
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
    QList<QByteArray> statements{
        "DELETE FROM F車両 WHERE 車両ID = ?1",        "DELETE FROM F車種 WHERE 車両ID = ?1",
        "DELETE FROM F保険 WHERE 車両ID = ?1",        "DELETE FROM F予約 WHERE 車両ID = ?1",
        "DELETE FROM sk.F見積 WHERE 車両ID = ?1",     "DELETE FROM sk.Fサービス WHERE 車両ID = ?1",
        "DELETE FROM mt.D概算見積 WHERE 車両ID = ?1", "DELETE FROM F顧客 WHERE 車両ID = ?1"};
    // The work and part tables and F検査 are keyed by the vehicle ID with a slot digit from 1 to 5
    // added: for ID X and slot 2 the key is X2. With the eight statements above this makes 8 + 5 *
    // 11 = 63, and all take the bare ID as ?1, so one bind each is enough.
    for (int slot = 1; slot <= 5; ++slot) {
        statements << QByteArray("DELETE FROM F検査 WHERE 車両ID = ?1 || '") + QByteArray::number(slot) + "'";
        for (int t = 1; t <= 5; ++t) {
            statements << QByteArray("DELETE FROM sg.F作業") + QByteArray::number(t) +
                              " WHERE 車両ID = ?1 || '" + QByteArray::number(slot) + "'";
            statements << QByteArray("DELETE FROM bh.F部品") + QByteArray::number(t) +
                              " WHERE 車両ID = ?1 || '" + QByteArray::number(slot) + "'";
        }
    }
    // Prepared once and used again for each vehicle, so the SQL is not parsed 500 times.
    std::vector<sqlite3_stmt*> prepared;
    for (const QByteArray& sql : statements) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        prepared.push_back(st);
    }
    sqlite3_stmt* board = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM ix.Fインデックス WHERE 車両ID = ?1", -1, &board, nullptr);
    for (const lm::masters::CustomerRow& r : rows) {
        const QByteArray id = r.車両ID.toUtf8();
        sqlite3_bind_text(board, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        const bool onBoard = sqlite3_step(board) == SQLITE_ROW;
        // Ends the read before the transaction begins and makes the statement ready for the next
        // ID; the answer is already in onBoard.
        sqlite3_reset(board);
        if (onBoard)
            continue;
        // Each vehicle has its own transaction over all the attached files, so the number of
        // commits grows with the vehicles deleted.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* st : prepared) {
            // If a statement cannot be prepared, for instance because its table does not exist,
            // SQLite leaves a null pointer, and that table is passed over.
            if (!st)
                continue;
            sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The statements must be finalized before the connection is closed, as sqlite3_close refuses
    // while any are left. Finalizing a null pointer does nothing.
    for (sqlite3_stmt* st : prepared)
        sqlite3_finalize(st);
    sqlite3_finalize(board);
    sqlite3_close(db);
    return double(timer.nsecsElapsed()) / 1e6;
}

bool customerFigures(const QString& folder, int rounds)
{
    using namespace lm::masters;
    lm::schema::Schema_CreateMasters(folder);
    fillCustomers(folder, 0, kCustomers, false);
    // A fixed day keeps the periods, and so the rows they select, the same whenever the benchmark
    // is run.
    const QVector<CustomerPeriod> periods = CustomerPeriod_List(QDate(2025, 5, 10));
    CustomerSearch search;
    // Among the addresses filled in, this text occurs in those numbered 1 and 10 to 19, which is
    // 11 of the 97 different ones.
    search.texts[1] = QStringLiteral("品川区1");
    struct ListCase {
        QString label;
        CustomerQuery query;
    };
    const ListCase cases[] = {{QStringLiteral("a period"), periods[3].query},
                              {QStringLiteral("a search"), *CustomerSearch_Query(search)}};
    bool ok = true;
    for (const ListCase& c : cases) {
        ListFound oursFound, rawFound;
        const auto ours = [&](int) {
            return lm::bench::timedMs([&] {
                // The database is opened and closed inside the time, because the reference opens a
                // connection of its own for each run as well.
                auto db = lm::dao::Database::open(folder + QStringLiteral("/各種データ.mdb"), true);
                (void)CustomerList_Load(*db, c.query, CustomerOrder::Registration);
                db->close();
            });
        };
        const auto raw = [&](int) { return rawCustomerList(folder, c.query); };
        ok = lm::bench::printResult(
                 QStringLiteral("CustomerList_Load of %1 customers, %2").arg(kCustomers).arg(c.label),
                 lm::bench::pairedRounds(rounds, ours, raw), kCustomerListGoal,
                 QStringLiteral("CustomerList_Load"), QStringLiteral("QSqlQuery")) &&
             ok;
    }
    // Each side deletes 500 vehicles of its own, filled before it is timed.
    int batch = 0;
    // Both sides draw from the same counter, so no vehicle is handed out twice: the first batch is
    // 21000 to 21499, the next 21500 to 21999. They start above the 20,000 customers of the list
    // figures and leave those alone.
    auto freshRows = [&] {
        const int first = kCustomers + 1000 + kBulk * batch++;
        fillCustomers(folder, first, kBulk, true);
        QVector<CustomerRow> rows;
        for (int n = first; n < first + kBulk; ++n) {
            CustomerRow r;
            r.車両ID = lm::RegNo_Convert(customerId(n), 1);
            rows << r;
        }
        return rows;
    };
    const auto ours = [&](int) {
        const QVector<CustomerRow> rows = freshRows();
        const double ms = lm::bench::timedMs(
            [&] { (void)BulkDelete_Run(rows, false, QDate(), QStringLiteral("顧客マスター一括削除")); });
        // Comes after the time has been taken, so closing is not counted.
        lm::AllDB_Close();
        return ms;
    };
    // The argument is evaluated before the function is entered, so filling the batch is over when
    // rawBulkDelete starts its timer.
    const auto raw = [&](int) { return rawBulkDelete(folder, freshRows()); };
    ok = lm::bench::printResult(QStringLiteral("一括削除 of %1 vehicles").arg(kBulk),
                                lm::bench::pairedRounds(rounds, ours, raw), kBulkGoal,
                                QStringLiteral("BulkDelete_Run"), QStringLiteral("raw SQLite")) &&
         ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Removes the folder with all databases when main returns, so it has to outlive everything
    // that works in it.
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    // Comes before any call that finds its databases through the settings and not through a path.
    lm::bench::useStoreFolder(folder);
    const int rounds = lm::bench::roundsArgument(app.arguments(), kRounds);
    // For a profiler ("valgrind --tool=callgrind --toggle-collect='*KeyDup_Find*' ... --car-models"): the
    // car-model figures alone.
    if (app.arguments().contains(QStringLiteral("--car-models")))
        return carModelFigures(folder, rounds) ? 0 : 1;
    // Creates the tables that fill and both ways of applying rely on; the car-model figures alone
    // do not need them.
    lm::schema::Schema_CreateOlderFamily(folder);
    fill(QDir(folder).filePath(QStringLiteral("LM7y0データ.mdb")), kRecords, QStringLiteral("A"));
    fill(QDir(folder).filePath(QStringLiteral("インデックス.mdb")), kBoardCopies, QStringLiteral("B"));
    const lm::masters::TermSlots slots = newList();
    // Made from the same slots that NewSetting_Apply receives, so both sides move the same groups.
    // The reference is given the finished plan, and working it out is not in its time.
    const lm::masters::TermPlan plan = lm::masters::TermPlan_Of(slots);
    // Both sides work on the same two files round after round, so the groups shift again each
    // time. The amount of work stays equal, but the rows differ, which is why they are read anew
    // before each run and outside the time.
    const auto ours = [&](int) {
        // The table as the screen read it when it opened, before the apply of this round.
        const lm::masters::TermRead opened =
            lm::masters::Term_ReadRows(lm::TermCustomTable, QStringLiteral("bench"));
        const double ms = lm::bench::timedMs([&] { lm::masters::NewSetting_Apply(slots, opened, {}); });
        lm::AllDB_Close();
        return ms;
    };
    const auto raw = [&](int) { return rawApply(folder, plan); };
    const lm::bench::PairedResult r = lm::bench::pairedRounds(rounds, ours, raw);
    const bool applyOk = lm::bench::printResult(
        QStringLiteral("反映 over %1 + %2 F後日整備 records").arg(kRecords).arg(kBoardCopies), r, kGoal,
        QStringLiteral("NewSetting_Apply"), QStringLiteral("raw SQLite"));
    // Each result is stored before they are combined; calls placed directly in the && would be
    // skipped after the first miss.
    const bool carsOk = carModelFigures(folder, rounds);
    const bool customersOk = customerFigures(folder, rounds);
    // Status 0 means that all goals were met and 1 that at least one was missed.
    return applyOk && carsOk && customersOk ? 0 : 1;
}
