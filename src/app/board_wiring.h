#pragma once
// Gives the progress board what it needs of the main window: menu commands and entries, the window
// state of its sub-window, the popup menu, the timers and the port signals.

#include "base/board_selection.h"
#include "jobs/board/board_host.h"

namespace lm::app
{

class LmMDIForm;
// Shows or hides a menu item of the main window by its name, a separator by the name the board gives it
// (the print settings show the e-JIBAI menus by the same names as the board).
void MainMenu_Show(LmMDIForm& main, const QString& item, bool visible);
// What the board needs of the main window shown and of the links, as the board is handed it when the
// program registers it.
jobs::BoardHost Board_Host();
// The job selected on the progress board, as the screens opened on it read it: the shown main window's.
BoardSelectionPorts BoardSelection_Ports();

} // namespace lm::app
