/*
 * Converts between CP932 bytes and text, and checks, reshapes and formats short field values. The
 * byte readers turn a start and a length into positions of an IndexedBytes, whose at() raises an
 * error for a position outside the array, and build characters from byte codes. The writer instead
 * checks the whole range first and answers false. Character counting rests on
 * Text_InsideCharacter, and the digit checks accept half-width digits only. The functions keep no
 * state between calls, but Text_StripLeadingZeros and Digits_Check change the caller's string, and
 * FormatPattern reads one setting from the base options.
 */
#include "base/text_helpers.h"

#include "base/base_options.h"
#include "base/messages.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <iterator>

namespace lm
{

QString ExchangeFile_RefusalText(const ini::WriteReport& refused, const QString& where,
                                 const QString& notWritten)
{
    // The refused field and character are read only for Unencodable; another status gets the plain
    // sentence that `where` cannot be written.
    return (refused.status == ini::WriteStatus::Unencodable
                ? Cp932_RefusalText(refused.refused.key, refused.character, where)
                : where + QStringLiteral("に書き込めません｡")) +
           QStringLiteral("\r\n") + notWritten + ini::ExchangeFile_DroppedText(refused, where);
}

namespace
{

const QString CrLf = QStringLiteral("\r\n");

enum class ByteClass { Single, Lead, None };

// Decides how many bytes the next character takes: 0xB1 stands alone, 0x88 needs a second byte,
// 0x0A is no character. The ranges do not overlap, so the order of the tests is free.
ByteClass classify(uint8_t b)
{
    if ((b >= 0x20 && b <= 0x7E) || (b >= 0xA0 && b <= 0xDF))
        return ByteClass::Single;
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC))
        return ByteClass::Lead;
    return ByteClass::None;
}

QString doubleByteChar(uint8_t first, uint8_t second)
{
    // The first byte is the high half of the code: 0x88 and 0x9F give 0x889F, 亜.
    return cp932::charOfCode(first * 256 + second);
}

// 1-based Mid of the runtime.
QString mid1(const QString& text, int from, int count)
{
    return text.mid(from - 1, count);
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept full-width and other scripts' digits, which the checks
    // below must refuse.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(const QString& text)
{
    // True for an empty text too, so callers settle the length themselves: Digits_Check pads,
    // PostCode_Check switches on the size.
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

bool isEmptyLine(const QString& line)
{
    return line.isEmpty() || line == QLatin1String("NotFound");
}

} // namespace

uint8_t IndexedBytes::at(int position) const
{
    if (!contains(position))
        throw vb::VbError(vb::ErrSubscriptOutOfRange);
    // With base 1, position 1 is data[0]. The cast keeps bytes from 0x80 up positive where char is
    // signed.
    return static_cast<uint8_t>(data[position - base]);
}

void IndexedBytes::set(int position, uint8_t value)
{
    if (!contains(position))
        throw vb::VbError(vb::ErrSubscriptOutOfRange);
    data[position - base] = static_cast<char>(value);
}

// ---- byte fields ------------------------------------------------------------------------------------------

FieldText Bytes_ToText(const IndexedBytes& bytes, int start, int16_t length)
{
    FieldText out;
    // `last` is inclusive: start 5 and length 4 read positions 5 to 8. A length of 0 puts it
    // before start, so nothing is read.
    const int last = start + length - 1;
    for (int pos = start; pos <= last;) {
        const uint8_t b = bytes.at(pos);
        switch (classify(b)) {
        case ByteClass::Single:
            out.text += cp932::charOfCode(b);
            ++pos;
            break;
        case ByteClass::None:
            ++pos;
            break;
        case ByteClass::Lead:
            // Must come before the read of pos + 1, which here belongs to the next field or lies
            // past the array and would raise an error.
            if (pos == last) {
                out.text += QLatin1Char(' ');
                out.cutCharacter = true;
                return out;
            }
            out.text += doubleByteChar(b, bytes.at(pos + 1));
            pos += 2;
            break;
        }
    }
    return out;
}

void warnCutDoubleByte()
{
    Msg_Exclamation(QStringLiteral("住所データなどが部分的に文字化けする可能性があります｡") + CrLf +
                        QStringLiteral("区切り位置にまたがる全角文字を半角の空白へ置換します｡"),
                    QStringLiteral("漢字混じり文字データ変換"), 0);
}

QString Bytes_ToWideText(const IndexedBytes& bytes, int start, int16_t length)
{
    QString out;
    const int last = start + length - 1;
    // Pairs are taken blindly, without classify(), so the field must start on the first half of a
    // character; a shift of one byte would garble everything after it.
    for (int pos = start; pos <= last; pos += 2)
        out += doubleByteChar(bytes.at(pos), bytes.at(pos + 1));
    return out;
}

QString Bytes_ToAnsiText(const IndexedBytes& bytes, int start, int16_t length, bool keepFF)
{
    QString out;
    const int last = start + length - 1;
    for (int pos = start; pos <= last; ++pos) {
        const uint8_t b = bytes.at(pos);
        if (b == 0xFF && !keepFF)
            break;
        out += cp932::charOfCode(b);
    }
    return out;
}

bool Text_ToBytes(IndexedBytes& bytes, int start, const QString& text)
{
    const std::optional<QByteArray> encoded = cp932::encodeExact(text);
    // The bytes are contiguous, so testing the first and last position covers them all before
    // anything is stored. With base 1 and 10 bytes, a 4-byte text at 8 would end at 11 and is
    // refused. An empty text succeeds at any start.
    if (!encoded || (!encoded->isEmpty() &&
                     (!bytes.contains(start) || !bytes.contains(start + int(encoded->size()) - 1))))
        return false;
    for (int i = 0; i < int(encoded->size()); ++i)
        bytes.set(start + i, static_cast<uint8_t>(encoded->at(i)));
    return true;
}

QString Cp932_RefusalText(const QString& field, const QString& character, const QString& where)
{
    // The code point too: the screen's font may have no glyph for the character (𠮷 shows as a blank).
    QStringList points;
    // toUcs4 joins surrogate pairs, so 𠮷 gives one entry, U+20BB7, not two halves. A character
    // with combining marks lists each code point.
    for (const char32_t cp : character.toUcs4())
        points << QStringLiteral("U+") +
                      QStringLiteral("%1").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("『") + field + QStringLiteral("』の「") + character + QStringLiteral("」(") +
           points.join(u' ') + QStringLiteral(")は") + where + QStringLiteral("に書き込めない文字です｡");
}

namespace
{

// The code point at text[at] and the number of units it takes.
std::pair<char32_t, int> codePointAt(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    // A surrogate without its partner falls through and counts as one unit, so broken text is
    // still walked to its end.
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(at + 1)), 2};
    return {c.unicode(), 1};
}

