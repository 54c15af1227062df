#pragma once
// Gives the progress board what it needs of the main window: menu commands and entries, the window
// state of its sub-window, the popup menu, the timers and the port signals.

#include "base/board_selection.h"
#include "jobs/board/board_host.h"

namespace lm::app
{

class LmMDIForm;
// The print settings' menu switch on the main window's menus, and its end (the main window is going).
void Board_Wire(LmMDIForm& main);
void Board_Unwire();
// What the board needs of the main window shown and of the links, as the board is handed it when the
// program registers it.
jobs::BoardHost Board_Host();
// The job selected on the progress board, as the screens opened on it read it: the shown main window's.
BoardSelectionPorts BoardSelection_Ports();

} // namespace lm::app
