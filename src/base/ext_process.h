#pragma once
// Outside programs (companion tools, device programs, viewers) started, waited for and stopped by
// name, and pauses that keep the window responsive. The exit code of a waited program is returned to the
// caller that waited.

#include <QString>
#include <QStringList>
#include <functional>

namespace lm
{

// Minimises the form that waits for an outside program; the caller restores it afterwards.
using WaitFormHook = std::function<void()>;

// How a start went: whether the program started (and, waited for, ended), and the exit code of a program
// waited for (0 when it was not waited for or did not end).
struct ExtRun {
    bool ran = false;
    int exitCode = 0;
    explicit operator bool() const { return ran; }
};

// Starts exePath with its arguments (each one separately, never joined into a command line).
// messages[0] is shown when the start or the wait fails, messages[1] when checkExists finds no file.
// A program of the same file name that already runs is not started again: the call returns true
// quietly, or with reportRunning reports it and returns false. When exePath names a file here, only that
// file running counts (the same tool of another installation is another program). With wait, waits for the
// end while pending events are processed and returns the exit code. Failures show one box titled
// "外部ﾌﾟﾛｾｽ起動".
ExtRun ExtProcess_Run(const QString& exePath, const QStringList& args, const QStringList& messages,
                      const WaitFormHook& waitForm, bool checkExists, bool wait, bool reportRunning);

// Process ID of the first running program named exeName (terminate false); with terminate, stops it
// and returns 0. 0 when none runs.
qint64 ExtProcess_Kill(const QString& exeName, bool terminate);

// Processes pending events for the given number of seconds (monotonic time, so midnight and clock
// changes do not matter).
void WaitSeconds(float seconds);

// Opens a file with the desktop's program for it; the result is not checked. The show command
// (1 normal) is a hint the desktop decides on.
void Shell_Open(const QString& file, int showCmd = 1);

} // namespace lm
