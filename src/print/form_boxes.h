#pragma once
// The boxes of the pre-printed forms that the program fills in: the weight-tax payment slip
// (自動車重量税納付書) of the registered vehicles and of the light vehicles, and the two compulsory-insurance
// applications (the insurers' standard form and the JA mutual-aid form). Each item's value stands in the box
// of the form that asks for it; the layouts of these forms are generated from the boxes, so that a proof
// print lies on the form and the shop's offsets only fine-tune it.
//
// The regional weight-tax layouts are one form: the national slip, whose boxes keep their places to one
// another; a region's sheet carries it at its own place on the paper, which the region's submission date
// gives.

#include "print/layout_items.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::print
{

struct FormBox {
    QString item;
    QRectF box;       // millimetres on the paper, before the shop's offsets
    double size = 10; // font size (points); a circle's radius in millimetres
    ItemAlign align = ItemAlign::Left;
    bool circle = false; // the item marks its box with a circle round its centre
};

// The boxes of a weight-tax slip layout (a name of weightTaxLayoutNames()), or nothing for another name.
QVector<FormBox> weightTaxFormBoxes(const QString& layoutName);
// The boxes of the insurance application: the JA form or the standard one.
QVector<FormBox> insuranceFormBoxes(bool ja);

// The layout lines of the boxes: each value starts one millimetre inside its box's left edge, ends one
// millimetre inside its right edge (right-aligned items), or marks its centre (circles), on the box's
// middle line.
QStringList formBoxLines(const QVector<FormBox>& boxes);

} // namespace lm::print
