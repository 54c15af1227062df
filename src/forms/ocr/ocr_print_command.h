#pragma once
// The print and preview commands of the OCR sheets. Printing asks first, then stores the values the clerk
// settled (the visit's mileage, the electronic-certificate flag with its job bit, the special sheet's
// corporate representative) in one transaction on copies of the records, then draws the sheet on paper
// or the PDF writer, and marks the job "OCR printed" only once the document was delivered. The preview
// writes nothing.

#include "base/screen_outcome.h"
#include "forms/ocr/ocr_sheet_state.h"

namespace lm::printer
{
class PrintDevice;
}

namespace lm::forms
{

// Print (button 0). Stay: the clerk cancelled, or a record was locked (nothing written); Close: printed,
// or a failure the accessors or the printer choice reported.
ScreenOutcome<> OcrPrint_Paper(OcrSheetState& st);
// Preview (button 2) onto `preview`, with the preview's own offsets.
void OcrPrint_Preview(OcrSheetState& st, printer::PrintDevice& preview);

// The representative's name is stored with the print when it is to be printed: the box ticked, the name
// not empty.
bool OcrRepresentative_Stored(const OcrSheetState& st);

} // namespace lm::forms
