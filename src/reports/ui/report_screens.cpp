#include "reports/ui/report_screens.h"

#include "lmstool/ui/screen.h"
#include "reports/chart/ui/KarteForm.h"
#include "reports/diagnosis/ui/ReportForm.h"
#include "reports/instruction/ui/SijiprtForm.h"

namespace lm::reports
{

void registerScreens()
{
    Screen_Register<ScreenId::SijiprtForm, SijiprtForm>();
    Screen_Register<ScreenId::ReportForm, ReportForm>();
    Screen_Register<ScreenId::KarteForm, KarteForm>();
}

} // namespace lm::reports
