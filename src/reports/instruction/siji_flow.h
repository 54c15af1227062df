#pragma once
// The work-instruction sheet's print and preview buttons as one flow over the job and the screen's
// inputs: the checks, the preview on the screen's preview window, or the confirmation, the store, the
// print on the printer and the printed mark once the page reached it. The screen closes when the
// outcome says so.

#include "reports/instruction/siji_job.h"
#include "reports/instruction/siji_load.h"

#include <functional>

namespace lm::reports
{

// What the flow calls of the screen: its preview window shown and made the print target, and closed
// again when no printer is set up.
struct SijiPreviewPorts {
    std::function<void()> show;
    std::function<void()> close;
};

struct SijiPrintOutcome {
    bool close = false;   // the screen closes
    bool printed = false; // the page was sent to the printer (the record sheet is not brought back)
    bool operator==(const SijiPrintOutcome&) const = default;
};

// The button `index`: 0 prints, 2 previews.
SijiPrintOutcome SijiFlow_Print(SijiJob& job, const SijiInputs& in, int index,
                                const SijiPreviewPorts& preview);

} // namespace lm::reports
