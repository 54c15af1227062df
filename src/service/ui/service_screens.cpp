#include "service/ui/service_screens.h"

#include "lmstool/ui/screen.h"
#include "service/masters/ui/SKRMst1Form.h"
#include "service/masters/ui/SKRMst2Form.h"
#include "service/older/ui/VintraScreen.h"
#include "service/screens/ui/AfterMenteForm.h"
#include "service/screens/ui/SKRMainForm.h"

namespace lm::service
{

void registerServiceScreens()
{
    Screen_Register<ScreenId::SKRMainForm, SKRMainForm>();
    Screen_Register<ScreenId::AfterMenteForm, AfterMenteForm>();
    Screen_Register<ScreenId::SKRMst1Form, SKRMst1Form>();
    Screen_Register<ScreenId::SKRMst2Form, SKRMst2Form>();
    registerOlderScreens();
}

} // namespace lm::service
