/*
 * Fills and checks the fixed 255-byte frames and turns a displayed vehicle number into the forms
 * the line uses. Line_FrameStart lays down the framing bytes, the setters and VehicleNo_Put fill
 * the body, and Bcc_Set must come last because its checksum covers what is already there.
 * Plate_Split is the common base for the packed plate in a frame and for the ten-character name
 * from Line_VehicleNo. Positions in a frame count from 1, while the byte arrays count from 0.
 */
#include "line/line_frame.h"

#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace lm::line
{

// Keeps the low 16 bits, low byte first: 300 is stored as 2C 01 and -5 as FB FF. Larger values
// wrap silently.
void LineFrame::setNum(int pos, qint64 v)
{
    const auto u = uint16_t(v & 0xFFFF);
    set(pos, uint8_t(u & 0xFF));
    set(pos + 1, uint8_t(u >> 8));
}

// Halves go to the even neighbour under the default rounding mode: 2.5 is stored as 2.
void LineFrame::setRounded(int pos, double v)
{
    setNum(pos, qint64(std::nearbyint(v)));
}

// Writes just the given bytes, without padding or terminator, so the caller must supply the full
// field width to clear older content.
void LineFrame::setText(int pos, const QByteArray& ascii)
{
    for (qsizetype i = 0; i < ascii.size(); ++i)
        set(pos + int(i), uint8_t(ascii[i]));
}

LineFrame Line_FrameStart(int function)
{
    LineFrame f;
    f.set(1, STX);
    f.set(2, 0xFF);
    f.set(3, 0xFF);
    f.set(4, uint8_t(function));
    f.set(252, 0);
    f.set(253, 0);
    f.set(254, 0x0D);
    f.set(255, 0x0A);
    return f;
}

namespace
{
// The value that brings the sum of the bytes to zero modulo 256: a sum of 0x1F0 leaves 0xF0 and
// gives 0x10. The final mask turns 256 into 0 when the sum is already zero.
uint8_t bccOf(const QByteArray& data, int last)
{
    unsigned sum = 0;
    for (int i = 0; i < last && i < data.size(); ++i)
        sum = (sum + uint8_t(data[i])) & 0xFF;
    return uint8_t((256 - sum) & 0xFF);
}
} // namespace

void Bcc_Set(int form, LineFrame& frame)
{
    if (form != 0)
        frame.set(252, bccOf(frame.bytes(), 251));
    else
        frame.set(253, bccOf(frame.bytes(), 252));
}

bool Bcc_Check(int form, const QByteArray& data)
{
    // The checksum is read at index 252, so anything shorter than 253 bytes has none and fails.
    if (data.size() < 253)
        return false;
    return bccOf(data, form != 0 ? 251 : 252) == uint8_t(data[252]);
}

bool PlateParts::usedNew() const
{
    return office == QStringLiteral("中古新規");
}

// Cuts by fixed columns, skipping the separators at 4, 8 and 10. Padding to 15 first makes missing
// parts come out as blanks instead of short strings.
PlateParts Plate_Split(const QString& carIdDisp)
{
    const QString id = carIdDisp.leftJustified(15, u' ');
    return {id.mid(0, 4), id.mid(5, 3), id.mid(9, 1), id.mid(11, 4)};
}

namespace
{
// Value of one character of a letter-coded class: digits, "A"-"Z" from 10; other characters 15 in the
// first place and 63 in the others.
int classCode(QChar c, bool first)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'Z')
        return 10 + c.unicode() - u'A';
    return first ? 15 : 63;
}

