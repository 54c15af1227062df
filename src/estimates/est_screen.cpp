/*
 * Runs the estimate screen as functions over one EstScreen value, which holds the vehicle, the
 * lines, the mode, the panels and the print state. EstScreen_Load sets paper, number form and tax
 * settings first; EstScreen_Open then reads the vehicle's records and builds the header from them.
 * Clicks change that state and say which window opens, through a returned value or the
 * EstScreenPorts callbacks. Questions, the save and printing go through EstPorts. The mode decides
 * whether lines may be edited, which number a save takes and whether printing stores first.
 */
#include "estimates/est_screen.h"

#include "base/config_paths.h"
#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "estimates/est_preprinted.h"
#include "estimates/est_stored.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/mitsumori_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "store/job_db.h"
#include "store/service_table.h"
#include "store/shashu_table.h"
#include "vehicle/vehicle_id.h"

#include <QFileInfo>

namespace lm::estimates
{

namespace
{

const QString kScreenTitle = QStringLiteral("概算見積書");
// The paper's forms of its dates.
const QString kPaperDate = QStringLiteral("gggee年mm月dd日");
const QString kPaperMonth = QStringLiteral("gggee年mm月");
const QString kPaperYear = QStringLiteral("gggee年");
const QString kPaperDoc = QStringLiteral("概算見積書");
constexpr int kPaperIndex = 25;

// Turns a store result into an exception. The names in the error come from storeState(), so call
// this straight after the access it judges.
void check(DbResult r)
{
    if (r != DbOk)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

QString dateText(const QDate& d)
{
    // An invalid date gives an empty text, so a panel without a date stays blank.
    return d.isValid() ? DateForm_Text(QVariant(d)) : QString();
}

// The vehicle's first registration in the kind it shows in.
DateKind firstRegKind(const EstVehicle& v)
{
    return FirstRegistration_Kind(v.model.・種別, v.vehicle.初度登録月無効);
}

// Brings both forms of "no date", an invalid value and the database's zero date, down to a null
// QDate, so callers need only isValid().
QDate dateOf(const QDateTime& dt)
{
    return dt.isValid() && dt != dao::zeroDate() ? dt.date() : QDate();
}

int32_t labourRate()
{
    // A missing key gives a rate of 0.
    return ini::GetPrivateProfileInt(settings::sysinit::kService, settings::sysinit::kLabourRate, 0,
                                     cfgpath::join(settings::paths().DataDir, settings::sysinit::kFileName));
}

// Fills s.v and the two service records. A missing customer, vehicle or service schedule throws a
// DbError; a missing service estimate or index record is accepted. EstScreen_Open catches the
// error and ends the screen.
void readRecords(EstScreen& s, ServiceRec& diagnosis, ServiceEstRec& serviceEstimate)
{
    EstVehicle& v = s.v;
    int quiet = 0;
    v.customer = KokyakuRec{};
    v.customer.車両ID = v.carIdDisp;
    check(Kokyaku_Access(ModeRead, v.customer, quiet));
    v.vehicle = SharyoRec{};
    v.vehicle.車両ID = v.carIdDisp;
    check(Sharyo_Access(ModeRead, v.vehicle, quiet));
    // Only the shown and printed number is rearranged for an old plate. carIdDisp keeps its form,
    // because it is the key for the reads here and the source of carIdDb.
    v.regNoDisp = v.vehicle.旧ナンバープレート != 0 ? FixedField_Rearrange(v.carIdDisp, false) : v.carIdDisp;
    ShashuRec shashu;
    v.model = CarModelRec{};
    // Takes the vehicle record as input, so it must follow the read of v.vehicle.
    JobCarModel_Read(v.carIdDisp, v.vehicle, shashu, v.model);
    // The service schedule must exist (its accessor says which vehicle it lacks); the service estimate may
    // not.
    diagnosis = ServiceRec{};
    diagnosis.車両ID = v.carIdDisp;
    serviceEstimate = ServiceEstRec{};
    serviceEstimate.車両ID = v.carIdDisp;
    check(Service_Access(ModeRead, diagnosis, serviceEstimate, quiet, QString(), -1, -1));
    // This second read is for the estimate and is judged separately, so that only here DbNotFound
    // passes. Any other failure still throws.
    const DbResult est = Service_Access(ModeRead, diagnosis, serviceEstimate, quiet, QString(), 0, 0);
    if (est != DbNotFound)
        check(est);
    v.index = IndexRec{};
    v.index.車両ID = v.carIdDisp;
    const DbResult onBoard = Index_Access(ModeRead, v.index, quiet);
    if (onBoard != DbNotFound)
        check(onBoard);
    // Only DbOk and DbNotFound get this far, so false means the vehicle has no index record, not
    // that the read failed.
    v.hasJob = onBoard == DbOk;
}

// The first address panel takes the longest head that fits with a blank after it; the rest goes below.
void splitAddress(EstScreen& s, const std::function<bool(const QString&)>& fits)
{
    const QString address = s.v.customer.依頼者住所;
    // Starts from the whole address and drops one character at a time from the end. If 12 of 20
    // characters fit with the blank, panel 3 gets those 12 and panel 4 the other 8. If none fit,
    // panel 3 is a single blank and the whole address goes below; without a `fits` function it all
    // stays in panel 3.
    int n = int(address.size());
    while (n > 0 && fits && !fits(address.left(n) + u' '))
        --n;
    s.panel[3] = address.left(n) + u' ';
    if (n < address.size())
        s.panel[4] = address.mid(n) + u' ';
}

// Needs s.v filled by readRecords and s.mileage already set, since it only turns them into panel
// texts. The two dates are also kept as QDate, because the papers and the save need the values and
// not the screen's wording.
void fillHeader(EstScreen& s, const std::function<bool(const QString&)>& addressFits)
{
    const EstVehicle& v = s.v;
    s.issueDate = env::now().date();
    s.panel[1] = dateText(s.issueDate);
    s.panel[16] = QString::number(s.mileage) + QStringLiteral(" km");
    s.panel[2] = v.customer.依頼者 + QStringLiteral("　　様");
    splitAddress(s, addressFits);
    s.receptionDate = dateOf(v.customer.受付日[0]);
    s.panel[5] = dateText(s.receptionDate);
    s.panel[10] = v.model.型式;
    if (const auto name = CodeList_Name(QStringLiteral("車名"), v.model.車名コード))
        s.panel[11] = name->trimmed();
    // The common name follows the maker's name after two blanks.
    if (!v.model.通称名.isEmpty())
        s.panel[11] = s.panel[11] + QStringLiteral("  ") + v.model.通称名;
    const QDate first = dateOf(v.vehicle.初度登録);
    s.panel[12] = first.isValid() ? DateForm_Text(QVariant(first), firstRegKind(v)) : QString();
    s.panel[13] = v.model.原動機型式.trimmed();
    s.panel[14] = v.vehicle.車台番号;
    // The designation is padded to five digits: 1234 with class part 005 reads 01234-005. One that
    // starts with 9, such as 91234, leaves the panel empty.
    const QString designation =
        vb::Format(QVariant(v.vehicle.型式指定), QStringLiteral("00000")) + u'-' + v.vehicle.類別区分;
    s.panel[15] = designation.startsWith(u'9') ? QString() : designation;
}

// The lists and colours of a new estimate, and the number proposed.
void showNew(EstScreen& s)
{
    // Callers must have reset the model and set estNo beforehand: the number panel is built from
    // estNo here, and the last step takes the present lines as the state with nothing unsaved.
    s.mode = 0;
    s.modeColor = {kDarkBlue, kRed};
    s.registerShown = true;
    s.editingShown = true;
    s.listsEnabled = true;
    s.category = 0;
    // Nobody is chosen yet, and EstCmd_Print refuses a new estimate until somebody is.
    s.person = -1;
    s.panel[0] = EstScreen_NumberText(s, s.estNo);
    EstLines_Settle(s);
}

QString personText(const EstScreen& s)
{
    // No choice (-1) or an index outside the list gives an empty name, which EstCmd_Print tests
    // for.
    return s.person >= 0 && s.person < s.persons.size() ? s.persons[s.person] : QString();
}

void reportCurrent(const DbError& e, const QString& title)
{
    // DbError_Report is given only the title, so the error has to be made the current one first.
    e.raise();
    DbError_Report(title);
}

QString pickCaption(int group)
{
    // Indexed by group number. Group 2 has an empty entry to keep the later ones in place, and
    // value() gives an empty text for a number outside the list.
    static const QStringList kCaptions{
        QStringLiteral("　基本料金項目選択"), QStringLiteral("　諸費用項目選択"), QString(),
        QStringLiteral("　その他項目選択"), QStringLiteral("　値引き項目選択")};
    return kCaptions.value(group);
}

// The screen's panels with its dates in the forms the papers print.
std::array<QString, 17> paperPanels(const EstScreen& s)
{
    // Works on a copy, so the screen keeps its own date wording. Only panels 1, 5 and 12 are
    // replaced.
    std::array<QString, 17> panel = s.panel;
    panel[1] = s.issueDate.isValid() ? ImDate_Format(QVariant(s.issueDate), kPaperDate) : QString();
    panel[5] = s.receptionDate.isValid() ? ImDate_Format(QVariant(s.receptionDate), kPaperDate) : QString();
    // A vehicle whose first registration shows by year alone prints without the month; any other
    // prints year and month.
    panel[12] = ImDate_Format(QVariant(dateOf(s.v.vehicle.初度登録)),
                              firstRegKind(s.v) == DateKind::Year ? kPaperYear : kPaperMonth);
    return panel;
}

EstPreprintData preprintData(const EstScreen& s)
{
    EstPreprintData d;
    d.customer = s.v.customer.依頼者;
    d.address = s.v.customer.依頼者住所;
    d.phone = s.v.customer.依頼者電話;
    const std::array<QString, 17> paper = paperPanels(s);
    // The dates come from the paper forms, while car name, model and type designation are taken as
    // the screen shows them.
    d.issueDate = paper[1];
    d.hasJob = s.v.hasJob;
    d.delivery = s.v.index.完成予定;
    d.office = s.v.boxes[0];
    d.regNo = s.v.regNoDisp;
    d.chassis = s.v.vehicle.車台番号;
    d.carName = s.panel[11];
    d.model = s.panel[10];
    d.firstRegistration = paper[12];
    d.typeDesignation = s.panel[15];
    d.vehicleKind = s.v.model.・種別;
    d.mileage = s.mileage;
    d.company = settings::prtIni().KirokuboCompany;
    d.person = personText(s);
    return d;
}

// The paper pages, one print job each, the next sheet confirmed before each further page.
ScreenOutcome<> printPaperPages(EstScreen& s, const EstPorts& ports)
{
    // The pre-printed sheet is a single call with no page loop. An unreadable layout aborts the
    // print job and tells the clerk before the screen closes.
    if (s.hasLayout) {
        try {
            print::Layout_Load(QStringLiteral("見積書"), false);
        } catch (const print::LayoutError&) {
            print::Print_AbortDoc();
            Msg_Exclamation(*ports.prompter,
                            print::layoutFilePath(QStringLiteral("見積書")) + QStringLiteral("が読めません｡"),
                            QStringLiteral("見積書印字"), 0);
            return ScreenOutcome<>::close();
        }
        EstPrint_Preprinted(preprintData(s));
        return ScreenOutcome<>::close();
    }
    // Collected once before the loop, so all pages of one estimate carry the same header values.
    const EstPrintData data = EstScreen_PrintData(s);
    // Est_PrintPage returns false while pages remain. The page number then moves on, the clerk is
    // asked for the next sheet, and the paper is chosen again before the next page prints.
    while (!Est_PrintPage(s.printRun, s.model, data)) {
        ++s.printRun.page;
        Msg_Exclamation(*ports.prompter,
                        QString::number(s.printRun.page) + QStringLiteral("枚目の概算見積書を印字します｡") +
                            QStringLiteral("\r\n") + QStringLiteral("ﾌﾟﾘﾝﾀに") + s.paperName +
                            QStringLiteral("をｾｯﾄし印字可状態にして下さい｡"),
                        QStringLiteral("見積書印字確認"), 0);
        if (!ports.choosePaper())
            return ScreenOutcome<>::close();
    }
    return ScreenOutcome<>::close();
}

} // namespace

EstScreen::EstScreen()
{
    // Seventeen buttons: 0 to 4, 7 and 12 keep the light blue, the ten listed below take the
    // system's button colour.
    groupColor.fill(kLightBlue);
    for (int i : {5, 6, 8, 9, 10, 11, 13, 14, 15, 16})
        groupColor[size_t(i)] = kButtonFace;
    EstReset(model);
}

void EstScreen_Load(EstScreen& s)
{
    // This one test settles the whole print path: with the file the pre-printed sheet is used,
    // without it A4 pages.
    s.hasLayout = QFileInfo::exists(print::layoutFilePath(QStringLiteral("見積書")));
    s.paperName = s.hasLayout ? QStringLiteral("見積書") : QStringLiteral("A4用紙");
    settings::MitsumoriSettings& m = settings::mitsumoriIni();
    // `m` is a reference, so a setting below 2 is raised in the shared settings as well, not just
    // for this screen.
    m.EstimateDigits = std::max(m.EstimateDigits, 2);
    s.digits = EstimateNo_Digits(m.EstimateDigits);
    s.format = m.EstimateFormat;
    s.model.taxMode = m.TaxDisplay;
    s.model.taxRate = m.TaxRate;
}

QString EstScreen_NumberText(const EstScreen& s, int32_t number)
{
    return EstimateNo_Text(number, s.digits, s.format);
}

std::optional<ScreenOutcome<>> EstScreen_Open(EstScreen& s, const QString& carIdDb, const QString& shown,
                                              const std::function<bool(const QString&)>& addressFits)
{
    EstVehicle& v = s.v;
    v.boxes = CarID_PlateBoxes(shown, carIdDb, v.classFirst);
    // The ID is rebuilt from the four plate boxes, and the stored form is derived from it further
    // down. The carIdDb passed in serves only to split the plate.
    v.carIdDisp = CarID_Make(v.boxes[0], v.boxes[1], v.boxes[2], v.boxes[3]);
    EstReset(s.model);
    s.windows = EstWindows();
    s.groupBtn = -1;
    s.curGroup = -1;
    try {
        ServiceMasters masters;
        ServiceMasterFailure failure;
        // When the failed load names no table, the message falls back to a fixed table name.
        if (const DbResult r = ServiceMasters_Load(masters, failure); r != DbOk)
            throw DbError::fromResult(r, QStringLiteral("サクレム(M)"),
                                      failure.table.isEmpty() ? QStringLiteral("N部品名") : failure.table);
        s.persons = EstPersons_Read();
        ServiceRec diagnosis;
        ServiceEstRec serviceEstimate;
        readRecords(s, diagnosis, serviceEstimate);
        AllDB_Close(); // the job databases are not held while the screen is open
        s.svc = EstService_Load(masters, diagnosis, serviceEstimate, labourRate());
        // Has to precede Estimate_List, which looks the vehicle up by this stored form.
        v.carIdDb = RegNo_Convert(v.carIdDisp, 1);
        s.estNo = EstimateNo_Reserve();
        // Must be set before fillHeader, which writes it into panel 16.
        s.mileage = v.vehicle.走行距離[0];
        fillHeader(s, addressFits);
        s.issued = Estimate_List(v.carIdDb);
    } catch (const DbError& e) {
        // The failure may come before the close in the normal path, so the databases are closed
        // here too.
        AllDB_Close();
        reportCurrent(e, kScreenTitle);
        return ScreenOutcome<>::close();
    }
    // The list runs oldest first, so the last entry has the latest count: after a 3 this estimate
    // becomes 4, and a vehicle without estimates starts at 1. The value is kept apart so that
    // later new estimates and copies can return to it.
    s.setupIssueCount = s.issued.isEmpty() ? int16_t(1) : int16_t(s.issued.last().発行回数 + 1);
    s.issueCount = s.setupIssueCount;
    s.docKind = 0;
    s.groupColor[15] = s.groupColor[16] = kButtonFace;
    showNew(s);
    return std::nullopt;
}

// Button numbers carry the group: 0 to 4 open a group's list, 5 to 9 delete a line of group i - 5,
// 10 to 14 add an item to group i - 10, and 15 and 16 fill from the diagnosis. Numbers 7 and 12,
// which would be group 2, do nothing.
EstGroupOpen EstGroup_Click(EstScreen& s, int i, int currentRow, Prompter& asks)
{
    if (s.mode == 1) {
        Msg_Exclamation(asks, QStringLiteral("参照モード実行時、このボタンは無効です。"),
                        QStringLiteral("概算見積金額"), 0);
        return EstGroupOpen::Nothing;
    }
    if (EstWindow_Refuse(s.windows, asks))
        return EstGroupOpen::Nothing;
    // A second click on the chosen button is ignored; the delete buttons are exempt, as several
    // lines may be removed in a row.
    if (i == s.groupBtn && (i < 5 || i > 9))
        return EstGroupOpen::Nothing;
    if (i >= 0 && i <= 4) {
        // The maintenance group has a fee window of its own instead of a pick list.
        if (i == GrpMaint) {
            s.groupBtn = s.curGroup = i;
            s.groupColor[size_t(i)] = kRed;
            EstWindow_Show(s.windows, WinService, QStringLiteral("　車検･点検整備料金入力"));
            EstSvcWindow_Open(s.model, s.svc);
            return EstGroupOpen::ServiceWindow;
        }
        try {
            // Read before the button is marked and the window shown, so a failed read leaves
            // button, group and window as they were.
            s.pickRows = EstItems_Read(i);
        } catch (const DbError& e) {
            reportCurrent(e, kScreenTitle);
            return EstGroupOpen::Nothing;
        }
        s.groupBtn = s.curGroup = i;
        s.groupColor[size_t(i)] = kRed;
        EstWindow_Show(s.windows, WinPick, pickCaption(i));
        return EstGroupOpen::PickList;
    }
    if (i == 5 || i == 6 || i == 8 || i == 9) {
        // Button 8, for example, deletes from group 3.
        EstLine_Delete(s.model, i - 5, currentRow);
        return EstGroupOpen::Nothing;
    }
    if (i == 10 || i == 11 || i == 13 || i == 14) {
        s.groupBtn = i;
        s.curGroup = i - 10;
        s.groupColor[size_t(i)] = kRed;
        return EstGroupOpen::ItemWindow;
    }
    if (i == 15 || i == 16) {
        // The two diagnosis buttons act as a pair: the clicked one turns red and the other goes
        // back to rest.
        s.groupColor[size_t(i)] = kRed;
        s.groupColor[size_t(i == 15 ? 16 : 15)] = kButtonFace;
        EstSvc_FromDiagnosis(s.model, s.svc, i == 16);
        return EstGroupOpen::Diagnosis;
    }
    return EstGroupOpen::Nothing;
}

void EstGroupFlow_Click(EstScreen& s, int index, int currentRow, const EstScreenPorts& ports)
{
    switch (EstGroup_Click(s, index, currentRow, *ports.prompter)) {
    case EstGroupOpen::PickList:
        ports.openWindow(WinPick, 0);
        return;
    case EstGroupOpen::ServiceWindow:
        ports.openWindow(WinService, 0);
        return;
    case EstGroupOpen::ItemWindow:
        ports.openWindow(WinItem, -1);
        return;
    case EstGroupOpen::Diagnosis:
    case EstGroupOpen::Nothing:
        break;
    }
    // Reached when no window opens. Buttons 5 to 9 name their grid, so 8 gives grid 3 and the
    // cursor stays on its row; other buttons pass -1. Refusals and failed reads also end here and
    // simply redraw.
    ports.showState(index >= 5 && index <= 9 ? index - 5 : -1, currentRow);
}

void EstGridFlow_DblClick(EstScreen& s, int grid, int row, int column, const EstScreenPorts& ports)
{
    const bool anyOpen = EstWindow_Open(s.windows) >= 0;
    // The maintenance-fee list is open under its window: only the amount input's own window counts.
    const bool blocking = grid == 5 ? s.windows.open[WinAmount] : anyOpen;
    if (grid == 5 && blocking)
        return;
    // For the other grids an open window is not refused here but passed on, and the dispatch takes
    // it into account.
    const EstDblClick d = EstDblClick_Dispatch(s.model, s.mode, blocking, grid, row, column);
    switch (d.action) {
    case EstDblAction::Amount:
        s.curGroup = d.group;
        // Prepared before openAmount, because the input window shows what s.amount holds.
        s.amount = EstAmount_Prepare(s.model, d.group, row, column);
        s.windows.caption[WinAmount] = s.amount.caption;
        ports.openAmount(d.left, d.top);
        return;
    case EstDblAction::WeightTax:
    case EstDblAction::Insurance:
        s.curGroup = GrpExpense;
        ports.openWindow(d.action == EstDblAction::WeightTax ? WinWeightTax : WinInsurance, row);
        return;
    case EstDblAction::DiscountCalc:
        ports.openWindow(WinDiscount, row);
        return;
    case EstDblAction::None:
        return;
    }
}

int EstPick_Choose(EstScreen& s, int pickRow)
{
    // Also covers a list with no row selected. The group is the one EstGroup_Click left in
    // curGroup together with pickRows.
    if (pickRow < 0 || pickRow >= s.pickRows.size())
        return -1;
    return EstPick_Insert(s.model, s.curGroup, s.pickRows[pickRow]);
}

namespace
{

void groupButtonBack(EstScreen& s, int color)
{
    // groupBtn is -1 when no button is chosen and must not be used as an index then.
    if (s.groupBtn >= 0)
        s.groupColor[size_t(s.groupBtn)] = color;
    // Without this, EstGroup_Click would take the next click on the same button as a repeat and
    // ignore it.
    s.groupBtn = -1;
}

} // namespace

void EstPick_End(EstScreen& s)
{
    EstWindow_Hide(s.windows, WinPick);
    groupButtonBack(s, kLightBlue);
}

void EstService_RegisterWindow(EstScreen& s, int d, int k)
{
    // A list that would take a total past its printed digits stays open, as the clerk left it.
    if (!EstSvcWindow_Register(s.model, s.svc, d, k))
        return;
    EstWindow_Hide(s.windows, WinService);
    groupButtonBack(s, kLightBlue);
    // Registered fees replace the diagnosis choice, so neither button stays marked. Cancelling
    // leaves the marks as they are.
    s.groupColor[15] = s.groupColor[16] = kButtonFace;
}

void EstService_CancelWindow(EstScreen& s)
{
    EstWindow_Hide(s.windows, WinService);
    groupButtonBack(s, kLightBlue);
}

void EstCmd_Reference(EstScreen& s, const EstPorts& ports)
{
    s.groupColor[15] = s.groupColor[16] = kButtonFace;
    try {
        // Read again, so that estimates stored since the opening are listed.
        s.issued = Estimate_List(s.v.carIdDb);
    } catch (const DbError& e) {
        reportCurrent(e, kScreenTitle);
        return;
    }
    if (s.issued.isEmpty()) {
        Msg_Exclamation(*ports.prompter, QStringLiteral("発行済み見積書はありません。"), kScreenTitle, 0);
        return;
    }
    // The mode changes only once there is something to choose from. A failed read or an empty list
    // returns earlier and leaves mode and lines alone.
    s.modeColor = {kRed, kDarkBlue};
    s.registerShown = false;
    s.mode = 1;
    s.optModify = s.optNewNo = false;
    EstWindow_Show(s.windows, WinIssued, QStringLiteral("　既に発行済みの見積書"));
}

void EstCmd_New(EstScreen& s)
{
    // A screen already on a new estimate keeps its lines.
    if (s.mode == 0)
        return;
    s.groupColor[15] = s.groupColor[16] = kButtonFace;
    EstReset(s.model);
    EstSvcList_Clear(s.svc);
    s.estNo = EstimateNo_Propose(settings::mitsumoriIni().EstimateNo, 0, s.digits);
    // A change loaded the issue count of the estimate it changed: a new one takes the vehicle's next.
    s.issueCount = s.setupIssueCount;
    s.issueDate = env::now().date();
    s.panel[1] = dateText(s.issueDate);
    s.receptionDate = dateOf(s.v.customer.受付日[0]);
    s.panel[5] = dateText(s.receptionDate);
    s.mileage = s.v.vehicle.走行距離[0];
    s.panel[16] = QString::number(s.mileage) + QStringLiteral(" km");
    // Comes last, since it builds the number panel from the new estNo and settles the emptied
    // lines.
    showNew(s);
}

// The two flags become the mode in EstIssued_Select: option 0 leads to mode 1, option 1 to mode 2,
// and option 1 followed by 3 to mode 3. Options 2 and 3 have no effect until 1 is chosen, and
// choosing 0 or 1 drops an earlier 3.
void EstIssued_Option(EstScreen& s, int index)
{
    if (index == 0) {
        s.optModify = false;
        s.optNewNo = false;
    } else if (index == 1) {
        s.optModify = true;
        s.optNewNo = false;
    } else if (s.optModify && (index == 2 || index == 3)) {
        s.optNewNo = index == 3;
    }
}

bool EstIssued_Select(EstScreen& s, int row, const EstPorts& ports)
{
    if (row < 0 || row >= s.issued.size())
        return false;
    const EstimateHeader picked = s.issued[row];
    StoredEstimate stored;
    const DbResult r = Estimate_Load(picked.見積No, stored, s.v.carIdDb);
    if (r == DbNotFound) {
        Msg_Exclamation(*ports.prompter, QStringLiteral("該当するﾃﾞｰﾀが存在しません。"), kScreenTitle, 0);
        return false;
    }
    if (r != DbOk) {
        Err_Raise(r, storeState().AccDbName, storeState().AccTblName);
        DbError_Report(QStringLiteral("概算見積書印字"));
        return false;
    }
    // Read whole before anything on the screen changes.
    EstModel model = s.model;
    EstService svc = s.svc;
    // Works on copies, so an exception here leaves the screen's lines and service data untouched.
    EstReload_Lines(model, svc, stored);
    s.model = std::move(model);
    s.svc = std::move(svc);
    const EstimateHeader& h = stored.header;
    s.refNo = h.見積No;
    // Kept as loaded, apart from the lines the clerk goes on to edit; EstScreen_Save hands it over
    // when a change is stored.
    s.opened = stored;
    s.mode = !s.optModify ? 1 : (s.optNewNo ? 3 : 2);
    if (s.mode == 3) {
        s.estNo = EstimateNo_Propose(settings::mitsumoriIni().EstimateNo, 0, s.digits);
        s.mileage = s.v.vehicle.走行距離[0];
        // A copy is a new estimate of the vehicle, also after a change loaded the count of the one it
        // changed.
        s.issueCount = s.setupIssueCount;
    } else {
        s.estNo = h.見積No;
        s.mileage = h.走行距離;
        if (s.mode == 2)
            s.issueCount = h.発行回数;
    }
    s.registerShown = s.mode != 1;
    s.panel[0] = EstScreen_NumberText(s, s.estNo);
    s.panel[16] = QString::number(s.mileage) + QStringLiteral(" km");
    // Any stored category other than 1 is shown as entry 0.
    s.category = h.整備分類 == 1 ? 1 : 0;
    // An empty name leaves the present choice. A name no longer in the list gives -1, which
    // personText turns into an empty name.
    if (!h.担当者.isEmpty())
        s.person = int(s.persons.indexOf(h.担当者));
    // A copy is dated today with the customer's present reception date; reference and change keep
    // the stored dates.
    if (s.mode == 3) {
        s.issueDate = env::now().date();
        s.receptionDate = dateOf(s.v.customer.受付日[0]);
    } else {
        s.issueDate = h.発行年月日;
        s.receptionDate = h.受付年月日;
    }
    s.panel[1] = dateText(s.issueDate);
    s.panel[5] = dateText(s.receptionDate);
    s.editingShown = s.mode != 1;
    s.listsEnabled = s.mode != 1;
    EstWindow_Hide(s.windows, WinIssued);
    // The loaded lines become the baseline, so only edits made after this count as unsaved.
    EstLines_Settle(s);
    return true;
}

void EstIssued_Cancel(EstScreen& s)
{
    // Only the window goes. The reference mode set by EstCmd_Reference stays until an estimate is
    // selected or EstCmd_New is run.
    EstWindow_Hide(s.windows, WinIssued);
}

bool EstScreen_Save(EstScreen& s)
{
    StoredEstimate e;
    EstimateHeader& h = e.header;
    h.車両ID = s.v.carIdDb;
    h.発行年月日 = s.issueDate;
    h.発行時刻 = env::now().time().toString(QStringLiteral("hh:mm"));
    h.見積No = s.estNo;
    h.整備分類 = int16_t(s.category);
    h.受付年月日 = s.receptionDate;
    h.走行距離 = s.mileage;
    h.担当者 = personText(s);
    h.発行回数 = s.issueCount;
    h.顧客名 = s.v.customer.依頼者;
    h.車両No = s.v.customer.車両No;
    EstDraft_Lines(s.model, e);
    // The estimate as it was opened goes along only for a change; the other modes pass null. A
    // failed save returns before the screen's number, lines or the number setting are touched.
    if (!Estimate_Save(s.mode, s.refNo, e, s.digits, s.mode == EstSaveChange ? &s.opened : nullptr))
        return false;
    // The screen shows and prints the number the estimate was stored under.
    s.estNo = e.header.見積No;
    s.panel[0] = EstScreen_NumberText(s, s.estNo);
    // Only these modes use up a new number. A change is stored under its old one, so the setting
    // stays where it is.
    if (s.mode == 0 || s.mode == 3)
        EstimateNo_Advance(s.estNo);
    EstLines_Settle(s);
    return true;
}

void EstLines_Settle(EstScreen& s)
{
    for (int g = 0; g < kGroups; ++g)
        s.linesShown[size_t(g)] = s.model.lines[size_t(g)];
}

bool EstScreen_Unsaved(const EstScreen& s)
{
    // Compares contents rather than keeping a changed flag, so a line altered and then set back
    // does not count as unsaved.
    for (int g = 0; g < kGroups; ++g)
        if (s.linesShown[size_t(g)] != s.model.lines[size_t(g)])
            return true;
    return false;
}

EstPorts EstPorts_Program()
{
    EstPorts ports;
    ports.prompter = &Prompter_Installed();
    ports.save = EstScreen_Save;
    // The shared_ptr<void> hides the type but still destroys the PrintTargetScope properly, so the
    // target lasts as long as the caller holds the pointer.
    ports.target = [](printer::PrintDevice* preview) -> std::shared_ptr<void> {
        return std::make_shared<print::PrintTargetScope>(preview);
    };
    ports.choosePaper = [] { return print::Printer_Select(kPaperIndex, kPaperDoc, 0, 0); };
    return ports;
}

ScreenOutcome<> EstCmd_Register(EstScreen& s, const EstPorts& ports)
{
    // An open sub-window is refused first; in reference mode the command then ends silently, as
    // there is nothing to store.
    if (EstWindow_Refuse(s.windows, *ports.prompter) || s.mode == 1)
        return ScreenOutcome<>::stay();
    if (Msg_Question(*ports.prompter,
                     QStringLiteral("現在の概算見積書を登録します。") + u'\n' +
                         QStringLiteral("よろしいですか。"),
                     QStringLiteral("見積書登録確認")) != AnsYes)
        return ScreenOutcome<>::stay();
    // A save that failed has said why; the screen stays so that it can be tried again.
    return ports.save(s) ? ScreenOutcome<>::close() : ScreenOutcome<>::stay();
}

// The checks that can refuse come before the question and the save, so a refused print stores
// nothing. A preview asks no question and does not store.
ScreenOutcome<> EstCmd_Print(EstScreen& s, printer::PrintDevice* preview, const EstPorts& ports)
{
    if (EstWindow_Refuse(s.windows, *ports.prompter))
        return ScreenOutcome<>::stay();
    if (s.mode == 0 && personText(s).isEmpty()) {
        Msg_Exclamation(*ports.prompter, QStringLiteral("担当者が設定されていません。"),
                        QStringLiteral("見積書印字"), 0);
        return ScreenOutcome<>::stay();
    }
    // The room for the lists matters only on the A4 page, so it is not checked when the
    // pre-printed layout is used.
    if (!s.hasLayout && !EstPrint_ListsFit(s.model, *ports.prompter))
        return ScreenOutcome<>::stay();
    if (!preview) {
        static const std::array<std::pair<QString, QString>, 3> kAsk{
            std::pair{QStringLiteral("概算見積書を印字します｡"), QStringLiteral("見積書印字確認")},
            std::pair{QStringLiteral("納品書を印字します｡"), QStringLiteral("納品書印字確認")},
            std::pair{QStringLiteral("請求書を印字します｡"), QStringLiteral("請求書印字確認")}};
        // Clamped so that a document kind outside 0 to 2 cannot index past the three texts.
        const auto& ask = kAsk[size_t(std::clamp(s.docKind, 0, 2))];
        if (Msg_Exclamation(*ports.prompter,
                            ask.first + QStringLiteral("\r\n") + QStringLiteral("ﾌﾟﾘﾝﾀに") + s.paperName +
                                QStringLiteral("をｾｯﾄし印字可状態にして下さい｡"),
                            ask.second, 1) != AnsOk)
            return ScreenOutcome<>::stay();
        // An estimate of these modes is printed only once it is stored.
        if (s.mode != 1 && !ports.save(s))
            return ScreenOutcome<>::stay();
    }
    // Held in a named variable until the function returns. A temporary would release the target
    // before the pages are printed.
    const std::shared_ptr<void> target = ports.target(preview);
    if (!ports.choosePaper())
        return ScreenOutcome<>::close();
    // Starts the page state afresh, so a real print after paging through the preview does not
    // begin at the page last viewed.
    s.printRun = EstPrintRun{};
    if (preview) {
        // Draws one page and stays; EstPreview_Button turns the others using the printRun left
        // here.
        Est_PrintPage(s.printRun, s.model, EstScreen_PrintData(s));
        return ScreenOutcome<>::stay();
    }
    return printPaperPages(s, ports);
}

ScreenOutcome<> EstPreview_Button(EstScreen& s, printer::PrintDevice& preview, int btnNo,
                                  const EstPorts& ports)
{
    // Takes the target and paper anew for each page drawn. The callers move printRun.page first,
    // within 1 and pageCount, and this draws the page it then names.
    const auto redraw = [&] {
        const std::shared_ptr<void> target = ports.target(&preview);
        ports.choosePaper();
        Est_PrintPage(s.printRun, s.model, EstScreen_PrintData(s));
    };
    switch (btnNo) {
    case 0:
        if (s.printRun.page > 1) {
            --s.printRun.page;
            redraw();
        }
        return ScreenOutcome<>::stay();
    case 1:
        if (s.printRun.page < s.printRun.pageCount) {
            ++s.printRun.page;
            redraw();
        }
        return ScreenOutcome<>::stay();
    case 2:
        return ScreenOutcome<>::stay();
    case 3:
        // Without a preview device this is the full print command, with its checks, question and
        // save, and its outcome may close the screen.
        return EstCmd_Print(s, nullptr, ports);
    default:
        return ScreenOutcome<>::stay();
    }
}

EstPrintData EstScreen_PrintData(const EstScreen& s)
{
    EstPrintData d;
    d.docKind = s.docKind;
    d.estimateNo = s.panel[0];
    // The paper forms of the dates are made first, because issueDate below is taken from them.
    d.panel = paperPanels(s);
    d.issueDate = d.panel[1];
    // Only category 1 is general maintenance; any other value prints as inspection maintenance.
    d.category = s.category == 1 ? QStringLiteral("一般整備") : QStringLiteral("車検整備");
    d.person = personText(s);
    d.regNo = s.v.regNoDisp;
    d.customer = s.v.customer.依頼者;
    d.address = s.v.customer.依頼者住所;
    d.postal = s.v.customer.依頼者郵便番号;
    d.phone = s.v.customer.依頼者電話;
    d.company = settings::mitsumoriIni().CompanyLines;
    return d;
}

} // namespace lm::estimates
