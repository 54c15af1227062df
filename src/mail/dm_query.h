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
// the last day of the month n months after its own.
QDate DmPeriod_StartPlus(const QDate& start, int n);
QDate DmPeriod_EndPlus(const QDate& end, int n);

// The follow-up service table a later-maintenance search reads and records the mail in: the current
// family's (DMサービス over Fサービス of サクレム(D).mdb), or the older family's standard (Fサービス) or
// custom (F後日整備) table of LM7y0データ.mdb.
enum class DmServiceTable { Current, OlderStandard, OlderCustom };
DmServiceTable DmServiceTable_Of(int vintraMode, int sindanLimit);

// The columns of a part's slot (1 to 24) in a service table: its schedule state, its planned date and its
// mail state. The current family names them 処理区分NN, 交換予定日NN and DM発行NN; the older family keeps
// the state in 交換状態NN and the mail state in 予備値NN.
struct DmPartColumns {
    QString kind, planned, issue;
};
DmPartColumns DmPart_Columns(DmServiceTable table, int slot);

struct DmSearchInput {
    int kind = -1;      // DmKind, -1 none selected
    int condition = -1; // 0-based entry of the condition list, -1 none selected
    QDate startMonth, endMonth;
    QVector<int> partSlots; // later maintenance: the slots (1 to 24) of the parts selected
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
    DmServiceTable service = DmServiceTable::Current; // later maintenance: the table searched
};
DmSearchPlan DmSearch_Plan(const DmSearchInput& in);

} // namespace lm::mail
