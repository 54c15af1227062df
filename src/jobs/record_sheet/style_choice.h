#pragma once
// The record-book style of the sheet: the two picture names and the position files by the vehicle's
// record-book category, the edition and the layout, the item groups of the style (counts and the control
// arrays that carry them), the size of the severe-condition frame, the check that the style's files
// exist, and the adjustments that follow it.

#include "jobs/record_sheet/sheet_state.h"

#include <QString>

namespace lm::seibi
{

// What the style choice found: the names, or a message (and the missing file) that closes the sheet.
struct StyleResult {
    bool ok = true;
    QString message;
    QString file; // the file named after "ファイル名 = " (empty for a style that cannot be chosen)
};

// Steps 1 to 5: names, group counts and arrays, frame size into the state (groups 0 and 2 untouched).
StyleResult Style_Choose(SheetState& s);
// Step 7: the two pictures and the maintenance position file must exist, checked in that order.
StyleResult Style_CheckFiles(const SheetState& s);
// Step 6: layout 15 and the other-item rows of layouts 11 and 14; group 0 takes Label2.
void Style_Adjust(SheetState& s, bool tab1Visible);

// The message of a style that stops the sheet, as shown: the reason, CR LF, "ファイル名 = " and the file.
QString Style_MessageText(const StyleResult& r);
// The title of the sheet's messages by input mode ("作業指示" ... "依頼事項").
QString InputMode_Name(int inputMode);
// The window caption of the sheet by input mode.
QString InputMode_Caption(int inputMode);

} // namespace lm::seibi
