// The board's buttons and the commands behind them.

#include "jobs/board/ui/ProgressForm.h"

#include "base/ext_process.h"
#include "jobs/board/board_commands.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_print.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace lm::jobs
{

// Host links are optional and skipped when unset, so without loadForm at most the first two steps
// run and no form is loaded.
void ProgressForm::openForm(const ScreenOpening& opening)
{
    if (boardHost().hourglass)
        boardHost().hourglass();
    if (boardHost().setWindowState)
        boardHost().setWindowState(1);
    if (boardHost().loadForm)
        boardHost().loadForm(opening);
}

// BoardFlow_Button decides what the pressed button does; this method supplies the actions it may
// call and then applies the outcome it returns.
void ProgressForm::SSCommand1_Click(int index, bool ctrl, bool shift)
{
    BoardButtonPorts p;
    p.runMenu = [this](const QString& item, const BoardHandOff& handOff) { runMenu(item, handOff); };
    p.deleteJob = [this](bool hidden) { deleteCommand(hidden); };
    // The loader is stopped before the board is hidden, and the one-second wait comes last.
    p.leave = [this] {
        if (boardHost().stopBoardLoader)
            boardHost().stopBoardLoader();
        hide();
        WaitSeconds(1);
    };
    p.measuring = [this] { measuringProgram(); };
    p.search = [this] { vehicleSearch(); };
    p.open = [this](const ScreenOpening& opening) { openForm(opening); };
    p.printList = [this] {
        std::array<QString, 16> captions;
        // Panels 2 to 17 hold the captions: entry 0 takes panel 2 and entry 15 takes panel 17.
        for (int i = 0; i < 16; ++i)
            captions[size_t(i)] = SSPanel1[size_t(i + 2)]->text();
        const QString sortCaption =
            boardHost().sortCaption ? boardHost().sortCaption(snap_.SortType) : QString();
        Board_PrintList(snap_.table, sortCaption, captions);
    };
    // The two directions mirror each other: the host menu goes off before the board is disabled,
    // and the board is enabled again before the menu comes back.
    p.scannerRuns = [this](bool running) {
        if (running)
            hostMenuEnable(false, true, true);
        setEnabled(!running);
        if (!running)
            hostMenuEnable(true, true, true);
    };
    p.tecset = [this] { tecsetRequest(); };
    applyOutcome(BoardFlow_Button(index, ctrl, shift, snap_, p));
}

void ProgressForm::measuringProgram()
{
    BoardCmd_Measuring(boardHost_.companionWindows);
}

// Only a grid row dropped on button 1 counts, and it runs as a click on that button with the same
// modifier keys; other drops do nothing.
void ProgressForm::SSCommand1_DragDrop(int index, const QString& sourceName, bool ctrl, bool shift)
{
    if (index == 1 && sourceName == QStringLiteral("TDBGrid1"))
        SSCommand1_Click(1, ctrl, shift);
}

void ProgressForm::tecsetRequest()
{
    if (BoardCmd_Tecset(snap_, currentRow(), commandPorts()))
        hostMenuEnable(true, true, false);
}

void ProgressForm::vehicleSearch()
{
    VehicleSearchDialog dlg(this);
    dlg.setSindanLimit(settings::prtIni().SindanLimit());
    dlg.exec();
    // The dialog's action code, not the result of exec, goes to the flow as the clerk's choice.
    // The display ID reaches the host before the flow runs.
    const int action = dlg.actionCode();
    const QString searchCarId = dlg.searchCarId();
    if (boardHost().setCurCarIdDisp)
        boardHost().setCurCarIdDisp(dlg.carIdDisp());
    BoardButtonPorts ports;
    ports.open = [this](const ScreenOpening& opening) { openForm(opening); };
    ports.runMenu = [this](const QString& item, const BoardHandOff& handOff) { runMenu(item, handOff); };
    BoardFlow_Search(action, searchCarId, dlg.carIdDisp(), ports);
}

BoardCommandPorts ProgressForm::commandPorts()
{
    BoardCommandPorts p;
    // Reads the keyboard at the moment of the call, not the state the click was made with.
    p.hiddenKeysHeld = [] {
        return bool(QApplication::queryKeyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    };
    p.enableBoard = [this] { setEnabled(true); };
    p.activate = [this] { Form_Activate(); };
    p.runMenu = [this](const QString& item) { runMenu(item); };
    p.cancelReservation = [this] {
        if (boardHost().cancelReservationAsked)
            boardHost().cancelReservationAsked();
    };
    p.setCurCarIdDisp = [this](const QString& disp) {
        if (boardHost().setCurCarIdDisp)
            boardHost().setCurCarIdDisp(disp);
    };
    p.timers = [this](bool on) {
        setTimerEnabled(1, on);
        setTimerEnabled(2, on);
        if (boardHost().mainTimers)
            boardHost().mainTimers(on);
    };
    p.tecsetRequest = [this](const QString& id) {
        if (boardHost().Tecset_DataRequest)
            boardHost().Tecset_DataRequest(id);
    };
    p.windowState = [this] { return windowState(); };
    return p;
}

void ProgressForm::deleteCommand(bool hidden)
{
    // The outcome is applied first; then the guidePanel flag of the same result becomes the second
    // argument of the host menu call.
    const DeleteFinish done = BoardFlow_Delete(snap_, currentRow(), hidden, commandPorts());
    applyOutcome(done.outcome);
    hostMenuEnable(true, done.guidePanel, false);
}

void ProgressForm::reloadShown()
{
    rereadGrid();
    // Taking standOn also clears it, so it serves one reload only. A value of 3 selects row 3 and
    // marks it; -1 skips the selection but still calls Mark_Set; no value does neither.
    if (const std::optional<int> row = std::exchange(snap_.standOn, std::nullopt)) {
        if (*row >= 0)
            selectRow(*row);
        Mark_Set();
    }
}

} // namespace lm::jobs