bool isNumber(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

std::optional<QByteArray> ClassField(const PlateParts& plate, bool classAlpha)
{
    if (classAlpha) {
        const QString c = plate.classNo.leftJustified(3, u' ');
        const int v1 = classCode(c[0], true), v2 = classCode(c[1], false), v3 = classCode(c[2], false);
        if (v1 > 15)
            return std::nullopt;
        // Packs 4 + 6 + 6 bits, high byte first: "30A" is 3 * 4096 + 0 * 64 + 10 = 12298, sent as
        // 30 0A. A first letter of "G" is 16 and no longer fits in four bits, hence the refusal
        // above.
        const int v = v1 * 4096 + v2 * 64 + v3;
        QByteArray r(2, '\0');
        r[0] = char(v >> 8);
        r[1] = char(v & 0xFF);
        return r;
    }
    const QString c = plate.classNo.trimmed();
    if (c == QStringLiteral("0"))
        return QByteArray(" 0");
    if (c == QStringLiteral("00"))
        return QByteArray("00");
    // Here the low byte comes first, unlike the packed form: 500 is F4 01. "0" and "00" were taken
    // out before as text, since as numbers both would give the same two zero bytes.
    if (isNumber(c)) {
        const int v = c.toInt();
        QByteArray r(2, '\0');
        r[0] = char(v & 0xFF);
        r[1] = char((v >> 8) & 0xFF);
        return r;
    }
    if (c.isEmpty())
        return plate.usedNew() ? QByteArray("A ") : QByteArray("  ");
    // A letter-coded class the line reads as two bytes: whole characters, never half of one.
    return cp932::fixedField(c, 2);
}

bool VehicleNo_Put(const QString& carIdDisp, LineFrame& frame, int pos, bool classAlpha)
{
    const PlateParts p = Plate_Split(carIdDisp);
    const std::optional<QByteArray> cls = ClassField(p, classAlpha);
    const std::optional<QByteArray> serial = cp932::fixedField(p.serial, 4),
                                    office = cp932::fixedField(p.office, 8);
    const std::optional<QByteArray> kana =
        cp932::encodeExact(vb::StrConv(vb::StrConv(p.kana, vb::vbKatakana), vb::vbNarrow));
    // All four parts are encoded before the first write, so a refusal leaves the frame untouched.
    if (!cls || !serial || !office || !kana)
        return false;
    frame.setText(pos, *serial);
    frame.setText(pos + 4, *office);
    frame.setText(pos + 12, *cls);
    // One byte: a kana with no half-width form (a double-byte character) cannot be carried.
    frame.set(pos + 14, kana->isEmpty() || kana->size() > 1 ? uint8_t(' ') : uint8_t(kana->at(0)));
    return true;
}

// Always ten characters, each part padded with zeros and cut from the left: class "500", serial
// "12" and record 7 give "5000012007", while record 1005 keeps only "005". A serial that is not a
// number can leave other characters in the name, so callers test it with FileName_IsSafe before
// writing.
QString Line_VehicleNo(const QString& carIdDisp, int recNo)
{
    const PlateParts p = Plate_Split(carIdDisp);
    const QString c = p.classNo.trimmed();
    QString cls;
    if (c.isEmpty())
        cls = p.usedNew() ? QStringLiteral("AAA") : QString();
    else
        cls = isNumber(c) ? QString::number(c.toInt()) : c;
    // The serial as its number; a text that reads as no number of four digits ("1e39") keeps its own
    // characters rather than being forced into a number.
    const QString serialText = p.serial.trimmed();
    const std::optional<int64_t> value = vb::WholeIn(serialText, -9999, 9999);
    const QString serial = value ? QString::number(*value) : QString(serialText).remove(u' ');
    return cls.rightJustified(3, u'0').right(3) + serial.rightJustified(4, u'0').right(4) +
           QString::number(recNo).rightJustified(3, u'0').right(3);
}

// Inner spaces are allowed and outer ones ignored; lower-case letters fail, and an empty text
// passes.
bool Text_IsAlnum(const QString& text)
{
    for (QChar c : text.trimmed())
        if (!(c == u' ' || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

bool FileName_IsSafe(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

QByteArray LineReply(uint8_t kind, uint8_t code)
{
    QByteArray r(3, '\0');
    r[0] = char(kind);
    r[1] = char(code);
    return r;
}

} // namespace lm::line
