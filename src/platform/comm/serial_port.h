#pragma once
// A serial port as the line and handheld links use it: 9600 baud, no parity, 8 data bits, 1 stop bit;
// every arrival handed on as one chunk; the modem lines CD, DSR and CTS polled and reported on change.
// Port numbers are the settings' COM numbers 1-16, each mapped to a device (registry Setting\ComDevice<n>,
// default /dev/ttyS<n-1>).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QSerialPort;

namespace lm::comm
{

// The device of a COM number.
QString Port_Device(int portNo);
// The serial devices of this system.
QStringList Port_List();

struct PinStates {
    bool cd = false;
    bool dsr = false;
    bool cts = false;
    bool operator==(const PinStates&) const = default;
};

// Replaces the reading of the modem lines (tests give the states a cable would); nothing: the port's own.
using PinSource = std::function<std::optional<PinStates>(int portNo)>;
void setPinSource(PinSource source);

class SerialPort : public QObject
{
    Q_OBJECT
public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    // Opens the port's device; the error text of the system when it cannot.
    bool open(int portNo, QString* error = nullptr);
    void close();
    bool isOpen() const;
    int portNo() const { return portNo_; }
    bool write(const QByteArray& bytes);
    void clearInput();
    PinStates pins() const { return pins_; }
    // Reads the modem lines now (also done every 200 ms while open).
    void pollPins();

Q_SIGNALS:
    void chunk(const QByteArray& bytes);
    // 0 CD, 1 DSR, 2 CTS.
    void pinChanged(int line, bool on);

private:
    std::unique_ptr<QSerialPort> port_;
    QTimer poll_;
    PinStates pins_;
    int portNo_ = 0;
};

} // namespace lm::comm
