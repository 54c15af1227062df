#include "masters/master_screens.h"

#include "lmstool/screen.h"
#include "masters/BSMstForm.h"
#include "masters/BuhinDefForm.h"
#include "masters/BuhinTermForm.h"
#include "masters/CarMstForm.h"
#include "masters/NameCorrectForm.h"
#include "masters/PwdSettingForm.h"
#include "masters/SetMstForm.h"

namespace lm::masters
{

void registerScreens()
{
    Screen_Register(QStringLiteral("PwdSettingForm"), [] { return new PwdSettingForm; });
    Screen_Register(QStringLiteral("BSMstForm"), [] { return new BSMstForm; });
    Screen_Register(QStringLiteral("BuhinDefForm"), [] { return new BuhinDefForm; });
    Screen_Register(QStringLiteral("BuhinTermForm"), [] { return new BuhinTermForm; });
    Screen_Register(QStringLiteral("SetMstForm"), [] { return new SetMstForm; });
    Screen_Register(QStringLiteral("CarMstForm"), [] { return new CarMstForm; });
    Screen_Register(QStringLiteral("NameCorrectForm"), [] { return new NameCorrectForm; });
}

} // namespace lm::masters
