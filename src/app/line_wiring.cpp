/*
 * Connects the line link, the main window and the screens through small callables, so that neither
 * side calls the other directly. Line_Wire fills the ports through which the link reaches the
 * window, builds the link over them, and then sets the window's hooks and request timer. The other
 * functions return or fill ports that look up the link at the time of the call, so they can be
 * made before a window exists.
 */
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
#include "line/line_link.h"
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

namespace
{

// Runs `step` on the line link of the main window shown; nothing (or the value's default) without one.
template <class Step> auto onLink(Step step)
{
    // The arguments are passed on as named values, so a step can take a caller's variable by
    // reference and write to it, as Hhc_Send's frame and the port check's kinds do.
    return OnMainForm([step](LmMDIForm& main, auto&&... args) { return step(main.lineLink(), args...); });
}

void refreshBoard(LmMDIForm& main)
{
    // Without a board this does nothing, so callers need not test for one.
    if (BoardScreen* board = main.board()) {
        board->Grid_Update();
        board->Mark_Set();
    }
}

} // namespace

std::unique_ptr<line::LineLink> Line_Wire(LmMDIForm& main)
{
    line::LinePorts l;
    l.codeLists = LmMDIForm::codeLists();
    // A shape code the list does not know is chosen from the body-shape list (cancel: no reservation).
    l.bodyKind = [](int shapeCode) -> std::optional<int> {
        // Only a code without an entry opens the list, with the code padded to five digits: 12 is
        // looked for as "00012".
        if (const std::optional<int> kind = BodyKind_Lookup(shapeCode))
            return kind;
        if (CodeList_Show(LmMDIForm::codeLists(), QStringLiteral("車体形状"),
                          QString::number(shapeCode).rightJustified(5, u'0'), QString()))
            return codeSelection().SelNo;
        return std::nullopt;
    };
    // An upload stored from port 2 is imported at once while the board is the active form, else at the
    // board's next refresh.
    l.uploadStored = [&main] {
        if (!main.boardIsActiveChild())
            return;
        // The import comes before the refresh, so that the grid is rebuilt with the new data.
        line::Hhc_RecvFilesRun();
        refreshBoard(main);
    };
    l.boardActive = [&main] { return main.boardIsActiveChild(); };
    // True for a board that is open behind another form too, unlike boardActive.
    l.boardLoaded = [&main] { return main.board() != nullptr; };
    l.boardRefresh = [&main] { refreshBoard(main); };
    // Unlike refreshBoard, this puts the focus on the grid and does not call Mark_Set.
    l.boardReload = [&main] {
        if (BoardScreen* board = main.board()) {
            board->Grid_Update();
            board->focusGrid();
        }
    };
    l.boardUnload = [&main] {
        // subWindowList() returns a list of its own, so closing a window inside the loop does not
        // disturb the iteration.
        for (QMdiSubWindow* w : main.mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() == ScreenId_Name(ScreenId::ProgressForm))
                w->close();
    };
    l.armRequestTimer = [&main] {
        // One tick per second; starting a timer that already runs begins its second anew. The
        // handler is connected at the end of Line_Wire.
        main.timer(2).setInterval(1000);
        main.timer(2).start();
    };
    l.equipmentActive = [&main] {
        // The area has no active subwindow when none is open or active, hence the null test before
        // the name is compared.
        QMdiSubWindow* w = main.mdiArea()->activeSubWindow();
        return w && w->widget() && w->widget()->objectName() == ScreenId_Name(ScreenId::SoubiForm);
    };
    l.confirmVehicle = [&main](const QString& car, int row,
                               const QByteArray& verdicts) -> std::optional<line::VehicleChoice> {
        // Noted before the dialog, so that the window state set to 1 here is set back to 0
        // afterwards, whether the user accepts or cancels.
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
    l.frameStored = [&main] {
        if (!main.boardIsActiveChild())
            return;
        line::Line_FileWatch(main.lineLink());
        refreshBoard(main);
    };
    // The board's port lamps follow the modem lines and light while data moves.
    l.lampChanged = [&main](int index, line::PortLamp lamp, bool on) {
        BoardScreen* board = main.board();
        if (!board)
            return;
        using L = line::PortLamp;
        // The lamp number is a base for the port plus this offset: Sd of index 0 is 2 + 2 = 4, and
        // Dsr of index 1 is 10 + 5 = 15. An unlit Sd or Rd shows Idle, while the other lamps show
        // Off.
        const int offset = lamp == L::Cd ? 1 : lamp == L::Sd ? 2 : lamp == L::Rd ? 3 : lamp == L::Dsr ? 5 : 7;
        const bool transfer = lamp == L::Sd || lamp == L::Rd;
        using S = BoardScreen::LampState;
        board->Lamp_Show((index == 0 ? 2 : 10) + offset, on ? S::On : transfer ? S::Idle : S::Off);
    };
    // The ports move into the link, so l must not be used after this line.
    auto link = std::make_unique<line::LineLink>(std::move(l));

    // The window gets the link only when this function returns. The hooks therefore ask
    // main.lineLink() when they run instead of keeping a pointer to the local link, and must not
    // be called before the caller has stored it.
    LinkPorts& h = main.links();
    h.CommPort_Open = [&main](int lineCpu, int hhcType, bool messages) {
        line::CommPort_Open(main.lineLink(), lineCpu, hhcType, messages);
    };
    h.CommPort_Close = [&main] { line::CommPort_Close(main.lineLink()); };
    h.MeasReserve_Start = [&main](const QString& carId, bool fromMenu, int kind) {
        // Any kind other than 0 becomes true here.
        line::MeasReserve_Start(main.lineLink(), carId, fromMenu, kind != 0);
    };
    h.Line_CalibrateSend = [&main] { line::Line_CalibrateSend(main.lineLink()); };
    h.Comm_BusyChk = [] { return line::Comm_BusyChk(); };
    h.Line_PcAbsentMsg = [] { line::Line_PcAbsentMsg(); };
    h.LineReserve_Remove = [](int lineNo, const QString& carId) {
        return line::LineReserve_Remove(lineNo, carId);
    };
    QObject::connect(&main.timer(2), &QTimer::timeout, &main, [&main] {
        // The stop comes before the request is handled, so the current tick still does its work,
        // and a new start of the timer made during that work is not cancelled.
        if (line::lineState().LineReqPending)
            main.timer(2).stop();
        line::LineRequest_Timer(main.lineLink(), runState().StartingUp);
    });
    return link;
}

void Line_BoardLinks(jobs::BoardHost& b)
{
    b.Line_FileWatch = onLink([](line::LineLink& link) { return line::Line_FileWatch(link); });
    b.Line_ReserveResend = onLink([](line::LineLink& link) { line::Line_ReserveResend(link); });
    b.Line_FileCount = [](const QString& folder) { return line::Line_FileWaiting(folder); };
    // Callers count ports from 1 and the transport from 0: port 1 asks for signalsOf(0).
    b.portSignals =
        onLink([](line::LineLink& link, int port) { return link.transport().signalsOf(port - 1); });
    b.Hhc_RecvFilesRun = [] { line::Hhc_RecvFilesRun(); };
}

soubi::SoubiPorts Soubi_Ports()
{
    soubi::SoubiPorts p;
    p.ECRB_SendVehicle = [](const soubi::SoubiState& s) {
        QString error;
        // The send fills error when it fails, and the text is shown here, so the screen only has
        // to act on the false result.
        if (links::ECRB_SendVehicle(s.SbCarId, s.sharyo, s.model, s.kensa, &error))
            return true;
        Msg_Exclamation(error, QStringLiteral("トヨタe-CRB"));
        return false;
    };
    p.Hhc_Send = onLink([](line::LineLink& link, int hhcType, const line::HhcVehicle& v, QByteArray& frame) {
        return line::Hhc_Send(link, hhcType, v, frame);
    });
    p.ReserveAll_Run = [] {
        // Looks up the window itself because the reservation run needs the window, not its link;
        // without a window nothing happens.
        if (LmMDIForm* main = mainForm())
            ReserveAll_Run(*main, true);
    };
    p.Comm_StatusChk = onLink([](line::LineLink& link) {
        // The port number is read at each call, so a change of the setting takes effect without
        // wiring the port again.
        return line::Comm_StatusChk(link, line::lineState().ComPortNo[1], QString());
    });
    p.MeasReserve_Completion = onLink([](line::LineLink& link, const QString& carId) {
        line::MeasReserve_Start(link, carId, false, true);
    });
    return p;
}

line::ApointPorts Apoint_Ports()
{
    line::ApointPorts p;
    p.statusChk = onLink([](line::LineLink& link, int number, const QString& path) {
        return line::Comm_StatusChk(link, number, path);
    });
    p.transfer =
        onLink([](line::LineLink& link, int lineNo, const line::LineJob& job, const line::ReserveInput& in,
                  bool withCriteria) { return line::Reserve_Transfer(link, lineNo, job, in, withCriteria); });
    p.bodyClass = onLink([](line::LineLink& link, const CarModelRec& model) {
        // The body class needs only the link's ports, the ones Line_Wire filled.
        return line::Line_BodyClass(link.ports(), model);
    });
    p.dummyResult =
        onLink([](line::LineLink& link, const IndexRec& index, bool intensityOnly, bool axisOnly) {
            line::Line_DummyResult(link, index, intensityOnly, axisOnly, false);
        });
    return p;
}

std::function<bool(int& lineKind, int& hhcKind)> CommPort_Check()
{
    return onLink([](line::LineLink& link, int& lineKind, int& hhcKind) {
        // Both kinds are references to the caller's variables, so what the opening writes to them
        // reaches the screen. The last argument turns the messages off, leaving the result to the
        // caller.
        return line::CommPort_Open(link, lineKind, hhcKind, false);
    });
}

} // namespace lm::app
