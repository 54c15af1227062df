#pragma once
// 印字環境-保適関連: the conformity certificate's print options, the issue register, the e-JiBAi return
// folder and the online certificate service. The widget shows its snapshot (prtini_cert.h) and forwards
// the tick rules; 登録 writes PRTINIT.ini and eHoteki.ini in one batch each, the passwords to the keychain.

#include "setup/prtini_cert.h"
#include "setup/ui/PrtIniFrame.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QCheckBox;
class QTabWidget;

namespace lm
{
class CSComboBox;
class LvChoice;
class OffsetAdjuster;
} // namespace lm

namespace lm::setup
{

class LayoutPicker;

class PrtIniForm1B : public PrtIniFrame
{
    Q_OBJECT
public:
    PrtIniForm1B();

    void SSRibbon9_Click(int index);
    void SSOption11_Click(int index);
    void SSTab1_DblClick(Qt::KeyboardModifiers modifiers);

    const PrtCertSnapshot& snapshot() const { return snap_; }

    std::array<CSComboBox*, 5> CSComboBox8{};
    std::array<QRadioButton*, 4> SSOption1{}; // 0-1 font, 2-3 era
    std::array<QPlainTextEdit*, 3> ImText8{}; // company, -, sample (1 and 3 below)
    QLineEdit* ImText8_1 = nullptr;           // 対象自動車枠
    QLineEdit* ImText8_3 = nullptr;           // 指定番号
    std::array<LvChoice*, 3> LvChoice8{};
    std::array<OffsetAdjuster*, 4> ImNumber8{};
    QGroupBox* markFrame = nullptr; // SSFrame8(7)
    QGroupBox* fontFrame = nullptr; // SSFrame5(12)
    QTabWidget* SSTab2 = nullptr;
    std::array<QPushButton*, 7> SSRibbon9{};
    std::array<LvChoice*, 3> LvChoice9{};
    QLineEdit* ImText9 = nullptr;
    std::array<LvChoice*, 7> LvChoice10{};
    CSComboBox* CSComboBox10 = nullptr;
    std::array<OffsetAdjuster*, 6> ImNumber10{};
    QPushButton* SSPanel10 = nullptr;
    std::array<QGroupBox*, 2> marginFrames{};
    std::array<QRadioButton*, 2> SSOption11{};
    std::array<QCheckBox*, 3> SSCheck11{};
    std::array<QLineEdit*, 35> ImText11{};
    std::array<LvChoice*, 20> LvChoice11{};
    std::array<QPushButton*, 3> SSCommand11{}; // 1, 2 used
    std::array<QGroupBox*, 2> SSFrame11Ids{};  // 事業場ID, and the other IDs and passwords
    QGroupBox* SSFrame12 = nullptr;
    CSComboBox* CSComboBox12 = nullptr;
    QLineEdit* imText12 = nullptr;
    QPushButton* SSCommand12 = nullptr;
    LayoutPicker* picker = nullptr;

protected:
    void fill() override;
    ScreenOutcome<> registerAll() override;
    QList<ini::ProfileKey> shownKeys() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void CSComboBox8_GotFocus(CSComboBox* list);

private:
    QWidget* buildCommon();
    QWidget* buildKinds();
    QWidget* buildRegister();
    QWidget* buildOnline();
    // Each control's value into the snapshot as it changes, and the snapshot onto the controls.
    void followValues();
    void connectRules();
    void apply();
    void showFont();
    void showSample();
    void showCompanySample();
    void LvChoice8_Change(int index);
    void onlineEnabled(bool used);

    PrtCertSnapshot snap_;
    bool applying_ = false;
    bool OptFlagsBusy = false;
    bool ossOpen_ = false;
    bool fontStandard_ = true;
};

} // namespace lm::setup
