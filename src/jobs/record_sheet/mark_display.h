#pragma once
// The marks of the sheet: the tables of the input mode, the cutting of the visit's stored mark strings
// into the item groups, what every item label shows and its colour, the conversions between a shown
// text and its code, and the colour pass over the labels.

#include "jobs/record_sheet/sheet_state.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm::seibi
{

// The maintenance set is in force in 整備結果 or when the mark input is limited.
bool MaintSet_InForce(const SheetState& s);
// Chooses MarkTextCodes and PopupMarkList for the input mode (modes 0, 2 and 3).
void MarkTables_Choose(SheetState& s);

// The master entry of a stored item name: its code line, or nothing when the name is not in the table
// (the sheet looks names up silently; an unset lookup finds none).
using ItemNameLookup = std::function<std::optional<QString>(const QString& table, const QString& name)>;
// The lookup in the code lists of the masters, as the sheet opens on them.
ItemNameLookup ItemNames_FromMasters();

// Cuts the record's stored strings into AcceptMarks and ResultMarks and builds the display, the names
// looked up in `names`.
void Marks_Cut(SheetState& s, const ItemNameLookup& names);

// Rebuilds MarkDisplay of every group for the input mode, pads the code strings, sets every item label's
// caption and colour and, when loading, fills the name boxes of groups 3, 4 and 5 from the record with
// their master lines from `names`.
void MarkDisplay_Build(SheetState& s, bool loading, const ItemNameLookup& names = {});
// The same for group 4 alone (labels coloured for every kind).
void OtherMarks_Rebuild(SheetState& s, bool loading, const ItemNameLookup& names = {});

// The code of a shown text in the mode's table ("" for ""); empty when the table does not hold it.
QString MarkCode_FromText(const SheetState& s, const QString& text);
// The shown text of a code for the job's record-book kind (mark or two-character word).
QString MarkText_FromCode(const SheetState& s, const QString& code);
// The cell of MarkDisplay for a code (one character, or two in word form).
QString MarkCell_FromCode(const SheetState& s, QChar code);
// The caption of item i from a group's MarkDisplay.
QString MarkCell_Caption(const SheetState& s, int g, int i);

// The state colour of a label by its caption, for groups 3 and 4 grey when the name box is empty.
uint32_t ItemColour(const SheetState& s, int g, int i);
// Gives item i of group g its state colour (and the trailer's backing label too).
void Item_Recolour(SheetState& s, int g, int i);
// The colour pass of the opening over groups 0 to 4.
void ColourPass(SheetState& s);

} // namespace lm::seibi
