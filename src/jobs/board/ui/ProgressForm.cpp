/*
 * Drives the live job board: it loads the rows, keeps a selected job and a marked work item, and
 * turns clicks, keys, drops and timer ticks into refreshes or menu commands. Nearly every refresh
 * passes through Form_Activate, which reloads the grid, restores the selection, runs the checks
 * and restarts the timers. State lives in snap_; the widgets only show it, so a change to the rows
 * must be followed by rereadGrid and a change of selection by Mark_Set. A place on the board
 * outlives the form through boardShared. The main window and the links are reached through
 * optional callbacks in boardHost_.
 */
#include "jobs/board/ui/ProgressForm.h"
#include "jobs/board/ui/ProgressForm_parts.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/line_markers.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "controls/button_focus.h"
#include "jobs/board/board_activate.h"
#include "jobs/board/board_checks.h"
#include "jobs/board/board_commands.h"
#include "jobs/board/board_events.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_order.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

namespace lm::jobs
{

// ---- Form ---------------------------------------------------------------------------------------------

ProgressForm::ProgressForm(BoardHost host) : BoardScreen(ScreenId::ProgressForm), boardHost_(std::move(host))
{
    setWindowTitle(QStringLiteral("作業進捗"));
    keepBoard = true;
    // Not painted until its activation runs: shown, the board would first be drawn as built (the design
    // captions, an empty grid, lamps the settings hide) and at once again as activated.
    setUpdatesEnabled(false);
    // The home screen: its load switches the menus on (Form_Load) and never off, and its closing leaves them
    // as the work screen that closed it set them. Each switch lays the menu bar out again.
    togglesMenus = false;
    // The controls and the grid model must exist before anything else here touches them; the event
    // filters installed in this call also route mouse, key and drop events to eventFilter.
    buildControls();
    // Only the intervals are set here, 10 and 3 seconds. Starting is left to setTimers at the end
    // of an activation, because it depends on settings not read yet.
    Timer1.setInterval(10000);
    Timer2.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &ProgressForm::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &ProgressForm::Timer2_Timer);
}

ProgressForm::~ProgressForm()
{
    // A board closed while it shows a job: the next one returns to it. A board hidden for a work screen
    // remembered its job then, and the work screen may have named another one since (a new job).
    if (!snap_.jobRemembered)
        rememberJob();
}

void ProgressForm::rememberJob()
{
    // The current cell can be missing, or lie beyond the loaded rows, so both bounds are tested
    // before a row is read; in either case no job is reported.
    const int r = currentRow();
    if (r >= 0 && r < snap_.table.rowCount)
        host().workedOn(VehicleRef{BoardRow_CarId(snap_.table.rows[size_t(r)])});
}

// A step outside the header panels, or one whose panel is not built, gives an empty caption.
QString ProgressForm::stepCaption(int step) const
{
    const QLabel* panel = step >= 0 && size_t(step) < SSPanel1.size() ? SSPanel1[size_t(step)] : nullptr;
    return panel ? panel->text() : QString();
}

// Without a host callback the state counts as 0, the value both timer handlers require before they
// do any work.
int ProgressForm::windowState() const
{
    return boardHost().windowState ? boardHost().windowState() : 0;
}

// Host callbacks may be unset, so each is tested before its call; an unset one makes the request
// do nothing.
void ProgressForm::hostMenuEnable(bool enabled, bool showPanel, bool keepBoardOpen)
{
    if (boardHost().menuEnable)
        boardHost().menuEnable(enabled, showPanel, keepBoardOpen);
}

void ProgressForm::runMenu(const QString& item, const BoardHandOff& handOff)
{
    if (boardHost().runCommand)
        boardHost().runCommand(item, handOff);
}

