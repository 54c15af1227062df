/*
 * Holds independent conversions between stored, typed and displayed vehicle values, none of which
 * keeps state. SignedPairs_Normalize works through its reference arguments and applies one helper
 * to each of its two ranges, the direction choosing which side is read and which is overwritten.
 * Displacement_Format uses Compact both to clean its input and to strip its own padding.
 */
#include "vehicle/value_formats.h"

#include "platform/vb/vb.h"

#include <cmath>
#include <utility>

namespace lm
{

namespace
{

int signCode(float v)
{
    return v < 0.0f ? 1 : (v > 0.0f ? 2 : 0);
}

float signedValue(int code, float value)
{
    const float a = std::fabs(value);
    return code == 1 ? -a : a;
}

// One range, limits -> centre form.
void limitsToCentre(int& s1, float& v1, int& s2, float& v2, int& cs, float& c, float& h)
{
    // Limits of -3 and +5 give centre 1 and half-width 4; centreToLimits turns these back into -3
    // and +5.
    float a = signedValue(s1, v1);
    float b = signedValue(s2, v2);
    // The codes and values are swapped along with the local copies, so the caller gets its own
    // limits back in ascending order.
    if (a > b) {
        std::swap(s1, s2);
        std::swap(v1, v2);
        std::swap(a, b);
    }
    const float centre = (a + b) / 2.0f;
    cs = signCode(centre);
    c = std::fabs(centre);
    h = std::fabs((b - a) / 2.0f);
}

// One range, centre form -> limits.
void centreToLimits(int& s1, float& v1, int& s2, float& v2, int cs, float c, float h)
{
    const float centre = cs == 1 ? -c : c;
    // Dropping the sign of the half-width keeps the lower limit from ending up above the upper
    // one.
    const float half = std::fabs(h);
    const float lower = centre - half;
    const float upper = centre + half;
    s1 = signCode(lower);
    v1 = std::fabs(lower);
    s2 = signCode(upper);
    v2 = std::fabs(upper);
}

} // namespace

void SignedPairs_Normalize(int& sign1, float& value1, int& sign2, float& value2, int& sign3, float& value3,
                           int& sign4, float& value4, int& centreSign1, float& centre1, float& halfWidth1,
                           int& centreSign2, float& centre2, float& halfWidth2, int direction)
{
    if (direction == 0) {
        limitsToCentre(sign1, value1, sign2, value2, centreSign1, centre1, halfWidth1);
        limitsToCentre(sign3, value3, sign4, value4, centreSign2, centre2, halfWidth2);
    } else {
        centreToLimits(sign1, value1, sign2, value2, centreSign1, centre1, halfWidth1);
        centreToLimits(sign3, value3, sign4, value4, centreSign2, centre2, halfWidth2);
    }
}

QString Compact(const QString& text)
{
    // Written in place into room for the whole text; a text left empty is a null text, as always.
    QString out(text.size(), Qt::Uninitialized);
    QChar* const begin = out.data();
    QChar* end = begin;
    for (const QChar c : text) {
        if (!vb::isBlankChar(c))
            *end++ = c;
    }
    if (end == begin)
        return QString();
    // The buffer was sized for the full text, so the unwritten tail must be cut off.
    out.truncate(end - begin);
    return out;
}

QString TypeDesignation_Text(const QString& stored)
{
    const QString raw = stored.trimmed();
    bool numeric = false;
    const double v = raw.toDouble(&numeric);
    return numeric ? vb::Format(v, QStringLiteral("00000")) : raw;
}

std::optional<QString> Displacement_Format(const QString& source, int unit)
{
    if (unit == -1)
        return std::nullopt;
    const QString text = Compact(source).toLower();
    qsizetype numberEnd = 0;
    while (numberEnd < text.size() && (text[numberEnd].isDigit() || text[numberEnd] == u'.'))
        ++numberEnd;
    const QString suffix = text.mid(numberEnd);

    float v = vb::CSng(vb::Val(text.left(numberEnd)));
    if (v >= 100.0f)
        v = v / 1000.0f; // typed in cubic centimetres
    else if (v >= 0.661f && v <= 0.669f)
        v = 0.67f;

    const bool litres = unit == 0;
    const float scale = litres ? 100.0f : 10.0f;
    // In litres 1.998 becomes 199.8, is cut to 199 and gives 1.99.
    v = static_cast<float>(std::trunc(v * scale)) / scale;
    // The first pass limits the value to three integer digits and two decimals.
    const QString limited =
        vb::Format(v, litres ? QStringLiteral("000.##0") : QStringLiteral("000.#0")).left(6);
    QString formatted =
        vb::Format(vb::Val(limited), litres ? QStringLiteral("##0.#0") : QStringLiteral("##0.0")) + suffix;
    if (formatted.isEmpty())
        formatted = litres ? QStringLiteral("0.00") : QStringLiteral("0.0");
    // The padding makes the text exactly six characters, cutting a longer one, and Compact then
    // removes the added blanks.
    return Compact(formatted.leftJustified(6, u' ', true));
}

int64_t Hundreds_Get(int64_t a, int64_t b, bool roundUpSmall)
{
    // With a = 1450, b = 1700 is taken (250 more) and gives 1700, while b = 1600 leaves a, which
    // gives 1400.
    const int64_t taken = (b - a > 200 || b < a) ? b : a;
    return (taken / 100 + (roundUpSmall && taken < 100 ? 1 : 0)) * 100;
}

} // namespace lm
