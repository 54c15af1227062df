#pragma once
// The entry fields of the visit: the tyre tread and pad values with their 新品 checks, double tyres and
// stage choice (点検時 or 整備時), the two mileages with the odometer check, and the events of these
// fields. The widgets show SheetFields; these rules change it.

#include "jobs/record_sheet/sheet_state.h"

namespace lm::seibi
{

// The tyre tab's set-up at the opening, the mileage rule first.
void TyreTab_Setup(SheetState& s);
// The double-tyre switch of an axle (its check, 24 + axle, changed, also by the set-up).
void DoubleTyre_Switch(SheetState& s, int axle);
// iCheck2(index) changed: 0-23 the 新品 checks, 24-27 the double-tyre checks.
void Check2_Changed(SheetState& s, int index);
// ImNumber1(index) changed: 2 and 3 the mileages, 7-30 the tyre and pad values.
void Number1_Changed(SheetState& s, int index);
// SSCheck3 clicked: it goes back to what the mileage rules decided.
void OdometerCheck_Clicked(SheetState& s);
// A stage option was clicked by the user.
void StageOption_Clicked(SheetState& s);
// After a changed value: 点検時 or 整備時 by the mode when anything differs from the record, else the
// options of the opening.
void TyreStage_Update(SheetState& s);
void PadStage_Update(SheetState& s);
// A date field changed.
void Date_Changed(SheetState& s);

// The caption of a tyre label: the position word, 15 blanks and "㎜".
QString TyreLabel_Caption(const QString& word);

} // namespace lm::seibi
