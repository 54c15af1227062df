/*
 * Turns the car model's stored numbers into printed text and sends the capacity, load and weight
 * items to the page. For a pair member or an axle weight three outcomes stay apart: the
 * not-applicable text for 0, nothing for an unknown value, the number otherwise. Print_ValuePairs
 * reads the settings and the car model from the context, asks hasSecondValues once whether second
 * values count, and lets printModelPair place both members in the configured column order. The
 * text helpers hold no state, so they can be called in any order.
 */
#include "recordbook/model_values.h"

#include "base/text_helpers.h"
#include "recordbook/book_print.h"

#include <algorithm>

namespace lm::recordbook
{

QString modelValueText(qint64 value, qint64 unknown, int pattern, qint64 extra)
{
    // The unknown test sees the stored value before extra is added, so added weight cannot turn an
    // unknown value into a printed number.
    const std::optional<int64_t> shown = CarModel_ShownValue(value, unknown);
    return shown ? FormatPattern(int16_t(pattern), double(*shown + extra)) : QString();
}

qint64 modelKnownValue(qint64 value, qint64 unknown)
{
    return CarModel_ShownValue(value, unknown).value_or(0);
}

QString modelPairText(const QString& na, qint64 value, bool first, qint64 unknown)
{
    // Must come before the unknown test, since 0 has its own text: na for the first member, na in
    // brackets for the others.
    if (value == 0)
        return first ? na : QStringLiteral("(") + na + QStringLiteral(")");
    return modelValueText(value, unknown, first ? 3 : 4);
}

QString axleWeightText(const QString& na, qint64 weight, qint64 extra)
{
    if (weight == 0)
        return na;
    // The cap at 32767 comes before the narrowing to int, so a huge weight cannot wrap round to a
    // small one. The number printed is still the full weight plus extra.
    if (!AxleWeight_Known(int(std::min<qint64>(weight, 32767))))
        return QString();
    return FormatPattern(0, double(weight + extra));
}

QString loadTonnesText(const CarModelRec& m)
{
    if (!CarModel_ValueKnown(m.積載量1, kLoadUnknown))
        return QString();
    return FormatPattern(6, double(m.積載量1) / 1000.0);
}

bool hasSecondValues(const CarModelRec& m)
{
    // Unknown values count as 0 here: an unknown second capacity, a load of 0 and a gross weight
    // of 7980 sum to 7980, so pairs are printed.
    return modelKnownValue(m.定員2, kCapacityUnknown) + modelKnownValue(m.積載量2, kLoadUnknown) +
               modelKnownValue(m.総重量2, kGrossWeightUnknown) !=
           0;
}

void printModelPair(const BookSettings& s, const QString& na, const QString& stem, qint64 first,
                    qint64 second, qint64 unknown)
{
    const QString t1 = modelPairText(na, first, true, unknown),
                  t2 = modelPairText(na, second, false, unknown);
    // With first 5, second 2 and CheckColumnOrder 0, the bracketed 2 goes to 2_1 and the 5 to 2_2;
    // another setting swaps them.
    right(stem + QStringLiteral("2_1"), s.CheckColumnOrder == 0 ? t2 : t1);
    right(stem + QStringLiteral("2_2"), s.CheckColumnOrder == 0 ? t1 : t2);
}

void Print_ValuePairs(const RecordBookContext& ctx, const ValuePairStyle& style)
{
    const BookSettings& s = ctx.settings;
    const CarModelRec& m = ctx.carModel;
    const QString& na = style.na;
    // One flag serves capacity, load and gross weight. A model with nothing but a second load
    // therefore prints its second capacity of 0 as the bracketed na text.
    const bool seconds = hasSecondValues(m);
    // Capacity.
    if (ctx.BodyShapeClass == 1)
        right(QStringLiteral("乗車定員1"), na);
    else if (!m.定員文字.isEmpty())
        style.capacityTextRight ? right(QStringLiteral("乗車定員文字"), m.定員文字)
                                : clip(QStringLiteral("乗車定員文字"), m.定員文字);
    else if (seconds)
        printModelPair(s, na, QStringLiteral("乗車定員"), m.定員1, m.定員2, kCapacityUnknown);
    else
        right(QStringLiteral("乗車定員1"), modelPairText(na, m.定員1, true, kCapacityUnknown));
    // Maximum load.
    if (seconds && !(s.UserVariantA && modelKnownValue(m.積載量2, kLoadUnknown) == 0)) {
        // The single load item takes na here, so neither stored load is printed.
        if (ctx.MaxLoadOneLine)
            right(QStringLiteral("最大積載量1"), na);
        else
            printModelPair(s, na, QStringLiteral("最大積載量"), m.積載量1, m.積載量2, kLoadUnknown);
    } else {
        right(QStringLiteral("最大積載量1"), modelPairText(na, m.積載量1, true, kLoadUnknown));
    }
    // Vehicle weight.
    right(QStringLiteral("車両重量B"), style.weightAsPair
                                           ? modelPairText(na, m.車両重量, true, kVehicleWeightUnknown)
                                           : modelValueText(m.車両重量, kVehicleWeightUnknown, 3));
    // Gross weight.
    if (seconds)
        printModelPair(s, na, QStringLiteral("車両総重量"), m.総重量1, m.総重量2, kGrossWeightUnknown);
    else
        right(QStringLiteral("車両総重量1"), modelPairText(na, m.総重量1, true, kGrossWeightUnknown));
}

QString lampHeightText(double height)
{
    return LampHeight_Known(height) ? FormatPattern(1, height) : QString();
}

} // namespace lm::recordbook
