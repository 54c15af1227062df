#pragma once
// The input rules of the two service screens, one plain function per control event over the screen's job:
// the annual mileage and the conditions, the tab gate, the tyre and pad values, the schedule grid's cell
// changes and double-click, and the state marks of the visual tab. Each returns what the screen applies
// (focus, beep, grid reload and current cell, tab); messages go through the message routines, value
// inputs through the asker the screen gives (the value-input dialog).

#include "base/screen_outcome.h"
#include "service/screens/skr_job.h"

#include <QVariant>
#include <functional>
#include <optional>

namespace lm::service
{

// The controls the rules send the focus to: the annual mileage box and the tabs.
enum class SkrControl { ImNumber1, SSTab1 };
inline constexpr ControlArrayNames<2> kSkrControlNames{{{"ImNumber1", true}, {"SSTab1", true}}};
inline ControlArrayName ControlArray_Name(SkrControl a)
{
    return kSkrControlNames[size_t(a)];
}

// What the screen does after a rule: its outcome (the beep, the focus) and what the schedule grid shows.
struct SkrRequest {
    ScreenOutcome<SkrControl> outcome{};
    bool reload = false;    // the grid fetches its rows again
    bool scrollTop = false; // ... and shows its first row
    int currentRow = -1;    // the grid's current cell moves (-1: stays)
    int currentColumn = -1;
    int tab = -1;         // the tab shown (-1: stays)
    bool accepted = true; // the tab gate let the change through
    int clearCombo = -1;  // a condition list that loses its selection
};

// A value the grid asks for: a number in a range and format, or a month.
struct SkrInput {
    QString title, prompt;
    bool date = false;
    QVariant value; // a number, or a QDate
    QString format;
    double upper = 0, lower = 0;
    QString rangeMessage;
};
// The answer: the value entered, or nothing when the dialog was cancelled.
using SkrAsk = std::function<std::optional<QVariant>(const SkrInput&)>;

// The kinds of number the grid asks for.
enum class SkrNumberKind { None, Mileage, Count, Labour };
SkrInput Grid_InputOf(const SkrJob& job, const QString& title, const QString& prompt, const QVariant& value,
                      bool date, SkrNumberKind kind);

// The grid's cursor as the rules track it.
struct SkrGridState {
    int lastColumn = 0, lastRow = 0;
    int firstVisible = 0;
};

// Whether the dealer-variant diagnosis layout is chosen (整備POS名).
bool Skr_DealerLayout();

// -- the diagnosis screen's conditions (the follow-up screen's differ where their functions say so) --

// The upper limit of the annual mileage box when it gets the focus.
double Mileage_UpperLimit(const SkrJob& job, double value);
// The annual mileage box left with `value`: the averages and, with a condition, every row again.
SkrRequest Mileage_LostFocus(SkrJob& job, double value, const QString& tag);
// A value outside the box's limits (the box then holds the limit), its message; `lower` tells which.
void Mileage_RangeMessage(double limit, bool lower, const QString& tag);
// A tyre or pad box's value outside its limits.
void Wear_RangeMessage(double limit, bool lower, const QString& tag);
// A condition list's choice (index 0 driving condition, 1 difficulty, 2 vehicle class, 3 inspector).
SkrRequest Condition_Chosen(SkrJob& job, int index, int choice);
// The tab change: accepted, or back to the schedule tab.
SkrRequest Tab_Gate(SkrJob& job, SkrGridState& grid);
// A tyre (0-3) or pad (4-7) box left with its value: the row it belongs to again.
SkrRequest Wear_LostFocus(SkrJob& job, int index, float value);

// -- the schedule grid --

SkrRequest Grid_CellChange(SkrJob& job, SkrGridState& grid, int row, int column, int visibleRow,
                           const SkrAsk& ask);
SkrRequest Grid_DblClick(SkrJob& job, int row, int column);
// A click on the state mark of an item line of the visual tab.
SkrRequest StateMark_Click(SkrJob& job, int line);

} // namespace lm::service
