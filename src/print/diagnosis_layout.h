#pragma once
// The shipped layout of the car diagnosis sheet (愛車診断, paper 13): the header of customer, vehicle and
// mileage, the diagnosis block (judgements, a mark and a treatment item per line of the service item
// tables, tyre and pad values, the three other items) and the first line of the schedule block, whose
// later lines the print moves down 4.2 mm each. The fifth value of a text item is its width in mm.

#include "print/layout_items.h"
#include "print/layout_unfilled.h"

#include <QStringList>

namespace lm::print
{

// The item lines of the service item tables SkrItm0(新).tbl and SkrItm1(新).tbl in `folder` (their first
// fields, each name once, in file order).
QStringList diagnosisVisualItems(const QString& folder);
// The names the sheet prints besides the visual items, with their widest values.
QVector<LayoutItemName> diagnosisItemNames();
// The lines of 愛車診断.txt (without line ends) for those visual items.
QStringList diagnosisLayoutLines(const QStringList& visualItems);
// The items of the layout no value the sheets print reaches, with the reason.
QVector<LayoutUnfilledItem> DiagnosisLayout_UnfilledItems();

} // namespace lm::print
