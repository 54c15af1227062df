#pragma once
// The list of car-model databases in use (SYSINIT.ini [ﾏｽﾀｰ関係] 使用車種DB): the database of a vehicle
// just registered moves to the front, so the next search looks there first.

#include <QString>

namespace lm::intake
{

// The list with `carName` first and `vehicleCarDb` (the vehicle's 車種DB) dropped from the rest; every
// name is followed by ":", text after the last colon is no item.
QString CarDbList_Reordered(const QString& list, const QString& carName, const QString& vehicleCarDb);

// Puts the reordered list into CarModelDbList and writes it to SYSINIT.ini of the data folder. A name
// that MasterName_IsSafe refuses changes nothing.
void CarDB_ListUpdate(const QString& carName, const QString& vehicleCarDb);

} // namespace lm::intake
