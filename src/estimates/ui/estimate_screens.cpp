#include "estimates/ui/estimate_screens.h"

#include "estimates/ui/EstSubWindows.h"
#include "estimates/ui/MitsumoriDelForm.h"
#include "estimates/ui/MitsumoriForm.h"
#include "estimates/ui/MitsumoriSetForm.h"
#include "lmstool/ui/screen.h"

namespace lm::estimates
{

void registerScreens()
{
    Screen_Register<ScreenId::MitsumoriForm, MitsumoriForm>();
    Screen_Register<ScreenId::MitsumoriSetForm, MitsumoriSetForm>();
    Screen_Register<ScreenId::MitsumoriDelForm, MitsumoriDelForm>();
    installEstimateWindows();
}

} // namespace lm::estimates
