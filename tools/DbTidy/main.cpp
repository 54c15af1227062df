// DbTidy: optimise and back up the program's databases, started by the program when it closes.
//   /shell            started by the program (no questions; a summary on the standard output)
//   /all              compact every database, then back databases and settings files up to the BackPath
//                     of the BACKUP.LOG files
//   /mdb              check every database and rebuild a damaged one
//   /resume-<exeBase> start the program again afterwards
//   /r[...] /i[...]   database and data folders (default: the folders the program recorded)
// While it runs, a window shows each database and the progress (where there is a display); a database
// that another computer holds open is skipped and named, in that window too. Exit code 0 when every
// database was handled, 1 when one was skipped or failed, 2 without a database folder (or with one on a
// mount whose locks stay on this computer).

#include "tidy.h"
#include "tidy_window.h"

#include "platform/dao/share_mount.h"
#include "platform/dao/share_vfs.h"
#include "platform/process/file_version.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <memory>

LM_FILE_VERSION(3, 2, 0, 2)

namespace
{

QString switchFolder(const QStringList& args, const QString& letter, const QString& registryKey)
{
    const QRegularExpression re(QStringLiteral("/") + letter + QStringLiteral("\\[([^\\]]*)\\]"),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(args.join(QLatin1Char(' ')));
    const QString folder = m.hasMatch() ? m.captured(1).trimmed()
                                        : lm::registry::GetSetting(QStringLiteral("Path"), registryKey);
    return folder.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

// Whether a clerk can see a window: a display, and no platform that draws nowhere (a run on one must not
// wait for a window to be closed).
bool canShowWindow()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(QStringLiteral("offscreen")) || platform.startsWith(QStringLiteral("minimal")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    // The clerk sees the run in a window; without a display it runs as before, on the terminal only.
    const bool shown = canShowWindow();
    std::unique_ptr<QCoreApplication> app =
        shown ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    const QString dbDir = switchFolder(args, QStringLiteral("r"), QStringLiteral("DataBaseDir"));
    const QString dataDir = switchFolder(args, QStringLiteral("i"), QStringLiteral("DataDir"));
    if (dbDir.isEmpty() || !QDir(dbDir).exists()) {
        QTextStream(stderr) << "DbTidy: データベースフォルダーがありません｡\n";
        return 2;
    }
    // Compacting rewrites every file: not on a mount whose locks stay on this computer.
    for (const QString& folder : {dbDir, dataDir}) {
        const QString refusal = folder.isEmpty() ? QString() : lm::dao::ShareMount_Refusal(folder);
        if (!refusal.isEmpty()) {
            QTextStream(stderr) << "DbTidy: "
                                << QString(refusal).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                << "\n";
            return 2;
        }
    }
    // Its own SQLite connections lock as the program's do (a share refuses the stock locking's commits).
    lm::dao::ShareVfs_Register();
    const dbtidy::Plan plan = dbtidy::Plan_FromArgs(args, dbDir, dataDir);
    dbtidy::Report report;
    std::unique_ptr<dbtidy::TidyWindow> window;
    if (shown && (plan.compact || plan.repair)) {
        window = std::make_unique<dbtidy::TidyWindow>(plan);
        window->run(report);
    } else {
        dbtidy::Plan_Run(plan, report);
    }
    // The report goes to the standard output and, since the program runs unattended after the main
    // program closed, to DbTidy.LOG in the data folder.
    const QStringList lines = dbtidy::Report_Lines(report);
    for (const QString& l : lines)
        out << l << "\n";
    out.flush();
    QFile log((dataDir.isEmpty() ? dbDir : dataDir) + QStringLiteral("/DbTidy.LOG"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        log.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!plan.resume.isEmpty())
        lm::process::startDetached(plan.resume, {});
    const bool whole = report.skipped.isEmpty() && report.failed.isEmpty();
    // A run that left a database out keeps its window with the report until the clerk closes it.
    if (window && window->isVisible())
        QCoreApplication::exec();
    return whole ? 0 : 1;
}
