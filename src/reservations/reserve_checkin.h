#pragma once
// Checking a reserved vehicle in and cancelling a reservation. A check-in gives the vehicle its job on the
// progress board (a Fインデックス row, when it has none) and marks the reservation arrived, both in one
// transaction of the workspace, so a failure or a crash leaves both or neither.

#include <QString>

namespace lm::reservations
{

// Checks the vehicle's reservation in. Throws DbError for an accessor's failure (its database as the
// source, its table as the description) and dao::DaoError for an engine error; nothing is then kept.
void Reserve_CheckIn(const QString& carIdDisp);

// Deletes the vehicle's reservation (found by its key); false when it is gone already. Throws like the
// check-in.
bool Reserve_Cancel(const QString& carIdDisp);

// The visit counter of a new job row: the number of leading filled reception dates of the customer
// plus 1, or 1 for a vehicle without a customer row.
int CheckIn_VisitCount(const QString& carIdDisp);

} // namespace lm::reservations
