// The reservations' reads over 20,000 F予約 rows, 5,000 of them still waiting: the month screen's pending
// counts of two months (one grouped query) and the status list of every pending reservation (the list's
// columns read into rows), each against the raw SQLite C API running the same statements on its own
// connection, in paired rounds (bench/paired_rounds.h); goal <= 1.5. Not a test: run it through
// scripts/bench.sh.
#include "paired_rounds.h"

#include "reservations/business_calendar.h"
#include "reservations/reserve_month.h"
#include "reservations/reserve_queries.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

using namespace lm;

namespace
{

constexpr int kRows = 20000;
// Must stay a quarter of kRows: fill leaves 入庫 at 0 where n % 4 == 0, so 20,000 / 4 = 5,000, and
// main fails the run when either list returns another number.
constexpr int kPending = 5000;
const QDate kFirst(2024, 1, 1);

// 20,000 reservations over three years from 2024, every fourth one waiting, a few a day in each slot.
void fill(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    // One transaction around the whole loop: without it SQLite would commit, and sync, each of the
    // 20,000 inserts on its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO F予約 (車両ID, 車両No, 入庫予定日, 入庫予定時刻, 依頼者, 依頼者住所, "
                       "依頼者電話, 入庫方法, "
                       "検査, 代車, 入庫) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int n = 0; n < kRows; ++n) {
        // The two numbers repeat as a pair only after 1,999,800 rows (the least common multiple of
        // 600 and 9,999), so the 20,000 plates all differ. The + 1 keeps the last number within 1
        // to 9999.
        const QString disp = CarID_Make(QStringLiteral("品川"), QString::number(300 + n % 600),
                                        QStringLiteral("さ"), QString::number(n % 9999 + 1));
        const QByteArray id = RegNo_Convert(disp, 1).toUtf8();
        const QByteArray no = disp.toUtf8();
        // Eighteen rows share a day: n = 17 is still 2024-01-01, n = 18 is 2024-01-02, and the
        // last row, 19,999, falls on 2027-01-16. The zero-padded text sorts as the dates do, which
        // the range in rawCounts relies on.
        const QByteArray day =
            (kFirst.addDays(n / 18).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"))
                .toUtf8();
        // Hour and minute both follow from n: 0 gives 09:00, 1 gives 10:30, 7 gives 16:30. The
        // rows still waiting have an n divisible by 4 and so hold just 09:00 or 13:00.
        const QByteArray time = QStringLiteral("1899-12-30 %1:%2:00")
                                    .arg(9 + n % 8, 2, 10, QChar(u'0'))
                                    .arg((n % 2) * 30, 2, 10, QChar(u'0'))
                                    .toUtf8();
        const QByteArray name = QStringLiteral("依頼者%1").arg(n).toUtf8();
        const QByteArray address = QStringLiteral("東京都品川区大井一丁目%1").arg(n % 50).toUtf8();
        // The byte arrays end with the iteration while a binding outlives sqlite3_reset, so SQLite
        // is told to take copies (SQLITE_TRANSIENT). The literal at parameter 7 lives as long as
        // the program and needs none.
        sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, no.constData(), int(no.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, day.constData(), int(day.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, time.constData(), int(time.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, address.constData(), int(address.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, "03-0000-0000", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 8, n % 3);
        sqlite3_bind_int(st, 9, n % 4);
        sqlite3_bind_int(st, 10, n % 2);
        sqlite3_bind_int(st, 11, n % 4 == 0 ? 0 : 1);
        sqlite3_step(st);
        // Needed before the next row's binds: SQLite refuses to bind to a statement that has been
        // stepped and not reset.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The raw side: the same statements, the values read as text (what a list shows).
int rawCounts(sqlite3* db, const QDate& first)
{
    sqlite3_stmt* st = nullptr;
    // The range is half open: the first day is in, the day two months later is out. For 2024-06-01
    // that is June and July, rows 2736 to 3833 of fill, of which 275 are waiting.
    sqlite3_prepare_v2(
        db,
        "SELECT substr(入庫予定日, 1, 10), COUNT(*) FROM F予約 WHERE 入庫 = 0 AND 入庫予定日 >= ? AND "
        "入庫予定日 < ? GROUP BY 1",
        -1, &st, nullptr);
    const QByteArray from = reservations::Reserve_DayText(first).toUtf8();
    const QByteArray to = reservations::Reserve_DayText(first.addMonths(2)).toUtf8();
    sqlite3_bind_text(st, 1, from.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, to.constData(), -1, SQLITE_TRANSIENT);
    int total = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The day's text is decoded and dropped: only the total is returned, but the conversion
        // belongs to the work being timed.
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        total += sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
    return total;
}

// A stored date ("yyyy-MM-dd HH:mm:ss") read by its fixed places; the few distinct texts of a list are
// made into date-times once (a date-time of the local zone costs a zone look-up when made).
QDateTime rawDate(const unsigned char* t, QHash<QByteArray, QDateTime>& made)
{
    if (!t)
        return QDateTime();
    // The key copies the bytes up to the terminating zero, because SQLite's pointer lasts only
    // until the statement moves on. In rawList 10,000 date reads meet 1,113 distinct texts: 1,111
    // days and two times of day.
    const QByteArray key(reinterpret_cast<const char*>(t));
    if (const auto it = made.constFind(key); it != made.constEnd())
        return *it;
    // Takes len digits from place at as they come, so the text must have its full 19 characters.
    // In "2024-06-01 00:00:00", n(5, 2) reads 0 and then 0 * 10 + 6 = 6.
    const auto n = [t](int at, int len) {
        int v = 0;
        for (int i = at; i < at + len; ++i)
            v = v * 10 + (t[i] - '0');
        return v;
    };
    const QDateTime d(QDate(n(0, 4), n(5, 2), n(8, 2)), QTime(n(11, 2), n(14, 2), n(17, 2)));
    made.insert(key, d);
    return d;
}

QString rawText(sqlite3_stmt* st, int c)
{
    // The text is asked for before its length, so that sqlite3_column_bytes gives the UTF-8 size
    // of that same text. A NULL column becomes a null QString, an empty text an empty one.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(st, c)) : QString();
}

// The same list, its rows built from the statement's columns.
int rawList(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    // The sort order comes from the accessors' own ReserveQuery_OrderOf, so both sides sort alike.
    // The column numbers below follow this SELECT list; 車両ID stands last, at 9, and a column put
    // in between shifts those after it.
    const QByteArray sql =
        (QStringLiteral("SELECT 車両No, 入庫予定日, 入庫予定時刻, 依頼者, 依頼者住所, 依頼者電話, 入庫方法, "
                        "検査, 代車, 車両ID FROM F予約 WHERE 入庫 = 0 ORDER BY ") +
         reservations::ReserveQuery_OrderOf(reservations::ReserveQuery_All()))
            .toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    QVector<reservations::ReserveRow> rows;
    QHash<QByteArray, QDateTime> made;
    while (sqlite3_step(st) == SQLITE_ROW) {
        reservations::ReserveRow r;
        r.車両No = rawText(st, 0);
        r.入庫予定日 = rawDate(sqlite3_column_text(st, 1), made);
        r.入庫予定時刻 = rawDate(sqlite3_column_text(st, 2), made);
        r.依頼者 = rawText(st, 3);
        r.依頼者住所 = rawText(st, 4);
        r.依頼者電話 = rawText(st, 5);
        r.入庫方法 = sqlite3_column_int(st, 6);
        r.検査 = sqlite3_column_int(st, 7);
        r.代車 = sqlite3_column_int(st, 8);
        r.車両ID = rawText(st, 9);
        rows << r;
    }
    sqlite3_finalize(st);
    return int(rows.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir dir;
    storeState().DataBaseDir = dir.path();
    schema::Schema_CreateMissing(dir.path());
    const QString file = JobDb_Path(dbname::Kakushu);
    fill(file);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    reservations::HolidaySettings calendar;
    calendar.ClosingWeeks[0] = -1;
    const reservations::CalendarMarks marks = reservations::Calendar_Days(calendar, 2024);
    const QDate month(2024, 6, 1);
    int ourCount = 0, rawCount = 0, ourRows = 0, rawRows = 0;
    int msg = 0;
    KakushuDB_Open(msg);
    // Refers to the object storeState() holds, so it is taken after KakushuDB_Open has run and
    // used only up to AllDB_Close.
    dao::Database& db = *storeState().KakushuDb;
    const int rounds = lm::bench::roundsArgument(app.arguments(), quick ? 10 : 30);

    const lm::bench::PairedResult counts = lm::bench::pairedRounds(
        rounds,
        [&](int) {
            return lm::bench::timedMs([&] {
                // The panels are added up, so the sum starts again each round; otherwise it would
                // grow with the rounds and no longer match rawCount, which is assigned afresh.
                ourCount = 0;
                for (const reservations::DayPanel& p : reservations::ReserveCount_Days(db, month, 2, marks))
                    ourCount += p.count;
            });
        },
        [&](int) { return lm::bench::timedMs([&] { rawCount = rawCounts(raw, month); }); });
    const lm::bench::PairedResult list = lm::bench::pairedRounds(
        rounds,
        [&](int) {
            return lm::bench::timedMs([&] {
                ourRows = int(reservations::ReserveQuery_Rows(db, reservations::ReserveQuery_All()).size());
            });
        },
        [&](int) { return lm::bench::timedMs([&] { rawRows = rawList(raw); }); });
    AllDB_Close();
    sqlite3_close(raw);
    // The times mean something only if both sides did the same work: the totals must agree and not
    // be zero, and both lists must hold 5,000 rows. Otherwise the run ends with 1 and prints no
    // ratio.
    if (ourCount != rawCount || ourCount == 0 || ourRows != kPending || rawRows != kPending) {
        std::fprintf(stderr, "counts %d / %d, rows %d / %d (expected %d)\n", ourCount, rawCount, ourRows,
                     rawRows, kPending);
        return 1;
    }
    bool met =
        lm::bench::printResult(QStringLiteral("pending counts of two months, %1 reservations").arg(kRows),
                               counts, 1.5, QStringLiteral("ReserveCount_Days"), QStringLiteral("sqlite3"));
    // The &= still calls printResult when the first goal was missed, so both figures are printed;
    // one miss is enough for exit code 1.
    met &= lm::bench::printResult(QStringLiteral("all pending reservations listed, %1 rows").arg(kPending),
                                  list, 1.5, QStringLiteral("ReserveQuery_Rows"), QStringLiteral("sqlite3"));
    return met ? 0 : 1;
}
