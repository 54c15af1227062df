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

void registerScreens(const soubi::SoubiPorts& soubi)
{
    Screen_Register<ScreenId::ProgressForm, ProgressForm>();
    Screen_Register<ScreenId::IndexPrtForm, IndexPrtForm>();
    Screen_Register<ScreenId::DoitForm, intake::DoitForm>();
    Screen_Register<ScreenId::SoubiForm, SoubiForm>([soubi] { return new SoubiForm(soubi); });
    Screen_Register<ScreenId::SeibiForm, seibi::SeibiForm>();
    intake::DoitForm::links().CodeList_Show2 = intake::RegulationChoice_Ask;
}

} // namespace lm::jobs
