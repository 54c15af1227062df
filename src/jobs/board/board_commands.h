#pragma once
// The board's commands that ask and write: the deletion of the current row's job and the request of a
// vehicle's data from the dealer's TECSET link. Each is one function over the board's snapshot and the
// ports it reaches the rest of the program through; it returns what the screen shows afterwards.

#include "base/screen_outcome.h"
#include "jobs/board/board_snapshot.h"
#include "lmstool/link_programs.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm::jobs
{

// What the commands reach beyond the store and the messages. An unset port does nothing (a key that is
// never held, a link that is not built).
struct BoardCommandPorts {
    // The keys of the hidden delete (Ctrl or Shift) are still held: its notice comes again.
    std::function<bool()> hiddenKeysHeld;
    // The board takes its input again after the hidden delete's notice.
    std::function<void()> enableBoard;
    // The board activates again (its rows are read anew into the snapshot).
    std::function<void()> activate;
    // Runs a main-window menu command by its item name.
    std::function<void(const QString& item)> runMenu;
    // The menu's reservation cancel of the current vehicle, without its question: the delete has asked.
    std::function<void()> cancelReservation;
    // The main window shows this vehicle (display form) as the current one.
    std::function<void(const QString& carIdDisp)> setCurCarIdDisp;
    // The board's and the main window's timers stop (false) and start again (true) around a request.
    std::function<void(bool on)> timers;
    // Hands the dealer's link the vehicle as stored.
    std::function<void(const QString& carId)> tecsetRequest;
    // The board's window state (0 normal, 1 minimised, 2 maximised).
    std::function<int()> windowState;
};

// The board's controls its rules put the focus on.
enum class BoardControl { TDBGrid1 };
inline ControlArrayName ControlArray_Name(BoardControl)
{
    return {"TDBGrid1", true};
}

// The deletion's inner answer: whether the job went, and the row the board selects then (-1: it keeps its
// place).
struct DeleteOutcome {
    bool deleted = false;
    int selectRow = -1;
};

// Deletes the job of board row `row` (-1: none) after its questions: the hidden delete's notice first
// (`hidden`), then the line-reservation warning and the question whose Yes deletes. A deleted job's row
// leaves the snapshot's table.
DeleteOutcome BoardCmd_Delete(BoardSnapshot& s, int row, bool hidden, const BoardCommandPorts& ports);
// The delete command as the board runs it: a deleted job's rows are shown again standing on the row after
// it (the snapshot's `standOn`) and the grid takes the focus; then the menus come back, with the guide panel
// where no job went and the board is not in its normal state (`guidePanel`).
struct DeleteFinish {
    ScreenOutcome<BoardControl> outcome{};
    bool guidePanel = false;
};
DeleteFinish BoardFlow_Delete(BoardSnapshot& s, int row, bool hidden, const BoardCommandPorts& ports);

// The board's rows read again (Grid_Load over the snapshot's sort and display words): the program ends
// where the clerk chose to end it at a missing index database; a reported failure leaves the rows shown
// (`loaded` false); else the sticker flag follows and, with two lines, the caption with the reservation
// counts is the board's.
struct GridLoadFinish {
    ScreenOutcome<> outcome{};
    bool loaded = false;
    std::optional<QString> caption;
};
GridLoadFinish BoardFlow_Load(BoardSnapshot& s);

// What the bar's buttons reach of the board and the main window beyond the commands above.
struct BoardButtonPorts {
    // Runs a main-window menu command, the screen it opens handed what the board picked or scanned.
    std::function<void(const QString& item, const BoardHandOff& handOff)> runMenu;
    // The delete command, the hidden one (only the board's data) or not.
    std::function<void(bool hidden)> deleteJob;
    // Before the program ends: no board reload may come in between, and the board's hiding is seen
    // before the main window closes.
    std::function<void()> leave;
    std::function<void()> measuring;
    std::function<void()> search;
    // Opens a screen over the board.
    std::function<void(const ScreenOpening& opening)> open;
    std::function<void()> printList;
    // The board and the menus are off while the scanner runs (true), and on again after (false).
    std::function<void(bool running)> scannerRuns;
    std::function<void()> tecset;
};
// The vehicle search's choice (its action code; the vehicle it picked, its ID and display form) carried out
// by Board_SearchPlan: line 1's criteria read again where another terminal changed them, then the plan's
// screen opened or its menu command run, handed the picked vehicle or a new job; a closed search does
// nothing.
void BoardFlow_Search(int action, const QString& searchCarId, const QString& carIdDisp,
                      const BoardButtonPorts& ports);

// A button of the bar (SSCommand1 index; Ctrl and Shift held with it) by Board_ButtonCommand: the
// scanner's record opens the intake for a new job with it (a record below 1 opens nothing); 終了 ends the
// program through the outcome, every other command leaves the board as it is.
ScreenOutcome<> BoardFlow_Button(int index, bool ctrl, bool shift, const BoardSnapshot& s,
                                 const BoardButtonPorts& ports);

// Asks whether the vehicle of board row `row` is to be requested from TECSET and hands it to the link on
// Yes, with the timers stopped meanwhile. False when there is no vehicle to ask about (nothing shown).
bool BoardCmd_Tecset(const BoardSnapshot& s, int row, const BoardCommandPorts& ports);

// Starts the flag tool of the settings' folder, named as this system reaches it; a missing tool or a
// failed start is told.
void BoardCmd_FlagTool(const BoardSnapshot& s);

// Runs the certificate scanner tool of the settings and waits for it: the number of the record it read,
// 0 when it read nothing (its exit code below 1) or did not run (told).
int BoardCmd_Scanner(const BoardSnapshot& s);

// The line's measuring program: its window comes to the front, or it starts.
void BoardCmd_Measuring(const CompanionWindows& windows);

} // namespace lm::jobs
