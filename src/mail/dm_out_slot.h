#pragma once
// One position of the direct mail's output list as the postcards and labels print it: its result row,
// the vehicle's gathered data and part schedule, or an empty place.

#include "mail/dm_gather.h"

namespace lm::mail
{

// `filled` is false for an empty place (no row) and for a vehicle that is not output; such a place
// still takes its postcard or label on the sheet.
struct DmOutSlot {
    bool filled = false;
    DmRow row;
    DmOutVehicle vehicle;
    QVector<DmPart> parts;
};

// Whether a vehicle has no plates yet.
inline bool DmOut_NoPlates(const DmOutVehicle& v)
{
    return v.carId.startsWith(QStringLiteral("中古新規"));
}

} // namespace lm::mail
