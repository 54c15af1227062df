#pragma once
// The screens of the measurements in the screen registry.

#include "base/board_selection.h"
#include "measure/gauge_link.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::measure
{

// Registers the screens of this area in the screen registry, one line a screen; the measuring keys take
// the gauge link through `gauge` (unset: no link); both screens show the plate of the job `board` says is
// selected on the progress board (unset: from the vehicle ID).
void registerScreens(ScreenRegistry& screens, const GaugePorts& gauge = {},
                     const BoardSelectionPorts& board = {});

} // namespace lm::measure
