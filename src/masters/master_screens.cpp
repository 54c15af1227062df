#include "masters/master_screens.h"

#include "lmstool/screen.h"
#include "masters/BSMstForm.h"
#include "masters/PwdSettingForm.h"

namespace lm::masters
{

void registerScreens()
{
    Screen_Register(QStringLiteral("PwdSettingForm"), [] { return new PwdSettingForm; });
    Screen_Register(QStringLiteral("BSMstForm"), [] { return new BSMstForm; });
}

} // namespace lm::masters
