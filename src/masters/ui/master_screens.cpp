#include "masters/ui/master_screens.h"

#include "lmstool/ui/screen.h"
#include "masters/ui/AdrMstForm.h"
#include "masters/ui/BSMstForm.h"
#include "masters/ui/BuhinDefForm.h"
#include "masters/ui/BuhinTermForm.h"
#include "masters/ui/CarMstForm.h"
#include "masters/ui/NameCorrectForm.h"
#include "masters/ui/OtherMstForm.h"
#include "masters/ui/PwdSettingForm.h"
#include "masters/ui/SetMstForm.h"
#include "masters/ui/UserMstForm.h"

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
    Screen_Register(QStringLiteral("OtherMstForm"), [] { return new OtherMstForm; });
    Screen_Register(QStringLiteral("UserMstForm"), [] { return new UserMstForm; });
    Screen_Register(QStringLiteral("AdrMstForm"), [] { return new AdrMstForm; });
}

} // namespace lm::masters
