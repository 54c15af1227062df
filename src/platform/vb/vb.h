#pragma once
// Value semantics of the original runtime that the program's rules depend on: integer conversions with
// their rounding and range errors, Single and Currency arithmetic, Val, Format patterns, StrConv width and
// kana conversions, dates as OLE serial numbers (day 0 = 1899-12-30) with DateAdd/DateDiff/DateSerial,
// the Japanese era calendar used by the date patterns, and blank trimming.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace lm::vb
{

// Run-time error numbers the program's callers test for.
enum VbErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrSubscriptOutOfRange = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13
};

// A run-time error with the original runtime's error number.
class VbError : public std::runtime_error
{
public:
    explicit VbError(int number);
    int number() const { return number_; }

private:
    int number_;
};

// ---- rounding -------------------------------------------------------------------------------------------

// Round to `decimals` places, half to even (the runtime's Round and its integer conversions).
double Round(double value, int decimals = 0);
// Round to `decimals` places, half away from zero (what Format shows). Works on the value's 15
// significant decimal digits, so 2.675 rounds to 2.68 as it is shown.
double roundHalfAway(double value, int decimals = 0);
// Largest integer not above the value (Int) and the integer part toward zero (Fix).
double Int(double value);
double Fix(double value);

// ---- numeric conversions ------------------------------------------------------------------------------

// Text to number as the conversion functions read it: blanks around it, sign, digits with "," grouping,
// decimal point, exponent, "&H" hex and "&O" octal. Throws ErrTypeMismatch for anything else (also "").
double CDbl(const QString& text);
// Value to number: numbers as they are, Boolean True -1, dates their serial, text as above; an invalid
// QVariant is the runtime's Empty and gives 0; anything else ErrTypeMismatch.
double CDbl(const QVariant& value);
bool IsNumeric(const QVariant& value);
// Whether a value is held in one of the number types (Boolean and the one-byte character apart).
bool isNumberType(const QVariant& v);

// 16-bit Integer, 32-bit Long and Byte: half-to-even rounding, ErrOverflow outside the range.
int16_t CInt(double value);
int16_t CInt(const QVariant& value);
int32_t CLng(double value);
int32_t CLng(const QVariant& value);
uint8_t CByte(double value);
uint8_t CByte(const QVariant& value);

// Single: the value rounded through a 32-bit float (ErrOverflow beyond the float range). Use where the
// program's rules compute in Single, so results match digit for digit.
float CSng(double value);
// The same value back as double, for chaining Single arithmetic: sng(a * b).
inline double sng(double value)
{
    return static_cast<double>(CSng(value));
}

// Leading number of a text: blanks, tabs and line feeds are ignored everywhere; reading stops at the first
// character that cannot continue the number. "&H1F" is 31, "&O17" 15; hex/octal of up to 4 digits are
// 16-bit signed ("&HFFFF" is -1), up to 8 digits 32-bit signed. No number gives 0.
double Val(const QString& text);

// ---- values from outside ---------------------------------------------------------------------------------

// The number a text from outside the program (an exchange file, a frame, a reader's record, a mail) holds,
// when it holds one that its column can take: the whole text as CDbl reads it, a finite value within
// [lo, hi]. Nothing for no number, a number out of range or beyond the double range; never throws. A
// caller refuses the text with its message for an unusable value, never clamps or wraps it.
std::optional<double> NumberIn(const QString& text, double lo, double hi);
// The same for a whole number: a value with a fraction is no whole number.
std::optional<int64_t> WholeIn(const QString& text, int64_t lo, int64_t hi);

// The whole number a text of the program's own begins with (a control's tag, a code the program formatted
// or chose from its lists, digits of a field that takes only digits), read as Val reads it and cut toward
// zero as a conversion to an integer cuts: nothing when it lies outside [lo, hi] or beyond the double
// range; never throws. This, not a cast of Val, makes such a text a number: a cast of a double beyond the
// integer's range is undefined. Text from outside the program is read with WholeIn against its column.
std::optional<int64_t> ValWholeIn(const QString& text, int64_t lo, int64_t hi);
// The same within int's range, a byte column's (0–255) and a 64-bit column's.
std::optional<int> ValInt(const QString& text);
std::optional<uint8_t> ValByte(const QString& text);
std::optional<int64_t> ValLong(const QString& text);

// ---- Currency -------------------------------------------------------------------------------------------

// 64-bit integer scaled by 10000 (four decimals). Conversion rounds half to even at the fourth decimal;
// results outside the range raise ErrOverflow.
class Currency
{
public:
    Currency() = default;
    static Currency fromRaw(int64_t raw);
    static Currency fromDouble(double value);
    int64_t raw() const { return raw_; }
    double toDouble() const;

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator*(Currency other) const; // product rounded half to even to four decimals
    Currency operator/(Currency other) const; // quotient rounded likewise; ErrDivisionByZero for 0
    Currency operator-() const;
    auto operator<=>(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};
Currency CCur(double value);
Currency CCur(const QVariant& value);

// ---- dates ----------------------------------------------------------------------------------------------

// A date is an OLE serial: days since 1899-12-30, the fraction the time of day. For days before the zero
// date the fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
inline constexpr double ZeroDate = 0.0;
bool IsZeroDate(double serial);

double toSerial(const QDate& date);
double toSerial(const QDateTime& dateTime);
// The date and time of a serial, to the nearest second.
QDateTime fromSerial(double serial);
QDate dateOf(double serial);

// The clock of the program (platform env) as serials: Now with time, Today without.
double Now();
double Today();

// Year/month/day with the runtime's normalisation: two-digit years 0-29 are 2000-2029, 30-99 are
// 1930-1999; months beyond 12 or below 1 move the year; day 0 is the last day of the previous month and
// days beyond the month run into the next. ErrInvalidCall outside years 100..9999.
double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);

