/*
 * Registers the report screens by ScreenId with factories; the two sheet factories each capture
 * their own copy of the board ports, so they do not depend on the caller's object.
 */
#include "reports/ui/report_screens.h"

#include "lmstool/ui/screen.h"
#include "reports/chart/ui/KarteForm.h"
#include "reports/diagnosis/ui/ReportForm.h"
#include "reports/instruction/ui/SijiprtForm.h"

namespace lm::reports
{

void registerScreens(ScreenRegistry& screens, const BoardSelectionPorts& board)
{
    Screen_Register<ScreenId::SijiprtForm, SijiprtForm>(screens, [board] { return new SijiprtForm(board); });
    Screen_Register<ScreenId::ReportForm, ReportForm>(screens, [board] { return new ReportForm(board); });
    Screen_Register<ScreenId::KarteForm, KarteForm>(screens);
}

} // namespace lm::reports
