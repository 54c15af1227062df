#include "platform/vb/vb.h"

#include "platform/vb/vb_decimal.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace lm::vb {

using detail::Rounding;
using detail::toDecimal;

namespace {

const char* errorText(int number)
{
    switch (number) {
    case ErrInvalidCall: return "Invalid procedure call or argument";
    case ErrOverflow: return "Overflow";
    case ErrSubscriptOutOfRange: return "Subscript out of range";
    case ErrDivisionByZero: return "Division by zero";
    case ErrTypeMismatch: return "Type mismatch";
    default: return "Run-time error";
    }
}

// Rounds half to even to a whole number and checks the range of the target type.
template <typename T>
T toIntegerType(double value)
{
    if (!std::isfinite(value))
        throw VbError(ErrOverflow);
    const double r = std::nearbyint(value);   // the default rounding mode is half to even
    if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
        throw VbError(ErrOverflow);
    return static_cast<T>(r);
}

bool isHexDigit(QChar c) { return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')); }

// Hex or octal digits read as the runtime's literal: up to 16 bits is a signed Integer, up to 32 a Long.
std::optional<double> radixValue(const QString& digits, int radix)
{
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok, radix);
    if (!ok)
        return std::nullopt;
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
    return radixValue(text.mid(1), 8);
}

// Strict decimal number: sign, digits with "," grouping, point, exponent (E or D).
std::optional<double> parseDecimal(const QString& text)
{
    QString ascii;
    int i = 0;
    const int n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ascii += text[i++];
    bool digits = false;
    while (i < n && (text[i].isDigit() || text[i] == QLatin1Char(','))) {
        if (text[i] != QLatin1Char(','))
            ascii += text[i], digits = true;
        else if (!digits)
            return std::nullopt;
        ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ascii += text[i++];
        while (i < n && text[i].isDigit())
            ascii += text[i++], digits = true;
    }
    if (!digits)
        return std::nullopt;
    if (i < n && (text[i].toUpper() == QLatin1Char('E') || text[i].toUpper() == QLatin1Char('D'))) {
        ascii += QLatin1Char('e');
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ascii += text[i++];
        bool expDigits = false;
        while (i < n && text[i].isDigit())
            ascii += text[i++], expDigits = true;
        if (!expDigits)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = ascii.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw VbError(ErrOverflow);
    return v;
}

std::optional<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t[0] == QLatin1Char('&'))
        return parseRadixLiteral(t);
    return parseDecimal(t);
}

bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::UChar: case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

} // namespace

VbError::VbError(int number) : std::runtime_error(errorText(number)), number_(number) {}

// ---- rounding -------------------------------------------------------------------------------------------

double Round(double value, int decimals)
{
    if (decimals < 0)
        throw VbError(ErrInvalidCall);
    if (decimals == 0)
        return std::nearbyint(value);
    return toDecimal(value, decimals, Rounding::HalfEven).toDouble();
}

