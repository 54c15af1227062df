#include "app/line_wiring.h"

#include "app/LmMDIForm.h"
#include "app/menu_commands.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "jobs/board/board_host.h"
#include "jobs/equipment/soubi_register.h"
#include "line/comm_ports.h"
#include "line/hhc_import.h"
#include "line/hhc_link.h"
#include "line/line_files.h"
#include "line/line_handlers.h"
#include "line/line_reserve.h"
#include "line/line_state.h"
#include "line/line_transport.h"
#include "links/ecrb.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/CommPopup.h"
#include "lmstool/ui/VehicleConfirmDialog.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace lm::app
{

void Line_Wire(LmMDIForm& main, CommPopup*& popup)
{
    // A shape code the list does not know is chosen from the body-shape list (cancel: no reservation).
    line::setBodyKindLookup([](int shapeCode) -> std::optional<int> {
        if (const std::optional<int> kind = BodyKind_Lookup(shapeCode))
            return kind;
        if (CodeList_Show(QStringLiteral("車体形状"), QString::number(shapeCode).rightJustified(5, u'0'),
                          QString()))
            return codeSelection().SelNo;
        return std::nullopt;
    });
    LinkPorts& h = main.links();
    h.CommPort_Open = [](int lineCpu, int hhcType, bool messages) {
        line::CommPort_Open(lineCpu, hhcType, messages);
    };
    h.CommPort_Close = [] { line::CommPort_Close(); };
    h.MeasReserve_Start = [](const QString& carId, bool fromMenu, int kind) {
        line::MeasReserve_Start(carId, fromMenu, kind != 0);
    };
    h.Line_CalibrateSend = [] { line::Line_CalibrateSend(); };
    h.Comm_BusyChk = [] { return line::Comm_BusyChk(); };
    h.Line_PcAbsentMsg = [] { line::Line_PcAbsentMsg(); };
    h.LineReserve_Remove = [](int lineNo, const QString& carId) {
        return line::LineReserve_Remove(lineNo, carId);
    };

    // An upload stored from port 2 is imported at once while the board is the active form, else at the
    // board's next refresh.
    line::Hhc_SetStoredHook([&main] {
        if (!main.boardIsActiveChild())
            return;
        line::Hhc_RecvFilesRun();
        if (BoardScreen* board = main.board()) {
            board->Grid_Update();
            board->Mark_Set();
        }
    });

    line::LineHost& l = line::lineHost();
    l.boardActive = [&main] { return main.boardIsActiveChild(); };
    l.boardLoaded = [&main] { return main.board() != nullptr; };
    l.boardRefresh = [&main] {
        if (BoardScreen* board = main.board()) {
            board->Grid_Update();
            board->Mark_Set();
        }
    };
    l.boardReload = [&main] {
        if (BoardScreen* board = main.board()) {
            board->Grid_Update();
            board->focusGrid();
        }
    };
    l.boardUnload = [&main] {
        for (QMdiSubWindow* w : main.mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() == ScreenId_Name(ScreenId::ProgressForm))
                w->close();
    };
    l.armRequestTimer = [&main] {
        main.timer(2).setInterval(1000);
        main.timer(2).start();
    };
    l.equipmentActive = [&main] {
        QMdiSubWindow* w = main.mdiArea()->activeSubWindow();
        return w && w->widget() && w->widget()->objectName() == ScreenId_Name(ScreenId::SoubiForm);
    };
    l.popupShow = [&main, &popup](const QString& title, const QString& l1, const QString& l2) {
        if (popup)
            popup->ShowLines(title, l1, l2, &main);
    };
    l.popupHide = [&popup] {
        if (popup)
            popup->Hide();
    };
    l.confirmVehicle = [&main](const QString& car, int row,
                               const QByteArray& verdicts) -> std::optional<line::VehicleChoice> {
        const bool boardOpen = main.board() != nullptr;
        if (boardOpen)
            main.setBoardWindowState(1);
        VehicleConfirmDialog dlg(car, row, verdicts, &main);
        dlg.resize(main.size() / 2);
        const bool ok = dlg.exec() == QDialog::Accepted;
        if (boardOpen)
            main.setBoardWindowState(0);
        if (!ok)
            return std::nullopt;
        return line::VehicleChoice{dlg.carIdDisp(), dlg.row()};
    };
    // A frame stored from a serial port is taken in at once while the board is the active form.
    line::lineTransport().frameStored = [&main] {
        if (!main.boardIsActiveChild())
            return;
        line::Line_FileWatch();
        if (BoardScreen* board = main.board()) {
            board->Grid_Update();
            board->Mark_Set();
        }
    };
    // The board's port lamps follow the modem lines and light while data moves.
    line::lineTransport().lampChanged = [&main](int index, line::PortLamp lamp, bool on) {
        BoardScreen* board = main.board();
        if (!board)
            return;
        using L = line::PortLamp;
        const int offset = lamp == L::Cd ? 1 : lamp == L::Sd ? 2 : lamp == L::Rd ? 3 : lamp == L::Dsr ? 5 : 7;
        const bool transfer = lamp == L::Sd || lamp == L::Rd;
        using S = BoardScreen::LampState;
        board->Lamp_Show((index == 0 ? 2 : 10) + offset, on ? S::On : transfer ? S::Idle : S::Off);
    };
    QObject::connect(&main.timer(2), &QTimer::timeout, &main, [&main] {
        if (line::lineState().LineReqPending)
            main.timer(2).stop();
        line::LineRequest_Timer(runState().StartingUp);
    });
}

void Line_BoardLinks(jobs::BoardHost& b)
{
    b.Line_FileWatch = [] { return line::Line_FileWatch(); };
    b.Line_ReserveResend = [] { line::Line_ReserveResend(); };
    b.Line_FileCount = [](const QString& folder) { return line::Line_FileWaiting(folder); };
    b.portSignals = [](int port) { return line::lineTransport().signalsOf(port - 1); };
    b.Hhc_RecvFilesRun = [] { line::Hhc_RecvFilesRun(); };
}

soubi::SoubiPorts Soubi_Ports()
{
    soubi::SoubiPorts p;
    p.ECRB_SendVehicle = [](const soubi::SoubiState& s) {
        QString error;
        if (links::ECRB_SendVehicle(s.SbCarId, s.sharyo, s.model, s.kensa, &error))
            return true;
        Msg_Exclamation(error, QStringLiteral("トヨタe-CRB"));
        return false;
    };
    p.ReserveAll_Run = [] {
        if (LmMDIForm* main = mainForm())
            ReserveAll_Run(*main, true);
    };
    p.Comm_StatusChk = [] { return line::Comm_StatusChk(line::lineState().ComPortNo[1], QString()); };
    p.MeasReserve_Completion = [](const QString& carId) { line::MeasReserve_Start(carId, false, true); };
    return p;
}

void Line_Unwire()
{
    line::lineHost().reset();
    line::setBodyKindLookup({});
    line::lineTransport().frameStored = nullptr;
    line::lineTransport().lampChanged = nullptr;
}

} // namespace lm::app
