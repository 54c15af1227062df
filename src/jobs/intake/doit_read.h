#pragma once
// Loading a vehicle's job records into the certificate screen's snapshot: every record of the vehicle,
// the visit slot of this intake, the board limit, the vehicle's model code and its car model.

#include "jobs/intake/doit_snapshot.h"

#include <QString>
#include <array>

namespace lm::intake
{

// The most jobs the progress board holds.
constexpr int BoardLimit = 250;

// The four plate fields (office, class number, kana, serial) of an ID in display form, or in the board's
// column form (class number first) when `boardColumnForm`; blanks at the ends removed.
std::array<QString, 4> PlateFields_Of(const QString& carId, bool boardColumnForm);

// The display-form ID of the four plate fields on the screen.
QString CarID_MakeFrom(const DoitFields& f);

// Mode 0: the vehicle the opener handed over (JobCarId; with FormSubMode 1 the vehicle-search pick, put
// into the plate fields first); mode 1: the vehicle of the plate fields. True when the records were loaded
// and the intake may go on; false after a full board (IntakeCancelled set), a missing system code, a
// board row number that could not be found, or a database error (each reported). Every shared database
// is closed at the end.
bool Doit_Read(int mode, DoitSnapshot& snap);

} // namespace lm::intake
