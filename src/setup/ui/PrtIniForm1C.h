#pragma once
// 印字環境-重量税・自賠責・ＳＫ関連: the weight-tax slip, the compulsory-insurance application with its tally
// and the e-JiBAi link, the diagnosis sheet with the schedule and the direct mail. The widget shows its
// snapshot (prtini_tax.h) and forwards each choice to its rule; 登録 writes every key in one batch.

#include "setup/prtini_tax.h"
#include "setup/ui/PrtIniFrame.h"

#include <array>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace lm
{
class CSComboBox;
class LvChoice;
class OffsetAdjuster;
} // namespace lm

namespace lm::setup
{

class LayoutPicker;

class PrtIniForm1C : public PrtIniFrame
{
    Q_OBJECT
public:
    PrtIniForm1C();

    void SSPanel12_Click(int index);

    const PrtTaxSnapshot& snapshot() const { return snap_; }

    // 重量税
    QPlainTextEdit* ImText7_0 = nullptr;
    QLineEdit* ImText7_1 = nullptr;
    std::array<LvChoice*, 5> LvChoice7{}; // element 2 unused
    CSComboBox* CSComboBox7 = nullptr;
    std::array<OffsetAdjuster*, 4> ImNumber7{};
    // 自賠責保険
    std::array<LvChoice*, 7> LvChoice11{};
    std::array<QLineEdit*, 3> ImText11{};
    std::array<CSComboBox*, 2> CSComboBox11{};
    QPushButton* SSCommand2 = nullptr;
    std::array<QGroupBox*, 14> SSFrame11{}; // 2, 3 JA boxes, 12 e-JiBAi
    std::array<OffsetAdjuster*, 4> ImNumber11{};
    // サクレム
    std::array<LvChoice*, 7> LvChoice12{};
    std::array<QPushButton*, 3> SSPanel12{};
    QLineEdit* imText12_0 = nullptr;
    QPlainTextEdit* imText12_1 = nullptr;
    std::array<QGroupBox*, 13> SSFrame12{}; // 2 使用する様式, 3 offsets, 4 diagnosis, 5 schedule
    std::array<OffsetAdjuster*, 10> ImNumber12{};
    LayoutPicker* picker = nullptr;

protected:
    void fill() override;
    ScreenOutcome<> registerAll() override;
    QList<ini::ProfileKey> shownKeys() override;

private:
    QWidget* buildTax();
    QWidget* buildInsurance();
    QWidget* buildSindan();
    QWidget* buildDm(QWidget* parent);
    // Runs a rule over the snapshot and shows the outcome (not while the screen shows values).
    void onChange(const std::function<void(PrtTaxSnapshot&)>& rule);
    // Each control's value into the snapshot as it changes, and the snapshot onto the controls.
    void followValues();
    void connectRules();
    void apply();

    PrtTaxSnapshot snap_;
    PrtTaxContext ctx_;
    bool applying_ = false;
};

} // namespace lm::setup
