#pragma once
// The main window the companion programs' windows are arranged around (linkProgState().mainWindow).

class QWidget;

namespace lm
{

// Fills the moves of the companion links with this window (nullptr: none).
void LinkProg_SetMainWindow(QWidget* window);

} // namespace lm
