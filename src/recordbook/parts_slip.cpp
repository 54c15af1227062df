/*
 * Prints the parts that did not fit in the book, or the whole list, on a separate slip, either a
 * preprinted form or a blank A4 sheet whose frames and labels are drawn too. SlipHead_Of gathers
 * the head values from the record-book context, and both print functions load their layout and
 * hand printSheets one callback for the head and one for a parts line. The layout has to be loaded
 * first, because the lines per sheet and the field widths are read from its items. The document is
 * ended after the last sheet.
 */
#include "recordbook/parts_slip.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/layout_items.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"

#include <functional>

namespace lm::recordbook
{

namespace
{

bool slipHasItem(const QString& name)
{
    int i = 0;
    return print::Layout_FindItem(name, i);
}

QString numbered(const QString& stem, int n)
{
    return stem + QStringLiteral("(") + QString::number(n) + QStringLiteral(")");
}

void clipSlip(const QString& item, const QString& text, int align)
{
    print::Print_ItemClip(item, text, 0, align, 0, 0, false);
}

// How many parts lines one sheet of the loaded slip layout holds.
int linesPerSheet()
{
    // Counts upwards from 部品名(1) and stops at the first number the layout lacks, so a gap in the
    // numbering ends the sheet there.
    int n = 0;
    while (slipHasItem(numbered(QStringLiteral("部品名"), n + 1)))
        ++n;
    return n;
}

// The parts from startRow on, without note rows, each sheet after the first on a new page with its head
// again. Lines count from 1 on every sheet.
void printSheets(const PartsList& list, int startRow, const std::function<void()>& head,
                 const std::function<void(int line, const PartsRow&)>& line)
{
    QVector<PartsRow> rows;
    // A start below 0 is raised to 0. Note rows are dropped before paging, so they leave no blank
    // line on the slip and do not count towards a sheet.
    for (int i = qMax(0, startRow); i < list.rows.size(); ++i)
        if (list.rows[i].name != partsNote())
            rows.append(list.rows[i]);
    const int perSheet = linesPerSheet();
    // The head prints even when no parts remain or the layout has no parts lines.
    head();
    if (perSheet == 0)
        return;
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0 && i % perSheet == 0) {
            print::Print_NewPage();
            head();
        }
        line(i % perSheet + 1, rows[i]);
    }
}

int eraYear(const QDate& d)
{
    // Text that yields no number gives 0, which the callers take as a date without an era year.
    return vb::ValInt(Wareki_Format(d, QStringLiteral("e"))).value_or(0);
}

void numberAt(const QString& item, const QString& value)
{
    // Zero or empty values print nothing, leaving the form's space blank.
    if (vb::Val(value) > 0)
        print::Print_ItemText(item, FormatPattern(0, vb::Val(value)), 1, 0, 0, false);
}

void preprintedHead(const SlipHead& h)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (!h.noPlates)
        clipSlip(QStringLiteral("車両登録番号"), h.RegNoText, 0);
    if (h.firstRegistration.isValid()) {
        numberAt(QStringLiteral("初度登録(年)"), Wareki_Format(h.firstRegistration, QStringLiteral("e")));
        // The year is still printed when the month is marked invalid.
        if (!h.firstRegMonthInvalid)
            numberAt(QStringLiteral("初度登録(月)"), QString::number(h.firstRegistration.month()));
    }
    if (h.reception.isValid()) {
        numberAt(QStringLiteral("入庫年月日(年)"), Wareki_Format(h.reception, QStringLiteral("e")));
        numberAt(QStringLiteral("入庫年月日(月)"), QString::number(h.reception.month()));
        numberAt(QStringLiteral("入庫年月日(日)"), QString::number(h.reception.day()));
    }
    clipSlip(QStringLiteral("型式"), h.model, 0);
    clipSlip(QStringLiteral("車名"), h.CarNameText, 0);
    // The last line of the name and of the address takes the whole rest, fitted to its item.
    const QStringList user = textLines(h.user, 21, 2), address = textLines(h.address, 21, 3);
    // value(p) gives an empty text past the end, so a name that needs one line leaves the second
    // one empty.
    for (int p = 0; p < 2; ++p)
        clipSlip(QStringLiteral("使用者氏名") + QString::number(p + 1), user.value(p), 0);
    clipSlip(QStringLiteral("原動機の型式"), h.engine, 0);
    clipSlip(QStringLiteral("車台番号"), h.chassis, 0);
    for (int p = 0; p < 3; ++p)
        clipSlip(QStringLiteral("使用者住所") + QString::number(p + 1), address.value(p), 0);
}

