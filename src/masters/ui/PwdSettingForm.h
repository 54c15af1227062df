#pragma once
// The customer-master password window: shows the registrant, checks the current password and stores a
// new registrant name and password (or, in debug mode, resets or deletes them).

#include "lmstool/ui/screen.h"
#include "masters/pwd_setting.h"
#include "masters/ui/master_screens.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace lm::masters
{

class PwdSettingForm : public Screen
{
    Q_OBJECT
public:
    explicit PwdSettingForm(QWidget* parent = nullptr);

    void Form_Load() override;
    // The first activation: says what the store holds and fills the boxes.
    void Form_FirstActivate();

    void SSCommand1_Click(int index);
    // Leaving the current-password box: a wrong password is refused there already.
    void imText1_LostFocus(int index);

    std::array<QLineEdit*, 5> imText1{};
    std::array<QPushButton*, 4> SSCommand1{};
    std::array<QGroupBox*, 3> SSFrame1{};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The boxes show the state's texts (a box the rules emptied or filled).
    void reloadShown() override;

private:
    PwdSettingScreen state; // the screen's state
};

} // namespace lm::masters
