#pragma once
// The screens of the measurements in the screen registry.

#include "measure/gauge_link.h"

namespace lm::measure
{

// Registers the screens of this area in the screen registry, one line a screen; the measuring keys take
// the gauge link through `gauge` (unset: no link).
void registerScreens(const GaugePorts& gauge = {});

} // namespace lm::measure
