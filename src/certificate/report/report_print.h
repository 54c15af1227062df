#pragma once
// The monthly issuance-results report on one landscape A4 page: title, period, issue date and the table
// of the screen's grid as it stands (unregistered edits included), on paper or into the preview.

#include "base/screen_outcome.h"
#include "certificate/report/report_screen.h"

namespace lm::printer
{
class PrintDevice;
}

namespace lm::certificate
{

// Draws the page on the open document (started by Printer_Select with offsets 0) and ends it.
void Report_Print(const ReportSnapshot& s);

enum class ReportPrint { Cancelled, Printed, NoPrinter };
// The paper print: the question naming the paper, then the page. The screen closes after Printed and
// NoPrinter.
ReportPrint Report_PaperPrint(const ReportSnapshot& s);
// The page into the preview; NoPrinter closes the screen, Printed keeps it open behind the preview.
ReportPrint Report_PreviewPrint(const ReportSnapshot& s, printer::PrintDevice& preview);
// How the screen goes on after the paper print and after the preview's.
inline ScreenOutcome<> ReportPaper_Outcome(ReportPrint r)
{
    return ScreenOutcome<>::closeWhen(r != ReportPrint::Cancelled);
}
inline ScreenOutcome<> ReportPreview_Outcome(ReportPrint r)
{
    return ScreenOutcome<>::closeWhen(r == ReportPrint::NoPrinter);
}

} // namespace lm::certificate
