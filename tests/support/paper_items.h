#pragma once
// What the paper checks cannot see unless it is drawn: the items of a layout a document's fills drew at
// (print/layout_index.h, Layout_DrawWatch), counted against the items the layout lays out, and the values
// a reader needs whole (a number, a date, a plate, a chassis number) drawn whole rather than cut to their
// room.

#include "platform/printer/print_device.h"
#include "print/layout_file.h"
#include "print/layout_index.h"
#include "print/layout_unfilled.h"

#include <QSet>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace lm::test
{

// The names of the loaded layout's items the print draws at while it lives.
class DrawnItems
{
public:
    DrawnItems()
    {
        print::Layout_DrawWatch() = [this](int item) {
            drawn_.insert(print::loadedLayout().LayoutName.value(item).trimmed());
        };
    }
    ~DrawnItems() { print::Layout_DrawWatch() = nullptr; }
    DrawnItems(const DrawnItems&) = delete;
    DrawnItems& operator=(const DrawnItems&) = delete;

    const QSet<QString>& names() const { return drawn_; }
    void clear() { drawn_.clear(); }

private:
    QSet<QString> drawn_;
};

// The names of the items the loaded layout lays out, once each.
inline QSet<QString> LayoutItems_Names()
{
    const print::LoadedLayout& l = print::loadedLayout();
    QSet<QString> names;
    for (int i = 1; i <= l.LayoutCount && i < l.LayoutName.size(); ++i)
        names.insert(l.LayoutName[i].trimmed());
    return names;
}

// The loaded layout's items the fills drew, counted against those it lays out: the items the layout's own
// code names as filled by no print (`unfilled`, each with its reason) are left out of the count; each must
// be in the layout and stay undrawn (`stale` names those that are not), so that the list neither goes stale
// nor hides an item a print has come to fill.
struct DrawnCount {
    qsizetype laidOut = 0;
    QStringList missing, stale;
    qsizetype drawn() const { return laidOut - missing.size(); }
};
inline DrawnCount DrawnItems_Count(const QSet<QString>& drawn,
                                   const QVector<print::LayoutUnfilledItem>& unfilled)
{
    QSet<QString> laidOut = LayoutItems_Names();
    DrawnCount c;
    for (const print::LayoutUnfilledItem& u : unfilled) {
        if (!laidOut.remove(u.item) || drawn.contains(u.item))
            c.stale << u.item;
    }
    for (const QString& name : laidOut)
        if (!drawn.contains(name))
            c.missing << name;
    std::sort(c.missing.begin(), c.missing.end());
    c.laidOut = laidOut.size();
    return c;
}
// The failure that names the count, the items not drawn and the stale list.
inline ::testing::AssertionResult DrawnCount_Failure(const DrawnCount& c, const QString& document,
                                                     const std::string& reached, qsizetype unfilled)
{
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << document.toStdString() << ": " << c.drawn() << " of " << c.laidOut << " items drawn" << reached
            << " (" << unfilled << " filled by no print)";
    if (!c.missing.isEmpty())
        failure << "; not drawn: " << c.missing.join(QStringLiteral(" | ")).toStdString();
    if (!c.stale.isEmpty())
        failure << "; listed as filled by no print but drawn or not laid out: "
                << c.stale.join(QStringLiteral(" | ")).toStdString();
    return failure;
}

// The count of the loaded layout's items drawn is the count it lays out: every item took a value, a mark or
// a figure in one of the document's fills, but those listed as filled by no print. The items not drawn are
// named.
inline ::testing::AssertionResult EveryItemDrawn(const QSet<QString>& drawn, const QString& document,
                                                 const QVector<print::LayoutUnfilledItem>& unfilled = {})
{
    const DrawnCount c = DrawnItems_Count(drawn, unfilled);
    if (c.missing.isEmpty() && c.stale.isEmpty())
        return ::testing::AssertionSuccess();
    return DrawnCount_Failure(c, document, {}, unfilled.size());
}

// At least `floor` of the loaded layout's items were drawn, those listed as filled by no print aside (each
// must stay undrawn, as for EveryItemDrawn): the count a document's fills have reached, held while the rest
// is still to be reached. The items not drawn are named.
inline ::testing::AssertionResult ItemsDrawnAtLeast(const QSet<QString>& drawn, const QString& document,
                                                    int floor,
                                                    const QVector<print::LayoutUnfilledItem>& unfilled = {})
{
    const DrawnCount c = DrawnItems_Count(drawn, unfilled);
    if (c.drawn() >= floor && c.stale.isEmpty())
        return ::testing::AssertionSuccess();
    return DrawnCount_Failure(c, document, ", " + std::to_string(floor) + " reached before", unfilled.size());
}

// Every item of the loaded layout whose name starts with one of `stems` was drawn: the parts of a layout a
// document's fills must reach, named.
inline ::testing::AssertionResult ItemsDrawn(const QSet<QString>& drawn, const QStringList& stems,
                                             const QString& document)
{
    QStringList missing;
    int laidOut = 0;
    for (const QString& name : LayoutItems_Names()) {
        if (std::none_of(stems.begin(), stems.end(), [&](const QString& s) { return name.startsWith(s); }))
            continue;
        ++laidOut;
        if (!drawn.contains(name))
            missing << name;
    }
    if (missing.isEmpty())
        return ::testing::AssertionSuccess();
    std::sort(missing.begin(), missing.end());
    return ::testing::AssertionFailure()
           << document.toStdString() << ": " << (laidOut - missing.size()) << " of " << laidOut
           << " items of " << stems.join(QStringLiteral(", ")).toStdString()
           << " drawn; not drawn: " << missing.join(QStringLiteral(" | ")).toStdString();
}

// Every one of `values` (numbers, dates, plates, chassis numbers at their widest) is drawn whole on the
// pages, in one text or over texts drawn one after another (a value the layout spreads over two items):
// none was cut to fit its room.
inline ::testing::AssertionResult ValuesDrawnWhole(const QVector<printer::PrintPage>& pages,
                                                   const QStringList& values, const QString& document)
{
    // Compared in one width (a document may print a plate in full-width characters), without blanks and
    // thousands separators.
    const auto plain = [](const QString& text) {
        return text.normalized(QString::NormalizationForm_KC).remove(u' ').remove(u',');
    };
    QStringList drawn;
    for (const printer::PrintPage& page : pages) {
        QString run;
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Text)
                run += plain(op.text);
        drawn << run;
    }
    QStringList cut;
    for (const QString& value : values)
        if (std::none_of(drawn.begin(), drawn.end(),
                         [&](const QString& run) { return run.contains(plain(value)); }))
            cut << value;
    if (cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << document.toStdString()
           << ": not drawn whole: " << cut.join(QStringLiteral(" | ")).toStdString();
}

} // namespace lm::test
