/*
 * Works out how many replaced parts fit in a book's parts column, builds the print list and prints
 * it on the loaded layout. The limit of the book kind goes into PartsList_Build, which puts the
 * note in the list where the column ends, and again into Print_Parts1, which places the note
 * itself when other-check lines have pushed the parts down. PartsSlip_RemainingStart then gives
 * the row from which a separate slip carries on, so its arithmetic must stay in step with both
 * ways of placing the note.
 */
#include "recordbook/parts_list.h"

#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"

namespace lm::recordbook
{

QString partsNote()
{
    return QStringLiteral("その他の部品は別紙参照の事");
}

namespace
{

using Limits = std::array<int, 5>;

// Kinds 0, 1, 2 and 4; the two-wheeled book (3) has no row limit.
Limits limits(int passenger, int goods, int business, int trailer)
{
    return {passenger, goods, business, 0, trailer};
}

// The regulation-edition-1 book knows the limits of four layouts of its own; every other layout has the
// general limits.
Limits edition1Limits(int layout)
{
    switch (layout) {
    case 2:
        return limits(17, 17, 17, 17);
    case 7:
        return limits(15, 10, 8, 8);
    case 9:
        return limits(16, 14, 14, 14);
    case 10:
        return limits(15, 35, 35, 35);
    default:
        return limits(16, 22, 18, 12);
    }
}

Limits bookLimits(int layout, int version)
{
    if (version < 2)
        return edition1Limits(layout);
    switch (layout) {
    case 2:
        return version == 2 || version == 3 ? limits(10, 10, 10, 10) : limits(17, 17, 17, 17);
    case 7:
        return limits(15, 10, 8, 8);
    case 9:
        return limits(16, 14, 14, 14);
    case 10:
    case 14:
        return limits(15, 35, 35, 35);
    case 11:
        return limits(25, 25, 30, 30);
    case 13:
        return limits(12, 12, 12, 12);
    case 15:
    case 18:
        return limits(16, 16, 16, 16);
    case 19:
        return limits(5, 15, 9, 12);
    case 20:
    case 21:
        return limits(14, 14, 14, 9);
    default:
        // For example, a business book (kind 2) on layout 0 holds 9 parts at version 4, 14 at
        // version 3 and 18 at version 2.
        if (version == 4)
            return limits(11, 16, 9, 12);
        if (version == 3)
            return limits(16, 22, 14, 12);
        return limits(16, 22, 18, 12);
    }
}

QString quantityText(double q)
{
    // Print_Parts1 reads this text back as a number to tell filled rows from empty ones. With one
    // decimal, a quantity of 0.04 becomes 0.0 and its row then counts as having no quantity.
    return QStringLiteral(" ") + vb::Format(q, QStringLiteral("##0.0"));
}

} // namespace

Limits PartsLineLimit_For(int layout, int version, int inspectKind, const SheetKinds& kinds)
{
    if (Book_IsRecordBook(inspectKind, kinds))
        return bookLimits(layout, version);
    if (inspectKind == 4 && kinds.sheetKind == 7)
        return limits(10, 11, 11, 11);
    if (inspectKind == 4 && kinds.sheetKind == 15)
        return limits(10, 18, 16, 15);
    // Five zeros, which PartsList_Build and Print_Parts1 both take as no limit.
    return {};
}

PartsList PartsList_Build(const BuhinRec& parts, int limit)
{
    PartsList list;
    for (size_t i = 0; i < parts.区分.size(); ++i) {
        if (parts.区分[i].left(1) != QStringLiteral("A"))
            continue;
        // Counts the rows already in the list, not the source lines, so lines skipped for their
        // mark use up no room.
        const int n = int(list.rows.size());
        // The note goes in once, where the book's column ends; the part that stood there moves down.
        if (limit > 0 && !list.overflow && n == limit) {
            // With a limit of 10, the eleventh part finds n at 10: part 10 is copied to index 10,
            // the note takes index 9 and part 11 lands at index 11. Exactly ten parts get no note.
            list.rows.append(list.rows[n - 1]);
            list.rows[n - 1] = PartsRow{partsNote(), QString()};
            list.overflow = true;
        }
        list.rows.append(PartsRow{vb::StrConv(parts.部品名[i], vb::vbNarrow), quantityText(parts.数量[i])});
    }
    return list;
}

namespace
{

// The name widths of the regulation-edition-1 book.
float edition1Width(int layout, int k)
{
    const auto pick = [k](float p, float g, float b, float t) {
        return k == 0 ? p : k == 1 ? g : k == 2 ? b : k == 4 ? t : 0;
    };
    switch (layout) {
    case 0:
    case 3:
    case 8:
        return pick(50, 50, 50, 35);
    case 2:
        return 36;
    case 7:
        return pick(49, 70, 71, 71);
    case 10:
        return pick(40, 35, 35, 46);
    default:
        return 53;
    }
}

} // namespace

float PartsNameWidth(const PartsColumn& c)
{
    const int k = c.bookKind;
    // Tested first because this book's widths differ: goods on layout 7 get 70 mm instead of 71,
    // and layouts 11, 14 and 15 fall to its default of 53.
    if (c.edition1)
        return edition1Width(c.layout, k);
    if (Book_IsRecordBook(c.inspectKind, c.kinds)) {
        const auto pick = [k](float p, float g, float b, float t, float other) {
            return k == 0 ? p : k == 1 ? g : k == 2 ? b : k == 4 ? t : other;
        };
        switch (c.layout) {
        case 0:
        case 3:
        case 8:
        case 13:
            return pick(50, 50, 50, 35, 0);
        case 2:
            return 36;
        case 7:
            return pick(49, 71, 71, 71, 0);
        case 10:
        case 14:
            return pick(40, 35, 35, 46, 0);
        case 11:
            return pick(46, 46, 46, 31, 0);
        case 15:
        case 18:
            return pick(30, 30, 30, 30, 0);
        default:
            return 53;
        }
    }
    if (c.inspectKind == 4 && c.kinds.sheetKind == 7)
        return k == 0 ? 38 : k == 1 || k == 2 ? 65 : 0;
    return 0;
}

namespace
{

// Prints a text shrunk to the width at the item, with the item's own font size (which stays lowered).
void fit(const QString& item, const QString& text, float width)
{
    int i = 0;
    // The index found here picks the item's font size; without the item nothing is printed.
    if (!print::Layout_FindItem(item, i))
        return;
    print::Print_FitFontSize(item, text, print::loadedLayout().LayoutSize[i], width, 0);
}

QString listNumbered(const QString& stem, int n)
{
    return stem + QStringLiteral("(") + QString::number(n) + QStringLiteral(")");
}

} // namespace

void Print_Parts1(PartsList& list, const PartsColumn& c)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    const float width = PartsNameWidth(c);
    const QString note = partsNote();
    for (int i = 0; i < 50; ++i) {
        // i is the row in the list, n the line on the sheet. After three other-check lines, row 0
        // prints at 部品名(4).
        const int n = i + 1 + c.otherCheckLines;
        QString name = list.row(i).name.trimmed();
        QString quantity = list.row(i).quantity;
        QString item = listNumbered(QStringLiteral("部品名"), n);
        const QString erase = item + QStringLiteral("抹消");
        // Rows past the end of the list come back empty and count as unfilled, as does a part with
        // quantity 0. Layout 15 strikes such a line out; on other layouts the name still prints,
        // without a quantity.
        if (name == note || vb::Val(quantity) != 0) {
            // A layout with an erase item prints only the quantities of filled lines.
            if (hasItem(erase))
                name.clear();
        } else if (c.layout == 15) {
            item = erase;
            name = QString(21, u'=');
        }
        if (hasItem(item)) {
            // The strike line of an earlier row may have left the colour at magenta.
            print::Print_SetColor();
            if (!name.contains(note) && !list.row(i + 1).name.trimmed().isEmpty() && c.limit > 0 &&
                n == c.limit) {
                list.overflow = true;
                name = note;
                quantity.clear();
            }
            fit(item, name, width);
            if (name.contains(note))
                return;
            if (vb::Val(quantity) > 0)
                print::Print_ItemText(listNumbered(QStringLiteral("部品数量"), n), quantity, 1, 0, 0, false);
        }
        // Numbered by list row, so other-check lines do not shift the strike lines as they shift
        // the names.
        const QString strike = QStringLiteral("部品名(抹消線") + QString::number(i + 1) + QStringLiteral(")");
        if (c.strikeLines && hasItem(strike)) {
            print::Print_SetColor(print::kMagenta);
            fit(strike, QString(16, QChar(0xFF0D)), 50);
        }
    }
}

int PartsSlip_RemainingStart(int limit, int otherCheckLines)
{
    // Without other-check lines the list holds the note at limit - 1 and the part it displaced at
    // limit. With them, Print_Parts1 covered a row without moving it: limit 16 and three lines
    // give row 12. The result can be negative when the limit is small; printSheets then starts at
    // row 0.
    return otherCheckLines == 0 ? limit : limit - otherCheckLines - 1;
}

} // namespace lm::recordbook
