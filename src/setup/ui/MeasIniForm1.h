#pragma once
// 計測環境: how the chosen inspection line measures (order of the stations per speed-detection side, the
// brake, speedometer, sideslip, headlight and smoke testers) and the two maintenance switches that normal
// operation hides. The widget builds the controls and forwards their events to the rules of meas_env over
// its snapshot, then shows the snapshot again.

#include "lmstool/link_programs.h"
#include "lmstool/ui/screen.h"
#include "setup/meas_env.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace lm
{
class CSComboBox;
class ImNumber;
} // namespace lm

namespace lm::setup
{

class MeasIniForm1 : public Screen
{
    Q_OBJECT
public:
    // The alignment program the side-slip diagnosis switches is reached through `companions`, which the
    // program hands in when it registers the screen.
    explicit MeasIniForm1(CompanionPorts companions = {});

    void Form_Load() override;
    // The first activation fills the screen.
    void Form_Activate();

    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void CSComboBox1_Change(int index);
    void SSCheck1_Click(int index);
    // A click on the outer frame: hides the hidden frame, or shows it while Shift and Ctrl are held.
    void SSFrame1_Click(int index, Qt::KeyboardModifiers modifiers);

    const MeasEnvSnapshot& snapshot() const { return snap_; }

    std::array<QGroupBox*, 29> SSFrame1{};
    QGroupBox* SSFrame2 = nullptr;
    QLabel* SSPanel2 = nullptr;
    std::array<QLineEdit*, 20> imText1{};
    std::array<QPushButton*, 12> SSCommand2{};
    std::array<QPushButton*, 2> SSCommand1{};
    std::array<CSComboBox*, 16> CSComboBox1{};
    std::array<QCheckBox*, 11> SSCheck1{};
    std::array<QCheckBox*, 6> SSCheck2{};
    std::array<ImNumber*, 2> ImNumber1{};
    std::array<QLabel*, 4> Label2{};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildOrder();
    QWidget* buildBrake();
    QWidget* buildMiddle(QVBoxLayout* under);
    QWidget* buildRight();
    // Each control's value into the snapshot as it changes, and the snapshot onto the controls.
    void followValues();
    void apply();

    MeasEnvSnapshot snap_;
    MeasEnvContext ctx_;
    const CompanionPorts companions_;
    bool firstActivation_ = false; // set by the load: the fill waits for it
    bool applying_ = false;
};

} // namespace lm::setup
