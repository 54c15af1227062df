#pragma once
// Fits a value typed on the result screen to the numeric type of the column it will be stored in.

#include <QVariant>

namespace lm::measure
{

// Field-type codes: 2 Byte, 3 Integer, 4 Long, 5 Currency, 6 Single, 7 Double, 20 Decimal; any other
// code converts nothing. A value that converts is returned as it was; one that does not becomes the
// nearest value that does (the type's limit on its side, or 0 for a text that is no number), after an
// information box "データ型エラー！" that names both values.
QVariant Result_RangeFix(const QVariant& value, int fieldType);

} // namespace lm::measure
