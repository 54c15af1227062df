#pragma once

class QApplication;

namespace lm
{
class WidgetPrompter;
}

namespace lm::app
{
// What the program sets up before its main window: the look, the mark-glyph font, the message prompter
// (kept by the caller until the program ends) and the screens the main window opens by id.
void Program_Prepare(QApplication& app, WidgetPrompter& prompter);
// Creates the application, runs the start-up sequence and the main window's event loop.
int runProgram(int argc, char** argv);
} // namespace lm::app
