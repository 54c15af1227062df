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

void registerScreens(JobScreenPorts ports)
{
    if (!ports.intake.CodeList_Show2)
        ports.intake.CodeList_Show2 = intake::RegulationChoice_Ask;
    Screen_Register<ScreenId::ProgressForm, ProgressForm>(
        [board = ports.board] { return new ProgressForm(board); });
    Screen_Register<ScreenId::IndexPrtForm, IndexPrtForm>();
    Screen_Register<ScreenId::DoitForm, intake::DoitForm>(
        [intake = ports.intake] { return new intake::DoitForm(intake); });
    Screen_Register<ScreenId::SoubiForm, SoubiForm>([soubi = ports.soubi] { return new SoubiForm(soubi); });
    Screen_Register<ScreenId::SeibiForm, seibi::SeibiForm>(
        [sheet = ports.sheet] { return new seibi::SeibiForm(sheet); });
}

} // namespace lm::jobs
