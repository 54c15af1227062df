#include "store/kensa_codec.h"

#include "platform/dao/utf8_text.h"
#include "platform/vb/vb.h"

#include <algorithm>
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

QString CaretList_Encode(std::span<const QString> elements)
{
    // One pass into one text of its final length: a save encodes a few of these lists of thirty names.
    qsizetype length = 0;
    for (const QString& element : elements)
        length += element.size() + 1;
    if (length == 0)
        return QString();
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (const QString& element : elements) {
        for (const QChar c : element) {
            // A caret inside an element would split it on reading and move every later element; an
            // ideographic space is stored as a plain one.
            *out++ = c == Caret ? WideCaret : c == u'　' ? QChar(u' ') : c;
        }
        *out++ = Caret;
    }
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
    qsizetype start = 0;
    std::size_t i = 0;
    for (; i < elements.size(); ++i) {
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
        if (at == start) {
            // An empty element, as most of a list's are: the empty text that decoding no bytes gives,
            // without a decode called for it.
            static const QString empty = QString::fromUtf8("", 0);
            elements[i] = empty;
        } else {
            dao::detail::assignUtf8(elements[i], bytes + start, at - start);
        }
        start = at + 1;
    }
    for (; i < elements.size(); ++i)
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
