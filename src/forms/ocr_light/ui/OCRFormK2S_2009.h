#pragma once
// The special sheet no. 2 of the light vehicles (OCRFormK2S_2009): the continued-inspection application
// on the dedicated sheet, the sheet of a light job's ordinary road.

#include "forms/ocr/ocr_traits.h"

namespace lm::forms
{

const OcrSheetTraits& ocrSheetK2S();
// The sheet's fill steps.
void OcrFill_SheetK2S(OcrSheetState& st, const OcrSettings& cfg);

} // namespace lm::forms
