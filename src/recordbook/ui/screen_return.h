#pragma once
// How a record-book print screen closes in the main window's work area: the screen that opened it, and
// the route of Unload_Route applied — the screen it opens (the measurement keys) once this one has gone, or
// the opener shown again (its current tab focused, the menus kept off) or closed with it.

#include "base/screen_handover.h"
#include "recordbook/call_mode.h"

#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace lm
{
class Screen;
}

namespace lm::recordbook
{

QMdiArea* Screen_WorkArea(QWidget* from);
// The window of the screen of that form name in the same work area; nullptr when none.
QMdiSubWindow* Screen_OpenerWindow(QWidget* from, ScreenId opener);
// Closes the screen's window (or the screen outside a work area).
void Screen_CloseWindow(QWidget* screen);
// Applies the route when `screen` closes.
void UnloadRoute_Apply(Screen* screen, const UnloadRoute& route);

} // namespace lm::recordbook