double roundHalfAway(double value, int decimals)
{
    if (decimals < 0)
        throw VbError(ErrInvalidCall);
    return toDecimal(value, decimals, Rounding::HalfAwayFromZero).toDouble();
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

// ---- numeric conversions ------------------------------------------------------------------------------

double CDbl(const QString& text)
{
    if (const auto v = parseNumber(text))
        return *v;
    throw VbError(ErrTypeMismatch);
}

double CDbl(const QVariant& value)
{
    if (!value.isValid())
        return 0.0;   // Empty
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

bool IsNumeric(const QVariant& value)
{
    if (!value.isValid() || value.typeId() == QMetaType::Bool || isNumberType(value))
        return true;
    if (value.typeId() != QMetaType::QString)
        return false;
    try {
        return parseNumber(value.toString()).has_value();
    } catch (const VbError&) {
        return true;   // a number too large is still a number
    }
}

int16_t CInt(double value) { return toIntegerType<int16_t>(value); }
int16_t CInt(const QVariant& value) { return CInt(CDbl(value)); }
int32_t CLng(double value) { return toIntegerType<int32_t>(value); }
int32_t CLng(const QVariant& value) { return CLng(CDbl(value)); }
uint8_t CByte(double value) { return toIntegerType<uint8_t>(value); }
uint8_t CByte(const QVariant& value) { return CByte(CDbl(value)); }

float CSng(double value)
{
    if (std::isnan(value))
        return static_cast<float>(value);
    const float f = static_cast<float>(value);
    if (std::isinf(f))
        throw VbError(ErrOverflow);
    return f;
}

double Val(const QString& text)
{
    QString t;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            t += c;
    if (t.startsWith(QLatin1Char('&'))) {
        const QChar kind = t.size() > 1 ? t[1].toUpper() : QChar();
        const bool hex = kind == QLatin1Char('H');
        const int from = (hex || kind == QLatin1Char('O')) ? 2 : 1;
        int end = from;
        while (end < t.size() && (hex ? isHexDigit(t[end]) : (t[end] >= QLatin1Char('0') && t[end] <= QLatin1Char('7'))))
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

namespace {

constexpr int64_t CurrencyScale = 10000;

int64_t checkedCurrency(__int128 raw)
{
    if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min())
        throw VbError(ErrOverflow);
    return static_cast<int64_t>(raw);
}

// numerator / denominator rounded half to even.
__int128 divideHalfEven(__int128 numerator, __int128 denominator)
{
    if (denominator < 0)
        numerator = -numerator, denominator = -denominator;
    __int128 q = numerator / denominator;
    __int128 r = numerator % denominator;
    const bool negative = r < 0;
    if (negative)
        r = -r;
    const __int128 twice = r * 2;
    if (twice > denominator || (twice == denominator && (q % 2) != 0))
        q += negative ? -1 : 1;
    return q;
}

} // namespace

Currency Currency::fromRaw(int64_t raw)
{
    Currency c;
    c.raw_ = raw;
    return c;
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 922337203685477.5807)
        throw VbError(ErrOverflow);
    const auto d = toDecimal(value, 4, Rounding::HalfEven);
    __int128 raw = 0;
    for (QChar c : d.intDigits + d.fracDigits)
        raw = raw * 10 + c.digitValue();
    return fromRaw(checkedCurrency(d.negative ? -raw : raw));
}

double Currency::toDouble() const { return static_cast<double>(raw_) / CurrencyScale; }

Currency Currency::operator+(Currency other) const { return fromRaw(checkedCurrency(__int128(raw_) + other.raw_)); }
Currency Currency::operator-(Currency other) const { return fromRaw(checkedCurrency(__int128(raw_) - other.raw_)); }
Currency Currency::operator-() const { return fromRaw(checkedCurrency(-__int128(raw_))); }

Currency Currency::operator*(Currency other) const
{
    return fromRaw(checkedCurrency(divideHalfEven(__int128(raw_) * other.raw_, CurrencyScale)));
}

Currency Currency::operator/(Currency other) const
{
    if (other.raw_ == 0)
        throw VbError(ErrDivisionByZero);
    return fromRaw(checkedCurrency(divideHalfEven(__int128(raw_) * CurrencyScale, other.raw_)));
}

Currency CCur(double value) { return Currency::fromDouble(value); }

Currency CCur(const QVariant& value)
{
    return Currency::fromDouble(CDbl(value));
}

// ---- text ---------------------------------------------------------------------------------------------------

bool isBlankChar(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }

namespace {

template <typename IsBlank>
QString trimmed(const QString& text, bool left, bool right, IsBlank isBlank)
{
    int from = 0;
    int to = text.size();
    if (left)
        while (from < to && isBlank(text[from]))
            ++from;
    if (right)
        while (to > from && isBlank(text[to - 1]))
            --to;
    return text.mid(from, to - from);
}

bool isHalfBlank(QChar c) { return c == QLatin1Char(' '); }

} // namespace

QString Trim(const QString& text) { return trimmed(text, true, true, isHalfBlank); }
QString LTrim(const QString& text) { return trimmed(text, true, false, isHalfBlank); }
QString RTrim(const QString& text) { return trimmed(text, false, true, isHalfBlank); }
QString TrimAll(const QString& text) { return trimmed(text, true, true, isBlankChar); }
QString LTrimAll(const QString& text) { return trimmed(text, true, false, isBlankChar); }
QString RTrimAll(const QString& text) { return trimmed(text, false, true, isBlankChar); }

} // namespace lm::vb
