/*
 * Connects the widgets of the estimate screen with its state s_. Handlers pass a click, a key or a
 * changed cell to the Est... functions, which work on s_, and apply() then draws the state back
 * into the widgets. The first activation asks for a vehicle, opens the estimate for it and fills
 * the lists; cancelling that question closes the screen. Sub-windows are frames in Picture1 whose
 * open marks live in s_.windows, and the line grids are locked while one is open. applying_,
 * opening_ and taxEnterPending_ keep events caused by the code itself from being taken for the
 * clerk's.
 */
#include "estimates/ui/MitsumoriForm.h"
#include "estimates/ui/MitsumoriForm_models.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/form_helpers.h"
#include "estimates/est_grid_model.h"
#include "estimates/ui/EstSubWindows.h"
#include "estimates/ui/MitsumoriDelForm.h"
#include "estimates/ui/MitsumoriSetForm.h"
#include "estimates/ui/est_widget_helpers.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::estimates
{

namespace
{

// Positions of sub-windows are given in twips and divided by this before move(): 2910 by 420
// becomes 194 by 28 pixels.
constexpr int kTwipsPerPixel = 15;

// kButtonFace means no colour of its own, so the palette is reset instead of painted. On red and
// dark blue the caption turns white to stay readable; on other colours it is black.
void setButtonColour(QPushButton* b, int colour)
{
    if (colour == kButtonFace) {
        b->setPalette(QPalette());
        b->setAutoFillBackground(false);
        return;
    }
    QPalette p = b->palette();
    p.setColor(QPalette::Button, vbColor(quint32(colour)));
    p.setColor(QPalette::ButtonText, colour == kRed || colour == kDarkBlue ? Qt::white : Qt::black);
    b->setPalette(p);
    b->setAutoFillBackground(true);
}

} // namespace

namespace
{

// The vehicle search of the opening in the program's dialog.
bool askVehicle(QWidget* parent, QString& stored, QString& shown)
{
    VehicleSearchDialog dialog(parent, SearchFromEstimate);
    dialog.setScheduleSwitch(true);
    dialog.setSindanLimit(settings::prtIni().SindanLimit());
    dialog.setScheduleVariant(settings::prtIni().SindanLimit());
    dialog.exec();
    // Result 1 means that no vehicle was chosen. stored and shown are then left as they came in.
    if (dialog.resultCode() == 1)
        return false;
    stored = dialog.searchCarId();
    shown = dialog.carIdDisp();
    return true;
}

} // namespace

// A caller may pass its own picker; an empty one is replaced by the search dialog. Either must
// return false for "no vehicle", on which Form_Activate() closes the screen.
MitsumoriForm::MitsumoriForm(VehiclePicker pickVehicle, EstPorts ports)
    : Screen(ScreenId::MitsumoriForm),
      pickVehicle_(pickVehicle ? std::move(pickVehicle) : VehiclePicker(askVehicle)), ports_(std::move(ports))
{
    guardsEntries = true;
    focusColour_ = new ButtonFocusColour(this);
    build();
}

MitsumoriForm::~MitsumoriForm() = default;

void MitsumoriForm::Form_Load()
{
    Form_LockDropDowns(this);
    // Has to come before the preview button is set below, which depends on s_.hasLayout.
    EstScreen_Load(s_);
    Button_SetPicture(SSCommand1[2], QStringLiteral("印刷.gif"));
    Button_SetPicture(SSCommand1[3], QStringLiteral("登録.gif"));
    Button_SetPicture(SSCommand1[4], QStringLiteral("中断.gif"));
    Button_SetPicture(SSCommand1[5], QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    Button_SetPicture(SSCommand3[1], QStringLiteral("終了.gif"));
    for (int i : {9, 11, 13})
        Button_SetPicture(SSCommand3[size_t(i)], QStringLiteral("中断.gif"));
    SSCommand1[5]->setEnabled(!s_.hasLayout);
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

// The opening runs once, until firstActivate_ is cleared in the last line. SSCommand1_Click(6)
// sets the flag again and calls this directly to start over with another vehicle.
void MitsumoriForm::Form_Activate()
{
    if (closed_ || opening_)
        return;
    placeInArea(16);
    if (!firstActivate_)
        return;
    // The vehicle dialog runs its own event loop, in which the screen can be activated again.
    // Without this mark a second dialog would open over the first.
    opening_ = true;
    runState().WorkAbort = false;
    if (!preview_) {
        preview_ = std::make_unique<Preview>();
        connect(preview_.get(), &Preview::PrevBtnClick, this, &MitsumoriForm::Preview_PrevBtnClick);
    }
    // The tax display decides which tax rows the totals show.
    const bool included = s_.model.taxMode == 0;
    Label1[16]->setVisible(!included);
    ImNumber1[4]->setVisible(!included);
    Label1[19]->setVisible(!included);
    Label2[7]->setVisible(!included);
    Label1[24]->setVisible(included);
    ImNumber1[10]->setVisible(included);
    // The block's sums say when they hold the tax.
    for (int i : {12, 13, 14, 15})
        Label1[size_t(i)]->setText(EstTotal_Caption(i, included));
    for (QFrame* f : Picture1)
        f->hide();
    QString stored, shown;
    if (!pickVehicle_(this, stored, shown)) {
        opening_ = false;
        closeScreen();
        return;
    }
    const QFontMetrics metrics(SSPanel1[3]->font());
    // The room for the text is the panel less 8 pixels, so 300 gives 292. A panel of 100 pixels or
    // less is not taken as a measure, and 252 is used.
    const int width = SSPanel1[3]->width() > 100 ? SSPanel1[3]->width() - 8 : 252;
    // The callback tells the opening whether a text fits that width in the panel's own font, so
    // the flow needs to know nothing of widgets.
    const std::optional<ScreenOutcome<>> end = EstScreen_Open(
        s_, stored, shown, [&](const QString& t) { return metrics.horizontalAdvance(t) <= width; });
    opening_ = false;
    if (applyOutcome(end))
        return;
    // Refilling the lists moves their current index. The mark makes CSComboBox7_Change() ignore
    // that, and it must be off again before apply(), which sets and clears the same mark.
    applying_ = true;
    Combo1[1]->clear();
    Combo1[1]->addItems(s_.persons);
    CSComboBox7[0]->clear();
    CSComboBox7[0]->addItems(EstService_Names(s_.svc.difficulties));
    CSComboBox7[1]->clear();
    CSComboBox7[1]->addItems(EstService_Names(s_.svc.classes));
    applying_ = false;
    apply();
    SSTab1->setCurrentIndex(0);
    Combo1[1]->setFocus();
    firstActivate_ = false;
}

void MitsumoriForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The preview exists only after the first activation, so a screen closed before that has none
    // to close.
    if (preview_)
        preview_->Close();
}

// Draws the whole of s_ into the widgets and reads nothing back, so a handler must store what was
// typed in s_ before it calls this. It ends with applying_ off, also when the caller had set it.
void MitsumoriForm::apply()
{
    applying_ = true;
    for (int i = 0; i < 17; ++i)
        if (SSPanel1[size_t(i)])
            SSPanel1[size_t(i)]->setText(s_.panel[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setText(s_.v.boxes[size_t(i)]);
    // An old-style plate shows its class-number box in front of the office-name box.
    plate_->removeWidget(imText1[0]);
    // The box was taken out just above, so the index counts the remaining boxes: 1 puts it behind
    // the first of them, 0 puts it in front.
    plate_->insertWidget(s_.v.classFirst ? 1 : 0, imText1[0]);
    Combo1[0]->setCurrentIndex(s_.category);
    Combo1[1]->setCurrentIndex(s_.person);
    Combo1[2]->setCurrentIndex(s_.docKind);
    Combo1[0]->setEnabled(s_.listsEnabled);
    Combo1[1]->setEnabled(s_.listsEnabled);
    setButtonColour(SSCommand1[0], s_.modeColor[0]);
    setButtonColour(SSCommand1[1], s_.modeColor[1]);
    // A button that cannot act in the mode (登録 and the line buttons while an issued estimate is only
    // looked at) is disabled where it stands: hidden, the buttons beside it would move under the mouse.
    SSCommand1[3]->setEnabled(s_.registerShown);
    for (int i = 0; i < 17; ++i) {
        QPushButton* b = SSCommand2[size_t(i)];
        if (!b)
            continue;
        setButtonColour(b, s_.groupColor[size_t(i)]);
        // The first five buttons stay usable in every mode; those from 5 on change the lines and
        // follow s_.editingShown.
        if (i >= 5)
            b->setEnabled(s_.editingShown);
    }
    SSPanel2_1->setVisible(s_.editingShown);
    // Label 4 is not among those drawn from the model.
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        Label2[size_t(i)]->setText(s_.model.shown.label[size_t(i)]);
    ImNumber1[4]->setValue(qlonglong(s_.model.shown.maintTaxField));
    ImNumber1[10]->setValue(qlonglong(s_.model.shown.includedTaxField));
    applyGrids();
    applyWindows();
    applying_ = false;
}

void MitsumoriForm::applyGrids()
{
    // Not every index has a grid, so empty places are skipped.
    for (int k = 0; k <= 10; ++k)
        if (grids_[size_t(k)])
            grids_[size_t(k)]->refresh();
}

void MitsumoriForm::applyWindows()
{
    // Taken once for all groups: while any sub-window is open no line grid takes input, so the
    // line a window works on cannot change beneath it.
    const bool anyOpen = EstWindow_Open(s_.windows) >= 0;
    for (int n = 0; n < kWindows; ++n) {
        SSPanel3[size_t(n)]->setText(s_.windows.caption[size_t(n)]);
        Picture1[size_t(n)]->setVisible(s_.windows.open[size_t(n)]);
        if (s_.windows.open[size_t(n)])
            Picture1[size_t(n)]->raise();
    }
    // The amount input opens over the maintenance-fee window that waits for it.
    if (s_.windows.open[WinAmount])
        Picture1[WinAmount]->raise();
    Picture1[7]->setEnabled(s_.windows.serviceEnabled);
    for (int g = 0; g < kGroups; ++g)
        TDBGrid1[size_t(g)]->setEnabled(!anyOpen);
}

void MitsumoriForm::refreshGrid(int k)
{
    grids_[size_t(k)]->refresh();
}

// Gives 0 when no cell is current, so callers always get a usable row number. currentColumn()
// gives -1 in that case.
int MitsumoriForm::currentRow(int k) const
{
    const QTableView* t = k == 5 ? TDBGrid1[5] : TDBGrid1[size_t(k)];
    return t->currentIndex().isValid() ? t->currentIndex().row() : 0;
}

int MitsumoriForm::currentColumn(int k) const
{
    return TDBGrid1[size_t(k)]->currentIndex().column();
}

// left and top are in twips. The frame is moved before apply() makes it visible, so it does not
// jump on the screen.
void MitsumoriForm::SubWindow_Show(int n, int left, int top)
{
    EstWindow_Show(s_.windows, n, s_.windows.caption[size_t(n)]);
    Picture1[size_t(n)]->move(left / kTwipsPerPixel, top / kTwipsPerPixel);
    apply();
}

void MitsumoriForm::SubWindow_Hide(int n)
{
    EstWindow_Hide(s_.windows, n);
    apply();
}

void MitsumoriForm::SSCommand1_Click(int index)
{
    // While a sub-window is open the main buttons can be turned down here, before any of them
    // touches the estimate.
    if (closed_ || EstWindow_Refuse(s_.windows, *ports_.prompter))
        return;
    switch (index) {
    case 0:
        EstCmd_Reference(s_, ports_);
        issued_->refresh();
        if (s_.windows.open[WinIssued]) {
            Picture1[WinIssued]->move(8940 / kTwipsPerPixel, 2790 / kTwipsPerPixel);
            // The list opens on the first option. Options 2 and 3 refine option 1 and stay
            // disabled until SSOption1_Click() finds it chosen.
            SSOption1[0]->setChecked(true);
            SSOption1[2]->setChecked(false);
            SSOption1[3]->setChecked(false);
            SSOption1[2]->setEnabled(false);
            SSOption1[3]->setEnabled(false);
            TDBGrid4->selectRow(0);
        }
        apply();
        // The focus is given only now because apply() has just made the frame visible.
        if (s_.windows.open[WinIssued])
            TDBGrid4->setFocus();
        break;
    case 1:
        EstCmd_New(s_);
        apply();
        break;
    case 2:
        end(EstCmd_Print(s_, nullptr, ports_));
        // Printing can close the screen, so closed_ is checked first. If it stays open in mode 0
        // with no person chosen, the clerk is taken to the person list.
        if (!closed_ && s_.mode == 0 && s_.person < 0)
            Combo1[1]->setFocus();
        break;
    case 3:
        end(EstCmd_Register(s_, ports_));
        break;
    case 4:
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            closeScreen();
        break;
    case 5:
        // Type, size and zoom are set before the preview is handed to EstCmd_Print(). The print
        // button passes no preview to the same function.
        preview_->PreviewType = 2;
        preview_->setFormWidth(12540);
        preview_->setFormHeight(10120);
        preview_->setZoom(100);
        end(EstCmd_Print(s_, preview_.get(), ports_));
        break;
    case 6:
        EstCmd_New(s_);
        // Titles and plate boxes of the old vehicle are wiped and drawn first, so they do not
        // stand behind the vehicle question that Form_Activate() asks next.
        for (QString& p : s_.panel)
            p.clear();
        s_.v.boxes = {};
        apply();
        firstActivate_ = true;
        Form_Activate();
        break;
    default:
        break;
    }
}

// The common end of commands that may close the screen: the state is redrawn only if the outcome
// left something to go on with and the screen is still open.
void MitsumoriForm::end(ScreenOutcome<> outcome)
{
    if (!applyOutcome(outcome) && !closed_)
        apply();
}

void MitsumoriForm::SSCommand2_Click(int index)
{
    if (closed_)
        return;
    // Buttons 5 to 9 belong to the line groups 0 to 4, so button 7 works on the current row of
    // group 2. The other buttons have no group and pass row 0.
    const int group = index >= 5 && index <= 9 ? index - 5 : -1;
    EstGroupFlow_Click(s_, index, group >= 0 ? currentRow(group) : 0, screenPorts());
}

// How the screen opens what the estimate's flows ask for.
EstScreenPorts MitsumoriForm::screenPorts()
{
    EstScreenPorts ports;
    ports.prompter = ports_.prompter;
    ports.openWindow = [this](int window, int row) {
        switch (window) {
        case WinPick:
            pick_->refresh();
            SubWindow_Show(WinPick, 2910, 420);
            TDBGrid3->selectRow(0);
            TDBGrid3->setFocus();
            break;
        case WinService:
            // Setting the two lists to the stored picks is no choice of the clerk's, so
            // CSComboBox7_Change() is kept from acting. The mark is cleared before
            // SubWindow_Show(), which draws through apply().
            applying_ = true;
            CSComboBox7[0]->setCurrentIndex(s_.svc.pick[0]);
            CSComboBox7[1]->setCurrentIndex(s_.svc.pick[1]);
            applying_ = false;
            SubWindow_Show(WinService, 2640, 90);
            break;
        default:
            openSubWindow(window, row);
            break;
        }
    };
    ports.openAmount = [this](int left, int top) { openAmountInput(left, top); };
    ports.showState = [this](int group, int row) {
        apply();
        // After a deletion the old row may lie past the end: row 3 of a group that now has 3 lines
        // becomes row 2. An empty group gets no current cell.
        if (group >= 0 && s_.model.lineCount[size_t(group)] > 0)
            TDBGrid1[size_t(group)]->setCurrentIndex(
                grids_[size_t(group)]->index(std::min(row, s_.model.lineCount[size_t(group)] - 1), 1));
    };
    return ports;
}

void MitsumoriForm::openSubWindow(int window, int row)
{
    if (!EstSubWindow_Open(*this, window, row)) {
        EstWindow_NotBuilt(window);
        // The button that asked for the window is at rest again.
        if (s_.groupBtn >= 10)
            s_.groupColor[size_t(s_.groupBtn)] = kButtonFace;
        // Cleared only after the colour above has been reset, which needs the number as its index.
        if (s_.groupBtn >= 10)
            s_.groupBtn = -1;
    }
    apply();
}

void MitsumoriForm::SSCommand3_Click(int index)
{
    if (closed_)
        return;
    switch (index) {
    case 0: {
        const int n = EstPick_Choose(s_, TDBGrid3->currentIndex().row());
        // A negative result means that no line was taken over. Otherwise the grid is refreshed
        // before the cell is chosen, so that the new row already exists.
        if (n >= 0) {
            refreshGrid(s_.curGroup);
            TDBGrid1[size_t(s_.curGroup)]->setCurrentIndex(grids_[size_t(s_.curGroup)]->index(n, 1));
        }
        break;
    }
    case 1:
        EstPick_End(s_);
        break;
    case 8:
        EstIssued_Select(s_, TDBGrid4->currentIndex().row(), ports_);
        break;
    case 9:
        EstIssued_Cancel(s_);
        break;
    case 11:
        // Leaves the amount input without taking the value. If it stood over the maintenance-fee
        // window, that window has to be enabled again or it would stay locked.
        EstWindow_Hide(s_.windows, WinAmount);
        if (s_.amount.group == GrpMaint)
            s_.windows.serviceEnabled = true;
        break;
    case 12:
        EstService_RegisterWindow(s_, CSComboBox7[0]->currentIndex(), CSComboBox7[1]->currentIndex());
        break;
    case 13:
        EstService_CancelWindow(s_);
        break;
    default:
        break;
    }
    // Reached by every case, so the cases only change s_ and leave the drawing to this call.
    apply();
}

// Changing the tab ends whatever sub-window was at work. For the pick and item windows the button
// that opened them also gets its resting colour back: button face from 10 on, light blue below.
void MitsumoriForm::SSTab1_Click()
{
    for (int n : {int(WinPick), int(WinItem)})
        if (s_.windows.open[size_t(n)]) {
            EstWindow_Hide(s_.windows, n);
            if (s_.groupBtn >= 0)
                s_.groupColor[size_t(s_.groupBtn)] = s_.groupBtn >= 10 ? kButtonFace : kLightBlue;
            // Forgotten after its use as an index. If both windows were open, the second pass
            // finds -1 and leaves the colours alone.
            s_.groupBtn = -1;
        }
    for (int n : {2, 3, 5, 6, 7})
        EstWindow_Hide(s_.windows, n);
    s_.windows.serviceEnabled = true;
    apply();
}

// The state decides and the five settings below follow it. With optModify on and optNewNo off,
// options 1 and 2 are checked; with optModify off only option 0 is, and 2 and 3 are locked.
void MitsumoriForm::SSOption1_Click(int index)
{
    EstIssued_Option(s_, index);
    SSOption1[2]->setEnabled(s_.optModify);
    SSOption1[3]->setEnabled(s_.optModify);
    SSOption1[2]->setChecked(s_.optModify && !s_.optNewNo);
    SSOption1[3]->setChecked(s_.optModify && s_.optNewNo);
    SSOption1[1]->setChecked(s_.optModify);
    SSOption1[0]->setChecked(!s_.optModify);
}

// One field serves two inputs: a quantity from 0 to 99.9 with one decimal, or a whole yen amount
// between -999999 and 999999, where a minus is allowed. Format and range are set on every opening
// because the last use may have been the other kind.
void MitsumoriForm::openAmountInput(int left, int top)
{
    Label3_15->setText(s_.amount.prompt);
    Label3_16->setText(s_.amount.lineName);
    if (s_.amount.quantity) {
        ImNumber3_6->setDisplayFormat(QStringLiteral("#0.0"));
        ImNumber3_6->setRange(0, 99.9);
        ImNumber3_6->setInputDecimals(1);
        ImNumber3_6->setCaption(QString());
    } else {
        ImNumber3_6->setDisplayFormat(QStringLiteral("###,##0"));
        ImNumber3_6->setRange(-999999, 999999);
        ImNumber3_6->setInputDecimals(0);
        ImNumber3_6->setCaption(QStringLiteral("円"));
    }
    ImNumber3_6->setValue(0);
    if (s_.amount.group == GrpMaint) {
        // The maintenance-fee window waits under the amount input.
        const bool wasOpen = s_.windows.open[WinService];
        SubWindow_Show(WinAmount, left, top);
        s_.windows.open[WinService] = wasOpen;
        s_.windows.serviceEnabled = false;
        apply();
    } else {
        SubWindow_Show(WinAmount, left, top);
    }
    ImNumber3_6->setFocus();
    ImNumber3_6->selectAll();
}

void MitsumoriForm::TDBGrid1_DblClick(int k)
{
    if (closed_)
        return;
    EstGridFlow_DblClick(s_, k, currentRow(k), currentColumn(k), screenPorts());
}

void MitsumoriForm::TDBGrid1_5_CellChanged(int row, int column)
{
    // While the amount input waits over this window, changes in its list are ignored.
    if (!s_.windows.serviceEnabled)
        return;
    const int next = EstSvcWindow_CellChanged(s_.model, s_.svc, column, row, CSComboBox7[0]->currentIndex(),
                                              CSComboBox7[1]->currentIndex());
    // Only a mark changes the list: re-reading it otherwise would drop the current cell (and the press
    // of a double-click on it) that the quantity, fee and price inputs need.
    if (next < 0)
        return;
    refreshGrid(5);
    // Refreshing the list loses the current cell, so it is set again in the changed row, at the
    // column the rule returned.
    TDBGrid1[5]->setCurrentIndex(grids_[5]->index(row, next));
}

void MitsumoriForm::TDBGrid1_3_Click(const QModelIndex& index)
{
    // Only the kind column of a real line opens the list. Rows past the line count are blank, and
    // mode 1 or an open sub-window allows no change.
    if (closed_ || index.column() != col::OKind || index.row() >= s_.model.lineCount[GrpOther] ||
        EstWindow_Open(s_.windows) >= 0 || s_.mode == 1)
        return;
    auto* list = new QMenu(TDBGrid1[GrpOther]);
    list->setObjectName(QStringLiteral("TDBGrid1_3_DropDown"));
    // popup() returns at once, so the menu cannot be a local object; it frees itself when it
    // closes. The row is captured by value because the current cell may be another one by then.
    list->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList& names = OtherLine_KindNames();
    for (int i = 0; i < names.size(); ++i)
        connect(list->addAction(names[i]), &QAction::triggered, this, [this, row = index.row(), i] {
            OtherLine_SetKind(s_.model, row, i);
            refreshGrid(GrpOther);
        });
    const QRect cell = TDBGrid1[GrpOther]->visualRect(index);
    list->popup(TDBGrid1[GrpOther]->viewport()->mapToGlobal(cell.bottomLeft()));
}

void MitsumoriForm::CSComboBox7_Change(int index)
{
    if (applying_ || !s_.windows.open[WinService])
        return;
    EstSvcWindow_ListChanged(s_.model, s_.svc, index, CSComboBox7[size_t(index)]->currentIndex());
    refreshGrid(5);
}

void MitsumoriForm::ImNumber3_6_Enter()
{
    const QVariant v = ImNumber3_6->Value();
    // An empty field counts as 0. If the value is refused, the input stays open with the focus in
    // it, and neither the totals nor the windows change.
    if (!EstAmount_Enter(s_.model, s_.amount, v.isNull() ? 0.0 : v.toDouble())) {
        ImNumber3_6->setFocus();
        return;
    }
    EstWindow_Hide(s_.windows, WinAmount);
    if (s_.amount.group == GrpMaint)
        s_.windows.serviceEnabled = true;
    // The totals are worked out again before apply(), which shows the figures held in the model.
    GrandTotal_Calc(s_.model);
    apply();
}

void MitsumoriForm::ImNumber1_Enter(int field)
{
    const QVariant v = ImNumber1[size_t(field)]->Value();
    if (TaxField_Enter(s_.model, field, v.isNull() ? 0 : vb::CLng(v.toDouble())))
        SSCommand1[2]->setFocus();
    // Also needed after a refusal: it writes the model's own figure over the typed one.
    apply();
}

void MitsumoriForm::Preview_PrevBtnClick(int btnNo)
{
    // These two buttons end the preview, so it is closed before their action runs.
    if (btnNo == 2 || btnNo == 3)
        preview_->Close();
    end(EstPreview_Button(s_, *preview_, btnNo, ports_));
}

bool MitsumoriForm::eventFilter(QObject* watched, QEvent* event)
{
    for (int field : {4, 10}) {
        if (watched != ImNumber1[size_t(field)])
            continue;
        if (event->type() == QEvent::FocusIn)
            TaxField_GotFocus(s_.model, field);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // clearFocus() below raises a FocusOut at once, whose branch would enter the same
                // tax a second time. The mark holds it off until the timer has run.
                taxEnterPending_ = true;
                ImNumber1[size_t(field)]->clearFocus();
                // Leaving the field turns the typed text into its value. Reading it one turn of
                // the event loop later makes sure the new value is used.
                QTimer::singleShot(0, this, [this, field] {
                    taxEnterPending_ = false;
                    ImNumber1_Enter(field);
                });
                return true;
            }
        }
        // A tax typed and left by Tab or a click is entered as Enter enters it (taken, or refused with its
        // message and put back), never left standing in the box while the totals ignore it. A window in
        // front (a message, a list) is no leaving.
        if (event->type() == QEvent::FocusOut && !taxEnterPending_) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this, field] {
                    const QVariant v = ImNumber1[size_t(field)]->Value();
                    const int64_t typed = v.isNull() ? 0 : vb::CLng(v.toDouble());
                    const int64_t shown =
                        field == 4 ? s_.model.shown.maintTaxField : s_.model.shown.includedTaxField;
                    // Passing through the field without a change enters nothing: with 1200 shown
                    // and 1200 in the box the rule is not run.
                    if (typed == shown)
                        return;
                    // The focus stays where the clerk moved it.
                    TaxField_Enter(s_.model, field, int32_t(typed));
                    apply();
                });
        }
    }
    if (watched == ImNumber3_6 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The typed text becomes the value when the field is left; then Enter acts on it.
            ImNumber3_6->clearFocus();
            QTimer::singleShot(0, this, [this] { ImNumber3_6_Enter(); });
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

bool MitsumoriForm::hasUnsavedEntries() const
{
    // A screen that is already closing reports nothing unsaved, so no question comes up during the
    // close.
    return !closed_ && (Screen::hasUnsavedEntries() || EstScreen_Unsaved(s_));
}

void MitsumoriForm::closeScreen()
{
    if (closed_)
        return;
    // Has to be set before Screen_Close(): it stops a second call, and hasUnsavedEntries() answers
    // false from here on.
    closed_ = true;
    // The screen closes itself after storing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    Screen_Close(this);
}

} // namespace lm::estimates
