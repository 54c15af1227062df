#pragma once
// What turned the last record access's work into a failing result: the engine's error with SQLite's
// extended code, a value that does not fit its member ...; empty after a work that returned by itself
// and after a failed open. The clerk's message names the table only; this says why.

#include <QString>

namespace lm
{

const QString& Frame_LastFailure();
// Forgets it (an open that failed: no work ran).
void Frame_ForgetFailure();

} // namespace lm
