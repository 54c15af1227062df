#pragma once
// The premium tally sheet on A4, drawn by the program itself: one sheet per page of 20 tally lines with
// the page subtotal, the totals and the amount to remit on the last sheet (cancelled by two strokes on
// the others), the spoiled certificates, remarks, remittance date and agency of the page. Each sheet is
// one document; the print run asks before the first and announces every further sheet.

#include "base/screen_outcome.h"
#include "forms/insurance/premium_tally.h"

#include <functional>

namespace lm::forms
{

inline const QString kTallySheetPaper = QStringLiteral("自賠責保険料集計表");
inline constexpr int kTallySheetPaperIndex = 18;

// What a sheet prints besides the tally: the insurer chosen on the screen (none: a blank addressee and no
// agency lines) and the remittance date as the screen shows it.
struct TallySheet {
    const TallyData* tally = nullptr;
    const TallyInsurer* insurer = nullptr;
    QString remitDate;
    // Told the index (0-19) of each line while it prints, so the screen's grid can follow.
    std::function<void(int line)> lineShown;
};

// The sheet's remittance date text ("令和 06年06月03日"); empty for no date.
QString TallySheet_DateText(const std::optional<QDate>& date);

// Opens the document of one sheet on the print target; false when there is no printer (reported).
bool TallySheet_Select();
// Draws the sheet of `page` (1 … PageCount) and ends its document. True on the last page.
bool Page_Print(const TallySheet& sheet, int page);

// Every sheet on paper from sheet 1: the question before it (OK or Cancel), then each further sheet
// announced. The page shown on the screen is not touched. The screen stays, or closes when there is no
// printer.
ScreenOutcome<> TallySheet_PrintRun(const TallySheet& sheet);

} // namespace lm::forms
