#pragma once
// The direct-mail search as a query with bound dates: by DM kind, the database, the table and the
// condition that finds the vehicles due in a period of whole months.

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace lm::mail
{

// DM kinds in the order of the screen's list.
enum DmKind { DmLater = 0, DmInspection = 1, DmPeriodic = 2, DmOther = 3 };

// The period: the first day of the start month to the last day of the end month.
struct DmPeriod {
    QDate start, end;
};
DmPeriod DmPeriod_Of(const QDate& startMonth, const QDate& endMonth);
// The bounds moved n months on (n = 3, 6, 9 or 12): the start by n months (12: one year); the end to
// the last day of the month n months after its own (12: one year on).
QDate DmPeriod_StartPlus(const QDate& start, int n);
QDate DmPeriod_EndPlus(const QDate& end, int n);

struct DmSearchInput {
    int kind = -1;      // DmKind, -1 none selected
    int condition = -1; // 0-based entry of the condition list, -1 none selected
    QDate startMonth, endMonth;
    QVector<bool> parts; // later maintenance: the part list's selection flags
    int vintraMode = 0;
    int sindanLimit = 0;
};

struct DmQuery {
    QString dbFile; // file name in the database folder
    QString table;
    QString where; // with "?" placeholders
    QVariantList params;
};

// What the search is to do: nothing (a month empty or a list without a selection), report that no
// vehicle can be found (later maintenance with no part selected), or run the query.
struct DmSearchPlan {
    enum Action { Nothing, NoVehicles, Run } action = Nothing;
    DmQuery query;
    DmPeriod period;
};
DmSearchPlan DmSearch_Plan(const DmSearchInput& in);

} // namespace lm::mail
