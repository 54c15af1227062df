#pragma once
// The pieces of the shut-down that need no window: the companion program's command, the export of the
// registry section and the closing questions' settings.

#include <QString>
#include <QStringList>

namespace lm::app
{

// Arguments of DbTidy: "/shell", the optimise arguments (" /all", " /mdb" or none) and, to have the
// program started again, "/resume-<exeBase>".
QStringList DbTidy_Arguments(const QString& optimizeArgs, bool restart);
// Arguments of StampTally: "/LmIni=<exeBase>.ini;" and, to restart, "/resume-<exeBase>.exe;".
QStringList StampTally_Arguments(bool restart);
// Rewrites ProgramDir/lmwin.reg from the registry section; false when it could not be written.
bool Registry_Export();

} // namespace lm::app
