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
//
// The work-instruction sheet is the program's own A3 form of a record-book kind: its header (order,
// dates, mileage, the user and the vehicle's number, the workshop's lines where its stamp goes), the
// inspection table with a mark cell per item and the special-structure, other and advice rows, the
// requester, the instruction list, the certificate data and, at its foot, the remarks, the requests
// and the replaced parts. The default items stand where the instruction screen would add them.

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
    bool mark = false;   // the item is one character (a mark, a "○") centred in its box
};

// The boxes of a weight-tax slip layout (a name of weightTaxLayoutNames()), or nothing for another name.
QVector<FormBox> weightTaxFormBoxes(const QString& layoutName);
// The boxes of the insurance application: the JA form or the standard one.
QVector<FormBox> insuranceFormBoxes(bool ja);

// The boxes of a work-instruction sheet of a record-book kind (0 to 4) and regulation edition, with a
// mark cell for each item of its item list (`markItems`, in the list's order). The default items keep
// the places of their lines (instructionFixedLines).
QVector<FormBox> instructionFormBoxes(int kind, int version, const QStringList& markItems);
// The default item lines the shipped sheet holds, as the instruction screen would add them, once each.
QStringList instructionFixedLines(int kind, int version);

// The widest value in half-width columns that fits a box at its font size between its insets (a mark's
// cell whole).
int formBoxColumns(const FormBox& box);

// The X of a box's item in its layout line (see formBoxLines).
double formBoxX(const FormBox& box);

// The layout lines of the boxes: each value starts one millimetre inside its box's left edge, ends one
// millimetre inside its right edge (right-aligned items), stands centred (marks) or marks its centre
// (circles), on the box's middle line.
QStringList formBoxLines(const QVector<FormBox>& boxes);

} // namespace lm::print
