#pragma once
// 計測基準値: the statutory and in-house criteria of the chosen inspection line on seven tabs (sideslip and
// brake, speedometer and exhaust gas, smoke and opacity meter, main beam, dipped beam, noise, measuring
// keys), the regulation titles, the noise-year names and the headlight picker. The widget builds the
// controls and forwards their events to the rules over its snapshot, then shows the snapshot again.

#include "lmstool/ui/screen.h"
#include "setup/meas_criteria.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;

namespace lm
{
class CSComboBox;
class ImNumber;
class LvChoice;
} // namespace lm

namespace lm::setup
{

class HeadlightPicture;

class MeasIniForm2 : public Screen
{
    Q_OBJECT
public:
    MeasIniForm2();

    void Form_Load() override;
    bool hasUnsavedEntries() const override;
    // Every activation; the first fill while it has not completed (a stopped wait for the code
    // database leaves it to the next one).
    void Form_Activate();

    void SSCommand1_Click(int index);
    void SSCommand0_Click(int index);
    void SSTab1_Click(int previousTab);
    void SSTab2_Click(int previousTab);
    void SSTab2_DblClick();
    void SSCheck6_Click();
    void LvChoice1_Change();
    void TitleHeading_Click(bool smoke);
    void Field_LostFocus(Field field, int index);
    void ImNumber3_Click(int index);
    void Picture8_MouseMove(int index, double x, double y);
    void Picture8_MouseDown(int index, Qt::MouseButton button, double x, double y);

    const MeasCriteriaSnapshot& snapshot() const { return snap_; }
    ImNumber* field(Field array, int index) const;

    QTabWidget* SSTab1 = nullptr;
    QTabBar* SSTab2 = nullptr;
    std::array<ImNumber*, 37> ImNumber1{};
    std::array<ImNumber*, 72> imNumber2{};
    std::array<ImNumber*, 55> ImNumber3{};
    std::array<ImNumber*, 42> ImNumber6{};
    std::array<ImNumber*, 8> ImNumber7{};
    std::array<ImNumber*, 3> ImNumber8{};
    std::array<QRadioButton*, 106> SSOption3{};
    std::array<QRadioButton*, 3> SSOption5{};
    std::array<QLineEdit*, 12> imText2{};
    std::array<QPushButton*, 7> SSCommand1{};
    std::array<QPushButton*, 3> SSCommand0{};
    std::array<QGroupBox*, 2> SSFrame8{};
    std::array<HeadlightPicture*, 3> Picture8{};
    std::array<QLabel*, 2> SSPanel2{};
    QLabel* Label2_12 = nullptr; // 排気ガス規制名
    QLabel* Label3_0 = nullptr;  // 黒煙及び 粒子状物質 規制名
    QLabel* Label1_25 = nullptr;
    QLabel* Label0_0 = nullptr;
    QLabel* SSPanel0 = nullptr;
    QGroupBox* SSFrame0 = nullptr;
    CSComboBox* CSComboBox0 = nullptr;
    LvChoice* LvChoice0 = nullptr;
    LvChoice* LvChoice1 = nullptr;
    QCheckBox* SSCheck6 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the tabs (MeasIniForm2_tabs.cpp).
    void build();
    QWidget* buildBrakeTab();
    QWidget* buildExhaustTab();
    QWidget* buildSmokeTab();
    QWidget* buildMainBeamTab();
    QWidget* buildDippedBeamTab();
    QWidget* buildNoiseTab();
    QWidget* buildKeysTab();
    void buildPickers();
    void buildYearEditor(QWidget* parent);
    ImNumber* makeField(QWidget* parent, Field array, int index);
    QWidget* optionPair(QWidget* parent, int first, const QString& even, const QString& odd);

    // Each control's value into the snapshot as it changes, and the snapshot onto the controls.
    void followValues();
    void apply();
    void applyTitles();
    void applyPickers();
    void redrawPicker();
    void endTitleEditing(bool smoke);
    void firstFill();

    MeasCriteriaSnapshot snap_;
    bool firstFillPending_ = false;
    bool filling_ = false;
    bool applying_ = false;
    QPointer<ImNumber> focusBack_; // a refused field taking the focus back
    // The noise limits of the year shown as the rules last saw them: limits typed since are not kept when
    // the years change.
    decltype(MeasCriteriaSnapshot::n6) yearShown_{};
    QList<QLabel*> unitLabels_[4]; // Label1(13), (14), (20), (24): the brake rows' unit captions
    std::array<QGroupBox*, 8> tabFrames_{};
};

} // namespace lm::setup
