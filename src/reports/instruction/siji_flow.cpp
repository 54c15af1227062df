/*
 * Runs the print or preview button from the input checks to the drawn page. A preview draws from
 * the job and the inputs without storing anything, while a print asks for confirmation, stores the
 * inputs and only then draws the sheet.
 */
#include "reports/instruction/siji_flow.h"

#include "print/print_target.h"
#include "reports/instruction/siji_print.h"
#include "reports/sheet_print.h"
#include "store/job_db.h"

namespace lm::reports
{

SijiPrintFinish SijiFlow_Print(SijiJob& job, const SijiInputs& in, int index, const SijiPreviewPorts& preview)
{
    if (!Siji_PrintChecks(job, in))
        return {};
    const SijiPrintSettings settings = SijiPrintSettings::current();
    const bool chukoShinki = job.carId.startsWith(QStringLiteral("中古新規"));
    if (index == 2) {
        const print::PrintTargetScope target(preview.device);
        preview.show();
        if (Siji_SheetPrint(job, in, settings, chukoShinki) == service::SheetPrinted::NoPrinter)
            preview.close();
        return {};
    }
    if (!Siji_PrintConfirm(job.kind))
        return {};
    const JobDbSession session;
    // When the store stops the flow, no page has been drawn yet. Otherwise `job` now holds the
    // rows as stored, and the sheet below is drawn from them.
    if (const std::optional<ScreenOutcome<>> stopped = Sheet_Stored(Siji_Save(job, in)))
        return {*stopped, false};
    const print::PrintTargetScope paper;
    service::SheetPrinted_Report(Siji_SheetPrint(job, in, settings, chukoShinki),
                                 QStringLiteral("作業指示書"), QStringLiteral("作業指示書印字"),
                                 [&job] { return Siji_MarkPrinted(job.carId); });
    return {ScreenOutcome<>::close(), true};
}

} // namespace lm::reports
