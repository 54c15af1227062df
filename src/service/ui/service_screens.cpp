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
    Screen_Register(QStringLiteral("SKRMainForm"), [] { return new SKRMainForm; });
    Screen_Register(QStringLiteral("AfterMenteForm"), [] { return new AfterMenteForm; });
    Screen_Register(QStringLiteral("SKRMst1Form"), [] { return new SKRMst1Form; });
    Screen_Register(QStringLiteral("SKRMst2Form"), [] { return new SKRMst2Form; });
    registerOlderScreens();
}

} // namespace lm::service
