/*
 * Cuts the reservation window into slots, reads date and time texts, and counts the F予約 rows
 * booked in a slot. Reserve_CountSlot ties these steps together: it parses both texts, finds the
 * slot in the holiday settings, and opens the database once those steps have succeeded. The
 * window's own times go through the same parser as a requested time, so both accept the same
 * spellings. Reserve_SlotCount lets database exceptions out; Reserve_CountSlot turns them into a
 * report.
 */
#include "reservations/reserve_slots.h"

#include "base/era_dates.h"
#include "platform/dao/dao.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_queries.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QRegularExpression>

namespace lm::reservations
{

namespace
{

const QString kSlotTable = QStringLiteral("F予約");

// Minutes since midnight of an "hh:mm" setting; nothing for a text that is no time.
std::optional<int> minutesOf(const QString& text)
{
    // Seconds are dropped: "08:30:45" gives 8 * 60 + 30 = 510.
    const std::optional<QTime> t = ReserveTime_Parse(text);
    if (!t)
        return std::nullopt;
    return t->hour() * 60 + t->minute();
}

QTime timeOfMinutes(int minutes)
{
    // Needs 0 to 1439; 1440 would ask for hour 24, which is an invalid QTime.
    return QTime(minutes / 60, minutes % 60);
}

} // namespace

QVector<ReserveSlot> Reserve_Slots(const HolidaySettings& s)
{
    QVector<ReserveSlot> slots;
    const std::optional<int> start = minutesOf(s.ReserveStartTime), end = minutesOf(s.ReserveEndTime);
    if (!start || !end)
        return slots;
    // Counted in minutes of the day, so that a slot never wraps past midnight; an interval of 0 or less
    // would never move on.
    for (int t = *start; t < *end;) {
        // With a window of 09:00 to 10:15 and an interval of 30, t runs 540, 570, 600, and the
        // minimum cuts the last slot to 600-615.
        const int next = std::min(t + s.ReserveInterval, *end);
        if (next <= t)
            break;
        slots << ReserveSlot{timeOfMinutes(t), timeOfMinutes(next)};
        t = next;
    }
    return slots;
}

std::optional<ReserveSlot> Reserve_SlotOf(const HolidaySettings& s, const QTime& t)
{
    for (const ReserveSlot& slot : Reserve_Slots(s))
        if (slot.holds(t))
            return slot;
    return std::nullopt;
}

std::optional<QDate> ReserveDate_Parse(const QString& text)
{
    static const QRegularExpression western(
        QStringLiteral("^\\s*(\\d{4})\\s*[/\\-年]\\s*(\\d{1,2})\\s*[/\\-月]\\s*(\\d{1,2})\\s*日?\\s*$"));
    // A text of this shape is settled here: "2023/02/29" matches, fails isValid and is not tried
    // as an era date.
    if (const auto m = western.match(text); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    const QVariant era = ImDate_ParseEra(text);
    if (era.isNull())
        return std::nullopt;
    return era.toDate();
}

std::optional<QTime> ReserveTime_Parse(const QString& text)
{
    // The separator is optional, so "930" backtracks to 9 and 30, while "0930" splits into 09 and
    // 30. Seconds need a colon before them.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})\\s*(?:[:時]\\s*)?(\\d{2})\\s*(?:分|:(\\d{2}))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(),
                  m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    // "24:00" and "12:60" fit the pattern and are turned away here.
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

int Reserve_SlotCount(dao::Database& db, const QDate& day, const ReserveSlot& slot,
                      const QString& exceptCarId)
{
    QVariantList params{Reserve_DayText(day), Reserve_DayText(day.addDays(1)), Reserve_TimeText(slot.start),
                        Reserve_TimeText(slot.end)};
    // substr from position 12 skips a date and blank of 11 characters and leaves the time. The
    // bounds compare as text, which follows clock order as long as both sides are zero-padded
    // alike. The placeholders take params in this order.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 入庫予定日 >= ? AND 入庫予定日 < ? AND "
                                 "substr(入庫予定時刻, 12) >= ? AND substr(入庫予定時刻, 12) < ?");
    // The condition and its parameter must be added together and last, or the placeholders shift
    // against their values.
    if (!exceptCarId.isEmpty()) {
        sql += QStringLiteral(" AND 車両ID <> ?");
        params << RegNo_Convert(exceptCarId, 1);
    }
    dao::Recordset rs = db.openQuery(sql.arg(db.qualified(kSlotTable)), params);
    return rs.eof() ? 0 : rs.value(0).toInt();
}

int Reserve_CountSlot(const QString& dateText, const QString& timeText, const QString& exceptCarId)
{
    const std::optional<QDate> day = ReserveDate_Parse(dateText);
    const std::optional<QTime> time = ReserveTime_Parse(timeText);
    if (!day || !time)
        return -1;
    const std::optional<ReserveSlot> slot = Reserve_SlotOf(holidaySettings(), *time);
    if (!slot)
        return -1;
    const QString source = dbname::Kakushu;
    int msg = 0;
    DbResult failure = DbOk;
    int count = 0;
    if (KakushuDB_Open(msg) != 0) {
        failure = DbNotOpened;
    } else {
        try {
            count = Reserve_SlotCount(*storeState().KakushuDb, *day, *slot, exceptCarId);
        } catch (const dao::DaoError& e) {
            failure = Frame_ResultOf(e);
        }
    }
    if (failure == DbOk)
        return count;
    // The failure is raised first, because DbError_Report is given just a caption.
    Err_Raise(failure, source, kSlotTable);
    DbError_Report(source + QStringLiteral(" データベース"));
    return 0;
}

} // namespace lm::reservations
