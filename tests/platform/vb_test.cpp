#include "platform/vb/vb.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

namespace lm::vb
{
using namespace lm;

namespace
{

// Runs `f` and returns the runtime error number it raised (0 when it raised none).
int errorOf(const std::function<void()>& f)
{
    // Whatever `f` computes is dropped; only the raising counts. An exception of another type is
    // not caught here and fails the test through gtest, so it can't pass for a VbError.
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

// Takes real calendar dates only: QDate does not carry, so month 13 would be an invalid date and
// not next January. The carrying is what DateSerial is tested for.
double serialOf(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return toSerial(QDateTime(QDate(y, m, d), QTime(h, n, s)));
}

// Comparing text makes a failure readable, but it shows whole seconds: a conversion that came back
// a few milliseconds short would print the second before.
QString isoOf(double serial)
{
    return fromSerial(serial).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// ---- integer conversions ------------------------------------------------------------------------------

TEST(VbConversion, IntegerConversionsRoundHalfToEven)
{
    // One expected value serves both CInt and CLng, so a row has to round to something a 16-bit
    // integer holds.
    struct Case {
        double in;
        int cint;
    };
    // Ties go to the even neighbour: 2.5 to 2, 3.5 to 4. The last row shows that the range is
    // judged after rounding: -32768.5 lies below the smallest 16-bit value, yet it rounds to the
    // even -32768 and is accepted. At least one row must spell out Case, since the compiler can't
    // deduce the list's element type from bare braces; the same goes for the other tables.
    for (const Case& c : {Case{2.5, 2},
                          {3.5, 4},
                          {-2.5, -2},
                          {-3.5, -4},
                          {2.4999, 2},
                          {0.5, 0},
                          {1.5, 2},
                          {32767.4, 32767},
                          {-32768.5, -32768}}) {
        EXPECT_EQ(CInt(c.in), c.cint) << c.in;
        EXPECT_EQ(CLng(c.in), c.cint) << c.in;
    }
    // Both are ties at the edges of a byte: 254.5 goes to the even 254, and -0.5 goes to 0, so a
    // slightly negative number is still accepted.
    EXPECT_EQ(CByte(254.5), 254);
    EXPECT_EQ(CByte(-0.5), 0);
    // The tie lies between 2147483646 and 2147483647 and goes to the even one; half a unit on, the
    // tie at 2147483647.5 overflows.
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
}

TEST(VbConversion, OutOfRangeRaisesOverflow)
{
    // 32767.5 rounds to the even 32768, one past the range, while 32767.4 still fits. The Long and
    // Byte cases with a half overflow in the same way: 2147483647.5 and 255.5 both round up to an
    // even number that is out of range.
    EXPECT_EQ(errorOf([] { CInt(32767.5); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { CInt(-32769.0); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { CByte(255.5); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { CByte(-1.0); }), ErrOverflow);
    // 1e39 is an ordinary double but lies beyond the largest float, about 3.4e38; it has to raise
    // instead of turning into infinity.
    EXPECT_EQ(errorOf([] { CSng(1e39); }), ErrOverflow);
}

TEST(VbConversion, TextIsReadAsANumberOrRaisesTypeMismatch)
{
    EXPECT_EQ(CInt(QVariant(QStringLiteral(" 12 "))), 12);
    EXPECT_EQ(CInt(QVariant(QStringLiteral("1,234"))), 1234);
    EXPECT_EQ(CInt(QVariant(QStringLiteral("&HFF"))), 255);
    EXPECT_EQ(CLng(QVariant(QStringLiteral("-1.5e3"))), -1500);
    // The text is read as 2.5 first and then rounded half to even like any number, hence 2.
    EXPECT_EQ(CInt(QVariant(QStringLiteral("2.5"))), 2);
    EXPECT_EQ(CInt(QVariant(true)), -1);
    EXPECT_EQ(CInt(QVariant()), 0) << "Empty is zero";
    // The whole text has to be a number: "12abc" raises here, while Val would stop at the letter
    // and give 12. Empty text raises too, unlike the empty QVariant above, and a comma may stand
    // between digits but not lead them.
    for (const char* bad : {"", "abc", "12abc", "1.2.3", "--1", ",1"})
        EXPECT_EQ(errorOf([&] { CInt(QVariant(QString::fromUtf8(bad))); }), ErrTypeMismatch) << bad;
    // The text is a good number, so the error is Overflow and not Type mismatch: reading and range
    // check are separate steps.
    EXPECT_EQ(errorOf([] { CInt(QVariant(QStringLiteral("40000"))); }), ErrOverflow);
    EXPECT_TRUE(IsNumeric(QVariant(QStringLiteral("12.5"))));
    EXPECT_FALSE(IsNumeric(QVariant(QStringLiteral("12円"))));
}

// A number's text is the nearest double, as QString's own conversion reads the same plain text, to the
// last bit; past the largest double, or a non-zero number that comes to zero, raises Overflow.
TEST(VbConversion, TextIsTheNearestDoubleAndOutOfRangeRaisesOverflow)
{
    // The rows sit where a careless reader is off by one bit. 9007199254740993 is 2^53 + 1,
    // halfway between two doubles. 1.7976931348623158e308 still rounds down to the largest double,
    // and 2.5e-324 is just over half of the smallest one and rounds up to it. A zero with a huge
    // exponent stays zero and must not overflow.
    for (const char* text : {"0",
                             "-0",
                             "+5",
                             "0.1",
                             "0.30000000000000004",
                             "9007199254740993",
                             ".5",
                             "5.",
                             "00012.500",
                             "-1.5e-3",
                             "1.5D2",
                             "1,234,567.125",
                             "123456789012345678901234567890",
                             "1e308",
                             "1.7976931348623157e308",
                             "1.7976931348623158e308",
                             "4.9e-324",
                             "2.5e-324",
                             "1e-310",
                             "0e999999",
                             "0.0000e-999",
                             "2.2250738585072011e-308"}) {
        QString plain = QString::fromLatin1(text).remove(u',').replace(u'D', u'e');
        bool ok = false;
        const double expected = plain.toDouble(&ok);
        ASSERT_TRUE(ok) << text;
        const double read = CDbl(QVariant(QString::fromLatin1(text)));
        // Comparing the bytes also tells -0 from 0, which == holds to be equal.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << " read " << read;
    }
    EXPECT_EQ(CDbl(QVariant(QStringLiteral("１２.５"))), 12.5); // digits of any width
    // These lie just past the rows above: 1.7976931348623159e308 rounds beyond the largest double,
    // and 2.4e-324 is under half of the smallest one and would come to zero.
    for (const char* text : {"1.7976931348623159e308", "1e400", "-1e400", "1e-400", "2.4e-324"})
        EXPECT_EQ(errorOf([&] { CDbl(QVariant(QString::fromLatin1(text))); }), ErrOverflow) << text;
}

TEST(VbConversion, SingleRoundsThroughFloat)
{
    // The result is a double that holds the nearest float, about 0.100000001 for 0.1, so it must
    // differ from the double 0.1.
    EXPECT_NE(sng(0.1), 0.1);
    EXPECT_EQ(sng(0.1), static_cast<double>(0.1f));
    // The product of two floats fits a double exactly, so rounding it once with the outer sng
    // gives what a float multiplication gives. Dropping that outer call would leave digits a
    // Single can't hold.
    EXPECT_EQ(sng(sng(1.1) * sng(3.0)), static_cast<double>(1.1f * 3.0f));
}

TEST(VbConversion, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* in;
        double out;
    };
    // Val skips blanks, tabs and line ends even between digits, stops at the first character that
    // doesn't fit and gives 0 when no number was found, without raising. So "1,234" is 1 here but
    // 1234 for CInt, and "1e" drops the unfinished exponent. Hex of up to four digits is read as a
    // signed 16-bit value, so &HFFFF is -1, while &H10000 is 65536 and &HFFFFFFFF is -1 again as
    // 32 bits. A bare & means octal: &17 is 15.
    for (const Case& c : {Case{"  1 2 3abc", 123},
                          {"&H1F", 31},
                          {"&h1f", 31},
                          {"&HFFFF", -1},
                          {"&H10000", 65536},
                          {"&HFFFFFFFF", -1},
                          {"&O17", 15},
                          {"&17", 15},
                          {"1.5e2", 150},
                          {"1d2", 100},
                          {"1e", 1},
                          {"-12.5kg", -12.5},
                          {".5", 0.5},
                          {"abc", 0},
                          {"", 0},
                          {"1,234", 1},
                          {"\t4\n2", 42},
                          {"+7", 7},
                          {"--1", 0}}) {
        EXPECT_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
    }
}

TEST(VbConversion, AValueFromOutsideIsANumberItsColumnTakesOrNothing)
{
    struct Case {
        const char* in;
        std::optional<int64_t> whole; // in [0, 999999]
    };
    // Unlike CInt, WholeIn neither rounds nor raises: "12.5" gives nothing, and so does "1e999",
    // which as a conversion would be an Overflow. Both bounds belong to the range, blanks around
    // the number are ignored, and a trailing unit, as in "12km", spoils the whole text.
    for (const Case& c : {Case{"123456", 123456},
                          {" 42 ", 42},
                          {"0", 0},
                          {"999999", 999999},
                          {"1000000", std::nullopt},
                          {"-5", std::nullopt},
                          {"12.5", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"1e999", std::nullopt},
                          {"9e99", std::nullopt},
                          {"-1e999", std::nullopt},
                          {"12km", std::nullopt},
                          {"", std::nullopt},
                          {"  ", std::nullopt},
                          {"nan", std::nullopt},
                          {"inf", std::nullopt}}) {
        EXPECT_EQ(WholeIn(QString::fromUtf8(c.in), 0, 999999), c.whole) << c.in;
    }
    // The fraction is kept, and the upper bound itself is accepted.
    EXPECT_EQ(NumberIn(QStringLiteral("2.5"), 0, 99.9), 2.5);
    EXPECT_EQ(NumberIn(QStringLiteral("99.9"), 0, 99.9), 99.9);
    for (const char* in : {"99999", "-3", "1e40", "1e999", "abc", ""})
        EXPECT_FALSE(NumberIn(QString::fromUtf8(in), 0, 99.9).has_value()) << in;
    // 9e18 is below INT64_MAX, about 9.22e18, and still gives nothing: the bounds passed in are
    // not the only limit. ValWholeIn is held to the same below.
    EXPECT_EQ(WholeIn(QStringLiteral("9e18"), INT64_MIN, INT64_MAX), std::nullopt) << "no undefined cast";
}

TEST(VbConversion, AProgramsOwnTextIsReadAsValReadsItWithinTheIntegersRange)
{
    // Val's reading (leading number, blanks ignored, no number is 0), cut toward zero as a cast cuts;
    // nothing beyond the range instead of an undefined cast.
    struct Case {
        const char* in;
        std::optional<int> asInt;
        std::optional<int64_t> inTag; // ValWholeIn(text, -9999, 99999): a five-character tag's room
    };
    // The two columns differ only where a value fits an int but not the tag, as 2147483647 and
    // -2147483648 do; one more, 2147483648, fits neither. Text after the number is ignored and
    // text without a number is 0, where WholeIn would give nothing for both.
    for (const Case& c : {Case{"00012", 12, 12},
                          {"00012ABC", 12, 12},
                          {" 7 ", 7, 7},
                          {"", 0, 0},
                          {"abc", 0, 0},
                          {"12.9", 12, 12},
                          {"-12.9", -12, -12},
                          {"-5", -5, -5},
                          {"&HFFFF", -1, -1},
                          {"2147483647", INT_MAX, std::nullopt},
                          {"-2147483648", INT_MIN, std::nullopt},
                          {"2147483648", std::nullopt, std::nullopt},
                          {"99999999999", std::nullopt, std::nullopt},
                          {"9E99", std::nullopt, std::nullopt},
                          {"1e999", std::nullopt, std::nullopt},
                          {"-1e999", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(ValInt(QString::fromUtf8(c.in)), c.asInt) << c.in;
        EXPECT_EQ(ValWholeIn(QString::fromUtf8(c.in), -9999, 99999), c.inTag) << c.in;
    }
    EXPECT_EQ(ValWholeIn(QStringLiteral("9e18"), INT64_MIN, INT64_MAX), std::nullopt) << "no undefined cast";
    // The upper bound is included, and 256 gives nothing instead of wrapping to 0 as a cast to a
    // byte would.
    EXPECT_EQ(ValWholeIn(QStringLiteral("255"), 0, UINT8_MAX), 255);
    EXPECT_EQ(ValWholeIn(QStringLiteral("256"), 0, UINT8_MAX), std::nullopt);
}

TEST(VbConversion, RoundIsHalfEvenAndFormatRoundingHalfAway)
{
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    // 0.125 is an exact tie between 0.12 and 0.13 and goes to the even last digit; 0.135 ends at
    // 0.14, which is even as well.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    EXPECT_EQ(Round(0.135, 2), 0.14);
    EXPECT_EQ(roundHalfAway(2.5), 3);
    EXPECT_EQ(roundHalfAway(-2.5), -3);
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67.
    EXPECT_EQ(roundHalfAway(2.675, 2), 2.68) << "rounded on the shown digits, not the binary value";
    // On negative numbers the two part: Int goes down to the next lower whole number, Fix cuts the
    // fraction off toward zero.
    EXPECT_EQ(Int(-1.5), -2);
    EXPECT_EQ(Fix(-1.5), -1);
}

// ---- Currency -------------------------------------------------------------------------------------------

TEST(VbCurrency, ConversionRoundsHalfToEvenAtTheFourthDecimal)
{
    // `raw` is the amount in ten-thousandths, so 1.0 is 10000.
    struct Case {
        double in;
        int64_t raw;
    };
    // 1.00005 is 10000.5 ten-thousandths and goes to the even 10000; 1.00015 is 10001.5 and goes
    // to 10002. The last two rows are the largest whole amounts of either sign that fit: the
    // 64-bit limit is 922337203685477.5807, so the next whole number overflows below.
    for (const Case& c : {Case{1.00005, 10000},
                          {1.00015, 10002},
                          {-1.00005, -10000},
                          {-1.00015, -10002},
                          {1234.5678, 12345678},
                          {0.00004, 0},
                          {0.0, 0},
                          {-0.0, 0},
                          {1.0, 10000},
                          {-7.0, -70000},
                          {123456789.0, 1234567890000},
                          {922337203685477.0, 9223372036854770000},
                          {-922337203685477.0, -9223372036854770000}}) {
        EXPECT_EQ(CCur(c.in).raw(), c.raw) << c.in;
    }
    EXPECT_EQ(CCur(QVariant(QStringLiteral("1,000.25"))).raw(), 10002500);
    EXPECT_EQ(errorOf([] { CCur(922337203685478.0); }), ErrOverflow);
}

TEST(VbCurrency, ArithmeticKeepsFourDecimals)
{
    EXPECT_EQ((CCur(1.5) * CCur(1.5)).toDouble(), 2.25);
    EXPECT_EQ((CCur(0.0001) * CCur(0.5)).raw(), 0) << "0.00005 rounds to even";
    EXPECT_EQ((CCur(0.0003) * CCur(0.5)).raw(), 2) << "0.00015 rounds to even";
    EXPECT_EQ((CCur(-0.0003) * CCur(0.5)).raw(), -2);
    EXPECT_EQ((CCur(10) / CCur(3)).raw(), 33333);
    // The quotient is rounded, not cut: -0.66666... becomes -0.6667.
    EXPECT_EQ((CCur(2) / CCur(-3)).raw(), -6667);
    // The raw factors are 10^15 and 20000, whose product 2 * 10^19 exceeds a 64-bit integer
    // although the scaled result fits. The division below has the same need, since its dividend is
    // scaled up before it is divided.
    EXPECT_EQ((CCur(100000000000.0) * CCur(2)).toDouble(), 200000000000.0) << "product beyond 64 bits inside";
    EXPECT_EQ((CCur(900000000000000.0) / CCur(10)).toDouble(), 90000000000000.0);
    // Here the result itself, 1.8 * 10^15, is beyond the largest amount, so it has to raise.
    EXPECT_EQ(errorOf([] { CCur(900000000000000.0) * CCur(2); }), ErrOverflow);
    EXPECT_EQ((-CCur(1.5)).raw(), -15000);
    // The sum is 1000 + 2000 ten-thousandths, exactly 0.3; the same sum in doubles gives
    // 0.30000000000000004.
    EXPECT_EQ((CCur(0.1) + CCur(0.2)).toDouble(), 0.3);
    EXPECT_EQ(errorOf([] { CCur(1) / CCur(0); }), ErrDivisionByZero);
    // Starts from the largest raw value and adds a single ten-thousandth, the smallest step that
    // can overflow.
    EXPECT_EQ(errorOf([] { Currency::fromRaw(INT64_MAX) + CCur(0.0001); }), ErrOverflow);
}

// ---- dates ----------------------------------------------------------------------------------------------

TEST(VbDates, SerialsCountFromTheZeroDate)
{
    EXPECT_EQ(toSerial(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(toSerial(QDate(2024, 6, 3)), 45446.0);
    EXPECT_EQ(serialOf(2024, 6, 3, 12), 45446.5);
    EXPECT_EQ(isoOf(45446.75), "2024-06-03 18:00:00");
    // -1.25 is day -1, 29 December, plus a quarter of a day: 06:00. Reading it as one and a
    // quarter days back from the zero date would give 18:00 on the 28th.
    EXPECT_EQ(isoOf(-1.25), "1899-12-29 06:00:00") << "the fraction counts forward also before day 0";
    EXPECT_EQ(serialOf(1899, 12, 29, 6), -1.25);
    // The fraction for 23:59:59 has no exact double, so this checks that the way back doesn't lose
    // a second.
    EXPECT_EQ(isoOf(serialOf(2024, 6, 3, 23, 59, 59)), "2024-06-03 23:59:59");
    EXPECT_TRUE(IsZeroDate(0.0));
    // Noon on day 0 carries a time, so it doesn't count as the zero date.
    EXPECT_FALSE(IsZeroDate(0.5));
    EXPECT_EQ(Hour(serialOf(2024, 6, 3, 9, 5, 7)), 9);
    EXPECT_EQ(Minute(serialOf(2024, 6, 3, 9, 5, 7)), 5);
    EXPECT_EQ(Second(serialOf(2024, 6, 3, 9, 5, 7)), 7);
    EXPECT_EQ(Weekday(toSerial(QDate(2024, 6, 3))), 2) << "Monday with Sunday first";
    EXPECT_EQ(Weekday(toSerial(QDate(2024, 6, 3)), 2), 1) << "Monday with Monday first";
}

TEST(VbDates, DateSerialNormalisesMonthsAndDays)
{
    struct Case {
        int y, m, d;
        QDate out;
    };
    // Months and days outside their range are carried: day 0 is the last day of the month before,
    // day -1 the one before that, month 0 the December before. Years of two digits are split at
    // 30: 29 is 2029 and 30 is 1930.
    for (const Case& c : {Case{2024, 13, 1, QDate(2025, 1, 1)},
                          {2024, 3, 0, QDate(2024, 2, 29)},
                          {2023, 3, 0, QDate(2023, 2, 28)},
                          {2024, 1, 32, QDate(2024, 2, 1)},
                          {2024, 0, 1, QDate(2023, 12, 1)},
                          {2024, -1, 1, QDate(2023, 11, 1)},
                          {2024, 1, -1, QDate(2023, 12, 30)},
                          {24, 1, 1, QDate(2024, 1, 1)},
                          {29, 1, 1, QDate(2029, 1, 1)},
                          {30, 1, 1, QDate(1930, 1, 1)},
                          {99, 12, 31, QDate(1999, 12, 31)}}) {
        EXPECT_EQ(dateOf(DateSerial(c.y, c.m, c.d)), c.out) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), ErrInvalidCall);
    // The surplus hour is carried into the day: 25 hours are one day and one hour after the zero
    // date, not 01:00 on day 0.
    EXPECT_EQ(isoOf(TimeSerial(25, 0, 0)), "1899-12-31 01:00:00");
}

TEST(VbDates, DateAddClipsToTheMonthEnd)
{
    struct Case {
        const char* iv;
        double n;
        double from;
        const char* out;
    };
    // The 31st forces clipping in shorter months, and the hour shows that the time of day is
    // carried along.
    const double jan31 = serialOf(2024, 1, 31, 10);
    // The interval's letter case doesn't matter. Months, quarters and years keep the day and clip
    // it to the target month's length: 30 November plus a quarter would be 30 February and becomes
    // the 28th. Days, weeks and the units of time simply count on, across midnight and month ends.
    for (const Case& c : {Case{"m", 1, jan31, "2024-02-29 10:00:00"},
                          {"M", 13, jan31, "2025-02-28 10:00:00"},
                          {"yyyy", 1, serialOf(2024, 2, 29), "2025-02-28 00:00:00"},
                          {"q", 1, serialOf(2024, 11, 30), "2025-02-28 00:00:00"},
                          {"d", -1, serialOf(2024, 3, 1), "2024-02-29 00:00:00"},
                          {"ww", 2, serialOf(2024, 6, 3), "2024-06-17 00:00:00"},
                          {"h", 25, serialOf(2024, 6, 3, 10), "2024-06-04 11:00:00"},
                          {"n", -30, serialOf(2024, 6, 3, 0, 10), "2024-06-02 23:40:00"},
                          {"s", 3600, serialOf(2024, 6, 3, 23, 30), "2024-06-04 00:30:00"}}) {
        EXPECT_EQ(isoOf(DateAdd(QString::fromLatin1(c.iv), c.n, c.from)), c.out) << c.iv << " " << c.n;
    }
    EXPECT_EQ(errorOf([] { DateAdd(QStringLiteral("x"), 1, 0); }), ErrInvalidCall);
    // The year would be 11024, past the last one a date can have, which is the same error as an
    // unknown interval.
    EXPECT_EQ(errorOf([] { DateAdd(QStringLiteral("yyyy"), 9000, serialOf(2024, 1, 1)); }), ErrInvalidCall);
}

TEST(VbDates, DateDiffCountsBoundaries)
{
    struct Case {
        const char* iv;
        double a;
        double b;
        int64_t out;
    };
    // What counts is the boundaries crossed, not the time elapsed: two minutes over midnight are
    // one day. "ww" counts the Sundays reached, so Saturday to Sunday is 1, while "w" counts full
    // spans of seven days, so six days are 0. In the last row subtracting the serials, about
    // -1.958 and 0.042, would give two days; the two moments are only two hours apart, because the
    // fraction counts forward before day 0.
    for (const Case& c : {Case{"yyyy", serialOf(2023, 12, 31), serialOf(2024, 1, 1), 1},
                          {"m", serialOf(2024, 1, 31), serialOf(2024, 2, 1), 1},
                          {"m", serialOf(2024, 3, 1), serialOf(2024, 1, 31), -2},
                          {"d", serialOf(2024, 6, 3, 23, 59), serialOf(2024, 6, 4, 0, 1), 1},
                          {"d", serialOf(2024, 6, 4), serialOf(2024, 6, 1), -3},
                          {"h", serialOf(2024, 6, 3, 10, 59), serialOf(2024, 6, 3, 11, 0), 1},
                          {"n", serialOf(2024, 6, 3, 10, 0, 59), serialOf(2024, 6, 3, 10, 1, 0), 1},
                          {"s", serialOf(2024, 6, 3), serialOf(2024, 6, 4), 86400},
                          {"ww", serialOf(2024, 6, 1), serialOf(2024, 6, 2), 1},
                          {"w", serialOf(2024, 6, 1), serialOf(2024, 6, 7), 0},
                          {"w", serialOf(2024, 6, 1), serialOf(2024, 6, 8), 1},
                          {"h", serialOf(1899, 12, 29, 23), serialOf(1899, 12, 30, 1), 2}}) {
        EXPECT_EQ(DateDiff(QString::fromLatin1(c.iv), c.a, c.b), c.out)
            << c.iv << " " << isoOf(c.a).toStdString() << " " << isoOf(c.b).toStdString();
    }
}

TEST(VbDates, TextBecomesADateOrTypeMismatch)
{
    EXPECT_EQ(isoOf(CDate(QStringLiteral("2024/6/3 10:05"))), "2024-06-03 10:05:00");
    EXPECT_EQ(isoOf(CDate(QStringLiteral("2024年06月03日"))), "2024-06-03 00:00:00");
    EXPECT_EQ(isoOf(CDate(QStringLiteral("24-6-3"))), "2024-06-03 00:00:00");
    // A time alone falls on the zero date.
    EXPECT_EQ(isoOf(CDate(QStringLiteral("10:05:30"))), "1899-12-30 10:05:30");
    // CDate does not carry as DateSerial does: 30 February and hour 25 are refused. IsDate has to
    // agree with CDate on each of these texts.
    for (const char* bad : {"2024/2/30", "2024/13/1", "abc", "", "25:00"}) {
        EXPECT_EQ(errorOf([&] { CDate(QString::fromUtf8(bad)); }), ErrTypeMismatch) << bad;
        EXPECT_FALSE(IsDate(QVariant(QString::fromUtf8(bad)))) << bad;
    }
}

TEST(VbDates, ErasStartOnTheirFirstDay)
{
    struct Case {
        QDate d;
        const char* era;
        int year;
    };
    // The rows stand on both sides of each change of era. The year counts calendar years and not
    // full ones, so 2020-01-01 is already year 2 of an era that began in May 2019. Dates before
    // the first era, such as 1800, are given to it as year 1.
    for (const Case& c : {Case{QDate(1868, 1, 1), "明治", 1},
                          {QDate(1800, 1, 1), "明治", 1},
                          {QDate(1912, 7, 29), "明治", 45},
                          {QDate(1912, 7, 30), "大正", 1},
                          {QDate(1926, 12, 24), "大正", 15},
                          {QDate(1926, 12, 25), "昭和", 1},
                          {QDate(1989, 1, 7), "昭和", 64},
                          {QDate(1989, 1, 8), "平成", 1},
                          {QDate(2019, 4, 30), "平成", 31},
                          {QDate(2019, 5, 1), "令和", 1},
                          {QDate(2020, 1, 1), "令和", 2}}) {
        EXPECT_EQ(eraOf(c.d).name, QString::fromUtf8(c.era)) << c.d.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(eraYear(c.d), c.year) << c.d.toString(Qt::ISODate).toStdString();
    }
    // The next line reads through the pointer, so a null one has to end the test here. Letters are
    // found in lower case too, and an era also by the first character of its name.
    ASSERT_NE(eraByName(QStringLiteral("h")), nullptr);
    EXPECT_EQ(eraByName(QStringLiteral("h"))->name, "平成");
    EXPECT_EQ(eraByName(QStringLiteral("令"))->letter, 'R');
    EXPECT_EQ(eraByName(QStringLiteral("X")), nullptr);
}

// ---- Format
// -------------------------------------------------------------------------------------------------

TEST(VbFormat, NumberPatterns)
{
    struct Case {
        double v;
        const char* pattern;
        const char* out;
    };
    // A 0 always shows a digit and a # only a needed one, so 0 under "######" is empty; digits
    // beyond the placeholders are kept, as 12345 under "00". The point stays even with nothing
    // behind it ("12."). Halves go away from zero on the shown digits, unlike Round: 2.5 gives 3
    // and 1.005 gives 1.01. A number that rounds to zero loses its minus. Semicolons part the
    // forms for positive, negative and zero, and the negative form replaces the sign: -5 under
    // "0;(0)" is "(5)".
    for (const Case& c : {Case{1234.5, "#,##0", "1,235"},
                          {-1234, "#,##0", "-1,234"},
                          {1234567, "#,###,##0", "1,234,567"},
                          {0.5, "0", "1"},
                          {2.5, "0", "3"},
                          {-0.5, "0", "-1"},
                          {5, "00", "05"},
                          {5, "000", "005"},
                          {12345, "00", "12345"},
                          {1.25, "0.0", "1.3"},
                          {12.345, "###0.0", "12.3"},
                          {0, "######0", "0"},
                          {0, "######", ""},
                          {7, "######", "7"},
                          {123456789, "######", "123456789"},
                          {7, "#00000", "00007"},
                          {0, "#00000", "00000"},
                          {1234567, "#00000", "1234567"},
                          {-7, "#00000", "-00007"},
                          {7.5, "#00000", "00008"},
                          {123, "(######0)", "(123)"},
                          {123, " ######0 ", " 123 "},
                          {12.5, "###.###", "12.5"},
                          {12, "###.###", "12."},
                          {0.5, "#.##", ".5"},
                          {1.2345, "#0.000", "1.235"},
                          {0.5, "#0.000", "0.500"},
                          {2.675, "0.00", "2.68"},
                          {1.005, "0.00", "1.01"},
                          {-0.001, "0.00", "0.00"},
                          {0.256, "0%", "26%"},
                          {5, "0;(0)", "5"},
                          {-5, "0;(0)", "(5)"},
                          {0, "0;(0);ゼロ", "ゼロ"},
                          {1234, "##-##", "12-34"},
                          {7, "0\"台\"", "7台"},
                          {3.14159, "0.0#", "3.14"},
                          {3.1, "0.0#", "3.1"},
                          {25, "0 kg", "25 kg"}}) {
        EXPECT_EQ(Format(c.v, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.out))
            << c.v << " " << c.pattern;
    }
    // The sum is 0.30000000000000004 as a double; without a pattern that stray last digit must not
    // reach the text.
    EXPECT_EQ(Format(0.1 + 0.2), "0.3");
    EXPECT_EQ(Format(1.5), "1.5");
    EXPECT_EQ(Format(-12.0), "-12");
}

TEST(VbFormat, DatePatterns)
{
    // Month, day, hour, minute and second all have one digit, so the padded and the unpadded
    // patterns give different text.
    const double t = serialOf(2024, 6, 3, 9, 5, 7);
    struct Case {
        const char* pattern;
        const char* out;
    };
    // "mm" is the month, but the minutes when it follows the hours, as in "hh:mm". The number of
    // g's picks the era's form: letter, first character, full name; "e" is the era year and "ee"
    // pads it. A backslash or quotes keep pattern letters as plain text, which is why "\y yyyy"
    // gives "y 2024".
    for (const Case& c : {Case{"yyyy/mm/dd", "2024/06/03"},
                          {"yy", "24"},
                          {"mm", "06"},
                          {"dd", "03"},
                          {"m/d", "6/3"},
                          {"hh:nn", "09:05"},
                          {"hh:nn:ss", "09:05:07"},
                          {"hh:mm", "09:05"},
                          {"yyyymmdd", "20240603"},
                          {"YYYY/MM/DD", "2024/06/03"},
                          {"h:nn AM/PM", "9:05 AM"},
                          {"aaa", "月"},
                          {"aaaa", "月曜日"},
                          {"ddd", "Mon"},
                          {"gggee年mm月dd日", "令和06年06月03日"},
                          {"ggg ee年mm月dd日", "令和 06年06月03日"},
                          {"g ee年mm月", "R 06年06月"},
                          {"ggge年m月d日", "令和6年6月3日"},
                          {"e年m月d日", "6年6月3日"},
                          {"gg", "令"},
                          {"gggee年", "令和06年"},
                          {"yyyy年 mm月", "2024年 06月"},
                          {"\\y yyyy", "y 2024"},
                          {"\"ymd\"yyyy", "ymd2024"}}) {
        EXPECT_EQ(FormatDate(t, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.out)) << c.pattern;
    }
    EXPECT_EQ(FormatDate(serialOf(2019, 4, 30), QStringLiteral("ggge")), "平成31");
    EXPECT_EQ(FormatDate(serialOf(2024, 6, 3, 15), QStringLiteral("h AM/PM")), "3 PM");
    // Without a pattern the time is shown only when it isn't midnight, and its hour is not padded.
    EXPECT_EQ(FormatDate(serialOf(2024, 6, 3)), "2024/06/03");
    EXPECT_EQ(FormatDate(t), "2024/06/03 9:05:07");
    EXPECT_EQ(Format(t, QStringLiteral("yyyy/mm/dd")), "2024/06/03") << "a serial under a date pattern";
}

// A date alone formats as that date at midnight does, in every pattern (its time of day is midnight).
TEST(VbFormat, ADateFormatsAsItsMidnight)
{
    for (const QDate& day :
         {QDate(2024, 6, 3), QDate(2019, 4, 30), QDate(1989, 1, 8), QDate(1899, 12, 30), QDate(2000, 2, 29)})
        for (const char* pattern : {"yyyy/mm/dd", "gggee年mm月dd日", "ggge", "ee", "aaa", "ddd", "h:nn:ss",
                                    "hh:nn AM/PM", "yyyymmdd", ""}) {
            const QString p = QString::fromUtf8(pattern);
            // Only the two overloads are compared with each other here; what the text should be is
            // pinned in DatePatterns. The empty pattern is among the cases, so a date alone must
            // leave out the time by default as well.
            EXPECT_EQ(FormatDate(day, p), FormatDate(QDateTime(day, QTime(0, 0)), p))
                << day.toString(Qt::ISODate).toStdString() << " " << pattern;
        }
}

TEST(VbFormat, VariantValuesChooseTheirRules)
{
    // Text is read as a date or as a number according to the pattern, and comes back unchanged
    // when it is neither, as "abc" does. An empty QVariant gives empty text and not "0", although
    // CInt reads it as zero.
    EXPECT_EQ(Format(QVariant(QStringLiteral("2024/06/03")), QStringLiteral("yyyymmdd")), "20240603");
    EXPECT_EQ(Format(QVariant(QDate(2024, 6, 3)), QStringLiteral("yy")), "24");
    EXPECT_EQ(Format(QVariant(QStringLiteral("12.5")), QStringLiteral("0.00")), "12.50");
    EXPECT_EQ(Format(QVariant(QStringLiteral("abc")), QStringLiteral("0")), "abc");
    EXPECT_EQ(Format(QVariant(42), QStringLiteral("000")), "042");
    EXPECT_EQ(Format(QVariant(), QStringLiteral("0")), "");
}

TEST(VbFormat, PatternsOfTheScreens)
{
    EXPECT_EQ(Format(12345.0, QStringLiteral("登録件数 = ###,###,##0件")),
              QStringLiteral("登録件数 = 12,345件"));
    EXPECT_EQ(Format(1234567.0, QStringLiteral("000-0000")), QStringLiteral("123-4567"));
    // A # with a 0 further out behind the point shows its digit too, so 5.5 has three decimals
    // here.
    EXPECT_EQ(Format(5.5, QStringLiteral("000.##0")), QStringLiteral("005.500"));
    // AMPM without the slash gives the Japanese words, while AM/PM gives the English ones; both
    // switch the hours to the twelve-hour clock, so 15 becomes 03.
    EXPECT_EQ(FormatDate(serialOf(2024, 6, 3, 15, 4), QStringLiteral("AMPMhh時nn分")),
              QStringLiteral("午後03時04分"));
    EXPECT_EQ(FormatDate(serialOf(2024, 6, 3, 9, 4), QStringLiteral("AMPMhh時nn分")),
              QStringLiteral("午前09時04分"));
    EXPECT_EQ(FormatDate(serialOf(2024, 6, 3, 10, 4, 5), QStringLiteral("yyyy-mm-dd hhnnss")),
              QStringLiteral("2024-06-03 100405"));
    // Digits in a date pattern are plain text: the day shown is 01 although the date is the 3rd.
    EXPECT_EQ(FormatDate(QDate(2024, 6, 3), QStringLiteral("gggee年01月01日")),
              QStringLiteral("令和06年01月01日"));
}

TEST(VbFormat, TextPlaceholders)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* out;
    };
    // An @ without a character shows a blank, an & shows nothing. The text fills the places from
    // the right, so "12" under "@@@@" gets its blanks in front; a leading ! fills from the left
    // and puts them behind. Text longer than the pattern is kept whole.
    for (const Case& c : {Case{"A", "@", "A"},
                          {"", "@", " "},
                          {"12", "@@@@", "  12"},
                          {"12345", "@@@@", "12345"},
                          {"AB12", "!@@@@@@", "AB12  "},
                          {"ABCDEFG", "!@@@", "ABCDEFG"},
                          {"12", "&&&&", "12"},
                          {"ab", ">@@@", " AB"},
                          {"12", "(@@@)", "( 12)"}}) {
        EXPECT_EQ(Format(QVariant(QString::fromUtf8(c.text)), QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.out))
            << c.text << " " << c.pattern;
    }
    EXPECT_EQ(Format(QVariant(12), QStringLiteral("@@@@")), QStringLiteral("  12"));
}

// ---- StrConv and Trim
// -----------------------------------------------------------------------------------------

TEST(VbText, StrConvWidthKanaAndCase)
{
    struct Case {
        const char* in;
        int conv;
        const char* out;
    };
    // Widening joins a letter and its mark into one character where such a character exists: ｶﾞ
    // becomes ガ, but ﾏﾞ stays two. Conversions are combined by adding them, and their order
    // matters: narrowing leaves hiragana alone, so with vbKatakana + vbNarrow the kana have to
    // change first, and with vbWide + vbHiragana the widening has to come first.
    for (const Case& c : {Case{"ﾊﾟｿｺﾝ", vbWide, "パソコン"},
                          {"パソコン", vbNarrow, "ﾊﾟｿｺﾝ"},
                          {"ｶﾞｷﾞｸﾞﾎﾟ", vbWide, "ガギグポ"},
                          {"ガギグポ", vbNarrow, "ｶﾞｷﾞｸﾞﾎﾟ"},
                          {"ｳﾞ", vbWide, "ヴ"},
                          {"ヴ", vbNarrow, "ｳﾞ"},
                          {"ｱｲｳ｡ｰ", vbWide, "アイウ。ー"},
                          {"ﾞ", vbWide, "゛"},
                          {"ﾏﾞ", vbWide, "マ゛"},
                          {"ABC 12-", vbWide, "ＡＢＣ　１２－"},
                          {"ＡＢＣ　１２－", vbNarrow, "ABC 12-"},
                          {"ひらがな", vbKatakana, "ヒラガナ"},
                          {"カタカナヴ", vbHiragana, "かたかなゔ"},
                          {"ひらがな", vbKatakana + vbNarrow, "ﾋﾗｶﾞﾅ"},
                          {"ﾋﾗｶﾞﾅ", vbWide + vbHiragana, "ひらがな"},
                          {"ひらがな", vbNarrow, "ひらがな"},
                          {"abc", vbUpperCase, "ABC"},
                          {"ＡＢＣ", vbLowerCase, "ａｂｃ"},
                          {"hello WORLD", vbProperCase, "Hello World"},
                          {"abc", vbUpperCase + vbWide, "ＡＢＣ"}}) {
        EXPECT_EQ(StrConv(QString::fromUtf8(c.in), c.conv), QString::fromUtf8(c.out))
            << c.in << " " << c.conv;
    }
    // Pairs that contradict each other raise an error; neither wins over the other.
    EXPECT_EQ(errorOf([] { StrConv(QStringLiteral("a"), vbWide + vbNarrow); }), ErrInvalidCall);
    EXPECT_EQ(errorOf([] { StrConv(QStringLiteral("a"), vbKatakana + vbHiragana); }), ErrInvalidCall);
}

TEST(VbText, NarrowingGivesBackEveryHalfWidthKanaAndLeavesTheRestAsItIs)
{
    // Every half-width kana, alone and with each mark, comes back from its full-width form, the lowest
    // (｡) and the highest (ｰ, ﾟ) included, amid kanji and letters that stay as they are.
    for (char16_t h = 0xFF61; h <= 0xFF9F; ++h)
        for (const QString& half : {QString(QChar(h)), QString(QChar(h)) + u'ﾞ', QString(QChar(h)) + u'ﾟ'}) {
            // Widening makes the full-width form, so the loop needs no table of its own; the check
            // below is that narrowing undoes it.
            const QString full = StrConv(half, vbWide);
            if (full.size() != 1)
                continue; // a mark that does not join its letter
            EXPECT_EQ(StrConv(QStringLiteral("漢") + full + QStringLiteral("a〜ヽ"), vbNarrow),
                      QStringLiteral("漢") + half + QStringLiteral("a〜ヽ"))
                << int(h);
        }
    // ガ becomes a letter and a mark, so the result can be longer than the input: nine characters
    // give ten here.
    EXPECT_EQ(StrConv(QStringLiteral("、「」・ー゛゜　ガ"), vbNarrow), QStringLiteral("､｢｣･ｰﾞﾟ ｶﾞ"));
    // A null text stays null, while text that narrows to a mere blank does not become null.
    EXPECT_TRUE(StrConv(QString(), vbNarrow).isNull());
    EXPECT_FALSE(StrConv(QStringLiteral("　"), vbNarrow).isNull());
}

TEST(VbText, TrimKeepsFullWidthBlanksTrimAllRemovesThem)
{
    const QString text = QStringLiteral("　 a b　 ");
    // The full-width blank in front stops Trim at once, so only the ordinary blank at the end
    // goes. TrimAll takes both kinds in any mixture from the ends and leaves the blank between a
    // and b.
    EXPECT_EQ(Trim(text), QStringLiteral("　 a b　"));
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(RTrim(QStringLiteral("  a ")), QStringLiteral("  a"));
    EXPECT_EQ(TrimAll(text), QStringLiteral("a b"));
    EXPECT_EQ(LTrimAll(text), QStringLiteral("a b　 "));
    EXPECT_EQ(RTrimAll(text), QStringLiteral("　 a b"));
}

} // namespace
} // namespace lm::vb
