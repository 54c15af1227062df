#pragma once
// The follow-up maintenance screen "後日整備": a vehicle whose schedule was drawn up on the diagnosis
// screen comes back for the parts put off. The screen finds it by its registration number (typed, picked
// in the vehicle search, or handed over by the board's search), shows its header and previous visit, and
// once the total mileage is entered the judgements, marks and schedule; 登録 stores the follow-up work.

#include "service/screens/afm_logic.h"
#include "service/screens/after_mente.h"
#include "service/screens/ui/skr_screen.h"

#include <array>

class QPushButton;

namespace lm
{
class ImNumber;
class ImText;
} // namespace lm

namespace lm::service
{

class AfterMenteForm : public SkrScheduleScreen
{
    Q_OBJECT
public:
    AfterMenteForm();

    // The vehicle picked in the board's search (the screen then asks for none), handed before it loads.
    void prepare(const FollowOpen& open) { picked_ = open.picked; }
    void Form_Load() override;
    void Form_Activate();
    void SSCommand1_Click(int index);
    void imText1_Change(int index);
    // The vehicle lookup of the mileage box's focus: runs when the boxes name another vehicle.
    void Vehicle_Lookup();
    void ImNumber1_Change();
    void ImNumber1_LostFocus();
    void Combo1_Click(int index, int choice) override;
    void Screen_Clear();

    bool vehicleLoaded() const { return after.vehicleLoaded; }
    QString vehicleId() const { return after.vehicleId; }

    std::array<ImText*, 4> imText1{};
    ImNumber* ImNumber1 = nullptr;
    std::array<QLabel*, 14> SSPanel1{};
    std::array<QPushButton*, 2> SSCommand1{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* mileageBox() const override;
    bool editing() const override { return SkrScheduleScreen::editing() && after.vehicleLoaded; }
    // A lookup that met a database error shows nothing.
    void clearEntries() override { Screen_Clear(); }

private:
    std::optional<PickedVehicle> picked_;
    void build();
    QWidget* buildHeader();
    void fillBoxes(const QString& display, const QString& storedId);
    void showHeader();
    void showAll();
    void officePick();

    // The focus a refusal asks for.
    void applyFocus(AfterFocus focus);

    AfterMenteScreen after; // the screen's state besides the job
};

} // namespace lm::service
