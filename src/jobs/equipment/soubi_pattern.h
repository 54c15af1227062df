#pragma once
// Set patterns on the equipment screen: the list of the vehicle's record-book kind, the name chosen at
// opening (stored, automatic by type, or none), and the reaction to a chosen pattern: its marks fitted to
// the record-book layout, the part links of BUHIN.ini marked into them, and the acceptance marks written
// into the data area of the handheld frame.

#include "jobs/equipment/soubi_state.h"

namespace lm::soubi
{

// The pattern name to select at opening: the stored one, else (automatic choice on) the type followed by
// the kind's letter, else "NotFound".
QString Soubi_OpeningPattern(const SoubiState& s);

// Fills the list (appending to what it holds) with the patterns of the vehicle's kind, selects `name`
// (compared with the entries' trimmed codes) and runs the pattern reaction. False after a reported
// database error.
bool Soubi_LoadSetPatterns(SoubiState& s, const QString& name);

// A pattern was chosen (or the list positioned). False when the screen must close (the pattern's read
// failed or the record-book kind has no known layout; the message was shown).
bool Soubi_PatternChosen(SoubiState& s);

// The shown name of a list entry: the pattern name without its first character.
QString Soubi_PatternShown(const QString& code);

} // namespace lm::soubi
