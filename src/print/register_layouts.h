#pragma once
// The places of the shipped issue-register layouts (台帳(標準), 台帳(様式1) to 台帳(様式7), 台帳(北海道)):
// every item of the layout's names at its place in the first row or on the sheet, and the register
// parameters 支庁情報1 to 3 (20 rows of 10 mm). 台帳(様式1) and 台帳(様式2) are loaded scaled by 1.13 and
// 1.15, so their parameter values are written such that they read 10 mm, 8 and 10 characters once
// scaled; 台帳(様式1)'s columns are those of the frame it draws.

#include "print/layout_unfilled.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::print
{

// The lines of <layoutName>.txt, without line ends; empty, with `error` naming the item, when a name of
// the layout has no place.
QStringList registerLayoutLines(const QString& layoutName, QString& error);

// The items of the register layout (as the register screen names it: "F-610" is 台帳(標準)) that no row,
// subtotal or frame prints, with the reason.
QVector<LayoutUnfilledItem> RegisterLayout_UnfilledItems(const QString& layoutName);

} // namespace lm::print
