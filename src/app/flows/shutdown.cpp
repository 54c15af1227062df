#include "app/flows/shutdown.h"

#include "app/flows/program_files.h"
#include "platform/registry/registry.h"
#include "settings/paths.h"

#include <QFile>

namespace lm::app
{

QStringList DbTidy_Arguments(const QString& optimizeArgs, bool restart)
{
    QStringList args{QStringLiteral("/shell")};
    args << optimizeArgs.split(u' ', Qt::SkipEmptyParts);
    if (restart)
        args << QStringLiteral("/resume-") + ExeBase();
    return args;
}

QStringList StampTally_Arguments(bool restart)
{
    QStringList args{QStringLiteral("/LmIni=") + ExeBase() + QStringLiteral(".ini;")};
    if (restart)
        args << QStringLiteral("/resume-") + ExeBase() + QStringLiteral(".exe;");
    return args;
}

bool Registry_Export()
{
    // The file is replaced whole: an export that cannot be made keeps the last one.
    return registry::ExportReg(settings::paths().ProgramDir + QStringLiteral("lmwin.reg"));
}

} // namespace lm::app
