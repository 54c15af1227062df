#include "store/kensa_codec.h"

#include "platform/dao/utf8_text.h"
#include "platform/vb/vb.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace lm::kensa
{

namespace
{
const QChar Caret = u'^';
const QChar WideCaret = u'＾';
const QString StoredLineBreak = QStringLiteral("vbNewLine");
const QString CrLf = QStringLiteral("\r\n");
} // namespace

qsizetype CaretList_Length(std::span<const QString> elements)
{
    qsizetype length = 0;
    for (const QString& element : elements)
        length += element.size() + 1;
    return length;
}

void CaretList_EncodeInto(std::span<const QString> elements, QString& text)
{
    // One pass into one text of its final length, in the room `text` has when it is its own: a save
    // encodes a few of these lists of thirty names into the cells its writer keeps.
    const qsizetype length = CaretList_Length(elements);
    if (length == 0) {
        text = QString();
        return;
    }
    text.resize(length);
    QChar* out = text.data();
    for (const QString& element : elements) {
        for (const QChar c : element) {
            // A caret inside an element would split it on reading and move every later element; an
            // ideographic space is stored as a plain one.
            *out++ = c == Caret ? WideCaret : c == u'　' ? QChar(u' ') : c;
        }
        *out++ = Caret;
    }
}

QString CaretList_Encode(std::span<const QString> elements)
{
    QString text;
    CaretList_EncodeInto(elements, text);
    return text;
}

void CaretList_Decode(const QString& text, std::span<QString> elements)
{
    std::fill(elements.begin(), elements.end(), QString());
    qsizetype start = 0;
    for (QString& element : elements) {
        const qsizetype caret = text.indexOf(Caret, start);
        if (caret < 0)
            return;
        element = text.mid(start, caret - start);
        start = caret + 1;
    }
}

void CaretList_DecodeUtf8(const char* bytes, qsizetype size, std::span<QString> elements)
{
    // A caret is a byte of its own in UTF-8 (every byte of a longer character is 0x80 or above), so the
    // bytes split where their text would.
    static const QString empty = QString::fromUtf8("", 0);
    qsizetype start = 0;
    std::size_t i = 0;
    for (; i < elements.size(); ++i) {
        QString& element = elements[i];
        if (start < size && bytes[start] == '^') {
            // An empty element, as most of a list's are: the empty text that decoding no bytes gives,
            // without a search or a decode for it, and nothing written where the element holds one.
            if (element.isNull() || !element.isEmpty())
                element = QString(empty);
            ++start;
            continue;
        }
        const void* caret =
            size > start ? std::memchr(bytes + start, '^', std::size_t(size - start)) : nullptr;
        if (!caret)
            break;
        const qsizetype at = static_cast<const char*>(caret) - bytes;
        if (i > 0 && at - start >= 3 && std::memcmp(bytes + start, "\xef\xbb\xbf", 3) == 0) {
            // A byte order mark begins the element: decoded alone it would be dropped, as it is only at
            // the start of the whole text.
            CaretList_Decode(QString::fromUtf8(bytes, size), elements);
            return;
        }
        dao::detail::assignUtf8(element, bytes + start, at - start);
        start = at + 1;
    }
    for (; i < elements.size(); ++i)
        if (!elements[i].isNull())
            elements[i] = QString();
}

QString SingleText_Decode(const QString& text)
{
    QString result = vb::Trim(text);
    result.remove(Caret);
    return result;
}

namespace
{

// Three digits a value, written digit by digit: a save writes many of them.
template <class Char> Char* tenthsDigits(std::span<const float> values, Char* out)
{
    for (float value : values) {
        const float tenths = value * 10.0f;
        // NaN, negative and infinite values give 0; anything above 99.9 mm is written as 99.9. Rounded
        // half away from zero as vb::roundHalfAway rounds its 15 significant digits: a float lies either
        // on a half or further from one than those digits reach, so rounding its exact value is the same.
        const double rounded = tenths > 0 && std::isfinite(tenths) ? std::round(double(tenths)) : 0.0;
        const int digits = int(std::min(rounded, 999.0));
        *out++ = Char(u'0' + digits / 100);
        *out++ = Char(u'0' + digits / 10 % 10);
        *out++ = Char(u'0' + digits % 10);
    }
    return out;
}

// One digit a flag.
template <class Char> Char* flagDigits(std::span<const uint8_t> flags, Char* out)
{
    for (uint8_t flag : flags)
        *out++ = Char(u'0' + std::min<int>(flag, 9));
    return out;
}

} // namespace

QString TenthsDigits_Encode(std::span<const float> values)
{
    if (values.empty())
        return QString();
    QString text(qsizetype(values.size()) * 3, Qt::Uninitialized);
    tenthsDigits(values, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

int TenthsDigits_Write(std::span<const float> values, char* out)
{
    return int(tenthsDigits(values, out) - out);
}

void TenthsDigits_Decode(QStringView text, std::span<float> values)
{
    auto digit = [&](qsizetype at) { return text.at(at) >= u'0' && text.at(at) <= u'9'; };
    for (std::size_t i = 0; i < values.size(); ++i) {
        const qsizetype at = qsizetype(3 * i);
        if (at + 3 <= text.size() && digit(at) && digit(at + 1) && digit(at + 2)) {
            // Three digits, as the encoder writes them: their number without the general parser.
            const int n = (text.at(at).unicode() - u'0') * 100 + (text.at(at + 1).unicode() - u'0') * 10 +
                          (text.at(at + 2).unicode() - u'0');
            values[i] = vb::CSng(n / 10.0);
            continue;
        }
        values[i] = vb::CSng(vb::Val(text.mid(at, 3).toString()) / 10.0);
    }
}

namespace
{

bool isDigit(unsigned char b)
{
    return unsigned(b - '0') < 10u;
}

// The value of n tenths for every n of three digits, as TenthsDigits_Decode makes it of its digits.
const std::array<float, 1000>& tenthsValues()
{
    static const std::array<float, 1000> values = [] {
        std::array<float, 1000> v{};
        for (int n = 0; n < 1000; ++n)
            v[std::size_t(n)] = vb::CSng(n / 10.0);
        return v;
    }();
    return values;
}

} // namespace

bool TenthsDigits_DecodeAscii(const char* bytes, qsizetype size, std::span<float> values)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    const std::array<float, 1000>& tenths = tenthsValues();
    std::size_t i = 0;
    for (; i < values.size(); ++i) {
        const qsizetype at = qsizetype(3 * i);
        if (at + 3 > size || !isDigit(b[at]) || !isDigit(b[at + 1]) || !isDigit(b[at + 2]))
            break;
        values[i] = tenths[std::size_t((b[at] - '0') * 100 + (b[at + 1] - '0') * 10 + (b[at + 2] - '0'))];
    }
    if (i == values.size())
        return true;
    // A short or damaged text: its characters, which are its bytes while those are ASCII, as far as they
    // decide a value.
    const qsizetype used = std::min(size, qsizetype(3 * values.size()));
    QVarLengthArray<char16_t, 64> text(used);
    for (qsizetype k = 0; k < used; ++k) {
        if (b[k] >= 0x80)
            return false;
        text[k] = char16_t(b[k]);
    }
    TenthsDigits_Decode(QStringView(text.data(), used), values);
    return true;
}

QString FlagDigits_Encode(std::span<const uint8_t> flags)
{
    // Into a text of its final length: a save writes many of them.
    if (flags.empty())
        return QString();
    QString text(qsizetype(flags.size()), Qt::Uninitialized);
    flagDigits(flags, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

int FlagDigits_Write(std::span<const uint8_t> flags, char* out)
{
    return int(flagDigits(flags, out) - out);
}

void FlagDigits_Decode(QStringView text, std::span<uint8_t> flags)
{
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const QChar c = i < std::size_t(text.size()) ? text.at(qsizetype(i)) : QChar();
        flags[i] = (c >= u'0' && c <= u'9') ? uint8_t(c.unicode() - u'0') : 0;
    }
}

bool FlagDigits_DecodeAscii(const char* bytes, qsizetype size, std::span<uint8_t> flags)
{
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (qsizetype(i) >= size) {
            flags[i] = 0;
            continue;
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80)
            return false; // a longer character: the flags behind it stand where its text has them
        flags[i] = isDigit(b) ? uint8_t(b - '0') : 0;
    }
    return true;
}

QString LineBreaks_ToStored(const QString& text)
{
    // Most texts hold no line break: they are stored as they are, without a search for the pair.
    if (!text.contains(u'\r'))
        return text;
    QString stored = text;
    stored.replace(CrLf, StoredLineBreak, Qt::CaseSensitive);
    return stored;
}

QString LineBreaks_FromStored(const QString& text)
{
    QString loaded = text;
    LineBreaks_RestoreIn(loaded);
    return loaded;
}

void LineBreaks_RestoreIn(QString& text)
{
    text.replace(StoredLineBreak, CrLf, Qt::CaseSensitive);
}

QVariant Noise_ToStored(float value, int noiseFormat)
{
    if (noiseFormat != 0)
        return QVariant(double(value));
    return QVariant(int(vb::CInt(double(value))));
}

} // namespace lm::kensa
