#include "certificate/ui/certificate_screens.h"

#include "certificate/register/ui/DaichoForm.h"
#include "certificate/report/ui/HtkReportForm.h"
#include "certificate/result/ui/eHotekiCheckForm.h"
#include "certificate/ui/HotekiForm.h"
#include "lmstool/ui/screen.h"

namespace lm::certificate
{

void registerScreens(ScreenRegistry& screens, const HotekiLinks& links,
                     const BrowseDialogFactory& folderDialogs)
{
    Screen_Register<ScreenId::HotekiForm, HotekiForm>(screens, [links] { return new HotekiForm(links); });
    Screen_Register<ScreenId::DaichoForm, DaichoForm>(screens);
    Screen_Register<ScreenId::HtkReportForm, HtkReportForm>(screens);
    Screen_Register<ScreenId::eHotekiCheckForm, eHotekiCheckForm>(
        screens, [folderDialogs] { return new eHotekiCheckForm(folderDialogs); });
}

} // namespace lm::certificate
