#pragma once
// What the menu commands need of the main window, and the form-level values they share with the
// start-up and shut-down sequences.

#include "app/flows/main_state.h"
#include "lmstool/link_programs.h"
#include "lmstool/ui/screen.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm::app
{

// The main window's outside world: the links to other subsystems (line, handheld terminal, outside
// systems, reservations) its commands call. The window owns them and the program's wiring fills them;
// an unset one answers "not busy" and does nothing.
struct LinkPorts {
    std::function<bool()> ECRB_BusyGuard;   // true: the e-CRB exchange runs (it has said so)
    std::function<bool()> Comm_BusyChk;     // true: a line transfer runs (it has said so)
    std::function<void()> Line_PcAbsentMsg; // the line PC cannot be reached
    std::function<void(const QString& carId, bool all, int kind)> MeasReserve_Start;
    std::function<void()> Line_CalibrateSend;
    std::function<void()> HolidayIni_Read;
    std::function<void()> Trasas_Start;
    std::function<void()> Trasas_Stop; // stops the gauge bridge this program started
    std::function<void(int lineCpu, int hhcType, bool messages)> CommPort_Open;
    std::function<void()> CommPort_Close;
    // The line's shared folder: removes the vehicle's reservation file and touches the sync file; false
    // when the line folder cannot be used.
    std::function<bool(int line, const QString& carId)> LineReserve_Remove;
    std::function<void(const QString& folder)> HostLog_Show;
    // The password approval dialog (unset: the program's own dialog); nothing when cancelled.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt)> PasswordPrompt;
    // The desktop's windows and this window's moves, for the alignment and photo programs.
    CompanionPorts Companions;
};

// The main window as the commands use it.
class MenuHost
{
public:
    virtual ~MenuHost() = default;
    // The loaded screen of that id, or nullptr.
    virtual Screen* loadedForm(ScreenId screen) const = 0;
    // The loaded progress board, or nullptr.
    virtual BoardScreen* board() const = 0;
    virtual bool boardIsActiveChild() const = 0;
    virtual void setBoardWindowState(int state) = 0; // 0 normal, 1 minimised
    virtual int boardWindowState() const = 0;
    virtual void hourglass() = 0;
    // Loads and shows the screen; a screen not built into the program is reported. True when shown.
    virtual bool loadForm(const ScreenOpening& opening) = 0;
    // Closes the main window (the closing and shut-down sequences run).
    virtual void unloadMain() = 0;
    // Width and height of the main window in twips.
    virtual int widthTwips() const = 0;
    virtual int heightTwips() const = 0;
    virtual MainFormState& state() = 0;
    // The links its commands call.
    virtual LinkPorts& links() = 0;
    // The current caption of a menu item (the board renames some).
    virtual QString itemCaption(const QString& item) const = 0;
    // Maximises the main window when it is minimised (after an outside program).
    virtual void restoreMainIfMinimised() = 0;
};

} // namespace lm::app
