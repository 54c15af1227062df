// Dates as OLE serial numbers, the date functions of the runtime and the Japanese era table.
#include "platform/vb/vb.h"

#include "platform/env/env.h"

#include <QDateTime>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <optional>

namespace lm::vb
{

namespace
{

// Serial 0. The conversions between QDate and serials in this code count their days from this
// date.
const QDate& zeroDay()
{
    static const QDate d(1899, 12, 30);
    return d;
}

constexpr int64_t SecondsPerDay = 86400;

// A moment as whole days since the zero date and seconds into that day (0..86399).
struct DaySeconds {
    // May be negative for dates before day 0; seconds still count forward from that day's
    // midnight.
    int64_t day = 0;
    int64_t seconds = 0;
    int64_t totalSeconds() const { return day * SecondsPerDay + seconds; }
};

// Truncates toward zero and takes the fraction's absolute value, so -1.25 gives day -1 and 21600
// seconds (06:00), not a time counted back from midnight.
DaySeconds split(double serial)
{
    const double day = std::trunc(serial);
    const double frac = std::fabs(serial - day);
    DaySeconds ds{static_cast<int64_t>(day), static_cast<int64_t>(std::llround(frac * SecondsPerDay))};
    // Rounding to whole seconds can reach a full day: 0.999999 gives 86400 seconds, which becomes
    // day 1 at 00:00. Callers rely on seconds staying below 86400.
    if (ds.seconds >= SecondsPerDay) {
        ds.day += 1;
        ds.seconds -= SecondsPerDay;
    }
    return ds;
}

// Inverse of split. For a negative day the fraction is subtracted, so day -1 with 21600 seconds
// becomes -1.25; adding it would give -0.75, which split reads as day 0 at 18:00.
double join(int64_t day, int64_t seconds)
{
    const double frac = static_cast<double>(seconds) / SecondsPerDay;
    return day >= 0 ? static_cast<double>(day) + frac : static_cast<double>(day) - frac;
}

double fromTotalSeconds(int64_t total)
{
    int64_t day = total / SecondsPerDay;
    int64_t secs = total % SecondsPerDay;
    // The remainder takes the sign of the total, so a negative one is borrowed from the day
    // before: -1 becomes day -1 with 86399 seconds.
    if (secs < 0)
        secs += SecondsPerDay, day -= 1;
    return join(day, secs);
}

void checkYearRange(const QDate& d)
{
    // Validity is tested first because QDate arithmetic that leaves Qt's own range yields an
    // invalid date, whose year means nothing.
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        throw VbError(ErrInvalidCall);
}

// Calendar date plus whole months, the day clipped to the end of the target month.
QDate addMonthsClipped(const QDate& d, int64_t months)
{
    // Months are counted from year 0 with January as 0, so a year change needs no special case.
    // 2024-01-31 plus 1 gives 24289, that is year 2024 and month 2, and the day is clipped to 29.
    const int64_t index = int64_t(d.year()) * 12 + (d.month() - 1) + months;
    // Division rounds down for a negative index as well, which keeps the month derived from it
    // within 1..12.
    const int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = static_cast<int>(index - year * 12) + 1;
    if (year < 100 || year > 9999)
        throw VbError(ErrInvalidCall);
    const QDate first(static_cast<int>(year), month, 1);
    return QDate(first.year(), first.month(), std::min(d.day(), first.daysInMonth()));
}

int64_t dayNumber(double serial)
{
    // Goes through dateOf, so a time that rounds up to midnight counts as the next day, just as it
    // does in Year, Month and Day.
    return zeroDay().daysTo(dateOf(serial));
}

int quarterOf(double serial)
{
    return (Month(serial) - 1) / 3 + 1;
}

// Seconds in one step of a time-of-day interval ("h", "n", "s"); any other interval is an invalid call.
int64_t timeUnitSeconds(const QString& iv)
{
    if (iv == QLatin1String("h"))
        return 3600;
    if (iv == QLatin1String("n"))
        return 60;
    if (iv == QLatin1String("s"))
        return 1;
    throw VbError(ErrInvalidCall);
}

// Quotient rounded down where plain division cuts toward zero: floorDiv(-1, 12) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Returns nothing instead of throwing, so that IsDate can test a text and CDate can turn the same
// failure into its type mismatch.
std::optional<double> parseDate(const QString& text)
{
    static const QRegularExpression dateTime(QStringLiteral(
        R"(^\s*(\d{1,4})\s*[/\-年]\s*(\d{1,2})\s*[/\-月]\s*(\d{1,2})\s*日?(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    static const QRegularExpression timeOnly(QStringLiteral(R"(^\s*(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*$)"));
    // An absent time counts as midnight and absent seconds as 0. A time out of range, such as
    // 24:00, makes the whole text no date.
    auto timeOf = [](const QRegularExpressionMatch& m, int first) -> std::optional<int64_t> {
        if (m.captured(first).isEmpty())
            return 0;
        const int h = m.captured(first).toInt(), n = m.captured(first + 1).toInt(),
                  s = m.captured(first + 2).toInt();
        if (h > 23 || n > 59 || s > 59)
            return std::nullopt;
        return int64_t(h) * 3600 + n * 60 + s;
    };
    // A time alone belongs to day 0, so "06:00" gives 0.25.
    if (const auto m = timeOnly.match(text); m.hasMatch()) {
        const auto secs = timeOf(m, 1);
        if (!secs)
            return std::nullopt;
        return join(0, *secs);
    }
    const auto m = dateTime.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(1).toInt();
    // Judged by the digits written, not by the value: "24" becomes 2024 and "99" becomes 1999,
    // while "050" stays 50 and is refused below.
    if (m.captured(1).size() <= 2)
        year += year < 30 ? 2000 : 1900;
    const QDate d(year, m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid() || year < 100)
        return std::nullopt;
    const auto secs = timeOf(m, 4);
    if (!secs)
        return std::nullopt;
    return join(zeroDay().daysTo(d), *secs);
}

} // namespace

bool IsZeroDate(double serial)
{
    return serial == 0.0;
}

double toSerial(const QDate& date)
{
    if (!date.isValid())
        throw VbError(ErrTypeMismatch);
    return static_cast<double>(zeroDay().daysTo(date));
}

double toSerial(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        throw VbError(ErrTypeMismatch);
    // Milliseconds are dropped here, whereas split rounds to the nearest second.
    return join(zeroDay().daysTo(dateTime.date()), dateTime.time().msecsSinceStartOfDay() / 1000);
}

QDateTime fromSerial(double serial)
{
    const DaySeconds ds = split(serial);
    // QTime::addSecs wraps at midnight, so this depends on split having already carried a full day
    // into the day count.
    return QDateTime(zeroDay().addDays(ds.day), QTime(0, 0).addSecs(static_cast<int>(ds.seconds)));
}

QDate dateOf(double serial)
{
    return zeroDay().addDays(split(serial).day);
}

double Now()
{
    return toSerial(env::now());
}
double Today()
{
    return toSerial(env::today());
}

double DateSerial(int year, int month, int day)
{
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    // The month is carried into the year before the day is applied. For 2024, month 14, day 0 this
    // gives February 2025, and stepping back one day from its first gives 2025-01-31.
    const int64_t index = int64_t(year) * 12 + (month - 1);
    const int64_t y = floorDiv(index, 12);
    const int m = static_cast<int>(index - y * 12) + 1;
    if (y < 100 || y > 9999)
        throw VbError(ErrInvalidCall);
    const QDate d = QDate(static_cast<int>(y), m, 1).addDays(int64_t(day) - 1);
    // Checked again because the day offset can leave the range after the year has passed, as with
    // day 32 of December 9999.
    checkYearRange(d);
    return toSerial(d);
}

double TimeSerial(int hour, int minute, int second)
{
    // Parts beyond their usual range carry over: hour 25 gives 90000 seconds, which is day 1 at
    // 01:00.
    return fromTotalSeconds(int64_t(hour) * 3600 + int64_t(minute) * 60 + second);
}

int Year(double serial)
{
    return dateOf(serial).year();
}
int Month(double serial)
{
    return dateOf(serial).month();
}
int Day(double serial)
{
    return dateOf(serial).day();
}
int Hour(double serial)
{
    return static_cast<int>(split(serial).seconds / 3600);
}
int Minute(double serial)
{
    return static_cast<int>(split(serial).seconds / 60 % 60);
}
int Second(double serial)
{
    return static_cast<int>(split(serial).seconds % 60);
}

int Weekday(double serial, int firstDayOfWeek)
{
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        throw VbError(ErrInvalidCall);
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 before 1 is added.
    const int sundayBased = dateOf(serial).dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    // Adding 7 keeps the remainder from going negative. A Saturday (7) in a week starting on
    // Monday (2) gives 12 % 7 + 1 = 6.
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

double DateAdd(const QString& interval, double number, double serial)
{
    const QString iv = interval.toLower();
    // The count is made whole before use, halves going to the even number in the default rounding
    // mode: 1.5 and 2.5 both add 2.
    const int64_t n = static_cast<int64_t>(std::nearbyint(number));
    const DaySeconds ds = split(serial);
    // Date intervals move the day and put the original time of day back unchanged.
    auto withDate = [&](const QDate& d) {
        checkYearRange(d);
        return join(zeroDay().daysTo(d), ds.seconds);
    };
    const QDate date = zeroDay().addDays(ds.day);
    if (iv == QLatin1String("yyyy"))
        return withDate(addMonthsClipped(date, n * 12));
    if (iv == QLatin1String("q"))
        return withDate(addMonthsClipped(date, n * 3));
    if (iv == QLatin1String("m"))
        return withDate(addMonthsClipped(date, n));
    if (iv == QLatin1String("d") || iv == QLatin1String("y") || iv == QLatin1String("w"))
        return withDate(date.addDays(n));
    if (iv == QLatin1String("ww"))
        return withDate(date.addDays(n * 7));
    // Time intervals work on the total seconds so they can cross midnight: 30 hours after serial 1
    // is 194400 seconds, or 2.25. An interval not matched so far is rejected by timeUnitSeconds.
    const double result = fromTotalSeconds(ds.totalSeconds() + n * timeUnitSeconds(iv));
    checkYearRange(dateOf(result));
    return result;
}

int64_t DateDiff(const QString& interval, double date1, double date2, int firstDayOfWeek)
{
    const QString iv = interval.toLower();
    // Compares calendar years, not elapsed time, so December 31 to January 1 counts as 1. Quarters
    // and months below work the same way.
    if (iv == QLatin1String("yyyy"))
        return Year(date2) - Year(date1);
    if (iv == QLatin1String("q"))
        return (int64_t(Year(date2)) * 4 + quarterOf(date2)) - (int64_t(Year(date1)) * 4 + quarterOf(date1));
    if (iv == QLatin1String("m"))
        return (int64_t(Year(date2)) * 12 + Month(date2)) - (int64_t(Year(date1)) * 12 + Month(date1));
    if (iv == QLatin1String("d") || iv == QLatin1String("y"))
        return dayNumber(date2) - dayNumber(date1);
    // Cuts toward zero, so 13 days in either direction make one week.
    if (iv == QLatin1String("w"))
        return (dayNumber(date2) - dayNumber(date1)) / 7;
    if (iv == QLatin1String("ww")) {
        // Each date is moved back to the first day of its week, so the difference is an exact
        // multiple of 7. From day 0, a Saturday, to day 1 with weeks starting on Sunday, the
        // starts are -6 and 1, giving 1.
        const int64_t start1 = dayNumber(date1) - (Weekday(date1, firstDayOfWeek) - 1);
        const int64_t start2 = dayNumber(date2) - (Weekday(date2, firstDayOfWeek) - 1);
        return (start2 - start1) / 7;
    }
    const int64_t unit = timeUnitSeconds(iv);
    // Rounding down counts boundaries across day 0 too: from 1800 seconds before it to 1800 after,
    // the hours are -1 and 0, a difference of 1, where plain division would give 0.
    return floorDiv(split(date2).totalSeconds(), unit) - floorDiv(split(date1).totalSeconds(), unit);
}

double CDate(const QString& text)
{
    if (const auto v = parseDate(text))
        return *v;
    throw VbError(ErrTypeMismatch);
}

double CDate(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return toSerial(value.toDate());
    case QMetaType::QDateTime:
        return toSerial(value.toDateTime());
    case QMetaType::QString:
        return CDate(value.toString());
    default:
        // An empty value is refused here, before CDbl, which would turn it into 0 and so into the
        // zero date. Numbers pass through as serials.
        if (!value.isValid() || value.typeId() == QMetaType::Bool)
            throw VbError(ErrTypeMismatch);
        return CDbl(value);
    }
}

bool IsDate(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid();
    case QMetaType::QString:
        return parseDate(value.toString()).has_value();
    default:
        // Numbers are not dates here, although CDate accepts them as serials.
        return false;
    }
}

// ---- Japanese era calendar --------------------------------------------------------------------------------

namespace
{

// Must stay in ascending order of start date, since eraOf scans from the end and falls back to the
// first entry. The table is static, so references and pointers handed out from it stay valid.
const std::array<Era, 5>& eras()
{
    static const std::array<Era, 5> table{{
        {QStringLiteral("明治"), QLatin1Char('M'), QDate(1868, 9, 8)},
        {QStringLiteral("大正"), QLatin1Char('T'), QDate(1912, 7, 30)},
        {QStringLiteral("昭和"), QLatin1Char('S'), QDate(1926, 12, 25)},
        {QStringLiteral("平成"), QLatin1Char('H'), QDate(1989, 1, 8)},
        {QStringLiteral("令和"), QLatin1Char('R'), QDate(2019, 5, 1)},
    }};
    return table;
}

} // namespace

const Era& eraOf(const QDate& date)
{
    const auto& table = eras();
    // Newest first, so the first era that has begun is the right one: 2019-04-30 fails 令和 and
    // stops at 平成.
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        if (date >= it->start)
            return *it;
    return table.front();
}

int eraYear(const QDate& date)
{
    // An era's first year runs only to December 31, so 2019-04-30 is 平成 31 and 2019-05-01 is 令和 1.
    // The lower bound matters for dates before 1868, which eraOf also assigns to 明治.
    return std::max(1, date.year() - eraOf(date).start.year() + 1);
}

const Era* eraByName(const QString& nameOrLetter)
{
    for (const Era& e : eras()) {
        if (nameOrLetter == e.name || nameOrLetter == e.name.left(1))
            return &e;
        // The size test comes first so that an empty text is never indexed; such a text matches no
        // era.
        if (nameOrLetter.size() == 1 && nameOrLetter[0].toUpper() == e.letter)
            return &e;
    }
    return nullptr;
}

} // namespace lm::vb
