#pragma once
// The estimate screen "概算見積書": header, vehicle, the five line groups on two tabs with their buttons
// and summary grids, the totals, the mode and command buttons, and the sub-windows laid over the grids as
// raised frames, one open at a time. The widget builds the controls, hands every event to the rules of
// est_screen and shows the screen's state again.

#include "estimates/est_screen.h"
#include "lmstool/ui/screen.h"

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace lm
{
class ButtonFocusColour;
class CSComboBox;
class ImNumber;
class Preview;
} // namespace lm

namespace lm::estimates
{

class EstGridModel;

class MitsumoriForm : public Screen
{
    Q_OBJECT
public:
    // The vehicle search of the opening: the stored and the shown ID of the vehicle picked; false when none
    // was. Unset, the screen asks in the vehicle-search dialog; tests pick without it.
    using VehiclePicker = std::function<bool(QWidget* parent, QString& storedId, QString& shownId)>;
    // The vehicle search is `pickVehicle` (unset: the vehicle-search dialog); the store and the print
    // target are `ports`.
    explicit MitsumoriForm(VehiclePicker pickVehicle = {}, EstPorts ports = EstPorts_Program());
    ~MitsumoriForm() override;

    void Form_Load() override;
    void Form_Activate();
    void Form_Unload(int& cancel) override;

    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCommand3_Click(int index);
    void SSTab1_Click();
    void SSOption1_Click(int index);
    void TDBGrid1_DblClick(int grid);
    void TDBGrid1_5_CellChanged(int row, int column);
    // A click on the 区分 cell of an other-maintenance line drops its list down; a choice lands in the
    // line at once.
    void TDBGrid1_3_Click(const QModelIndex& index);
    void CSComboBox7_Change(int index);
    void ImNumber3_6_Enter();
    void ImNumber1_Enter(int field);
    void Preview_PrevBtnClick(int btnNo);

    // Opens sub-window n at (left, top) twips with its caption; hides it.
    void SubWindow_Show(int n, int left, int top);
    void SubWindow_Hide(int n);
    // Shows the state again (after a rule changed it).
    void apply();

    EstScreen& screen() { return s_; }
    bool closed() const { return closed_; }
    bool filled() const { return !firstActivate_; }

    // Controls, by the names and indexes of the screen.
    std::array<QLabel*, 17> SSPanel1{};
    std::array<QLabel*, 4> imText1{};
    std::array<QComboBox*, 3> Combo1{};
    std::array<QPushButton*, 7> SSCommand1{};
    std::array<QPushButton*, 17> SSCommand2{};
    std::array<QPushButton*, 14> SSCommand3{};
    std::array<QTableView*, 11> TDBGrid1{};
    QTableView* TDBGrid3 = nullptr; // the pick list
    QTableView* TDBGrid4 = nullptr; // the issued estimates
    std::array<QFrame*, kWindows> Picture1{};
    std::array<QLabel*, kWindows> SSPanel3{};
    std::array<QLabel*, 25> Label1{};
    std::array<QLabel*, 10> Label2{};
    std::array<ImNumber*, 11> ImNumber1{};
    ImNumber* ImNumber3_6 = nullptr;
    QLabel* Label3_15 = nullptr;
    QLabel* Label3_16 = nullptr;
    std::array<CSComboBox*, 2> CSComboBox7{};
    std::array<QRadioButton*, 4> SSOption1{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QWidget*, 2> SSFrame2{};
    QLabel* SSPanel2_1 = nullptr;
    Preview* preview() const { return preview_.get(); }

protected:
    void closeByOutcome() override { closeScreen(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A typed field, or lines added, changed or removed in the grids since they were last shown stored.
    bool hasUnsavedEntries() const override;

private:
    const VehiclePicker pickVehicle_;
    const EstPorts ports_;
    void build();
    QWidget* buildHeader();
    QWidget* buildTotals();
    QWidget* buildGroups();
    QWidget* groupBlock(int group);
    void buildWindows();
    QFrame* windowFrame(int n);
    void applyGrids();
    void applyWindows();
    void refreshGrid(int grid);
    int currentRow(int grid) const;
    int currentColumn(int grid) const;
    void openAmountInput(int left, int top);
    EstScreenPorts screenPorts();
    void openSubWindow(int window, int row);
    void end(ScreenOutcome<> outcome);
    void closeScreen();

    EstScreen s_;
    // A tax box's Enter is on its way: its leaving is that Enter's, not a second entry.
    bool taxEnterPending_ = false;
    QHBoxLayout* plate_ = nullptr;
    std::array<EstGridModel*, 11> grids_{};
    EstGridModel* pickModel_ = nullptr;
    class PickModel;
    class IssuedModel;
    PickModel* pick_ = nullptr;
    IssuedModel* issued_ = nullptr;
    std::unique_ptr<Preview> preview_;
    ButtonFocusColour* focusColour_ = nullptr;
    bool firstActivate_ = true;
    bool opening_ = false;
    bool closed_ = false;
    bool applying_ = false;
};

} // namespace lm::estimates
