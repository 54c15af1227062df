#pragma once
// A box of one kind of value (base/value_rules.h): an edit that would give a text of another kind is
// refused where it is typed or pasted, with a beep and the note under the box that says what it takes
// (Entry_SayRefused); what it takes is shown in the form it is kept. An ImText
// takes the rule as its own (with its byte limit and CP932 check); a plain box gets it with the CP932 check.

#include "base/value_rules.h"

class QLineEdit;

namespace lm
{

// `name` is the box's caption, named when a save refuses what it holds.
//
// A text the clerk edited that is not a whole value of the kind (ValueRule_Whole: "140001") is said under
// the box when it is left; the text stays, for the clerk to complete.
void ValueEntry_Guard(QLineEdit* box, ValueKind kind, const QString& name);

// The save's check: the first box guarded inside `within` whose text the clerk edited to no whole value of
// its kind. It is said under that box with its name ("郵便番号: …") and takes the focus; the save goes no
// further. Nullptr when every such box is whole. A text the program showed (a stored record) is left as
// it stands.
QLineEdit* ValueEntry_RefuseUnwhole(QWidget* within);

} // namespace lm
