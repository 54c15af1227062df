#pragma once
// The box check of the documents printed on forms: every value a document prints lies inside the box its
// item has on the form (print/form_boxes.h). For the tests of documents that link the print layer.

#include "platform/printer/page_check.h"
#include "print/form_boxes.h"
#include "print/layout_file.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace lm::test
{

// Whether the page draws `text` with all of its ink inside `box`.
inline bool FormBox_DrawnInside(const printer::PrintPage& page, const QString& text, const QRectF& box)
{
    for (const printer::PrintOp& op : page) {
        if (op.kind != printer::PrintOp::Text || op.text != text)
            continue;
        bool inside = true;
        for (const QRectF& ink : printer::Op_InkBoxes(op))
            inside = inside && box.contains(ink);
        if (inside)
            return true;
    }
    return false;
}

// Whether the page draws a circle inside `box`.
inline bool FormBox_CircledInside(const printer::PrintPage& page, const QRectF& box)
{
    for (const printer::PrintOp& op : page)
        if (op.kind == printer::PrintOp::Ellipse &&
            box.contains(QRectF(op.x1 - op.x2, op.y1 - op.x2, 2 * op.x2, 2 * op.x2)))
            return true;
    return false;
}

// What a circle item prints, among the values a check is given.
inline const QString kFormBoxCircled = QStringLiteral("<circle>");

inline QString FormBox_Text(const QString& item, const QString& text, const QRectF& box)
{
    return QStringLiteral("%1 \"%2\" is not inside its box (%3, %4) - (%5, %6)")
        .arg(item, text)
        .arg(box.left())
        .arg(box.top())
        .arg(box.right())
        .arg(box.bottom());
}

inline ::testing::AssertionResult FormBox_Result(const QStringList& faults)
{
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(u'\n').toStdString();
}

// Every value printed (item, text; kFormBoxCircled for a circle) lies inside its item's box of the form,
// and every item the document prints has a box.
inline ::testing::AssertionResult ValuesInTheirBoxes(const printer::PrintPage& page,
                                                     const QVector<std::pair<QString, QString>>& printed,
                                                     const QVector<print::FormBox>& boxes)
{
    QHash<QString, QRectF> boxOf;
    for (const print::FormBox& b : boxes)
        boxOf.insert(b.item, b.box);
    QStringList faults;
    for (const auto& [item, text] : printed) {
        if (text.trimmed().isEmpty())
            continue;
        if (!boxOf.contains(item)) {
            faults << item + QStringLiteral(": no box on the form");
            continue;
        }
        const QRectF box = boxOf.value(item);
        const bool ok =
            text == kFormBoxCircled ? FormBox_CircledInside(page, box) : FormBox_DrawnInside(page, text, box);
        if (!ok)
            faults << FormBox_Text(item, text, box);
    }
    return FormBox_Result(faults);
}

// The items of the loaded layout at which a text op was set: the op starts at the item's place, ends there
// (right-aligned) or is centred on it. Offsets none. A text the print set smaller than its item's size to
// fit it stands lower, by at most the fitting's step (a twentieth of a millimetre a quarter point) from the
// item's size down to its own.
inline QStringList FormBox_ItemsOf(const printer::PrintOp& op)
{
    const print::LoadedLayout& l = print::loadedLayout();
    const double width = printer::measureTextWidth(op.style, op.text);
    const auto near = [](double a, double b) { return qAbs(a - b) < 0.05; };
    QStringList items;
    for (int i = 1; i <= l.LayoutCount; ++i) {
        const double smaller = i < l.LayoutSize.size() ? l.LayoutSize[i] - op.style.fontSize : 0;
        const bool atRow = near(op.y1, l.LayoutY[i]) || (smaller > 0 && op.y1 > l.LayoutY[i] &&
                                                         op.y1 < l.LayoutY[i] + smaller * 0.2 + 0.05);
        if (atRow && (near(op.x1, l.LayoutX[i]) || near(op.x1 + width, l.LayoutX[i]) ||
                      near(op.x1 + width / 2, l.LayoutX[i])))
            items << l.LayoutName[i].trimmed();
    }
    return items;
}

// Every text on the page was set at an item of the loaded layout and lies, with all of its ink, inside
// that item's box of the form: a document whose values are read from its layout prints each in its box
// when the layout stands on the form.
inline ::testing::AssertionResult TextsInTheirItemsBoxes(const printer::PrintPage& page,
                                                         const QVector<print::FormBox>& boxes)
{
    QHash<QString, QRectF> boxOf;
    for (const print::FormBox& b : boxes)
        boxOf.insert(b.item, b.box);
    QStringList faults;
    for (const printer::PrintOp& op : page) {
        if (op.kind != printer::PrintOp::Text || op.text.trimmed().isEmpty())
            continue;
        const QStringList items = FormBox_ItemsOf(op);
        if (items.isEmpty()) {
            faults
                << QStringLiteral("\"%1\" at (%2, %3) is set at no item").arg(op.text).arg(op.x1).arg(op.y1);
            continue;
        }
        bool inside = false;
        for (const QString& item : items) {
            if (!boxOf.contains(item))
                continue;
            bool all = true;
            for (const QRectF& ink : printer::Op_InkBoxes(op))
                all = all && boxOf.value(item).contains(ink);
            inside = inside || all;
        }
        if (!inside)
            faults << FormBox_Text(items.join(u'/'), op.text, boxOf.value(items.first()));
    }
    return FormBox_Result(faults);
}

} // namespace lm::test
