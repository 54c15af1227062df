#pragma once
// The work-instruction sheet's print and preview buttons as one flow over the job and the screen's
// inputs: the checks, the preview on the screen's preview window, or the confirmation, the store, the
// print on the printer and the printed mark once the page reached it. The screen closes when the
// outcome says so.

#include "base/screen_outcome.h"
#include "reports/instruction/siji_job.h"
#include "reports/instruction/siji_load.h"

#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::reports
{

// The screen's preview window as the flow uses it: shown, and closed again when no printer is set up;
// `device` is the print target while the page is drawn on it.
struct SijiPreviewPorts {
    std::function<void()> show;
    std::function<void()> close;
    printer::PrintDevice* device = nullptr;
};

struct SijiPrintFinish {
    ScreenOutcome<> outcome;
    bool printed = false; // the page was sent to the printer (the record sheet is not brought back)
};

// The button `index`: 0 prints, 2 previews. The printer is the target again when it ends, and the job
// databases it opened are closed.
SijiPrintFinish SijiFlow_Print(SijiJob& job, const SijiInputs& in, int index,
                               const SijiPreviewPorts& preview);

} // namespace lm::reports
