#include "settings/net_ping.h"

#include "base/config_paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>

namespace lm::settings
{

namespace
{

// Host names and addresses only: letters, digits, dots, hyphens (not leading) and IPv6 colons.
bool plausibleHost(const QString& host)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.:-]*$"));
    return re.match(host).hasMatch();
}

bool systemPing(const QString& host, int timeoutMs)
{
    const QString ping = QStandardPaths::findExecutable(QStringLiteral("ping"));
    if (ping.isEmpty())
        return false;
    QProcess p;
    p.start(ping, {QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"),
                   QString::number(std::max(1, timeoutMs / 1000)), QStringLiteral("--"), host});
    if (!p.waitForStarted(timeoutMs))
        return false;
    const QDeadlineTimer deadline(timeoutMs + 1000);
    while (!p.waitForFinished(50)) {
        QCoreApplication::processEvents();
        if (deadline.hasExpired()) {
            p.kill();
            p.waitForFinished(500);
            return false;
        }
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool tcpProbe(const QString& host, const NetPingOptions& o)
{
    for (quint16 port : o.probePorts) {
        QTcpSocket s;
        s.connectToHost(host, port);
        if (s.waitForConnected(o.timeoutMs))
            return true;
    }
    return false;
}

} // namespace

NetPingOptions& netPingOptions()
{
    static NetPingOptions o;
    return o;
}

QString Net_PingHost(const QString& path)
{
    if (cfgpath::isNetworkPath(path)) {
        const QString rest = path.mid(2);
        const int end = int(rest.indexOf(QRegularExpression(QStringLiteral("[\\\\/]"))));
        return end < 0 ? rest : rest.left(end);
    }
    if (path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return {}; // a local or mounted folder
    return path.contains(QLatin1Char('.')) ? path : QString();
}

bool Net_Ping(const QString& path)
{
    const QString host = Net_PingHost(path);
    if (host.isEmpty())
        return true;
    if (!plausibleHost(host))
        return false;
    const NetPingOptions& o = netPingOptions();
    if (o.useSystemPing && systemPing(host, o.timeoutMs))
        return true;
    return tcpProbe(host, o);
}

} // namespace lm::settings
