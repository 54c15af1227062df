// Format: number patterns and date patterns of the runtime.
#include "platform/vb/vb.h"

#include "platform/vb/vb_decimal.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace lm::vb
{

namespace
{

// ---- pattern pieces -------------------------------------------------------------------------------------

// Splits a pattern at ";" outside quotes and escapes.
QStringList sections(const QString& pattern)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"')) {
            // The quote itself is still appended below, because the tokenizers that read the
            // section later need it to recognise the literal.
            quoted = !quoted;
        } else if (c == QLatin1Char('\\') && !quoted && i + 1 < pattern.size()) {
            // The backslash stays with its character for the same reason, and stepping over both
            // keeps an escaped ";" or quote from acting here.
            cur += c;
            cur += pattern[++i];
            continue;
        } else if (c == QLatin1Char(';') && !quoted) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The last piece is appended even when empty, so the list has at least one entry and callers
    // may take the first without a check.
    out << cur;
    return out;
}

// One element of a number pattern.
struct NumToken {
    enum Kind { Digit, Point, Comma, Percent, Literal } kind;
    QChar placeholder; // '0' or '#'
    QString text;      // literal text
};

// Quotes and backslashes are resolved here, so a "0" or "#" inside them ends up as literal text
// and takes no digit. A backslash at the very end has nothing to escape and is itself a literal.
QList<NumToken> tokenizeNumber(const QString& pattern)
{
    QList<NumToken> out;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            out.append({NumToken::Digit, c, {}});
        else if (c == QLatin1Char('.'))
            out.append({NumToken::Point, {}, {}});
        else if (c == QLatin1Char(','))
            out.append({NumToken::Comma, {}, {}});
        else if (c == QLatin1Char('%'))
            out.append({NumToken::Percent, {}, QStringLiteral("%")});
        else if (c == QLatin1Char('\\') && i + 1 < pattern.size())
            out.append({NumToken::Literal, {}, QString(pattern[++i])});
        else if (c == QLatin1Char('"')) {
            const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote takes the rest of the pattern. Setting i to the closing quote lets
            // the loop's own increment step past it.
            const int stop = end < 0 ? pattern.size() : end;
            out.append({NumToken::Literal, {}, pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else
            out.append({NumToken::Literal, {}, QString(c)});
    }
    return out;
}

// Expects bare digits without sign or point. A comma goes before each digit that has a multiple of
// three digits left, itself included: "1234567" gets them at indexes 1 and 4 and becomes
// "1,234,567".
QString groupThousands(const QString& digits)
{
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// Formats the magnitude of `value` with one section; `minus` asks for a leading "-".
QString formatSection(double value, const QString& section, bool minus)
{
    // Works in two passes over the tokens: the first collects the placeholders on both sides of
    // the point, which fix the rounding and padding; the second writes the digits into their
    // places among the literals.
    const QList<NumToken> tokens = tokenizeNumber(section);
    int pointAt = -1;
    QString intPlaceholders, fracPlaceholders;
    int firstDigit = -1, lastIntDigit = -1;
    bool percent = false;
    for (int i = 0; i < tokens.size(); ++i) {
        const NumToken& t = tokens[i];
        // Only the first point separates integer from fraction; a later one matches no branch here
        // and prints nothing in the second pass.
        if (t.kind == NumToken::Point && pointAt < 0)
            pointAt = i;
        else if (t.kind == NumToken::Percent)
            percent = true;
        else if (t.kind == NumToken::Digit) {
            if (firstDigit < 0)
                firstDigit = i;
            if (pointAt < 0) {
                intPlaceholders += t.placeholder;
                lastIntDigit = i;
            } else {
                fracPlaceholders += t.placeholder;
            }
        }
    }
    bool grouping = false;
    // A comma groups only when it stands between two integer placeholders, as in "#,##0". At any
    // other place it has no effect, and no comma is ever printed at its own position.
    for (int i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == NumToken::Comma && (pointAt < 0 || i < pointAt) && firstDigit >= 0 &&
            i > firstDigit && i < lastIntDigit)
            grouping = true;

    // The percent factor is applied before rounding, and once however many "%" there are: 0.125
    // with "0%" becomes 12.5 and prints "13%". The sign is removed here, since `minus` alone
    // decides about it.
    const auto digits = detail::toDecimal(std::fabs(value) * (percent ? 100.0 : 1.0), fracPlaceholders.size(),
                                          detail::Rounding::HalfAwayFromZero);
    // Integer digits: padded with zeros to the placeholders from the first "0" on.
    const int zeroFrom = intPlaceholders.indexOf(QLatin1Char('0'));
    // A "#" after the first "0" counts as mandatory too: "#00#" demands three digits, so 5 is
    // padded to "005".
    const int mandatory = zeroFrom < 0 ? 0 : intPlaceholders.size() - zeroFrom;
    QString intText = digits.intDigits;
    if (intText.size() < mandatory)
        intText = QString(mandatory - intText.size(), QLatin1Char('0')) + intText;
    // Fraction digits: trailing zeros under "#" placeholders are dropped.
    QString fracText = digits.fracDigits;
    // toDecimal returns exactly one digit per fraction placeholder, so the index is in range.
    // Dropping stops at a "0" placeholder or a non-zero digit: with "0.0##", 1.5 keeps "5" and 1
    // keeps "0".
    while (!fracText.isEmpty() && fracPlaceholders[fracText.size() - 1] == QLatin1Char('#') &&
           fracText.back() == QLatin1Char('0'))
        fracText.chop(1);

    QString out;
    // Tested on the rounded digits, so -0.4 with "0" prints "0" and not "-0". The sign goes before
    // everything else, literals at the start of the section included.
    if (minus && !digits.isZero())
        out += QLatin1Char('-');
    const int intCount = intPlaceholders.size();
    int intIndex = 0, fracIndex = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const NumToken& t = tokens[i];
        switch (t.kind) {
        case NumToken::Digit:
            if (pointAt < 0 || i < pointAt) {
                if (grouping) {
                    // With grouping the whole integer part is written at the first placeholder;
                    // the remaining integer placeholders only advance the index.
                    if (intIndex == 0)
                        out += groupThousands(intText);
                } else {
                    // Right-aligned: the first placeholder takes every extra leading digit.
                    const int offset = intText.size() - intCount;
                    // 12345 with "00-00" has offset 1: the first place writes "12", the next "3",
                    // and after the dash come "4" and "5", giving "123-45". With a negative
                    // offset, places left of the number write nothing.
                    if (intIndex == 0 && offset > 0)
                        out += intText.left(offset + 1);
                    else if (intIndex + offset >= 0)
                        out += intText[intIndex + offset];
                }
                ++intIndex;
            } else {
                if (fracIndex < fracText.size())
                    out += fracText[fracIndex];
                ++fracIndex;
            }
            break;
        case NumToken::Point:
            // The point is printed even when all fraction digits were dropped: 5 with "0.##" gives
            // "5.".
            if (i == pointAt)
                out += QLatin1Char('.');
            break;
        case NumToken::Comma:
            break;
        case NumToken::Percent:
        case NumToken::Literal:
            out += t.text;
            break;
        }
    }
    return out;
}

// Used for an empty pattern. Testing for zero first makes a negative zero print as "0"; the
// exponent mark is upper case, as in "1E+20".
QString generalNumber(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    return s.replace(QLatin1Char('e'), QLatin1Char('E'));
}

// ---- dates ----------------------------------------------------------------------------------------------

const char* const EnglishDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                   "Thursday", "Friday", "Saturday"};
const char* const EnglishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
// Indexed like EnglishDays, from Sunday at 0, so one weekday number serves both tables.
const char16_t* const JapaneseDays[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

QString pad2(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

bool startsWithCi(const QString& text, int at, const char* what)
{
    // Near the end of the text mid() returns fewer characters, which simply compare unequal, so no
    // length check is needed.
    return text.mid(at, int(qstrlen(what))).compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// Letters of the date pattern that form tokens (other characters are copied).
bool isDateLetter(QChar c)
{
    return QStringLiteral("ymdhnsgeawqc").contains(c.toLower());
}

// A token is one of three things: a pattern letter with its run length, an AM/PM marker, or a
// literal. A null letter together with `ampm` tells the last two apart.
struct DateToken {
    QChar letter; // lower-case pattern letter, or 0 for a literal or an AM/PM marker
    int count = 0;
    QString text; // literal, or the AM/PM marker as written
    bool ampm = false;
};

// Length of an AM/PM marker ("AM/PM", "A/P", "AMPM", any case) at the position, 0 when none.
int ampmLength(const QString& pattern, int at)
{
    for (const char* marker : {"AM/PM", "A/P", "AMPM"})
        if (startsWithCi(pattern, at, marker))
            return int(qstrlen(marker));
    return 0;
}

QList<DateToken> tokenizeDate(const QString& pattern)
{
    QList<DateToken> out;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // Markers must be tried before single letters, because "a" and "m" are date letters too
        // and "AM/PM" would otherwise fall apart into weekday and month tokens.
        if (const int n = ampmLength(pattern, i)) {
            out.append({QChar(), 0, pattern.mid(i, n), true});
            i += n;
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            out.append({QChar(), 0, QString(pattern[i + 1])});
            i += 2;
        } else if (c == QLatin1Char('"')) {
            const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? pattern.size() : end;
            out.append({QChar(), 0, pattern.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (isDateLetter(c)) {
            int j = i;
            // A run ignores case, so "YYyy" is one token of four. The count selects the form that
            // dateTokenText writes.
            while (j < pattern.size() && pattern[j].toLower() == c.toLower())
                ++j;
            out.append({c.toLower(), j - i, {}});
            i = j;
        } else {
            out.append({QChar(), 0, QString(c)});
            ++i;
        }
    }
    return out;
}

// "m"/"mm" is the minute when it follows an hour or precedes a second token.
bool meansMinute(const QList<DateToken>& tokens, int at)
{
    // Only the nearest letter token on each side counts; separators and AM/PM markers are skipped.
    // In "yyyy/mm/dd hh:mm" the first "mm" has "y" before it and "d" after it and is the month,
    // while the second follows "h" and is the minute.
    for (int i = at - 1; i >= 0; --i) {
        if (tokens[i].letter.isNull())
            continue;
        if (tokens[i].letter == QLatin1Char('h'))
            return true;
        break;
    }
    for (int i = at + 1; i < tokens.size(); ++i) {
        if (tokens[i].letter.isNull())
            continue;
        return tokens[i].letter == QLatin1Char('s');
    }
    return false;
}

// Takes the hour on the 24-hour clock; noon and later is PM. A marker with a slash yields its own
// half as written, so "am/pm" gives "pm" at 13 o'clock, while "AMPM" gives the Japanese word.
QString ampmText(const QString& written, int hour)
{
    const bool pm = hour >= 12;
    if (written.compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0)
        return pm ? QStringLiteral("午後") : QStringLiteral("午前");
    const int slash = written.indexOf(QLatin1Char('/'));
    return pm ? written.mid(slash + 1) : written.left(slash);
}

QString dateTokenText(const QList<DateToken>& tokens, int at, const QDateTime& dt, bool twelveHour)
{
    const DateToken& t = tokens[at];
    const QDate d = dt.date();
    const QTime tm = dt.time();
    const int n = t.count;
    // Qt numbers the days from Monday 1 to Sunday 7; the remainder moves Sunday to 0, as the name
    // tables and the "w" token need.
    const int weekday0 = d.dayOfWeek() % 7; // Sunday 0
    switch (t.letter.unicode()) {
    case 'y':
        // A single "y" is the day of the year, not a short year; three or more give the full year.
        if (n == 1)
            return QString::number(d.dayOfYear());
        return n == 2 ? pad2(d.year() % 100) : QString::number(d.year());
    case 'm':
        // Only one or two letters can be the minute. From three on it is the month name, whatever
        // stands beside it.
        if (n <= 2 && meansMinute(tokens, at))
            return n == 1 ? QString::number(tm.minute()) : pad2(tm.minute());
        if (n == 1)
            return QString::number(d.month());
        if (n == 2)
            return pad2(d.month());
        return n == 3 ? QString::fromLatin1(EnglishMonths[d.month() - 1]).left(3)
                      : QString::fromLatin1(EnglishMonths[d.month() - 1]);
    case 'd':
        switch (n) {
        case 1:
            return QString::number(d.day());
        case 2:
            return pad2(d.day());
        case 3:
            return QString::fromLatin1(EnglishDays[weekday0]).left(3);
        case 4:
            return QString::fromLatin1(EnglishDays[weekday0]);
        case 5:
            // Five or more letters stand for a whole date and go through the formatter again. The
            // patterns passed hold at most two "d", so this does not recurse further.
            return FormatDate(d, QStringLiteral("yyyy/mm/dd"));
        default:
            return FormatDate(d, QStringLiteral("yyyy年m月d日"));
        }
    case 'a':
        if (n >= 4)
            return QString::fromUtf16(JapaneseDays[weekday0]) + QStringLiteral("曜日");
        if (n == 3)
            return QString::fromUtf16(JapaneseDays[weekday0]);
        // Fewer than three letters name no weekday and are put back as text, in lower case however
        // they were written.
        return QString(n, QLatin1Char('a'));
    case 'h': {
        int h = tm.hour();
        // Midnight and noon both show as 12, and 13 shows as 1.
        if (twelveHour)
            h = h % 12 == 0 ? 12 : h % 12;
        return n == 1 ? QString::number(h) : pad2(h);
    }
    case 'n':
        // "n" is the minute regardless of its neighbours, unlike "m".
        return n == 1 ? QString::number(tm.minute()) : pad2(tm.minute());
    case 's':
        return n == 1 ? QString::number(tm.second()) : pad2(tm.second());
    case 'g': {
        const Era& era = eraOf(d);
        if (n == 1)
            return QString(era.letter);
        return n == 2 ? era.name.left(1) : era.name;
    }
    case 'e':
        return n == 1 ? QString::number(eraYear(d)) : pad2(eraYear(d));
    case 'w':
        if (n == 1)
            return QString::number(weekday0 + 1);
        // One is added to the week difference from 1 January, so that day itself lies in week 1.
        return QString::number(DateDiff(QStringLiteral("ww"), toSerial(QDate(d.year(), 1, 1)), toSerial(d)) +
                               1);
    case 'q':
        // Integer division groups the months by three: March gives 2 / 3 + 1 = 1, and November 10
        // / 3 + 1 = 4.
        return QString::number((d.month() - 1) / 3 + 1);
    case 'c':
        // An empty pattern selects the default form in formatDateTime, which contains no "c", so
        // the nested call ends there.
        return FormatDate(dt, QString());
    default:
        return {};
    }
}

QString formatDateTime(const QDateTime& dt, const QString& pattern)
{
    if (pattern.isEmpty()) {
        const bool hasTime = dt.time() != QTime(0, 0);
        const bool hasDate = dt.date() != QDate(1899, 12, 30);
        // Midnight leaves the time out, even on 1899-12-30, so the result is never empty. That
        // date is day zero of VB date serials: together with a time of day it means a time alone,
        // and the date is left out.
        if (!hasTime)
            return formatDateTime(dt, QStringLiteral("yyyy/mm/dd"));
        return formatDateTime(dt, hasDate ? QStringLiteral("yyyy/mm/dd h:nn:ss") : QStringLiteral("h:nn:ss"));
    }
    const QList<DateToken> tokens = tokenizeDate(pattern);
    // Found before any output, because one marker anywhere switches all hours to twelve, including
    // an "h" that stands before it.
    const bool twelveHour =
        std::any_of(tokens.begin(), tokens.end(), [](const DateToken& t) { return t.ampm; });
    QString out;
    for (int i = 0; i < tokens.size(); ++i) {
        const DateToken& t = tokens[i];
        if (!t.letter.isNull())
            out += dateTokenText(tokens, i, dt, twelveHour);
        else if (t.ampm)
            out += ampmText(t.text, dt.time().hour());
        else
            out += t.text;
    }
    return out;
}

// A pattern without digit placeholders but with date letters outside quotes formats its value as a date.
bool isDatePattern(const QString& pattern)
{
    // Every token that makes a pattern a date's is of ASCII letters: a number pattern has none.
    if (std::none_of(pattern.begin(), pattern.end(),
                     [](QChar c) { return c.unicode() < 0x80 && QChar::isLetter(c.unicode()); }))
        return false;
    bool letters = false;
    // The date tokenizer is used so that quoted or escaped letters count as literals: "#,##0"
    // followed by a quoted "kg" stays a number pattern. A "0" or "#" decides against a date even
    // after date letters were found.
    for (const DateToken& t : tokenizeDate(pattern)) {
        if (!t.letter.isNull() || t.ampm)
            letters = true;
        else if (t.text.contains(QLatin1Char('0')) || t.text.contains(QLatin1Char('#')))
            return false;
    }
    return letters;
}

// ---- text patterns -------------------------------------------------------------------------------------

// A pattern with "@" or "&" placeholders outside quotes formats its value as text.
bool isTextPattern(const QString& pattern)
{
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('\\') && !quoted)
            ++i;
        else if (!quoted && (c == QLatin1Char('@') || c == QLatin1Char('&')))
            return true;
    }
    return false;
}

// "@" a character or a blank, "&" a character or nothing; filled from the right (right-aligned) unless
// the pattern has "!"; "<" and ">" force lower and upper case. Characters beyond the placeholders are
// kept, in front (or at the end with "!").
QString formatText(QString text, const QString& pattern)
{
    struct Piece {
        bool placeholder;
        QChar kind;
        QString literal;
    };
    QList<Piece> pieces;
    bool leftToRight = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('@') || c == QLatin1Char('&')) {
            pieces.append({true, c, {}});
        } else if (c == QLatin1Char('!')) {
            leftToRight = true;
        } else if (c == QLatin1Char('<')) {
            // Case marks act on the whole text at once, wherever they stand, and leave the
            // literals alone. If both occur, the later one wins.
            text = text.toLower();
        } else if (c == QLatin1Char('>')) {
            text = text.toUpper();
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            pieces.append({false, {}, QString(pattern[++i])});
        } else if (c == QLatin1Char('"')) {
            const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? pattern.size() : end;
            pieces.append({false, {}, pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else {
            pieces.append({false, {}, QString(c)});
        }
    }
    const int slots =
        int(std::count_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.placeholder; }));
    // Measured only after the pattern is read, since a case change can alter the length of the
    // text ("ß" becomes "SS").
    const int extra = std::max(0, int(text.size()) - slots);
    // Character for each placeholder in order; null when the text has none for it.
    QList<QChar> chars(slots);
    for (int k = 0; k < slots; ++k) {
        // Filling from the right, "AB" in four places gets indexes -2, -1, 0 and 1: "@@@@" gives
        // two blanks and "AB", "&&&&" just "AB". With "!" the indexes are 0 to 3 and the blanks
        // follow the text.
        const int index = leftToRight ? k : int(text.size()) - slots + k;
        chars[k] = (index >= 0 && index < text.size()) ? text[index] : QChar();
    }
    QString out;
    int k = 0;
    for (const Piece& p : pieces) {
        if (!p.placeholder) {
            out += p.literal;
            continue;
        }
        // "ABCDE" with "@@-@@" has one character too many: it goes before the first place, giving
        // "ABC-DE". With "!" it follows the last place, giving "AB-CDE".
        if (!leftToRight && k == 0)
            out += text.left(extra);
        const QChar ch = chars[k++];
        if (!ch.isNull())
            out += ch;
        else if (p.kind == QLatin1Char('@'))
            out += QLatin1Char(' ');
        if (leftToRight && k == slots)
            out += text.mid(slots);
    }
    return out;
}

} // namespace

namespace
{

// A whole number in a pattern of digit places alone, number signs before zeros ("######", "#00000"): its
// digits, with leading zeros up to the pattern's zeros (none for 0 in a pattern without one). Nothing for
// any other value or pattern.
std::optional<QString> wholeInDigitPlaces(double value, const QString& pattern)
{
    // Written as a negated range so that NaN is refused as well. Below 1e15 a whole number has at
    // most 15 digits, so the qint64 conversion is exact and agrees with toDecimal's 15 significant
    // digits.
    if (!(value >= 0 && value < 1e15) || value != std::floor(value))
        return std::nullopt;
    qsizetype at = 0;
    while (at < pattern.size() && pattern[at] == u'#')
        ++at;
    const qsizetype hashes = at;
    while (at < pattern.size() && pattern[at] == u'0')
        ++at;
    if (at != pattern.size())
        return std::nullopt;
    const qsizetype zeros = at - hashes;
    // Matches formatSection, where zero has no integer digits and "#" demands none.
    if (value == 0 && zeros == 0)
        return QString();
    // The zeros are a minimum width: 42 with "#00000" becomes "00042", while 1234 with "00" stays
    // whole.
    return QString::number(qint64(value)).rightJustified(zeros, u'0');
}

} // namespace

// The order of the tests matters: the shortcut for plain digit places comes first, then date
// patterns take the value as a serial, and only what is left is split into sections for positive,
// negative and zero.
QString Format(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return generalNumber(value);
    if (const std::optional<QString> whole = wholeInDigitPlaces(value, pattern))
        return *whole;
    if (isDatePattern(pattern))
        return FormatDate(value, pattern);
    const QStringList parts = sections(pattern);
    // The negative section brings its own sign, so none is added: -5 with "0;(0)" gives "(5)". If
    // that section is absent or empty, the first one is used with a minus.
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty())
        return formatSection(value, parts[1], false);
    // Chosen by the value before rounding: 0.001 with "0.0;-0.0;none" still uses the first section
    // and prints "0.0".
    if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return formatSection(value, parts[2], false);
    return formatSection(value, parts[0], value < 0);
}

QString FormatDate(double serial, const QString& pattern)
{
    return formatDateTime(fromSerial(serial), pattern);
}
QString FormatDate(const QDate& date, const QString& pattern)
{
    // The pattern reads only the date and the time of day: a date-time of no time zone gives the same
    // text without looking the local zone up for every date formatted.
    return formatDateTime(QDateTime(date, QTime(0, 0), Qt::UTC), pattern);
}
QString FormatDate(const QDateTime& dateTime, const QString& pattern)
{
    return formatDateTime(dateTime, pattern);
}

// Dispatches on the stored type. An invalid or null value gives an empty string under every
// pattern.
QString Format(const QVariant& value, const QString& pattern)
{
    if (!value.isValid() || value.isNull())
        return {};
    // A value that is not a string first gets its default text through an empty pattern, then
    // fills the places of the first section: 1234 with "@@@@@@" gives two blanks and "1234". The
    // inner call cannot come back here, as an empty pattern has no placeholders.
    if (isTextPattern(pattern) && value.typeId() != QMetaType::QString)
        return formatText(Format(value, QString()), sections(pattern).front());
    switch (value.typeId()) {
    case QMetaType::QDate:
        return FormatDate(value.toDate(), pattern);
    case QMetaType::QDateTime:
        return FormatDate(value.toDateTime(), pattern);
    case QMetaType::Bool:
        if (pattern.isEmpty())
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        // True counts as -1, so with "0" it prints "-1" and takes the negative section where there
        // is one.
        return Format(value.toBool() ? -1.0 : 0.0, pattern);
    case QMetaType::QString: {
        const QString text = value.toString();
        if (pattern.isEmpty())
            return text;
        if (isTextPattern(pattern))
            return formatText(text, sections(pattern).front());
        // A date pattern applies only to text that IsDate accepts. Numeric text it refuses goes on
        // to Format(double), which reads the number as a serial under the same pattern; text that
        // is neither comes back unchanged.
        if (isDatePattern(pattern) && IsDate(text))
            return FormatDate(CDate(text), pattern);
        if (IsNumeric(text))
            return Format(CDbl(text), pattern);
        return text;
    }
    default:
        return Format(CDbl(value), pattern);
    }
}

} // namespace lm::vb
