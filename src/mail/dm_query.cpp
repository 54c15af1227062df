/*
 * Turns the screen's choices into a WHERE text with "?" placeholders and a list of dates to bind
 * to them. DmSearch_Plan widens the months to whole-month bounds, picks the database file and
 * table by kind, and has one Where collect the pieces, which are then joined with OR. Each piece
 * adds its placeholders and its dates together, so both lists keep the same order. No database is
 * opened here: the plan's action tells whether the query is to be run.
 */
#include "mail/dm_query.h"

#include <QDateTime>
#include <QStringList>

namespace lm::mail
{

namespace
{

// The name is put between the quotes unescaped, so it must not hold a double quote itself.
QString col(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QVariant at(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// Record-book groups: private passenger cars and motorcycles; private goods vehicles; business vehicles
// and trailers; and every kind but the first group.
const QString kCars = QStringLiteral("(\"記録簿\" = 0 OR \"記録簿\" = 3)");
// A single comparison needs no parentheses after AND; the groups made of OR terms do, since AND
// binds tighter.
const QString kGoods = QStringLiteral("\"記録簿\" = 1");
const QString kBusiness = QStringLiteral("(\"記録簿\" = 2 OR \"記録簿\" = 4)");
const QString kNotCars = QStringLiteral("(\"記録簿\" = 1 OR \"記録簿\" = 2 OR \"記録簿\" = 4)");

// The n-th pair of dates in params belongs to the n-th piece, so a new kind of piece must add to
// both.
struct Where {
    QStringList pieces;
    QVariantList params;
    // One "column BETWEEN from AND to" piece, optionally narrowed.
    void between(const QString& column, const QDate& from, const QDate& to, const QString& also = QString())
    {
        // The outer parentheses keep the narrowing group with its own date range once the pieces
        // are joined with OR.
        pieces << QStringLiteral("(%1 BETWEEN ? AND ?%2)")
                      .arg(col(column), also.isEmpty() ? QString() : QStringLiteral(" AND ") + also);
        params << at(from) << at(to);
    }
};

// One piece for each selected slot, so a vehicle is found when at least one selected part is due.
// No slots leaves Where empty, which DmSearch_Plan reports as NoVehicles.
void laterMaintenance(const DmSearchInput& in, DmServiceTable table, const DmPeriod& p, Where& w)
{
    for (const int slot : in.partSlots) {
        const DmPartColumns c = DmPart_Columns(table, slot);
        const QString kind = col(c.kind);
        // The same states as scheduled() in dm_results.cpp, which tests the parts of a found row
        // again; change both together.
        const QString scheduled = table == DmServiceTable::Current
                                      ? QStringLiteral("(%1 = 2 OR %1 = 8)").arg(kind)
                                      : QStringLiteral("(%1 >= 2 AND %1 <= 8)").arg(kind);
        const QString issued = col(c.issue);
        // Condition 1 keeps parts with mail state 0, condition 2 those with another state; other
        // conditions do not look at it.
        const QString tail = in.condition == 1   ? QStringLiteral(" AND %1 = 0").arg(issued)
                             : in.condition == 2 ? QStringLiteral(" AND %1 <> 0").arg(issued)
                                                 : QString();
        w.pieces << QStringLiteral("(%1 AND (%2 BETWEEN ? AND ?)%3)").arg(scheduled, col(c.planned), tail);
        w.params << at(p.start) << at(p.end);
    }
}

// The period is moved on instead of the stored expiry being moved back: for April 2024 and a check
// 6 months before expiry, the expiry must lie from 1 to 31 October 2024. DmDue_Month takes the
// months off again.
void periodic(int condition, const DmPeriod& p, Where& w)
{
    const auto shifted = [&](int n, const QString& group) {
        w.between(QStringLiteral("車検満了日"), DmPeriod_StartPlus(p.start, n), DmPeriod_EndPlus(p.end, n),
                  group);
    };
    switch (condition) {
    case 0:
        shifted(12, kCars);
        // kNotCars includes the business vehicles, so this range serves their 6-month check too;
        // only their 3 and 9 months remain to be added.
        shifted(6, kNotCars);
        shifted(3, kBusiness);
        shifted(9, kBusiness);
        break;
    case 1:
        shifted(12, kCars);
        break;
    case 2:
        shifted(6, kGoods);
        break;
    case 3:
        shifted(3, kBusiness);
        shifted(6, kBusiness);
        shifted(9, kBusiness);
        break;
    default:
        break;
    }
}

} // namespace

DmServiceTable DmServiceTable_Of(int vintraMode, int sindanLimit)
{
    if (vintraMode == 0)
        return DmServiceTable::Current;
    return sindanLimit == 1 ? DmServiceTable::OlderStandard : DmServiceTable::OlderCustom;
}

DmPartColumns DmPart_Columns(DmServiceTable table, int slot)
{
    // Column numbers have two digits: slot 7 gives 07.
    const QString nn = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
    if (table == DmServiceTable::Current)
        return {QStringLiteral("処理区分") + nn, QStringLiteral("交換予定日") + nn,
                QStringLiteral("DM発行") + nn};
    return {QStringLiteral("交換状態") + nn, QStringLiteral("交換予定日") + nn,
            QStringLiteral("予備値") + nn};
}

// The days of the arguments are ignored. The end is the first of the following month less one day:
// February 2024 gives 1 March, then 29 February.
DmPeriod DmPeriod_Of(const QDate& startMonth, const QDate& endMonth)
{
    const QDate s(startMonth.year(), startMonth.month(), 1);
    const QDate e = QDate(endMonth.year(), endMonth.month(), 1).addMonths(1).addDays(-1);
    return {s, e};
}

QDate DmPeriod_StartPlus(const QDate& start, int n)
{
    return n == 12 ? start.addYears(1) : start.addMonths(n);
}

// An end of 28 February 2023 with n = 12 goes to 1 March 2024 and back one day to 29 February
// 2024.
QDate DmPeriod_EndPlus(const QDate& end, int n)
{
    // The last day of the month n months on, for a year as for 3, 6 and 9 months: the end of February
    // a year before a leap year reaches its 29th.
    return QDate(end.year(), end.month(), 1).addMonths(n + 1).addDays(-1);
}

DmSearchPlan DmSearch_Plan(const DmSearchInput& in)
{
    DmSearchPlan plan;
    if (!in.startMonth.isValid() || !in.endMonth.isValid() || in.kind < 0 || in.condition < 0)
        return plan;
    plan.period = DmPeriod_Of(in.startMonth, in.endMonth);
    const DmPeriod& p = plan.period;
    Where w;
    DmQuery& q = plan.query;
    q.dbFile = QStringLiteral("各種データ.mdb");
    q.table = QStringLiteral("DM顧客");
    switch (in.kind) {
    case DmLater:
        plan.service = DmServiceTable_Of(in.vintraMode, in.sindanLimit);
        q.dbFile = plan.service == DmServiceTable::Current ? QStringLiteral("サクレム(D).mdb")
                                                           : QStringLiteral("LM7y0データ.mdb");
        q.table = plan.service == DmServiceTable::Current         ? QStringLiteral("DMサービス")
                  : plan.service == DmServiceTable::OlderStandard ? QStringLiteral("Fサービス")
                                                                  : QStringLiteral("F後日整備");
        laterMaintenance(in, plan.service, p, w);
        break;
    case DmInspection:
        w.between(QStringLiteral("車検満了日"), p.start, p.end,
                  in.condition == 1   ? kCars
                  : in.condition == 2 ? kNotCars
                                      : QString());
        break;
    case DmPeriodic:
        periodic(in.condition, p, w);
        break;
    case DmOther:
        w.between(QStringLiteral("最終受付日"), p.start, p.end,
                  in.condition == 1   ? kCars
                  : in.condition == 2 ? kGoods
                  : in.condition == 3 ? kBusiness
                                      : QString());
        break;
    default:
        // An unknown kind leaves the action at Nothing, although the period and the default table
        // are already filled in.
        return plan;
    }
    if (w.pieces.isEmpty()) {
        plan.action = DmSearchPlan::NoVehicles;
        return plan;
    }
    // The joined text has no parentheses around it, so whoever appends an AND must add them, as
    // readHits does.
    q.where = w.pieces.join(QStringLiteral(" OR "));
    q.params = w.params;
    plan.action = DmSearchPlan::Run;
    return plan;
}

} // namespace lm::mail
