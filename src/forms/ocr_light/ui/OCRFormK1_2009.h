#pragma once
// The light vehicles' sheet no. 1 (OCRFormK1_2009): new and preliminary inspection and the other kinds of
// its 業務種別, with the user's, the owner's and the base location's names and address codes.

#include "forms/ocr/ocr_traits.h"

namespace lm::forms
{

const OcrSheetTraits& ocrSheetK1();
// The sheet's fill steps.
void OcrFill_SheetK1(OcrSheetState& st, const OcrSettings& cfg);

} // namespace lm::forms
