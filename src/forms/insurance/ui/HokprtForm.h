#pragma once
// The compulsory-insurance application screen "自賠責保険申込書": a picture of the standard or the JA form
// filled from the job, the premium, insurer and code masters; the lists of period, base location, class,
// insurer, special use and rate kind; the hand entry of a free period; print, register, preview, and the
// send to e-JIBAI in place of the print. The widget builds the controls, lets each hand its value into the
// screen's snapshot as it changes, runs the rules of hokprt_screen and shows the snapshot again.

#include "forms/insurance/hokprt_screen.h"
#include "lmstool/ui/screen.h"

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lm
{
class CSComboBox;
class ImDate;
class ImNumber;
class ImText;
class LvChoice;
class Preview;
} // namespace lm

namespace lm::forms
{

class HokprtForm : public Screen
{
    Q_OBJECT
public:
    HokprtForm();
    ~HokprtForm() override;
    // The vehicle the opener hands over, before the screen loads.
    void prepare(const VehicleOpen& open) { vehicle_ = open.vehicle; }

    void Form_Load() override;
    void Form_Activate();
    void Form_Unload(int& cancel) override;

    void SSCommand1_Click(int index);
    void SSCommand5_Click(int index);
    // A list's entry taken by the user (confirmed: the list closed on it, or Enter).
    void CSComboBox1_Click(int index);
    void imDate1_LostFocus(int index);
    // The code list of the address (1), name (3) or 自事 (7) field.
    void imText1_Select(int index);
    void Preview_PrevBtnClick(int BtnNo);

    const HokprtSnap& snapshot() const { return snap_; }
    bool filled() const { return !snap_.loading; }
    Preview* preview() const { return preview_.get(); }

    std::array<ImText*, 9> imText1{};
    ImText* imText2 = nullptr;        // certificate number (standard)
    std::array<ImText*, 4> ImText3{}; // JA: certificate, branch, chassis code, cooperative
    std::array<ImDate*, 3> imDate1{}; // start, end, expiry
    ImDate* ImDate2 = nullptr;        // application date (standard)
    ImDate* ImDate3 = nullptr;        // application date (JA)
    std::array<CSComboBox*, 6> CSComboBox1{};
    std::array<ImNumber*, 3> ImNumber1{};
    std::array<ImNumber*, 2> ImNumber5{};
    LvChoice* LvChoice1 = nullptr;
    std::array<QCheckBox*, 3> SSCheck1{};
    std::array<QRadioButton*, 2> SSOption1{};
    std::array<QLabel*, 8> SSPanel1{};             // 0 registration number, 2 JA code
    std::array<QLabel*, 2> SSPanel2{}, SSPanel3{}; // 1: the order numbers
    std::array<QLabel*, 6> Label4{};               // 0-1 class lines, 2-5 agency codes
    std::array<QLabel*, 34> Label1{}; // the captions by their index (null where the screen has none)
    std::array<QGroupBox*, 8>
        SSFrame{}; // 0 standard header, 1 JA header, 2 body, 3 agency box, 4 JA code box
    std::array<QPushButton*, 4> SSCommand1{};
    std::array<QPushButton*, 2> SSCommand5{};
    QFrame* Picture5 = nullptr;

protected:
    void closeByOutcome() override { closeScreen(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    VehicleRef vehicle_; // the vehicle the screen works on, as handed over
    void build();
    QWidget* buildHeader(bool ja);
    QWidget* buildBody();
    QWidget* buildPanel();
    void fill();
    // The screen opened again on the job's rows as stored now, what was typed dropped.
    void reload();
    void markMissing();
    void followValues();
    void apply();
    void applyMode();
    void moveFocus(HokFocus focus);
    void showHandPanel();
    // Runs a rule; a database failure is reported and closes the screen.
    void runRule(const std::function<void()>& rule);
    void closeScreen();

    HokprtSnap snap_;
    HokprtSettings set_;
    std::unique_ptr<Preview> preview_;
    bool applying_ = false;
    bool closed_ = false;
    bool opening_ = false;
};

} // namespace lm::forms