int Year(double serial);
int Month(double serial);
int Day(double serial);
int Hour(double serial);
int Minute(double serial);
int Second(double serial);
// Day of week 1..7, 1 being `firstDayOfWeek` (1 Sunday .. 7 Saturday).
int Weekday(double serial, int firstDayOfWeek = 1);

// Intervals: "yyyy" year, "q" quarter, "m" month, "y"/"d"/"w" day, "ww" week, "h" hour, "n" minute,
// "s" second. Adding months keeps the day, clipped to the end of the month (01-31 + 1 month = 02-28/29).
// ErrInvalidCall for an unknown interval or a result outside years 100..9999.
double DateAdd(const QString& interval, double number, double serial);
// Number of interval boundaries between the two dates (negative when date2 is earlier). "w" counts whole
// weeks, "ww" the first days of the week crossed.
int64_t DateDiff(const QString& interval, double date1, double date2, int firstDayOfWeek = 1);

// Text to date: "yyyy/m/d", "yyyy-m-d", "yyyy年m月d日", optional time "h:n[:s]", or a time alone.
// ErrTypeMismatch when the text is not a date. IsDate answers without throwing.
double CDate(const QString& text);
double CDate(const QVariant& value);
bool IsDate(const QVariant& value);

// ---- Japanese era calendar --------------------------------------------------------------------------------

struct Era {
    QString name; // "令和"
    QChar letter; // 'R'
    QDate start;  // first day of the era
};
// The era of a date: 明治 from 1868-09-08, 大正 1912-07-30, 昭和 1926-12-25, 平成 1989-01-08,
// 令和 2019-05-01. Earlier dates count as 明治.
const Era& eraOf(const QDate& date);
// Era year of a date (1 in the era's first calendar year; never below 1).
int eraYear(const QDate& date);
// The era with this name ("平成"), first character ("平") or letter ('H', any case); nullptr if none.
const Era* eraByName(const QString& nameOrLetter);

// ---- Format
// -------------------------------------------------------------------------------------------------

// A number by a pattern: "0" digit always shown, "#" digit only when significant, "." decimal point, ","
// between digit placeholders groups thousands, "%" percent, "\x" and "..." literals, other characters
// copied; up to three sections "positive;negative;zero". Rounds half away from zero. A negative value under
// a one-section pattern gets "-" in front; no minus sign is shown when every shown digit is zero.
// An empty pattern gives the general form (up to 15 significant digits). A pattern of date letters
// without "0"/"#" formats the value as a date serial.
QString Format(double value, const QString& pattern = {});
// A date by a pattern: "yyyy" "yy" year, "mm" "m" month (minute when it follows "h" or precedes "s"),
// "dd" "d" day, "ddd" "dddd" weekday in English, "aaa" "aaaa" in Japanese, "hh" "h" hour, "nn" "n" minute,
// "ss" "s" second, "AM/PM" "am/pm" "A/P" "a/p", "ggg" era name, "gg" its first character, "g" era letter,
// "ee" "e" era year, "/" and ":" separators, "\x" and "..." literals, other characters copied.
// An empty pattern gives "yyyy/mm/dd", with " h:nn:ss" when there is a time.
QString FormatDate(double serial, const QString& pattern = {});
QString FormatDate(const QDate& date, const QString& pattern = {});
QString FormatDate(const QDateTime& dateTime, const QString& pattern = {});
// Any value: dates (QDate/QDateTime) by the date rules, numbers and numeric texts by the number rules,
// date texts under a date pattern as dates, other texts unchanged, null gives "". A pattern with text
// placeholders formats the value's text: "@" a character or a blank, "&" a character or nothing, filled
// from the right unless "!" fills from the left, "<"/">" lower/upper case; extra characters are kept.
// Dates held as serials are formatted with FormatDate when the pattern has digits among its literals.
QString Format(const QVariant& value, const QString& pattern = {});

// ---- text
// ---------------------------------------------------------------------------------------------------

// StrConv codes; they can be added together (width, kana and case each at most once).
enum StrConvCode : int {
    vbUpperCase = 1,
    vbLowerCase = 2,
    vbProperCase = 3,
    vbWide = 4,
    vbNarrow = 8,
    vbKatakana = 16,
    vbHiragana = 32
};
// Width: ASCII and half-width katakana (with ﾞ/ﾟ combined into one character, "ﾊﾟ" -> "パ") to full-width and
// back ("パ" -> "ﾊﾟ"); kana: hiragana <-> katakana; case of Latin letters (half- and full-width).
// ErrInvalidCall for a contradictory combination (wide+narrow, katakana+hiragana, upper+lower is proper).
QString StrConv(const QString& text, int conversion);

// The runtime's Trim family: half-width blanks only.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);
// Half-width " " and full-width "　" blanks both.
QString TrimAll(const QString& text);
QString LTrimAll(const QString& text);
QString RTrimAll(const QString& text);
bool isBlankChar(QChar c);

// The runtime's vbCrLf: the line break of message texts and of the files the program writes.
inline const QString kCrLf = QStringLiteral("\r\n");

} // namespace lm::vb
