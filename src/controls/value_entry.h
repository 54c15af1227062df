#pragma once
// A box of one kind of value (base/value_rules.h): an edit that would give a text of another kind is
// refused where it is typed or pasted, with a beep and the note under the box that says what it takes
// (Entry_SayRefused); what it takes is shown in the form it is kept. An ImText
// takes the rule as its own (with its byte limit and CP932 check); a plain box gets it with the CP932 check.

#include "base/value_rules.h"

class QLineEdit;

namespace lm
{

void ValueEntry_Guard(QLineEdit* box, ValueKind kind);

} // namespace lm
