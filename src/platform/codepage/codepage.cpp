#include "platform/codepage/codepage.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <mutex>
#include <utility>

namespace lm::cp932
{
namespace
{

// One converter per direction; iconv descriptors are reset before each use.
struct Converter {
    iconv_t cd;
    Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd != (iconv_t)-1)
            iconv_close(cd);
    }
};

Converter& toCp932()
{
    static Converter c("CP932", "UTF-16LE");
    return c;
}
Converter& fromCp932()
{
    static Converter c("UTF-16LE", "CP932");
    return c;
}

// iconv descriptors keep state: one conversion at a time.
std::mutex& converterMutex()
{
    static std::mutex m;
    return m;
}

// Converts one unit (a character or a surrogate pair) to CP932; empty when unmappable.
QByteArray convertUnit(const char16_t* units, int count)
{
    Converter& c = toCp932();
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    char in[8];
    std::memcpy(in, units, count * 2);
    char out[8];
    char* inp = in;
    char* outp = out;
    size_t inLeft = count * 2, outLeft = sizeof out;
    if (iconv(c.cd, &inp, &inLeft, &outp, &outLeft) == (size_t)-1)
        return {};
    return QByteArray(out, int(outp - out));
}

// Converts one CP932 character (one byte, or a lead and a trail byte) to UTF-16 units; false when the
// bytes are no character.
bool convertChar(const char* in, int n, char16_t (&out)[4], int& units)
{
    Converter& c = fromCp932();
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    char bytes[2] = {in[0], n == 2 ? in[1] : '\0'};
    char* inp = bytes;
    char* outp = reinterpret_cast<char*>(out);
    size_t inLeft = size_t(n), outLeft = sizeof out;
    if (iconv(c.cd, &inp, &inLeft, &outp, &outLeft) == (size_t)-1)
        return false;
    units = int(reinterpret_cast<char16_t*>(outp) - out);
    return true;
}

// Each character converts on its own, so the converter's answer for a character is remembered: a text
// asks iconv once per character it has not met before. An entry holds a known flag, a flag for bytes that
// read back as another character, the length and the bytes (or units) of the answer; 0: not asked yet.
constexpr uint32_t kKnown = 0x80000000u;
constexpr uint32_t kReadsAsOther = 0x40000000u;

std::array<uint32_t, 0x10000>& encodeMemo()
{
    static std::array<uint32_t, 0x10000> memo{};
    return memo;
}

// Whether the bytes of a character read back as that character: the converter takes some characters
// CP932 lacks (¢ £ ¥ ¬ — ‖ ‾ − 〜) by best fit, as bytes of another character.
bool readsBack(char16_t unit, const QByteArray& bytes)
{
    char16_t out[4];
    int units = 0;
    return convertChar(bytes.constData(), int(bytes.size()), out, units) && units == 1 && out[0] == unit;
}

// The CP932 bytes of one character (a unit or a surrogate pair); empty when the converter has none.
// *exact is cleared when the bytes read back as another character.
QByteArray encodeUnit(const char16_t* units, int count, bool* exact = nullptr)
{
    if (exact)
        *exact = true;
    if (count != 1)
        return convertUnit(units, count);
    uint32_t& known = encodeMemo()[*units];
    if (known == 0) {
        const QByteArray b = convertUnit(units, 1);
        if (b.size() > 2)
            return b;
        known = kKnown | (b.isEmpty() || readsBack(*units, b) ? 0u : kReadsAsOther) |
                uint32_t(b.size()) << 16 | (b.size() > 0 ? uint8_t(b[0]) : 0u) << 8 |
                (b.size() > 1 ? uint8_t(b[1]) : 0u);
    }
    if (exact && (known & kReadsAsOther))
        *exact = false;
    const int length = int((known >> 16) & 0x3);
    const char bytes[2] = {char((known >> 8) & 0xFF), char(known & 0xFF)};
    return QByteArray(bytes, length);
}

// Single bytes at 0x10000 + byte, byte pairs at lead * 256 + trail.
std::array<uint32_t, 0x10100>& decodeMemo()
{
    static std::array<uint32_t, 0x10100> memo{};
    return memo;
}

void appendChar(QString& result, const char* in, int n)
{
    const auto b0 = uint8_t(in[0]);
    uint32_t& known = decodeMemo()[n == 2 ? b0 * 256u + uint8_t(in[1]) : 0x10000u + b0];
    if (known == 0) {
        char16_t out[4];
        int units = 0;
        if (!convertChar(in, n, out, units)) {
            known = kKnown | 0xFFFD;
        } else if (units == 1) {
            known = kKnown | out[0];
        } else {
            result += QString::fromUtf16(out, units);
            return;
        }
    }
    result += QChar(char16_t(known & 0xFFFF));
}

} // namespace

