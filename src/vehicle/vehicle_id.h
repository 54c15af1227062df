#pragma once
// The two text forms of a vehicle ID and the conversion between them.
//
// Display form (`CarIdDisp`, 15 characters): office (4, padded with full-width spaces), a blank,
// class number (3, padded with blanks), a blank, kana (1, a full-width space when empty), a blank,
// serial number (4, right-aligned with blanks). Screens and records hold this form.
// Stored form (`CarIdDb`, 12 characters): serial, office, class, kana without separators; the key
// column 車両ID of every job table holds it.

#include <QString>
#include <array>

namespace lm
{

constexpr int CarIdDispLength = 15;
constexpr int CarIdDbLength = 12;

// The display form of the four plate fields. A vehicle without plates ("中古新規" in the office text)
// ignores its class and kana.
QString CarID_Make(const QString& office, const QString& classNo, const QString& kana, const QString& serial);

// flag != 0: display form -> stored form; flag == 0: stored form -> display form. Cuts fixed ranges and
// never fails: a short ID gives a short result, characters past position 12 of a stored form (a visit
// digit) are ignored.
QString RegNo_Convert(const QString& id, int flag);

// The four parts of a display-form ID (office 1-4, class 6-8, kana 10, serial 12-15), each without the
// half- and full-width blanks that fill it out.
std::array<QString, 4> CarID_Parts(const QString& carIdDisp);

// The four plate boxes (office, class, kana, serial) of a vehicle picked in the vehicle search, from the
// ID it showed and the stored ID: `classFirst` when the shown ID is not the display form of the stored one
// (an old-style plate shown class number first, characters 6-9, 1-5, 10-15).
std::array<QString, 4> CarID_PlateBoxes(const QString& shown, const QString& storedId, bool& classFirst);

} // namespace lm
