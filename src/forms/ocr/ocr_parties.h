#pragma once
// The names and addresses of the people an OCR sheet names: filled from the job's customer through a
// selection list, copied where the sheet marks one party as the same as another, turned into the name
// boxes and address codes of sheet no. 1, and on the special sheet no. 3 the corporate user with its
// representative.

#include "forms/ocr/ocr_sheet_state.h"
#include "lmstool/code_list.h"
#include "print/box_limits.h"

#include <optional>

namespace lm::forms
{

// The selection list of a name or address field (a mouse press, or Down in the field).
void OcrParty_List(OcrSheetState& st, int index, const CodeListPorts& lists);
// The printed box a party's field is (its name or its address, from the table of printed items); none for
// a field of no party.
std::optional<print::Box> OcrParty_PrintedBox(const OcrSheetTraits& t, int index);
// Whether a party's field holds `text` as its printed items do: the characters of its lines, at most two.
bool OcrParty_Holds(print::Box box, const QString& text);
// A field takes or leaves the focus.
void OcrParty_GotFocus(OcrSheetState& st, int index);
void OcrParty_LostFocus(OcrSheetState& st, int index);
// The same-as boxes of sheet no. 1 changed (the box change calls this for every box).
void OcrParty_BoxChange(OcrSheetState& st, int box);
// A name field changed (the corporate-name test of the special sheet).
void OcrParty_TextChange(OcrSheetState& st, int index);
// SSCheck1(index) of the special sheet: the representative, the user's name and address switches.
void OcrParty_CheckClick(OcrSheetState& st, int index);
// A prefecture was chosen in the base-location list Combo4.
void OcrCombo_Click(OcrSheetState& st);

// Codes an address into the boxes of a party: the 12-character address code, the 丁目 and the rest from
// `firstBox`, the rest's mark cells 14 further in `markColour`; the party's AddrCodes take the parts, and
// the sheet's base location the prefecture found. The lookup reports what it cannot find.
void OcrAddress_Code(OcrSheetState& st, const QString& address, const QString& kind, OcrParty party,
                     int firstBox, quint32 markColour = print::kLabelMarked);

// Mark colour of the owner and user rests while their sections are not printed.
inline constexpr quint32 kLabelGray = 0xC0C0C0;

} // namespace lm::forms
