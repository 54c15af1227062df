#pragma once
// 測定キー入力: what the inspection line does not measure, entered for the selected job's completion
// inspection: the eight key items with their judgement, tread, pads and brake locks, the completion marks
// on the record-book picture with the dates and the mileage, the noise class of the vehicle and the road
// test. The widget binds the plain state of sokkey_open, sokkey_keys, sokkey_panel and sokkey_register.

#include "base/board_selection.h"
#include "lmstool/ui/screen.h"
#include "measure/gauge_link.h"
#include "measure/sokkey_moves.h"
#include "measure/sokkey_shown.h"
#include "measure/sokkey_state.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;

namespace lm
{
class ImDate;
class ImNumber;
class LvChoice;
} // namespace lm

namespace lm::measure
{

class SokkeyForm : public Screen
{
    Q_OBJECT
public:
    // The screen whose tread and pad fields the gauge link fills through `gauge`.
    explicit SokkeyForm(GaugePorts gauge = {}, BoardSelectionPorts board = {});

    void Form_Load() override;
    // How it opens (0 from the menu, 1 after a completion print), handed over before it loads.
    void prepare(const HandOverOf<ScreenId::SokkeyForm>& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    void LvChoice1_Change(int index);
    void Keys_Judge();
    void ImNumber1_LostFocus(int index);
    void SSTab1_Click(int previous);
    void SSTab2_Click();
    void SSCheck3_Click(int index);
    void Label2_Click(int index);
    void SSCommand2_Click(int index);
    void imNumber2_Change();
    void SSCheck1_Click();
    void SSPanel4_Click(int index);
    void LvCheck1_Change(int index);
    void ImNumber4_Change();
    void SSCommand1_Click(int index);
    void iCheck2_Change(int index);
    void iCheck3_Change(int index);
    void ImText4_Change();
    // Focus colours, the gauge link's target, the opacity readings taken again, and the Enter key of the
    // measured-value fields, the option groups, the dates and the mileage.
    void ImNumber1_GotFocus(int index);
    void ImNumber1_KeyPress(int index, int keyAscii);
    void LvChoice1_KeyPress(int index, int keyAscii);
    void imDate1_GotFocus(int index);
    void imDate1_KeyPress(int index, int keyAscii);
    void imNumber2_GotFocus();
    void imNumber2_LostFocus();
    void imNumber2_KeyPress(int keyAscii);

    QTabWidget* SSTab1() const { return SSTab1_; }
    QTabBar* SSTab2() const { return SSTab2_; }
    LvChoice* LvChoice1(int i) const { return LvChoice1_[size_t(i)]; }
    ImNumber* ImNumber1(int i) const { return ImNumber1_[size_t(i)]; }
    ImNumber* ImNumber4(int i) const { return ImNumber4_[size_t(i)]; }
    QLabel* Label2(int i) const { return Label2_[size_t(i)]; }
    QCheckBox* SSCheck1() const { return SSCheck1_; }
    QCheckBox* SSCheck3(int i) const { return SSCheck3_[size_t(i)]; }
    QLabel* SSPanel3(int i) const { return SSPanel3_[size_t(i)]; }
    LvChoice* iCheck3(int i) const { return iCheck3_[size_t(i)]; }
    ImNumber* imNumber2() const { return imNumber2_; }
    QPushButton* SSCommand1(int i) const { return SSCommand1_[size_t(i)]; }
    QPushButton* SSCommand2(int i) const { return SSCommand2_[size_t(i)]; }
    QGroupBox* SSFrame1(int i) const { return SSFrame1_[size_t(i)]; }
    QLabel* Label1(int i) const { return Label1_[size_t(i)]; }
    QLabel* Label3(int i) const { return Label3_[size_t(i)]; }
    LvChoice* LvCheck1(int i) const { return LvCheck1_[size_t(i)]; }
    LvChoice* iCheck2(int i) const { return iCheck2_[size_t(i)]; }
    QRadioButton* SSOption1(int i) const { return SSOption1_[size_t(i)]; }
    ImDate* imDate1(int i) const { return imDate1_[size_t(i)]; }
    QPlainTextEdit* ImText4() const { return ImText4_; }
    QPushButton* SSPanel4(int i) const { return SSPanel4_[size_t(i)]; }
    QLabel* SSPanel1(int i) const { return SSPanel1_[size_t(i)]; }
    QLabel* Picture1(int i) const { return Picture1s_[size_t(i)]; }
    QLabel* SSPanel2() const { return SSPanel2_; }
    const SokkeyState& state() const { return s_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const GaugePorts gauge_;
    const BoardSelectionPorts board_; // the job the board has selected: its plate as the board shows it
    HandOverOf<ScreenId::SokkeyForm> open_;
    void buildItems(QWidget* tab);
    void buildTyres(QWidget* tab);
    void tyreTabOrder();
    void buildMarks(QWidget* tab);
    void buildNoise(QWidget* tab);
    void buildRoadTest(QWidget* tab);
    void showState();
    // Each control's value, and what the program sets on it, into the state as it changes.
    void followValues();
    void takeSmokeText();
    SokkeyView view() const;
    void apply(const SokkeyRequest& r);
    void focusOn(QWidget* w, Qt::FocusReason why, bool select);
    void windowActivated();
    void showMarks();
    void closeScreen();
    // Stored: closing asks nothing.
    void closeByOutcome() override
    {
        entriesSaved();
        closeScreen();
    }
    bool markSelected(int i) const;
    bool askSmoke();
    void askDateOrder();
    void showLocks(const LockShown& locks);
    void showLampSystem();
    void startGaugeLink();
    void timingCheck(bool tyre);
    void keepTimings();
    bool enterKey(QObject* watched);
    void showTips();
    void connectFields();
    bool fieldEvent(QObject* watched, QEvent* event);
    void restartReadings(int index);
    void showSmokeGroupTip();
    void buildClassCaptions();
    void MarkColor_Reset();

    SokkeyState s_;
    bool firstActivate_ = true;
    bool filling_ = true;
    bool classBusy_ = false;
    bool tabBusy_ = false;
    bool kindBusy_ = false; // the brake-kind boxes set each other
    bool odoAuto_ = false;
    int markCount_ = 23;
    QString frame15Caption_;

    QTabWidget* SSTab1_ = nullptr;
    QTabBar* SSTab2_ = nullptr;
    std::array<QGroupBox*, 24> SSFrame1_{};
    std::array<LvChoice*, 8> LvChoice1_{};
    std::array<ImNumber*, 34> ImNumber1_{};
    std::array<LvChoice*, 4> LvCheck1_{};
    std::array<LvChoice*, 28> iCheck2_{};
    std::array<LvChoice*, 10> iCheck3_{};
    std::array<QPushButton*, 6> SSPanel4_{};
    std::array<QRadioButton*, 6> SSOption1_{};
    std::array<QLabel*, 46> Label2_{};
    QLabel* Label2Hint_ = nullptr;
    QLabel* Picture1_ = nullptr;
    std::array<QLabel*, 7> Picture1s_{}; // 0 注意, 1 the record-book picture, 2 情報, 3-6 the gauge link
    std::array<QLabel*, 46> Label1_{};
    std::array<ImDate*, 2> imDate1_{};
    ImNumber* imNumber2_ = nullptr;
    QCheckBox* SSCheck1_ = nullptr;
    std::array<QPushButton*, 5> SSCommand2_{};
    std::array<QCheckBox*, 14> SSCheck3_{};
    std::array<QLabel*, 65> SSPanel3_{};
    std::array<ImNumber*, 3> ImNumber4_{};
    QPlainTextEdit* ImText4_ = nullptr;
    std::array<QLabel*, 43> Label3_{}; // 29-42: the captions of the noise classes
    QString SavedBackColor2_;          // style of the focused number field before its highlight
    LvChoice* iCheck4_ = nullptr;
    std::array<QPushButton*, 4> SSCommand1_{};
    std::array<QLabel*, 2> SSPanel1_{};
    QLabel* SSPanel2_ = nullptr;
    // The focus a rule asked for while the window was not active.
    QPointer<QWidget> pendingFocus_;
    Qt::FocusReason pendingReason_ = Qt::OtherFocusReason;
    bool pendingSelect_ = false;
};

} // namespace lm::measure
