#include "reservations/ui/CalendarForm.h"
#include "reservations/ui/HolidaySetForm.h"
#include "reservations/ui/ReserveForm.h"
#include "reservations/ui/ReserveListForm.h"
#include "reservations/ui/ReserveMainForm.h"
#include "reservations/ui/ScheduleForm.h"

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
