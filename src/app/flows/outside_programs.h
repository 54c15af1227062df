#pragma once
// What the main window starts beside itself and the files it hands to outside programs: the companion
// programs of its menus, the distribution's notice program, the line's measurement host and the copy of
// the measuring settings that the CSV output program reads. The window calls these and keeps what they
// return; none of them touches a widget.

#include "lmstool/link_programs.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lm::app
{

// A program the window started: its path and arguments, and its process id (0: it did not start).
struct StartedProgram {
    QStringList command;
    qint64 pid = 0;
};

// A companion program of the program folder ("DbMend", "DbTidy", ...) started with its arguments.
StartedProgram Companion_Start(const QString& name, const QStringList& args);

// The companions that run beside the program while it runs: the alignment program's link, and the
// vehicle-photo program where the settings link one. Started after the settings were read; stopped at the
// end, when no line uses the alignment program any more.
void Companions_Start(const CompanionPorts& ports);
void Companions_Stop(const CompanionPorts& ports);

// The distribution's notice file has arrived in the program folder.
bool UpdateNotice_Arrived();
// The program hands over to the distribution's notice program (started and returned) or, without one,
// says who distributes (a message) and returns nothing started.
StartedProgram UpdateNotice_HandOver();

// On the linked line kind that needs it, starts the measurement host of the program folder unless it
// runs already.
void LineMeasHost_Ensure();

// With the CSV output on, the CSV folder gets the data folder's MESINIT.ini in one replacement: a reader
// sees the old file or the new one, and when the copy cannot be made the old file stays and the clerk is
// told. False when the copy was wanted and failed.
bool CsvMesIni_Refresh();

} // namespace lm::app
