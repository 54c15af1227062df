/*
 * Prints parts of a record book by writing text into named items of the loaded layout, and
 * prepares that text. The layout is shared state of the print module and must be loaded before the
 * functions that look up items or positions are called. Some helpers only cut or choose text,
 * while the Print_ functions place remarks, test lines, dates, axle weights and requests. Colour
 * and the keep-blanks flag also belong to the print module, so a function that changes one of them
 * sets it back before it returns.
 */
#include "recordbook/book_print.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/model_values.h"

namespace lm::recordbook
{

// What the record book calls red is the print module's magenta; the axle weights and the requests
// both take it from here.
qint32 bookRed()
{
    return print::kMagenta;
}

void clip(const QString& item, const QString& text, int align)
{
    print::Print_ItemClip(item, text, 0, align, 0, 0, false, -1);
}

void right(const QString& item, const QString& text)
{
    print::Print_ItemText(item, text, print::AlignRight, 0, 0, false);
}

bool Remarks_ExpiryOnFirstLine()
{
    const int expiry = print::findPrintItem(QStringLiteral("有効期間満了日(備考)")),
              first = print::findPrintItem(QStringLiteral("備考欄1"));
    // An index of 0 means the item is not in the layout. Two heights less than 1 apart count as
    // the same line, so 250.0 and 250.6 match and 250.0 and 251.0 do not.
    const print::LoadedLayout& l = print::loadedLayout();
    return expiry != 0 && first != 0 && qAbs(l.LayoutY[expiry] - l.LayoutY[first]) < 1.0f;
}

namespace
{

// The width a remark line keeps to: up to a millimetre before the first of the column's titles (the
// remarks title, the check-person titles) that the layout lays across the line's band to its right, so
// that a long line is set smaller rather than printed over the title; 0 where none lies there.
float remarkLineWidth(const QString& lineItem)
{
    const print::LoadedLayout& l = print::loadedLayout();
    const int line = print::findPrintItem(lineItem);
    if (line == 0)
        return 0;
    // Font sizes are in points and positions in millimetres, hence 25.4 / 72: a size of 10.8 is
    // 3.81 mm high.
    const auto height = [&](int i) { return l.LayoutSize[i] * 25.4f / 72.0f; };
    // The titles are looked for among the layout's items, not asked for by name: a layout without them
    // (the older books) has nothing to keep clear of.
    static const QStringList titles = {QStringLiteral("作業者"), QStringLiteral("点検者"),
                                       QStringLiteral("点検者1")};
    float width = 0;
    // Layout items are numbered from 1, and the second bound stops the loop if there are fewer
    // names than LayoutCount.
    for (int t = 1; t <= l.LayoutCount && t < l.LayoutName.size(); ++t) {
        // A title matters only if it starts to the right of the line and their heights overlap.
        // For a line at 100 that is 4 high, a title at 103 counts and one at 104 does not.
        if (!titles.contains(l.LayoutName[t].trimmed()) || l.LayoutX[t] <= l.LayoutX[line] ||
            l.LayoutY[t] >= l.LayoutY[line] + height(line) || l.LayoutY[line] >= l.LayoutY[t] + height(t))
            continue;
        // For a line at X 20 and a title at X 80 the room is 59. A title less than 1 mm to the
        // right gives a negative width, which Print_RemarkLines treats like no limit by clipping
        // the text instead.
        const float room = l.LayoutX[t] - l.LayoutX[line] - 1.0f;
        if (width == 0 || room < width)
            width = room;
    }
    return width;
}

} // namespace

void Print_RemarkLines(const QStringList& lines, bool expiryInRemarks)
{
    print::PrintState& ps = print::printState();
    const bool kept = ps.PrtKeepBlanks;
    ps.PrtKeepBlanks = true;
    const int first = expiryInRemarks && Remarks_ExpiryOnFirstLine() ? 2 : 1;
    // Line i belongs to item first + i, so an empty text leaves a gap and the following lines do
    // not move up. Texts beyond kRemarkLines are not printed.
    for (int i = 0; first + i <= kRemarkLines && i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        const QString item = QStringLiteral("備考欄%1").arg(first + i);
        if (const float width = remarkLineWidth(item); width > 0) {
            // The size is copied to a local, so the fitting cannot alter the loaded layout through
            // it.
            float size = print::loadedLayout().LayoutSize.value(print::findPrintItem(item));
            print::Print_FitFontSize(item, lines.at(i), size, width, print::AlignLeft);
        } else {
            clip(item, lines.at(i));
        }
    }
    ps.PrtKeepBlanks = kept;
}

void Print_RunningTestLines(const QStringList& lines)
{
    // The item names carry the size of their block. Up to three lines use the block of 3, so two
    // lines go to 走行テスト3-1 and 3-2, while five lines use 走行テスト5-1 to 5-5. The minimum of 3 also
    // keeps the divisor of the pitch above zero.
    const qsizetype count = lines.size() <= 3 ? 3 : lines.size();
    const auto item = [&](qsizetype n) { return QStringLiteral("走行テスト%1-%2").arg(count).arg(n + 1); };
    // The pitch from the block's first item to its last (none when the layout lacks either).
    const print::LoadedLayout& l = print::loadedLayout();
    const int first = print::findPrintItem(item(0)), last = print::findPrintItem(item(count - 1));
    const float pitch = first && last ? (l.LayoutY[last] - l.LayoutY[first]) / float(count - 1) : 0.0f;
    for (qsizetype n = 0; n < lines.size(); ++n)
        print::Print_ItemClipWithin(item(n), lines[n], pitch, print::AlignLeft);
}

bool hasItem(const QString& item)
{
    int i = 0;
    return print::Layout_FindItem(item, i);
}

QString naText(const BookSettings& s)
{
    return s.NaUnified == 0 ? QStringLiteral("------") : s.NaText;
}

// Repeats one character to fill n places, such as "----" for n = 4 when NaUnified is 0. With an
// empty NaText the result is empty.
QString naLine(const BookSettings& s, int n)
{
    const QString c = s.NaUnified == 0 ? QStringLiteral("-") : s.NaText.left(1);
    return c.isEmpty() ? QString() : c.repeated(n);
}

// Both positions count from 1 and are included, so 2 to 4 of "ABCDE" is "BCD". An end past the
// text is cut off, and `from` must be at least 1.
QString chars(const QString& text, int from, int to)
{
    if (from > text.size() || to < from)
        return {};
    return text.mid(from - 1, to - from + 1);
}

// The first dash decides the split and stays with the second line: "ABC-123" gives "ABC" and
// "-123". Without a dash the text is cut after len characters, unless only blanks would follow.
TwoLines chassisLines(const QString& v, int len)
{
    if (const qsizetype dash = v.indexOf(u'-'); dash >= 0)
        return {v.left(dash).trimmed(), v.mid(dash).trimmed()};
    if (v.mid(len).trimmed().isEmpty())
        return {v, {}};
    return {v.left(len), v.mid(len)};
}

// The last allowed line takes all the remaining text, even beyond the width: "ABCDEFGH" with width
// 3 and 2 lines gives "ABC" and "DEFGH". Empty text still gives one empty line when lines is at
// least 1.
QStringList textLines(const QString& text, int width, int lines)
{
    QStringList out;
    for (int i = 0; i < lines; ++i) {
        const bool last = i == lines - 1 || text.size() <= qsizetype(width) * (i + 1);
        out << (last ? text.mid(qsizetype(width) * i) : text.mid(qsizetype(width) * i, width));
        if (last)
            break;
    }
    return out;
}

// Returns the position, counted from 1, of the first run of three blanks, or 0 if there is none.
// Ordinary and full-width spaces may be mixed; "AB   C" gives 3.
int tripleBlankAt(const QString& text)
{
    const auto blank = [&](qsizetype i) { return text.at(i) == u' ' || text.at(i) == QChar(0x3000); };
    for (qsizetype i = 0; i + 2 < text.size(); ++i)
        if (blank(i) && blank(i + 1) && blank(i + 2))
            return int(i + 1);
    return 0;
}

// Only the year item is looked up, and the callers use the same suffix for month and day, so a
// layout with the era year needs all three. Without it the suffix is empty and the plain items are
// used.
QString dateFamilySuffix(const BookSettings& s, const QString& prefix)
{
    if (s.EraPrint == 1 && s.EraPrintMode == 0 &&
        hasItem(prefix + QStringLiteral("(年)(元号)(アルファベット)")))
        return QStringLiteral("(元号)(アルファベット)");
    if (s.EraPrint == 1 && s.EraPrintMode == 1 && hasItem(prefix + QStringLiteral("(年)(元号)(漢字)")))
        return QStringLiteral("(元号)(漢字)");
    return {};
}

namespace
{

struct DateParts {
    QString year, month, day;
};
DateParts partsOf(const QDate& date)
{
    return {Wareki_Format(date, QStringLiteral("e")), QString::number(date.month()),
            QString::number(date.day())};
}

} // namespace

void Print_DateParts(const BookSettings& s, const QString& prefix, const QDate& date)
{
    const QString f = dateFamilySuffix(s, prefix);
    const DateParts p = partsOf(date);
    // The parts pass through a number for formatting, so a year text that is not numeric would be
    // formatted as 0. Print_DatePartsClip prints the text itself, centred.
    const auto fmt = [](const QString& v) { return FormatPattern(0, v.toDouble()); };
    right(prefix + QStringLiteral("(年)") + f, fmt(p.year));
    right(prefix + QStringLiteral("(月)") + f, fmt(p.month));
    right(prefix + QStringLiteral("(日)") + f, fmt(p.day));
}

void Print_DatePartsClip(const BookSettings& s, const QString& prefix, const QDate& date)
{
    const QString f = dateFamilySuffix(s, prefix);
    const DateParts p = partsOf(date);
    clip(prefix + QStringLiteral("(年)") + f, p.year, print::AlignCenter);
    clip(prefix + QStringLiteral("(月)") + f, p.month, print::AlignCenter);
    clip(prefix + QStringLiteral("(日)") + f, p.day, print::AlignCenter);
}

// Mode 0 selects the alphabet item and any other mode the kanji item; the era text is made for the
// same mode.
void printEraItem(const BookSettings& s, const QString& prefix, const QDate& date)
{
    if (s.EraPrint != 1)
        return;
    const QString era = eraPrintText(date, s.EraPrintMode);
    clip(prefix + (s.EraPrintMode == 0 ? QStringLiteral("(元号)(アルファベット)")
                                       : QStringLiteral("(元号)(漢字)")),
         era, print::AlignRight);
}

void Print_AxleWeights(const RecordBookContext& ctx, qint64 frontExtraKg)
{
    const BookSettings& s = ctx.settings;
    const CarModelRec& m = ctx.carModel;
    const bool trailer = ctx.BodyShapeClass == 1;
    print::Print_SetColor(bookRed());
    const qint64 w[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    // The extra weight is added to the first axle only.
    const qint64 extra[4] = {frontExtraKg, 0, 0, 0};
    const QString items[4] = {trailer ? QStringLiteral("前々軸重(ﾄﾚｰﾗ)") : QStringLiteral("前々軸重"),
                              trailer ? QStringLiteral("前後軸重(ﾄﾚｰﾗ)") : QStringLiteral("前後軸重"),
                              QStringLiteral("後前軸重"), QStringLiteral("後々軸重")};
    const QString units[2] = {QStringLiteral("前々軸重(Kg)"), QStringLiteral("前後軸重(Kg)")};
    for (int a = 0; a < 4; ++a) {
        QString text = axleWeightText(naText(s), w[a], extra[a]);
        // An axle marked as unknown is left blank, even if a weight is stored for it.
        if (m.軸重不明[size_t(a)] == 1)
            text.clear();
        right(items[a], text);
        // On a trailer the unit is printed beside a real weight or a blank field, but not beside
        // other text that stands for a weight of zero.
        if (a < 2 && trailer && (text.isEmpty() || w[a] > 0))
            clip(units[a], QStringLiteral("kg"));
    }
    right(QStringLiteral("車両重量A"),
          modelValueText(m.車両重量, kVehicleWeightUnknown, 0, ctx.VehicleExtraKg));
    print::Print_SetColor();
}

void Print_Requests(const RecordBookContext& ctx, int limit)
{
    if (ctx.settings.RequestRed == 1)
        print::Print_SetColor(bookRed());
    int n = 0;
    for (int i = 0; i < LineCount && n < limit; ++i) {
        const QString& text = ctx.sagyo.指示名[size_t(i)];
        const QString item = QStringLiteral("依頼事項%1").arg(n + 1);
        int index = 0;
        if (text.isEmpty() || ctx.sagyo.区分[size_t(i)] != QStringLiteral("C") ||
            !print::Layout_FindItem(item, index))
            continue;
        print::Print_FitFontSize(item, text, print::loadedLayout().LayoutSize[index], 50, print::AlignLeft);
        ++n;
    }
    if (ctx.settings.RequestRed == 1)
        print::Print_SetColor();
}

} // namespace lm::recordbook
