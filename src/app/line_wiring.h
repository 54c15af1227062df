#pragma once
// Wires the inspection-line link into the main window: the window's line link with its ports (the board,
// the request timer, the result confirmation dialog, the body-shape list, the lamps and the stored
// frames), the menu's link hooks over it, and what the screens registered at start reach of it.

#include "jobs/board/board_host.h"
#include "jobs/equipment/soubi_register.h"
#include "line/apoint_flow.h"

#include <memory>

namespace lm::line
{
class LineLink;
}

namespace lm::app
{

class LmMDIForm;

// The window's line link, its ports reaching `main`, and the window's link hooks and request timer over it.
std::unique_ptr<line::LineLink> Line_Wire(LmMDIForm& main);
// The board's poll of the lines, its port signals and the handheld terminal's receipt, on the line link
// of the main window shown.
void Line_BoardLinks(jobs::BoardHost& board);
// The program's links of the equipment screen's send (the dealer system, the handheld download and the
// line's reservations on the link of the main window shown), handed to the screen when the program
// registers it.
soubi::SoubiPorts Soubi_Ports();
// The single-test booking's line link: the link of the main window shown (without one, the line is not
// reached).
line::ApointPorts Apoint_Ports();
// The operating-environment screen's port check, on the link of the main window shown.
std::function<bool(int& lineKind, int& hhcKind)> CommPort_Check();

} // namespace lm::app