void ProgressForm::Form_Load()
{
    // The board is the home screen: loading it leaves the menus on.
    hostMenuEnable(true, false, true);
    setPictures();
    // The selected-work panel's picture sits in the room its caption leaves at the start.
    if (const QString info = Picture_Path(settings::paths().BmpDir, QStringLiteral("/情報G.gif"));
        !info.isEmpty()) {
        // The label is a child of SSPanel3, which deletes it, so no pointer is kept.
        auto* picture = new QLabel(SSPanel3);
        picture->setObjectName(QStringLiteral("SSPanel3_picture"));
        picture->setPixmap(QPixmap(info).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setGeometry(4, 1, 20, 20);
    }
    // These flags are used up later: the first makes the next Form_Activate read settings, order
    // and layout once, the second is passed to the sticker check.
    snap_.BoardFirstActivate = true;
    snap_.StickerAskArmed = true;
    Oss_RunPending(snap_.oss, snap_.settings.IssuerOtherPc);
}

void ProgressForm::hideEvent(QHideEvent* event)
{
    // A work screen opens over the hidden board, which is closed and loaded anew once the screen has
    // gone: the job selected now is the one to return to.
    BoardScreen::hideEvent(event);
    rememberJob();
    // Tells the destructor that the job is already reported, so that closing the hidden board does
    // not overwrite a job named by the work screen in the meantime.
    snap_.jobRemembered = true;
}

void ProgressForm::showEvent(QShowEvent* event)
{
    // Shown again, the board owns the selection once more, so the destructor has to report it
    // unless another hide comes first.
    snap_.jobRemembered = false;
    BoardScreen::showEvent(event);
    // The activation waits until the show event is finished and control is back in the event loop.
    // A board hidden again by then is skipped, and one destroyed by then is not called, since the
    // timer is bound to this object.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

// Brings the whole board up to date. Calls that arrive while one is running are dropped, so each
// return after activating_ is set must clear it, or the board would never refresh again.
void ProgressForm::Form_Activate()
{
    if (activating_)
        return;
    activating_ = true;
    ++snap_.refreshCount;
    setUpdatesEnabled(true); // painted from the next event on: a question below has the board behind it
    // No tick may start a second refresh during this one. The timers come back through setTimers
    // at the end, which the early returns below do not reach.
    Timer1.stop();
    Timer2.stop();
    // Override cursors form a stack, so one restore would uncover the next; the loop empties it.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (snap_.BoardFirstActivate) {
        snap_.settings = boardSettings();
        runState().WorkAbort = false;
        // Both start on the same item, 2, so the first Mark_Set has no other panel to clear.
        snap_.PrevWorkItem = snap_.SelWorkItem = 2;
        const BoardOrder order = BoardOrder_Read();
        snap_.SortType = order.SortType;
        snap_.SortSeq = order.SortSeq;
        snap_.DispType = order.DispType;
        // The grid starts with 25 blank rows; the row reload below (in the normal window state) fills it.
        snap_.table.rowCount = 25;
        // The model takes over the new row count only in this call; until then the view still has
        // the old number of rows.
        rereadGrid();
        snap_.BoardSelRow = 0;
        // The mail is fetched once the board is built, so that its notice stands over a whole board.
        snap_.firstMailFetch = snap_.settings.mailReserveOn();
        // This must precede the next two steps: it sets the panel captions that decide which
        // descriptions are cleared, and the visibility of button 9 that DispSet reads.
        applyMenuSet();
        for (int i : Board_UntitledPanels(view().panelCaption))
            SSPanel1[size_t(i)]->setProperty("Tag", QString());
        DispSet(snap_.DispType);
        // Cleared only after DispSet, which passes the flag on to the layout rules.
        snap_.BoardFirstActivate = false;
    }
    const ActivatePlan plan = Board_ActivatePlan(snap_.settings, windowState());
    if (plan.normal) {
        placeInMainWindow();
        layoutByConfiguration();
        snap_.lastTakenIn = boardHost().Line_FileWatch ? boardHost().Line_FileWatch() : 0;
        // The plan yields one of the two receive functions or an empty one. It runs before
        // Grid_Update, so that the rows are loaded after the reception.
        const std::function<void()>& receive =
            Board_Receiver(plan, boardHost().ECRB_ReceiveAll, boardHost().Hhc_RecvFilesRun);
        if (receive)
            receive();
        SSCommand1[10]->setVisible(plan.scannerButton);
        if (plan.reserveResend && boardHost().Line_ReserveResend)
            boardHost().Line_ReserveResend();
        // Rows may have moved or gone, so the row to stand on is worked out from the ids after the
        // load. The id to return to is then cleared, so that later refreshes keep the user's own
        // selection.
        Grid_Update();
        snap_.BoardSelRow = Board_ReturnRow(rowCarIds(), snap_.returnTo, snap_.BoardSelRow);
        snap_.returnTo.clear();
        selectRow(snap_.BoardSelRow);
        Mark_Set();
        BoardShared& shared = boardShared();
        // The saved place is used once: the flag is cleared first, then the restored cell is
        // handled like a click, which marks its column as the work item.
        if (shared.SavedPosSet) {
            shared.SavedPosSet = false;
            restoreSavedPosition(shared);
            TDBGrid1_Click();
        }
        focusGrid();
        if (!Check_TallyPeriod(snap_.settings, boardHost())) {
            activating_ = false;
            return;
        }
    }
    BoardShared& notices = boardShared();
    if (Check_PasswordNotice(notices.PwdNoticeGiven, boardHost()))
        rereadGrid();
    // The sticker question is about the vehicles whose sticker is unconfirmed, whichever row is selected.
    if (Check_Sticker(snap_.StickerUnconfirmed, snap_.StickerAskArmed, notices.StickerQuestion,
                      snap_.StickerJobs.join(u'\n'))) {
        Grid_Update();
    }
    rereadGrid();
    if (Check_WeightTax(snap_.settings, boardHost())) {
        activating_ = false;
        return;
    }
    setLamps();
    if (snap_.firstMailFetch) {
        // Cleared before the fetch, so only the first activation that gets this far makes it.
        snap_.firstMailFetch = false;
        if (boardHost().MailReserve_Fetch)
            boardHost().MailReserve_Fetch();
    }
    if (boardHost().timer4On)
        boardHost().timer4On();
    setTimers();
    // Both counts start over, so a refresh made by hand also puts off the next timed one.
    snap_.RefreshTicks = 1;
    snap_.MailTicks = 1;
    activating_ = false;
}

// Applies only inside an MDI sub-window, whose parent is the area to fill; with any other parent
// the size is left alone.
void ProgressForm::placeInMainWindow()
{
    // The board fills the main window's client area from its top-left corner.
    QWidget* sub = parentWidget();
    QWidget* area = sub ? sub->parentWidget() : nullptr;
    if (sub && area && sub->inherits("QMdiSubWindow")) {
        sub->move(0, 0);
        sub->resize(area->size());
    }
}

void ProgressForm::setTimers()
{
    const TimerPlan plan = Board_TimerPlan(snap_.settings);
    setTimerEnabled(1, plan.timer1);
    setTimerEnabled(2, plan.timer2);
}

// Keeps one entry for each row, even for an empty id, so that a position in the list is also a row
// number in the grid.
QStringList ProgressForm::rowCarIds() const
{
    QStringList ids;
    for (int r = 0; r < snap_.table.rowCount; ++r)
        ids << BoardRow_CarId(snap_.table.rows[size_t(r)]);
    return ids;
}

void ProgressForm::Form_Deactivate()
{
    // Called when the grid loses the focus: the sticker question may then be put again at a later
    // activation.
    snap_.StickerAskArmed = true;
}

void ProgressForm::Timer1_Timer()
{
    if (windowState() != 0)
        return;
    // The two handlers hold each other's timer so that their work does not overlap. The hold comes
    // after the early return, so each hold is matched by the release at the end.
    Timer2.hold();
    const TickStep mail = Board_MailTick(snap_.settings, snap_.MailTicks);
    if (mail.due) {
        Timer1.stop();
        if (boardHost().MailReserve_Fetch)
            boardHost().MailReserve_Fetch();
        Timer1.start();
    }
    snap_.MailTicks = mail.ticks;
    const TickStep refresh = Board_RefreshTick(snap_.settings, snap_.RefreshTicks);
    // Both counts are stored before Form_Activate, which sets them back to 1; stored afterwards,
    // they would undo that restart.
    snap_.RefreshTicks = refresh.ticks;
    if (refresh.due)
        Form_Activate();
    Timer2.release();
}

void ProgressForm::Timer2_Timer()
{
    if (windowState() != 0)
        return;
    Timer1.hold();
    // The line folders are shared with other terminals: this terminal takes the folders no other one
    // holds for the length of the pass and leaves a folder held by another alone.
    MarkerState& markers = markerState();
    AccessProhibit_Check(markers);
    const settings::SysIniSettings& sys = settings::sysIni();
    // Built anew at each use, because the marker calls in between can change what is held by
    // others.
    const auto watch = [&] {
        return LineWatch{{sys.Line1_SharedDir, sys.Line2_SharedDir},
                         markers.LineHeldByOther,
                         markers.ProhibitFileMissing,
                         settings::paths().LineTempRecvDir};
    };
    if (Board_MarkersDue(watch()))
        AccessProhibit_Write(markers);
    // Each pass takes files in through Form_Activate, which also updates lastTakenIn. The loop
    // ends when nothing waits, when that count gives no reason to go on, or at the limit, so a
    // steady stream of files cannot keep the handler running. Every exit leads to the marker
    // removal below.
    for (int pass = 0; pass < kLinePassesMax; ++pass) {
        if (!Board_LineFilesWaiting(watch(), boardHost().Line_FileCount))
            break;
        Form_Activate();
        if (!Board_LinePassAgain(snap_.lastTakenIn))
            break;
        AccessProhibit_Refresh(markers); // a long run of passes keeps the markers young
    }
    AccessProhibit_Remove(markers);
    Timer1.release();
}

bool ProgressForm::timerEnabled(int timer) const
{
    // Any number other than 1 means Timer2, here and in setTimerEnabled.
    return timer == 1 ? Timer1.isActive() : Timer2.isActive();
}

void ProgressForm::setTimerEnabled(int timer, bool enabled)
{
    BoardTimer& t = timer == 1 ? Timer1 : Timer2;
    if (enabled)
        t.start();
    else
        t.stop();
}

void ProgressForm::Form_KeyDown(int keyCode, bool ctrl, bool shift)
{
    applyKey(Board_KeyDown(keyCode, ctrl, shift));
}

void ProgressForm::Form_KeyPress(int keyAscii)
{
    // 32 is the space character; other characters do nothing here.
    if (keyAscii != 32)
        return;
    const SpacePlan p = Board_SpacePlan(snap_.settings, windowState());
    if (p.refreshTicks)
        snap_.RefreshTicks = *p.refreshTicks;
    if (p.activate)
        Form_Activate();
    // Set after the activation, which would otherwise put the count back to 1. The direct call
    // below then judges the counts at once instead of waiting up to 10 seconds.
    if (p.mailTicks)
        snap_.MailTicks = *p.mailTicks;
    Timer1_Timer();
}

void ProgressForm::applyKey(const BoardKeyRequest& r)
{
    if (r.command >= 0)
        SSCommand1_Click(r.command, r.ctrl, r.shift);
    applyOutcome(r.outcome);
    if (r.space)
        Form_KeyPress(32);
    if (r.openItem >= 0) {
        // The activation can move the selection, so the row number is read first and selected
        // again before the work item is opened for it.
        const int row = currentRow();
        Form_Activate();
        selectRow(row);
        SSPanel1_DblClick(r.openItem);
    }
}

// Copies the grid position and the panel texts into plain values, so the rule functions need no
// widgets. A missing cell gives -1 for row and column, and a row outside the table gives an empty
// registration.
BoardView ProgressForm::view() const
{
    BoardView v;
    v.rowCount = snap_.table.rowCount;
    const QModelIndex at = TDBGrid1->currentIndex();
    v.currentRow = at.isValid() ? at.row() : -1;
    v.currentColumn = at.isValid() ? at.column() : -1;
    v.currentReg = v.currentRow >= 0 && v.currentRow < snap_.table.rowCount
                       ? snap_.table.rows[size_t(v.currentRow)][1].toString()
                       : QString();
    for (size_t i = 0; i < SSPanel1.size(); ++i) {
        v.panelCaption[i] = SSPanel1[i]->text();
        v.panelTag[i] = SSPanel1[i]->property("Tag").toString();
    }
    return v;
}

void ProgressForm::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(event->key(), event->modifiers() & Qt::ControlModifier,
                 event->modifiers() & Qt::ShiftModifier);
    if (event->key() == Qt::Key_Space)
        Form_KeyPress(32);
}

