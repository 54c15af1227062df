#pragma once
// The diagnosis sheet screen's checks and commands as plain functions: the layout name safe as a file name
// and its file loaded, the annual average that cannot be worked out, a value beyond its box's range, and
// the print on paper (question, save, sheet, printed mark) or in the preview. Every message goes through
// the prompter; the screen applies what they answer.

#include "base/screen_outcome.h"
#include "reports/diagnosis/sindan_print.h"

#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::reports
{

// The layout of the job (整備POS名) usable as a file name: false (said) when not.
bool Sindan_LayoutNameSafe(const QString& layout);
// The layout file loaded: false (said, the work stops) when it cannot be read.
bool Sindan_LayoutLoaded(const QString& layout);
// The job's annual average distance; none (the reason said) when it cannot be worked out.
std::optional<int> Sindan_AverageShown(const SindanJob& job);
// A value typed beyond its box's range [min, max]: said under the box's tag, and the limit the box takes.
// `annual` the annual-average box, whose words differ.
double Sindan_RangeRefused(double typed, double min, double max, const QString& tag, bool annual);

// The sheet on paper: the question, the values stored (a lock keeps the screen, another failure closes
// it), the sheet `sheetOf` on the printer, and its printed mark (a failure said). No printer closes too.
// The job databases it opened are closed when it ends.
ScreenOutcome<> SindanFlow_Print(SindanJob& job, const SindanInputs& in,
                                 const std::function<SindanSheet()>& sheetOf);
// The sheet on the screen's preview, the print target while it is drawn; no printer closes the screen.
ScreenOutcome<> SindanFlow_Preview(const SindanSheet& sheet, printer::PrintDevice& preview);

} // namespace lm::reports
