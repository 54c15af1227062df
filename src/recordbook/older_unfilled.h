#pragma once
// The items an edition-1 record book's layout carries that its print leaves empty on that book whatever the
// job holds, each with why.

#include "print/layout_unfilled.h"

#include <QString>
#include <QVector>

namespace lm::print
{
struct ShippedLayout;
}

namespace lm::recordbook::older
{

// The items no print of the edition-1 book `layout` fills, with the shipped item lists in `listFolder`; a
// name the loaded layout does not carry may be among them.
QVector<print::LayoutUnfilledItem> OlderLayout_UnfilledItems(const print::ShippedLayout& layout,
                                                             const QString& listFolder);

} // namespace lm::recordbook::older
