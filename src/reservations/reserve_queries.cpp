/*
 * Turns a ReserveQuery, a mode with optional bound dates, into SQL on the reservation table and
 * its result into ReserveRow values. The builder functions only fill in the query. Counting and
 * reading both take their conditions from whereOf, so a page count worked out from
 * ReserveQuery_Count fits the rows ReserveQuery_Page reads while the table is unchanged. The
 * captions and code words are plain text helpers that need no database.
 */
#include "reservations/reserve_queries.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

#include <QStringList>

namespace lm::reservations
{

namespace
{

const QString kTable = QStringLiteral("F予約");
// The columns the list shows, and after them those a printed block adds.
const QString kListColumns = QStringLiteral(
    "車両No, 入庫予定日, 入庫予定時刻, 依頼者, 依頼者住所, 依頼者電話, 入庫方法, 検査, 代車, 車両ID");
// Begins with a comma because it is appended to kListColumns. The order of the two lists fixes the
// ordinals in rowOf, 0 to 9 and 10 to 18, so a column added or moved here must be changed there
// too.
const QString kBlockColumns =
    QStringLiteral(", メモ, 初度登録, 車検満了日, 走行距離, 型式指定, 類別区分, 型式, 受付者, 車名コード");

// The params stand in the order of the question marks in text; each test that adds a mark must add
// its value at the same time.
struct Where {
    QString text;
    QVariantList params;
};

Where whereOf(const ReserveQuery& q)
{
    // This test is always present, so the WHERE clause is never empty, even for a query without
    // dates.
    QStringList tests{QStringLiteral("入庫 = 0")};
    Where w;
    // An invalid date means no bound on that side: the list of all reservations has neither bound,
    // the left-over list only the upper one.
    if (q.from.isValid()) {
        tests << QStringLiteral("入庫予定日 >= ?");
        w.params << Reserve_DayText(q.from);
    }
    if (q.to.isValid()) {
        tests << QStringLiteral("入庫予定日 < ?");
        // The last day is included by testing below the next midnight: to = 31 May gives < "06-01
        // 00:00:00" of that year, which also takes rows of the 31st stored with a time.
        w.params << Reserve_DayText(q.to.addDays(1));
    }
    if (q.loanCarsOnly)
        tests << QStringLiteral("代車 = 1");
    w.text = QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
    return w;
}

} // namespace

QString ReserveQuery_OrderOf(const ReserveQuery& q)
{
    // The day lists by time, every other list by date and time; rows of one time in the order stored. The
    // date's index serves the conditions, not the order: reading the rows in index order would fetch every
    // row of the table one at a time for the lists without a date bound.
    const QString time = QStringLiteral("substr(入庫予定時刻, 12), rowid");
    // The time column holds a full date and time; position 12 is the first character after
    // "yyyy-MM-dd ", so its date part plays no role in the order. The unary plus makes the date an
    // expression, which keeps its index out of the sorting.
    return q.mode == ListMode::Day ? time : QStringLiteral("+入庫予定日, ") + time;
}

namespace
{

// A null column and an empty one both give an empty string; a caller that must tell them apart
// passes isNull.
QString textAt(const dao::Recordset& rs, int ordinal, bool* isNull = nullptr)
{
    const QVariant v = rs.value(ordinal);
    if (isNull)
        *isNull = v.isNull();
    return v.toString();
}

QDateTime date(const dao::Recordset& rs, int ordinal)
{
    const QVariant v = rs.value(ordinal);
    // Null becomes the zero date, which the printing code treats as no date.
    return v.isNull() ? dao::zeroDate() : v.toDateTime();
}

ReserveRow rowOf(const dao::Recordset& rs, bool block)
{
    ReserveRow r;
    r.車両No = textAt(rs, 0);
    r.入庫予定日 = date(rs, 1);
    r.入庫予定時刻 = date(rs, 2);
    r.依頼者 = textAt(rs, 3, &r.依頼者Null);
    r.依頼者住所 = textAt(rs, 4, &r.依頼者住所Null);
    r.依頼者電話 = textAt(rs, 5, &r.依頼者電話Null);
    r.入庫方法 = rs.value(6).toInt();
    r.検査 = rs.value(7).toInt();
    r.代車 = rs.value(8).toInt();
    r.車両ID = textAt(rs, 9);
    // A plain list query does not select the columns from ordinal 10 on, so they must not be read;
    // the row keeps its defaults for them.
    if (!block)
        return r;
    r.メモ = textAt(rs, 10, &r.メモNull);
    r.初度登録 = date(rs, 11);
    r.車検満了日 = date(rs, 12);
    r.走行距離 = rs.value(13).toInt();
    r.型式指定 = textAt(rs, 14);
    r.類別区分 = textAt(rs, 15);
    r.型式 = textAt(rs, 16);
    r.受付者 = textAt(rs, 17);
    r.車名コード = rs.value(18).toInt();
    return r;
}

QVector<ReserveRow> rows(dao::Database& db, const ReserveQuery& q, bool whole, const QString& tail,
                         QVariantList params)
{
    const Where w = whereOf(q);
    // The marks of the WHERE clause come before those of the tail in the SQL, so its values must
    // come first as well.
    params = w.params + params;
    dao::Recordset rs =
        db.openQuery(QStringLiteral("SELECT ") + kListColumns + (whole ? kBlockColumns : QString()) +
                         QStringLiteral(" FROM ") + db.qualified(kTable) + w.text +
                         QStringLiteral(" ORDER BY ") + ReserveQuery_OrderOf(q) + tail,
                     params, kTable);
    QVector<ReserveRow> out;
    out.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext())
        out << rowOf(rs, whole);
    return out;
}

QString md(const QDate& d)
{
    return vb::FormatDate(d, QStringLiteral("mm月dd日"));
}

} // namespace

