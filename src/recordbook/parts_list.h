#pragma once
// The replaced parts of a record book: how many rows fit in the book's parts column, the print list
// built from the job's parts lines (with the note where the book runs out of room), and the column
// printed on the loaded layout.

#include "recordbook/call_mode.h"
#include "store/line_records.h"

#include <QString>
#include <QVector>
#include <array>

namespace lm::recordbook
{

// The note that stands where the book's parts column ends and more parts follow.
QString partsNote();

// One row of the print list: the part's name and its quantity text (" 1.0"); the note row has no quantity.
struct PartsRow {
    QString name;
    QString quantity;
};

// The list of parts to print: 120 parts and the note at most (121 rows); overflow when it holds the note.
struct PartsList {
    QVector<PartsRow> rows;
    bool overflow = false;
    // The row's name and quantity; empty past the end.
    PartsRow row(int i) const { return i >= 0 && i < rows.size() ? rows[i] : PartsRow{}; }
};

// The rows of the book's parts column by record-book kind (0 passenger, 1 goods, 2 business, 3
// two-wheeled, 4 trailer); 0 where the book sets no limit.
std::array<int, 5> PartsLineLimit_For(int layout, int version, int inspectKind, const SheetKinds& kinds);

// The print list from the parts lines of the visit: lines marked "A" in order, names in half-width
// characters, quantities " ##0.0". With a limit above 0, the first time the list reaches it the last row
// moves down and the note takes its place; without a limit no note is placed.
PartsList PartsList_Build(const BuhinRec& parts, int limit);

// What the book's parts column needs besides the list.
struct PartsColumn {
    int layout = 0;      // KirokuboKind
    int bookKind = 0;    // 記録簿
    int inspectKind = 0; // 検査
    SheetKinds kinds;
    int limit = 0;            // PartsLineLimit of the book kind
    int otherCheckLines = 0;  // other-check lines before the parts on this page
    bool strikeLines = false; // 乗用部品1～4抹消線印字
    bool edition1 = false;    // the regulation-edition-1 book: its own name widths
};

// The width (mm) a part's name shrinks to; 0 for no shrinking.
float PartsNameWidth(const PartsColumn& c);

// Prints the book's parts column on the loaded layout (at most 50 rows). Sets list.overflow when it puts
// the note on a line itself.
void Print_Parts1(PartsList& list, const PartsColumn& c);

// The first row a slip of the remaining parts starts with: the row the book's note replaced.
int PartsSlip_RemainingStart(int limit, int otherCheckLines);

} // namespace lm::recordbook
