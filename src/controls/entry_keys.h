#pragma once
// The next-control key of the entry controls (ImText, ImNumber, ImDate, ImTime): a screen whose fields move
// on with Enter switches it on per control. Enter then moves the focus to the next control in tab order,
// after the screen's own key handlers and the control's own Enter work (the typed value is taken), unless
// a handler has already put the focus elsewhere.

class QKeyEvent;
class QWidget;

namespace lm
{

void EnterKey_SetMovesOn(QWidget* control, bool on);
bool EnterKey_MovesOn(const QWidget* control);

// For the control's key handler: true for Enter when switched on and the control is still its window's
// focus widget; the
// key is then taken and the control moves the focus on as Tab does.
bool EnterKey_MovesOnNow(QWidget* control, QKeyEvent* event);

// Moves the focus from a control on to the next one of its screen's Tab sequence, as the clerk's Tab does
// (the screen's own sequence and leave rules apply): where an entry is taken from a list window, the clerk
// goes on.
void Focus_MoveOn(QWidget* from);

// An entry taken from a list window (a code list, a combo box's drop-down, the postal lookup) is the
// field's answer: the clerk goes on to the next field, as after Enter in the field, so that what is typed
// next does not land in this one. The move is posted: it comes once the screen has taken the entry, before
// any key typed after the list closed, and only while the field still has the focus and holds what it held
// when the entry was taken (a screen that refused the entry, or sent the focus on by a rule of its own,
// keeps the focus where it put it).
void ListEntry_MoveOn(QWidget* field);

// Every combo box under `root` moves the focus on (ListEntry_MoveOn) when the clerk takes an entry in its
// drop-down list, by Enter or a click; arrow keys or the wheel on the closed box leave the focus in it.
// A box in a grid's cell is left to the grid, whose keys move between its cells. A box is watched once
// however often this runs.
void ComboLists_MoveOn(QWidget* root);

} // namespace lm
