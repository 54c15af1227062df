/*
 * Builds the schedule of a day from the F予約 rows and answers what a cell shows and what a
 * double-click on it means. Schedule_Load reads the day once, sorts the reservations into the
 * slots of Reserve_Slots and lets placeSlot lay them out in rows. Cell texts and clicks share
 * Schedule_PlaceOf, so both map a column to the same place. Schedule_CheckInAll works from the
 * states held in the grid, not from a new query, and leaves the databases closed.
 */
#include "reservations/schedule_grid.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_checkin.h"
#include "reservations/reserve_queries.h"
#include "reservations/reserve_slots.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::reservations
{

namespace
{

// A reservation between the query and its place in the grid, with its time already parsed so that
// it can be compared with the slots.
struct Booked {
    int arrived = 0;
    QString carNo;
    QTime time;
};

// The rows of one slot: five places a row, continuation rows without a time for the rest.
void placeSlot(ScheduleGrid& g, const QTime& start, const QVector<Booked>& booked)
{
    const int count = int(booked.size());
    int at = 0;
    // Runs at least once, so an empty slot still gets a row to click on. Seven reservations give a
    // row of five and a continuation row of two, both with slotCount 7; exactly five give one row.
    do {
        ScheduleRow row;
        if (at == 0)
            row.time = start;
        row.slotTime = start;
        row.slotCount = count;
        // `at` counts through the whole slot while `p` restarts on each row; places past the last
        // reservation keep their empty state.
        for (int p = 0; p < kSchedulePlaces && at < count; ++p, ++at)
            row.places[size_t(p)] = SchedulePlace{booked[at].arrived, booked[at].carNo};
        g.rows << row;
    } while (at < count);
}

} // namespace

ScheduleGrid Schedule_Load(dao::Database& db, const HolidaySettings& s, const QDate& day)
{
    QVector<Booked> booked;
    {
        // rowid settles equal times, so the places do not change order between two loads of the
        // same rows.
        dao::Recordset rs = db.openQuery(
            QStringLiteral("SELECT 入庫, 車両No, substr(入庫予定時刻, 12) FROM %1 WHERE 入庫予定日 >= ? AND "
                           "入庫予定日 < ? ORDER BY substr(入庫予定時刻, 12), rowid")
                .arg(db.qualified(QStringLiteral("F予約"))),
            {Reserve_DayText(day), Reserve_DayText(day.addDays(1))});
        for (; !rs.eof(); rs.moveNext()) {
            // A row whose time is missing or not in this form gets no place and is not counted in
            // a slot.
            const QTime t = QTime::fromString(rs.value(2).toString(), QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                booked << Booked{rs.value(0).toInt(), rs.value(1).toString(), t};
        }
    }
    ScheduleGrid g;
    g.day = day;
    const QVector<ReserveSlot> slots = Reserve_Slots(s);
    // Slots do not overlap, so a reservation lands in one at most, and the query's order is kept
    // inside it.
    for (const ReserveSlot& slot : slots) {
        QVector<Booked> in;
        for (const Booked& b : booked)
            if (slot.holds(b.time))
                in << b;
        placeSlot(g, slot.start, in);
    }
    // The final row is open to the end of the day: from the end of the window, or from its start when the
    // window cuts no slot.
    const QTime last =
        slots.isEmpty() ? ReserveTime_Parse(s.ReserveStartTime).value_or(QTime(0, 0)) : slots.last().end;
    // A slot excludes its end, so a booking exactly at `last` belongs here and is not placed
    // twice. The row is added even when nothing is booked.
    QVector<Booked> late;
    for (const Booked& b : booked)
        if (b.time >= last)
            late << b;
    placeSlot(g, last, late);
    return g;
}

QString Schedule_CellText(const ScheduleRow& row, int column)
{
    if (column == 0)
        return row.time ? row.time->toString(QStringLiteral("hh時 mm分")) : QString();
    const int place = Schedule_PlaceOf(column);
    if (place < 0 || place >= kSchedulePlaces)
        return QString();
    const SchedulePlace& p = row.places[size_t(place)];
    if (column % 2 == 0)
        return p.carNo;
    if (!p.arrived)
        return QString();
    return *p.arrived == 1 ? QStringLiteral("★") : QStringLiteral("　");
}

int Schedule_PlaceOf(int column)
{
    // Columns 3 and 4 both give place 1. Column 0 needs its own test, since -1 / 2 truncates to 0,
    // the first place. There is no upper limit: column 11 gives 5, which callers must check
    // against kSchedulePlaces.
    return column <= 0 ? -1 : (column - 1) / 2;
}

ScheduleClickResult Schedule_DblClick(const ScheduleGrid& grid, int row, int column, int capacity)
{
    ScheduleClickResult r;
    if (row < 0 || row >= grid.rowCount())
        return r;
    const ScheduleRow& cells = grid.rows[row];
    r.time = cells.slotTime;
    if (column == 0) {
        // slotCount covers the whole slot, so a continuation row answers like the first one. With
        // a capacity of 8, seven booked allow a new reservation and eight do not.
        r.what = cells.slotCount >= capacity ? ScheduleClick::Full : ScheduleClick::New;
        return r;
    }
    const int place = Schedule_PlaceOf(column);
    if (place < 0 || place >= kSchedulePlaces)
        return r;
    const SchedulePlace& p = cells.places[size_t(place)];
    if (p.carNo.isEmpty())
        return r;
    r.carNo = p.carNo;
    r.what = p.arrived.value_or(0) != 0 ? ScheduleClick::Arrived : ScheduleClick::Correct;
    return r;
}

QString Schedule_FullMessage(const QTime& slot, int capacity)
{
    return slot.toString(QStringLiteral("hh時mm分")) + QStringLiteral("の時間帯には既に ") +
           vb::Format(double(capacity), QStringLiteral("#0")) + QStringLiteral("台 の予約が入っています。") +
           QStringLiteral("\r\n") + QStringLiteral("別の時間帯を選択して下さい。");
}

bool Schedule_CheckInAll(const ScheduleGrid& grid)
{
    for (const ScheduleRow& row : grid.rows)
        for (const SchedulePlace& p : row.places) {
            // Skips free places and reservations whose state is other than 0.
            if (!p.arrived || *p.arrived != 0)
                continue;
            try {
                Reserve_CheckIn(p.carNo);
            } catch (const DbError& e) {
                e.raise();
                DbError_Report(QStringLiteral("一括入庫"));
                AllDB_Close();
                return false;
            } catch (const dao::DaoError& e) {
                Err_Raise(Frame_ResultOf(e), QStringLiteral("各種データ"), QStringLiteral("F予約"));
                DbError_Report(QStringLiteral("一括入庫"));
                AllDB_Close();
                return false;
            }
        }
    // The grid still holds the old states after success, so the caller has to load it again to
    // show the marks.
    AllDB_Close();
    return true;
}

} // namespace lm::reservations
