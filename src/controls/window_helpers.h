#pragma once
// Raising a window above other programs' windows and letting it go back to an ordinary window; a
// screen's window with a title and a close button only.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lm
{

// Keeps the window above all others, without moving or sizing it.
void Window_TopMost(QWidget* window);
// Takes the top-most state away, without moving or sizing, and shows the window.
void Window_NoTopMost(QWidget* window);
// The work-area window of a screen (its QMdiSubWindow) without minimise and maximise buttons, at the same
// place and size; nothing for a screen outside a work area.
void Window_NoMinMax(QWidget* screen);
// The part of `w` the widgets around it leave visible (a box scrolled out of its area is none), in the
// coordinates of `top`, one of the widgets holding it.
QRect Widget_VisibleRectIn(const QWidget* w, const QWidget* top);
// Where a window of `size` stands centred over `over`, kept inside `room` (the screen's free area).
QPoint Window_CentredPos(const QRect& over, const QSize& size, const QRect& room);
// From now on every window without a parent that the program opens without placing it (dialogs, the
// print previews) opens centred on `main` and inside its screen, rather than at the screen's edge; a window
// the program placed itself (a code list under its box) that would hang past the screen's edge is moved in.
void Window_CentreNewWindowsOn(QWidget* main);
// From now on a window the program opens over another (a list, a message box, a dialog) gives the
// activation back to the window that was active when it opened, once it closes while it still holds it.
// Without it the focus moves made after the close (on to the next field) reach no field until the window
// system happens to activate the screen again: a display without a window manager never does.
void Window_ReturnActivationOnClose();

} // namespace lm
