#pragma once
// The estimate, delivery note and invoice on A4: the print lines of the body (basic fees, maintenance and
// other-maintenance work, the parts used), 34 a page, the drawn frame with the title of the document kind,
// the header, the vehicle box, the three totals boxes on page 1 and the totals under the body on the last
// page. Long expense or discount lists close up in their boxes; a list that still does not fit is refused
// before anything is printed. The page routine draws on the current print target.

#include "estimates/est_lines.h"
#include "platform/env/prompter.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace lm::estimates
{

// What the page prints besides the lines, as the screen shows it.
struct EstPrintData {
    int docKind = 0;    // 0 見積書, 1 納品書, 2 請求書; any other: no title, caption or sentence
    QString estimateNo; // SSPanel1(0)
    QString issueDate;  // SSPanel1(1)
    QString category;   // Combo1(0)
    QString person;     // Combo1(1)
    std::array<QString, 17> panel; // SSPanel1 (5, 6 and 10 to 16 are printed)
    QString regNo;                 // EstRegNoDisp
    QString customer, address, postal, phone;
    QStringList company; // EstCompanyName 0 to 3 ("NotFound": no line)
};

struct EstPrintCell {
    int align = 0; // 0 left at x, 1 right at x
    double x = 0;
    QString text;
};
// A print line: kind 1 heading (text only), 2 item (text, number 1), 4 parts (text, numbers 1 to 3).
struct EstPrintLine {
    int kind = 1;
    std::array<EstPrintCell, 4> cells;
};

// One run of a print: its lines (built on page 1) and the page being drawn.
struct EstPrintRun {
    QVector<EstPrintLine> lines;
    int page = 1;
    int pageCount = 1;
};

constexpr int kEstLinesPerPage = 34;

QVector<EstPrintLine> EstPrint_BuildLines(const EstModel& m);

// How the rows of a totals box's list stand: pitch (mm), font size (points), and whether they fit above
// the box's total rule.
struct EstBoxRows {
    double pitch = 5;
    int size = 10;
    bool fits = true;
};
// `rows` rows from `top` down to the rule at `rule`.
EstBoxRows EstPrint_BoxRows(int rows, double top, double rule);
// Whether the expenses and the discounts fit their boxes; when one does not, the message naming it and
// the number of lines it holds ("見積書印字", told through `asks`) and false.
bool EstPrint_ListsFit(const EstModel& m, Prompter& asks);

// Draws page run.page on the current target and ends it; true when it was the last page.
bool Est_PrintPage(EstPrintRun& run, const EstModel& m, const EstPrintData& d);

} // namespace lm::estimates
