#pragma once
// The remaining tyre tread and lining thickness of the job's inspection record at the wheel items of the
// record book: single values, inner and outer values of double tyres in a fixed-pitch field, and on
// layout 14 one value per axle with a ring at the side of the smallest.

#include "recordbook/record_book_context.h"

#include <QString>

namespace lm::recordbook
{

// The position text "(前前左)" of wheel 0-7 into `pos`; returns "" when the wheel's axle exists, the
// not-applicable text when it does not (and for any other wheel number, leaving `pos` alone).
QString WheelPos_Text(const RecordBookContext& ctx, int wheel, QString& pos);

// The inner or outer value of a double tyre in a field of `width` characters: the mark at its left end,
// the value ending at its right end.
QString markedField(const QString& mark, const QString& value, int width);

void Print_TyreTread(const RecordBookContext& ctx);
void Print_Lining(const RecordBookContext& ctx);

} // namespace lm::recordbook
