#pragma once
// The serial transport of the line link: one receiver per port with its own assembly buffer, the
// answer to each frame from the line, the storing of every accepted frame as a file of line 1's FA2OA
// folder, and the send-and-wait of every frame the program sends (4 sends, each waiting 4 s on the
// monotonic clock for the line's reply).

#include "line/line_frame.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>

namespace lm::comm
{
class SerialPort;
}

namespace lm::line
{

class LineLink;

// One port's receiver: idle or assembling a frame (255 bytes) or a reply (3 bytes while a send waits).
class LineReceiver
{
public:
    struct Result {
        enum Kind { None, Reply, Frame, Overflow } kind = None;
        uint8_t byte1 = 0, byte2 = 0;
        QByteArray frame;
    };
    Result feed(const QByteArray& chunk);
    int expect = 255;
    bool active = false;
    QByteArray rx;
};

// The program's answer code to a complete frame from the line: 3 header, 1 function, 2 BCC, 0 accepted.
int Frame_Check(const QByteArray& frame);
// Byte 107 (the headlight beam code) as the handlers read it.
void Frame_NormaliseBeam(QByteArray& frame, int lineCpu);
// File name of a frame received on a port (0 or 1; 255 gives no port suffix): "L007-1.bin", "LCAN-0.bin".
QString LineRecv_Name(const QByteArray& frame, int port);

// The board's status lamps of a port that the link drives: the modem lines on every change, SD while a
// frame or reply is sent and RD while received data is handled.
enum class PortLamp { Cd, Sd, Rd, Dsr, Cts };

// Text of a reply code after four failed sends.
QString LineReply_Text(int code);

// The transport of a link: the lamps, the stored frames and port 2's handheld data reach its link.
class LineTransport : public QObject
{
    Q_OBJECT
public:
    explicit LineTransport(LineLink& link);
    ~LineTransport() override;

    // Opens port index 0 or 1 on a COM number for the line (or, index 1 without a second line, for the
    // handheld terminal, whose data is not handled here).
    bool open(int index, int portNo, bool line, QString* error);
    void closeAll();
    comm::SerialPort* port(int index) const { return ports_[size_t(index)].get(); }

    // Sends the frame on port 1 (port 0) or port 2 (any other) and waits for the reply; true on ACK.
    // After four failed sends the reply's message is shown.
    bool Line_FrameSend(const LineFrame& frame, int port);

    // Writes to port index 0 or 1 with its SD lamp lit (nothing when the port is not open).
    void send(int index, const QByteArray& bytes);

    // Signals of a port for the board's lamps: CD, DTR enabled, DSR, RTS enabled, CTS.
    std::array<bool, 5> signalsOf(int index) const;

    LineReceiver& receiver(int index) { return rx_[size_t(index)]; }

private:
    void onChunk(int index, const QByteArray& chunk);
    void lamp(int index, PortLamp which, bool on);
    void acceptFrame(int index, QByteArray frame);

    LineLink& link_;
    std::array<std::unique_ptr<comm::SerialPort>, 2> ports_;
    std::array<LineReceiver, 2> rx_;
    std::array<bool, 2> lineOnPort_{true, false};
    bool guard_ = false;
    uint8_t replyKind_ = 0, replyCode_ = 0;
    QString refusalTold_; // the reason of the refusal told, until a frame is stored again
};

} // namespace lm::line
