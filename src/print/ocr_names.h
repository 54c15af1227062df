#pragma once
// Name and address fields of the OCR sheets and the power of attorney: printed on one line or two, split
// at the line break typed, at a run of three blanks, or by the printed width; and the test whether a
// name is a corporate body's.

#include <QString>

namespace lm::print
{

class OcrSheet;

// Prints imText1(index) at itemName, or over itemName + "1" and itemName + "2" (split at the line break
// typed, at three blanks or where it outgrows `width` mm in the lines' own font size), each line kept
// within `width`; repIndex (only with "法人名称") is the field of the representative, printed at
// "法人代表者"; -1 when not given.
void Ocr_OwnerName_Split(const OcrSheet& form, const QString& itemName, int index, float width,
                         int repIndex = -1);
// Prints the examinee's name imText1(index) and address imText1(index + 1) as names are printed, each
// line within `width` mm (0: as wide as the text).
void Ocr_PrintApplicant(const OcrSheet& form, int index, float width = 0);
// A text at an item in its own font size (or `size`), set smaller when it is wider than `width` mm (0:
// whole).
void Ocr_PrintFitted(const QString& itemName, const QString& text, float width, float size = -1);
// True when the name holds one of the marks of a corporate body.
bool CorpName_Check(const QString& name);

} // namespace lm::print
