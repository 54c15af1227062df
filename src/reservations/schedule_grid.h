#pragma once
// The day schedule: one row per slot of the reservation window with up to five reserved vehicles, a
// continuation row under a slot for every further five, and a final row from the end of the window to the
// end of the day; each place holds the reservation's check-in state and its vehicle ID.

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <array>
#include <optional>

namespace lm::dao
{
class Database;
}

namespace lm::reservations
{

struct HolidaySettings;

inline constexpr int kSchedulePlaces = 5;

struct SchedulePlace {
    std::optional<int> arrived; // 入庫 (0 waiting, 1 checked in); empty for a free place
    QString carNo;              // 車両No
};

struct ScheduleRow {
    std::optional<QTime> time; // the slot's start; empty on a continuation row
    QTime slotTime;            // the slot's start on every row of the slot
    int slotCount = 0;         // reservations of the slot the row belongs to
    std::array<SchedulePlace, kSchedulePlaces> places;
};

struct ScheduleGrid {
    QDate day;
    QVector<ScheduleRow> rows;
    int rowCount() const { return int(rows.size()); }
};

// The schedule of a day, read from F予約 in one query. Throws dao::DaoError; nothing of a failed load is
// returned.
ScheduleGrid Schedule_Load(dao::Database& kakushu, const HolidaySettings& s, const QDate& day);

// The grid cell of a row and column as the schedule's grid shows it: column 0 the time, odd columns the
// check-in mark ("★" checked in, a full-width blank waiting, nothing for a free place), even columns the
// vehicle ID.
QString Schedule_CellText(const ScheduleRow& row, int column);

// The place of a grid column (1..10), 0-based; -1 for the time column.
int Schedule_PlaceOf(int column);

// What a double-click on a cell of the schedule does: nothing (a free place), the arrived message, the
// correction of a waiting reservation, a new reservation in the slot, or the full-slot message.
enum class ScheduleClick { Nothing, Arrived, Correct, New, Full };
struct ScheduleClickResult {
    ScheduleClick what = ScheduleClick::Nothing;
    QString carNo;
    QTime time; // the slot's start (also on a continuation row)
};
ScheduleClickResult Schedule_DblClick(const ScheduleGrid& grid, int row, int column, int capacity);
// "hh時nn分の時間帯には既に n台 の予約が入っています。" and the line asking for another slot.
QString Schedule_FullMessage(const QTime& slot, int capacity);

// Checks every waiting reservation of the schedule in, each in a transaction of its own (those before a
// failure stay checked in). A failure is reported under "一括入庫"; false then.
bool Schedule_CheckInAll(const ScheduleGrid& grid);

} // namespace lm::reservations
