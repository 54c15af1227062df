#pragma once
// The statutory periodic-inspection sheet: the owner, car name, model, engine model, first registration,
// plate and chassis number in one or several lines as their lengths need, then the mark block; and the
// sheet of the other inspection kinds, which prints nothing of its own.

#include "recordbook/book_marks.h"
#include "recordbook/record_book_context.h"

namespace lm::recordbook
{

// Line lengths of the sheet's fields by record-book kind.
struct SheetLineLengths {
    int name, model, engine, chassis;
};
SheetLineLengths sheetLineLengths(int kind);

// The first-registration text of the sheet: "20年5月" on sheet kind 7, the era year and month in fixed
// columns ("20" + 10 blanks + " 5") on sheet kind 15.
QString sheetFirstRegistration(const QDate& date, bool monthInvalid, int sheetKind);

// The first line's length of a chassis number split over the sheet's lines: at its first "-" when both
// parts fit the line, else 0 (the first line takes a whole line).
int sheetChassisFirstLength(const QString& chassis, int lineLength);

// Which section a job's inspection kind prints: the statutory sheet, the empty sheet of other
// inspections, or the record book's own section.
enum class SheetChoice { RecordBook, Statutory, Other };
SheetChoice sheetChoice(const RecordBookContext& ctx);

void Print_TenkenHoutei(const RecordBookContext& ctx, MarkTables& tables);
void Print_TenkenSonota(const RecordBookContext& ctx);

} // namespace lm::recordbook
