#include "reservations/ui/reservation_screens.h"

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
    Screen_Register<ScreenId::ReserveMainForm, ReserveMainForm>();
    Screen_Register<ScreenId::ScheduleForm, ScheduleForm>();
    Screen_Register<ScreenId::ReserveListForm, ReserveListForm>();
    Screen_Register<ScreenId::ReserveForm, ReserveForm>();
    Screen_Register<ScreenId::HolidaySetForm, HolidaySetForm>();
    Screen_Register<ScreenId::CalendarForm, CalendarForm>();
}

} // namespace lm::reservations
