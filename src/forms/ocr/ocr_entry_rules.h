#pragma once
// How the clerk edits an OCR sheet: the focus from box to box, the keys of the boxes, fields, dates and
// the base-location list, the tab pages, a click on a printed code caption writing its code, the mark
// cells under the address boxes, the application-kind boxes and the business-kind code keeping step, the
// three option boxes, and a click on a digit panel opening the change-entry window. Each rule is the
// handler of one control event over the sheet's state; what differs between the sheets comes from their
// traits.

#include "forms/ocr/ocr_sheet_state.h"
#include "lmstool/code_list.h"

namespace lm::forms
{

// Key codes of the keys the rules handle.
namespace ocrkey
{
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
} // namespace ocrkey

// A box imText2(index) changed (also when a rule wrote it).
void OcrBox_Change(OcrSheetState& st, int index);
// A key in a box; the key is consumed (set to 0) when the rule used it.
void OcrBox_KeyDown(OcrSheetState& st, int index, int& keyCode);
// A name field imText1(index) changed, and a key in it.
void OcrText1_Change(OcrSheetState& st, int index);
void OcrText1_KeyDown(OcrSheetState& st, int index, int& keyCode, const CodeListPorts& lists);
// A key in the date field imDate1(index) and in the base-location list.
void OcrDate_KeyDown(OcrSheetState& st, int index, int& keyCode);
void OcrCombo_KeyDown(OcrSheetState& st, int& keyCode);
// Page Up and Page Down (also from the buttons and the tabs): the previous or the next tab page.
bool OcrPage_Key(OcrSheetState& st, int keyCode);
// The tab page `Tab` was selected: its frame takes input, the others not, and the page's first field
// takes the focus.
void OcrTab_Click(OcrSheetState& st);
// A click on the caption Label2(index) and on the mark cell Label3(index).
void OcrCaption_Click(OcrSheetState& st, int index);
void OcrMark_Click(OcrSheetState& st, int index);
// The application-kind box SSCheck3(index) was clicked (its value is the new one).
void OcrKind_Click(OcrSheetState& st, int index);
// SSCheck1(index) and SSCheck2(index) were clicked.
void OcrCheck1_Click(OcrSheetState& st, int index);
void OcrCheck2_Click(OcrSheetState& st, int index);
// A click on the digit panel SSPanel2(index): the change-entry window for its item.
void OcrPanel_Click(OcrSheetState& st, int index);

// What a one-character box takes of a typed text; nothing: it is refused and the box keeps what it had.
// Full-width digits, capitals and the hyphen are narrowed and small letters capitalised, as the reader
// machine reads the sheet's OCR-B boxes. A code box takes one code of its legend (forms/ocr/ocr_legends.h),
// a full-width digit narrowed. A name box takes any one character as typed; an address-rest box
// (one with a mark cell) any one character after that conversion; a box printing a number or a code of
// digits (OcrBox_FieldTakes) a digit only; every other box a half-width digit or capital only. A blank
// empties the box.
std::optional<QString> OcrBox_Conform(const OcrSheetTraits& t, int index, const QString& typed);
// What the box takes, said under it when it refuses an edit.
QString OcrBox_RefusalText(const OcrSheetTraits& t, int index);
// The same on the sheet as it stands: a box of a two-box code (OcrBox_CodePair) takes a digit only where,
// with what the other box holds, the pair stays one of the codes the sheet prints (a code whose caption
// the sheet's paper hides is none); its refusal names the pair and its codes.
std::optional<QString> OcrBox_Conform(const OcrSheetState& st, int index, const QString& typed);
QString OcrBox_RefusalText(const OcrSheetState& st, int index, const QString& typed);

// A box character that needs no mark: a digit, a blank or "-" (half-width after narrowing), or none.
bool OcrPlainCharacter(const QString& text);
// A box text that is a number (after trimming and narrowing).
bool OcrNumericText(const QString& text);

} // namespace lm::forms
