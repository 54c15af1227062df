/*
 * Registers five screens, giving four of them a factory that builds the form with the links the
 * caller supplied.
 */
#include "jobs/board/ui/job_screens.h"

#include "jobs/board/ui/IndexPrtForm.h"
#include "jobs/board/ui/ProgressForm.h"
#include "jobs/equipment/ui/SoubiForm.h"
#include "jobs/intake/ui/DoitForm.h"
#include "jobs/intake/ui/regulation_link.h"
#include "jobs/record_sheet/ui/SeibiForm.h"
#include "lmstool/ui/screen.h"

namespace lm::jobs
{

void registerScreens(ScreenRegistry& screens, JobScreenPorts ports)
{
    // Fills the gap in this function's own copy of the ports, and does so before the intake
    // factory below copies the links.
    if (!ports.intake.CodeList_Show2)
        ports.intake.CodeList_Show2 = intake::RegulationChoice_Ask;
    // The factories capture their links by value because ports is gone once registration returns.
    Screen_Register<ScreenId::ProgressForm, ProgressForm>(
        screens, [board = ports.board] { return new ProgressForm(board); });
    Screen_Register<ScreenId::IndexPrtForm, IndexPrtForm>(screens);
    Screen_Register<ScreenId::DoitForm, intake::DoitForm>(
        screens, [intake = ports.intake] { return new intake::DoitForm(intake); });
    Screen_Register<ScreenId::SoubiForm, SoubiForm>(screens,
                                                    [soubi = ports.soubi] { return new SoubiForm(soubi); });
    Screen_Register<ScreenId::SeibiForm, seibi::SeibiForm>(
        screens, [sheet = ports.sheet] { return new seibi::SeibiForm(sheet); });
}

} // namespace lm::jobs
