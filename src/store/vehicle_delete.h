#pragma once
// Deleting one vehicle with all its data (vehicle, car model, insurance, inspection results,
// reservation, work and parts lines, service records, estimates) and its customer row, in one
// transaction. A vehicle on the board is refused.

#include <QString>

namespace lm
{

struct VehicleDeleteCounters {
    int inShop = 0; // refused: the vehicle is on the board
    int failed = 0; // a deletion failed and everything of the vehicle was kept
};

// Deletes the vehicle (display-form ID). Unless `quiet`, a refusal or failure is shown with `title`.
// True when the vehicle was deleted.
bool Vehicle_DeleteAll(const QString& carId, const QString& title, bool quiet = false,
                       VehicleDeleteCounters* counters = nullptr);

} // namespace lm
