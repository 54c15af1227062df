#pragma once
// The handheld terminal link: the 255-byte handheld frame and its check byte, the download of one
// vehicle (serial port 2 with ENQ and frame, or the exchange file of a PDA or tablet), the send-and-wait
// of port 2 (four sends, 4 s each on the monotonic clock), and the upload of two blocks on port 2 as a
// state machine whose accepted upload is stored as the vehicle's file in the handheld folder.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace lm::line
{

class LineLink;

inline constexpr int kHhcFrameSize = 255;
inline constexpr uint8_t ENQ = 0x05;
inline constexpr uint8_t ETX = 0x03;
inline constexpr uint8_t ETB = 0x17;

// A cleared frame: blanks, with the data area (positions 56 to 235) &HFF.
QByteArray Hhc_FrameInit();
// Writes the acceptance marks (from position 56) and the completion marks (from 205) into the data area,
// which is first reset to &HFF; bytes past position 235 are not written (whole characters only). A mark
// CP932 cannot carry writes nothing: it is returned (empty when the marks were written).
QString HhcFrame_SetMarks(QByteArray& frame, const QString& marks, const QString& completion);
// The check byte of a frame: the two's complement of the sum of positions 1-252, low byte.
uint8_t Hhc_Bcc(const QByteArray& frame);
bool Hhc_BccGood(const QByteArray& frame);

// What the download carries of a vehicle.
struct HhcVehicle {
    QString carIdDisp; // display form, 15 characters
    int kiroku = 0;
    int kensa = 0;
    QString chassis;
    int32_t mileage = 0;
    int engine = 0;
    int opacity = 0;
};
// The download frame: the vehicle's fields written over `frame` (whole characters: a field's end never
// parts a double-byte character). Nothing, with the reason in *refusal, when the odometer reading has more
// than six digits or the vehicle number or chassis number holds a character CP932 lacks.
std::optional<QByteArray> Hhc_FillFrame(QByteArray frame, const HhcVehicle& v, QString* refusal = nullptr);

// The file names of the handheld folder: the download file of a vehicle, the upload file named by a
// received first block (a fixed name when the block does not carry a display-form ID).
QString HhcSendFile_Name(const QString& carIdDisp);
QString HhcRecvFile_Name(const QByteArray& block1);
inline const QString kHhcUnknownFile = QStringLiteral("H_UNKNOWN.bin");

// The state of port 2 in handheld mode, kept by the link.
struct HhcUpload {
    int blockIdx = 0; // 0 idle, 1 waiting for block 1, 2 waiting for block 2
    uint8_t replyKind = 0, replyCode = 0;
    QByteArray rx;
    QByteArray block1, block2;
    bool storeFailReported = false; // a failing store is told once, until a store succeeds again
};

// Downloads the vehicle by `hhcType`: 1 serial on the link's port 2, 3 and 4 the download file, any other
// kind nothing. False when the odometer cannot be carried (message shown) or the serial download failed.
bool Hhc_Send(LineLink& link, int hhcType, const HhcVehicle& v, QByteArray& frame);

// Sends bytes on port 2 and waits for the answer (four attempts of 4 s); false after the message.
bool Port2_SendWait(LineLink& link, const QByteArray& bytes);

// The upload on port 2: feeds received bytes (called for port 2 while it serves the handheld terminal).
// An upload stored as a file is signalled (queued, after the receive event) to the link's uploadStored.
void Hhc_PortChunk(LineLink& link, const QByteArray& chunk);
// The upload sequence state: 0 idle, 1 waiting for block 1, 2 waiting for block 2.
int Hhc_BlockIndex(const LineLink& link);
void Hhc_Reset(LineLink& link);

} // namespace lm::line
