#include "reports/ui/report_screens.h"

#include "lmstool/ui/screen.h"
#include "reports/chart/ui/KarteForm.h"
#include "reports/diagnosis/ui/ReportForm.h"
#include "reports/instruction/ui/SijiprtForm.h"

namespace lm::reports
{

void registerReportScreens()
{
    Screen_Register(QStringLiteral("SijiprtForm"), [] { return new SijiprtForm; });
    Screen_Register(QStringLiteral("ReportForm"), [] { return new ReportForm; });
    Screen_Register(QStringLiteral("KarteForm"), [] { return new KarteForm; });
}

} // namespace lm::reports
