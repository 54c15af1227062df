#pragma once
// Files of the program folder that the main window looks for: its own executable, the companion
// programs.

#include <QString>

namespace lm::app
{

// The program's executable name (a fixed name, without extension).
inline const QString kProgramExeName = QStringLiteral("lumesta");

// ProgramDir + the program's executable; exeBase is the same path (there is no extension here).
QString ProgramExe_Path();
QString ExeBase();
// A companion program in the program folder ("DbMend", "DbTidy", ...).
QString Companion_Path(const QString& name);

} // namespace lm::app
