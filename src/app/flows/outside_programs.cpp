/*
 * Starts programs beside the main window and looks after the files that some of them read, giving
 * back the command and process id where the window has to keep them. Locations come from the path
 * settings and the choices from the system settings. The distribution hand-over has two steps: one
 * call tells that the notice file is there, the next starts the notifier or falls back to a
 * message. Programs started here directly run detached, so the window does not wait for them to
 * end.
 */
#include "app/flows/outside_programs.h"

#include "app/flows/main_flows.h"
#include "app/flows/program_files.h"
#include "app/flows/remote_support.h"
#include "base/files.h"
#include "base/messages.h"
#include "lmstool/link_programs.h"
#include "platform/process/process.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QFile>

namespace lm::app
{

StartedProgram Companion_Start(const QString& name, const QStringList& args)
{
    const QString program = Companion_Path(name);
    return {QStringList{program} + args, process::startDetached(program, args)};
}

namespace
{

QString updateNoticeFile()
{
    return settings::paths().ProgramDir + QStringLiteral("RemoteUpdate.inf");
}

} // namespace

bool UpdateNotice_Arrived()
{
    return QFile::exists(updateNoticeFile());
}

StartedProgram UpdateNotice_HandOver()
{
    QString name;
    QFile f(updateNoticeFile());
    // A file that cannot be opened leaves the name empty and the hand-over still goes on.
    // Otherwise the first field of the first line counts, so "PC1",2 gives PC1.
    if (f.open(QIODevice::ReadOnly))
        name = QString::fromLocal8Bit(f.readLine()).trimmed().section(u',', 0, 0).remove(u'"');
    const QString notifier = UpdateNotice_Find();
    if (notifier.isEmpty()) {
        UpdateNotice_Message(name);
        return {};
    }
    const QStringList args = UpdateNotice_Arguments(settings::paths().ProgramDir, kProgramExeName);
    return StartedProgram{QStringList{notifier} + args,
                          process::startDetached(notifier, args, process::ShowHint::NoActivate)};
}

void LineMeasHost_Ensure()
{
    if (settings::sysIni().LineCpu() != 2)
        return;
    const QString host = settings::paths().ProgramDir + QStringLiteral("LineMeasHost");
    // A result of 0 means that no such process was found, so repeated calls do not add a second
    // host.
    if (QFile::exists(host) && process::findRunning(QStringLiteral("LineMeasHost")) == 0)
        process::startDetached(host, {}, process::ShowHint::NoActivate);
}

bool CsvMesIni_Refresh()
{
    const auto& sys = settings::sysIni();
    if (sys.EcoCsvOut() == 0 || sys.CSVDataDir.isEmpty())
        return true;
    const QString source = settings::paths().DataDir + QStringLiteral("/MESINIT.ini");
    const QString target = sys.CSVDataDir + QStringLiteral("/MESINIT.ini");
    QFile in(source);
    if (in.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = in.readAll();
        // The read is checked as well as the open, since an error half-way would otherwise replace
        // the target with a cut-off file.
        if (in.error() == QFileDevice::NoError && File_SaveExchange(target, bytes))
            return true;
    }
    using vb::kCrLf;
    Msg_Exclamation(QStringLiteral("CSV出力先の MESINIT.ini を更新できませんでした｡") + kCrLf + target +
                        kCrLf + QStringLiteral("前回の設定ファイルがそのまま使われます｡"),
                    QStringLiteral("ルメスタシステム"));
    return false;
}

void Companions_Start(const CompanionPorts& ports)
{
    LinkProg_Alignment(ports, 0, 0, false, 1, false);
    if (settings::sysIni().VehiclePhoto == 1)
        LinkProg_Photo(ports, 0, QString());
}

void Companions_Stop(const CompanionPorts& ports)
{
    // Both line values are zeroed before the calls with 1, the counterpart of the 0 passed at the
    // start.
    linkProgState().SstDiagLine1 = 0;
    linkProgState().SstDiagLine2 = 0;
    LinkProg_Alignment(ports, 1, 0, false, 1, false);
    if (settings::sysIni().VehiclePhoto == 1)
        LinkProg_Photo(ports, 1, QString());
}

} // namespace lm::app
