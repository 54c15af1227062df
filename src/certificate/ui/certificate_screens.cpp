#include "certificate/ui/certificate_screens.h"

#include "certificate/print/ui/ecopy_picture.h"
#include "certificate/register/ui/DaichoForm.h"
#include "certificate/report/ui/HtkReportForm.h"
#include "certificate/result/ui/eHotekiCheckForm.h"
#include "certificate/ui/HotekiForm.h"
#include "certificate/ui/approval_dialog.h"
#include "lmstool/ui/screen.h"

namespace lm::certificate
{

void registerScreens(const HotekiLinks& links)
{
    Screen_Register<ScreenId::HotekiForm, HotekiForm>([links] { return new HotekiForm(links); });
    Screen_Register<ScreenId::DaichoForm, DaichoForm>();
    Screen_Register<ScreenId::HtkReportForm, HtkReportForm>();
    Screen_Register<ScreenId::eHotekiCheckForm, eHotekiCheckForm>();
    ApprovalDialog_Install();
    ECopyPicture_Install();
}

} // namespace lm::certificate
