#pragma once
// The light vehicles' sheet no. 3 (OCRFormK3_2009): continued and temporary inspection, the re-issues
// and the certificate of inspection records.

#include "forms/ocr/ocr_traits.h"

namespace lm::forms
{

const OcrSheetTraits& ocrSheetK3();
// The sheet's fill steps.
void OcrFill_SheetK3(OcrSheetState& st, const OcrSettings& cfg);

} // namespace lm::forms
