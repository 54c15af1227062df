#pragma once
// The print of an OCR sheet: each sheet's two tables of rows (layout item, where the value comes from,
// how it prints, when), the first in the OCR box font, the second in the common print font, drawn from
// the sheet's state onto the open document at the items of the loaded layout.

#include <QString>

namespace lm::forms
{

class OcrSheetState;

// How a row prints.
enum class OcrWay {
    Text,      // the value at the item, cut to `size` mm when given
    Right,     // the value ending at the item's X
    Boxes,     // the texts of `count` boxes from `first`, one character per box, `size` mm apart
    Marks,     // a bar under each marked cell of `count` cells from `first`, `size` mm apart
    Name,      // imText1(first) on one line or over the items + "1" and + "2", `size` mm wide
    CorpName,  // imText1(first) at 法人名称 (or its two lines), imText1(count) at 法人代表者
    Applicant, // the examinee's name imText1(first) and address imText1(first + 1), each line `size` mm wide
    KindTick,  // "ﾚ" at the item + i for the first of `count` application kinds ticked
    EraDate,   // year (era, two digits), month and day of imDate1(first) at the item + (年), (月), (日)
    Company,   // the company lines 1 to `count` at the item + k, each within `size` mm
};

// Where a Text or Right value comes from.
enum class OcrFrom { Literal, Text1, Box, Panel, Fixed, Combo, CarId };

// When a row prints.
enum class OcrWhen {
    Always,
    ChukoPrint,       // 中古新規印字 is 1
    Check1,           // SSCheck1(arg) is ticked
    ChukoPrintCheck1, // both
    Check2,           // SSCheck2(arg) is 1
    Plated,           // the job has plates
    Office,           // the addressee office is set
    Remark,           // the sheet's OCR備考 is 1
    ComboPrints,      // Combo4 does not say "印字しない"
    CorpRep,          // the user's name and the representative print as a corporate body's
    NotCorpRep,       // the user's name prints on its own
    RegNoPlated,      // the registration number entered for the sheet is not a "中古新規" one
    Kind,             // SSCheck3(arg) is ticked
    PlatedOrChuko,    // SSCheck1(arg) is ticked, and the job has plates or 中古新規印字 is 1
};

struct OcrPrintRow {
    QString item;
    OcrWay way = OcrWay::Text;
    OcrFrom from = OcrFrom::Literal;
    int first = 0;
    int count = 1;
    float size = 0; // pitch of boxes and marks, width of a cut text or a name
    OcrWhen when = OcrWhen::Always;
    int arg = 0;
    QString literal;
};

// Draws the sheet's tables on the open document (the layout loaded, the target selected) and ends the
// document: true when it reached the printer or the PDF file (a preview always does).
bool OcrSheet_Print(const OcrSheetState& st);
// Draws the two tables without ending the document.
void OcrSheet_Draw(const OcrSheetState& st);
// Whether a row prints now.
bool OcrRow_Prints(const OcrSheetState& st, const OcrPrintRow& row);

} // namespace lm::forms
