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

} // namespace lm
