#pragma once
// The button "初期値として登録" of the record-book print screens: the fuel-tank count, the two capacities
// and the single-tank box become the defaults of later jobs.

namespace lm::recordbook
{

// Asks, then writes the four keys of PRTINIT.ini [印字条件1] in one replacement of the file and takes
// them into the settings in memory as read back. False when the user said no or the file could not be
// written (told).
bool FuelTank_SaveDefaults(int count, int capacity1, int capacity2, bool single);

} // namespace lm::recordbook
