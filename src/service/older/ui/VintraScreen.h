#pragma once
// The frame of the four older-family screens: the header with the plate fields, the schedule grid over
// the engine's array with its 14 meters and month scale, the mileage and driving-style inputs, the tread
// and thickness fields, the judgement frame, the check popup, the car picture of the service-feature
// screens and the three buttons. The schedule screens load the board's job at their first activation;
// the follow-up screens take a vehicle from the board's search, the vehicle search or the typed plate
// and load it when the mileage field is entered. What the screen knows is its snapshot (vintra_snapshot.h)
// and what reads, asks, writes or prints are the commands of vintra_commands.h; this class shows what they
// leave. What differs between the four screens is their variant (one file per screen). The builders are in
// VintraScreen_build.cpp, the grid and popup events in VintraScreen_rows.cpp, the inputs' events in
// VintraScreen_inputs.cpp.

#include "lmstool/ui/screen.h"
#include "service/older/vintra_snapshot.h"

#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lm
{
class ImDate;
class ImNumber;
class ImText;
class LvGauge;
} // namespace lm

namespace lm::service
{

class SkrClickLabel;
class VintraGridModel;

class VintraScreen : public Screen
{
    Q_OBJECT
public:
    // The screen of the variant, its sheets printing through `ports`.
    VintraScreen(const VintraVariant& variant, VintraPorts ports);
    ~VintraScreen() override;

    // The follow-up screens: the vehicle picked in the board's search (the screen then asks for none).
    void prepare(const FollowOpen& open) { picked_ = open.picked; }
    // The schedule screens: the vehicle they are opened on.
    void prepare(const VehicleOpen& open) { vehicle_ = open.vehicle; }
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Recomputes and redraws one schedule row (the engine's routines call it back).
    void Data_Set1(int row);

    // Event handlers, as the controls fire them.
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void TDBGrid1_DblClick(int row, int column);
    void TDBGrid1_FirstRowChange(int firstRow);
    void Label3_Click(int index);
    void Label6_Click(int index);
    void Picture3_Click(int index);
    void Label1_Click(int index);
    void ImNumber1_Change(int index);
    void ImNumber1_GotFocus(int index);
    void ImNumber1_LostFocus(int index);
    void Number_OutOfRange(int group, int index, double typed);
    void imNumber2_Change(int index);
    void imNumber2_GotFocus(int index);
    void imText1_Change(int index);
    // `back`: the focus came back from a list, a message or another window that took it for a while
    // (controls/focus_return.h): the field was not entered, and opens no list.
    void imText1_GotFocus(int index, bool back = false);
    void ImDate2_Change(int index);

    VintraSnapshot& snapshot() { return s_; }
    VintraEngine& engine() { return s_.engine; }
    VintraGrid& grid() { return s_.grid; }
    VintraOps& ops() { return *s_.ops; }
    const VintraPopup& popup() const { return s_.popup; }
    bool closed() const { return closed_; }
    bool vehicleLoaded() const { return s_.vehicleLoaded; }
    const QString& carId() const { return s_.carId; }

    std::array<ImText*, 10> imText1{};
    ImDate* imDate1 = nullptr;
    QGroupBox* SSFrame1_1 = nullptr;
    QLabel* Label4_0 = nullptr;
    std::array<ImNumber*, 3> ImNumber1{};
    std::array<ImNumber*, 8> imNumber2{};
    std::array<QGroupBox*, 4> SSFrame3{};
    QTableView* TDBGrid1 = nullptr;
    std::array<LvGauge*, VintraLines> LvGauge1{};
    std::array<QLabel*, 19> Label2{};
    std::array<SkrClickLabel*, 30> Label3{}; // 16-29 used
    std::array<QWidget*, 3> Picture3{};
    std::array<SkrClickLabel*, 3> Label6{};
    QFrame* Picture4 = nullptr;
    QLabel* SSPanel2 = nullptr;
    std::array<QLabel*, 2> Label5{};
    std::array<ImDate*, 2> ImDate2{};
    std::array<ImNumber*, 2> ImNumber3{};
    std::array<QPushButton*, 3> SSCommand1{};
    std::array<QPushButton*, 2> SSCommand2{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, 31> Label0{};
    std::array<QLabel*, 31> itemName{}; // the item each row of the diagram stands for
    std::array<SkrClickLabel*, 31> Label1{};

protected:
    void closeByOutcome() override { closeScreen(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<PickedVehicle> picked_;
    VehicleRef vehicle_; // the vehicle a schedule screen is opened on
    void build();
    QWidget* buildHeader();
    QWidget* buildSchedule();
    QWidget* buildSide();
    QWidget* buildDiagram();
    void buildPopup(QWidget* over);
    void activate();
    void scheduleActivate();
    void followActivate();
    void loadVehicle();
    void startStyle(int32_t progress);
    void fillPlate(const QString& display, const QString& stored);
    void closeScreen();
    // Showing the snapshot: everything a load lays out, and its parts.
    void showAll();
    void showHeader();
    void showHead();
    void showDiagram();
    void showJudges();
    void showBrakes();
    void showStyles();
    void showRows();
    void refreshRow(int row);
    void refreshMeters();
    void showMileage();
    void updateDiagramTab();
    void applyPlate();
    // What the fields hold into the snapshot before a command: the wear entries and the staff.
    void readWear();
    void pick(int index);
    bool opensOnFocus(int index) const;
    static void paint(QWidget* w, qint32 back, qint32 fore);

    VintraSnapshot s_;
    bool closed_ = false; // the screen is closing: no command or event runs any more
    const VintraPorts ports_;
    VintraGridModel* model_ = nullptr;
    QWidget* meters_ = nullptr;
    QLabel* hint_ = nullptr;
    // Transient guards of the events.
    bool activating_ = false;
    bool picking_ = false;       // a pick list of a header field is open
    int pendingPick_ = -1;       // the header field whose list opens once its focus has settled
    bool cancelPending_ = false; // the pointer is on ｷｬﾝｾﾙ: the leaving field's checks are skipped
};

} // namespace lm::service
