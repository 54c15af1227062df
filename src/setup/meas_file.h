#pragma once
// What both measurement settings screens do with a line's file once it is written: the copy this PC keeps
// of the other PC's file (ﾗｲﾝCPU 5), the copy in the eco-diagnosis CSV folder, and the reload of the
// line's settings from the file.

#include "base/screen_outcome.h"

#include <QString>

namespace lm::setup
{

// How a registration of a settings screen ended.
enum class RegisterResult {
    Refused, // a check refused the values; nothing was written
    Failed,  // a step could not be done (reported)
    Done,    // everything written
};
// The screen's outcome of a registration: it ends once everything was written (closing asks nothing, the
// entries are stored), else it stays.
inline ScreenOutcome<> Register_Outcome(RegisterResult r)
{
    return ScreenOutcome<>::closeWhen(r == RegisterResult::Done);
}

// The copies of the line's file: the other PC's file over this PC's (ﾗｲﾝCPU 5 and that PC answered at the
// last settings load), then this PC's into the CSV folder (CSV書出し on). A copy that fails is reported
// under `title` and ends the copies (false); a copy replaces its target whole or not at all.
bool MeasFile_Copies(int line, const QString& title);

// Reads the line's file into the line's settings (line ① through the name-less load, line ② by name).
void MeasFile_Reload(int line);

// A Single of the settings as a field shows and edits it: its shortest decimal form (4.9, not the double
// 4.900000095367432 the same bits make).
inline double Single_Shown(float value)
{
    return QString::number(value, 'g', 7).toDouble();
}

// Copies a file over another in one replacement: false, with the target as it was, when it fails.
bool File_CopyOver(const QString& from, const QString& to);

// Tells the user that a step of a registration failed: "ﾌｧｲﾙ[<name>]を[<folder>]へ複写できません｡".
void FileCopy_Failed(const QString& from, const QString& to, const QString& title);

} // namespace lm::setup
