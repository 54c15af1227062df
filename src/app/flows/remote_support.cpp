/*
 * Decides whether remote support can be offered and finds the notifier of a running distribution.
 * The menu decision looks for the tool under both of its names, asks the caller's function about
 * the internet, and then renames the file to match the answer. The tool's folder comes from the
 * environment, the host and the distribution folder from the registry. Problems lead to empty
 * paths, a hidden or disabled item, or a logged warning, not to a message box.
 */
#include "app/flows/remote_support.h"

#include "base/config_paths.h"
#include "platform/registry/registry.h"
#include "settings/net_ping.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace lm::app
{

namespace
{
const QString kToolName = QStringLiteral("TeamViewerQS.exe");
const QString kParkedName = QStringLiteral("TeamViewerQS.ex_");

void rename(const QString& from, const QString& to)
{
    // A failed rename is only logged: the menu keeps the state that was decided, and the next
    // decision tries again.
    if (!QFile::rename(from, to))
        qWarning("remote support: the tool's file could not be renamed to %s", qPrintable(to));
}
} // namespace

QString RemoteSupport_Dir()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("PROGRAMFILES"));
}

QString RemoteSupport_Host()
{
    return registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("RemoteSupportHost"),
                                QStringLiteral("www.teamviewer.com"))
        .trimmed();
}

bool RemoteSupport_InternetAnswers()
{
    const QString host = RemoteSupport_Host();
    // Given as a share path so that any host name, also one without a dot, is asked and not taken for
    // a local folder.
    return !host.isEmpty() && settings::Net_Ping(QStringLiteral("\\\\") + host);
}

QString RemoteSupport_Path()
{
    const QString dir = RemoteSupport_Dir();
    // Without this test an empty folder would be joined with the tool's name into a path outside
    // the intended folder.
    if (dir.isEmpty())
        return {};
    const QString exe = cfgpath::join(dir, kToolName);
    return QFileInfo(exe).isFile() ? exe : QString();
}

RemoteSupportMenu RemoteSupport_Decide(const QString& dir, const std::function<bool()>& internetAnswers)
{
    const QString exe = cfgpath::join(dir, kToolName);
    const QString parked = cfgpath::join(dir, kParkedName);
    const bool hasExe = !dir.isEmpty() && QFileInfo(exe).isFile();
    const bool hasParked = !dir.isEmpty() && QFileInfo(parked).isFile();
    RemoteSupportMenu menu;
    // Returns before the internet is asked, so a workstation without the tool does not wait for a
    // ping.
    if (!hasExe && !hasParked)
        return menu;
    menu.visible = true;
    menu.enabled = internetAnswers();
    // With both names present neither branch runs, because a rename would need the other name to
    // be free.
    if (menu.enabled && hasParked && !hasExe)
        rename(parked, exe);
    else if (!menu.enabled && hasExe && !hasParked)
        rename(exe, parked);
    return menu;
}

QString UpdateNotice_Find()
{
    const QString dir =
        registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("UpdateNoticeDir")).trimmed();
    if (dir.isEmpty())
        return {};
    // A share that is not mounted here, or any error on the way, counts as not found.
    const QString local = cfgpath::toLocal(dir);
    if (local.isEmpty())
        return {};
    const QFileInfo notice(cfgpath::join(local, QStringLiteral("UpdateNotice.exe")));
    return notice.isFile() && notice.isExecutable() ? notice.absoluteFilePath() : QString();
}

QStringList UpdateNotice_Arguments(const QString& programDir, const QString& exeName)
{
    // programDir has to end in a separator: "/opt/lm/" gives "/I=/opt/lm/RemoteUpdate.inf".
    return {QStringLiteral("/I=") + programDir + QStringLiteral("RemoteUpdate.inf"),
            QStringLiteral("/F=") + programDir + exeName, QStringLiteral("/T=C90")};
}

} // namespace lm::app
