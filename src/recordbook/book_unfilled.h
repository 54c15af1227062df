#pragma once
// The items a record book's layout carries that its print leaves empty on that book whatever the job
// holds, each with why: the names the layouts share with texts the print writes elsewhere, the items the
// completion part fills only on other layouts, and the parts lines past the book's parts column.

#include "print/layout_unfilled.h"

#include <QVector>

namespace lm::recordbook
{

// The items no print of the book of layout `layout` (KirokuboKind), record-book kind `use` (0 to 4) and
// regulation edition `version` fills; a name the loaded layout does not carry may be among them.
QVector<print::LayoutUnfilledItem> BookLayout_UnfilledItems(int layout, int use, int version);
// The same for the book's periodic file of the statutory inspection (`statutory`, 点検) or of the others
// (その他の点検): the book's own sections print on it as on the book, and the statutory file is also the
// statutory sheet, whose parts column has no limit.
QVector<print::LayoutUnfilledItem> PeriodicLayout_UnfilledItems(int layout, int use, int version,
                                                                bool statutory);
// Why no print of that book fills `item` (its entry of BookLayout_UnfilledItems); empty where one may: a
// box feeding an item its layout never prints is not offered there.
QString BookLayout_UnprintedReason(int layout, int use, int version, const QString& item);

} // namespace lm::recordbook
