/*
 * Moves frames between the serial ports and the rest of the link. A received chunk enters onChunk
 * and is assembled by its port's receiver; a whole frame is then checked, normalised, stored as a
 * file and answered. For sending, Line_FrameSend sets the receiver to expect a 3-byte reply,
 * writes the frame and runs the event loop until onChunk leaves the reply in replyKind_ and
 * replyCode_. Since that reply comes through onChunk, a send must not start while guard_ is set:
 * its answer would be dropped and the wait would time out.
 */
#include "line/line_transport.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "line/hhc_link.h"
#include "line/line_files.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "platform/comm/serial_port.h"
#include "platform/env/env.h"
#include "settings/sysinit_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace lm::line
{

// Length alone decides when a message is complete. With expect at 255, chunks of 100 and 155 bytes
// give one frame, while 200 and 60 make 260, an overflow that discards everything gathered.
LineReceiver::Result LineReceiver::feed(const QByteArray& chunk)
{
    Result r;
    if (chunk.isEmpty())
        return r;
    if (!active) {
        // Tested only at the start of a message; later chunks are appended unchecked, as a frame's
        // body is binary.
        const auto first = uint8_t(chunk[0]);
        if (first != STX && first != ACK && first != NAK)
            return r; // a stray chunk while idle is dropped
        rx.clear();
        active = true;
    }
    rx.append(chunk);
    if (rx.size() == expect) {
        r.byte1 = uint8_t(rx[0]);
        r.byte2 = rx.size() > 1 ? uint8_t(rx[1]) : 0;
        if (r.byte1 != STX || rx.size() != kFrameSize) {
            r.kind = Result::Reply;
            // Back to the frame length so that a frame can follow the reply; each new wait has to
            // set 3 again.
            expect = 255;
        } else {
            r.kind = Result::Frame;
            r.frame = rx;
        }
        active = false;
        rx.clear();
    } else if (rx.size() > expect) {
        r.kind = Result::Overflow;
        active = false;
        rx.clear();
    }
    return r;
}

// Reads fixed positions, so it needs a frame of full length, as feed delivers it.
int Frame_Check(const QByteArray& frame)
{
    if (uint8_t(frame[1]) != 0xFF && uint8_t(frame[2]) != 0xFF)
        return 3;
    const int fn = uint8_t(frame[3]);
    if (fn != 7 && fn != 4 && fn != 8)
        return 1;
    if (!Bcc_Check(1, frame))
        return 2;
    return 0;
}

// Runs after Frame_Check, which has to see the bytes as received. With lineCpu 4 a code 4 stays;
// with lineCpu 2 it becomes 1.
void Frame_NormaliseBeam(QByteArray& frame, int lineCpu)
{
    const int v = uint8_t(frame[106]);
    const bool wide = lineCpu == 1 || lineCpu == 4 || lineCpu == 7;
    const bool keep = v == 2 || v == 3 || (wide && (v == 4 || v == 5));
    if (!keep)
        frame[106] = char(1);
}

QString LineRecv_Name(const QByteArray& frame, int port)
{
    // Byte 211 at 12 on port 0 gives "L012-0.bin". Functions 7 and 8 carry no number, so a second
    // one on the same port is refused while the first file still waits.
    const int fn = uint8_t(frame[3]);
    const QString kind = fn == 7   ? QStringLiteral("CAN")
                         : fn == 8 ? QStringLiteral("REQ")
                                   : QString::number(uint8_t(frame[211])).rightJustified(3, u'0');
    return QStringLiteral("L") + kind + (port == 255 ? QString() : u'-' + QString::number(port)) +
           QStringLiteral(".bin");
}

// Codes 1 to 3 mean the same as those Frame_Check returns; 6 is what Line_FrameSend sets on a
// time-out.
QString LineReply_Text(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("ｺﾏﾝﾄﾞｴﾗｰが発生しました。");
    case 2:
        return QStringLiteral("BCCｴﾗｰが発生しました。");
    case 3:
        return QStringLiteral("ﾃﾞｰﾀｴﾗｰが発生しました。");
    case 4:
        return QStringLiteral("DSW設定ｴﾗｰが発生しました。");
    case 5:
        return QStringLiteral("これ以上は検査予約する事が出来ません。");
    case 6:
        return QStringLiteral("送信に対する応答がありませんでした。");
    default:
        return QStringLiteral("送信したﾃﾞｰﾀに対する応答でｴﾗｰが発生しました");
    }
}

