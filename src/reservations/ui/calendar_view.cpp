/*
 * Puts the holiday settings onto a calendar control. Styles are cleared and defined first, then
 * the weekly rests are set, the moving holidays computed into the shared settings and the marks of
 * a span of years added under their style keys. The marks shown are also returned, so a caller can
 * test days against the same data.
 */
#include "reservations/ui/calendar_view.h"

#include "controls/BusinessCalendarWidget.h"
#include "platform/env/env.h"

#include <algorithm>

namespace lm::reservations
{

void Calendar_SetWeekRests(BusinessCalendarWidget& calendar, const HolidaySettings& s)
{
    CalendarRule rule;
    rule.setRules(s.ClosingWeekday, s.ClosingWeeks);
    for (int w = 1; w <= 7; ++w) {
        calendar.setWeekRest(w, rule.weekRest(w));
        calendar.setSundayLook(w, w == s.ClosingWeekday[0] || w == s.ClosingWeekday[1]);
    }
}

CalendarMarks Calendar_SetHolidays(BusinessCalendarWidget& calendar, const QDate& date,
                                   const QColor& specialFore)
{
    calendar.clearStyles();
    calendar.addStyle(QStringLiteral("HW"), QStringLiteral("臨時営業日"), specialFore);
    calendar.addStyle(QStringLiteral("NH"), QStringLiteral("国民の祝日"), QColor(255, 0, 0));
    calendar.addStyle(QStringLiteral("CH"), QStringLiteral("会社の休日"), QColor(255, 0, 0));
    HolidaySettings& s = holidaySettings();
    Calendar_SetWeekRests(calendar, s);
    const int year = env::today().year();
    Calendar_Days(s, year);
    // An invalid date has year 0 and would stretch the span of years down to it, so the first
    // shown day stands in.
    const QDate shown = date.isValid() ? date : calendar.firstShown();
    // In 2025, with December 2027 to January 2028 shown, the span is 2024 to 2028.
    const CalendarMarks marks =
        Calendar_DaysOfYears(s, std::min({year - 1, calendar.firstShown().year(), shown.year()}),
                             std::max({year + 2, calendar.lastShown().year(), shown.year()}));
    const auto add = [&](const QString& key, const QVector<CalendarDay>& days) {
        for (const CalendarDay& d : days)
            calendar.addDay(key, {d.date, d.key, d.caption, d.moved});
    };
    add(QStringLiteral("HW"), marks.special);
    add(QStringLiteral("NH"), marks.national);
    add(QStringLiteral("CH"), marks.company);
    if (date.isValid())
        calendar.setValue(date);
    return marks;
}

} // namespace lm::reservations