// "平成20年" and, where they apply, "3月" and "5日".
QString eraDateText(const QDate& d, bool month, bool day)
{
    // An invalid date, or one without an era year, gives an empty text rather than a partial date.
    if (!d.isValid() || eraYear(d) <= 0)
        return {};
    QString t = ImDate_Format(d, QStringLiteral("ggge年"));
    if (month) {
        t += ImDate_Format(d, QStringLiteral("m月"));
        // The day is added inside the month's branch, so asking for a day without a month gives
        // the year alone.
        if (day)
            t += ImDate_Format(d, QStringLiteral("d日"));
    }
    return t;
}

// The width a field's value has on the blank A4 slip: from the rule right of its label to the box's
// right side, less a millimetre each side; 0 when the layout does not draw the field's box.
float fieldWidth(const QString& field)
{
    const QString rule = QStringLiteral("横線1(") + field + QStringLiteral(")");
    const QString box = QStringLiteral("外枠2(") + field + QStringLiteral(")");
    if (!slipHasItem(rule) || !slipHasItem(box))
        return 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, size = 0;
    print::Layout_ItemPos(rule, x1, y1, size);
    print::Layout_ItemPos(box, x2, y2, size);
    // With the rule at 40 mm and the box's right side at 100 mm, the value gets 58 mm. A box
    // narrower than the margins gives 0, which inBox treats like a missing box.
    return qMax(0.0f, x2 - x1 - 2);
}

// A field's value centred in its box and kept to the box (set smaller, cut only below the smallest size),
// so that a long value never runs over the labels of its own or the next field.
void inBox(const QString& field, const QString& text)
{
    int i = 0;
    if (!print::Layout_FindItem(field, i))
        return;
    const float width = fieldWidth(field);
    if (width <= 0) {
        clipSlip(field, text, 2);
        return;
    }
    // Set smaller to stay within the box before it is cut, the cut named.
    float size = print::loadedLayout().LayoutSize[i];
    // Works on a copy of the font size, so a long value on one sheet does not lower the layout's
    // size for the head of the next sheet.
    print::Print_FitFontSize(field, text, size, width, print::AlignCenter);
}

void blankA4Head(const SlipHead& h)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    print::Print_ItemClip(QStringLiteral("項目名(タイトル)"), QStringLiteral("交 換 部 品 票"), 0, 2, 0, 0,
                          true);
    // Frames, rules and labels are drawn for the fields first; the values follow below, each
    // placed by its own item.
    for (const QString& field : print::partsSlipA4Fields()) {
        // The two items mark opposite ends of a box or line, so nothing is drawn unless the layout
        // has both. The stems end in an open bracket, which is closed after the field name.
        const auto pair = [&field](const QString& a, const QString& b, bool box) {
            const QString first = a + field + QStringLiteral(")");
            const QString second = b + field + QStringLiteral(")");
            if (!slipHasItem(first) || !slipHasItem(second))
                return;
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0, size = 0;
            print::Layout_ItemPos(first, x1, y1, size);
            print::Layout_ItemPos(second, x2, y2, size);
            if (box)
                print::Print_Box(x1, y1, x2, y2, false);
            else
                print::Print_Line(x1, y1, x2, y2, false);
        };
        pair(QStringLiteral("外枠1("), QStringLiteral("外枠2("), true);
        pair(QStringLiteral("横線1("), QStringLiteral("横線2("), false);
        // Item names keep any L or R of the field name, but the printed label drops them: a field
        // 車名L would be labelled 車名.
        QString label = field;
        label.remove(u'L').remove(u'R');
        clipSlip(QStringLiteral("項目名(") + field + QStringLiteral(")"), label, 2);
    }
    if (!h.noPlates)
        inBox(QStringLiteral("登録番号"), h.RegNoText);
    if (h.firstRegistration.isValid() && eraYear(h.firstRegistration) > 0) {
        QString t = ImDate_Format(h.firstRegistration, QStringLiteral("ggge年"));
        if (!h.firstRegMonthInvalid)
            t += ImDate_Format(h.firstRegistration, QStringLiteral("m月"));
        inBox(QStringLiteral("初度登録"), t);
    }
    inBox(QStringLiteral("入庫日"), eraDateText(h.reception, true, true));
    // The maintenance date and the chief stay off the slip until the head says the maintenance was
    // saved, even if values are present.
    if (h.maintSaved) {
        inBox(QStringLiteral("整備日"), eraDateText(h.maintenance, true, true));
        inBox(QStringLiteral("整備者"), h.chief);
    }
    inBox(QStringLiteral("車名"), h.CarNameText);
    inBox(QStringLiteral("型式"), h.model);
    inBox(QStringLiteral("お客様名"), h.user);
    inBox(QStringLiteral("エンジン"), h.engine);
    inBox(QStringLiteral("車台番号"), h.chassis);
    int i = 0;
    if (print::Layout_FindItem(QStringLiteral("お客様住所"), i)) {
        // The address is fitted to its box like the other values, but falls back to 145 mm where
        // the layout draws no box for it.
        const float width = fieldWidth(QStringLiteral("お客様住所"));
        print::Print_FitFontSize(QStringLiteral("お客様住所"), h.address.trimmed(),
                                 print::loadedLayout().LayoutSize[i], width > 0 ? width : 145, 2);
    }
}

} // namespace

