#pragma once
// The reservation slots of a day: the window of the business calendar cut into slots of its interval,
// and the count of the reservations booked in the slot of a requested time.

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <optional>

namespace lm::dao
{
class Database;
}

namespace lm::reservations
{

struct HolidaySettings;

// One slot: from its start up to (not including) its end.
struct ReserveSlot {
    QTime start, end;
    bool holds(const QTime& t) const { return start <= t && t < end; }
};

// The slots of the window: from the start time every interval minutes while the start lies before the
// end time; the last slot ends at the end time. A window whose start is not before its end, or an
// interval of 0 or less, has no slot (the cutting stops as soon as the next start is not after the
// current one).
QVector<ReserveSlot> Reserve_Slots(const HolidaySettings& s);
// The slot that holds a time, if any.
std::optional<ReserveSlot> Reserve_SlotOf(const HolidaySettings& s, const QTime& t);

// A planned date as a text: "yyyy/mm/dd", "yyyy-mm-dd", "yyyy年mm月dd日" or an era date ("令和 6年06月03日").
std::optional<QDate> ReserveDate_Parse(const QString& text);
// A planned time as a text: "hh:mm", "hh:mm:ss", "hhmm" or "hh時mm分".
std::optional<QTime> ReserveTime_Parse(const QString& text);

// The reservations booked on the day in the slot, whatever their check-in state; the row of the vehicle
// `exceptCarId` (display form) is not counted when given: the save that replaces it.
int Reserve_SlotCount(dao::Database& kakushu, const QDate& day, const ReserveSlot& slot,
                      const QString& exceptCarId = QString());

// The number of reservations in the slot of the time on the date (the row of `exceptCarId` left out when
// given); -1 when the time lies in no slot or either text is no date or time (no database is touched).
// On a database error the error is reported ("各種データ データベース", WorkAbort set) and the count is 0.
int Reserve_CountSlot(const QString& dateText, const QString& timeText,
                      const QString& exceptCarId = QString());

} // namespace lm::reservations
