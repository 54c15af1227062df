#pragma once
// What happens while the user types on the certificate screen and moves between its fields: the issue
// number, the capacity, the vehicle class, the mileage, the insurer priority, the insurance rows and
// their order, the paper or electronic choice of each row, the text conversions and the date fields.
// Each rule is the handler of one control event, over the screen's snapshot.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <QString>

namespace lm::certificate
{

// Leaving 番号 (ImNumber1(0)): a number of 0 or below MinIssueNo is set back (with a message unless the
// screen is being filled); an accepted one becomes IssueNo and switches 印字 / 再印字 and the buttons.
void IssueNo_LostFocus(HotekiSnapshot& h, const HotekiSettings& cfg);
// A number field never holds a negative value.
void ImNumber1_Change(HotekiFields& f, int index);

// Capacity (ImText5): the keys it accepts, its change (second capacity and width) and its leaving (the
// formula check; false when refused, the focus back on the field).
bool Capacity_KeyAllowed(int keyAscii);
void Capacity_Change(HotekiFields& f);
bool Capacity_LostFocus(HotekiSnapshot& h);

// Selection of a list item in CSComboBox1(index): 0 区分 (the kinds), 1-3 the insurers (the priority in
// M損保), 4 車種区分 (the mileage boxes). True when a 区分 changed 電子 (KindList_Click then runs its click
// rule).
bool CSComboBox1_Click(HotekiSnapshot& h, const HotekiSettings& cfg, int index);
// Entering a list that shows nothing chosen drops it down.
void CSComboBox1_GotFocus(HotekiSnapshot& h, int index);
// Leaving an insurer list in electronic mode clears the row's choice when the row is incomplete.
void CSComboBox1_LostFocus(HotekiSnapshot& h, int index);
void VehicleClass_Select(HotekiSnapshot& h, const HotekiSettings& cfg);
void Insurer_Select(HotekiSnapshot& h, int row);

// Mileage: a change of 距離計 sets ODOメーター交換; leaving 距離計 derives the printed mileage; leaving the
// printed mileage cuts it to hundreds.
void Mileage_Change(HotekiSnapshot& h);
void Mileage_LostFocus(HotekiSnapshot& h);
void PrintedMileage_LostFocus(HotekiSnapshot& h);
// Whether a printed mileage can be stored: the certificate keeps it in hundreds in a 16-bit column, so
// 3,276,749 km is the most. A figure beyond it is refused by both leaving rules (the printed mileage
// set to 0, the message below, the focus on 適合証; no message while the screen is being filled).
bool PrintedMileage_Fits(int32_t km);
QString PrintedMileage_TooLarge();
// The check-time mileage of the current visit (F車両 走行距離 of the visit slot).
int32_t VisitMileage(const HotekiState& s);

// The insurance-row buttons SSCommand2(index): 消去, ↑ and ↓ of the rows in places 1-3.
void InsRow_Click(HotekiSnapshot& h, int index);
// The place (1-3) of a row panel (6-8), 0 when not placed.
int InsRow_Place(const HotekiFields& f, int panel);
// The paper or electronic choice LvChoice2(row), row 1-3: entering and leaving.
void InsChoice_GotFocus(HotekiSnapshot& h, int row);
void InsChoice_LostFocus(HotekiFields& f, int row);

// The text of imText1(index); the insurance rows (5-10) keep theirs in `Ins` by data row.
QString& FieldText(HotekiFields& f, int index);
const QString& FieldText(const HotekiFields& f, int index);

// Entering ImText5 or an imText1 field trims its text; leaving an imText1 field converts it.
void ImText5_GotFocus(HotekiFields& f);
void Text_GotFocus(HotekiFields& f, int index);
void Text_LostFocus(HotekiFields& f, int index);

// Date fields imDate1(index): entry (also the control's second notification), change and leaving.
void Date_GotFocus(HotekiSnapshot& h, const HotekiSettings& cfg, int index);
// The entry colour of an open date field, over the mark a check gave it: on entry, and when the user
// goes on in a field that was marked while it held the focus.
void Date_EntryColour(HotekiFields& f, int index);
void Date_Change(HotekiSnapshot& h, int index);
void Date_LostFocus(HotekiSnapshot& h, const HotekiSettings& cfg, int index);

// The row of the monthly issue count for the chosen 車種区分 (0-12; F保険 車種 stores it).
int CountRow_Get(const HotekiSnapshot& h);
// The code of F保険 保険月数 from the insurance dates; `loaded` when they give none.
int InsuranceMonths_Code(const HotekiFields& f, int loaded);

} // namespace lm::certificate
