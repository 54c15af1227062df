#pragma once
// What the reservation screens hand each other. The month screen, the day schedule, the status list and
// the entry screen form one chain in which each screen closes itself when it opens the next: the opener
// hands the next screen this value, each screen keeps its own copy, and the screen that closes hands on
// what it holds, so that the day chosen, the slot and the list shown travel along the chain and back.

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace lm::reservations
{

enum class ListMode : int { Day = 0, Month = 1, All = 2, Period = 3, LeftOver = 4, LoanCars = 5 };

// One query of the reservation lists: pending reservations planned from `from` to `to` (both days
// included; an invalid date is no bound), and for the loan-car count only those that want a loan car.
struct ReserveQuery {
    ListMode mode = ListMode::Day;
    QDate from, to;
    bool loanCarsOnly = false;
    bool operator==(const ReserveQuery&) const = default;
};

// Who opened the entry screen, and where it returns.
enum class EntryCaller : int { None = 0, Schedule = 1, List = 2 };
// What the entry screen opens for: a new reservation, or the correction of the one its opener chose.
enum class EntryMode : int { New = 0, Correct = 1 };

// The status list as it was shown (the mode button lit and its query), shown again when the entry screen
// the list opened returns to it.
struct ListShown {
    int mode = 0;
    ReserveQuery query;
    bool operator==(const ListShown&) const = default;
};

struct ReserveHandover {
    QDate ReserveDate;    // the day chosen; invalid: today
    QTime ReserveTime;    // the slot proposed for a new reservation; null or 0:00 for none
    QString ReserveCarId; // display-form vehicle ID of the reservation to correct
    EntryMode Entry = EntryMode::New;
    EntryCaller ReserveFormCaller = EntryCaller::None;
    bool ListFromSchedule = false; // the status list returns to the day schedule
    // Set by the entry screen when it returns to the list: the list shows this again.
    std::optional<ListShown> ListRestore;
};

} // namespace lm::reservations
