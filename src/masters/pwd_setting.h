#pragma once
// 顧客マスター保守用パスワード設定 as plain values and flows: what the five boxes hold, what the first
// activation says and fills in, the check of the current password, and the commands that store a new
// registrant and password or (in debug mode) reset or delete them. Every message goes through the prompter;
// the screen applies the outcome.

#include "base/screen_outcome.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace lm::masters
{

// The boxes by their index: the current password, the new name, the new password, its confirmation and
// the current registrant's name.
enum PwdBox : int { PwdCurrent = 0, PwdNewName = 1, PwdNew = 2, PwdConfirm = 3, PwdShownName = 4 };

struct PwdSettingScreen {
    std::array<QString, 5> imText1{};
    bool productMode = true; // debug mode shows the passwords and the reset and delete buttons
    bool cancelPressed = false;
    bool firstActivation = true;
    // The current password as last found right against the stored record: leaving its box checked it, so
    // ＯＫ with the same text does not derive the key a second time (each derivation takes its rounds).
    std::optional<QString> currentFoundRight;
    QByteArray recordChecked; // the record it was found right against
};

// The screen's boxes a command puts the focus in, by their index (PwdBox).
enum class PwdControl { imText1 };
inline constexpr ControlArrayNames<1> kPwdControlNames{{{"imText1"}}};
inline ControlArrayName ControlArray_Name(PwdControl a)
{
    return kPwdControlNames[size_t(a)];
}
// What the screen does afterwards: a box emptied in the state is shown so (`reload`: the boxes show the
// state's texts), a box focused, the screen closed once stored (closing then asks nothing).
using PwdOutcome = ScreenOutcome<PwdControl>;

// The first activation: says what the store holds and fills the boxes (the texts into the state).
PwdOutcome PwdSetting_Open(PwdSettingScreen& s);
// The current password is right (or none is stored); otherwise says so, and the box is emptied.
PwdOutcome PwdSetting_CheckCurrent(PwdSettingScreen& s);
// ＯＫ: the current password, the new entries checked, then stored.
PwdOutcome PwdSettingFlow_Register(PwdSettingScreen& s);
// 出荷時設定 (reset) or 設定削除 after the current password.
PwdOutcome PwdSettingFlow_ResetOrDelete(PwdSettingScreen& s, bool reset);

} // namespace lm::masters
