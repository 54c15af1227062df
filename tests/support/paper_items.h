#pragma once
// What the paper checks cannot see unless it is drawn: the items of a layout a document's fills drew at
// (the device's watch, printer::PrintWatch::drawn), counted against the items the layout lays out, and the
// values a reader needs whole (a number, a date, a plate, a chassis number) drawn whole rather than cut to
// their room.

#include "base/era_dates.h"
#include "platform/printer/print_device.h"
#include "print/layout_file.h"
#include "print/layout_index.h"
#include "print/layout_set.h"
#include "print/layout_unfilled.h"
#include "print/print_cuts.h"
#include "support/print_watch.h"

#include <QHash>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace lm::test
{

// A text a print put down at an item of the loaded layout: the item and the place of its text op on the
// device's pages.
struct DrawnText {
    int item = 0;
    qsizetype page = 0, op = 0;
};

// The names of the loaded layout's items the print draws at on `device` while it lives; one made while
// another lives watches beside it (a print's own items among a whole run's). It also notes where each
// item's text lies on the device's pages (`texts`, until `clearTexts`).
class DrawnItems
{
public:
    explicit DrawnItems(printer::PrintDevice& device)
        : watch_(device, DrawWatch([this, &device](int item) {
                     drawn_.insert(print::loadedLayout().LayoutName.value(item).trimmed());
                     // The item's text is the next op drawn on the page being drawn.
                     if (!device.pages().isEmpty())
                         texts_.append({item, device.pages().size() - 1, device.pages().last().size()});
                 }))
    {
    }
    DrawnItems(const DrawnItems&) = delete;
    DrawnItems& operator=(const DrawnItems&) = delete;

    const QSet<QString>& names() const { return drawn_; }
    void clear() { drawn_.clear(); }
    const QVector<DrawnText>& texts() const { return texts_; }
    void clearTexts() { texts_.clear(); }

private:
    QSet<QString> drawn_;
    QVector<DrawnText> texts_;
    DeviceWatch watch_; // last: it ends first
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
                                                     qsizetype unfilled)
{
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << document.toStdString() << ": " << c.drawn() << " of " << c.laidOut << " items drawn"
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
    return DrawnCount_Failure(c, document, unfilled.size());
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

// Values longer than their items may hold (the longest an older database holds): each is drawn whole, or
// its cut is noted for the print's confirmation (print/print_cuts.h), never cut unsaid. A value over
// several lines is noted by what its last line was given, the tail of the value; one printed with a mark
// or a word beside it by the whole text given.
inline ::testing::AssertionResult ValuesWholeOrNamed(const QVector<printer::PrintPage>& pages,
                                                     const QStringList& values, const QString& document)
{
    QStringList unsaid;
    for (const QString& value : values) {
        if (ValuesDrawnWhole(pages, {value}, document))
            continue;
        const QVector<print::PrintCut>& cuts = print::PrintCuts_Noted();
        if (std::none_of(cuts.begin(), cuts.end(), [&](const print::PrintCut& c) {
                const QString given = c.value.trimmed();
                const QString v = value.trimmed();
                return !given.isEmpty() && (v.endsWith(given) || given.contains(v));
            }))
            unsaid << value;
    }
    if (unsaid.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << document.toStdString()
           << ": cut and not named: " << unsaid.join(QStringLiteral(" | ")).toStdString();
}

// The numbers drawn on each page, in the order drawn: every run of digits of every text (full-width
// digits too), thousands separators kept within the run.
inline QVector<QVector<qint64>> NumbersDrawn(const QVector<printer::PrintPage>& pages)
{
    QVector<QVector<qint64>> out;
    for (const printer::PrintPage& page : pages) {
        QVector<qint64> numbers;
        for (const printer::PrintOp& op : page) {
            if (op.kind != printer::PrintOp::Text)
                continue;
            const QString text = op.text.normalized(QString::NormalizationForm_KC);
            QString run;
            for (qsizetype i = 0; i <= text.size(); ++i) {
                const bool digit = i < text.size() && text.at(i).isDigit();
                const bool separator = i < text.size() && text.at(i) == u',' && !run.isEmpty() &&
                                       i + 1 < text.size() && text.at(i + 1).isDigit();
                if (digit) {
                    run += text.at(i);
                } else if (!separator && !run.isEmpty()) {
                    numbers.append(run.toLongLong());
                    run.clear();
                }
            }
        }
        out.append(numbers);
    }
    return out;
}

// Every one of `dates` is drawn whole on the pages: its year (the era's, the Western or its last two
// digits), month and day as whole numbers one after another, in one text ("令和10年12月28日",
// "R10.12.28") or over texts drawn one after another (a date the layout spreads over its 年, 月 and 日
// items). A date cut to its room loses its day or more, and is named.
inline ::testing::AssertionResult DatesDrawnWhole(const QVector<printer::PrintPage>& pages,
                                                  const QVector<QDate>& dates, const QString& document)
{
    const QVector<QVector<qint64>> drawn = NumbersDrawn(pages);
    QStringList cut;
    for (const QDate& date : dates) {
        const qint64 years[3] = {Wareki_Format(date, QStringLiteral("e")).toLongLong(), date.year(),
                                 date.year() % 100};
        const auto onPage = [&](const QVector<qint64>& n) {
            for (qsizetype i = 0; i + 2 < n.size(); ++i)
                if (std::find(std::begin(years), std::end(years), n[i]) != std::end(years) &&
                    n[i + 1] == date.month() && n[i + 2] == date.day())
                    return true;
            return false;
        };
        if (std::none_of(drawn.begin(), drawn.end(), onPage))
            cut << date.toString(Qt::ISODate);
    }
    if (cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << document.toStdString()
           << ": dates not drawn whole: " << cut.join(QStringLiteral(" | ")).toStdString();
}

// Every value drawn ending at its item (right-aligned at the item's X), and every one its print moves left
// of its item (the N form of a brake limit), starts no further left than the room the design of the
// shipped layout `layoutName` keeps for the item's widest value: laid out as a value that starts at its
// item, such a value runs back over the item on its left. (A value centred on its item is not held here.)
// `listFolder` holds the item lists whose lines are items of the layout. Checked on the texts `drawn` noted
// on `pages`.
inline ::testing::AssertionResult ValuesKeepToTheirRoom(const DrawnItems& drawn,
                                                        const QVector<printer::PrintPage>& pages,
                                                        const QString& layoutName, const QString& listFolder)
{
    const print::ShippedLayout* shipped = print::shippedLayout(layoutName);
    if (!shipped)
        return ::testing::AssertionFailure() << layoutName.toStdString() << " is no shipped layout";
    const QHash<QString, print::LayoutItemName> table = print::layoutItemTable(*shipped, listFolder);
    const print::LoadedLayout& l = print::loadedLayout();
    constexpr double kSlack = 0.05;
    QStringList faults;
    for (const DrawnText& t : drawn.texts()) {
        if (t.page >= pages.size() || t.op >= pages[t.page].size() || t.item >= l.LayoutName.size())
            continue;
        const printer::PrintOp& op = pages[t.page][t.op];
        if (op.kind != printer::PrintOp::Text)
            continue;
        const double x = l.LayoutX[t.item];
        const double right = op.x1 + printer::measureTextWidth(op.style, op.text);
        if (op.x1 > x - kSlack || qAbs((op.x1 + right) / 2 - x) <= kSlack)
            continue; // a value that starts at its item or right of it, or one centred on it
        const QString name = l.LayoutName[t.item].trimmed();
        print::LayoutItemName value =
            table.value(name, print::LayoutItemName{name, print::LayoutDoc::Marks, 2});
        value.name.clear();
        const QRectF room = print::valueBox(value, x, l.LayoutY[t.item], l.LayoutSize[t.item]);
        if (op.x1 < room.left() - kSlack)
            faults << QStringLiteral("%1: 「%2」 from %3 mm, its room from %4 mm")
                          .arg(name, op.text)
                          .arg(op.x1, 0, 'f', 1)
                          .arg(room.left(), 0, 'f', 1);
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    faults.removeDuplicates();
    return ::testing::AssertionFailure()
           << layoutName.toStdString() << ": values starting left of their items run past their room: "
           << faults.join(QStringLiteral(" | ")).toStdString();
}

} // namespace lm::test
