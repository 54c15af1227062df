#pragma once
// The equipment screen "装備入力": a thin face over the equipment state. It mirrors the state into its
// widgets, hands every user change to the plain rules and runs the register, send, cancel and pattern
// buttons through them.

#include "jobs/equipment/soubi_register.h"
#include "jobs/equipment/soubi_state.h"
#include "lmstool/ui/screen.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QColor;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lm::jobs
{

class SoubiForm : public Screen
{
    Q_OBJECT
public:
    // The screen whose send reaches the dealer system and the line through `ports`.
    explicit SoubiForm(soubi::SoubiPorts ports = {}, QWidget* parent = nullptr);

    void Form_Load() override;
    // Entry (0) or sending (1), handed over before it loads.
    void prepare(const HandOverOf<ScreenId::SoubiForm>& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    // The buttons: 0 register, 1 send, 2 cancel, 3 pattern.
    void SSCommand1_Click(int index);
    soubi::SoubiState& state() { return s_; }

    // Controls by their form names, for the screen's tests.
    std::array<QLineEdit*, 6> imText1{};
    std::array<QDoubleSpinBox*, 8> ImNumber1{};
    std::array<QComboBox*, 4> CSComboBox1{};
    std::array<QRadioButton*, 4> SSOption1{};
    std::array<QCheckBox*, 3> LvCheck1{};
    std::array<QPushButton*, 4> SSCommand1{};
    std::array<QLabel*, 4> Label1{};
    std::array<QGroupBox*, 19> SSFrame1{};
    std::array<QLabel*, 2> SSPanel1{}; // registration number, order number

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const soubi::SoubiPorts ports_;
    HandOverOf<ScreenId::SoubiForm> open_;
    void build();
    void showState();
    void codeSelect(int index);
    void codeSelectLater(int index);
    void codeChosen(int index);
    // The set pattern and the speedometer criterion taken from their lists.
    void patternChosen(int pos);
    void speedoChosen(int pos);
    void numberChanged(int index, double value);
    void focusTarget(int focus);
    // The first field to work on: the register button once the equipment was entered, else the first item.
    void focusFirst();
    // The set-pattern list read again when the screen comes back from the set master.
    void reloadPatterns();
    // Closes the screen after an error or a finished command, asking nothing.
    void unloadForm();
    // Closes the screen as 中断 and the close box do: what the clerk entered is asked about first. False
    // when the clerk kept it open.
    bool closeWindow();
    void closeByOutcome() override { unloadForm(); }
    bool codeFieldEvent(int index, QEvent* event);
    bool comboOrOptionEvent(QObject* watched, QEvent* event);
    void highlight(QWidget* focused);
    // The four code items of the first row laid out by whether the four-wheel-steering box is shown.
    void arrangeCodeRow();
    // The road-test item in its own row, or moved up into the set pattern's place.
    void placeRunTestFrame();
    void paint(QWidget* w, const QColor& colour);

    soubi::SoubiState s_;
    bool filling_ = false;
    bool closed_ = false;
    bool selectPending_ = false;        // a code list is about to open: one list per click or entry
    std::array<QLabel*, 2> sstUnits_{}; // the "mm/m" after each side-slip row's tolerance
    QGridLayout* grid_ = nullptr;
    QHBoxLayout* codeRow_ = nullptr;
};

} // namespace lm::jobs
