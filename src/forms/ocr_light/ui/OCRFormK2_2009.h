#pragma once
// The light vehicles' sheet no. 2 (OCRFormK2_2009): changes, with the vehicle's 諸元 section
// filled from its car model.

#include "forms/ocr/ocr_traits.h"

#include <QStringList>

namespace lm
{
struct CarModelRec;
}

namespace lm::forms
{

const OcrSheetTraits& ocrSheetK2();
// The sheet's fill steps.
void OcrFill_SheetK2(OcrSheetState& st, const OcrSettings& cfg);

// The model as the sheet shows it: a trailing 改 (or ｶｲ, カイ) is cut off and marks the model modified.
QString OcrModel_Shown(const QString& model, bool& modified);
// The captions of the 諸元 (vehicle data) panels SSPanel2(43) to (74) from the car model: capacity, payload,
// weight, axle weights, size and displacement. The fixed "0" panels (47, 50, 54, 58, 62) keep their "0";
// a value the model does not know (the master's 99, 99999 and 32767, a size of 0, a displacement that is
// no number) leaves its panels empty.
QStringList OcrShogen_Captions(const CarModelRec& m);

} // namespace lm::forms
