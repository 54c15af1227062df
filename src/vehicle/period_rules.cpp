/*
 * Works out inspection dates, the headlight beam and the severe-use verdict purely from its
 * arguments; the current day is passed in, not read from the clock. Two tables keyed by
 * record-book kind supply the validity and the inspection interval, and their 0 is turned into the
 * zero date by the functions that use them. Callers should test results with isNoDate before
 * showing or calculating with them. The mileage check rests on annualAverage, where an empty
 * result means no verdict is possible.
 */
#include "vehicle/period_rules.h"

#include "platform/vb/vb.h"

#include <optional>

namespace lm
{

namespace
{

// Certificate validity in years; 0 for a kind without one.
int validityYears(int kind, int shubetsuCode)
{
    switch (kind) {
    case RecordBookPrivatePassenger:
    case RecordBookMotorcycle:
        return 2;
    case RecordBookPrivateCargo:
    case RecordBookBusiness:
        return shubetsuCode == ShubetsuLight ? 2 : 1;
    case RecordBookTrailer:
        return 1;
    default:
        return 0;
    }
}

// Periodic-inspection interval in months; 0 for a kind without one.
int inspectionIntervalMonths(int kind)
{
    switch (kind) {
    case RecordBookPrivatePassenger:
    case RecordBookMotorcycle:
        return 12;
    case RecordBookPrivateCargo:
        return 6;
    case RecordBookBusiness:
    case RecordBookTrailer:
        return 3;
    default:
        return 0;
    }
}

QString beamText(int beam)
{
    switch (beam) {
    case BeamHigh:
        return QStringLiteral("Hi");
    case BeamLow:
        return QStringLiteral("Lo");
    case BeamNone:
        return QStringLiteral("－");
    default:
        return QStringLiteral("？");
    }
}

// Calendar months crossed from one date to the other (by year and month only).
long monthBoundaries(const QDate& from, const QDate& to)
{
    // Days are ignored: 31 January to 1 February counts as 1, 1 January to 31 January as 0.
    return (to.year() - from.year()) * 12L + (to.month() - from.month());
}

long perYear(long km, long months)
{
    // Callers must rule out 0 months. Rounding comes last: 5000 km in 7 months gives 8571.
    return static_cast<long>(vb::Round(static_cast<double>(km) / static_cast<double>(months) * 12.0));
}

std::optional<long> annualAverage(const MileageHistory& h)
{
    const long km = h.lastMileage;
    if (h.visit == 1) {
        // Without both dates the months since 1899 would make any vehicle look barely used.
        if (isNoDate(h.firstRegistration) || isNoDate(h.lastReception))
            return std::nullopt;
        const long m = monthBoundaries(h.firstRegistration, h.lastReception);
        // A first visit in the month of registration counts as one full month, so 800 km becomes
        // 9600 a year.
        return m < 1 ? km * 12 : perYear(km, m);
    }
    if (h.visit < 2 || h.visit > 6)
        return std::nullopt;
    // Visit 2 compares with entry 0 and visit 6 with entry 4, the last of the five; the range test
    // above keeps the index inside the arrays.
    const auto previous = static_cast<size_t>(h.visit - 2);
    if (isNoDate(h.receptions[previous]) || isNoDate(h.lastReception))
        return std::nullopt;
    const long m = monthBoundaries(h.receptions[previous], h.lastReception);
    const long d = km - h.mileages[previous];
    if (m < 1 || d < 0)
        return std::nullopt;
    return perYear(d, m);
}

} // namespace

QDate noDate()
{
    return QDate(1899, 12, 30);
}

bool isNoDate(const QDate& date)
{
    return !date.isValid() || date == noDate();
}

QString YearMonth_Range(BeamRecord& record, int shubetsuCode, int bodyFormKind)
{
    // This test comes first, so code 3 gives the high beam even for a trailer body.
    if (shubetsuCode == 3 || bodyFormKind == BodyFormTwoWheeled) {
        record.beam = BeamHigh;
    } else if (bodyFormKind == BodyFormTrailer) {
        record.beam = BeamNone;
    } else {
        const QDate& d = record.firstRegistration;
        int dateNumber = 0;
        // Builds a year-month-day number with day 1, and January when only the year is known.
        // August 1998 gives 19980801 and the high beam, September 1998 gives 19980901 and the low
        // beam; the year 1998 alone counts as 19980101, so high.
        if (record.firstRegMonthUnknown == 0)
            dateNumber = d.year() * 10000 + d.month() * 100 + 1;
        else if (record.firstRegMonthUnknown == 1)
            dateNumber = d.year() * 10000 + 101;
        else
            dateNumber = -1;
        if (dateNumber < 0)
            record.beam = BeamUndetermined;
        else
            record.beam = dateNumber < 19980901 ? BeamHigh : BeamLow;
    }
    return beamText(record.beam);
}

QDate Manryo_NextDate(const QDate& date, int recordBookKind, int shubetsuCode)
{
    const int years = validityYears(recordBookKind, shubetsuCode);
    if (isNoDate(date) || years == 0)
        return noDate();
    return date.addYears(years); // 29 February becomes 28 February in a common year
}

QDate Tenken_NextDate(const QDate& lastInspection, int recordBookKind, const QDate& today)
{
    const int months = inspectionIntervalMonths(recordBookKind);
    // An interval of 0 must leave here, as the loop below would never advance.
    if (isNoDate(lastInspection) || months == 0)
        return noDate();
    // Each step starts from the previous result, so a day cut at a short month stays cut.
    QDate next = lastInspection.addMonths(months);
    // A date equal to today is kept. From 10 January 2024 with 12 months and today 1 March 2026,
    // the steps run through 2025 and 2026 to 10 January 2027.
    while (next < today)
        next = next.addMonths(months);
    return next;
}

QDate Months_Add(const QDate& date, int months)
{
    if (!date.isValid() || isNoDate(date))
        return date;
    const QDate moved = date.addMonths(months); // Qt keeps the day or takes the month's last one
    // Qt alone would move 28 February 2023 by one month to 28 March; this makes it 31 March.
    if (date.day() == date.daysInMonth())
        return QDate(moved.year(), moved.month(), moved.daysInMonth());
    return moved;
}

QDate Inspection_ValidFromToday(int recordBookKind, int shubetsuCode, const QDate& today)
{
    const QDate d = Manryo_NextDate(today, recordBookKind, shubetsuCode);
    if (isNoDate(d))
        return d;
    // The last valid day is the one before the anniversary: 10 April 2025 plus two years gives 9
    // April 2027. When 29 February was already cut to the 28th, the days differ and no further day
    // is taken off.
    if (d.month() == today.month() && d.day() == today.day())
        return d.addDays(-1);
    return d;
}

QString severeConditionTitle()
{
    return QStringLiteral("シビアコンディション車(厳しい使われ方をする車)");
}

SevereConditionResult SevereCondition_Check(const MileageHistory& history, bool show)
{
    SevereConditionResult r;
    const std::optional<long> average = annualAverage(history);
    if (!average)
        return r;
    r.average = *average;
    // A mileage of 0 is never severe, although its average would fall below the lower limit. An
    // average of exactly 1500 is not severe, exactly 20000 is.
    r.severe = history.lastMileage > 0 && (r.average < 1500 || r.average >= 20000);
    if (r.severe && show)
        r.message = QStringLiteral("年間平均走行距離") + QString::number(r.average) +
                    QStringLiteral("㎞、厳しい使われ方をする車です｡");
    return r;
}

} // namespace lm
