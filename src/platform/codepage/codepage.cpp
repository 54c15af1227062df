#include "platform/codepage/codepage.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>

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
QByteArray encodeUnit(const char16_t* units, int count)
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
        QByteArray b = encodeUnit(u + i, n);
        if (b.isEmpty()) {
            if (ok)
                *ok = false;
            b = "?";
        }
        result += b;
        i += n - 1;
    }
    return result;
}

QString decode(const QByteArray& bytes)
{
    const std::lock_guard<std::mutex> lock(converterMutex());
    QString result;
    result.reserve(bytes.size());
    int i = 0;
    Converter& c = fromCp932();
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const int n = (lead && i + 1 < bytes.size()) ? 2 : 1;
        iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
        char in[2] = {bytes[i], n == 2 ? bytes[i + 1] : '\0'};
        char16_t out[4];
        char* inp = in;
        char* outp = reinterpret_cast<char*>(out);
        size_t inLeft = n, outLeft = sizeof out;
        if (iconv(c.cd, &inp, &inLeft, &outp, &outLeft) == (size_t)-1) {
            result += QChar(0xFFFD);
        } else {
            const int units = int((reinterpret_cast<char16_t*>(outp) - out));
            result += QString::fromUtf16(out, units);
        }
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
    int used = 0;
    int i = 0;
    for (; i < text.size(); ++i) {
        const int n = charCode(text[i]) > 0xFF ? 2 : 1;
        if (used + n > maxBytes)
            break;
        used += n;
    }
    return text.left(i);
}

} // namespace lm::cp932
