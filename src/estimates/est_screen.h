#pragma once
// The estimate screen "概算見積書" as plain values and the rules of its events: the opening for a picked
// vehicle (records, service data, persons in charge, the proposed number, the header), the modes 新規 and
// 参照 with the reload of an issued estimate, the group buttons and the pick list, the registration under
// the number taken at the save, and the print on A4 (or its preview) and on the pre-printed sheet.
// MitsumoriForm copies nothing back: it shows what these functions leave and asks them what to do.

#include "base/screen_outcome.h"
#include "estimates/est_lines.h"
#include "estimates/est_print.h"
#include "estimates/est_service.h"
#include "estimates/est_windows.h"
#include "platform/env/prompter.h"
#include "store/car_model_master.h"
#include "store/estimate_tables.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::estimates
{

// Colours of the screen's buttons (red, green, blue in one value as the documents pass them).
constexpr int kRed = 255;            // the current mode, the window open
constexpr int kDarkBlue = 0xC00000;  // the other mode button
constexpr int kLightBlue = 0xFF8080; // a group button at rest
constexpr int kButtonFace = -1;      // the system's colour of button faces

struct EstVehicle {
    QString carIdDb;              // EstCarId / VehicleKey
    QString carIdDisp;            // VehicleDisp
    QString regNoDisp;            // EstRegNoDisp / VehiclePrint (an old plate class number first)
    std::array<QString, 4> boxes; // imText1(0..3)
    bool classFirst = false;
    KokyakuRec customer;
    SharyoRec vehicle;
    CarModelRec model;
    IndexRec index;
    bool hasJob = false; // EstHasJob / InShop
};

struct EstScreen {
    EstModel model;
    EstService svc;
    EstWindows windows;
    EstVehicle v;

    int mode = 0;           // EstMode: 0 new, 1 reference only, 2 change (old number), 3 copy (new number)
    int groupBtn = -1;      // EstGroupBtn
    int curGroup = -1;      // EstCurGroup
    int32_t estNo = 0;      // EstNo
    int32_t refNo = 0;      // EstRefNo
    StoredEstimate opened;  // the issued estimate as selected: a change goes only over it
    int32_t mileage = 0;    // EstMileage
    int16_t issueCount = 1; // EstIssueCount
    int16_t setupIssueCount = 1;    // what the opening found (the vehicle's latest + 1)
    QVector<EstimateHeader> issued; // the vehicle's issued estimates, oldest first
    QDate issueDate, receptionDate; // SSPanel1(1), SSPanel1(5)
    std::array<QString, 17> panel;  // SSPanel1 captions

    QStringList persons;       // Combo1(1)'s list
    int category = 0;          // Combo1(0)
    int person = -1;           // Combo1(1)
    int docKind = 0;           // Combo1(2)
    bool listsEnabled = true;  // Combo1(0), Combo1(1)
    bool editingShown = true;  // the delete, add and diagnosis buttons and the discount hint
    bool registerShown = true; // SSCommand1(3)
    std::array<int, 2> modeColor{kDarkBlue, kRed}; // SSCommand1(0), SSCommand1(1)
    std::array<int, 17> groupColor{};              // SSCommand2
    // The issued-estimate window's options: 参照後、修正, 新見積No.
    bool optModify = false, optNewNo = false;
    // The pick list of the current group.
    QVector<EstItemRow> pickRows;
    EstAmountInput amount;

    bool hasLayout = false; // EstHasLayout: 見積書.txt in the layout folder
    QString paperName;      // EstPaperName
    int digits = 7;         // EstNoDigits (2 to 10)
    int format = 0;         // EstNoFormat
    EstPrintRun printRun;
    // The lines of groups 0 to 4 as the screen last showed them new or stored: what differs from them is
    // what a close would drop.
    std::array<EstTable, kGroups> linesShown;

    EstScreen();
};

// The lines now count as shown (after a new estimate, a stored one loaded, a registration).
void EstLines_Settle(EstScreen& s);
// Lines were added, changed or removed since: the screen asks before they are dropped.
bool EstScreen_Unsaved(const EstScreen& s);

// ---- opening

// Form_Load: the pre-printed layout, the paper, the digits of the numbers.
void EstScreen_Load(EstScreen& s);
// The set-up for a vehicle picked in the vehicle search (its stored ID and the ID the search showed):
// records, service data, persons, the proposed number, the header and the issued estimates: nothing when
// the screen goes on; after the report ("概算見積書") the end of the screen. `addressFits` tells whether a
// text fits the first address panel.
std::optional<ScreenOutcome<>> EstScreen_Open(EstScreen& s, const QString& carIdDb, const QString& shown,
                                              const std::function<bool(const QString&)>& addressFits);
// The estimate number as the screen shows it.
QString EstScreen_NumberText(const EstScreen& s, int32_t number);

// ---- group buttons and the pick list

// What a click of SSCommand2(i) opens.
enum class EstGroupOpen { Nothing, PickList, ServiceWindow, ItemWindow, Diagnosis };
// The checks (reference mode, an open window, the button already chosen) and the choice: the group's
// pick list read (a failure reported under "概算見積書"; nothing opens), the window opened, the line
// deleted or group 2 filled from the diagnosis. The refusal is told through `asks`.
EstGroupOpen EstGroup_Click(EstScreen& s, int index, int currentRow, Prompter& asks = Prompter_Installed());
// What the estimate's commands open on the screen: sub-window `window` (EstWindow) over the grids for line
// `row` (the window prepares itself), the amount input at (left, top) in twips for what s.amount holds, and
// the screen shown again from the state with line grid `group` (-1 none) standing on `row`; the prompter
// that tells the clerk a refusal.
struct EstScreenPorts {
    Prompter* prompter = &Prompter_Installed();
    std::function<void(int window, int row)> openWindow;
    std::function<void(int left, int top)> openAmount;
    std::function<void(int group, int row)> showState;
};
// A group button as the screen runs it (EstGroup_Click): the window it opens, else the screen shown again
// (after a deletion on the line the grid stood on).
void EstGroupFlow_Click(EstScreen& s, int index, int currentRow, const EstScreenPorts& ports);
// A double-click on line grid `grid` at (row, column) (EstDblClick_Dispatch): the amount input of the line
// or the expense and discount windows; nothing while another window is open (on the maintenance-fee list
// only the amount input's own counts).
void EstGridFlow_DblClick(EstScreen& s, int grid, int row, int column, const EstScreenPorts& ports);
// 選択 or a double-click in the pick list: the picked row becomes a line of the current group. Returns
// the new row (-1 when nothing was picked).
int EstPick_Choose(EstScreen& s, int pickRow);
// 終了 of the pick list, 登録 and 中断 of the maintenance-fee window.
void EstPick_End(EstScreen& s);
void EstService_RegisterWindow(EstScreen& s, int d, int k);
void EstService_CancelWindow(EstScreen& s);

// ---- modes, registration and print

struct EstPorts;
// 参照: the issued estimates, or "発行済み見積書はありません。".
void EstCmd_Reference(EstScreen& s, const EstPorts& ports);
// 新規 (in a reference mode only).
void EstCmd_New(EstScreen& s);
// The issued-estimate window: an option (0 参照のみ, 1 参照後、修正, 2 旧見積No., 3 新見積No.), 選択 of an
// issued estimate (false after a report: the screen stays as it was), 中断.
void EstIssued_Option(EstScreen& s, int index);
bool EstIssued_Select(EstScreen& s, int row, const EstPorts& ports);
void EstIssued_Cancel(EstScreen& s);
// Stores the estimate of the screen (modes 0, 2, 3). True when stored; the number shown is then the
// stored one and, in modes 0 and 3, the setting 見積No. has advanced past it.
bool EstScreen_Save(EstScreen& s);

// What the estimate's commands reach outside the screen: the prompter that asks and tells the clerk, the
// store and the print target. The program's (EstPorts_Program) asks the installed prompter at each
// question, stores with EstScreen_Save, takes the screen's preview, or the printer when it is handed none,
// as the target with print::PrintTargetScope for as long as the held value lives, and opens the
// estimate's paper with print::Printer_Select. The screen is handed them at its registration; a test
// hands its own.
struct EstPorts {
    Prompter* prompter = &Prompter_Installed();
    std::function<bool(EstScreen&)> save;
    std::function<std::shared_ptr<void>(printer::PrintDevice* preview)> target;
    // The estimate's paper on the target: false when the printer cannot be chosen.
    std::function<bool()> choosePaper;
};
EstPorts EstPorts_Program();

// 登録: the question; a stored estimate closes the screen, a refused or failed one keeps it open.
ScreenOutcome<> EstCmd_Register(EstScreen& s, const EstPorts& ports = EstPorts_Program());
// 印字 (preview null) or the preview (the screen's preview object): the person in charge, the lists'
// room, the question, the save (modes 0, 2, 3; a failed save prints nothing), the printer, the pages.
ScreenOutcome<> EstCmd_Print(EstScreen& s, printer::PrintDevice* preview,
                             const EstPorts& ports = EstPorts_Program());
// A button of the preview window (0 previous, 1 next, 2 close, 3 print). Print hands on to 印字.
ScreenOutcome<> EstPreview_Button(EstScreen& s, printer::PrintDevice& preview, int btnNo,
                                  const EstPorts& ports = EstPorts_Program());
// The values the A4 page prints, and those of the pre-printed sheet.
EstPrintData EstScreen_PrintData(const EstScreen& s);

} // namespace lm::estimates
