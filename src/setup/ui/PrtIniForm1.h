#pragma once
// 印字環境-基本設定: the record-book editions and print conditions, the record-book and instruction-sheet
// offsets and scales for printing and for preview, the remarks and requests, the parts sheet and the
// chart. The widget builds the controls and forwards their events to the rules over its snapshot
// (prtini_basic.h), then shows the snapshot again; 登録 converts the stored marks on an edition change
// and writes every key in one batch.

#include "setup/prtini_basic.h"
#include "setup/ui/PrtIniFrame.h"

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace lm
{
class CSComboBox;
class ImNumber;
class LvChoice;
class OffsetAdjuster;
} // namespace lm

namespace lm::setup
{

class PrtIniForm1 : public PrtIniFrame
{
    Q_OBJECT
public:
    PrtIniForm1();

    void LvChoice1_Change(int index);
    void LvChoice3_Change(int index);
    void SSTab1_DblClick(Qt::KeyboardModifiers modifiers);
    void SSCommand0_Click(int index);
    void CSComboBox0_Change(int index);
    void CSComboBox1_Change(int index);
    // The preview-setting switch (the double click on 基本 ② or ⑤, and SSCommand2 / SSCommand5).
    void PreviewSwitch();

    const PrtBasicSnapshot& snapshot() const { return snap_; }

    std::array<LvChoice*, 43> LvChoice1{};
    std::array<LvChoice*, 39> LvChoice3{};
    QGroupBox* SSFrame5_0 = nullptr; // 【 交換部品票 】
    LvChoice* LvChoice4 = nullptr;
    std::array<CSComboBox*, 4> CSComboBox0{};
    std::array<CSComboBox*, 12> CSComboBox1{};
    std::array<CSComboBox*, 2> CSComboBox3{};
    std::array<QLineEdit*, 10> imText1{};
    std::array<QLineEdit*, 14> imText2{};
    std::array<QPlainTextEdit*, 10> ImText3{};
    QPlainTextEdit* companyText = nullptr;     // imText1(0), multi-line
    QPlainTextEdit* runningTestText = nullptr; // imText2(8), multi-line
    std::array<OffsetAdjuster*, 50> offset2{}; // imNumber2(0)-(49) with VScroll2 / HScroll2
    std::array<ImNumber*, 20> scale2{};        // imNumber2(50)-(69)
    std::array<OffsetAdjuster*, 4> offset5{};  // ImNumber5(0)-(3)
    std::array<ImNumber*, 2> scale5{};         // ImNumber5(4), (5)
    std::array<OffsetAdjuster*, 4> ImNumber3{};
    std::array<QRadioButton*, 2> SSOption1{};
    std::array<QRadioButton*, 6> SSOption2{};
    std::array<QGroupBox*, 45> SSFrame2{};
    QGroupBox* SSFrame0 = nullptr; // ServicePanel
    std::array<QPushButton*, 2> SSCommand0{};
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand5 = nullptr;
    QTabWidget* SSTab2 = nullptr;
    QGroupBox* SSFrame4 = nullptr;
    QLabel* oneLineLabel = nullptr; // Label1(1), beside the boxes printed on one line
    QLabel* remarksNote = nullptr;  // what the expiry in the remarks column leaves of the remark lines

protected:
    void fill() override;
    ScreenOutcome<> registerAll() override;
    QList<ini::ProfileKey> shownKeys() override;
    void afterTabSwitch(int tab) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildBasic1();
    QWidget* buildOffsets();
    QWidget* buildResults();
    QWidget* buildRemarks();
    QWidget* buildParts();
    void buildServicePanel();
    // The entries of the lists whose items depend on the installation (filled at the first activation).
    void fillLists();
    // Each control's value into the snapshot as it changes, and the snapshot onto the controls.
    void followValues();
    void connectRules();
    void apply();
    template <typename F> void rule(F&& f);
    void panelBack();
    // The record-book kind and the process-list kind the registration writes: the panel's choice, else
    // the stored ones.
    void memoryValues();

    PrtBasicSnapshot snap_;
    PrtBasicContext ctx_;
    bool applying_ = false;
    std::array<QString, 45> frame2Captions_;
    std::optional<int> panelKind_; // the record-book kind chosen on the kind panel, until registered
};

} // namespace lm::setup
