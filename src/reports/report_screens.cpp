/*
 * Registers three report screens by name with factories; registering builds no form, and each run
 * of a factory makes a new one.
 */
#include "reports/report_screens.h"

#include "lmstool/ui/screen.h"
#include "reports/chart/KarteForm.h"
#include "reports/diagnosis/ReportForm.h"
#include "reports/instruction/SijiprtForm.h"

namespace lm::reports
{

void registerReportScreens()
{
    Screen_Register(QStringLiteral("SijiprtForm"), [] { return new SijiprtForm; });
    Screen_Register(QStringLiteral("ReportForm"), [] { return new ReportForm; });
    Screen_Register(QStringLiteral("KarteForm"), [] { return new KarteForm; });
}

} // namespace lm::reports
