#pragma once
// What activating the board does by the shop's set-up, which timers run after it, and the pass over the
// inspection line's shared folders that takes the line's results in: plain functions over the settings
// and the markers' state, whose answers the board applies.

#include "jobs/board/board_settings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace lm::jobs
{

// How the handheld's files come in when the board is activated.
enum class HandheldReceive {
    Files, // the handheld folder's files are read
    All,   // the electronic record-book handheld hands over everything it holds
};

// Activating the board: only a board shown in its normal state lays itself out, takes in what the
// handheld and the line sent and reloads its rows; the scanner button shows for the scanner handheld;
// line reservations not yet sent go again, except on the line kind that keeps none.
struct ActivatePlan {
    bool normal = false;
    HandheldReceive receive = HandheldReceive::Files;
    bool scannerButton = false;
    bool reserveResend = false;
};
ActivatePlan Board_ActivatePlan(const BoardSettings& s, int windowState);
// The plan's way of taking the handheld's files in, of the two the board is handed (`all`, the electronic
// record-book handheld's; `files`, the handheld folder's).
const std::function<void()>& Board_Receiver(const ActivatePlan& plan, const std::function<void()>& all,
                                            const std::function<void()>& files);

// The board's menus and buttons by the configuration: the options menu where a Vintrel mode is set; the
// address masters' menu shown with either address book present and enabled with both; the line input
// menu for the line kinds 0, 2 and 6; the line button for line kind 2; the port lamps for the first
// handheld or a port line; the request button for the dealer hosts that take requests (not host 36);
// the scanner button where the scanner program is there, in the request button's place when that is
// hidden; the flag tool looked for outside the product build only.
struct ConfigLayout {
    int optionsMenu = 0;
    int addressMenuVisible = 0, addressMenuEnabled = 0;
    int lineInputMenu = 0;
    bool lineButton = false;
    bool lamps = false;
    bool requestButton = false;
    bool scannerButton = false;
    bool scannerInRequestPlace = false;
    bool flagTool = false;
};
ConfigLayout Board_ConfigLayout(const BoardSettings& s, bool prefectureBook, bool newBook,
                                bool scanToolThere);
// The same in this shop's folders: the address books looked for in the database folder's 住所 folder
// and the scanner program where the settings name it, as they are now.
ConfigLayout Board_ConfigLayoutHere(const BoardSettings& s);

// The row the board comes back to: the row of the vehicle it remembered (`carId`, empty none), else
// the row it had.
int Board_ReturnRow(const QStringList& rowCarIds, const QString& carId, int current);

// The header panels of the work items (2-17) whose caption is empty: their Tag is cleared.
QList<int> Board_UntitledPanels(const std::array<QString, 21>& captions);

// The timers after an activation: a timed refresh runs the ten-second timer alone; without one the
// line-folder timer runs for a line reached through shared folders and the ten-second timer for the
// mail reservations.
struct TimerPlan {
    bool timer1 = false;
    bool timer2 = false;
};
TimerPlan Board_TimerPlan(const BoardSettings& s);

// The two lines' shared folders as the markers see them, and the folder the line poll receives into.
struct LineWatch {
    std::array<QString, 2> lineDir;
    std::array<bool, 2> heldByOther{false, false};
    std::array<bool, 2> markerMissing{false, false};
    QString tempDir;
};
// This terminal writes its markers when a line's marker is missing and no other terminal holds it.
bool Board_MarkersDue(const LineWatch& w);
// The folders a pass looks into: each named line folder no other terminal holds, and the receive folder.
QStringList Board_LineFolders(const LineWatch& w);
// A pass activates the board (which takes the files in) when any of those folders holds a file.
bool Board_LineFilesWaiting(const LineWatch& w, const std::function<bool(const QString&)>& holdsFiles);
// Passes go on while one takes something in (`takenIn`: the files the activation took), at most this
// many, so a file the poll leaves in place never holds the board.
constexpr int kLinePassesMax = 20;
bool Board_LinePassAgain(int takenIn);

} // namespace lm::jobs
