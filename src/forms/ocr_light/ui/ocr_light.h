#pragma once
// The OCR application sheets of the Light Motor Vehicle Inspection Organization: sheet no. 1
// (OCRFormK1_2009), sheet no. 2 (OCRFormK2_2009), sheet no. 3 (OCRFormK3_2009) and the special sheet no. 2
// (OCRFormK2S_2009), each on its 2009 or its 2019 paper. They run on the OCR sheet frame; this header
// holds what the four share beyond it.

#include "forms/ocr/ocr_traits.h"

namespace lm::forms
{

// The traits every light-vehicle sheet starts from: the light-vehicle OCR settings, the 2009 and 2019
// papers, the class marks of the registration number (Label3(3) to (5)) and of the desired number
// (Label3(0) to (2)), the change window's upper-case chassis number, the prefecture list without
// "印字しない".
OcrSheetTraits OcrLight_BaseTraits();

// A job without plates: its use (乗用 1, 貨物 2, 特種 3) and its private or business use (自家用 1,
// 事業用 2; with `infantThree` a vehicle for infants 3) in the number designation's boxes.
void OcrLight_UseBoxes(OcrSheetState& st, int useBox, int businessBox, bool infantThree);

// The examinee's name and address lines (OCR受検者名, OCR受検者住所) into the two fields from `first`.
void OcrLight_Examinee(OcrSheetState& st, const OcrSettings& cfg, int first);

} // namespace lm::forms
