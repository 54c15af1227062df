/*
 * Keeps the derived weights and tick boxes of the snapshot in step with its number fields.
 * NumberField_OnChange picks the rule by field index, and the two Apply functions can also be
 * called on their own. Each of them gathers its input from the snapshot, leaves the arithmetic to
 * a Calc function and writes back just the results that function gave. Fields holding an unknown
 * marker are checked before a result is written, so a marker does not end up inside a derived
 * weight.
 */
#include "jobs/intake/weight_rules.h"

#include "vehicle/auto_weights.h"

namespace lm::intake
{

namespace
{
constexpr int kRearRear = 13;
} // namespace

std::optional<int32_t> NumberField_UnknownMarker(int index)
{
    // Indexes outside these two ranges, such as 20 to 23, have no marker, so their largest value
    // counts as an ordinary number.
    if ((index >= 1 && index <= 6) || (index >= 10 && index <= kRearRear))
        return int32_t(NumberField_Maximum(index));
    return std::nullopt;
}

bool NumberField_IsSecondValue(int index)
{
    return index == 1 || index == 3 || index == 6;
}

bool NumberField_AnyUnknown(const DoitFields& f, std::initializer_list<int> indexes)
{
    for (int i : indexes) {
        const std::optional<int32_t> marker = NumberField_UnknownMarker(i);
        if (marker && f.ImNumber1[size_t(i)].Value == *marker)
            return true;
    }
    return false;
}

namespace
{

constexpr int kAutoWeightsBox = 6;
constexpr int kECertBox = 8;

bool ticked(const DoitFields& f, int box)
{
    return f.LvCheck1[size_t(box)].Value == 1;
}

long value(const DoitFields& f, int index)
{
    return f.ImNumber1[size_t(index)].Value;
}

// Writes a number field; true when its value changed.
bool put(DoitFields& f, int index, long v, QList<int>& written)
{
    NumberField& n = f.ImNumber1[size_t(index)];
    // An equal value is neither written nor listed, so the index list holds real changes only.
    if (n.Value == v)
        return false;
    NumberField_Set(n, int32_t(v));
    written << index;
    return true;
}

void eCertUpdate(DoitSnapshot& snap, const WeightSettings& set)
{
    DoitFields& f = snap.f;
    ECertInput in;
    in.secondCapacity = value(f, 20);
    in.secondLoad = value(f, 21);
    in.secondWeight = value(f, 22);
    in.secondGross = value(f, 23);
    in.box = {ticked(f, kECertBox), f.LvCheck1[kECertBox].Enabled};
    in.eHotekiMode = set.eHotekiMode;
    in.eHotekiDefault = set.eHotekiDefault;
    const CheckState out = ECertCheck_Update(in);
    f.LvCheck1[kECertBox].Value = out.ticked ? 1 : 0;
    f.LvCheck1[kECertBox].Enabled = out.enabled;
}

} // namespace

QList<int> GrossWeight_Apply(DoitSnapshot& snap)
{
    DoitFields& f = snap.f;
    GrossWeightInput in;
    in.autoWeights = ticked(f, kAutoWeightsBox);
    in.shapeKind = snap.s.ShapeKind;
    in.capacityTag = f.ImText3.Tag;
    in.capacityBracketed = value(f, 1);
    in.load = value(f, 2);
    in.loadBracketed = value(f, 3);
    in.vehicleWeight = value(f, 4);
    in.secondCapacity = value(f, 20);
    in.secondLoad = value(f, 21);
    in.secondWeight = value(f, 22);
    GrossWeights g = GrossWeight_Calc(in);
    // Dropping a result keeps the field's earlier value instead of storing a sum built on a
    // marker. With only field 3 unknown, field 5 can still be written while field 6 stays; with
    // field 4 unknown, both stay. The second gross weight depends on neither check.
    if (NumberField_AnyUnknown(f, {2, 4}))
        g.gross.reset();
    if (NumberField_AnyUnknown(f, {1, 3, 4}))
        g.grossBracketed.reset();
    QList<int> written;
    if (g.gross)
        put(f, 5, *g.gross, written);
    if (g.grossBracketed)
        put(f, 6, *g.grossBracketed, written);
    if (g.secondGross)
        put(f, 23, *g.secondGross, written);
    return written;
}

QList<int> AxleWeight_Apply(DoitSnapshot& snap)
{
    DoitFields& f = snap.f;
    // One unknown weight ends the rule before the calculation, so neither field 13 nor AxleSumOver
    // is touched.
    if (NumberField_AnyUnknown(f, {4, 10, 11, 12}))
        return {};
    AxleWeightInput in;
    in.autoWeights = ticked(f, kAutoWeightsBox);
    in.shapeKind = snap.s.ShapeKind;
    // The screen's flag, not the boxes: the axle a box has just marked unknown is zeroed with the flag
    // still at its value before the tick, so the rear axle follows that zero once more.
    in.axleNoWeightAny = snap.s.AxleNoWeightAny != 0;
    in.vehicleWeight = value(f, 4);
    in.frontFront = value(f, 10);
    in.frontRear = value(f, 11);
    in.rearFront = value(f, 12);
    in.rearRearTag = f.ImNumber1[kRearRear].Tag;
    const AxleWeightResult r = AxleWeight_Calc(in);
    // The flag is only raised here; a sum that fits does not lower it again.
    if (r.sumOver)
        snap.s.AxleSumOver = kTrue;
    QList<int> written;
    if (r.rearRear)
        put(f, kRearRear, *r.rearRear, written);
    return written;
}

QList<int> NumberField_OnChange(DoitSnapshot& snap, int index, const WeightSettings& set)
{
    DoitFields& f = snap.f;
    QList<int> written;
    if ((index >= 1 && index <= 4) || (index >= 20 && index <= 22)) {
        written = GrossWeight_Apply(snap);
    } else if (index >= 10 && index <= kRearRear) {
        // Axle fields 10 to 13 pair with boxes 0 to 3, so a change of field 12 updates box 2.
        const int box = index - 10;
        const CheckState after = AxleBox_AfterChange(value(f, index), f.ImNumber1[size_t(index)].Enabled,
                                                     {ticked(f, box), f.LvCheck1[size_t(box)].Enabled});
        f.LvCheck1[size_t(box)].Value = after.ticked ? 1 : 0;
        f.LvCheck1[size_t(box)].Enabled = after.enabled;
        if (index != kRearRear)
            written = AxleWeight_Apply(snap);
    }
    // This comes last because it reads field 23, which GrossWeight_Apply may just have written.
    // The box it changes is not part of the returned list.
    if (snap.s.ShapeKind == ShapeSecondRow)
        eCertUpdate(snap, set);
    return written;
}

bool AxleWeight_AbsentMiddle(int index, int32_t value)
{
    return (index == 11 || index == 12) && value == 0;
}

} // namespace lm::intake
