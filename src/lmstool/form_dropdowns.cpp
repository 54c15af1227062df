#include "lmstool/form_dropdowns.h"

#include "controls/form_helpers.h"
#include "settings/sysinit_settings.h"

namespace lm
{

namespace
{
int sysKey(const QString& name)
{
    const int index = int(settings::sysinit::kSysIniKeyList.split(u':').indexOf(name));
    return index < 0 ? 1 : settings::sysIni().key.I[index];
}
} // namespace

void Form_LockDropDowns(QWidget* form)
{
    DropDownSwitches switches;
    switches.text = sysKey(QStringLiteral("文字DropDown")) != 0;
    switches.number = sysKey(QStringLiteral("数値DropDown")) != 0;
    switches.date = sysKey(QStringLiteral("日付DropDown")) != 0;
    Form_LockDropDowns(form, switches);
}

} // namespace lm
