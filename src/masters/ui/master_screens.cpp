/*
 * Binds the ids of ten master screens to the form classes that implement them, in one pass over
 * the registry the caller hands in. Nothing is kept here: the registry is the only state touched,
 * and no form is created directly in this code.
 */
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

void registerScreens(ScreenRegistry& screens)
{
    // Id and class are both template arguments, so each form's header has to be included above for
    // its line to compile.
    Screen_Register<ScreenId::PwdSettingForm, PwdSettingForm>(screens);
    Screen_Register<ScreenId::BSMstForm, BSMstForm>(screens);
    Screen_Register<ScreenId::BuhinDefForm, BuhinDefForm>(screens);
    Screen_Register<ScreenId::BuhinTermForm, BuhinTermForm>(screens);
    Screen_Register<ScreenId::SetMstForm, SetMstForm>(screens);
    Screen_Register<ScreenId::CarMstForm, CarMstForm>(screens);
    Screen_Register<ScreenId::NameCorrectForm, NameCorrectForm>(screens);
    Screen_Register<ScreenId::OtherMstForm, OtherMstForm>(screens);
    Screen_Register<ScreenId::UserMstForm, UserMstForm>(screens);
    Screen_Register<ScreenId::AdrMstForm, AdrMstForm>(screens);
}

} // namespace lm::masters
