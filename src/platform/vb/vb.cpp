/*
 * Converts text, variants and doubles by the rules of VB's conversion functions, and does
 * fixed-point Currency arithmetic and blank trimming. Strict conversions go through parseNumber,
 * which needs the entire text to be a number, while Val and the helpers built on it take the
 * longest leading number. Integer conversions reach a double first and then share one rounding and
 * range check. Currency holds a 64-bit count of ten-thousandths and multiplies through 128 bits,
 * so a product or quotient is rounded once. Failures are thrown as VbError, which range-checked
 * readers such as NumberIn turn into an empty result.
 */
#include "platform/vb/vb.h"

#include "platform/vb/vb_decimal.h"

#include <QVarLengthArray>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

namespace lm::vb
{

using detail::Rounding;
using detail::toDecimal;

namespace
{

const char* errorText(int number)
{
    switch (number) {
    case ErrInvalidCall:
        return "Invalid procedure call or argument";
    case ErrOverflow:
        return "Overflow";
    case ErrSubscriptOutOfRange:
        return "Subscript out of range";
    case ErrDivisionByZero:
        return "Division by zero";
    case ErrTypeMismatch:
        return "Type mismatch";
    default:
        return "Run-time error";
    }
}

// Rounds half to even to a whole number and checks the range of the target type.
template <typename T> T toIntegerType(double value)
{
    // Tested first because NaN compares false with both limits and would slip through to the cast.
    if (!std::isfinite(value))
        throw VbError(ErrOverflow);
    const double r = std::nearbyint(value); // the default rounding mode is half to even
    // The limits apply to the rounded value: for a 16-bit target 32767.5 becomes 32768 and
    // overflows, while -32768.5 goes to the even -32768 and is accepted.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw VbError(ErrOverflow);
    return static_cast<T>(r);
}

bool isHexDigit(QChar c)
{
    return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
}

// Hex or octal digits read as the runtime's literal: up to 16 bits is a signed Integer, up to 32 a Long.
std::optional<double> radixValue(const QString& digits, int radix)
{
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok, radix);
    if (!ok)
        return std::nullopt;
    // The value decides the width, not the number of digits: "&HFFFF" and "&H0000FFFF" are both
    // -1, while "&H10000" is 65536.
    if (v <= 0xFFFFull)
        return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    if (v <= 0xFFFFFFFFull)
        return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    throw VbError(ErrOverflow);
}

// "&H..." / "&O..." / "&..." (octal); std::nullopt when the text is not such a literal.
std::optional<double> parseRadixLiteral(const QString& text)
{
    if (text.size() < 2 || text[0] != QLatin1Char('&'))
        return std::nullopt;
    const QChar kind = text[1].toUpper();
    if (kind == QLatin1Char('H'))
        return radixValue(text.mid(2), 16);
    if (kind == QLatin1Char('O'))
        return radixValue(text.mid(2), 8);
    // With no letter the digits start right after the ampersand, so "&17" is octal and gives 15.
    return radixValue(text.mid(1), 8);
}

// A decimal digit of any width ("１" as "1"), as the number parser reads it.
char asciiDigit(QChar c)
{
    // Needs a character for which isDigit() holds; digitValue() is -1 for others.
    return char('0' + c.digitValue());
}

// Strict decimal number: sign, digits with "," grouping, point, exponent (E or D). The number is put
// together in plain characters and converted by the library's exact conversion (the nearest double, as
// QString's own gives it): a settings load converts hundreds of numbers.
std::optional<double> parseDecimal(const QString& text)
{
    QVarLengthArray<char, 64> ascii;
    int i = 0;
    const int n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            ascii.append('-'); // the conversion takes no leading plus
        ++i;
    }
    bool digits = false;
    // Once a digit has come, commas are dropped without checking groups of three: "1,2,34" reads
    // as 1234, but ",5" is refused. After the point a comma is not taken, so "1.2,3" fails at the
    // final length check.
    while (i < n && (text[i].isDigit() || text[i] == QLatin1Char(','))) {
        if (text[i] != QLatin1Char(','))
            ascii.append(asciiDigit(text[i])), digits = true;
        else if (!digits)
            return std::nullopt;
        ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ascii.append('.');
        ++i;
        while (i < n && text[i].isDigit())
            ascii.append(asciiDigit(text[i++])), digits = true;
    }
    if (!digits)
        return std::nullopt;
    // Either letter is written as "e", the one form the conversion knows, so "1D3" is 1000. A
    // letter with no digits after it refuses the whole text, where Val would keep the number
    // before it.
    if (i < n && (text[i].toUpper() == QLatin1Char('E') || text[i].toUpper() == QLatin1Char('D'))) {
        ascii.append('e');
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ascii.append(char(text[i++].unicode()));
        bool expDigits = false;
        while (i < n && text[i].isDigit())
            ascii.append(asciiDigit(text[i++])), expDigits = true;
        if (!expDigits)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    double v = 0.0;
    const char* end = ascii.constData() + ascii.size();
    const std::from_chars_result r = std::from_chars(ascii.constData(), end, v);
    // Out of range both ways (past the largest double, or a non-zero number that comes to zero).
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        throw VbError(ErrOverflow);
    return v;
}

// Has two ways to fail, and callers must handle both: nothing for text that is not a number, a
// thrown ErrOverflow for a number out of range. Blanks around the text are ignored. A sign before
// "&" is refused, because such text goes to the decimal parser.
std::optional<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t[0] == QLatin1Char('&'))
        return parseRadixLiteral(t);
    return parseDecimal(t);
}

} // namespace

