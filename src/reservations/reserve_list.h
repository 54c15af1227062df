#pragma once
// 予約状況 as plain values and flows: the screen's whole state (the listed reservations, the six count
// queries and their counts, the captions of the mode buttons, the print run) and one function per command
// over it: the counts of a day, the list of a query, the check-in and the cancel of the chosen
// reservation, and the list printed on paper or in the preview. Every message goes through the prompter;
// the screen shows the state and applies the outcome.

#include "base/screen_outcome.h"
#include "reservations/reserve_print.h"
#include "reservations/reserve_queries.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <functional>

namespace lm::reservations
{

struct ReserveListScreen {
    QVector<ReserveRow> rows;
    // The queries of the six counts: 0 the day, 1 its month, 2 all, 3 the week or a period, 4 left over
    // up to yesterday, 5 the loan cars of the day; their counts as last read (-1: not read yet).
    std::array<ReserveQuery, 6> CountSql{};
    std::array<int, 6> counts{-1, -1, -1, -1, -1, -1};
    // The captions of the mode buttons 0, 1, 3 and 4 as last set (empty: as built).
    std::array<QString, 5> captions{};
    // The list shown: the mode button lit, its query and its row count, which the print takes.
    ListShown shown;
    int shownCount = 0;
    bool OpenEntryOnClose = false;
    // What the screen was handed; a command sets in it what the screen it opens on closing is handed.
    ReserveHandover handover;
    ReserveListRun run;
    // The last command read the list again: the grid shows it from its first row, then makes `current`
    // the current row (-1: as the reading leaves it).
    bool rowsRead = false;
    int current = -1;
};

// The counts of `day` (and, at the first activation, of all, the week from `today` and those left over)
// with the captions they go with; false when the store failed (reported under "予約台数表示").
bool ReserveList_CountDay(ReserveListScreen& s, const QDate& day, bool first, const QDate& today);
// The six counts read again from their queries.
bool ReserveList_RefreshCounts(ReserveListScreen& s);
// The loan cars of `day` counted.
bool ReserveList_CountLoanCars(ReserveListScreen& s, const QDate& day);
// The rows of query `q`; the rows stay as they were when the store failed.
bool ReserveList_ReadRows(ReserveListScreen& s, const ReserveQuery& q);

// The period of the period panel: false (said) when it is not a period.
bool ReserveList_CheckPeriod(const QDate& from, const QDate& to);
// A command that works on the chosen row: false (said under `title`) when none is chosen.
bool ReserveList_RowChosen(int row, const QString& title);

// The list screen's control a command puts the focus in: the grid.
enum class ReserveListControl { TDBGrid1 };
inline constexpr ControlArrayNames<1> kReserveListControlNames{{{"TDBGrid1", true}}};
inline ControlArrayName ControlArray_Name(ReserveListControl a)
{
    return kReserveListControlNames[size_t(a)];
}
// What the screen does after a command: a command that leaves the screen open has it show its counts again
// (reload), with the list too when it was read again (ReserveListScreen::rowsRead, current).
using ReserveListOutcome = ScreenOutcome<ReserveListControl>;

// 入庫(個別) of row `row`: the question, the check-in of the booking on a free database, and the counts and
// the list read again. A failed store is reported and closes the screen.
ReserveListOutcome ReserveListFlow_CheckIn(ReserveListScreen& s, int row);
// 予約取消 of row `row`: the question, the cancel of the booking as the list shows it, the list read again
// with the highlight where the row was, and the counts.
ReserveListOutcome ReserveListFlow_Cancel(ReserveListScreen& s, int row);

// The list shown (its mode's caption `caption`) printed on paper, page by page with the paper's question
// before each; no printer closes the screen.
ReserveListOutcome ReserveListFlow_Print(ReserveListScreen& s, const QString& caption);
// The list shown in the preview: `startPreview` opens the screen's preview and chooses its paper (false:
// no paper, and the outcome ends the screen); its first page is drawn.
ReserveListOutcome ReserveListFlow_Preview(ReserveListScreen& s, const QString& caption,
                                           const std::function<bool()>& startPreview);
// The paper of the list chosen on the print target.
bool ReserveList_SelectPaper();

} // namespace lm::reservations
