#pragma once
// The follow-up maintenance screen "後日整備": a vehicle whose schedule was drawn up on the diagnosis
// screen comes back for the parts put off. The screen finds it by its registration number (typed, picked
// in the vehicle search, or handed over by the board's search), shows its header and previous visit, and
// once the total mileage is entered the judgements, marks and schedule; 登録 stores the follow-up work.

#include "lmstool/screen.h"
#include "service/screens/afm_logic.h"
#include "service/screens/skr_widgets.h"

#include <array>

class QComboBox;
class QFrame;
class QPushButton;
class QTabWidget;

namespace lm
{
class ImNumber;
class ImText;
} // namespace lm

namespace lm::service
{

class AfterMenteForm : public Screen
{
    Q_OBJECT
public:
    AfterMenteForm();

    void Form_Load() override;
    void Form_Activate();
    void SSCommand1_Click(int index);
    void imText1_Change(int index);
    // The vehicle lookup of the mileage box's focus: runs when the boxes name another vehicle.
    void Vehicle_Lookup();
    void ImNumber1_Change();
    void ImNumber1_LostFocus();
    void Combo1_Click(int index, int choice);
    void SSTab1_Click(int tab);
    void Label5_Click(int index);
    void imNumber2_LostFocus(int index);
    void Screen_Clear();

    SkrJob& job() { return job_; }
    const SkrView& view() const { return view_; }
    bool filled() const { return !firstActivate_; }
    bool vehicleLoaded() const { return vehicleLoaded_; }
    QString vehicleId() const { return vehicleId_; }
    void setAsk(SkrAsk ask) { ask_ = std::move(ask); }

    std::array<ImText*, 4> imText1{};
    ImNumber* ImNumber1 = nullptr;
    std::array<QLabel*, 14> SSPanel1{};
    std::array<QComboBox*, 4> Combo1{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QPushButton*, 2> SSCommand1{};
    QFrame* Picture6 = nullptr;
    std::array<QLabel*, 4> Label6{};
    SkrConditionFrame* conditions = nullptr;
    SkrJudgeFrame* judges = nullptr;
    SkrSchedulePanel* schedule = nullptr;
    SkrVisualTab* visual = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildHeader();
    void fillBoxes(const QString& display, const QString& storedId);
    void showHeader();
    void showAll();
    void apply(const SkrRequest& q);
    void officePick();
    void closeScreen();

    SkrJob job_;
    SkrView view_;
    SkrGridState grid_;
    SkrAsk ask_;
    QString vehicleId_;
    QString loadedId_; // the vehicle whose records the screen holds
    bool firstActivate_ = true;
    bool loading_ = false;
    bool vehicleLoaded_ = false;
    bool mileageChanged_ = false;
    bool comboResetting_ = false;
    bool cancelHover_ = false;
    bool closed_ = false;
    bool tabGate_ = false;
    bool lookingUp_ = false;
};

} // namespace lm::service
