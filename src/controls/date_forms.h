#pragma once
// The date boxes' form: a box shows its date in the one form of its kind that every screen shows a date
// in (DateForm_Pattern, base/era_dates.h).

#include "base/era_dates.h"

namespace lm
{

class ImDate;

// Shows the field's date in the form of its kind.
void DateForm_Apply(ImDate* field, DateKind kind);

} // namespace lm
