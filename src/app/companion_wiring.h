#pragma once
// The companion programs' outside world as the screens registered at start, the board, the intake and
// the main window are handed it: the desktop's windows and the main window shown.

#include "lmstool/link_programs.h"

namespace lm::app
{

// The desktop's windows, and the moves of the main window shown when a move is made (without one, none).
CompanionPorts Companion_Ports();

} // namespace lm::app
