/*
 * Binds six screen ids to their form classes in the registry it is given, so that code opening a
 * screen by id needs no include of its form.
 */
#include "reservations/ui/reservation_screens.h"

#include "reservations/ui/CalendarForm.h"
#include "reservations/ui/HolidaySetForm.h"
#include "reservations/ui/ReserveForm.h"
#include "reservations/ui/ReserveListForm.h"
#include "reservations/ui/ReserveMainForm.h"
#include "reservations/ui/ScheduleForm.h"

namespace lm::reservations
{

// The pairing is made at compile time, so a further screen needs its include above and a line
// here.
void registerScreens(ScreenRegistry& screens)
{
    Screen_Register<ScreenId::ReserveMainForm, ReserveMainForm>(screens);
    Screen_Register<ScreenId::ScheduleForm, ScheduleForm>(screens);
    Screen_Register<ScreenId::ReserveListForm, ReserveListForm>(screens);
    Screen_Register<ScreenId::ReserveForm, ReserveForm>(screens);
    Screen_Register<ScreenId::HolidaySetForm, HolidaySetForm>(screens);
    Screen_Register<ScreenId::CalendarForm, CalendarForm>(screens);
}

} // namespace lm::reservations
