#include "reports/ui/report_screens.h"

#include "lmstool/ui/screen.h"
#include "reports/chart/ui/KarteForm.h"
#include "reports/diagnosis/ui/ReportForm.h"
#include "reports/instruction/ui/SijiprtForm.h"

namespace lm::reports
{

void registerScreens(const BoardSelectionPorts& board)
{
    Screen_Register<ScreenId::SijiprtForm, SijiprtForm>([board] { return new SijiprtForm(board); });
    Screen_Register<ScreenId::ReportForm, ReportForm>([board] { return new ReportForm(board); });
    Screen_Register<ScreenId::KarteForm, KarteForm>();
}

} // namespace lm::reports
