/*
 * Turns three site settings into on/off switches, any non-zero value counting as on, and passes
 * them to the two-argument overload that works on the form.
 */
#include "lmstool/ui/form_dropdowns.h"

#include "controls/form_helpers.h"
#include "settings/key_values.h"
#include "settings/sysinit_settings.h"

namespace lm
{

void Form_LockDropDowns(QWidget* form)
{
    DropDownSwitches switches;
    switches.text = settings::sysInt(settings::sysinit::kTextDropDown) != 0;
    switches.number = settings::sysInt(settings::sysinit::kNumberDropDown) != 0;
    switches.date = settings::sysInt(settings::sysinit::kDateDropDown) != 0;
    Form_LockDropDowns(form, switches);
}

} // namespace lm
