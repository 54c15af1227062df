#pragma once
// The shipped layouts of direct mail: the postcards' address side (DM表面(縦1列), DM表面(縦2列)) and
// message side (DM裏面(…)) on continuous postcard forms of one or two postcards a row, each position
// with its own items ("(左)宛名1", "(右)宛名1"), and the label sheet タックシール (two columns of six
// labels, the places of a label's texts relative to its corner).

#include "print/layout_items.h"

#include <QSizeF>
#include <QStringList>

namespace lm::print
{

// The postcard layouts' names: the address side (front) or the message side, one or two columns.
QString dmCardLayoutName(bool front, int columns);
// The paper of a postcard form of one or two columns, mm.
QSizeF dmCardPaper(int columns);
// The names the layout prints and its lines.
QVector<LayoutItemName> dmCardItemNames(bool front, int columns);
QStringList dmCardLayoutLines(bool front, int columns);

// The label sheet's layout name, the names it prints and its lines.
QString tackSealLayoutName();
QVector<LayoutItemName> tackSealItemNames();
QStringList tackSealLayoutLines();

} // namespace lm::print
