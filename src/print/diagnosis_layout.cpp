/*
 * Builds the text lines of a diagnosis sheet layout and the matching list of item names with their
 * character limits and alignment. One static table of fixed items feeds both, and the
 * replaced-part rows are generated by number in each, so a name and its place stay paired. The
 * visual check items are not fixed: their names are read from two table files in a folder, and the
 * list passed in is turned into places by the line builder. A last function names the fixed items
 * that stay unfilled on this layout, with the reason.
 */
#include "print/diagnosis_layout.h"

#include "platform/codepage/codepage.h"
#include "print/kiroku_upgrade.h"
#include "print/layout_items.h"

#include <QFile>

namespace lm::print
{

namespace
{

// One fixed item of the sheet. Size, position and width go into the layout line; chars and align
// go only into the item name list, so changing those two leaves the layout text as it was.
struct Item {
    const char16_t* name;
    // A width of 0 means no width is set, and the line is then written without its fifth value.
    double size, x, y, width;
    int chars;
    ItemAlign align;
};

using align::L;
using align::R;

// The header, the judgements, the wheel values, the other items and the schedule's first line (A3).
const Item kItems[] = {
    {u"受付日(年)", 10, 238, 14, 0, 2, R},
    {u"受付日(月)", 10, 252, 14, 0, 2, R},
    {u"受付日(日)", 10, 266, 14, 0, 2, R},
    {u"会社名1", 10, 200, 22, 80, 30, L},
    {u"会社名2", 10, 200, 26.5, 80, 30, L},
    {u"会社名3", 10, 200, 31, 80, 30, L},
    {u"会社名4", 10, 200, 35.5, 80, 30, L},
    {u"会社名5", 10, 200, 40, 80, 30, L},
    {u"依頼者氏名", 12, 25, 24, 90, 32, L},
    {u"依頼者氏名1", 12, 25, 22, 90, 28, L},
    {u"依頼者氏名2", 12, 25, 27, 90, 28, L},
    {u"依頼者住所", 10, 25, 34, 160, 60, L},
    {u"依頼者住所1", 10, 25, 32.5, 160, 50, L},
    {u"依頼者住所2", 10, 25, 37, 83, 50, L},
    {u"自宅電話", 10, 25, 45, 50, 16, L},
    {u"勤務先電話", 10, 85, 45, 50, 16, L},
    {u"FAX番号", 10, 145, 45, 50, 16, L},
    {u"車両登録番号", 10, 25, 54, 60, 20, L},
    {u"車両登録番号1", 10, 25, 54, 30, 16, L},
    {u"車両登録番号2", 10, 55, 54, 30, 16, L},
    {u"車名", 10, 95, 54, 50, 20, L},
    {u"型式", 10, 150, 54, 40, 16, L},
    {u"初度登録(年)", 10, 218, 54, 0, 2, R},
    {u"初度登録(月)", 10, 232, 54, 0, 2, R},
    {u"走行距離", 10, 272, 54, 0, 7, R},
    {u"年間平均走行距離", 10, 272, 60, 0, 7, R},
    {u"ＢＴ判定", 11, 70, 76, 20, 6, L},
    {u"ＨＬＴ判定", 11, 70, 90, 20, 6, L},
    {u"ＳＳＴ判定", 11, 70, 97, 20, 6, L},
    {u"ＳＭＴ判定", 11, 70, 83, 20, 6, L},
    {u"ＧＡＳ判定", 11, 70, 104, 20, 6, L},
    {u"ＨＯＮ判定", 11, 70, 111, 20, 6, L},
    {u"パッド残厚(前左)", 10, 55, 125, 0, 4, R},
    {u"パッド残厚(前右)", 10, 75, 125, 0, 4, R},
    {u"パッド残厚(後左)", 10, 55, 131, 0, 4, R},
    {u"パッド残厚(後右)", 10, 75, 131, 0, 4, R},
    {u"タイヤ残溝(前左)", 10, 100, 125, 0, 4, R},
    {u"タイヤ残溝(前右)", 10, 120, 125, 0, 4, R},
    {u"タイヤ残溝(後左)", 10, 100, 131, 0, 4, R},
    {u"タイヤ残溝(後右)", 10, 120, 131, 0, 4, R},
    {u"その他の点検項目名称1", 10, 25, 145, 70, 32, L},
    {u"その他の点検項目名称2", 10, 25, 151, 70, 32, L},
    {u"その他の点検項目名称3", 10, 25, 157, 70, 32, L},
    {u"その他の点検項目記号1", 10, 100, 145, 10, 2, L},
    {u"その他の点検項目記号2", 10, 100, 151, 10, 2, L},
    {u"その他の点検項目記号3", 10, 100, 157, 10, 2, L},
    {u"診断結果", 9, 20, 200, 60, 31, L}, // the name keeps to its 60 mm, clear of the verdict
    {u"診断結果判定", 9, 85, 200, 18, 8, L},
    {u"診断結果交換時期", 9, 105, 200, 32, 18, L},
    {u"診断結果お客様の選択", 9, 142, 200, 20, 8, L},
    {u"作業工賃", 9, 190, 200, 0, 7, R},
    {u"作業時間", 9, 205, 200, 0, 3, R},
    {u"部品代", 9, 230, 200, 0, 7, R},
    {u"個数", 9, 244, 200, 0, 4, R},
    {u"見積金額", 9, 272, 200, 0, 7, R},
    {u"見積合計金額", 11, 272, 310, 0, 9, R},
    {u"税込み", 10, 276, 310, 14, 6, L},
    // The car diagnosis sheet screen's sheet: its header's chains (the older family's stationery), the
    // chassis number and the mechanics, the legend, the line's results and the replaced parts.
    // The chains' lines stay clear of one another, of the company block (from x 200) and of the telephone
    // row (y 45): the name's third beside its second, the address's third beside its second (which the
    // chain takes to x 108) and its fourth under both.
    {u"依頼者氏名3", 12, 120, 27, 78, 28, L},
    {u"依頼者住所3", 10, 110, 37, 88, 50, L},
    {u"依頼者住所4", 10, 25, 41, 173, 50, L},
    {u"車名1", 10, 95, 51, 50, 20, L},
    {u"車名2", 10, 95, 56.5, 50, 20, L},
    {u"型式1", 10, 150, 51, 40, 16, L},
    {u"型式2", 10, 150, 56.5, 40, 16, L},
    {u"車台番号", 10, 25, 62, 60, 20, L},
    {u"メカニック名", 10, 25, 68, 200, 60, L},
    {u"＝＝＝＝", 10, 150, 145, 20, 8, L},
    {u"左欄記号の説明", 8, 25, 160, 135, 80, L},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(文字)", 9, 25, 166, 0, 3, L},
    {u"ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)", 9, 55, 166, 0, 5, R},
    {u"速度計の誤差", 9, 85, 166, 0, 6, R},
    {u"Ｈ測定方法", 9, 95, 166, 0, 10, L},
    {u"カットオフ", 9, 125, 166, 0, 10, L},
    {u"前々軸制動力(右)", 9, 40, 172, 0, 7, R},
    {u"前々軸制動力(左)", 9, 55, 172, 0, 7, R},
    {u"前々軸制動力(差)", 9, 70, 172, 0, 7, R},
    {u"前々軸制動力(差%)", 9, 85, 172, 0, 6, R},
    {u"前々軸重", 9, 100, 172, 0, 7, R},
    {u"前々軸制動力(軸重%)", 9, 115, 172, 0, 6, R},
    {u"後々軸制動力(右)", 9, 40, 178, 0, 7, R},
    {u"後々軸制動力(左)", 9, 55, 178, 0, 7, R},
    {u"後々軸制動力(差)", 9, 70, 178, 0, 7, R},
    {u"後々軸制動力(差%)", 9, 85, 178, 0, 6, R},
    {u"後々軸重", 9, 100, 178, 0, 7, R},
    {u"後々軸制動力(軸重%)", 9, 115, 178, 0, 6, R},
    {u"制動力(手動)", 9, 40, 184, 0, 7, R},
    {u"制動力(手動%)", 9, 55, 184, 0, 6, R},
    {u"ＣＯ", 9, 85, 184, 0, 6, R},
    {u"ＨＣ", 9, 100, 184, 0, 6, R},
    {u"ＤＳ", 9, 160, 184, 0, 18, R},
    {u"光軸(右－上下)(文字)", 9, 25, 190, 0, 2, L},
    {u"光軸(右－上下)", 9, 45, 190, 0, 5, R},
    {u"光軸(右－左右)(文字)", 9, 50, 190, 0, 2, L},
    {u"光軸(右－左右)", 9, 70, 190, 0, 5, R},
    {u"光度(右－主灯)", 9, 95, 190, 0, 7, R},
    {u"光軸(左－上下)(文字)", 9, 25, 195, 0, 2, L},
    {u"光軸(左－上下)", 9, 45, 195, 0, 5, R},
    {u"光軸(左－左右)(文字)", 9, 50, 195, 0, 2, L},
    {u"光軸(左－左右)", 9, 70, 195, 0, 5, R},
    {u"光度(左－主灯)", 9, 95, 195, 0, 7, R},
};

// The replaced parts of the car diagnosis sheet screen's sheet: two columns of 13 and 12 rows.
constexpr int kPartsRows = 25;
// Thirteen rows at a pitch of 5 run from y 340 to y 400, which still lies on an A3 sheet 420 mm
// high.
constexpr double kPartsTop = 340, kPartsPitch = 5;

// The visual items: two columns of sixteen lines, the mark and then the treatment.
constexpr double kVisualTop = 76, kVisualPitch = 6.5;
// The x of the mark in each column; the treatment stands 12 further right, at 180 and 250. The
// sixteenth line of a column falls at 76 + 15 * 6.5 = 173.5.
constexpr double kVisualColumn[2] = {168, 238};

// Formats one layout line with a point as decimal separator whatever the locale, since
// QString::number ignores it. Positions get two decimals, so an x of 26.5 is written 26.50.
QString line(const QString& name, double size, double x, double y, double width)
{
    QString l =
        layoutLine(name, QString::number(size), QString::number(x, 'f', 2), QString::number(y, 'f', 2), 28);
    // The width is rounded to a whole number here, so a fractional width added to the table would
    // lose its fraction: 82.6 becomes 83.
    if (width > 0)
        l += QLatin1Char(',') + QString::number(width, 'f', 0);
    return l;
}

} // namespace

// Returns the names in table order, the first table before the second. A table that cannot be
// opened is skipped, so the result is empty when neither can be read.
QStringList diagnosisVisualItems(const QString& folder)
{
    QStringList names;
    for (const QString& table : {QStringLiteral("SkrItm0(新).tbl"), QStringLiteral("SkrItm1(新).tbl")}) {
        QFile f(folder + u'/' + table);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The bytes are decoded before splitting, so that rows and commas are found in text and
        // not in double-byte characters. Rows must end in CR LF: with bare LF the whole file would
        // be one row and yield at most one name.
        for (const QString& row : cp932::decode(f.readAll()).split(QStringLiteral("\r\n"))) {
            const QString name = row.section(QLatin1Char(','), 0, 0).trimmed();
            // Drops the empty row after a final line end, and a name already taken from either
            // table, which would otherwise get a second place on the sheet.
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    }
    return names;
}

// Covers the fixed items and the part rows. The visual items are left out, as their names depend
// on the table files.
QVector<LayoutItemName> diagnosisItemNames()
{
    QVector<LayoutItemName> names;
    for (const Item& i : kItems)
        names.append({QString::fromUtf16(i.name), LayoutDoc::Marks, i.chars, i.align});
    for (int n = 1; n <= kPartsRows; ++n) {
        names.append({QStringLiteral("部品名(%1)").arg(n), LayoutDoc::Marks, 40, L});
        names.append({QStringLiteral("部品数量(%1)").arg(n), LayoutDoc::Marks, 5, R});
    }
    return names;
}

// Lines come out as fixed items, then part rows, then visual items in the order given. An empty
// list simply leaves out the last group.
QStringList diagnosisLayoutLines(const QStringList& visualItems)
{
    QStringList lines;
    for (const Item& i : kItems)
        lines << line(QString::fromUtf16(i.name), i.size, i.x, i.y, i.width);
    for (int n = 1; n <= kPartsRows; ++n) {
        // Part 13 is column 0, row 12, at y 400; part 14 is column 1, row 0, back at y 340. The
        // split holds up to 26 parts: a 27th would get column 2, which the tests below place at
        // the right column's x, on top of part 14.
        const int column = (n - 1) / 13, row = (n - 1) % 13;
        const double y = kPartsTop + row * kPartsPitch;
        lines << line(QStringLiteral("部品名(%1)").arg(n), 9, column == 0 ? 20 : 150, y, 0);
        lines << line(QStringLiteral("部品数量(%1)").arg(n), 9, column == 0 ? 120 : 285, y, 0);
    }
    for (int n = 0; n < visualItems.size(); ++n) {
        // Names beyond the two columns of one table share the places of their line in the other.
        const int place = n % 32;
        // Item 17 (counted from 0) goes to column 1, row 1: x 238, y 82.5. Item 40 has place 8 and
        // so lands where item 8 does, at x 168, y 128. The remainder by 32 also keeps the column
        // index at 0 or 1.
        const double x = kVisualColumn[place / 16], y = kVisualTop + (place % 16) * kVisualPitch;
        lines << line(visualItems[n], 10, x, y, 0);
        lines << line(visualItems[n] + QStringLiteral("(処置)"), 10, x + 12, y, 0);
    }
    return lines;
}

// The names must be spelled exactly as in the fixed item table, since nothing here checks them
// against it.
QVector<LayoutUnfilledItem> DiagnosisLayout_UnfilledItems()
{
    // This reason depends on the field lengths it quotes; if one of them grows, or the lines above
    // get narrower, the list has to be reconsidered.
    const QString chain = QStringLiteral(
        "a line the fitted header chains a text onto when the lines above cannot hold it; on this "
        "layout the widest value its field takes (a name of 25 and an address of 50 characters, a model "
        "code of 20, the plate) ends on the lines above");
    QVector<LayoutUnfilledItem> out;
    for (const char16_t* item :
         {u"依頼者氏名3", u"依頼者住所4", u"型式1", u"型式2", u"車両登録番号1", u"車両登録番号2"})
        out.append({QString::fromUtf16(item), chain});
    return out;
}

} // namespace lm::print
