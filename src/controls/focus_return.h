#pragma once
// Focus changes of a field that the clerk did not make. A code list, a message box or another window takes
// the focus for a while and gives it back, and a click on a screen's background hands the focus to the
// screen's window frame, which gives it straight back to the field: the field was neither left nor entered.
// A screen whose field runs a rule when it is left or entered asks this on the field's focus events: a list
// closed with nothing chosen, or a click beside the fields, would otherwise open the field's list again at
// once and hold the clerk in it.

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace lm
{

// To be called with every FocusOut and FocusIn event of such a field. FocusOut: true when a passing window
// or popup (base/focus_passing.h) or the field's own window frame takes the focus. FocusIn: true when the
// focus comes back to the field such a FocusOut took it from.
bool Focus_Passes(const QObject* field, const QEvent* event);

// True for a FocusIn of a control that no longer holds the focus: a rule run as it was entered (a filter
// before the screen's, a list opened) handed the focus on. The control was not entered: a screen's entry
// rules (its colours, a list dropped down, a look-up) skip it, so that only the control the clerk is in
// shows the focus.
bool Focus_InNotHeld(const QObject* control, const QEvent* event);

// For a box whose edit goes on while a passing window or popup has the focus: `left` runs when the focus,
// back in the box's window, lands on another control without coming back to the box (the program moved it
// while a message box was in front, a list's choice moved on): the box was left, and its edit ends as on
// leaving. Coming back to the box ends the watch; a box watches once at a time.
void Focus_WatchLeavingWhilePassing(QWidget* box, std::function<void()> left);

// For a box that takes what was typed when it is left: `take` runs at its leaving (a focus-out that no
// passing window or popup caused) before a screen's own watch of the box sees the focus-out, so that the
// screen's leave rule reads the value typed, not the one before (予約登録 kept 12,345,678 km unjudged).
void Focus_TakeFirstOnLeaving(QWidget* box, std::function<void()> take);

} // namespace lm
