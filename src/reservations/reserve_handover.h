#pragma once
// The values the reservation screens hand each other: the opener sets them before it opens the next
// screen (the month screen, the day schedule, the status list and the entry screen form one chain in
// which each screen closes itself when it opens the next).

#include "reservations/reserve_queries.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace lm::reservations
{

// Who opened the entry screen, and where it returns.
enum class EntryCaller : int { None = 0, Schedule = 1, List = 2 };

struct ReserveHandover {
    QDate ReserveDate;    // the day chosen
    QTime ReserveTime;    // the slot chosen for a new reservation; null for none
    QString ReserveCarId; // display-form vehicle ID of the reservation to correct
    EntryCaller ReserveFormCaller = EntryCaller::None;
    bool ListFromSchedule = false;   // the status list returns to the day schedule
    bool ListRestorePending = false; // the status list shows its last query again
    // The status list's query, its row count and mode, which outlive a visit to the entry screen and
    // drive the list print.
    ReserveQuery ListSql;
    int ListCount = 0;
    int ListMode = 0;

    void reset() { *this = ReserveHandover{}; }
};
ReserveHandover& reserveHandover();

} // namespace lm::reservations
