#pragma once
// The command of the process-list selection screen: the chosen list previewed page by page or printed
// on paper. One function over the screen's choice and list; it returns whether the screen stays or
// closes.

#include "base/screen_outcome.h"
#include "jobs/board/board_print.h"

#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::jobs
{

// What the selection screen knows: its three choices (kind 0-1, scope 2-3, order 4-7) and the list
// read for the last print or preview.
struct IndexPrtSnapshot {
    std::array<int, 3> ListChoice{0, 2, 4};
    ProcessList list;
};

// The screen's preview as the flow uses it: laid out for the list when it is about to be drawn, and
// `device`, the print target while its pages are drawn.
struct IndexPrtPorts {
    std::function<void()> show;
    printer::PrintDevice* device = nullptr;
};

// Preview (`preview`) or print of the list of `choice`: a chosen completion day must be given; the rows
// are read, then the first page is drawn on the preview, or every page goes to the printer. The screen
// closes after a failure of the index database or of the printer. The printer is the target again when
// it ends, and the job databases it opened are closed.
ScreenOutcome<> IndexPrt_Print(IndexPrtSnapshot& s, const ProcessListChoice& choice, bool preview,
                               const IndexPrtPorts& ports);

// Draws the list's current page again on the preview `device` (the preview's page buttons). A record
// that cannot be read is reported and the screen closes.
ScreenOutcome<> IndexPrt_Page(IndexPrtSnapshot& s, printer::PrintDevice& device);

} // namespace lm::jobs
