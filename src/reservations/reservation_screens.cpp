/*
 * Gives Screen_Register a name and a factory for each reservation form, the name being the form's
 * class name. A form is made only inside its factory, a new one for each call, and the pointer
 * goes to whoever called it.
 */
#include "reservations/CalendarForm.h"
#include "reservations/HolidaySetForm.h"
#include "reservations/ReserveForm.h"
#include "reservations/ReserveListForm.h"
#include "reservations/ReserveMainForm.h"
#include "reservations/ScheduleForm.h"

namespace lm::reservations
{

void registerScreens()
{
    Screen_Register(QStringLiteral("ReserveMainForm"), [] { return new ReserveMainForm; });
    Screen_Register(QStringLiteral("ScheduleForm"), [] { return new ScheduleForm; });
    Screen_Register(QStringLiteral("ReserveListForm"), [] { return new ReserveListForm; });
    Screen_Register(QStringLiteral("ReserveForm"), [] { return new ReserveForm; });
    Screen_Register(QStringLiteral("HolidaySetForm"), [] { return new HolidaySetForm; });
    Screen_Register(QStringLiteral("CalendarForm"), [] { return new CalendarForm; });
}

} // namespace lm::reservations
