/*
 * Runs the settings readers in a fixed order; SYSINIT goes first because the identification rules
 * read in the second half take their key names from it.
 */
#include "settings/settings_load.h"

#include "settings/ehoteki_settings.h"
#include "settings/mesinit_settings.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::settings
{

void loadSettingsBeforeDatabaseCheck()
{
    SysIni_Read();
    MesIni_Read(QStringLiteral("MESINIT1.ini"));
    MesIni_Read();
}

void loadSettingsAfterDatabaseCheck(const LayoutItemAdder& addItems)
{
    PrtIni_Read(addItems);
    ShikibetsuIni_Read();
    eHotekiIni_Read();
}

} // namespace lm::settings