bool combiningMark(char32_t cp)
{
    // Decided by Unicode category: the combining voiced mark U+3099 is a non-spacing mark, while
    // the half-width ﾞ is a letter and starts its own character.
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Text_InsideCharacter(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    if (text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
        return true;
    // The whole code point is needed, since some variation selectors lie beyond U+FFFF and their
    // first unit alone has no mark category.
    return combiningMark(codePointAt(text, at).first);
}

QStringList Text_Characters(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Units are joined one at a time: か, U+3099, a gives two entries, the mark being added to
        // か. The test i > 0 ensures that last() has an element.
        if (i > 0 && Text_InsideCharacter(text, i))
            out.last() += text.at(i);
        else
            out.append(QString(text.at(i)));
    }
    return out;
}

QStringList Text_CharacterBoxes(const QString& text, int count)
{
    // qMax matters because mid() takes a negative length as "to the end"; a negative count thus
    // gives an empty list.
    QStringList chars = Text_Characters(text).mid(0, qMax(count, 0));
    while (chars.size() < count)
        chars.append(QStringLiteral(" "));
    return chars;
}

int16_t Bytes_ToSjisCode(uint8_t first, uint8_t second)
{
    // 0x88 and 0x9F make 34975, which as a signed 16-bit value is -30561.
    return static_cast<int16_t>(static_cast<uint16_t>(first * 256 + second));
}

uint8_t HiByte(int16_t code)
{
    // Made unsigned before dividing: -30561 / 256 would round toward zero to -119, byte 0x89,
    // instead of 0x88.
    return static_cast<uint8_t>(static_cast<uint16_t>(code) / 256);
}
uint8_t LoByte(int16_t code)
{
    return static_cast<uint8_t>(static_cast<uint16_t>(code) & 0xFF);
}

// ---- text
// -----------------------------------------------------------------------------------------------------

QString Text_LikeContains(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        // The backslash is escaped as well, being the escape sign itself: 50%_a becomes %50\%\_a%.
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

QString Text_Repeat(int16_t count, const QString& text)
{
    return count < 1 ? QString() : text.repeated(count);
}

void Text_SplitLines(QStringList& lines, const QString& text)
{
    const int n = int(lines.size()) - 1; // upper bound
    // Cleared up front, so a text with fewer lines leaves no old content behind, and an empty text
    // blanks them all.
    for (int i = 0; i < n; ++i)
        lines[i].clear();
    if (text.isEmpty() || n <= 0)
        return;
    int line = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            if (++line >= n)
                return;
            lines[line].clear();
            // Skips whatever follows the CR without looking at it; a LF with no CR before it stays
            // in its line.
            ++i; // the LF after the CR
        } else {
            lines[line] += text[i];
        }
    }
}

