#pragma once

namespace lm::app
{
// Creates the application, runs the start-up sequence and the main window's event loop.
int runProgram(int argc, char** argv);
} // namespace lm::app
