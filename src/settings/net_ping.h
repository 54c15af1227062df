#pragma once
// Whether the computer that holds a path answers: a "\\host\share" path or a bare host name is asked
// through the system's ping (an argument list, never a shell string) or, without one, by a TCP probe of
// its file-sharing and web ports. A local path names no computer and answers at once.

#include <QList>
#include <QString>

namespace lm::settings
{

struct NetPingOptions {
    QList<quint16> probePorts{445, 139, 80};
    int timeoutMs = 1500;
    bool useSystemPing = true;
};
NetPingOptions& netPingOptions();

// The host a path names; empty for a local path (which needs no answer).
QString Net_PingHost(const QString& path);

bool Net_Ping(const QString& path);

} // namespace lm::settings
