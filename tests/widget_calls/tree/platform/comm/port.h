/*
 * Declares a serial port that, being a QObject, cannot be copied.
 */
#pragma once
namespace lm::comm
{
class SerialPort : public QObject
{
public:
    bool write(const QByteArray& bytes);
};
} // namespace lm::comm