// The fixed width with leading zeros makes text comparison agree with date order, which the bounds
// in whereOf rely on.
QString Reserve_DayText(const QDate& day)
{
    // As the date columns store a day: "yyyy-MM-dd 00:00:00".
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString Reserve_TimeText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// Both vehicle fields are filled from 車両No, as the registration does with its one ID. Columns that
// the plain list does not read, such as the memo, stay at the record's defaults.
YoyakuRec ReserveRow_Booking(const ReserveRow& row)
{
    YoyakuRec b;
    b.車両ID = row.車両No;
    b.車両No = row.車両No;
    b.入庫予定日 = row.入庫予定日;
    b.入庫予定時刻 = row.入庫予定時刻;
    b.依頼者 = row.依頼者;
    b.依頼者住所 = row.依頼者住所;
    b.依頼者電話 = row.依頼者電話;
    b.入庫方法 = uint8_t(row.入庫方法);
    b.検査 = uint8_t(row.検査);
    b.代車 = uint8_t(row.代車);
    b.入庫 = 0;
    return b;
}

ReserveQuery ReserveQuery_Day(const QDate& day)
{
    return ReserveQuery{ListMode::Day, day, day, false};
}

ReserveQuery ReserveQuery_Month(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    // The last day is found by stepping back from the next month's first, so month lengths and
    // leap years need no table: February 2024 ends on the 29th.
    return ReserveQuery{ListMode::Month, first, first.addMonths(1).addDays(-1), false};
}

ReserveQuery ReserveQuery_All()
{
    return ReserveQuery{ListMode::All, {}, {}, false};
}

ReserveQuery ReserveQuery_Week(const QDate& today)
{
    return ReserveQuery{ListMode::Period, today, today.addDays(6), false};
}

ReserveQuery ReserveQuery_Period(const QDate& start, const QDate& end)
{
    return ReserveQuery{ListMode::Period, start, end, false};
}

ReserveQuery ReserveQuery_LeftOver(const QDate& yesterday)
{
    return ReserveQuery{ListMode::LeftOver, {}, yesterday, false};
}

ReserveQuery ReserveQuery_LoanCars(const QDate& day)
{
    // The mode is not Day, so the order includes the date; with a single day in the list that
    // still amounts to order by time.
    return ReserveQuery{ListMode::LoanCars, day, day, true};
}

QString ReserveQuery_DayCaption(const QDate& day)
{
    return md(day);
}

QString ReserveQuery_MonthCaption(const QDate& day)
{
    return vb::FormatDate(day, QStringLiteral("ee年 mm月"));
}

QString ReserveQuery_AllCaption()
{
    return QStringLiteral("全予約");
}

QString ReserveQuery_WeekCaption(const QDate& today)
{
    // The caption names the days the list holds.
    const ReserveQuery week = ReserveQuery_Week(today);
    return ReserveQuery_PeriodCaption(week.from, week.to);
}

QString ReserveQuery_PeriodCaption(const QDate& start, const QDate& end)
{
    return md(start) + QStringLiteral(" ～ ") + md(end);
}

QString ReserveQuery_LeftOverCaption(const QDate& yesterday)
{
    return QStringLiteral("前日(") + md(yesterday) + QStringLiteral(")までの残");
}

int ReserveQuery_Count(dao::Database& db, const ReserveQuery& q)
{
    const Where w = whereOf(q);
    dao::Recordset rs =
        db.openQuery(QStringLiteral("SELECT COUNT(*) FROM ") + db.qualified(kTable) + w.text, w.params);
    return rs.eof() ? 0 : rs.value(0).toInt();
}

QVector<ReserveRow> ReserveQuery_Rows(dao::Database& db, const ReserveQuery& q)
{
    return rows(db, q, false, QString(), {});
}

QVector<ReserveRow> ReserveQuery_Page(dao::Database& db, const ReserveQuery& q, int first, int count)
{
    // Values follow the marks: count for LIMIT, then first for OFFSET. Each page is a query of its
    // own; the closing rowid in the order settles ties, so pages neither repeat nor skip a row as
    // long as the table does not change between them.
    return rows(db, q, true, QStringLiteral(" LIMIT ? OFFSET ?"), {count, first});
}

QString ArrivalMethod_Word(int code)
{
    static const char16_t* const words[] = {u"引取", u"持込", u"その他"};
    // The range test comes before the array access, so a code outside the table gives an empty
    // word.
    return code >= 0 && code < 3 ? QString::fromUtf16(words[code]) : QString();
}

QString WorkKind_Word(int code)
{
    static const char16_t* const words[] = {u"車検", u"定点長", u"定点短", u"ｻｸﾚﾑ"};
    return code >= 0 && code < 4 ? QString::fromUtf16(words[code]) : QString();
}

QString LoanCar_Word(int code)
{
    return code == 0 ? QStringLiteral("不要") : code == 1 ? QStringLiteral("要") : QString();
}

} // namespace lm::reservations
