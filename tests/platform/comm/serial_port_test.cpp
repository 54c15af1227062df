/*
 * Checks the serial port layer without hardware: how a COM number becomes a device path, how bytes
 * and pin changes travel, and how a failed open reports. The registry environment holds the device
 * settings, and a pseudo-terminal peer plays the instrument at the far end. Received bytes reach
 * the test through signals, so it runs the event loop while it waits.
 */
#include "platform/comm/serial_port.h"

#include "platform/registry/registry.h"
#include "support/pty_peer.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace lm::test
{
namespace
{

class SerialPortTest : public RegistryEnv
{
protected:
    void TearDown() override
    {
        // The installed source may capture a test's locals by reference, so it must not outlive
        // the test.
        comm::setPinSource({});
        RegistryEnv::TearDown();
    }
    template <typename F> static bool pumpUntil(F&& done)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Asked once more, so a condition met in the last round of events still counts after the
        // ten seconds.
        return done();
    }
};

TEST_F(SerialPortTest, ComNumbersMapToDevices)
{
    // Without a setting, port n is ttyS(n-1): 1 gives ttyS0, 16 gives ttyS15.
    EXPECT_EQ(comm::Port_Device(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(comm::Port_Device(16), QStringLiteral("/dev/ttyS15"));
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice3"),
                          QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(comm::Port_Device(3), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(SerialPortTest, ChunksBothWaysAndPinChanges)
{
    PtyPeer peer;
    ASSERT_TRUE(peer.isValid());
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice1"), peer.device());
    comm::PinStates cable;
    // Reads `cable` by reference, so changes made to it later show at the next poll.
    comm::setPinSource([&](int portNo) { return portNo == 1 ? std::optional(cable) : std::nullopt; });
    comm::SerialPort port;
    ASSERT_TRUE(port.open(1));
    QByteArray received;
    QList<std::pair<int, bool>> changes;
    QObject::connect(&port, &comm::SerialPort::chunk, [&](const QByteArray& c) { received += c; });
    QObject::connect(&port, &comm::SerialPort::pinChanged, [&](int line, bool on) {
        changes << std::pair{line, on};
    });
    // The length is given because the zero bytes would end a C string.
    peer.write(QByteArray("\x06\x00\x00", 3));
    ASSERT_TRUE(pumpUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received, QByteArray("\x06\x00\x00", 3));
    ASSERT_TRUE(port.write(QByteArray("\x15\x02\x00", 3)));
    ASSERT_TRUE(peer.waitReplies(1));
    EXPECT_EQ(peer.replies()[0], QByteArray("\x15\x02\x00", 3));
    cable.cts = true;
    cable.cd = true;
    port.pollPins();
    EXPECT_EQ(changes, (QList<std::pair<int, bool>>{{0, true}, {2, true}}));
    EXPECT_TRUE(port.pins().cts);
}

TEST_F(SerialPortTest, MissingDeviceGivesTheSystemsReason)
{
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice9"),
                          path(QStringLiteral("no-such-tty")));
    comm::SerialPort port;
    QString error;
    EXPECT_FALSE(port.open(9, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(port.isOpen());
}

} // namespace
} // namespace lm::test