SlipHead SlipHead_Of(const RecordBookContext& c, bool withMaintenance)
{
    // Years up to 1900 count as no date, which covers the Visual Basic zero date of 1899-12-30. An
    // invalid date has year 0 and ends up the same way. The head functions then skip the date or
    // print it empty.
    const auto date = [](const QDateTime& d) { return d.date().year() > 1900 ? d.date() : QDate(); };
    SlipHead h;
    h.RegNoText = c.RegNoText;
    h.noPlates = c.CurChukoShinki;
    h.CarNameText = c.CarNameText;
    h.model = c.carModel.型式;
    h.engine = c.carModel.原動機型式;
    h.chassis = c.sharyo.車台番号;
    h.firstRegistration = date(c.sharyo.初度登録);
    h.firstRegMonthInvalid = c.sharyo.初度登録月無効 != 0;
    h.reception = date(c.kokyaku.受付日[0]);
    h.user = c.kokyaku.使用者;
    h.address = c.kokyaku.使用者住所;
    // Without maintenance these three fields keep the defaults of SlipHead.
    if (withMaintenance) {
        h.maintenance = date(c.kensa.整備日);
        h.chief = c.kensa.整備主任者;
        // Bit 0x80 of the progress word decides whether blankA4Head prints the maintenance fields;
        // preprintedHead does not use them.
        h.maintSaved = (uint32_t(c.index.進捗状況1) & 0x80u) != 0;
    }
    return h;
}

bool Print_PartsSlip(const PartsList& list, int startRow, const SlipHead& head)
{
    // Has to come before printSheets, which counts the parts lines of whichever layout is loaded.
    print::Layout_Load(QStringLiteral("部品票"), false);
    printSheets(
        list, startRow, [&head] { preprintedHead(head); },
        [](int k, const PartsRow& r) {
            clipSlip(numbered(QStringLiteral("部品名"), k), r.name, 0);
            clipSlip(numbered(QStringLiteral("部品数量"), k), r.quantity, 0);
        });
    return print::Print_EndDoc();
}

bool Print_PartsSlipA4(const PartsList& list, int startRow, const SlipHead& head)
{
    print::Layout_Load(QStringLiteral("部品票(白紙A4横)"), false);
    printSheets(
        list, startRow, [&head] { blankA4Head(head); },
        [](int k, const PartsRow& r) {
            const QString item = numbered(QStringLiteral("部品名"), k);
            int i = 0;
            if (!print::Layout_FindItem(item, i))
                return;
            // PartsList_Build stored the name in half-width characters; here it is widened again
            // and then shrunk to 106 mm, so a long name gets smaller type.
            print::Print_FitFontSize(item, vb::StrConv(r.name.trimmed(), vb::vbWide),
                                     print::loadedLayout().LayoutSize[i], 106, 0);
            print::Print_ItemClip(numbered(QStringLiteral("部品数量"), k), r.quantity, 0, 1, 0, 0, false);
        });
    return print::Print_EndDoc();
}

} // namespace lm::recordbook
