#pragma once
// The 255-byte frames of the inspection line and their 3-byte replies: positions counted from 1, the
// check byte (BCC), 16-bit numbers low byte first, the vehicle-number field and the 10-character
// vehicle number (`LineCarNo`) that names a job in the line's files.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace lm::line
{

inline constexpr int kFrameSize = 255;
inline constexpr uint8_t STX = 0x02;
inline constexpr uint8_t ACK = 0x06;
inline constexpr uint8_t NAK = 0x15;

// A frame with the positions the line protocol counts (1 to 255).
class LineFrame
{
public:
    LineFrame() : b_(kFrameSize, ' ') {}
    explicit LineFrame(QByteArray bytes) : b_(std::move(bytes)) { b_.resize(kFrameSize, '\0'); }

    uint8_t at(int pos) const { return uint8_t(b_[pos - 1]); }
    void set(int pos, uint8_t v) { b_[pos - 1] = char(v); }
    // A 16-bit number, low byte first (the value wraps to 16 bits).
    void setNum(int pos, qint64 v);
    // A number rounded half to even first (how the line's values were always rounded).
    void setRounded(int pos, double v);
    // Signed 16-bit number, low byte first.
    int le16(int pos) const { return int16_t(uint16_t(at(pos) | (at(pos + 1) << 8))); }
    void setText(int pos, const QByteArray& ascii);
    int function() const { return at(4); }
    const QByteArray& bytes() const { return b_; }
    QByteArray& bytes() { return b_; }

private:
    QByteArray b_;
};

// A frame that the program sends: blanks, STX FF FF and the function, 0 0 CR LF at the end.
LineFrame Line_FrameStart(int function);

// Line form (nonzero): sum of bytes 1-251, BCC in 252 (byte 253 left 0). Handheld form (0): sum of
// bytes 1-252, BCC in 253.
void Bcc_Set(int form, LineFrame& frame);
// True when the BCC of that sum equals byte 253 (received frames carry it there in both forms).
bool Bcc_Check(int form, const QByteArray& data);

// The 15-character display form of a vehicle ID split into its parts.
struct PlateParts {
    QString office;       // characters 1-4
    QString classNo;      // characters 6-8
    QString kana;         // character 10
    QString serial;       // characters 12-15
    bool usedNew() const; // 中古新規: a used vehicle without plates
};
PlateParts Plate_Split(const QString& carIdDisp);

// The class-number field (2 bytes) of a vehicle-number field; nothing when a letter-coded class does
// not fit (its first character beyond "F") or holds a character CP932 lacks.
std::optional<QByteArray> ClassField(const PlateParts& plate, bool classAlpha);
// Writes the 15-byte vehicle-number field at pos (whole characters in each part); false (nothing
// written) when the class does not fit or a part holds a character CP932 lacks.
bool VehicleNo_Put(const QString& carIdDisp, LineFrame& frame, int pos, bool classAlpha);
// `LineCarNo`: class (3), serial (4) and board row (3), each right-aligned in zeros.
QString Line_VehicleNo(const QString& carIdDisp, int recNo);

// Every character of the trimmed text is a blank, "A"-"Z" or "0"-"9".
bool Text_IsAlnum(const QString& text);
// A file name from received bytes is used only when it holds letters and digits alone.
bool FileName_IsSafe(const QString& name);

// The 3-byte reply.
QByteArray LineReply(uint8_t kind, uint8_t code);

} // namespace lm::line
