#pragma once
// Wires the inspection-line link into the main window: the menu's link hooks, the board's poll and
// lamps, the request timer, the busy popup and the result confirmation dialog.

namespace lm
{
class CommPopup;
}

namespace lm::app
{

class LmMDIForm;

void Line_Wire(LmMDIForm& main, CommPopup*& popup);
void Line_Unwire();

} // namespace lm::app
