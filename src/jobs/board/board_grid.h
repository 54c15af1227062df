#pragma once
// The rows of the progress board: a table of at most 250 jobs with 29 cells each, loaded from
// Fインデックス in one of five fixed orders with the vehicle, customer, car-model and inspection reads
// per row, and the bookmark arithmetic through which the grid reads them.

#include "base/screen_handover.h"
#include "jobs/board/board_settings.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace lm::jobs
{

inline constexpr int kBoardMaxRows = 250;
inline constexpr int kBoardCells = 29;
using BoardRow = std::array<QVariant, kBoardCells>;

// A notice of the board answered during the work on a job (the job last worked on as it was answered):
// the loads of the board that follow that job's work screens do not ask it again.
struct NoticeAnswered {
    bool answered = false;
    QString job;
    bool holdsFor(const QString& current) const { return answered && job == current; }
    void note(const QString& current)
    {
        answered = true;
        job = current;
    }
};

// Values shared between the board and the screens around it (one instance, reset by tests).
struct BoardShared {
    bool BoardFirstLoad = true;     // until the end of the first load after start-up
    bool StickerConfirmNow = false; // the user confirmed the stickers: the next load clears the bits
    bool IssueTallyPeriodOk = true;
    // The factory-password notice, once per start of the program.
    bool PwdNoticeGiven = false;
    // The sticker question, once per load of the board; the board is loaded anew each time a work screen
    // closes, and once answered it is not asked again in this start for the same stickered jobs.
    NoticeAnswered StickerQuestion;
    // The grid's position before a work form opened: first visible row, row within the view, column.
    bool SavedPosSet = false;
    int SavedTopRow = 0, SavedRowInView = 0, SavedColumn = 0;
    void reset() { *this = BoardShared{}; }
};
BoardShared& boardShared();

// The vehicle ID of a board row: its plate as shown, old plates with their fields in stored order.
QString BoardRow_CarId(const BoardRow& row);

// The board's load runs the one-stop-service program it was opened with (unless the issuer approves on
// another computer) with its one argument, and empties the slot in every case. True when the program
// was started.
bool Oss_RunPending(std::optional<OssCommand>& pending, int issuerOtherPc);

// The rows of the last complete load.
struct BoardTable {
    std::vector<BoardRow> rows = std::vector<BoardRow>(kBoardMaxRows);
    int rowCount = 0;
};

// What a load needs and tells besides the rows.
struct GridLoadInput {
    int SortType = 0;
    int SortSeq = 0;
    int DispType = 0;
};
struct GridLoadOutcome {
    bool loaded = false;     // false: a reported failure, the previous rows stand
    bool endProgram = false; // the user chose to end the program at a missing index database
    int line1Reserve = 0, line2Reserve = 0;
    bool stickerUnconfirmed = false;
    QStringList stickerJobs; // the jobs whose sticker is unconfirmed, in the board's order
    QString caption;         // with two lines: the caption with the reservation counts
};

// The ORDER BY clause of a sort choice (values outside 0 to 4 sort as 0).
QString Grid_OrderClause(int sortType, int sortSeq);

// Loads the rows of Fインデックス into a fresh table and, only when the whole load succeeded, replaces
// `table` with it. Reports its own failures; always closes the shared databases at the end.
GridLoadOutcome Grid_Load(BoardTable& table, const GridLoadInput& input, const BoardSettings& settings);

// Bookmarks: a row's index as decimal text; -9999 for no row.
inline constexpr int kNoRow = -9999;
QVariant Row_MakeBookmark(int index);
int Row_IndexFromBookmark(const QVariant& bookmark, int offset, int rowCount);
QVariant Row_RelativeBookmark(const QVariant& bookmark, int offset, int rowCount);
// The value of a grid column for a row; a null QVariant when there is no such cell, an empty text for
// a column that the display word leaves blank.
QVariant Row_CellValue(const BoardTable& table, const QVariant& bookmark, int column, int dispType);

// Removes a row after its job was deleted: the rows below move up and renumber.
void Rows_RemoveAt(BoardTable& table, int row);

} // namespace lm::jobs
