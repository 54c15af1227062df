#pragma once
// 使用車種DB of SYSINIT.ini: the car-model databases in the order the intake offers them. Several
// workstations change it (the intake puts the vehicle's database first, the maker-name and master screens
// add, rename and remove databases), so each change is made under the file's lock on the list the file
// holds then: a database another workstation added or moved meanwhile stays.

#include <QString>
#include <functional>

namespace lm::settings
{

// The list a stored value stands for: the value, or without one every database of the car-model folder.
QString CarDbList_OfStored(const QString& stored);

// Changes the list: `change` is handed the list as the file holds it now and returns the new list, which is
// written and taken into memory. Without an installation the list in memory is changed. False when the file
// could not be written (the list in memory is then as it was).
bool CarDbList_Edit(const std::function<QString(const QString& now)>& change);

} // namespace lm::settings
