#pragma once
// 動作環境: the operating settings of this workstation on six pages. The widget builds the controls and
// forwards their events to the page rules over its snapshot (sysini_*.h), then shows the snapshot again;
// 登録 runs the registration plan and 中断 only puts the ports back. Every close reloads the settings.

#include "lmstool/ui/screen.h"
#include "setup/setup_ports.h"
#include "setup/sysini_snapshot.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace lm
{
class CSComboBox;
class ImNumber;
} // namespace lm

namespace lm::setup
{

class SysIniForm : public Screen
{
    Q_OBJECT
public:
    // The ports of the line link are opened through the ports' `openPorts`, and the companion programs
    // reached through theirs, which the program hands in when it registers the screen (without
    // `openPorts` a registration finds the line's ports unusable).
    explicit SysIniForm(SetupPorts ports = {});

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // The first activation fills the pages.
    void Form_Activate();

    void SSCommand0_Click(int index);
    void SSTab1_Click(int page);
    void SSCommand6_Click(int index);
    // The four list buttons of page 1, on the lists of its current inner tab.
    void SSCommand2_Click(int index);
    // The port-list fetch of page 4 and its browse buttons (1 to 4).
    void SSCommand5_Click(int index);
    // A double-click on the tab strip: on page 4 with Shift and Ctrl held the link list unlocks.
    void SSTab1_DblClick(Qt::KeyboardModifiers modifiers);

    const SysIniSnapshot& snapshot() const { return snap_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QPushButton*, 2> SSCommand0{};
    // Page 0.
    std::array<CSComboBox*, 4> CSComboBox1{};   // 0 printer, 1 handheld kind, 2 jurisdiction, 3 font
    std::array<QCheckBox*, BcCount> LvCheck1{}; // index 15 stands for iCheck3(12)
    std::array<QRadioButton*, 3> SSOption1{};   // 標準, 表示用と同じ, 指定 (the form's 4-6)
    std::array<QRadioButton*, 2> LvChoice1{};   // the marks not added with the work instructions
    ImNumber* ImNumber1 = nullptr;
    std::array<QGroupBox*, 10> SSFrame1{};
    // Page 1.
    QTabWidget* SSTab2 = nullptr;
    std::array<QListWidget*, 8> List2{}; // inner tab n: 2n what exists, 2n + 1 what is chosen
    std::array<QPushButton*, 4> SSCommand2{};
    QLabel* SSPanel0 = nullptr; // the warning of page 1's inner tabs
    // Page 2.
    std::array<QCheckBox*, 19> iCheck3{};     // index 12 is LvCheck1[BcEditAfterResult] on page 0
    std::array<CSComboBox*, 3> CSComboBox3{}; // 0 years, 1 parts table, 2 work table
    std::array<ImNumber*, 3> ImNumber3{};     // 0 legal count (shown), 1 parts digits, 2 work digits
    std::array<std::array<QRadioButton*, 2>, 2> LvChoice3{};
    std::array<QGroupBox*, 11> SSFrame3{};
    QLineEdit* ImText3 = nullptr;
    // Page 3.
    QTabWidget* SSTab3 = nullptr;
    CSComboBox* CSComboBox4 = nullptr;        // the link system
    std::array<QCheckBox*, 12> iCheck4{};     // 1 parts, 2 work, 3 differences, 4 deletions; 5-11 the tools
    QLineEdit* ImText4Host = nullptr;         // ImText4(0)
    std::array<ImNumber*, 2> ImNumber4{};     // port, time-out
    QLineEdit* ImText4Log = nullptr;          // ImText4(3)
    QLineEdit* ImText4Eco = nullptr;          // ImText4(6)
    QLineEdit* ImText4Reader = nullptr;       // ImText4(7)
    std::array<QPushButton*, 6> SSCommand4{}; // 0 log, 3 eco, 4 reader browse; 5 photo settings
    QPushButton* SSCommand4Log = nullptr;     // SSCommand4(0)
    std::array<std::array<QRadioButton*, 4>, 3> ReaderOption{}; // the scanner's SSOption1 to SSOption3
    std::array<QGroupBox*, 8> SSFrame4{};
    QLabel* Label7 = nullptr; // the note of the past-visit option
    // Page 4.
    CSComboBox* CSComboBox5 = nullptr;
    std::array<QRadioButton*, 2> LvChoice5{};
    std::array<QCheckBox*, LoCount> iCheck5{};
    std::array<ImNumber*, 3> ImNumber5{}; // 0 line port, 1 second port, 2 maximum reservations
    std::array<QLineEdit*, 4> ImText5{};
    std::array<QLabel*, 4> Label5f{}; // the captions of the shared folders over ImText5
    std::array<QGroupBox*, 7> SSFrame5{};
    std::array<CSComboBox*, 2> PortList{};    // CSComboBox5(1), (2)
    std::array<QPushButton*, 5> SSCommand5{}; // 0 port fetch, 1-4 the folder browse buttons
    QGroupBox* SSPanel5 = nullptr;            // the modem warning
    QLabel* Label5Fetch = nullptr;            // Label5(4) beside the fetch button
    QTimer* Timer0 = nullptr;
    // Page 5.
    std::array<QLineEdit*, 2> ImText6{};      // backup destinations: 0 database, 1 settings files
    std::array<QPushButton*, 2> SSCommand6{}; // their browse buttons
    std::array<QCheckBox*, 6> iCheck6{};      // 0 exit button, 1 backup at exit, 2 removable, 5 confirm
    QCheckBox* iCheck6Share = nullptr;
    QCheckBox* iCheck6Compact = nullptr;
    QLineEdit* ImText6Share = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A fill that failed in the first activation closes the screen once the activation has returned.
    void closeByOutcome() override;

private:
    const SetupPorts ports_;
    void build();
    QWidget* buildBasic();
    QWidget* buildMasters();
    QWidget* buildTools();
    QWidget* buildAids();
    QWidget* buildLink();
    QWidget* buildLine();
    QWidget* buildShare();
    void connectEvents();
    // Each control's value into the snapshot as it changes, and the snapshot onto the controls.
    void followValues();
    void apply();
    // Runs one rule over the snapshot, then shows it (not while the controls are being shown).
    template <class F> void rule(F&& f);

    // The tooltips of the folder boxes and their browse buttons: the box's label and "を指定して下さい".
    void folderTips();
    // Puts the focus in the box a refused registration named.
    void showFetchLook();

    SysIniSnapshot snap_;
    // The handheld kind and the link entry as last shown: the same entry chosen again is no change.
    QString kindShown_, linkShown_;
    bool closed_ = false;
    bool firstActivation_ = false;
    bool filled_ = false;
    bool applying_ = false;
};

} // namespace lm::setup
