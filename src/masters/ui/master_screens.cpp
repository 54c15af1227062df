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
    Screen_Register<ScreenId::PwdSettingForm, PwdSettingForm>();
    Screen_Register<ScreenId::BSMstForm, BSMstForm>();
    Screen_Register<ScreenId::BuhinDefForm, BuhinDefForm>();
    Screen_Register<ScreenId::BuhinTermForm, BuhinTermForm>();
    Screen_Register<ScreenId::SetMstForm, SetMstForm>();
    Screen_Register<ScreenId::CarMstForm, CarMstForm>();
    Screen_Register<ScreenId::NameCorrectForm, NameCorrectForm>();
    Screen_Register<ScreenId::OtherMstForm, OtherMstForm>();
    Screen_Register<ScreenId::UserMstForm, UserMstForm>();
    Screen_Register<ScreenId::AdrMstForm, AdrMstForm>();
}

} // namespace lm::masters
