#pragma once
// The two facts of the system version check that the settings loaders use.

#if __has_include("settings/os_check.h")
#include "settings/os_check.h"
#define LM_HAVE_OS_CHECK 1
#endif

namespace lm::settings {

// 2 = NT family (form names such as "B5 (JIS) 横"); every system this program runs on counts as one.
inline int osPlatform()
{
#ifdef LM_HAVE_OS_CHECK
    return osInfo().OsPlatform;
#else
    return 2;
#endif
}

// Version code of the system (11 = the newest).
inline int osCode()
{
#ifdef LM_HAVE_OS_CHECK
    return osInfo().OsCode;
#else
    return 11;
#endif
}

inline void runOsCheck()
{
#ifdef LM_HAVE_OS_CHECK
    OS_Check();
#endif
}

} // namespace lm::settings
