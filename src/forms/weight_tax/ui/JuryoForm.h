#pragma once
// The weight-tax slip screen "重量税納付書": a facsimile of the regional slip filled from the job (years of
// validity, use, vehicle class and weights, inspection kind, submission date, the user's name and address,
// the company block), the rate table, the reductions, the registration stamp, the computed tax, and the
// print button that prints the slip and records it. The widget builds the controls, copies them into the
// screen's snapshot, runs the rules of juryo_screen and shows the snapshot again.

#include "forms/weight_tax/juryo_screen.h"
#include "lmstool/ui/screen.h"

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lm
{
class CSComboBox;
class ImDate;
class ImNumber;
class ImText;
} // namespace lm

namespace lm::forms
{

class JuryoForm : public Screen
{
    Q_OBJECT
public:
    JuryoForm();

    void Form_Load() override;
    // The kind, tab or list it opens on, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::JuryoForm>& open) { open_ = open; }
    void Form_Activate();
    void Form_Unload(int& cancel) override;

    void SSCommand1_Click(int index);
    void SSPanel2_Click(int index);  // years of validity
    void SSPanel3_Click(int index);  // use
    void SSPanel4_Click(int index);  // vehicle class
    void SSPanel5_Click(int index);  // inspection kind
    void SSOption1_Click(int index); // reductions
    void SSOption2_Click(int index); // place, rate table, application method
    void ImNumber1_Change(int index);
    void ImNumber1_LostFocus(int index);
    void imNumber2_Change();
    void CSComboBox1_Change();
    // The name (1) or address (2) selector.
    void imText1_Select(int index);

    const JuryoSnap& snapshot() const { return snap_; }
    const JuryoSettings& settings() const { return set_; }
    bool filled() const { return !snap_.firstActivate; }

    // Controls, by the names and indexes of the screen.
    ImDate* imDate1 = nullptr;
    std::array<ImText*, 3> imText1{}; // 1 name, 2 address
    QPlainTextEdit* ImText3 = nullptr;
    std::array<QLabel*, 1> SSPanel1{};
    std::array<QPushButton*, 3> SSPanel2{};
    std::array<QPushButton*, 2> SSPanel3{};
    std::array<QPushButton*, 4> SSPanel4{};
    std::array<QPushButton*, 5> SSPanel5{};
    std::array<ImNumber*, 6> ImNumber1{};
    ImNumber* imNumber2 = nullptr;
    CSComboBox* CSComboBox1 = nullptr; // slip kind
    CSComboBox* CSComboBox2 = nullptr; // registration stamp
    std::array<QRadioButton*, 6> SSOption1{};
    std::array<QRadioButton*, 8> SSOption2{};
    std::array<QGroupBox*, 3> SSFrame1{}; // 1 the facsimile, 2 the slip kind
    std::array<QGroupBox*, 4> SSFrame2{}; // 0 stamp, 1 place, 2 rate table, 3 method
    std::array<QWidget*, 2> SSPanel6{};   // 0 the reduction panel, 1 減免措置
    std::array<QLabel*, 37> Label1{};
    QLabel* Label2 = nullptr;
    QLabel* Picture1 = nullptr;
    std::array<QPushButton*, 4> SSCommand1{};
    // Rows the 中部 slips hide: the 3-year box, the use boxes and the ≤2.5 t and two-wheeler rows.
    std::array<QWidget*, 2> classRowLabels{};

protected:
    void closeByOutcome() override { closeScreen(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HandOverOf<ScreenId::JuryoForm> open_;
    void build();
    QWidget* buildFacsimile();
    QWidget* buildSide();
    void fill();
    // The screen opened again on the job's rows as stored now, what was typed dropped.
    void reload();
    void capture();
    void apply();
    void applyLook();
    // Runs a rule; a database failure is reported and closes the screen.
    void runRule(const std::function<void()>& rule);
    void closeScreen();

    JuryoSnap snap_;
    JuryoSettings set_;
    bool applying_ = false;
    bool closed_ = false;
    bool opening_ = false;
    bool taxFocused_ = false;
};

} // namespace lm::forms