LineTransport::LineTransport(LineLink& link) : link_(link) {}
// Defined here because the header only forward-declares SerialPort, and deleting the ports needs
// the complete type.
LineTransport::~LineTransport() = default;

bool LineTransport::open(int index, int portNo, bool line, QString* error)
{
    auto& p = ports_[size_t(index)];
    if (p)
        p->close();
    p = std::make_unique<comm::SerialPort>();
    lineOnPort_[size_t(index)] = line;
    // A message half assembled on the earlier connection must not be joined to the first bytes of
    // the new one.
    rx_[size_t(index)] = LineReceiver{};
    if (!p->open(portNo, error)) {
        // An empty slot stands for a closed port: send then does nothing and signalsOf reports all
        // signals off.
        p.reset();
        return false;
    }
    connect(p.get(), &comm::SerialPort::chunk, this,
            [this, index](const QByteArray& c) { onChunk(index, c); });
    connect(p.get(), &comm::SerialPort::pinChanged, this, [this, index](int pin, bool on) {
        // The order must match the pin numbers of pinChanged: 0 CD, 1 DSR, 2 CTS.
        const PortLamp lamps[3] = {PortLamp::Cd, PortLamp::Dsr, PortLamp::Cts};
        if (pin >= 0 && pin < 3)
            lamp(index, lamps[pin], on);
    });
    return true;
}

void LineTransport::closeAll()
{
    for (auto& p : ports_)
        p.reset();
}

std::array<bool, 5> LineTransport::signalsOf(int index) const
{
    const comm::SerialPort* p = ports_[size_t(index)].get();
    if (!p || !p->isOpen())
        return {};
    const comm::PinStates s = p->pins();
    return {s.cd, true, s.dsr, true, s.cts};
}

void LineTransport::lamp(int index, PortLamp which, bool on)
{
    if (link_.ports().lampChanged)
        link_.ports().lampChanged(index, which, on);
}

void LineTransport::send(int index, const QByteArray& bytes)
{
    comm::SerialPort* p = ports_[size_t(index)].get();
    if (!p)
        return;
    lamp(index, PortLamp::Sd, true);
    p->write(bytes);
    lamp(index, PortLamp::Sd, false);
}

void LineTransport::onChunk(int index, const QByteArray& chunk)
{
    // One flag serves both ports: a chunk delivered by a nested event loop while another is being
    // handled is ignored, whichever port it came on.
    if (guard_)
        return;
    if (!lineOnPort_[size_t(index)]) {
        // Port 2 serving the handheld terminal.
        guard_ = true;
        lamp(index, PortLamp::Rd, true);
        Hhc_PortChunk(link_, chunk);
        lamp(index, PortLamp::Rd, false);
        guard_ = false;
        return;
    }
    guard_ = true;
    lamp(index, PortLamp::Rd, true);
    LineReceiver& r = rx_[size_t(index)];
    const LineReceiver::Result res = r.feed(chunk);
    if (res.kind == LineReceiver::Result::Reply || res.kind == LineReceiver::Result::Frame) {
        replyKind_ = res.byte1;
        replyCode_ = res.byte2;
    }
    if (res.kind == LineReceiver::Result::Frame)
        acceptFrame(index, res.frame);
    else if (res.kind == LineReceiver::Result::Overflow)
        ports_[size_t(index)]->clearInput();
    lamp(index, PortLamp::Rd, false);
    guard_ = false;
}

