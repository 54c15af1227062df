#pragma once
// The screens of the certificate, its register, report and result check in the screen registry.

#include "certificate/ui/HotekiForm.h"

namespace lm::certificate
{

// Registers the screens of this area in the screen registry, one line a screen; the certificate screen's
// commands reach outside its modules through `links` (the program's by default).
void registerScreens(const HotekiLinks& links = {});

} // namespace lm::certificate
