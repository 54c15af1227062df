#pragma once
// Answering a real window the program opens over a screen (a code list, a message box, a dialog) as a
// user at the keyboard does: once the window is up and active, the keys go to its focused control. The
// screen behind gets back only what the window system gives it, as on a display.

#include <QList>

namespace lm::test
{

// The next modal window shown takes these keys (Qt::Key values), one click each. The keys wait for the
// window at most a few seconds; a window that never comes fails the test at `Modal_KeysTaken`.
void Modal_AnswerWithKeys(const QList<int>& keys);
// The keys that take the entry `rows` below the first of a list: Down that often, then Enter.
QList<int> Keys_DownAndEnter(int rows);
// Whether the keys of the last Modal_AnswerWithKeys were typed.
bool Modal_KeysTaken();

} // namespace lm::test
