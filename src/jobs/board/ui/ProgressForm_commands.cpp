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

namespace lm::jobs
{

void ProgressForm::openForm(const ScreenOpening& opening)
{
    if (boardHost().hourglass)
        boardHost().hourglass();
    if (boardHost().setWindowState)
        boardHost().setWindowState(1);
    if (boardHost().loadForm)
        boardHost().loadForm(opening);
}

void ProgressForm::SSCommand1_Click(int index, bool ctrl, bool shift)
{
    switch (Board_ButtonCommand(index, snap_.settings)) {
    case BoardCommand::NewJob:
        runMenu(QStringLiteral("mnuInput_A"), BoardHandOff{.newJob = true});
        break;
    case BoardCommand::Delete:
        deleteCommand(Board_HiddenDelete(ctrl, shift, snap_.settings));
        break;
    case BoardCommand::Reserve:
        runMenu(QStringLiteral("mnuInput_L"));
        break;
    case BoardCommand::End:
        // No board reload may come in between, and the board's hiding is seen before the main window
        // closes.
        if (boardHost().stopBoardLoader)
            boardHost().stopBoardLoader();
        hide();
        WaitSeconds(1);
        if (boardHost().unloadMain)
            boardHost().unloadMain();
        break;
    case BoardCommand::Measuring:
        measuringProgram();
        break;
    case BoardCommand::Search:
        vehicleSearch();
        break;
    case BoardCommand::ProcessListScreen:
        openForm(ScreenOpening(ScreenId::IndexPrtForm));
        break;
    case BoardCommand::PrintList: {
        std::array<QString, 16> captions;
        for (int i = 0; i < 16; ++i)
            captions[size_t(i)] = SSPanel1[size_t(i + 2)]->text();
        const QString sortCaption =
            boardHost().sortCaption ? boardHost().sortCaption(snap_.SortType) : QString();
        Board_PrintList(snap_.table, sortCaption, captions);
        break;
    }
    case BoardCommand::FlagTool:
        BoardCmd_FlagTool(snap_);
        break;
    case BoardCommand::Scanner: {
        hostMenuEnable(false, true, true);
        setEnabled(false);
        const int record = BoardCmd_Scanner(snap_);
        setEnabled(true);
        hostMenuEnable(true, true, true);
        // The tool's exit code is the number of the record it read; below 1 it read nothing. The intake
        // opens for a new job with that record.
        if (record >= 1)
            runMenu(QStringLiteral("mnuInput_A"), BoardHandOff{.scannedRecord = record, .newJob = true});
        break;
    }
    case BoardCommand::OcrPaper:
        openForm(Screen_Opening<ScreenId::OCRPaperSelForm>({PaperList::OnlineMenu}));
        break;
    case BoardCommand::Tecset:
        tecsetRequest();
        break;
    case BoardCommand::None:
        break;
    }
}

void ProgressForm::measuringProgram()
{
    BoardCmd_Measuring(boardHost_.companionWindows);
}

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
    const int action = dlg.actionCode();
    const QString searchCarId = dlg.searchCarId();
    if (boardHost().setCurCarIdDisp)
        boardHost().setCurCarIdDisp(dlg.carIdDisp());
    const SearchPlan p = Board_SearchPlan(action);
    if (p.reloadCriteria)
        settings::MesIni_ReloadWhenChanged();
    // The screen opened for the picked vehicle is handed it, and asks for no vehicle of its own.
    BoardHandOff handOff;
    if (p.pickedVehicle) {
        handOff.vehicle.id = RegNo_Convert(searchCarId, 0);
        handOff.picked = PickedVehicle{handOff.vehicle.id, dlg.carIdDisp()};
    }
    handOff.newJob = p.newJob;
    if (p.screen)
        openForm(Board_SearchOpening(p, handOff));
    else if (!p.menu.isEmpty())
        runMenu(p.menu, handOff);
}

BoardCommandPorts ProgressForm::commandPorts()
{
    BoardCommandPorts p;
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
    return p;
}

void ProgressForm::deleteCommand(bool hidden)
{
    const int row = currentRow();
    const DeleteOutcome out = BoardCmd_Delete(snap_, row, hidden, commandPorts());
    if (out.deleted) {
        rereadGrid();
        if (out.selectRow >= 0)
            selectRow(out.selectRow);
        Mark_Set();
        focusGrid();
    }
    hostMenuEnable(true, !out.deleted && windowState() != 0, false);
}

} // namespace lm::jobs
