#pragma once
// The car model's capacities, loads and weights as the record book's vehicle-data sections print them, for
// every edition and layout: a value the master does not know (its "unknown" value, or an axle weight it
// does not hold) prints nothing, a 0 prints the not-applicable text, any other value its number.

#include "recordbook/record_book_context.h"

#include <QString>

namespace lm::recordbook
{

// A value of the car model in FormatPattern `pattern` with `extra` kg added; nothing when the master does
// not know it (`unknown` is the value it then reads: kCapacityUnknown, kLoadUnknown, …).
QString modelValueText(qint64 value, qint64 unknown, int pattern, qint64 extra = 0);
// The value with an unknown one read as 0 (no value).
qint64 modelKnownValue(qint64 value, qint64 unknown);
// A member of a value pair: the first " 5 ", the second and third "(2)"; `na` (bracketed for the second
// and third) for 0; nothing for a value the master does not know.
QString modelPairText(const QString& na, qint64 value, bool first, qint64 unknown);
// An axle weight with `extra` kg added: `na` for 0 (no such axle), nothing for a weight the master does
// not hold.
QString axleWeightText(const QString& na, qint64 weight, qint64 extra);
// The first maximum load in tonnes ("###.###") for the load-bed ratio; nothing when the master does not
// know it.
QString loadTonnesText(const CarModelRec& m);
// A lamp's mounting height (cm, one decimal); nothing when the master does not hold it.
QString lampHeightText(double height);
// Whether the car model gives second values: a second capacity, load or gross weight it knows above 0.
bool hasSecondValues(const CarModelRec& m);

// How a section prints the capacity, the loads and the weights of the car model.
struct ValuePairStyle {
    QString na;                     // the not-applicable text
    bool capacityTextRight = false; // 乗車定員文字 ends at its item (else starts there)
    bool weightAsPair = false;      // 車両重量B as a pair's first member (else its number, even 0)
};
// 乗車定員, 最大積載量, 車両重量B and 車両総重量 of a vehicle that is not a tractor: a trailer's capacity
// does not apply, a capacity text stands alone, second values print as pairs (the bracketed one first with
// the check-column setting at 0), the load on one line for the user variant without a second load.
void Print_ValuePairs(const RecordBookContext& ctx, const ValuePairStyle& style);
// A pair at stem + "2_1" and stem + "2_2".
void printModelPair(const BookSettings& s, const QString& na, const QString& stem, qint64 first,
                    qint64 second, qint64 unknown);

} // namespace lm::recordbook
