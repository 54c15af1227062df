/*
 * Turns pending reservations into calendar panels, one per day of the months shown.
 * ReserveCount_Read opens the database inside a session scope and hands it to ReserveCount_Days,
 * which runs one grouped count and then walks the calendar. A failure is only kept as a code
 * inside that scope and is raised and reported after the scope has ended.
 */
#include "reservations/reserve_month.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "reservations/reserve_queries.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <QHash>

namespace lm::reservations
{

QString DayPanel::caption() const
{
    return vb::Format(double(count), QStringLiteral("###"));
}

QVector<DayPanel> ReserveCount_Days(dao::Database& db, const QDate& firstShown, int months,
                                    const CalendarMarks& marks)
{
    // The range starts on the first of the month whatever day is given: 17 May with 2 months
    // covers 1 May up to, not including, 1 July.
    const QDate first(firstShown.year(), firstShown.month(), 1);
    const QDate end = first.addMonths(months);
    QHash<QString, int> counts;
    {
        dao::Recordset rs = db.openQuery(
            QStringLiteral(
                "SELECT substr(入庫予定日, 1, 10), COUNT(*) FROM %1 WHERE 入庫 = 0 AND 入庫予定日 >= ? "
                "AND 入庫予定日 < ? GROUP BY 1")
                .arg(db.qualified(QStringLiteral("F予約"))),
            {Reserve_DayText(first), Reserve_DayText(end)});
        for (; !rs.eof(); rs.moveNext())
            counts.insert(rs.value(0).toString(), rs.value(1).toInt());
    }
    QVector<DayPanel> panels;
    for (QDate month = first; month < end; month = month.addMonths(1)) {
        int row = 0;
        for (int d = 1; d <= month.daysInMonth(); ++d) {
            DayPanel p;
            p.date = QDate(month.year(), month.month(), d);
            // Qt numbers Monday 1 to Sunday 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 % 7 +
            // 1 = 7.
            p.column = p.date.dayOfWeek() % 7 + 1;
            // Without d > 1, a month beginning on a Sunday would leave row 0 empty.
            if (d > 1 && p.column == 1)
                ++row;
            p.row = row;
            // The key has the ten-character form the query cuts out with substr; a day without a
            // group gives 0.
            p.count = counts.value(p.date.toString(QStringLiteral("yyyy-MM-dd")));
            p.visible = !(Calendar_IsRestDay(marks, p.date) && p.count < 1);
            panels << p;
        }
    }
    return panels;
}

std::optional<QVector<DayPanel>> ReserveCount_Read(const QDate& firstShown, int months,
                                                   const CalendarMarks& marks)
{
    DbResult failure = DbOk;
    QVector<DayPanel> panels;
    {
        const JobDbSession session;
        int msg = 0;
        if (KakushuDB_Open(msg) != 0) {
            failure = DbNotOpened;
        } else {
            try {
                panels = ReserveCount_Days(*storeState().KakushuDb, firstShown, months, marks);
            } catch (const dao::DaoError& e) {
                failure = Frame_ResultOf(e);
            }
        }
    }
    if (failure == DbOk)
        return panels;
    Err_Raise(failure, QStringLiteral("各種ﾃﾞｰﾀ"), QStringLiteral("F予約"));
    DbError_Report(QStringLiteral("予約台数表示"));
    return std::nullopt;
}

} // namespace lm::reservations