QString Text_JoinLines(const QStringList& lines, int16_t count, int16_t first)
{
    if (count > lines.size() || first < 1)
        throw vb::VbError(vb::ErrSubscriptOutOfRange);
    QString out;
    for (int i = first - 1; i < count; ++i) {
        if (!isEmptyLine(lines[i]))
            out += lines[i];
        // Looking ahead keeps blank lines between filled ones but drops trailing ones: "A", "",
        // "B", "" gives A, CR LF, CR LF, B.
        const bool filledAfter = std::any_of(lines.begin() + i + 1, lines.begin() + count,
                                             [](const QString& l) { return !isEmptyLine(l); });
        if (filledAfter)
            out += CrLf;
    }
    return out;
}

bool Text_HasAnyChar(const QString& text, const QString& chars)
{
    return std::any_of(chars.begin(), chars.end(), [&](QChar c) { return text.contains(c); });
}

QString Text_StrConv(const QString& text, int conv1, int conv2, int conv3)
{
    QString out = vb::StrConv(text, conv1);
    // The order counts, as each conversion works on the result of the one before.
    for (const int conv : {conv2, conv3})
        if (conv != 0)
            out = vb::StrConv(out, conv);
    return out;
}

QString Text_StripLeadingZeros(QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('0')) {
            text = vb::TrimAll(text);
            return text;
        }
        // Blanks keep the length while scanning: "0012" becomes "  12" and is then trimmed to
        // "12". A text of zeros only never reaches the trim and stays as that many blanks.
        text[i] = QLatin1Char(' ');
    }
    return text;
}

QString Text_SqueezeBlanks(const QString& text)
{
    // A text without blanks at its ends or two in a row (most names) stays as it is, without a copy.
    bool plain = text.isEmpty() || (!vb::isBlankChar(text.front()) && !vb::isBlankChar(text.back()));
    for (qsizetype i = 1; plain && i < text.size(); ++i)
        plain = !(vb::isBlankChar(text.at(i)) && vb::isBlankChar(text.at(i - 1)));
    if (plain)
        return text;
    QString out;
    out.reserve(text.size());
    bool inRun = false;
    for (QChar c : text) {
        const bool blank = vb::isBlankChar(c);
        // The first blank of a run is kept as it is, full- or half-width. A run at either end
        // still leaves one blank, hence the final trim.
        if (!blank || !inRun)
            out += c;
        inRun = blank;
    }
    return vb::TrimAll(out);
}

QString Text_RemoveDigits(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (!isAsciiDigit(c) && !vb::isBlankChar(c))
            out += c;
    return out;
}

QString Text_KeepAlnum(const QString& text)
{
    static const QString allowed = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ- ");
    QString out;
    // Only the test uses upper case; the character itself is kept as typed, so "ab/1" gives "ab1".
    for (QChar c : text)
        if (allowed.contains(c.toUpper()))
            out += c;
    return out;
}

bool FontName_IsJapanese(const QString& fontName)
{
    if (fontName.contains(QLatin1Char('@')))
        return false;
    static const QString latin = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-_.");
    // Narrowing first keeps full-width Latin letters from counting as Japanese: "ＭＳ 明朝" folds to
    // "MS明朝", and 明 decides.
    const QString folded = vb::StrConv(fontName, vb::vbUpperCase + vb::vbNarrow).remove(QLatin1Char(' '));
    return std::any_of(folded.begin(), folded.end(), [](QChar c) { return !latin.contains(c); });
}

QString FixedField_Rearrange(const QString& key, bool back)
{
    // Both directions swap the first two groups: "ABCDE1234UVWXYZ" becomes "1234ABCDEUVWXYZ", and
    // back. The last six characters stay, and anything past 15 is dropped.
    if (back)
        return mid1(key, 5, 5) + mid1(key, 1, 4) + mid1(key, 10, 6);
    return mid1(key, 6, 4) + mid1(key, 1, 5) + mid1(key, 10, 6);
}

