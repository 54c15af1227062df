#pragma once
// Loading every settings file at start-up, in the start-up order. The database check of the start-up
// runs between the two halves.

#include "settings/prtinit_settings.h"

namespace lm::settings
{

// SYSINIT.ini (with MAILINIT.ini and the estimate settings), then MESINIT1.ini and MESINIT.ini, so that
// line 1's values stand in memory. Requires Path_Set.
void loadSettingsBeforeDatabaseCheck();
// PRTINIT.ini (the layouts' missing items added through `addItems`), the identification rules and
// eHoteki.ini.
void loadSettingsAfterDatabaseCheck(const LayoutItemAdder& addItems = {});

} // namespace lm::settings
