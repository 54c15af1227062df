/*
 * Ties the names of the master screens to factories that build them, so that the rest of the
 * program can open a screen by its name without including its form class.
 */
#include "masters/master_screens.h"

#include "lmstool/ui/screen.h"
#include "masters/AdrMstForm.h"
#include "masters/BSMstForm.h"
#include "masters/BuhinDefForm.h"
#include "masters/BuhinTermForm.h"
#include "masters/CarMstForm.h"
#include "masters/NameCorrectForm.h"
#include "masters/OtherMstForm.h"
#include "masters/PwdSettingForm.h"
#include "masters/SetMstForm.h"
#include "masters/UserMstForm.h"

namespace lm::masters
{

void registerScreens()
{
    // Each lambda makes a new form on every call and hands back a raw pointer. The string is the
    // lookup key, so changing it here also means changing it wherever the screen is asked for.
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
