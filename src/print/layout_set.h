#pragma once
// The shipped record-book, periodic-sheet and parts-slip layouts: which files the set holds, how each is
// laid out from the item-name table and the item lists, and the check that holds every shipped layout to
// the names the print code addresses and every item list to its format.
//
// Places are not measured against the pre-printed forms: items flow in columns over the paper, around
// the items that the record-book upgrade puts at fixed places, at the largest font size that lets every
// item fit; the certificate layouts take their places from a table of their own, and the weight-tax slips,
// the insurance applications and the work-instruction sheets stand in the boxes of their forms
// (print/form_boxes.h). The first line of
// each file says so in its text field.
#include "print/form_boxes.h"
#include "print/layout_items.h"

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::print
{

// Ocr: the OCR sheets and the power of attorney; `kind` is their OcrDocument.
enum class ShippedType {
    Book,
    Periodic,
    Slip,
    SlipA4,
    Certificate,
    ECertificate,
    Diagnosis,
    Register,
    WeightTax,
    Insurance,
    Ocr,
    Estimate,
    Chart,          // kind 1: plain paper with its ruled lines, 0: the pre-printed form
    OlderDiagnosis, // the older family's diagnosis sheet
    OlderSchedule,  // the older family's schedule sheet
    Instruction,    // the work-instruction sheet of a form kind (kind) and edition (version)
    DirectMail,     // a postcard side (use 1 the address side, 0 the message side) of `kind` columns
    TackSeal        // the direct mail's label sheet
};

struct ShippedLayout {
    QString name; // layout name, without ".txt"
    ShippedType type = ShippedType::Book;
    int kind = 0;           // `KirokuboKind` whose names the layout holds (0 for a plain periodic sheet); 1
                            // for the JA form of the insurance application
    int use = 0;            // record-book use class 0 to 4
    int version = 4;        // regulation edition 1 to 4 (1 also serves edition 0)
    bool upgraded = false;  // the record-book upgrade runs on this layout when a vehicle inspection prints
    bool statutory = false; // a periodic file of the statutory inspection (点検), not of the others
    QString listName;       // the item list whose names are items here (without ".tbl"), empty for none
    QSizeF paper;           // millimetres
    QStringList pictures;   // the pictures drawn from this layout (without ".gif")
};

// Every layout of the shipped set, in a fixed order.
const QVector<ShippedLayout>& shippedLayouts();
// The shipped layout of that name, or nullptr.
const ShippedLayout* shippedLayout(const QString& name);
// The pre-printed estimate sheet 見積書 on A4. Not part of the shipped set: a shop that prints on its own
// sheets places the layout, and its presence turns the A4 estimate off; a sample is checked like the set.
ShippedLayout estimateSampleLayout();

// The names the layout must hold: the table's names for its document and layout number, then (when
// `listFolder` is given) the lines of its item list.
QVector<LayoutItemName> requiredItemNames(const ShippedLayout& layout, const QString& listFolder);

// The table's names of the layout, each with its alignment and widest value, by name; with
// `listFolder`, the lines of its item list too (marks, left-aligned).
QHash<QString, LayoutItemName> layoutItemTable(const ShippedLayout& layout, const QString& listFolder);

// The widest value (half-width columns) the design of the shipped layout `layoutName` gives the item, or 0
// when the layout is not a shipped one or its table does not name the item. The print layer fits a value
// wider than that into the room.
int layoutValueColumns(const QString& layoutName, const QString& itemName);

// Where an item's value prints, in millimetres: a box as wide as its widest value or its name, whichever
// is wider, starting at X, ending at X or centred on X as the item is aligned, with the room left of it its
// print may move the value into (`leadMm`).
QRectF valueBox(const LayoutItemName& item, double x, double y, double sizePt);

// The boxes of a layout laid out from its form's boxes (the weight-tax slips, the insurance applications,
// the instruction sheets, whose item lists in `listFolder` give their mark cells); nothing for another
// layout. Empty with `error` set when an item list cannot be read.
QVector<FormBox> LayoutSet_FormBoxes(const ShippedLayout& layout, const QString& listFolder, QString& error);

// The bytes of a layout file (CP932, CR LF), from the item lists in `listFolder`. Empty, with `error` set,
// when the list cannot be read or the items do not fit the paper.
QByteArray LayoutSet_Generate(const ShippedLayout& layout, const QString& listFolder, QString& error);
// Writes every layout of the set into `folder`; the problems, empty when all were written.
QStringList LayoutSet_WriteAll(const QString& folder, const QString& listFolder);

// The checks of the shipped data in `folder` (layouts and item lists side by side). Each problem is one
// line that names the file and the item.
QStringList LayoutLint_Layout(const QString& folder, const ShippedLayout& layout);
QStringList LayoutLint_ItemList(const QString& folder, const QString& listName);
QStringList LayoutLint_All(const QString& folder);

// Prints every item's name of the layout in `folder` at its place into a PDF of the layout's paper (a
// name too wide for the rest of the paper is narrowed to fit). A form's layout has its boxes drawn, each
// name narrowed to its box, a mark cell's name set after the cell up to the next box of its row (the
// item lists lie in `folder` too). False with `error` set on failure.
bool LayoutLint_Proof(const QString& folder, const QString& layoutName, const QString& pdfPath,
                      QString& error);

// Whether an item of the certificate layout 保適 is a line item, which carries its width in its fifth value.
bool isCertificateLineItem(const QString& name);

// The estimated width in millimetres of a text at a font size: full-width characters one em, half-width
// ones a little more than half.
double layoutTextWidth(const QString& text, double sizePt);
double layoutTextWidth(int halfWidthColumns, double sizePt);

} // namespace lm::print