void ProgressForm::mousePressEvent(QMouseEvent* event)
{
    BoardScreen::mousePressEvent(event);
    Form_Activate();
}

bool ProgressForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TDBGrid1->viewport()) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* m = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = TDBGrid1->indexAt(m->position().toPoint());
        if (m->button() != Qt::LeftButton || !cell.isValid())
            return false;
        // The cell is made current first, because TDBGrid1_DblClick reads the current cell and not
        // the mouse position. Returning true keeps the view from handling the double-click too.
        TDBGrid1->setCurrentIndex(cell);
        TDBGrid1_DblClick();
        return true;
    }
    if (watched == TDBGrid1) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            const BoardKeyRequest r = Grid_KeyDown(view(), k->key(), k->modifiers() & Qt::ControlModifier,
                                                   k->modifiers() & Qt::ShiftModifier);
            // The request is applied even if the key is not marked as used; the mark only decides
            // whether the table also gets the key, for instance to move its cell.
            applyKey(r);
            if (r.used)
                return true;
        } else if (event->type() == QEvent::KeyRelease) {
            TDBGrid1_KeyUp(static_cast<QKeyEvent*>(event)->key());
        } else if (event->type() == QEvent::FocusOut) {
            Form_Deactivate();
        }
        return false;
    }
    for (int i = 0; i < 21; ++i) {
        if (watched != SSPanel1[size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            // The refresh comes before the popup, so the menu opens over current rows.
            Form_Activate();
            if (m->button() == Qt::RightButton && boardHost().popupProgressMenu)
                boardHost().popupProgressMenu(m->globalPosition().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            SSPanel1_Click(i);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            SSPanel1_DblClick(i);
        }
        return false;
    }
    if (watched == SSCommand1[1]) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Qt derives the drag-enter event from the drag-move event, so one cast serves both. A
            // drag without the board's own format is not accepted here.
            auto* d = static_cast<QDragMoveEvent*>(event);
            if (d->mimeData()->hasFormat(kBoardControlMime)) {
                d->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(event);
            if (d->mimeData()->hasFormat(kBoardControlMime)) {
                d->acceptProposedAction();
                const Qt::KeyboardModifiers m = d->modifiers();
                SSCommand1_DragDrop(1, QString::fromUtf8(d->mimeData()->data(kBoardControlMime)),
                                    m & Qt::ControlModifier, m & Qt::ShiftModifier);
                return true;
            }
        }
        return false;
    }
    if ((watched == SSPanel2 || watched == SSPanel3) && event->type() == QEvent::MouseButtonPress)
        Form_Activate();
    return false;
}

