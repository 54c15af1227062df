#pragma once
// Gives the progress board what it needs of the main window: menu commands and entries, the window
// state of its sub-window, the popup menu, the timers and the port signals.

namespace lm::app
{

class LmMDIForm;
void Board_Wire(LmMDIForm& main);
// Drops every hook (the main window is going).
void Board_Unwire();

} // namespace lm::app
