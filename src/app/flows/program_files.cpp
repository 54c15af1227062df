#include "app/flows/program_files.h"

#include "settings/paths.h"

#include <QFile>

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

} // namespace lm::app
