#pragma once
// The certificate screen's opening as this program runs it: the screen's entry rules, the measurement
// check, the e-JIBAI return import and the electronic steps plugged into the load.

#include "certificate/screen/hoteki_load.h"

namespace lm::certificate
{

// The hooks of the program: the screen's entry rules, the measurement check, the e-JIBAI return import
// and the electronic steps (the inspector warning, the permissions, the approvals with the 電子 box and
// the stored electronic certificate).
HotekiLoadHooks HotekiLoadHooks_Program();

} // namespace lm::certificate
