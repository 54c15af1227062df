#pragma once
// Wires the inspection-line link into the main window: the menu's link hooks, the board's poll and
// lamps, the request timer, the busy popup and the result confirmation dialog.

#include "jobs/board/board_host.h"
#include "jobs/equipment/soubi_register.h"

namespace lm
{
class CommPopup;
}

namespace lm::app
{

class LmMDIForm;

void Line_Wire(LmMDIForm& main, CommPopup*& popup);
void Line_Unwire();
// The board's poll of the lines, its port signals and the handheld terminal's receipt.
void Line_BoardLinks(jobs::BoardHost& board);
// The program's links of the equipment screen's send (the dealer system, the line's reservations of the
// main window shown), handed to the screen when the program registers it.
soubi::SoubiPorts Soubi_Ports();

} // namespace lm::app
