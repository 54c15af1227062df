#pragma once
// Gives the progress board what it needs of the main window: menu commands and entries, the window
// state of its sub-window, the popup menu, the timers and the port signals.

#include "base/board_selection.h"

namespace lm::app
{

class LmMDIForm;
void Board_Wire(LmMDIForm& main);
// Drops every hook (the main window is going).
void Board_Unwire();
// The job selected on the progress board, as the screens opened on it read it: the shown main window's.
BoardSelectionPorts BoardSelection_Ports();

} // namespace lm::app