QByteArray encode(const QString& text, bool* ok)
{
    const std::lock_guard<std::mutex> lock(converterMutex());
    if (ok)
        *ok = true;
    QByteArray result;
    result.reserve(text.size() * 2);
    const auto* u = reinterpret_cast<const char16_t*>(text.utf16());
    for (int i = 0; i < text.size(); ++i) {
        int n = 1;
        if (QChar::isHighSurrogate(u[i]) && i + 1 < text.size() && QChar::isLowSurrogate(u[i + 1]))
            n = 2;
        bool exact = true;
        QByteArray b = encodeUnit(u + i, n, &exact);
        if (b.isEmpty() || !exact) {
            if (ok)
                *ok = false;
            if (b.isEmpty())
                b = "?";
        }
        result += b;
        i += n - 1;
    }
    return result;
}

QString unencodable(const QString& text)
{
    const std::lock_guard<std::mutex> lock(converterMutex());
    const auto* u = reinterpret_cast<const char16_t*>(text.utf16());
    for (int i = 0; i < text.size(); ++i) {
        int n = 1;
        if (QChar::isHighSurrogate(u[i]) && i + 1 < text.size() && QChar::isLowSurrogate(u[i + 1]))
            n = 2;
        bool exact = true;
        if (encodeUnit(u + i, n, &exact).isEmpty() || !exact)
            return text.mid(i, n);
        i += n - 1;
    }
    return QString();
}

QString decode(const QByteArray& bytes)
{
    const std::lock_guard<std::mutex> lock(converterMutex());
    QString result;
    result.reserve(bytes.size());
    int i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const int n = (lead && i + 1 < bytes.size()) ? 2 : 1;
        appendChar(result, bytes.constData() + i, n);
        i += n;
    }
    return result;
}

int byteLength(const QString& text)
{
    return int(encode(text).size());
}

int charCode(QChar c)
{
    const std::lock_guard<std::mutex> lock(converterMutex());
    const char16_t u = c.unicode();
    const QByteArray b = encodeUnit(&u, 1);
    if (b.size() == 1)
        return static_cast<unsigned char>(b[0]);
    if (b.size() == 2)
        return static_cast<unsigned char>(b[0]) * 256 + static_cast<unsigned char>(b[1]);
    return -1;
}

QString charOfCode(int code)
{
    QByteArray b;
    if (code < 0x100) {
        b.append(char(code & 0xFF));
    } else {
        b.append(char((code >> 8) & 0xFF));
        b.append(char(code & 0xFF));
    }
    return decode(b);
}

QString leftBytes(const QString& text, int maxBytes)
{
    // No character takes more than two bytes: a text of at most half as many characters is whole (a
    // settings value read into its buffer nearly always is).
    if (text.size() * 2 <= maxBytes)
        return text;
    // A character outside the basic plane (a surrogate pair) is one character: never cut in two.
    int used = 0;
    int i = 0;
    while (i < text.size()) {
        const int units =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const bool ascii = text.at(i).unicode() < 0x80; // one byte, as the code page has it
        const int n = units == 1 && !ascii && charCode(text[i]) > 0xFF ? 2 : 1;
        if (used + n > maxBytes)
            break;
        used += n;
        i += units;
    }
    return text.left(i);
}

std::optional<QByteArray> encodeExact(const QString& text)
{
    bool ok = true;
    QByteArray bytes = encode(text, &ok);
    if (!ok)
        return std::nullopt;
    return bytes;
}

int wholeBytes(const QByteArray& bytes, int maxBytes)
{
    int at = 0;
    while (at < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const int n = lead && at + 1 < bytes.size() ? 2 : 1;
        if (at + n > maxBytes)
            break;
        at += n;
    }
    return at;
}

QByteArray encodeEscaped(const QString& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString c = text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        if (const std::optional<QByteArray> b = encodeExact(c))
            out += *b;
        else
            out += "&#x" + QByteArray::number(c.toUcs4().value(0), 16).toUpper() + ';';
    }
    return out;
}

std::optional<QByteArray> fixedField(const QString& text, int width)
{
    const std::optional<QByteArray> bytes = encodeExact(text);
    if (!bytes)
        return std::nullopt;
    return bytes->left(wholeBytes(*bytes, width)).leftJustified(width, ' ');
}

QString heldForm(const QString& text)
{
    static constexpr std::array<std::pair<char16_t, char16_t>, 9> kHeld{{{u'\u00A2', u'\uFFE0'},
                                                                         {u'\u00A3', u'\uFFE1'},
                                                                         {u'\u00A5', u'\uFFE5'},
                                                                         {u'\u00AC', u'\uFFE2'},
                                                                         {u'\u2014', u'\u2015'},
                                                                         {u'\u2016', u'\u2225'},
                                                                         {u'\u203E', u'\uFFE3'},
                                                                         {u'\u2212', u'\uFF0D'},
                                                                         {u'\u301C', u'\uFF5E'}}};
    QString out = text;
    for (QChar& c : out)
        for (const auto& [typed, held] : kHeld)
            if (c.unicode() == typed)
                c = QChar(held);
    return out;
}

} // namespace lm::cp932
