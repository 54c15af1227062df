#pragma once
// The conformity-certificate screen "保安基準適合証": the certificate as it will print (issue number and
// date, workshop lines, inspection date, vehicle, user, capacity, load, weight, use, insurance period),
// the values the certificate procedure needs beside it (vehicle class, expiries, final-application date,
// sticker date, three insurance rows, mileage) and the electronic frame. The screen's snapshot is the
// truth: each control hands the one value it takes into it as it changes, the rules of the certificate
// modules run over it, and the controls show it.

#include "certificate/electronic/load_hooks.h"
#include "certificate/hoteki_snapshot.h"
#include "certificate/issue/issue_flow.h"
#include "certificate/screen/hoteki_close.h"
#include "certificate/screen/hoteki_load.h"
#include "certificate/screen/hoteki_settings.h"
#include "lmstool/ui/screen.h"

#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lm
{
class ImText;
class ImDate;
class ImNumber;
class LvChoice;
class CSComboBox;
class Preview;
} // namespace lm

namespace lm::certificate
{

// What the certificate screen's commands lead to outside its own modules: the issue flow's hooks (the
// store, the prints, the checks; the preview is the screen's own) and the board.
// Handed to certificate::registerScreens, which hands it to each screen it makes. The defaults are the
// program's without its dialog and picture writer (nobody is approved, no picture written); the program
// registers app::Certificate_Links().
struct HotekiLinks {
    // The approvals' ID/password dialog and the request's picture writer (the issue flow's are handed
    // them in `issueHooks`).
    CertificatePorts ports;
    IssueHooks issueHooks = IssueHooks_Default();
    std::function<void()> Delete_Job; // the board's Delete_Job(-1, 0)
    // PRTINIT.ini read again on closing, and the settings then (unset: PrtIni_Read).
    std::function<HotekiSettings()> Settings_Reload;
    HotekiLoadHooks loadHooks = HotekiLoadHooks_Program();
};

class HotekiForm : public Screen
{
    Q_OBJECT
public:
    explicit HotekiForm(HotekiLinks links = {});
    ~HotekiForm() override;
    // The vehicle the opener hands over, before the screen loads.
    void prepare(const VehicleOpen& open) { vehicle_ = open.vehicle; }

    void Form_Load() override;
    void Form_Activate();
    void Form_Unload(int& cancel) override;
    // Esc of the planned-date panel; true when the key was used.
    bool Form_KeyDown(int keyCode);
    void Form_Resize();

    void SSCommand1_Click(int index);
    void ImNumber1_LostFocus(int index);
    // The electronic certificate: the 電子 box, the approval panels and the issuer list.
    void SSCheck4_Click(int index);
    void SSPanel4_Click(int index);
    void CSComboBox2_Click();
    void CSComboBox2_Change();
    void Timer1_Timer();
    // A button of the preview window: the other sheet, print, or close.
    void Preview_PrevBtnClick(int BtnNo);

    // The control events of the screen (HotekiForm_events.cpp): each runs its rule over the snapshot
    // and puts the result back.
    void CSComboBox1_Click(int index);
    void KindCheck_Click(int index);
    void ShortenedCheck_Click();
    void OdoCheck_Click();
    void Channel_Click(int index);
    void InsRow_Click(int index);
    void PlanOk_Click();
    void HelpButton_Click(int index);
    // Opens the selection list of imText1(index) (Down arrow, "0", mouse press).
    void NameList_Open(int index);

    // The screen's values as the controls have handed them in; take() puts a changed snapshot back and
    // shows it.
    const HotekiSnapshot& snapshot() const { return snap_; }
    void take(const HotekiSnapshot& snap);
    HotekiState& state() { return snap_.s; }
    const HotekiSettings& settings() const { return set_; }
    // The first activation has filled the screen.
    bool filled() const { return !snap_.s.FirstActivate; }
    Preview* preview() const { return preview_.get(); }

