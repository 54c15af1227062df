/*
 * Checks the date and mileage rules of a vehicle: headlight beam by first registration, end of
 * certificate validity, next periodic inspection, and severe use by yearly average. Functions that
 * depend on the current day get it as an argument, so the results do not change with the day the
 * tests run. A missing date goes in and comes out as noDate(), which is tested with isNoDate. The
 * two history builders supply the mileage cases, one for a first visit and one for later visits.
 */
#include "vehicle/period_rules.h"

#include <gtest/gtest.h>

namespace lm
{
namespace
{

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

struct BeamCase {
    const char* name;
    QDate firstReg;
    int monthUnknown;
    int shubetsu;
    int bodyForm;
    int beam;
    const char* text;
};

class HeadlightBeamRecord : public ::testing::TestWithParam<BeamCase>
{
};

TEST_P(HeadlightBeamRecord, SetsRecordAndText)
{
    const BeamCase& c = GetParam();
    // 99 is a starting value that no row expects, so a beam left unwritten by YearMonth_Range
    // makes the test fail.
    BeamRecord r{c.firstReg, c.monthUnknown, 99};
    EXPECT_EQ(YearMonth_Range(r, c.shubetsu, c.bodyForm), QString::fromUtf8(c.text));
    EXPECT_EQ(r.beam, c.beam);
}

// The limit lies between 31 August and 1 September 1998. With month flag 1 only the year counts:
// December 1998 still gives Hi, though the date itself is past the limit. Kind and body form
// override the date, as the 2020 rows show.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlightBeamRecord,
    ::testing::Values(BeamCase{"Aug1998", d(1998, 8, 31), 0, 1, 0, BeamHigh, "Hi"},
                      BeamCase{"Sep1998", d(1998, 9, 1), 0, 1, 0, BeamLow, "Lo"},
                      BeamCase{"YearOnly1998", d(1998, 12, 1), 1, 1, 0, BeamHigh, "Hi"},
                      BeamCase{"YearOnly1999", d(1999, 1, 1), 1, 1, 0, BeamLow, "Lo"},
                      BeamCase{"Shubetsu3", d(2020, 1, 1), 0, 3, 0, BeamHigh, "Hi"},
                      BeamCase{"Trailer", d(2020, 1, 1), 0, 1, BodyFormTrailer, BeamNone, "－"},
                      BeamCase{"TwoWheeled", d(2020, 1, 1), 0, 1, BodyFormTwoWheeled, BeamHigh, "Hi"},
                      BeamCase{"MonthFlagUnknown", d(2020, 1, 1), 2, 1, 0, BeamUndetermined, "？"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CertificateValidity, YearsByKindAndLeapDay)
{
    EXPECT_EQ(Manryo_NextDate(d(2024, 2, 29), RecordBookPrivatePassenger), d(2026, 2, 28));
    // Light vehicles get two years instead of one under private cargo; the trailer line below
    // shows that the same kind does not lengthen every book.
    EXPECT_EQ(Manryo_NextDate(d(2024, 5, 10), RecordBookPrivateCargo, ShubetsuLight), d(2026, 5, 10));
    EXPECT_EQ(Manryo_NextDate(d(2024, 5, 10), RecordBookPrivateCargo, 0), d(2025, 5, 10));
    EXPECT_EQ(Manryo_NextDate(d(2024, 5, 10), RecordBookBusiness, 1), d(2025, 5, 10));
    EXPECT_EQ(Manryo_NextDate(d(2024, 5, 10), RecordBookMotorcycle), d(2026, 5, 10));
    EXPECT_EQ(Manryo_NextDate(d(2024, 5, 10), RecordBookTrailer, ShubetsuLight), d(2025, 5, 10));
    EXPECT_TRUE(isNoDate(Manryo_NextDate(d(2024, 5, 10), 7)));
    EXPECT_TRUE(isNoDate(Manryo_NextDate(noDate(), RecordBookPrivatePassenger)));
}

TEST(CertificateValidity, FromTodayEndsTheDayBefore)
{
    // Two years on is 10 May 2026, and the last valid day is the one before it.
    EXPECT_EQ(Inspection_ValidFromToday(RecordBookPrivatePassenger, 0, d(2024, 5, 10)), d(2026, 5, 9));
    // 29 February has no twin two years on: 28 February is kept, not moved back.
    EXPECT_EQ(Inspection_ValidFromToday(RecordBookPrivatePassenger, 0, d(2024, 2, 29)), d(2026, 2, 28));
    EXPECT_TRUE(isNoDate(Inspection_ValidFromToday(9, 0, d(2024, 5, 10))));
}

TEST(MonthArithmetic, KeepsTheDayOrTakesTheMonthEnd)
{
    EXPECT_EQ(Months_Add(d(2024, 1, 31), 1), d(2024, 2, 29));
    EXPECT_EQ(Months_Add(d(2024, 4, 30), 1), d(2024, 5, 31)); // a month end stays a month end
    EXPECT_EQ(Months_Add(d(2023, 2, 28), 12), d(2024, 2, 29));
    EXPECT_EQ(Months_Add(d(2024, 2, 29), 12), d(2025, 2, 28));
    EXPECT_EQ(Months_Add(d(2023, 5, 10), 37), d(2026, 6, 10));
    EXPECT_EQ(Months_Add(d(2024, 3, 31), -1), d(2024, 2, 29));
    EXPECT_TRUE(isNoDate(Months_Add(noDate(), 12)));
}

TEST(PeriodicInspection, StepsToTodayOrLater)
{
    // At least one step of twelve months is taken, even if the starting date is still ahead: 1
    // January 2025 seen from May 2024 gives 2026. A date equal to today is accepted.
    EXPECT_EQ(Tenken_NextDate(d(2020, 5, 10), RecordBookPrivatePassenger, d(2024, 3, 1)), d(2024, 5, 10));
    EXPECT_EQ(Tenken_NextDate(d(2020, 5, 10), RecordBookPrivatePassenger, d(2024, 5, 10)), d(2024, 5, 10));
    EXPECT_EQ(Tenken_NextDate(d(2025, 1, 1), RecordBookPrivatePassenger, d(2024, 5, 10)), d(2026, 1, 1));
    // The day cut at February stays cut in later steps.
    EXPECT_EQ(Tenken_NextDate(d(2023, 8, 31), RecordBookPrivateCargo, d(2024, 1, 1)), d(2024, 2, 29));
    // Six months from 29 February gives 29 August, not the 31st, so the month-end rule of
    // Months_Add does not hold here.
    EXPECT_EQ(Tenken_NextDate(d(2023, 8, 31), RecordBookPrivateCargo, d(2024, 3, 1)), d(2024, 8, 29));
    EXPECT_EQ(Tenken_NextDate(d(2024, 1, 15), RecordBookBusiness, d(2024, 1, 16)), d(2024, 4, 15));
    EXPECT_EQ(Tenken_NextDate(d(2024, 1, 15), RecordBookTrailer, d(2024, 5, 1)), d(2024, 7, 15));
    EXPECT_TRUE(isNoDate(Tenken_NextDate(noDate(), RecordBookPrivatePassenger, d(2024, 1, 1))));
    EXPECT_TRUE(isNoDate(Tenken_NextDate(d(2024, 1, 1), 5, d(2024, 1, 1))));
}

struct SevereCase {
    const char* name;
    MileageHistory history;
    bool severe;
    long average;
};

// The default dates are 24 months apart, counted by calendar month without the days.
MileageHistory firstVisit(long km, QDate firstReg = d(2022, 4, 1), QDate reception = d(2024, 4, 20))
{
    MileageHistory h;
    h.visit = 1;
    h.lastMileage = km;
    h.firstRegistration = firstReg;
    h.lastReception = reception;
    return h;
}

// Takes visit 2 or higher, since the previous visit is stored at index visit - 2: visit 2 fills
// slot 0 and visit 6 slot 4. The remaining receptions are set to noDate().
MileageHistory laterVisit(int visit, long km, QDate previousReception, long previousKm, QDate reception)
{
    MileageHistory h;
    h.visit = visit;
    h.lastMileage = km;
    // Far from the previous reception, so an average wrongly counted from registration would show:
    // 39000 km over 111 months is about 4200 a year, not 9000.
    h.firstRegistration = d(2015, 1, 1);
    h.lastReception = reception;
    h.receptions.fill(noDate());
    h.receptions[static_cast<size_t>(visit - 2)] = previousReception;
    h.mileages[static_cast<size_t>(visit - 2)] = previousKm;
    return h;
}

class SevereCondition : public ::testing::TestWithParam<SevereCase>
{
};

TEST_P(SevereCondition, JudgesAnnualAverage)
{
    const SevereCase& c = GetParam();
    const SevereConditionResult r = SevereCondition_Check(c.history, false);
    EXPECT_EQ(r.severe, c.severe);
    EXPECT_EQ(r.average, c.average);
    EXPECT_TRUE(r.message.isEmpty());
}

// The average is kilometres divided by months, times twelve: 12000 km in 6 months gives 24000.
// Both a high and a low average count as severe, as 24000 and 1000 show, while 9000 and 18000 do
// not. A first visit within the month of registration counts as one month, so 100 km gives 1200; a
// later visit in the same month gives 0, as does a mileage below the previous one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SevereCondition,
    ::testing::Values(
        SevereCase{"First36000In24Months", firstVisit(36000), false, 18000},
        SevereCase{"First48000In24Months", firstVisit(48000), true, 24000},
        SevereCase{"First2000In24Months", firstVisit(2000), true, 1000},
        SevereCase{"FirstZeroKmNeverSevere", firstVisit(0), false, 0},
        SevereCase{"FirstSameMonth", firstVisit(100, d(2024, 4, 1), d(2024, 4, 20)), true, 1200},
        SevereCase{"FirstWithoutRegistration", firstVisit(48000, noDate()), false, 0},
        SevereCase{"Later6Months12000", laterVisit(3, 42000, d(2023, 10, 5), 30000, d(2024, 4, 5)), true,
                   24000},
        SevereCase{"Later12Months9000", laterVisit(2, 39000, d(2023, 4, 5), 30000, d(2024, 4, 5)), false,
                   9000},
        SevereCase{"Sixth", laterVisit(6, 39000, d(2023, 4, 5), 30000, d(2024, 4, 5)), false, 9000},
        SevereCase{"LaterSameMonth", laterVisit(2, 39000, d(2024, 4, 1), 30000, d(2024, 4, 25)), false, 0},
        SevereCase{"OdometerChanged", laterVisit(2, 1000, d(2023, 4, 5), 30000, d(2024, 4, 5)), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SevereCondition, MessageOnlyWhenAskedAndSevere)
{
    const SevereConditionResult r = SevereCondition_Check(firstVisit(48000), true);
    EXPECT_EQ(r.message, QStringLiteral("年間平均走行距離24000㎞、厳しい使われ方をする車です｡"));
    EXPECT_TRUE(SevereCondition_Check(firstVisit(36000), true).message.isEmpty());
    EXPECT_EQ(severeConditionTitle(), QStringLiteral("シビアコンディション車(厳しい使われ方をする車)"));
}

} // namespace
} // namespace lm
