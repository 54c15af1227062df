#pragma once
// What the board's keys, clicks and double-clicks ask of the screen: plain functions over a snapshot of
// the grid's place and the header panels, each returning the request the board applies (a button to
// press, a work item to open, the mark to move, the texts of the two status panels).

#include "base/screen_id.h"
#include "base/screen_opening.h"
#include "base/screen_outcome.h"
#include "jobs/board/board_settings.h"

#include <QString>
#include <array>
#include <optional>

namespace lm::jobs
{

// The board as the rules see it: the grid's current cell (-1 none), the registration of the current
// row, and the captions and Tags of the header panels SSPanel1(0)-(20).
struct BoardView {
    int rowCount = 0;
    int currentRow = -1;
    int currentColumn = -1;
    QString currentReg;
    std::array<QString, 21> panelCaption;
    std::array<QString, 21> panelTag;
};

// A key's request. `used`: the key goes no further.
struct BoardKeyRequest {
    bool used = false;
    int command = -1;  // the button SSCommand1(command) is pressed: 0 new job, 1 delete
    bool ctrl = false; // held with it (Ctrl+Shift+Delete is the hidden delete)
    bool shift = false;
    ScreenOutcome<> outcome{}; // Esc: the board closes, and with it the program
    bool space = false;        // the space rule runs (Board_SpacePlan)
    int openItem = -1;         // the work item of this column opens, the screen first activated on its row
};

// A key on the board: Insert presses the new-job button, Delete the delete button, Esc ends the program.
BoardKeyRequest Board_KeyDown(int key, bool ctrl, bool shift);
// A key on the grid: the board's keys and Space are used up there; Enter is used up and opens the work
// item of the current column (2-17).
BoardKeyRequest Grid_KeyDown(const BoardView& v, int key, bool ctrl, bool shift);
// A released arrow or page key moves the mark to the grid's current cell.
bool Grid_KeyUpMovesMark(const BoardView& v, int key);

// The work item of a grid column or header panel: 2-17, else -1 (no screen opens, the mark stays).
int Board_WorkItem(int column);

// The menu command a double-click on work item `index` runs; empty when the item opens nothing in this
// configuration.
QString Board_WorkItemMenu(int index, const BoardSettings& s);

// Space: the timed refresh starts its count anew (without one a shown board activates), the mail count
// is set to fetch now, then the refresh tick runs.
struct SpacePlan {
    std::optional<int> refreshTicks;
    bool activate = false;
    std::optional<int> mailTicks;
};
SpacePlan Board_SpacePlan(const BoardSettings& s, int windowState);

// The ten-second tick of a shown board: the mail count runs up to its interval, then the mail is fetched
// and the count starts again at 1; the refresh count runs up to the refresh time, then the board
// refreshes (which starts that count anew). `due`: the fetch or the refresh runs now.
struct TickStep {
    int ticks = 1;
    bool due = false;
};
TickStep Board_MailTick(const BoardSettings& s, int mailTicks);
TickStep Board_RefreshTick(const BoardSettings& s, int refreshTicks);

// The mark of the selected work item: the item and the one left (0 stands for 2, the first work
// item), and the two status lines, SSPanel2 (the item's caption and legend) and SSPanel3 (the current
// registration and what the item does).
struct MarkPlan {
    int selWorkItem = 2;
    int prevWorkItem = 2;
    QString panel2;
    QString panel3;
};
MarkPlan Board_MarkPlan(const BoardView& v, int selWorkItem, int prevWorkItem, const BoardSettings& s);

// The command of a button of the board's bar (SSCommand1 index): button 2 makes reservations or ends
// the program, button 6 opens the process-list screen or prints the list, by the shop's set-up.
enum class BoardCommand {
    None,
    NewJob,
    Delete,
    Reserve,
    End,
    Measuring,
    Search,
    ProcessListScreen,
    PrintList,
    FlagTool,
    Scanner,
    OcrPaper,
    Tecset,
};
BoardCommand Board_ButtonCommand(int index, const BoardSettings& s);

// What a choice in the vehicle search (its action code) opens: a screen the board hides for, or a menu
// command, for the picked vehicle or for a new job; nothing for a closed search.
struct SearchPlan {
    std::optional<ScreenId> screen;
    QString menu;
    ChartMode chartPage = ChartMode::All; // the page the chart opens on
    bool pickedVehicle = false;  // the picked vehicle becomes the current one (opened from the search)
    bool newJob = false;         // a new job is entered
    bool plateFromId = false;    // the certificate screen takes the plate from the vehicle's ID
    bool reloadCriteria = false; // the chart judges with line 1's criteria: another terminal's change first
};
SearchPlan Board_SearchPlan(int action);
// The opening of the plan's screen in its mode, handed the picked vehicle; the certificate screen is told
// when it opens for the picked vehicle's plate.
ScreenOpening Board_SearchOpening(const SearchPlan& p, const BoardHandOff& handOff = {});

// The delete command: Ctrl+Shift with it deletes only the board's data, leaving the linked system's
// intermediate files alone (only with a linked system). After a deletion the row that took the deleted
// one's place is selected, the new last row when the last was deleted; -1: the grid keeps its place
// (the first row was deleted).
bool Board_HiddenDelete(bool ctrl, bool shift, const BoardSettings& s);
int Board_RowAfterDelete(int deletedRow, int rowCountAfter);

} // namespace lm::jobs
