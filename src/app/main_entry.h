#pragma once

class QApplication;

namespace lm
{
class ScreenRegistry;
class WidgetPrompter;
} // namespace lm

namespace lm::app
{
// What the program sets up before its main window: the look, the mark-glyph font, the message prompter
// (kept by the caller until the program ends) and the screens the main window opens by id, which each
// area registers in `screens` (kept by the caller for the main window it hands them to).
void Program_Prepare(QApplication& app, WidgetPrompter& prompter, ScreenRegistry& screens);
// Creates the application, runs the start-up sequence and the main window's event loop.
int runProgram(int argc, char** argv);
} // namespace lm::app
