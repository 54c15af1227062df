#pragma once
// Files of the program folder that the main window looks for: its own executable, the companion
// programs.

#include <QString>
#include <QStringList>

namespace lm::app
{

// The program's executable name (a fixed name, without extension).
inline const QString kProgramExeName = QStringLiteral("lumesta");

// ProgramDir + the program's executable; exeBase is the same path (there is no extension here).
QString ProgramExe_Path();
QString ExeBase();
// A companion program in the program folder ("DbMend", "DbTidy", ...).
QString Companion_Path(const QString& name);

// The four version lines of the version window: the program, its library, and the companion programs
// of the program folder (" : None" for one that is not there).
QStringList VersionForm_Lines(const QString& programDir);

} // namespace lm::app
