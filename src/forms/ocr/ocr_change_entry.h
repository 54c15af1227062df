#pragma once
// The change-entry window of the OCR sheets: " OK" puts the value typed for the registration number, the
// desired number, the chassis number or the mileage into the sheet's panels (and the working values the
// print stores), " 中断" drops it; the entry fields trim themselves and the office field offers the
// list of transport-bureau offices.

#include "forms/ocr/ocr_sheet_state.h"
#include "lmstool/code_list.h"

namespace lm::forms
{

// The highest mileage the sheet's six mileage characters hold.
inline constexpr int32_t kOcrMileageMax = 999999;

// " OK": takes the entry of EditKind and closes the window. False (after a message) when the entry is
// refused: the window stays open.
bool OcrChange_Ok(OcrSheetState& st);
// " 中断" and the end of " OK": the window goes, the sheet and its buttons take input again.
void OcrChange_Close(OcrSheetState& st);
// An entry field ImText5(index) took the focus: its text is trimmed.
void OcrChange_GotFocus(OcrSheetState& st, int index);
// Down in ImText5(index): the office list, as a click on the office field opens it.
void OcrChange_KeyDown(OcrSheetState& st, int index, int& keyCode, const CodeListPorts& lists);
// A press on ImText5(index): the office list of a registration number, offered again (with a beep)
// until an office is chosen; cancelling the list leaves the field as it was.
void OcrChange_MouseDown(OcrSheetState& st, int index, const CodeListPorts& lists);

} // namespace lm::forms
