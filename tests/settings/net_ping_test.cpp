// Reachability of the computer that holds a path.
#include "settings/net_ping.h"
#include "support/refusing_port.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace lm::settings
{
namespace
{

TEST(NetPing, HostOfAPath)
{
    // Both slash styles name a host and keep its spelling. A drive or root path gives none, and a
    // bare word counts as a host only when it is an address.
    const std::pair<const char*, const char*> cases[] = {
        {"\\\\SRV1\\share\\data", "SRV1"}, {"//srv2/share", "srv2"},       {"C:\\Shop\\Data", ""},
        {"/var/lumesta/data", ""},         {"192.168.1.5", "192.168.1.5"}, {"pc01", ""}};
    for (const auto& [path, host] : cases)
        EXPECT_EQ(Net_PingHost(QString::fromUtf8(path)), QString::fromUtf8(host)) << path;
}

TEST(NetPing, LocalPathAnswersAtOnceAndAListeningHostAnswers)
{
    // A path without a host is local, so there is nothing to wait for.
    EXPECT_TRUE(Net_Ping(QStringLiteral("/var/lumesta/data")));
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The options are shared by the whole program, so they are restored at the end. With the
    // system ping off, only the probed port decides the answer.
    const NetPingOptions saved = netPingOptions();
    netPingOptions().useSystemPing = false;
    netPingOptions().probePorts = {server.serverPort()};
    EXPECT_TRUE(Net_Ping(QStringLiteral("\\\\127.0.0.1\\share")));
    server.close();
    const lm::test::RefusingPort refusing;
    netPingOptions().probePorts = {refusing.port()};
    EXPECT_FALSE(Net_Ping(QStringLiteral("//127.0.0.1/share")));
    EXPECT_FALSE(Net_Ping(QStringLiteral("//-c/share"))); // never an option of the ping program
    netPingOptions() = saved;
}

} // namespace
} // namespace lm::settings