    // Controls, by the names and indexes of the screen.
    std::array<ImText*, 13> imText1{};
    ImText* ImText5 = nullptr;
    std::array<ImNumber*, 10> ImNumber1{};
    std::array<ImNumber*, 2> imNumber2{};
    std::array<ImDate*, 9> imDate1{};
    ImDate* ImDate2 = nullptr;
    ImDate* ImDate10 = nullptr;
    std::array<CSComboBox*, 5> CSComboBox1{};
    CSComboBox* CSComboBox2 = nullptr;
    LvChoice* LvChoice1 = nullptr;
    std::array<LvChoice*, 4> LvChoice2{}; // 1-3
    std::array<QCheckBox*, 4> SSCheck1{};
    QCheckBox* SSCheck2 = nullptr;
    QCheckBox* SSCheck3 = nullptr;
    std::array<QCheckBox*, 2> SSCheck4{};
    std::array<QRadioButton*, 2> SSOption1{};
    std::array<QLabel*, 9> SSPanel1{};        // 0 plate, 1 order number, 2 kind letter, 3 designation number
    std::array<QGroupBox*, 9> SSPanel1Rows{}; // 5 requester, 6-8 insurance rows
    std::array<QLabel*, 2> SSPanel2{}, SSPanel3{};
    std::array<QPushButton*, 4> SSPanel4{};
    std::array<QLabel*, 5> Label3{};
    // Caption labels by their index (null where the screen has none): 1, 2 the certificate titles,
    // 4 交付, 5-6 workshop, 7-9 the phrase, 12 the inspectors, 13-31 the certificate's captions, 32-43
    // the insurance rows (41-43 their place marks), 44-48 the procedure's dates and mileage, 50-53.
    std::array<QLabel*, 54> Label1{};
    QLabel* Label1_12 = nullptr; // inspectors of the visit (Label1(12))
    QLabel* Label2 = nullptr;    // order-number caption
    std::array<QGroupBox*, 2> SSFrame1{};
    QGroupBox* SSFrame2 = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QPushButton*, 8> SSCommand1{};
    std::array<QPushButton*, 9> SSCommand2{}; // by place 1-3: 消去, ↑, ↓
    QPushButton* SSCommand3 = nullptr;
    std::array<QPushButton*, 3> SSCommand4{}; // help: fewer numbers, more numbers, the final date
    QTimer Timer1;
    QTimer LockTimer; // renews the print lock while the screen is open

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What was typed was stored (or dropped with the clerk's word): the screen closes without asking.
    void closeByOutcome() override;
    void waitedForNothing() override;

private:
    VehicleRef vehicle_; // the vehicle the screen works on, as handed over
    const HotekiLinks links_;
    void build();
    QWidget* buildTitleRow();
    QWidget* buildPhraseRow();
    QGroupBox* buildCertificateFrame();
    QGroupBox* buildElectronicFrame();
    QWidget* buildButtons();
    void closeScreen();
    void showWaiting();
    void applyIssueOutcome(const HotekiSnapshot& snap, const std::array<QString, 13>& textsBefore,
                           const ScreenOutcome<HotekiControl>& outcome);
    IssueHooks issueHooks();
    void paintApprovals(const HotekiFields& f);
    void paintRequiredMarks(const HotekiFields& f);
    void placeAtTop();

    // Values in (HotekiForm_values.cpp): each control's change hands its one value into the snapshot;
    // a list and a number box settle on a value of their own once assigned, and hand that back.
    void followValues();
    void takeText(size_t index);
    void takeNumber(size_t index);
    void takeMileage(size_t index);
    void takeList(size_t index);
    void takeIssuer();
    // The events of the lists' drop-downs (whether each is open); true for a drop-down's event.
    bool listDropped(QObject* watched, QEvent* event);
    // The snapshot's fields on the controls (every control is assigned where it shows something else).
    void showFields(const HotekiFields& f);
    // Which command buttons hold a place in the row, taken as the screen first shows its fields.
    bool buttonsPlaced_ = false;
    std::array<bool, 8> buttonPlaced_{};

    // Event wiring and the state -> widgets side (HotekiForm_events.cpp).
    void wireEvents();
    bool controlEvent(QWidget* w, QEvent* event);
    bool escapeKey();
    void applyStates(const HotekiFields& f);
    void placeInsuranceRows(const HotekiFields& f);
    void chainInsuranceRows(const std::array<int, 3>& panels);
    void applyRequests();
    // Runs a rule over the snapshot and puts the result back; `later` defers it until the focus change
    // under way is complete (the controls have taken what was typed).
    void runRule(const std::function<void(HotekiSnapshot&)>& rule, bool later = false);
    // Runs `work` over `snap`, a copy of the screen's values: each message the work shows finds the
    // controls showing the values as the work has them at that moment (the fields filled so far, the
    // marks of a check), not as they stood before it began.
    void showingValues(HotekiSnapshot& snap, const std::function<void()>& work);
    // The texts of imText1 as the snapshot holds them; take() with the texts before a rule compares them.
    std::array<QString, 13> fieldTexts() const;
    void take(const HotekiSnapshot& snap, const std::array<QString, 13>& textsBefore);
    // A list field's text now "0", typed or put there by the program: the beep, then its list.
    void nameListChanged(int index);

    QGridLayout* insRows_ = nullptr; // the insurance-row panels by place, their buttons beside
    std::array<int, 3> tabPanels_{}; // the row panels by place as the Tab order has them
    bool applying_ = false;          // the controls are being set from the snapshot: no rule runs
    bool loading_ = false;           // the first activation is filling the screen

    HotekiSnapshot snap_;
    HotekiSettings set_;
    std::unique_ptr<Preview> preview_;
    bool closed_ = false;
};

} // namespace lm::certificate
