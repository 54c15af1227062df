// MediaEject: takes the backup medium out of its drive. `MediaEject E:\ /E` finds the volume this
// system has mounted for drive E (a mount folder named after the letter, as the program maps drive paths)
// and unmounts and ejects it. Exit code 0 when the medium is out, 1 when the drive holds no medium,
// 2 for a command line without a drive or without /E, 3 when the medium could not be taken out.

#include "base/config_paths.h"
#include "base/removable_media.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    const bool eject = args.contains(QStringLiteral("/E"), Qt::CaseInsensitive);
    QString drive;
    for (const QString& a : args)
        if (lm::cfgpath::hasDriveLetter(a))
            drive = a;
    if (drive.isEmpty() || !eject) {
        err << "MediaEject: 使い方: MediaEject <ドライブ>\\ /E\n";
        return 2;
    }
    const auto medium = lm::Medium_Find(drive, lm::cfgpath::systemMounts());
    if (!medium) {
        err << "MediaEject: ドライブ " << drive.left(2) << " にメディアがありません｡\n";
        return 1;
    }
    const auto installed = [](const QString& program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    };
    for (const QStringList& command : lm::Medium_EjectCommands(*medium, installed)) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(command.first(), command.mid(1));
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            err << "MediaEject: " << command.join(QLatin1Char(' ')) << " に失敗しました｡\n";
            return 3;
        }
    }
    return 0;
}
