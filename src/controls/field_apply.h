#pragma once
// A screen's fields (base/screen_fields.h) into its controls and back. Applying never runs a control's
// rules of its own accord and touches a value only when it differs, so the field being typed in keeps its
// caret and the text not yet taken; a code field takes its Tag before its text (the change rule reads the
// code of the new name). A control is shown or hidden only when that changes, so the fields of a screen
// not shown yet come back as they were. Reading takes a control's own Enabled property, whatever the state of
// the group around it (a locked screen disables its groups, not its fields).

#include "base/screen_fields.h"

class QCheckBox;
class QWidget;

namespace lm
{

class CSComboBox;
class ImDate;
class ImText;
class LvChoice;

void Field_Apply(ImText& w, const TextField& f);
void Field_Apply(ImDate& w, const DateField& f);
void Field_Apply(QCheckBox& w, const CheckField& f);
// A one-item choice (a check box of "1" and "0"). Its place on the screen and whether it shows belong to
// the screen's layout rules (a size class hides the month box), so applying leaves them alone.
void Field_Apply(LvChoice& w, const CheckField& f);
// The entries are put in only when they differ; a position of -1 with a text shows the text (the entry
// of that code or caption), straight from the entry shown before.
void Field_Apply(CSComboBox& w, const ComboField& f);

TextField Field_Read(const ImText& w);
DateField Field_Read(const ImDate& w);
CheckField Field_Read(const QCheckBox& w);
CheckField Field_Read(const LvChoice& w);
ComboField Field_Read(const CSComboBox& w);

// A control's own Enabled property.
bool Field_OwnEnabled(const QWidget& w);

} // namespace lm