// Bool is left out on purpose of the callers' own branches: CDbl gives it -1 or 0 rather than Qt's
// 1 or 0.
bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

// The number picks the message, and a number errorText does not list still gets a general text.
VbError::VbError(int number) : std::runtime_error(errorText(number)), number_(number) {}

// ---- rounding -------------------------------------------------------------------------------------------

double Round(double value, int decimals)
{
    if (decimals < 0)
        throw VbError(ErrInvalidCall);
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (decimals == 0)
        return std::nearbyint(value);
    return toDecimal(value, decimals, Rounding::HalfEven).toDouble();
}

// Differs from Round at ties: 2.5 with no decimals gives 3 here, and -2.5 gives -3.
double roundHalfAway(double value, int decimals)
{
    if (decimals < 0)
        throw VbError(ErrInvalidCall);
    return toDecimal(value, decimals, Rounding::HalfAwayFromZero).toDouble();
}

// Goes down, also below zero: -2.5 gives -3, where Fix gives -2.
double Int(double value)
{
    return std::floor(value);
}
double Fix(double value)
{
    return std::trunc(value);
}

// ---- numeric conversions ------------------------------------------------------------------------------

double CDbl(const QString& text)
{
    if (const auto v = parseNumber(text))
        return *v;
    throw VbError(ErrTypeMismatch);
}

