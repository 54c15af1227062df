#pragma once
// The change rules of the certificate screen's number fields on the screen's value snapshot: the
// automatic gross weight, the automatic rear axle with the axle boxes, and the electronic
// conformity-certificate box of a body shape with a second row.

#include "jobs/intake/doit_snapshot.h"

#include <initializer_list>
#include <optional>

namespace lm::intake
{

// The settings the rules read: 電子保適 use and default.
struct WeightSettings {
    int eHotekiMode = 0, eHotekiDefault = 0;
};

// Runs the change rule of `ImNumber1` index on the snapshot (after its value changed): the gross weights
// for the capacity, load and vehicle-weight fields, the axle box and rear axle for the axle fields (a typed
// rear-rear axle stands: it is derived only from the others), and
// the 電子保適 box for a body shape with a second row. Returns the indexes of the number fields it wrote.
QList<int> NumberField_OnChange(DoitSnapshot& snap, int index, const WeightSettings& set);

// The value a car-model master stores for a capacity, weight or axle weight it does not know (the field's
// largest value: 99, 99999, 999999, 32767); nothing for the other number fields. The screen shows such a
// value empty and keeps it for storing until the clerk types one.
std::optional<int32_t> NumberField_UnknownMarker(int index);
// The bracketed second values of the capacity, the load and the gross weight (0: the vehicle has none).
bool NumberField_IsSecondValue(int index);
// Whether any of the number fields holds its "unknown" value: no weight is derived from it or checked
// against it.
bool NumberField_AnyUnknown(const DoitFields& f, std::initializer_list<int> indexes);

// The gross weights after the seating capacity was evaluated (capacity field left).
QList<int> GrossWeight_Apply(DoitSnapshot& snap);

// The rear axle as the axle rule leaves it for the loaded axle weights (a fill from a car model): sets
// `AxleSumOver` when the other axles weigh more than the vehicle.
QList<int> AxleWeight_Apply(DoitSnapshot& snap);
// A middle axle (前後軸重 ImNumber1(11), 後前軸重 (12)) of weight 0 is one the vehicle does not have: a fill
// shows it empty, as a new job does, where it shows every other number, 0 too.
bool AxleWeight_AbsentMiddle(int index, int32_t value);

} // namespace lm::intake
