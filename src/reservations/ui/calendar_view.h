#pragma once
// The business calendar shown on a calendar control: the three day groups (臨時営業日, 国民の祝日,
// 会社の休日) with their colours and captions, the weekly rests of the two closing rules with the Sunday
// look, and the selected day.

#include "reservations/business_calendar.h"

#include <QColor>
#include <QDate>

namespace lm
{
class BusinessCalendarWidget;
}

namespace lm::reservations
{

// Marks the calendar with the business calendar (the moving holidays of the current fiscal year computed
// into memory), selects `date` and returns the marks for the rest-day test. The days are marked in every
// year from the year before this one to two years on, and in the years the calendar shows, so that
// months across a new year show their holidays too. The special business days take `specialFore` (black
// on the reservation screens, dark grey on the annual calendar).
CalendarMarks Calendar_SetHolidays(BusinessCalendarWidget& calendar, const QDate& date,
                                   const QColor& specialFore = QColor(0, 0, 0));

// The weekly rests of the two closing rules on the calendar (both rules' weekdays take the Sunday look).
void Calendar_SetWeekRests(BusinessCalendarWidget& calendar, const HolidaySettings& s);

} // namespace lm::reservations