// An invalid variant counts as 0, but an empty string is a type mismatch, since parseNumber finds
// no number in it. True is -1.
double CDbl(const QVariant& value)
{
    if (!value.isValid())
        return 0.0; // Empty
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isNumberType(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return CDate(value);
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return CDbl(value.toString());
    throw VbError(ErrTypeMismatch);
}

// Narrower than CDbl: dates and byte arrays answer false although CDbl has a branch for them.
bool IsNumeric(const QVariant& value)
{
    if (!value.isValid() || value.typeId() == QMetaType::Bool || isNumberType(value))
        return true;
    if (value.typeId() != QMetaType::QString)
        return false;
    try {
        return parseNumber(value.toString()).has_value();
    } catch (const VbError&) {
        return true; // a number too large is still a number
    }
}

// Rounds instead of cutting off, so 2.5 gives 2 and 3.5 gives 4.
int16_t CInt(double value)
{
    return toIntegerType<int16_t>(value);
}
int16_t CInt(const QVariant& value)
{
    return CInt(CDbl(value));
}
int32_t CLng(double value)
{
    return toIntegerType<int32_t>(value);
}
int32_t CLng(const QVariant& value)
{
    return CLng(CDbl(value));
}
uint8_t CByte(double value)
{
    return toIntegerType<uint8_t>(value);
}
// True arrives here as -1 and therefore overflows, as there are no negative bytes.
uint8_t CByte(const QVariant& value)
{
    return CByte(CDbl(value));
}

float CSng(double value)
{
    // NaN passes through unchanged; an infinity, given or caused by narrowing, is an overflow.
    if (std::isnan(value))
        return static_cast<float>(value);
    const float f = static_cast<float>(value);
    if (std::isinf(f))
        throw VbError(ErrOverflow);
    return f;
}

// Both bounds are inclusive. The text must be a number as a whole, so "12abc" gives nothing.
std::optional<double> NumberIn(const QString& text, double lo, double hi)
{
    std::optional<double> v;
    try {
        v = parseNumber(text);
    } catch (const VbError&) {
        return std::nullopt; // beyond the double range
    }
    if (!v || !std::isfinite(*v) || *v < lo || *v > hi)
        return std::nullopt;
    return v;
}

// A fraction is refused, not rounded: "12.0" gives 12 and "12.5" nothing.
std::optional<int64_t> WholeIn(const QString& text, int64_t lo, int64_t hi)
{
    const std::optional<double> v = NumberIn(text, double(lo), double(hi));
    // Beyond ±9e18 a double no longer converts to a 64-bit integer safely.
    if (!v || *v != std::trunc(*v) || std::fabs(*v) >= 9.0e18)
        return std::nullopt;
    const auto whole = static_cast<int64_t>(*v);
    // Checked again as integers, because a large bound may change when turned into a double: a
    // lower bound of 9007199254740993 becomes 9007199254740992, and that smaller value would pass
    // the first test.
    if (whole < lo || whole > hi)
        return std::nullopt;
    return whole;
}

// Looser than WholeIn: the fraction is cut off and trailing text ignored, so "12.7kg" gives 12.
// Text without a leading number counts as 0, which is returned when the range includes it.
std::optional<int64_t> ValWholeIn(const QString& text, int64_t lo, int64_t hi)
{
    double v = 0;
    try {
        v = std::trunc(Val(text));
    } catch (const VbError&) {
        return std::nullopt; // beyond the double range
    }
    // Written as a negated test so that NaN fails it too. The magnitude limit keeps the cast below
    // within 64 bits, since double(INT64_MAX) rounds up to 2^63.
    if (!(v >= double(lo) && v <= double(hi)) || std::fabs(v) >= 9.0e18)
        return std::nullopt;
    const auto whole = static_cast<int64_t>(v);
    if (whole < lo || whole > hi)
        return std::nullopt;
    return whole;
}

std::optional<int> ValInt(const QString& text)
{
    if (const std::optional<int64_t> n = ValWholeIn(text, INT_MIN, INT_MAX))
        return int(*n);
    return std::nullopt;
}

std::optional<uint8_t> ValByte(const QString& text)
{
    if (const std::optional<int64_t> n = ValWholeIn(text, 0, UINT8_MAX))
        return uint8_t(*n);
    return std::nullopt;
}

// Despite the full 64-bit bounds, values of magnitude 9e18 or more give nothing, by the limit in
// ValWholeIn.
std::optional<int64_t> ValLong(const QString& text)
{
    return ValWholeIn(text, INT64_MIN, INT64_MAX);
}

// Reads as far as the text makes sense and gives 0 when it starts with no number. Unlike the
// strict parser it stops at a comma, so "1,234" gives 1, and it takes no full-width digits in a
// decimal number.
double Val(const QString& text)
{
    QString t;
    // Blanks go from inside the text as well, so "1 234" reads as 1234.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            t += c;
    if (t.startsWith(QLatin1Char('&'))) {
        const QChar kind = t.size() > 1 ? t[1].toUpper() : QChar();
        const bool hex = kind == QLatin1Char('H');
        const int from = (hex || kind == QLatin1Char('O')) ? 2 : 1;
        int end = from;
        while (end < t.size() &&
               (hex ? isHexDigit(t[end]) : (t[end] >= QLatin1Char('0') && t[end] <= QLatin1Char('7'))))
            ++end;
        if (end == from)
            return 0.0;
        return radixValue(t.mid(from, end - from), hex ? 16 : 8).value_or(0.0);
    }
    // The longest leading piece that forms a number: sign, digits, point, digits, exponent.
    int i = 0;
    const int n = t.size();
    QString ascii;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ascii += t[i++];
    bool digits = false;
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
        ascii += t[i++], digits = true;
    if (i < n && t[i] == QLatin1Char('.')) {
        ascii += t[i++];
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
            ascii += t[i++], digits = true;
    }
    if (!digits)
        return 0.0;
    // The exponent is collected apart and joined only when it has digits: "1e+" stays 1, where a
    // dangling "e+" would make the conversion below fail.
    if (i < n && (t[i].toUpper() == QLatin1Char('E') || t[i].toUpper() == QLatin1Char('D'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            exp += t[j++];
        bool expDigits = false;
        while (j < n && t[j] >= QLatin1Char('0') && t[j] <= QLatin1Char('9'))
            exp += t[j++], expDigits = true;
        if (expDigits)
            ascii += exp;
    }
    const double v = ascii.toDouble();
    if (!std::isfinite(v))
        throw VbError(ErrOverflow);
    return v;
}

// ---- Currency -------------------------------------------------------------------------------------------

namespace
{

// Raw units in 1, giving four decimal places: 1.5 is held as 15000.
constexpr int64_t CurrencyScale = 10000;

// Unsigned 128-bit value for the exact Currency product and quotient (portable; no compiler extension).
struct U128 {
    uint64_t hi = 0, lo = 0;
};

// Splits both factors into 32-bit halves and adds the four partial products by column, as in
// written multiplication.
U128 multiply(uint64_t a, uint64_t b)
{
    const uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    // Cannot overflow: it sums three values below 2^32, and the carry above 32 bits goes into the
    // high word.
    const uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
}

// Long division of a 128-bit value by a 64-bit divisor (bit by bit).
U128 divide(U128 n, uint64_t d, uint64_t& remainder)
{
    U128 q;
    uint64_t r = 0;
    for (int bit = 127; bit >= 0; --bit) {
        // The shift can push a bit out of r. The true remainder then exceeds any 64-bit divisor,
        // so d must be subtracted even when the shifted r looks smaller; the unsigned wrap-around
        // gives the right result.
        const bool top = r >> 63;
        r = (r << 1) | ((bit >= 64 ? n.hi >> (bit - 64) : n.lo >> bit) & 1u);
        if (top || r >= d) {
            r -= d;
            if (bit >= 64)
                q.hi |= uint64_t(1) << (bit - 64);
            else
                q.lo |= uint64_t(1) << bit;
        }
    }
    remainder = r;
    return q;
}

uint64_t magnitude(int64_t v)
{
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude 2^63 has
    // no signed form.
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// a * b / d rounded half to even; ErrOverflow when the result leaves 64 bits.
int64_t mulDivHalfEven(int64_t a, int64_t b, int64_t d)
{
    // Works on magnitudes and puts the sign back at the end. The divisor must not be zero;
    // operator/ checks that before calling.
    const bool negative = ((a < 0) != (b < 0)) != (d < 0);
    const uint64_t ud = magnitude(d);
    uint64_t r = 0;
    U128 q = divide(multiply(magnitude(a), magnitude(b)), ud, r);
    // Compares r with ud - r because doubling r could overflow. For 0.0003 * 0.5 the raw 3 * 5000
    // / 10000 is 1 with remainder 5000, a tie on an odd quotient, so it becomes 2 (0.0002).
    if (r > ud - r || (r == ud - r && (q.lo & 1u))) {
        if (++q.lo == 0)
            ++q.hi;
    }
    // The negative side reaches one unit further, to exactly -2^63.
    const uint64_t limit = negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
    if (q.hi != 0 || q.lo > limit)
        throw VbError(ErrOverflow);
    return negative ? static_cast<int64_t>(0 - q.lo) : static_cast<int64_t>(q.lo);
}

int64_t checkedAdd(int64_t a, int64_t b)
{
    // Tested before adding, since signed overflow is undefined behaviour in C++.
    if ((b > 0 && a > std::numeric_limits<int64_t>::max() - b) ||
        (b < 0 && a < std::numeric_limits<int64_t>::min() - b))
        throw VbError(ErrOverflow);
    return a + b;
}

} // namespace

Currency Currency::fromRaw(int64_t raw)
{
    // Takes ten-thousandths as they are, with no scaling: raw 10000 is an amount of 1.
    Currency c;
    c.raw_ = raw;
    return c;
}

Currency Currency::fromDouble(double value)
{
    // Keeps the whole-number product below within 64 bits. Doubles this large are 0.125 apart, so
    // one slightly above the true maximum can still pass; the checked digit loop then raises the
    // overflow.
    if (!std::isfinite(value) || std::fabs(value) > 922337203685477.5807)
        throw VbError(ErrOverflow);
    // A whole number (most amounts) is its raw value at once: nothing to round.
    if (value == std::trunc(value))
        return fromRaw(static_cast<int64_t>(value) * CurrencyScale);
    // Builds the raw value from the digits of the rounded decimal: 12.34 gives "12" and "3400",
    // read as 123400. This relies on four fraction digits, trailing zeros included. Multiplying by
    // 10 through mulDivHalfEven adds the overflow check.
    const auto d = toDecimal(value, 4, Rounding::HalfEven);
    int64_t raw = 0;
    for (QChar c : d.intDigits + d.fracDigits)
        raw = checkedAdd(mulDivHalfEven(raw, 10, 1), c.digitValue());
    return fromRaw(d.negative ? -raw : raw);
}

double Currency::toDouble() const
{
    // A raw value beyond 2^53 may lose its last digits, as a double cannot hold every such
    // integer.
    return static_cast<double>(raw_) / CurrencyScale;
}

Currency Currency::operator+(Currency other) const
{
    return fromRaw(checkedAdd(raw_, other.raw_));
}

Currency Currency::operator-(Currency other) const
{
    // The smallest raw value has no positive counterpart, so negating it for the addition would
    // itself overflow.
    if (other.raw_ == std::numeric_limits<int64_t>::min())
        throw VbError(ErrOverflow);
    return fromRaw(checkedAdd(raw_, -other.raw_));
}

Currency Currency::operator-() const
{
    // Goes through the subtraction to share its check for the smallest value.
    return Currency() - *this;
}

Currency Currency::operator*(Currency other) const
{
    // The raw product carries the scale twice, so one is divided out: 1.5 * 2 is 15000 * 20000 /
    // 10000 = 30000, or 3.
    return fromRaw(mulDivHalfEven(raw_, other.raw_, CurrencyScale));
}

Currency Currency::operator/(Currency other) const
{
    if (other.raw_ == 0)
        throw VbError(ErrDivisionByZero);
    // The scale is multiplied in first so that the quotient keeps four places: 2 / 3 is 20000 *
    // 10000 / 30000, rounded to 6667, or 0.6667.
    return fromRaw(mulDivHalfEven(raw_, CurrencyScale, other.raw_));
}

Currency CCur(double value)
{
    return Currency::fromDouble(value);
}

Currency CCur(const QVariant& value)
{
    return Currency::fromDouble(CDbl(value));
}

// ---- text
// ---------------------------------------------------------------------------------------------------

bool isBlankChar(QChar c)
{
    // U+3000 is the full-width blank of Japanese text.
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

namespace
{

template <typename IsBlank> QString trimmed(const QString& text, bool left, bool right, IsBlank isBlank)
{
    int from = 0;
    int to = text.size();
    if (left)
        while (from < to && isBlank(text[from]))
            ++from;
    // Stops at from, so a text of blanks alone ends as an empty string instead of a negative
    // length.
    if (right)
        while (to > from && isBlank(text[to - 1]))
            --to;
    return text.mid(from, to - from);
}

bool isHalfBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

} // namespace

// Removes just the ordinary space; tabs, line breaks and full-width blanks stay.
QString Trim(const QString& text)
{
    return trimmed(text, true, true, isHalfBlank);
}
QString LTrim(const QString& text)
{
    return trimmed(text, true, false, isHalfBlank);
}
QString RTrim(const QString& text)
{
    return trimmed(text, false, true, isHalfBlank);
}
// Strips ordinary and full-width blanks in any mixture, but leaves tabs and line breaks.
QString TrimAll(const QString& text)
{
    return trimmed(text, true, true, isBlankChar);
}
QString LTrimAll(const QString& text)
{
    return trimmed(text, true, false, isBlankChar);
}
QString RTrimAll(const QString& text)
{
    return trimmed(text, false, true, isBlankChar);
}

} // namespace lm::vb
