#pragma once
// Raising a window above other programs' windows and letting it go back to an ordinary window; a
// screen's window with a title and a close button only.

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

} // namespace lm
