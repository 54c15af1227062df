/*
 * Opens one serial port at a time and turns its traffic into signals: arriving bytes go out as
 * chunk, and a timer drives pollPins, which compares the modem lines with the last reading and
 * emits pinChanged for each difference. The port object exists only between a successful open and
 * the next close. The pin source is shared by all instances in the process.
 */
#include "platform/comm/serial_port.h"

#include "platform/registry/registry.h"

#include <QSerialPort>
#include <QSerialPortInfo>

namespace lm::comm
{

namespace
{
PinSource& pinSource()
{
    static PinSource source;
    return source;
}
} // namespace

void setPinSource(PinSource source)
{
    pinSource() = std::move(source);
}

QString Port_Device(int portNo)
{
    return registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice%1").arg(portNo),
                                QStringLiteral("/dev/ttyS%1").arg(portNo - 1));
}

QStringList Port_List()
{
    QStringList out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        out << info.systemLocation();
    return out;
}

SerialPort::SerialPort(QObject* parent) : QObject(parent)
{
    poll_.setInterval(200);
    connect(&poll_, &QTimer::timeout, this, &SerialPort::pollPins);
}

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::open(int portNo, QString* error)
{
    // Closing first lets open be called on a port already in use; if the new device then fails,
    // the old one is gone too.
    close();
    port_ = std::make_unique<QSerialPort>();
    port_->setPortName(Port_Device(portNo));
    if (!port_->open(QIODevice::ReadWrite)) {
        if (error)
            *error = port_->errorString();
        port_.reset();
        return false;
    }
    port_->setBaudRate(QSerialPort::Baud9600);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    portNo_ = portNo;
    connect(port_.get(), &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = port_->readAll();
        if (!bytes.isEmpty())
            Q_EMIT chunk(bytes);
    });
    // Starting from all lines off makes the first poll report each line already on, with the
    // signals emitted before open returns.
    pins_ = PinStates{};
    pollPins();
    poll_.start();
    return true;
}

void SerialPort::close()
{
    poll_.stop();
    if (port_) {
        port_->disconnect(this);
        port_->close();
        port_.reset();
    }
    portNo_ = 0;
}

bool SerialPort::isOpen() const
{
    return port_ && port_->isOpen();
}

bool SerialPort::write(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    // True means the bytes were all accepted for sending, not that they have left the wire.
    const bool ok = port_->write(bytes) == bytes.size();
    port_->flush();
    return ok;
}

void SerialPort::clearInput()
{
    if (isOpen()) {
        port_->clear(QSerialPort::Input);
        port_->readAll();
    }
}

void SerialPort::pollPins()
{
    if (!isOpen())
        return;
    PinStates now;
    if (pinSource()) {
        // A source that yields no value leaves all three lines off, so a line that was on is
        // reported as dropped.
        if (auto s = pinSource()(portNo_))
            now = *s;
    } else {
        const QSerialPort::PinoutSignals sig = port_->pinoutSignals();
        now.cd = sig & QSerialPort::DataCarrierDetectSignal;
        now.dsr = sig & QSerialPort::DataSetReadySignal;
        now.cts = sig & QSerialPort::ClearToSendSignal;
    }
    const PinStates before = pins_;
    // Stored before the signals, so a slot calling pins() or pollPins() sees the new state and no
    // change is reported twice.
    pins_ = now;
    if (now.cd != before.cd)
        Q_EMIT pinChanged(0, now.cd);
    if (now.dsr != before.dsr)
        Q_EMIT pinChanged(1, now.dsr);
    if (now.cts != before.cts)
        Q_EMIT pinChanged(2, now.cts);
}

} // namespace lm::comm
