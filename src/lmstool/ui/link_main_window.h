#pragma once
// The main window the companion programs' windows are arranged around (CompanionPorts::mainWindow).

#include "lmstool/link_programs.h"

#include <functional>

class QWidget;

namespace lm
{

// The moves of the companion links on the window `find` gives when a move is made; none when it gives
// nullptr (the program's: the main window shown).
LinkMainWindow LinkMainWindow_Of(std::function<QWidget*()> find);
// The moves on this one window, as long as it lives (nullptr: none).
LinkMainWindow LinkMainWindow_Of(QWidget* window);

} // namespace lm
