/*
 * Checks how reservations are counted per time slot, which rows the list queries return, and how a
 * day is laid out as a schedule grid. The tests book vehicles into the fixture's database and
 * change the shared holiday settings, whose start, end and interval define the slots for both the
 * count and the grid. The list and grid helpers open the database, read and close it again within
 * one call, whereas Reserve_CountSlot is called without opening it first. Slot results keep two
 * cases apart: 0 for a slot with nothing in it, -1 for a time or date that belongs to no slot.
 */
#include "reservations/reservation_fixture.h"

#include "reservations/reserve_queries.h"
#include "reservations/reserve_slots.h"
#include "reservations/schedule_grid.h"

namespace lm::test
{
namespace
{

using namespace reservations;

const QDate SlotDay(2024, 6, 4);

class SlotCount : public ReservationTest
{
protected:
    // Changes the shared settings in place, so the next count or slot list already uses the new
    // window.
    void window(const QString& start, const QString& end, int interval)
    {
        HolidaySettings& s = holidaySettings();
        s.ReserveStartTime = start;
        s.ReserveEndTime = end;
        s.ReserveInterval = interval;
    }
    int count(const QString& time) { return Reserve_CountSlot(QStringLiteral("2024/06/04"), time); }
};

TEST_F(SlotCount, TheSlotOfATime)
{
    // Two in 09:00-09:30 (one arrived), one at 09:30 in the next slot, one at 16:40, one on another day.
    book(car(1), SlotDay, QTime(9, 0));
    // Arrived, yet counted: a slot's count includes arrived vehicles, while the month panels count
    // pending ones only.
    book(car(2), SlotDay, QTime(9, 29), 1);
    book(car(3), SlotDay, QTime(9, 30));
    book(car(4), SlotDay, QTime(16, 40));
    book(car(5), SlotDay.addDays(1), QTime(9, 0));
    // A slot includes its start and excludes its end: 09:15 falls back to the slot of 09:00 and
    // finds two, 09:30 opens the next and finds one. 16:59 still finds the booking of 16:40, but
    // 17:00 is outside. 10時00分 is a readable time in an empty slot, hence 0, while 25:00 and abc
    // are no times at all.
    const struct {
        const char* time;
        int count;
    } cases[] = {{"09:00", 2},  {"09:15", 2},  {"09:30", 1},    {"16:59", 1},  {"16:30", 1},
                 {"17:00", -1}, {"08:59", -1}, {"10時00分", 0}, {"25:00", -1}, {"abc", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(count(QString::fromUtf8(c.time)), c.count) << c.time;
    // A day that does not exist gives -1, and an era date is read like a western one: 令和 6 is
    // 2024.
    EXPECT_EQ(Reserve_CountSlot(QStringLiteral("2024/02/30"), QStringLiteral("09:00")), -1);
    EXPECT_EQ(Reserve_CountSlot(QStringLiteral("令和 6年06月04日"), QStringLiteral("09:00")), 2);
}

TEST_F(SlotCount, SlotsOfTheWindow)
{
    window(QStringLiteral("09:00"), QStringLiteral("17:00"), 45);
    const QVector<ReserveSlot> slots = Reserve_Slots(holidaySettings());
    // 480 minutes at 45 each make ten full slots and a rest of 30 minutes, so the eleventh starts
    // at 16:30 and is cut off at 17:00. Uncut it would run to 17:15 and take in 17:10, which must
    // give -1.
    ASSERT_EQ(slots.size(), 11);
    EXPECT_EQ(slots.last().start, QTime(16, 30));
    EXPECT_EQ(slots.last().end, QTime(17, 0));
    EXPECT_EQ(count(QStringLiteral("16:45")), 0);
    EXPECT_EQ(count(QStringLiteral("17:10")), -1);
    // No slot at all: a slot of 0 minutes, a window past midnight, a window of no length.
    for (const auto& [start, end, interval] :
         {std::tuple{"09:00", "17:00", 0}, std::tuple{"23:00", "01:00", 30}, std::tuple{"09:00", "09:00", 30},
          std::tuple{"09:00", "17:00", -5}}) {
        window(QString::fromUtf8(start), QString::fromUtf8(end), interval);
        EXPECT_TRUE(Reserve_Slots(holidaySettings()).isEmpty()) << start << "-" << end << "/" << interval;
        EXPECT_EQ(count(QStringLiteral("09:10")), -1);
    }
}

TEST_F(SlotCount, ADatabaseFailureIsReportedAndCountsNothing)
{
    book(car(1), SlotDay, QTime(9, 0));
    QFile::remove(dbFile(dbname::Kakushu));
    // A failure gives 0, the same as an empty slot; WorkAbort and the message are what tell the
    // two apart.
    EXPECT_EQ(count(QStringLiteral("09:00")), 0);
    EXPECT_TRUE(runState().WorkAbort);
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種データ データベース"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("作業を中断します｡")));
}

class ListQueries : public ReservationTest
{
protected:
    // Returns each row as month, day, hour and minute, in the order of the query, so comparing
    // lists checks the sorting too. The count query must agree with the number of rows, which
    // guards against the two using different conditions.
    QStringList listed(const ReserveQuery& q)
    {
        int msg = 0;
        EXPECT_EQ(KakushuDB_Open(msg), 0);
        QStringList out;
        for (const ReserveRow& r : ReserveQuery_Rows(*storeState().KakushuDb, q))
            out << r.入庫予定日.toString(QStringLiteral("MMdd")) +
                       r.入庫予定時刻.toString(QStringLiteral("HHmm"));
        EXPECT_EQ(ReserveQuery_Count(*storeState().KakushuDb, q), out.size());
        AllDB_Close();
        return out;
    }
};

TEST_F(ListQueries, FiveModesAndTheLoanCars)
{
    // Today is 2024-06-03 (the fixture's clock).
    book(car(1), QDate(2024, 6, 1), QTime(11, 0));
    book(car(2), QDate(2024, 6, 2), QTime(9, 0));
    book(car(3), QDate(2024, 6, 3), QTime(15, 0), 0, 1);
    book(car(4), QDate(2024, 6, 3), QTime(9, 30), 0, 1);
    // Has a loan car but has arrived, so it must be missing from every list below.
    book(car(5), QDate(2024, 6, 3), QTime(10, 0), 1, 1);
    book(car(6), QDate(2024, 6, 9), QTime(9, 0));
    book(car(7), QDate(2024, 6, 10), QTime(9, 0));
    book(car(8), QDate(2024, 7, 1), QTime(9, 0));
    const QDate today(2024, 6, 3);
    // Booked as 15:00 and then 09:30, but listed by time.
    EXPECT_EQ(listed(ReserveQuery_Day(today)), (QStringList{"06030930", "06031500"}));
    EXPECT_EQ(listed(ReserveQuery_Month(today)),
              (QStringList{"06011100", "06020900", "06030930", "06031500", "06090900", "06100900"}));
    // Eight bookings less the arrived one.
    EXPECT_EQ(listed(ReserveQuery_All()).size(), 7);
    // The week covers seven days from 06-03 to 06-09, so the booking of 06-10 is left out.
    EXPECT_EQ(listed(ReserveQuery_Week(today)), (QStringList{"06030930", "06031500", "06090900"}));
    // Both ends of the period are included, as is the given day of the leftover query below.
    EXPECT_EQ(listed(ReserveQuery_Period(QDate(2024, 6, 2), QDate(2024, 6, 9))),
              (QStringList{"06020900", "06030930", "06031500", "06090900"}));
    EXPECT_EQ(listed(ReserveQuery_LeftOver(today.addDays(-1))), (QStringList{"06011100", "06020900"}));
    EXPECT_EQ(listed(ReserveQuery_LoanCars(today)).size(), 2);
    EXPECT_EQ(ReserveQuery_DayCaption(today), QStringLiteral("06月03日"));
    EXPECT_EQ(ReserveQuery_MonthCaption(today), QStringLiteral("06年 06月"));
    EXPECT_EQ(ReserveQuery_WeekCaption(today), QStringLiteral("06月03日 ～ 06月09日"));
    EXPECT_EQ(ReserveQuery_LeftOverCaption(today.addDays(-1)), QStringLiteral("前日(06月02日)までの残"));
}

TEST_F(ListQueries, AVehicleIdIsBoundNeverSpliced)
{
    // A requester and a vehicle number with quotes are data like any other.
    const QString odd =
        CarID_Make(QStringLiteral("品'川"), QStringLiteral("5"), QStringLiteral("'"), QStringLiteral("1"));
    book(odd, QDate(2024, 6, 3), QTime(9, 0));
    EXPECT_EQ(listed(ReserveQuery_Day(QDate(2024, 6, 3))).size(), 1);
}

class ScheduleLoad : public ReservationTest
{
protected:
    ScheduleGrid load(const QDate& day)
    {
        int msg = 0;
        EXPECT_EQ(KakushuDB_Open(msg), 0);
        ScheduleGrid g = Schedule_Load(*storeState().KakushuDb, holidaySettings(), day);
        AllDB_Close();
        return g;
    }
};

TEST_F(ScheduleLoad, SlotsContinuationRowsAndTheFinalRow)
{
    // Seven vehicles in one slot, two more than a row's five places, so the slot needs a second
    // row.
    for (int n = 1; n <= 7; ++n)
        book(car(n), SlotDay, QTime(10, 0), n == 2 ? 1 : 0);
    for (int n = 8; n <= 12; ++n)
        book(car(n), SlotDay, QTime(11, 15));
    // One booking after the window and one before it; neither adds a row of its own.
    book(car(13), SlotDay, QTime(17, 30));
    book(car(14), SlotDay, QTime(8, 30));
    const ScheduleGrid g = load(SlotDay);
    // 16 slots, one continuation row, the final row.
    ASSERT_EQ(g.rowCount(), 18);
    // Rows 0 and 1 are 09:00 and 09:30. Row 3 continues 10:00 without a time, holds vehicles 6 and
    // 7, and repeats the slot's total of 7, not its own two.
    EXPECT_EQ(g.rows[2].time, QTime(10, 0));
    EXPECT_EQ(g.rows[2].slotCount, 7);
    EXPECT_FALSE(g.rows[3].time.has_value());
    EXPECT_EQ(g.rows[3].slotCount, 7);
    EXPECT_EQ(g.rows[3].places[1].carNo, car(7));
    EXPECT_FALSE(g.rows[3].places[2].arrived.has_value());
    // Column 0 is the time; after it each place has two columns, mark and number. Column 3 is thus
    // the mark of the second place, the arrived car(2), and column 1 the blank mark of car(1).
    EXPECT_EQ(Schedule_CellText(g.rows[2], 3), QStringLiteral("★"));
    EXPECT_EQ(Schedule_CellText(g.rows[2], 1), QStringLiteral("　"));
    EXPECT_EQ(Schedule_CellText(g.rows[2], 2), car(1));
    EXPECT_EQ(Schedule_CellText(g.rows[3], 0), QString());
    // Exactly five in the 11:00 slot: no continuation row.
    EXPECT_EQ(g.rows[5].time, QTime(11, 0));
    EXPECT_EQ(g.rows[6].time, QTime(11, 30));
    // The final row carries the end of the window and takes later bookings, here the one of 17:30.
    EXPECT_EQ(g.rows.last().time, QTime(17, 0));
    EXPECT_EQ(g.rows.last().places[0].carNo, car(13));
    EXPECT_EQ(Schedule_CellText(g.rows[0], 0), QStringLiteral("09時 00分"));
}

TEST_F(ScheduleLoad, WindowsThatCutNoSlotStillEnd)
{
    // A reference to the shared settings, so each change below counts for the next load.
    HolidaySettings& s = holidaySettings();
    EXPECT_EQ(load(SlotDay).rowCount(), 17) << "09:00 to 16:30 and the final row";
    s.ReserveInterval = 45;
    // Eleven slots, the last one shortened, and the final row.
    EXPECT_EQ(load(SlotDay).rowCount(), 12);
    s.ReserveInterval = 0;
    // With no slot to cut, the load must still return, leaving the final row alone.
    EXPECT_EQ(load(SlotDay).rowCount(), 1);
    // Valid again, so that the window past midnight is the only reason for having no slots.
    s.ReserveInterval = 30;
    s.ReserveStartTime = QStringLiteral("23:00");
    s.ReserveEndTime = QStringLiteral("01:00");
    EXPECT_EQ(load(SlotDay).rowCount(), 1);
}

} // namespace
} // namespace lm::test