// ---- Rows, columns and selection --------------------------------------------------------------------

void ProgressForm::Grid_Update()
{
    const GridLoadFinish done = BoardFlow_Load(snap_);
    // An outcome that was acted on, or a load that did not finish, leaves the title and the shown
    // cells as they are.
    if (applyOutcome(done.outcome) || !done.loaded)
        return;
    if (done.caption)
        setWindowTitle(*done.caption);
    rereadGrid();
}

void ProgressForm::DispSet(int value)
{
    snap_.DispType = value;
    // isVisibleTo asks whether the button would show with the form, so the answer is right even
    // while the form itself is hidden.
    DispSet_Layout(snap_.layout, value, snap_.BoardFirstActivate, SSCommand1[9]->isVisibleTo(this),
                   snap_.settings.UserVariantA);
    applyLayout();
}

int ProgressForm::currentRow() const
{
    const QModelIndex i = TDBGrid1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void ProgressForm::selectRow(int row)
{
    // With no rows the range for the clamp would be empty, which std::clamp does not allow.
    // Otherwise the row is brought inside: with 10 rows, 14 becomes 9 and -1 becomes 0.
    if (snap_.table.rowCount == 0)
        return;
    row = std::clamp(row, 0, snap_.table.rowCount - 1);
    const int col = snap_.SelWorkItem >= 0 && snap_.SelWorkItem < kBoardCells ? snap_.SelWorkItem : 2;
    TDBGrid1->setCurrentIndex(model_->index(row, col));
}

void ProgressForm::restoreSavedPosition(const BoardShared& saved)
{
    // The saved place may no longer exist (fewer rows now): it is brought within the rows, never refused.
    if (snap_.table.rowCount == 0)
        return;
    // With 20 rows left, a saved top row of 30 and 5 rows below it give top 19, and 24 is cut to
    // row 19.
    const int top = std::clamp(saved.SavedTopRow, 0, snap_.table.rowCount - 1);
    const int row = std::clamp(top + saved.SavedRowInView, 0, snap_.table.rowCount - 1);
    const int col =
        saved.SavedColumn >= 0 && saved.SavedColumn < kBoardCells ? saved.SavedColumn : snap_.SelWorkItem;
    TDBGrid1->setCurrentIndex(model_->index(row, col));
    // Comes last because making a cell current may itself scroll the view; this puts the saved top
    // row back at the upper edge.
    TDBGrid1->scrollTo(model_->index(top, col), QAbstractItemView::PositionAtTop);
}

QString ProgressForm::currentCarIdDisp() const
{
    const int r = currentRow();
    return r < 0 || r >= snap_.table.rowCount ? QString() : snap_.table.rows[size_t(r)][1].toString();
}

int ProgressForm::currentOldPlate() const
{
    const int r = currentRow();
    return r < 0 || r >= snap_.table.rowCount ? 0 : snap_.table.rows[size_t(r)][28].toInt();
}

void ProgressForm::rereadGrid()
{
    // The grid reads every row again and keeps its current cell.
    const QModelIndex at = TDBGrid1->currentIndex();
    model_->reread();
    if (at.isValid() && at.row() < snap_.table.rowCount)
        TDBGrid1->setCurrentIndex(model_->index(at.row(), at.column()));
}

void ProgressForm::focusGrid()
{
    TDBGrid1->setFocus();
}

// Moves the mark to the selected work item: header colours, grid column, star and the two text
// panels. The rules may correct both item numbers, so the plan's values are stored before anything
// is coloured.
void ProgressForm::Mark_Set()
{
    const MarkPlan plan = Board_MarkPlan(view(), snap_.SelWorkItem, snap_.PrevWorkItem, snap_.settings);
    snap_.SelWorkItem = plan.selWorkItem;
    snap_.PrevWorkItem = plan.prevWorkItem;
    // The old panel is cleared before the new one is coloured. If both are the same panel, it
    // therefore ends up cyan; the column colours below rely on the same order.
    if (snap_.PrevWorkItem >= 0 && snap_.PrevWorkItem <= 20)
        SSPanel1[size_t(snap_.PrevWorkItem)]->setAutoFillBackground(false);
    if (snap_.SelWorkItem >= 0 && snap_.SelWorkItem <= 20)
        Board_SetColour(SSPanel1[size_t(snap_.SelWorkItem)], QColor(0, 255, 255));
    if (snap_.settings.UserVariantA) {
        // The grid column follows its panel: light yellow once left, cyan while selected.
        if (snap_.PrevWorkItem >= 0 && snap_.PrevWorkItem < kBoardCells)
            model_->columnBack[size_t(snap_.PrevWorkItem)] = QColor(255, 255, 192);
        if (snap_.SelWorkItem >= 0 && snap_.SelWorkItem < kBoardCells)
            model_->columnBack[size_t(snap_.SelWorkItem)] = QColor(0, 255, 255);
    }
    const int row = currentRow();
    if (row >= 0 && snap_.SelWorkItem < kBoardCells)
        TDBGrid1->setCurrentIndex(model_->index(row, snap_.SelWorkItem));
    // Set before the reread, which makes the first column draw the star on its new row.
    model_->starRow = row;
    rereadGrid();
    // An item beyond the last grid column puts the cell on that last column.
    if (row >= 0)
        TDBGrid1->setCurrentIndex(model_->index(row, std::min(snap_.SelWorkItem, kBoardCells - 1)));
    // Only now may the previous item be replaced: the colouring above still needed the old one,
    // and the next call has to clear this one.
    snap_.PrevWorkItem = snap_.SelWorkItem;
    SSPanel2->setText(plan.panel2);
    SSPanel3->setText(plan.panel3);
}

void ProgressForm::SSPanel1_Click(int index)
{
    // A panel that stands for no work item leaves the mark alone, but the focus still returns to
    // the grid, where the board's keys are handled.
    if (Board_WorkItem(index) >= 0) {
        snap_.SelWorkItem = index;
        Mark_Set();
    }
    focusGrid();
}

void ProgressForm::SSPanel1_DblClick(int index)
{
    BoardShared& shared = boardShared();
    shared.SavedPosSet = true;
    // The place is kept as the top visible row plus a distance: top 12 and current row 15 store 12
    // and 3, and restoring gives 15 again. rowAt returns -1 when no row is at the top, which
    // counts as 0, and a current row scrolled off above gives distance 0.
    shared.SavedTopRow = TDBGrid1->rowAt(0) < 0 ? 0 : TDBGrid1->rowAt(0);
    shared.SavedRowInView = std::max(0, currentRow() - shared.SavedTopRow);
    shared.SavedColumn = TDBGrid1->currentIndex().column();
    snap_.BoardSelRow = std::max(0, currentRow());
    const QString menu = Board_WorkItemMenu(index, snap_.settings);
    if (!menu.isEmpty())
        runMenu(menu);
}

void ProgressForm::TDBGrid1_Click()
{
    // The work is done once the grid has finished handling the click.
    QTimer::singleShot(0, this, [this] { TDBGrid1_PostEvent(1); });
}

void ProgressForm::TDBGrid1_PostEvent(int msgId)
{
    if (msgId != 1)
        return;
    snap_.BoardSelRow = std::max(0, currentRow());
    // The clicked column becomes the work item; without a current cell the old item stays.
    snap_.SelWorkItem =
        TDBGrid1->currentIndex().isValid() ? TDBGrid1->currentIndex().column() : snap_.SelWorkItem;
    Mark_Set();
}

void ProgressForm::TDBGrid1_DblClick()
{
    // The column is translated to a work item, so a double-click on a cell does the same as one on
    // its header panel.
    const int item = Board_WorkItem(TDBGrid1->currentIndex().column());
    if (item >= 0)
        SSPanel1_DblClick(item);
}

void ProgressForm::TDBGrid1_KeyUp(int keyCode)
{
    const BoardView v = view();
    if (!Grid_KeyUpMovesMark(v, keyCode))
        return;
    // The table has already moved its cell on the key press, so on release the mark only has to
    // follow the cell.
    snap_.SelWorkItem = v.currentColumn;
    snap_.BoardSelRow = v.currentRow;
    Mark_Set();
}

// The board closes by closing the main window: the program's closing sequence runs.
void ProgressForm::closeByOutcome()
{
    if (boardHost().unloadMain)
        boardHost().unloadMain();
}

} // namespace lm::jobs
