#pragma once
// The program-wide guard of the event loop: an error that leaves an event handler (a click, a timer, a
// key) is shown in the standard error box through the prompter and logged, and the program goes on.
// Without it such an error would end the program with the user's work on the screen.

#include <QApplication>
#include <exception>

namespace lm::app
{

// The text shown for an error that left a handler, in the words of the input boundary (InputFault_Of):
// the program's own text of a database error or a refused write, the runtime's wording of a run-time
// error, the description or message of any other.
QString EscapedError_Text(const std::exception_ptr& error);

// Shows and logs an error that left the handler of `event` sent to `receiver` (both may be null).
void EscapedError_Report(const std::exception_ptr& error, const QObject* receiver, const QEvent* event);

class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace lm::app
