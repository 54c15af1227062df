// StrConv: case, width (including half-width katakana with voiced marks) and kana conversions.
#include "platform/vb/vb.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace lm::vb
{

namespace
{

// Full-width forms of the half-width katakana block U+FF61..U+FF9F, in order.
constexpr char16_t HalfKanaToFull[] = u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツ"
                                      u"テトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char16_t HalfFirst = 0xFF61;
constexpr char16_t HalfLast = 0xFF9F;
constexpr char16_t HalfVoiced = 0xFF9E;     // ﾞ
constexpr char16_t HalfSemiVoiced = 0xFF9F; // ﾟ

bool isVoiceable(char16_t k)
{
    return (k >= 0x30AB && k <= 0x30C2 && (k % 2) == 1) || k == 0x30C4 || k == 0x30C6 || k == 0x30C8 ||
           (k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0) || k == 0x30A6;
}
bool isSemiVoiceable(char16_t k)
{
    return k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0;
}
char16_t voiced(char16_t k)
{
    return k == 0x30A6 ? char16_t(0x30F4) : char16_t(k + 1);
}

// Full-width katakana (plain, voiced, semi-voiced) -> half-width text.
const QHash<char16_t, QString>& fullKanaToHalf()
{
    static const QHash<char16_t, QString> map = [] {
        QHash<char16_t, QString> m;
        for (char16_t h = HalfFirst; h <= HalfLast; ++h) {
            const char16_t full = HalfKanaToFull[h - HalfFirst];
            m.insert(full, QString(QChar(h)));
            if (isVoiceable(full))
                m.insert(voiced(full), QString(QChar(h)) + QChar(HalfVoiced));
            if (isSemiVoiceable(full))
                m.insert(char16_t(full + 2), QString(QChar(h)) + QChar(HalfSemiVoiced));
        }
        return m;
    }();
    return map;
}

QString toWide(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ') {
            out += QChar(0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            out += QChar(char16_t(c - 0x21 + 0xFF01));
        } else if (c >= HalfFirst && c <= HalfLast) {
            char16_t full = HalfKanaToFull[c - HalfFirst];
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            if (next == HalfVoiced && isVoiceable(full))
                full = voiced(full), ++i;
            else if (next == HalfSemiVoiced && isSemiVoiceable(full))
                full = char16_t(full + 2), ++i;
            out += QChar(full);
        } else {
            out += QChar(c);
        }
    }
    return out;
}

// The lowest and highest full-width character that has a half-width form in fullKanaToHalf.
std::pair<char16_t, char16_t> fullKanaRange()
{
    static const std::pair<char16_t, char16_t> range = [] {
        const QList<char16_t> keys = fullKanaToHalf().keys();
        return std::pair{*std::min_element(keys.cbegin(), keys.cend()),
                         *std::max_element(keys.cbegin(), keys.cend())};
    }();
    return range;
}

QString toNarrow(const QString& text)
{
    const auto& kana = fullKanaToHalf();
    // Only the kana and their marks are looked up; a kanji or a letter outside their range stays.
    const auto [kanaFirst, kanaLast] = fullKanaRange();
    // Written in place into room for two characters each (a voiced kana becomes its letter and ﾞ); an
    // empty text stays a null text, as always.
    if (text.isEmpty())
        return QString();
    QString out(2 * text.size(), Qt::Uninitialized);
    QChar* const begin = out.data();
    QChar* end = begin;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == 0x3000)
            *end++ = QLatin1Char(' ');
        else if (c >= 0xFF01 && c <= 0xFF5E)
            *end++ = QChar(char16_t(c - 0xFF01 + 0x21));
        else if (const auto it = c >= kanaFirst && c <= kanaLast ? kana.constFind(c) : kana.constEnd();
                 it != kana.constEnd())
            end = std::copy(it->cbegin(), it->cend(), end);
        else
            *end++ = qc;
    }
    out.truncate(end - begin);
    return out;
}

QString shiftKana(const QString& text, char16_t from, char16_t to, int delta)
{
    QString out = text;
    for (QChar& qc : out) {
        const char16_t c = qc.unicode();
        if ((c >= from && c <= to) || c == char16_t(from + 0x5C) || c == char16_t(from + 0x5D))
            qc = QChar(char16_t(c + delta));
    }
    return out;
}

// Hiragana U+3041..U+3096 and the iteration marks ゝゞ (U+309D/E) <-> katakana U+30A1..U+30F6, ヽヾ.
QString toKatakana(const QString& text)
{
    return shiftKana(text, 0x3041, 0x3096, 0x60);
}
QString toHiragana(const QString& text)
{
    return shiftKana(text, 0x30A1, 0x30F6, -0x60);
}

bool isWordBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0 || u == u' ' || (u >= 9 && u <= 13) || u == 0x3000;
}

QString toProper(const QString& text)
{
    QString out = text.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = isWordBreak(c);
    }
    return out;
}

} // namespace

QString StrConv(const QString& text, int conversion)
{
    const int caseCode = conversion & 3;
    const bool wide = conversion & vbWide;
    const bool narrow = conversion & vbNarrow;
    const bool katakana = conversion & vbKatakana;
    const bool hiragana = conversion & vbHiragana;
    if ((wide && narrow) || (katakana && hiragana) || (conversion & ~63))
        throw VbError(ErrInvalidCall);
    QString out = text;
    if (caseCode == vbUpperCase)
        out = out.toUpper();
    else if (caseCode == vbLowerCase)
        out = out.toLower();
    else if (caseCode == vbProperCase)
        out = toProper(out);
    // Widen first and narrow last so that kana conversion sees full-width katakana in both directions.
    if (wide)
        out = toWide(out);
    if (katakana)
        out = toKatakana(out);
    if (hiragana)
        out = toHiragana(out);
    if (narrow)
        out = toNarrow(out);
    return out;
}

} // namespace lm::vb
