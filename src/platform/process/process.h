#pragma once
// Outside programs: start one with an argument list (never a command line built from input), wait for
// it while the event loop keeps running, find a running program by its executable name and stop it.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace lm::process
{

// How the started program's window should come up; a hint the platform may ignore (Linux does).
enum class ShowHint { Normal, Minimized, NoActivate };

// Starts a program that lives on by itself. Returns its process ID, or 0 when it could not be started.
qint64 startDetached(const QString& program, const QStringList& args, ShowHint show = ShowHint::Normal);

// Outcome of waiting for a child program.
struct WaitResult {
    bool finished = false; // it ended by itself (not killed by a signal)
    int exitCode = 0;      // its exit code when finished
};

// A program started by us and waited for while pending events are processed.
class Child
{
public:
    bool start(const QString& program, const QStringList& args, ShowHint show = ShowHint::Normal);
    // Waits in slices of `sliceMs`, processing pending events between them, until the program ends.
    WaitResult waitPumping(int sliceMs = 300);
    qint64 pid() const { return proc_.processId(); }

private:
    QProcess proc_;
    bool started_ = false;
};

// Processes pending events until `ms` milliseconds of monotonic time have passed.
void pumpEventsFor(qint64 ms);

// Process ID of the first running program of this user whose executable name matches `exeName`
// (letter case ignored; "DbMend.exe" also matches a program named "DbMend"), else 0.
qint64 findRunning(const QString& exeName);
// The same, but when `exeFile` names an existing file only a process started from that very file counts:
// a program of the same name from another installation (another program folder) is not this one.
qint64 findRunning(const QString& exeName, const QString& exeFile);

// Asks the program to end (SIGTERM), and kills it when it has not ended after `graceMs`.
// Returns true when it is gone.
bool stop(qint64 pid, int graceMs = 3000);

// Opens a file or address with the desktop's program for it.
bool openWithDesktop(const QString& fileOrUrl);

} // namespace lm::process
