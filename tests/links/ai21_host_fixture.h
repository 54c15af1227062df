#pragma once
// The dealer host over TCP for the link tests: a host on 127.0.0.1 (HostPeer) that the link's settings
// name, and the answers it gives to the vehicle and instruction commands.

#include "host_peer.h"
#include "links/ai21_answers.h"
#include "links/ai21_link.h"
#include "links_fixture.h"
#include "platform/registry/registry.h"
#include "settings/sysinit_keys.h"

namespace lm::test
{

class Ai21HostTest : public LinksTest
{
protected:
    void SetUp() override
    {
        LinksTest::SetUp();
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("HostName"),
                              QStringLiteral("127.0.0.1"));
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("PortNo"),
                              QString::number(peer.port()));
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("TimeOut"), QStringLiteral("2"));
        settings::sysIni().key.I[settings::sysinit::kLinkCpu] = 0;
        settings::sysIni().key.S[settings::sysinit::kLinkSystemName] = QStringLiteral("ai21");
    }
    // The records of the host's answer of a found vehicle: the header, then its four blocks.
    static QList<QByteArray> vehicleRecords(const QString& command, int seq,
                                            const links::Ai21VehicleAnswer& v)
    {
        QList<QByteArray> out{links::Ai21Answer_TcpRecord(
            QStringLiteral("0"), seq, links::Ai21Answer_Header(command, QStringLiteral("1")))};
        const auto blocks = links::Ai21Answer_VehicleBlocks(v);
        for (int i = 0; i < 4; ++i)
            out << links::Ai21Answer_TcpRecord(i == 3 ? QStringLiteral("1") : QStringLiteral("0"), seq,
                                               blocks[size_t(i)]);
        return out;
    }
    // The records of the host's list of instructions: the header with their count, then their frames.
    static QList<QByteArray> instructionRecords(const QString& command, int seq,
                                                const std::vector<std::pair<QString, QString>>& items)
    {
        QList<QByteArray> out{links::Ai21Answer_TcpRecord(
            QStringLiteral("0"), seq,
            links::Ai21Answer_Header(command, QStringLiteral("1"), int(items.size())))};
        const auto frames = links::Ai21Answer_InstructionFrames(items);
        for (size_t i = 0; i < frames.size(); ++i)
            out << links::Ai21Answer_TcpRecord(
                i + 1 == frames.size() ? QStringLiteral("1") : QStringLiteral("0"), seq, frames[i]);
        return out;
    }

    HostPeer peer;
};

} // namespace lm::test
