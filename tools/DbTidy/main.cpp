// DbTidy: optimise and back up the program's databases, started by the program when it closes.
//   /shell            started by the program (no questions; a summary on the standard output)
//   /all              compact every database, then back databases and settings files up to the BackPath
//                     of the BACKUP.LOG files
//   /mdb              check every database and rebuild a damaged one
//   /resume-<exeBase> start the program again afterwards
//   /r[...] /i[...]   database and data folders (default: the folders the program recorded)
// A database that another computer holds open is skipped and named. Exit code 0 when every database was
// handled, 1 when one was skipped or failed, 2 without a database folder.

#include "tidy.h"

#include "platform/process/file_version.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    const QString dbDir = switchFolder(args, QStringLiteral("r"), QStringLiteral("DataBaseDir"));
    const QString dataDir = switchFolder(args, QStringLiteral("i"), QStringLiteral("DataDir"));
    if (dbDir.isEmpty() || !QDir(dbDir).exists()) {
        QTextStream(stderr) << "DbTidy: データベースフォルダーがありません｡\n";
        return 2;
    }
    dbtidy::Report report;
    QString resume;
    for (const QString& a : args) {
        if (a.compare(QStringLiteral("/all"), Qt::CaseInsensitive) == 0) {
            dbtidy::Compact(dbDir, report);
            for (const QString& target : dbtidy::BackupFolders(dataDir, dbDir))
                dbtidy::Backup(dbDir, dataDir, target, report);
        } else if (a.compare(QStringLiteral("/mdb"), Qt::CaseInsensitive) == 0) {
            dbtidy::Repair(dbDir, report);
        } else if (a.startsWith(QStringLiteral("/resume-"), Qt::CaseInsensitive)) {
            resume = a.mid(8);
        }
    }
    // The report goes to the standard output and, since the program runs unattended after the main
    // program closed, to DbTidy.LOG in the data folder.
    QStringList lines;
    for (const QString& d : report.done)
        lines << QStringLiteral("DbTidy: 処理しました: ") + d;
    for (const QString& s : report.skipped)
        lines << QStringLiteral("DbTidy: 他のコンピュータが使用中のため処理しませんでした: ") + s;
    for (const QString& f : report.failed)
        lines << QStringLiteral("DbTidy: 処理できませんでした: ") + f;
    for (const QString& l : lines)
        out << l << "\n";
    QFile log((dataDir.isEmpty() ? dbDir : dataDir) + QStringLiteral("/DbTidy.LOG"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        log.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!resume.isEmpty())
        lm::process::startDetached(resume, {});
    return report.skipped.isEmpty() && report.failed.isEmpty() ? 0 : 1;
}
