#pragma once
// What turned the last failing record access's work into its result: the engine's error with SQLite's
// extended code, a value that does not fit its member ...; kept until the next failure, emptied by a
// failed open (no work ran). The clerk's message names the table only; this says why.

#include <QString>

namespace lm
{

const QString& Frame_LastFailure();
// Forgets it (an open that failed: no work ran).
void Frame_ForgetFailure();

} // namespace lm
