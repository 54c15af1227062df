/*
 * Builds the paths of the programs in the program folder and the text lines of the version window,
 * which depend on the files found there.
 */
#include "app/flows/program_files.h"

#include "app/flows/startup.h"
#include "lmstool/lms_version.h"
#include "settings/paths.h"

#include <QFile>

namespace lm::app
{

QString ProgramExe_Path()
{
    // The name is appended without a separator, so ProgramDir has to end in one.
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

QStringList VersionForm_Lines(const QString& programDir)
{
    // A file that exists but whose version cannot be read keeps the Version label with nothing
    // after it.
    const auto tool = [&](const QString& label, const QString& file) {
        const QString path = programDir + file;
        return label + (QFile::exists(path) ? QStringLiteral(" : Version ") + ProgramVersion(path)
                                            : QStringLiteral(" : None"));
    };
    // Padding makes 5, 3 and 12 read 5.03.0012.
    return {QStringLiteral("Main Module : Version %1.%2.%3")
                .arg(LM_VERSION_MAJOR)
                .arg(LM_VERSION_MINOR, 2, 10, QChar(u'0'))
                .arg(LM_VERSION_PATCH, 4, 10, QChar(u'0')),
            QStringLiteral("DLL Module : Version ") + LmsVersion().version(),
            tool(QStringLiteral("DB Mend"), QStringLiteral("DbMend")),
            tool(QStringLiteral("DB Tidy"), QStringLiteral("DbTidy"))};
}

} // namespace lm::app
