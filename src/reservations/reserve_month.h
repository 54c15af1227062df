#pragma once
// The month screen's day panels: the pending reservations of each day of the months shown, and whether
// the day shows its panel (a rest day without reservations shows none).

#include "reservations/business_calendar.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace lm::dao
{
class Database;
}

namespace lm::reservations
{

struct DayPanel {
    QDate date;
    int count = 0; // reservations not arrived yet
    bool visible = true;
    int column = 1;          // 1 Sunday .. 7 Saturday
    int row = 0;             // week row of the month, from 0
    QString caption() const; // the count as "###": empty for none
};

// The panels of `months` months from the month of `firstShown`, read in one query. Throws dao::DaoError.
QVector<DayPanel> ReserveCount_Days(dao::Database& kakushu, const QDate& firstShown, int months,
                                    const CalendarMarks& marks);
// The panels as the month screen shows them, read from 各種データ.mdb, which is closed again. Nothing when
// the database does not open or the read fails: the failure has been told ("予約台数表示").
std::optional<QVector<DayPanel>> ReserveCount_Read(const QDate& firstShown, int months,
                                                   const CalendarMarks& marks);

} // namespace lm::reservations
