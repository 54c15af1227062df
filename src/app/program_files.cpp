/*
 * Puts ProgramDir and a file name together as they are, with no separator added, so ProgramDir
 * must already end in one.
 */
#include "app/program_files.h"

#include "settings/paths.h"

#include <QFile>
#include <QProcessEnvironment>

namespace lm::app
{

QString ProgramExe_Path()
{
    return settings::paths().ProgramDir + kProgramExeName;
}

QString ExeBase()
{
    return ProgramExe_Path();
}

QString Companion_Path(const QString& name)
{
    return settings::paths().ProgramDir + name;
}

QString RemoteSupport_Path()
{
    const QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PROGRAMFILES"));
    if (dir.isEmpty())
        return {};
    const QString exe = dir + QStringLiteral("/TeamViewerQS.exe");
    // An empty result covers both an unset PROGRAMFILES and a missing file.
    return QFile::exists(exe) ? exe : QString();
}

} // namespace lm::app