// Answers a whole frame. An accepted frame is written to its file and flushed before the ACK goes out;
// a frame that cannot be stored is refused (the line repeats it) and the fault reported once.
void LineTransport::acceptFrame(int index, QByteArray frame)
{
    const int check = Frame_Check(frame);
    if (check != 0) {
        send(index, LineReply(NAK, uint8_t(check)));
        return;
    }
    const auto& sys = settings::sysIni();
    Frame_NormaliseBeam(frame, sys.LineCpu());
    // Stored where the poll reads it; a folder this computer cannot reach takes nothing. The frame's own
    // file (named by the frame): an earlier one the poll has not taken yet is never replaced, this one is
    // refused and the line repeats it once that one is taken.
    const QString folder = Line_SerialRecvDir();
    const FrameStore stored =
        folder.isEmpty() || !QDir().mkpath(folder)
            ? FrameStore::Failed
            : LineFrame_Store(cfgpath::join(folder, LineRecv_Name(frame, index)), frame);
    if (stored != FrameStore::Stored) {
        send(index, LineReply(NAK, 3));
        const QString why = folder.isEmpty() ? QStringLiteral("フォルダに届きません｡")
                            : stored == FrameStore::Waiting
                                ? QStringLiteral("前に受信したﾃﾞｰﾀがまだ取り込まれていません｡")
                                : QStringLiteral("書き込めません｡");
        // Told once for each reason until a frame is stored again.
        if (refusalTold_ != why) {
            refusalTold_ = why;
            const QString text = QStringLiteral("検査ラインから受信したﾃﾞｰﾀを保存できません｡\r\n") + why +
                                 QStringLiteral("\r\n") + (folder.isEmpty() ? sys.Line1FA2OADir : folder);
            // Posted, so the message box opens after onChunk has released guard_ and incoming data
            // is still handled while the box is up. The text is captured by value because this
            // call has ended by then.
            QTimer::singleShot(0,
                               [text] { Msg_Exclamation(text, QStringLiteral("ラインデータ受信エラー")); });
        }
        return;
    }
    refusalTold_.clear();
    send(index, LineReply(ACK, 0));
    lineState().LineRecvFlags |= uint8_t(index == 0 ? 1 : 2);
    // Posted for the same reason: the handler may send frames and needs their replies. With this
    // as context, the call is dropped if the transport is destroyed first.
    if (link_.ports().frameStored)
        QTimer::singleShot(0, this, [this] { link_.ports().frameStored(); });
}

bool LineTransport::Line_FrameSend(const LineFrame& frame, int port)
{
    const int index = port == 0 ? 0 : 1;
    comm::SerialPort* p = ports_[size_t(index)].get();
    LineReceiver& r = rx_[size_t(index)];
    // Wakes the wait below at least every 50 ms, so the time-out is looked at without a busy loop.
    QTimer tick;
    tick.start(50);
    for (int attempt = 0; attempt < 4; ++attempt) {
        replyKind_ = 0;
        replyCode_ = 0;
        // Set for every attempt, since feed returns to 255 after any reply, a NAK included.
        r.expect = 3;
        send(index, frame.bytes());
        const qint64 start = env::elapsedMs();
        while (replyKind_ == 0) {
            // Other slots and timers run inside this call, so shared state may have changed when
            // it returns.
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            if (env::elapsedMs() > start + 4000) {
                // Any nonzero kind ends the wait, and one that is not ACK leads to the next
                // attempt. A silent line therefore fails after about 16 s, four waits of 4000 ms.
                replyKind_ = 1;
                replyCode_ = 6;
            }
        }
        if (replyKind_ == ACK) {
            r.expect = 255;
            return true;
        }
    }
    if (p)
        p->clearInput();
    CommPopup_Hide();
    // An unanswered frame of function 3 shows "3-1-6": function, reply kind, reply code.
    const auto hex = [](int v) { return QString::number(v, 16).toUpper(); };
    Msg_Exclamation(LineReply_Text(replyCode_) + u'\n' + QStringLiteral("   [ Code = ") +
                        hex(frame.function()) + u'-' + hex(replyKind_) + u'-' + hex(replyCode_) +
                        QStringLiteral(" ]"),
                    QStringLiteral("LINE送信"));
    r.expect = 255;
    // Abandons a partly received reply; feed empties rx when the next message begins.
    r.active = false;
    return false;
}

} // namespace lm::line
