#pragma once
// Raising a window above other programs' windows and letting it go back to an ordinary window.

class QWidget;

namespace lm
{

// Keeps the window above all others, without moving or sizing it.
void Window_TopMost(QWidget* window);
// Takes the top-most state away, without moving or sizing, and shows the window.
void Window_NoTopMost(QWidget* window);

} // namespace lm
