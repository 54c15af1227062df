#pragma once
// The mark block every record-book section prints: the visual-inspection marks of the item list, the
// other and special-structure checks with their names, the advice lines and the wheel-nut mark, the
// inspection and maintenance dates, the chief mechanic, the company lines, the mileage and the tyre and
// lining values.

#include "recordbook/book_marks.h"
#include "recordbook/record_book_context.h"

#include <cstdint>

namespace lm::recordbook
{

// Whether a name or mark of an other or special-structure check prints, and in which colour: sets the
// print colour, may empty the text, and sets `circle` for a mark entered at the intermediate inspection
// with a ring.
void Print_CheckMark(const RecordBookContext& ctx, uint8_t timing, QString& text, bool namesOnly,
                     bool& circle);

// The whole block; empties the marks of items handed to the follow-up service.
void Print_OtherChecks(const RecordBookContext& ctx, MarkTables& tables);

// Whether the block prints the screen's mileage at 走行距離: a part that prints a mileage of its own there
// leaves the item to it.
bool Book_MileagePrinted(const RecordBookContext& ctx);

// Name rows printed on the layout, the last other-check row and the first advice row (0: none).
struct NameRowCount {
    int n = 0, lastOther = 0, firstAdvice = 0;
};
NameRowCount nameRowCount(const RecordBookContext& ctx);
// The width (mm) the name row `row` is fitted to; `current` when the case sets none.
float nameRowWidth(const RecordBookContext& ctx, const NameRowCount& count, int row, float current);

// The input-timing bytes of an other check (1-30) or special-structure check (1-3), name or mark.
uint8_t otherCheckTiming(const KensaRec& k, int check, bool mark);
uint8_t specialCheckTiming(const KensaRec& k, int check, bool mark);

} // namespace lm::recordbook