QString Stamp14_ToText(const QString& stamp)
{
    // Only the length is tested; whether the characters are digits is up to the caller.
    if (stamp.size() != 14)
        return {};
    return mid1(stamp, 1, 4) + QLatin1Char('/') + mid1(stamp, 5, 2) + QLatin1Char('/') + mid1(stamp, 7, 2) +
           QLatin1Char(' ') + mid1(stamp, 9, 2) + QLatin1Char(':') + mid1(stamp, 11, 2) + QLatin1Char(':') +
           mid1(stamp, 13, 2);
}

// ---- numbers
// --------------------------------------------------------------------------------------------------

bool Digits_Check(QString& text, int16_t length)
{
    text = vb::TrimAll(text);
    if (length <= 0)
        return true;
    // The stars make a short text fail: "12" with length 4 becomes "12**". Characters after the
    // first `length` are not looked at, so "1234x" passes.
    const QString head = (text + QString(length, QLatin1Char('*'))).left(length);
    return allDigits(head);
}

int NumText_Check(const QString& text, int16_t length)
{
    // Works on a copy, because Digits_Check trims the string it is given.
    QString t = vb::TrimAll(text);
    if (t.isEmpty())
        return 0;
    return Digits_Check(t, length) ? 2 : 1;
}

bool PostCode_Check(const QString& code)
{
    const QString c = vb::StrConv(code, vb::vbNarrow);
    // The size test guards c[3]. Seven digits without a hyphen have size 7 and are refused by the
    // default case.
    const bool hyphen = c.size() > 3 && c[3] == QLatin1Char('-');
    switch (c.size()) {
    case 0:
        return true;
    case 3:
        return allDigits(c);
    case 6:
    case 8:
        return hyphen && allDigits(c.left(3)) && allDigits(c.mid(4));
    default:
        return false;
    }
}

QString FormatPattern(int16_t index, double value)
{
    static const char* const patterns[] = {"######0",   "###0.0",  "##0.00", " ######0 ", "(######0)",
                                           "#,###,##0", "###.###", nullptr,  "##0",       "####0.0",
                                           "#0.000",    "0.00",    "0.000"};
    if (index < 0 || index >= int16_t(std::size(patterns)))
        throw vb::VbError(vb::ErrSubscriptOutOfRange);
    const char* pattern = patterns[index];
    // The empty slot, index 7, is filled on each call, so a changed setting takes effect at once.
    if (!pattern)
        pattern = baseOptions().BrakeNDecimals == 1 ? "#0.000" : "#0.00";
    return vb::Format(value, QString::fromLatin1(pattern));
}

uint8_t CountFilled5(const std::array<double, 6>& receptionDates)
{
    uint8_t count = 0;
    // Element 0 is never read, and a gap ends the count: dates in 1, 2 and 4 give 2.
    for (int i = 1; i <= 5 && receptionDates[i] != 0.0; ++i)
        ++count;
    return count;
}

int CodeTag_Code(const QString& tag)
{
    try {
        const double code = vb::Val(tag.left(5));
        // The range is tested before the cast, as converting a double too large for int is
        // undefined. A fraction is cut off.
        return code >= 0 && code <= 99999 ? int(code) : 0;
    } catch (const vb::VbError&) {
        return 0; // a number beyond a double, as "9e999"
    }
}

QString Text_RoomWords(int chars, int bytes)
{
    // Characters are the real limit only if that many double-byte ones fit: 25 in 50 bytes gives
    // 25文字, while 25 in 20 bytes is told as 全角10文字(半角20文字).
    if (chars > 0 && (bytes <= 0 || 2 * chars <= bytes))
        return QStringLiteral("%1文字").arg(chars);
    return QStringLiteral("全角%1文字(半角%2文字)").arg(bytes / 2).arg(bytes);
}

std::optional<QChar> Char_TakenOrNarrowed(QChar c, const std::function<std::optional<QChar>(QChar)>& take)
{
    if (std::optional<QChar> taken = take(c))
        return taken;
    const QString narrow = vb::StrConv(QString(c), vb::vbNarrow);
    // The rule is asked again only about a different, single character; ガ narrows to two, ｶ and ﾞ,
    // and is refused.
    if (narrow.size() == 1 && narrow[0] != c)
        return take(narrow[0]);
    return std::nullopt;
}

} // namespace lm
