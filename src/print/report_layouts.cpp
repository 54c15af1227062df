/*
 * Builds the item names, widths and text lines of the chart, the older diagnosis and schedule
 * sheets and the instruction sheets. For the first two, one list of placed items feeds both the
 * names and the layout lines, so the two agree as long as both are asked for with the same
 * arguments. The instruction sheets have names here, but places only for the groups of default
 * items that depend on kind, version and settings. No function keeps state: each call builds its
 * lists anew, and the order of the items is the order in which they are added.
 */
#include "print/report_layouts.h"

#include "print/kiroku_style.h"
#include "print/layout_items.h"

namespace lm::print
{

namespace
{

using align::L;
using align::R;

// One placed item: name, font size, place (mm), width (mm, 0 none), widest value (half-width columns).
struct Placed {
    QString name;
    double size, x, y, width;
    // The widest value and the alignment go into the item names only. fixedLine writes neither, so
    // changing them leaves the layout lines as they are.
    int chars;
    ItemAlign align;
};

QString fixedLine(const Placed& p)
{
    // QString::number writes a decimal point whatever the locale, which matters because a comma
    // separates the width. A place of 35.5 becomes 35.50.
    QString l = layoutLine(p.name, QString::number(p.size), QString::number(p.x, 'f', 2),
                           QString::number(p.y, 'f', 2), 28);
    // A width of 0 leaves the field out altogether instead of writing 0; a width of 100 is
    // appended as ",100.0".
    if (p.width > 0)
        l += QLatin1Char(',') + QString::number(p.width, 'f', 1);
    return l;
}

QStringList placedLines(const QVector<Placed>& items)
{
    QStringList out;
    for (const Placed& p : items)
        out << fixedLine(p);
    return out;
}

QVector<LayoutItemName> namesOf(const QVector<Placed>& items)
{
    // Keeps the order of the items and files each of them under Marks, for the chart as for the
    // older sheets.
    QVector<LayoutItemName> out;
    for (const Placed& p : items)
        out.append({p.name, LayoutDoc::Marks, p.chars, p.align});
    return out;
}

QString s(const char16_t* text)
{
    // Reads up to the terminating zero, so the text must be a zero-terminated literal such as
    // those in the tables below.
    return QString::fromUtf16(text);
}

// ---- the chart ----------------------------------------------------------------------------------------

const QString kFirst = QStringLiteral("(1枚目)");
// Both pages of the chart end up in one list. The suffix keeps apart the header, certificate and
// rule names that they share; without it the list would hold the same name at two places.
const QString kLater = QStringLiteral("(2枚目以降)");
// The order is the order of the rows on the visit page, where the index sets the height of each
// wheel's lines.
const char16_t* const kWheels[8] = {u"(前前左)", u"(前前右)", u"(前後左)", u"(前後右)",
                                    u"(後前左)", u"(後前右)", u"(後後左)", u"(後後右)"};

void chartHeader(QVector<Placed>& out, const QString& suffix)
{
    // The title and the page number stand at the same place on both kinds of page; a change here
    // moves them on both.
    out.append({QStringLiteral("タイトル") + suffix, 16, 14, 10, 0, 40, L});
    out.append({QStringLiteral("タイトル(発行日)") + suffix, 9, 140, 12, 0, 4, L});
    out.append({QStringLiteral("発行日") + suffix, 9, 150, 12, 0, 20, L});
    out.append({QStringLiteral("タイトル(ページ)") + suffix, 9, 140, 17, 0, 6, L});
    out.append({QStringLiteral("ページ") + suffix, 9, 155, 17, 0, 5, L});
}

// A ruled line from (x1, y1) to (x2, y2) as its pair of items (in the smallest size: they print no text).
void rule(QVector<Placed>& out, bool horizontal, int n, const QString& suffix, double x1, double y1,
          double x2, double y2)
{
    // The third horizontal rule of the first page becomes 横線3始点(1枚目) and 横線3終点(1枚目). The caller
    // counts horizontal and vertical rules separately and starts again at 1 on each page.
    const QString stem = (horizontal ? QStringLiteral("横線") : QStringLiteral("縦線")) + QString::number(n);
    out.append({stem + QStringLiteral("始点") + suffix, 1, x1, y1, 0, 0, L});
    out.append({stem + QStringLiteral("終点") + suffix, 1, x2, y2, 0, 0, L});
}

// Page 0: the customer and vehicle table (15 rows of 6 mm from y = 26), the history and the memo.
void chartFirstPage(QVector<Placed>& out, bool lines)
{
    chartHeader(out, kFirst);
    constexpr double top = 26, row = 6, t1 = 14, v1 = 52, t2 = 112, v2 = 150;
    // Row 0 is at 26 mm and row 15, the last that holds text, at 26 + 15 * 6 = 116. Row 16 gives
    // only the bottom edge.
    const auto y = [&](int r) { return top + r * row; };
    // Puts a title and its value on one row, in the left half (14 and 52 mm) or the right half
    // (112 and 150 mm). The title is always given 20 columns, the value as many as the caller
    // says.
    const auto pair = [&](int r, const char16_t* title, const char16_t* value, int chars, bool right) {
        out.append({s(title), 9, right ? t2 : t1, y(r), 0, 20, L});
        out.append({s(value), 9, right ? v2 : v1, y(r), 0, chars, L});
    };
    pair(0, u"タイトル(登録№)", u"登録№(1枚目)", 30, false);
    pair(0, u"タイトル(メーカー)", u"メーカー", 24, true);
    pair(1, u"タイトル(車両型式)", u"車両型式", 30, false);
    pair(1, u"タイトル(通称名)", u"通称名", 24, true);
    pair(2, u"タイトル(型式類別)", u"型式類別", 20, false);
    pair(2, u"タイトル(車台№)", u"車台№", 24, true);
    pair(3, u"タイトル(エンジン)", u"エンジン", 30, false);
    pair(3, u"タイトル(排気量)", u"排気量", 24, true);
    pair(4, u"タイトル(初度登録)", u"初度登録", 30, false);
    pair(4, u"タイトル(登録日)", u"登録日", 24, true);
    pair(5, u"タイトル(満了日)", u"満了日", 30, false);
    pair(5, u"タイトル(最終受付)", u"最終受付日", 24, true);
    // The rows that span the table hold 76 columns up to its right rule; the postal code, telephone and
    // mail address share row 10.
    pair(6, u"タイトル(使用者)", u"使用者氏名", 76, false);
    out.append({s(u"使用者住所"), 9, v1, y(7), 0, 76, L});
    pair(8, u"タイトル(依頼者)", u"依頼者氏名", 76, false);
    out.append({s(u"依頼者住所"), 9, v1, y(9), 0, 76, L});
    out.append({s(u"依頼者郵便№"), 9, v1, y(10), 0, 17, L});
    out.append({s(u"依頼者電話№"), 9, 86, y(10), 0, 22, L});
    out.append({s(u"依頼者E-MAIL"), 9, 130, y(10), 0, 35, L});
    pair(11, u"タイトル(自賠責)", u"自賠責損保社名", 30, false);
    pair(11, u"タイトル(証書№)", u"自賠責証書№", 24, true);
    pair(12, u"タイトル(保険期間)", u"保険期間", 76, false);
    pair(13, u"タイトル(適合証)(1枚目)", u"適合証交付№(1枚目)", 12, false);
    // Right-aligned, so 108 is where the date ends, 2 mm before the middle rule at 110. The dates
    // ending at 196 keep the same distance from the right edge at 198.
    out.append({s(u"適合証交付日(1枚目)"), 9, 108, y(13), 0, 16, R});
    pair(13, u"タイトル(標章)(1枚目)", u"標章交付有無(1枚目)", 2, true);
    out.append({s(u"標章交付日(1枚目)"), 9, 196, y(13), 0, 16, R});
    out.append({s(u"タイトル(申請日)(1枚目)"), 9, t1, y(14), 0, 14, L});
    out.append({s(u"申請日(1枚目)"), 9, 108, y(14), 0, 16, R});
    pair(14, u"タイトル(店舗)", u"店舗", 24, true);
    out.append({s(u"タイトル(担当者)"), 9, t2, y(15), 0, 20, L});
    out.append({s(u"担当者"), 9, v2, y(15), 0, 24, L});
    // The history: five rows of 5 mm.
    out.append({s(u"タイトル(入庫歴)"), 9, t1, 125, 0, 6, L});
    out.append({s(u"タイトル(受付時)"), 9, t1, 130, 0, 10, L});
    for (int k = 1; k <= 5; ++k) {
        // Visit 1 is at 125 mm and visit 5 at 145, which leaves the last row 5 mm above the rule
        // at 150.
        const double hy = 125 + (k - 1) * 5;
        out.append({QStringLiteral("受付日(%1回目)(1枚目)").arg(k), 9, 96, hy, 0, 20, R});
        out.append({QStringLiteral("走行距離(%1回目)(1枚目)").arg(k), 9, 136, hy, 0, 10, R});
        out.append({QStringLiteral("別紙参照(%1回目)").arg(k), 9, 150, hy, 0, 12, L});
    }
    out.append({s(u"タイトル(メモ)"), 9, t1, 152, 0, 4, L});
    // 39 rows of 3.5 mm: the memo ends above the bottom of the paper.
    out.append({s(u"メモ"), 8, 20, 157, 0, 100, L});
    // The rules are added for plain paper only. Without them their names are missing from the item
    // names too, not just from the lines.
    if (!lines)
        return;
    int n = 0;
    // Seventeen rules, each 1 mm above its row: the first at 25 mm, the last at 121, closing row
    // 15. They take the numbers 1 to 17, so the two below are 18 and 19.
    for (int r = 0; r <= 16; ++r)
        rule(out, true, ++n, kFirst, 12, y(r) - 1, 198, y(r) - 1);
    rule(out, true, ++n, kFirst, 12, 150, 198, 150);
    // The bottom of the memo: its 39th row starts at 157 + 38 * 3.5 = 290 mm, so a further row
    // would begin at 293.5 and run over this rule.
    rule(out, true, ++n, kFirst, 12, 294, 198, 294);
    int m = 0;
    const double tableTop = y(0) - 1, tableBottom = y(16) - 1;
    // The outer edges and the rule between left titles and values run unbroken from 25 to 121 mm,
    // through the spanning rows as well.
    for (double x : {12.0, 50.0, 198.0})
        rule(out, false, ++m, kFirst, x, tableTop, x, tableBottom);
    // Rows 6 to 10 and the insurance period (row 12) span the table: the middle rules leave them out.
    for (double x : {110.0, 148.0}) {
        // Each middle rule is drawn in three pieces: 25 to 61 mm for rows 0 to 5, 91 to 97 for row
        // 11 and 103 to 121 for rows 13 to 15. Moving a spanning row means changing these limits
        // too, or a rule will cut through its text.
        rule(out, false, ++m, kFirst, x, tableTop, x, y(6) - 1);
        rule(out, false, ++m, kFirst, x, y(11) - 1, x, y(12) - 1);
        rule(out, false, ++m, kFirst, x, y(13) - 1, x, tableBottom);
    }
    for (double x : {12.0, 198.0}) {
        // The sides go on below the table in two pieces that meet at the rule at 150 mm, so that
        // the history and the memo each close as a box.
        rule(out, false, ++m, kFirst, x, tableBottom, x, 150);
        rule(out, false, ++m, kFirst, x, 150, x, 294);
    }
}

// A visit page: the visit line, work and parts lists (39 rows of 4 mm), tyres and pads per wheel, the
// nine line items with their marks and the certificate of the visit.
void chartVisitPage(QVector<Placed>& out, bool lines)
{
    chartHeader(out, kLater);
    out.append({s(u"登録№(2枚目以降)"), 9, 14, 24, 0, 30, L});
    out.append({s(u"受付日(2枚目以降)"), 9, 110, 24, 0, 20, L});
    out.append({s(u"走行距離(2枚目以降)"), 9, 196, 24, 0, 12, R});
    out.append({s(u"タイトル(作業指示)"), 9, 14, 31, 0, 8, L});
    out.append({s(u"タイトル(交換部品)"), 9, 110, 31, 0, 8, L});
    // Work, parts and quantities start at the same height so that their rows line up. With 39 rows
    // of 4 mm the last starts at 36 + 38 * 4 = 188, above the rule at 196.
    out.append({s(u"作業指示"), 8, 14, 36, 0, 46, L});
    out.append({s(u"交換部品"), 8, 110, 36, 0, 46, L});
    out.append({s(u"使用数量"), 8, 196, 36, 0, 4, R});
    out.append({s(u"ﾀｲﾔﾀｲﾄﾙ"), 8, 14, 198, 0, 50, L});
    out.append({s(u"ﾗｲﾆﾝｸﾞﾀｲﾄﾙ"), 8, 110, 198, 0, 20, L});
    for (int w = 0; w < 8; ++w) {
        const QString p = s(kWheels[w]);
        // Each wheel takes 7 mm, two tyre lines of 3.5 mm: the inner one, then the outer one. The
        // lining has a single line, level with the inner tyre. The last wheel is at 203 + 49 = 252
        // and its outer line at 255.5, still above the rule at 260.
        const double ty = 203 + 7 * w;
        // The wheel's name, its value ending at the value item and the unit "mm" just after it.
        out.append({QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("(内)項目名"), 7, 14, ty, 0, 8, L});
        out.append({QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("内"), 7, 60, ty, 0, 6, R});
        out.append({QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("(外)項目名"), 7, 14, ty + 3.5, 0, 8, L});
        out.append({QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("外"), 7, 60, ty + 3.5, 0, 6, R});
        out.append({QStringLiteral("ﾗｲﾆﾝｸﾞ") + p + QStringLiteral("項目名"), 7, 110, ty, 0, 8, L});
        out.append({QStringLiteral("ﾗｲﾆﾝｸﾞ") + p, 7, 156, ty, 0, 6, R});
    }
    out.append({s(u"タイトル(計測結果)"), 8, 14, 262, 0, 80, L});
    const char16_t* tests[9] = {u"サイドスリップ",   u"主ブレーキ",   u"駐車ブレーキ",
                                u"スピードメーター", u"ヘッドライト", u"排気ガス",
                                u"警音器",           u"定常走行騒音", u"排気騒音"};
    for (int i = 0; i < 9; ++i) {
        // Three tests to a row, by integer division and remainder: test 5 (排気ガス) is in column 2 of
        // row 1, at 14 + 124 = 138 and 267 + 5 = 272 mm, with its mark 40 mm further right at 178.
        const double x = 14 + 62 * (i % 3), ty = 267 + 5 * (i / 3);
        out.append({QStringLiteral("タイトル(") + s(tests[i]) + u')', 8, x, ty, 0, 16, L});
        out.append({QStringLiteral("合否(") + s(tests[i]) + u')', 8, x + 40, ty, 0, 2, L});
    }
    out.append({s(u"タイトル(適合証)(2枚目以降)"), 8, 14, 284, 0, 6, L});
    out.append({s(u"適合証交付№(2枚目以降)"), 8, 30, 284, 0, 12, L});
    out.append({s(u"適合証交付日(2枚目以降)"), 8, 100, 284, 0, 16, R});
    out.append({s(u"タイトル(標章)(2枚目以降)"), 8, 110, 284, 0, 4, L});
    out.append({s(u"標章交付有無(2枚目以降)"), 8, 122, 284, 0, 2, L});
    out.append({s(u"標章交付日(2枚目以降)"), 8, 196, 284, 0, 16, R});
    out.append({s(u"タイトル(申請日)(2枚目以降)"), 8, 14, 289, 0, 14, L});
    out.append({s(u"申請日(2枚目以降)"), 8, 100, 289, 0, 16, R});
    if (!lines)
        return;
    int n = 0;
    // Closes, from the top, the visit line, the lists, the wheels, the test results and the
    // certificate; the certificate lies between 282 and 294 mm.
    for (double y : {22.0, 29.0, 196.0, 260.0, 282.0, 294.0})
        rule(out, true, ++n, kLater, 12, y, 198, y);
    int m = 0;
    rule(out, false, ++m, kLater, 12, 22, 12, 294);
    rule(out, false, ++m, kLater, 198, 22, 198, 294);
    // The middle rule parts work from parts and tyres from linings. It stops at 260 because the
    // test results below run across the whole width.
    rule(out, false, ++m, kLater, 106, 29, 106, 260);
}

QVector<Placed> chartItems(bool plainPaper)
{
    QVector<Placed> out;
    // The flag for plain paper is what decides whether the rules are drawn: other paper gets the
    // text items alone.
    chartFirstPage(out, plainPaper);
    chartVisitPage(out, plainPaper);
    return out;
}

// ---- the older family's diagnosis and schedule sheets ---------------------------------------------------

// The header both sheets share (within 297 by 257 mm, so that both papers of the sheet hold it).
void olderHeader(QVector<Placed>& out)
{
    const Placed items[] = {
        {s(u"受付日(年)"), 10, 238, 12, 0, 2, R},     {s(u"受付日(月)"), 10, 252, 12, 0, 2, R},
        {s(u"受付日(日)"), 10, 266, 12, 0, 2, R},     {s(u"依頼者氏名"), 12, 20, 18, 100, 32, L},
        {s(u"依頼者氏名1"), 11, 20, 16, 100, 30, L},  {s(u"依頼者氏名2"), 11, 20, 21, 100, 30, L},
        {s(u"依頼者氏名3"), 11, 20, 26, 100, 30, L},  {s(u"依頼者住所"), 10, 20, 32, 140, 60, L},
        {s(u"依頼者住所1"), 10, 20, 31, 140, 56, L},  {s(u"依頼者住所2"), 10, 20, 35.5, 140, 56, L},
        {s(u"依頼者住所3"), 10, 20, 40, 140, 56, L},  {s(u"依頼者住所4"), 10, 20, 44.5, 140, 56, L},
        {s(u"自宅電話"), 10, 20, 51, 50, 16, L},      {s(u"勤務先電話"), 10, 75, 51, 50, 16, L},
        {s(u"FAX番号"), 10, 130, 51, 50, 16, L},      {s(u"車両登録番号"), 10, 20, 58, 60, 22, L},
        {s(u"車両登録番号1"), 10, 20, 56, 40, 14, L}, {s(u"車両登録番号2"), 10, 20, 60.5, 40, 14, L},
        {s(u"車名"), 10, 85, 58, 50, 20, L},          {s(u"車名1"), 10, 85, 56, 50, 20, L},
        {s(u"車名2"), 10, 85, 60.5, 50, 20, L},       {s(u"型式"), 10, 140, 58, 40, 16, L},
        {s(u"型式1"), 10, 140, 56, 40, 16, L},        {s(u"型式2"), 10, 140, 60.5, 40, 16, L},
        {s(u"初度登録(年)"), 10, 196, 58, 0, 2, R},   {s(u"初度登録(月)"), 10, 210, 58, 0, 2, R},
        {s(u"走行距離"), 10, 240, 58, 0, 7, R},       {s(u"年間平均走行距離"), 10, 280, 58, 0, 7, R},
    };
    for (const Placed& p : items)
        out.append(p);
    // 18.0 makes the place a double; a plain int expression of i inside the braces would be a
    // narrowing conversion. The five lines run from 18 to 38 mm.
    for (int i = 0; i < 5; ++i)
        out.append({QStringLiteral("会社名%1").arg(i + 1), 9, 190, 18.0 + 5 * i, 90, 30, L});
}

void judgements(QVector<Placed>& out, double y)
{
    const char16_t* items[6] = {u"ＢＴ判定",   u"ＳＭＴ判定", u"ＳＳＴ判定",
                                u"ＨＬＴ判定", u"ＧＡＳ判定", u"ＨＯＮ判定"};
    // Only the height differs between the sheets. The six fields start at 30, 70 and so on to 230
    // mm, and the last ends at 254.
    for (int i = 0; i < 6; ++i)
        out.append({s(items[i]), 10, 30.0 + 40 * i, y, 24, 8, L});
}

QVector<Placed> olderItems(bool schedule, const QStringList& visualItems)
{
    QVector<Placed> out;
    olderHeader(out);
    // The schedule sheet returns early and ignores visualItems, so callers may pass any list for
    // it.
    if (schedule) {
        out.append({s(u"年度"), 8, 150, 68, 11, 8, L});
        out.append({s(u"月度"), 8, 152, 73, 10, 2, L});
        out.append({s(u"診断の結果"), 9, 18, 80, 60, 30, L});
        out.append({s(u"判定"), 9, 80, 80, 20, 8, L});
        out.append({s(u"交換時期"), 9, 101, 80, 30, 16, L});
        out.append({s(u"お客様の選択"), 9, 132, 80, 18, 9, L});
        // Only 6 mm wide, for a single mark of two columns; like the fields to its left it is
        // placed once, at the height of the first row.
        out.append({s(u"整備スケジュール"), 9, 151, 80, 6, 2, L});
        out.append({s(u"記号の説明1"), 9, 18, 216, 270, 90, L});
        out.append({s(u"記号の説明2"), 9, 18, 221, 270, 90, L});
        judgements(out, 230);
        out.append({s(u"担当者"), 10, 230, 242, 50, 20, L});
        return out;
    }
    // Two columns of 18 visual items, the first mark and, 7 mm to its right, the second.
    for (int n = 0; n < visualItems.size(); ++n) {
        // The division by 18 gives the column and the remainder the row: item 20 is in the second
        // column, third row, at 80 + 110 = 190 and 72 + 14 = 86 mm. The last row is at 191, above
        // the judgements at 202.
        const int place = n % 36;
        out.append({visualItems[n], 10, 80.0 + 110 * (place / 18), 72.0 + 7 * (place % 18), 0, 2, L});
    }
    out.append({s(u"＝＝＝＝"), 10, 250, 72, 20, 8, L});
    judgements(out, 202);
    const char16_t* wear[8] = {u"パッド残厚(前左)", u"パッド残厚(前右)", u"パッド残厚(後左)",
                               u"パッド残厚(後右)", u"タイヤ残溝(前左)", u"タイヤ残溝(前右)",
                               u"タイヤ残溝(後左)", u"タイヤ残溝(後右)"};
    // Pads on the first row, tyres on the second, right-aligned at 60, 90, 120 and 150 mm. Index 6
    // (後左 of the tyres) ends at 120 on the row at 218. The order of the names above therefore sets
    // the place.
    for (int i = 0; i < 8; ++i)
        out.append({s(wear[i]), 10, 60.0 + 30 * (i % 4), 212.0 + 6 * (i / 4), 0, 4, R});
    out.append({s(u"担当者"), 10, 230, 242, 50, 20, L});
    out.append({s(u"左欄記号の説明"), 8, 18, 236, 200, 80, L});
    return out;
}

// ---- the instruction sheets -----------------------------------------------------------------------------

QVector<LayoutItemName> instructionNames(int kind, int version)
{
    QVector<LayoutItemName> n;
    // Instruction items carry no place here, only a width and an alignment, and are filed under
    // VehicleData. Text is left-aligned unless the caller says otherwise.
    const auto add = [&n](const QString& name, int chars, ItemAlign align = L) {
        n.append({name, LayoutDoc::VehicleData, chars, align});
    };
    for (const char16_t* name : {u"受付店舗",
                                 u"型式類別",
                                 u"オーダーNO",
                                 u"使用者氏名",
                                 u"使用者住所",
                                 u"使用者住所1",
                                 u"使用者住所2",
                                 u"車両登録番号",
                                 u"車台番号",
                                 u"車台番号1",
                                 u"用途",
                                 u"車体形状1",
                                 u"車体形状2_1",
                                 u"車体形状2_2",
                                 u"車名1",
                                 u"車名2_1",
                                 u"車名2_2",
                                 u"型式",
                                 u"型式1",
                                 u"型式2_1",
                                 u"型式2_2",
                                 u"原動機型式1",
                                 u"原動機型式2_1",
                                 u"原動機型式2_2",
                                 u"総排気量",
                                 u"燃料タンク",
                                 u"燃料タンク個数単位",
                                 u"燃料タンク単位1",
                                 u"燃料タンク単位2",
                                 u"その他",
                                 u"依頼者氏名1",
                                 u"依頼者氏名2",
                                 u"依頼者住所1",
                                 u"依頼者住所2",
                                 u"車両登録番号TITLE",
                                 u"車両登録番号(備考欄)",
                                 u"車台番号TITLE",
                                 u"車台番号(備考欄)",
                                 u"型式類別TITLE",
                                 u"型式類別(備考欄)",
                                 u"有効期間満了日"})
        add(s(name), 24);
    // Numbers are right-aligned in nine columns, so that their digits end at the item whatever
    // their length.
    for (const char16_t* name : {u"車台番号2",
                                 u"走行距離",
                                 u"乗車定員1",
                                 u"最大積載量1",
                                 u"最大積載量2_1",
                                 u"最大積載量2_2",
                                 u"車両重量B",
                                 u"車両総重量1",
                                 u"車両総重量2_1",
                                 u"車両総重量2_2",
                                 u"乗車定員2_1",
                                 u"乗車定員2_2",
                                 u"長さ",
                                 u"幅",
                                 u"高さ",
                                 u"燃料タンク個数",
                                 u"燃料タンク容量1",
                                 u"燃料タンク容量2",
                                 u"初度登録(年)",
                                 u"初度登録(月)"})
        add(s(name), 9, R);
    // Nine items, three dates by three parts, such as 点検日(年) and 受付(月).
    for (const QString& stem :
         {QStringLiteral("点検日"), QStringLiteral("受付"), QStringLiteral("有効年月日")})
        for (const char16_t* part : {u"(年)", u"(月)", u"(日)"})
            add(stem + s(part), 2, R);
    for (const char16_t* name :
         {u"種別(普通)", u"種別(小型)", u"種別(軽)", u"種別(大特)", u"自/事(自)", u"自/事(事)",
          u"総排気量(kw)", u"総排気量(l)", u"燃料(ガソリン)", u"燃料(軽油)", u"燃料(LPG)", u"燃料(その他)",
          u"燃料(該当なし1)", u"燃料(該当なし2)"})
        add(s(name), 2);
    for (int i = 1; i <= 5; ++i)
        add(QStringLiteral("会社名%1").arg(i), 40);
    for (int i = 1; i <= 60; ++i)
        add(QStringLiteral("指示項目%1").arg(i), 40);
    for (int i = 1; i <= 17; ++i)
        add(QStringLiteral("依頼事項%1").arg(i), 30);
    // The comparisons bind tighter than the conditional: three special items for kind 1 in version
    // 4 only, two for everything else.
    const int special = kind == 1 && version == 4 ? 3 : 2;
    // This count also ends the advice items further down: they are 4 to 5 for kind 0, 1 to 5 for
    // kind 3 and 4 to 7 for kind 4 from version 2 on. Numbers 1 to 3 of the other kinds come from
    // instructionDefaultGroups.
    const int other = kind == 4 && version >= 2 ? 7 : 5;
    for (int j = 1; j <= special; ++j) {
        add(QStringLiteral("特殊な構造点検(%1)記号").arg(j), 2);
        add(QStringLiteral("特殊な構造点検(%1)項目名").arg(j), 30);
    }
    for (int k = 1; k <= other; ++k) {
        add(QStringLiteral("その他点検(%1)記号").arg(k), 2);
        add(QStringLiteral("その他点検(%1)項目名").arg(k), 30);
    }
    // The advice items of the kinds whose default group holds none.
    for (int l = kind != 3 ? 4 : 1; l <= other; ++l)
        add(QStringLiteral("アドバイス(%1)項目名").arg(l), 30);
    // The number of lines is asked for rather than repeated, so names and line count stay in step
    // when a kind's count changes.
    for (int i = 1; i <= instructionPartsLines(kind); ++i) {
        add(QStringLiteral("部品名(%1)").arg(i), 28);
        add(QStringLiteral("部品数量(%1)").arg(i), 5, R);
    }
    return n;
}

bool among(int v, std::initializer_list<int> set)
{
    for (int e : set)
        if (v == e)
            return true;
    return false;
}

} // namespace

QVector<LayoutItemName> chartItemNames(bool plainPaper)
{
    return namesOf(chartItems(plainPaper));
}

// Must be called with the same flag as chartItemNames: the lines for plain paper hold rules that
// the names for other paper do not list.
QStringList chartLayoutLines(bool plainPaper)
{
    return placedLines(chartItems(plainPaper));
}

QVector<LayoutItemName> olderDiagnosisItemNames(bool schedule, const QStringList& visualItems)
{
    return namesOf(olderItems(schedule, visualItems));
}

// The visual items are placed by their position in the list, so the same list in the same order
// has to go to olderDiagnosisItemNames.
QStringList olderDiagnosisLayoutLines(bool schedule, const QStringList& visualItems)
{
    return placedLines(olderItems(schedule, visualItems));
}

QString instructionLayoutName(int kind, int version, int kirokuboKind)
{
    // Indexed by kind, 0 to 3. The numbers in the older names do not rise with the kind, so the
    // order of the entries must not be sorted.
    static const char16_t* kNew[4] = {u"指示書(乗用)", u"指示書(貨物)", u"指示書(事業用)", u"指示書(二輪)"};
    static const char16_t* kOld[4] = {u"指示書(別表6)", u"指示書(別表4)", u"指示書(別表3)", u"指示書(別表5)"};
    // Kind 1 in version 3 gives 指示書(貨物)(2018), in version 1 指示書(別表4)(新). Any version outside 2 to
    // 4 takes the older name and (新). Kind 4 has one name for all versions, and a kind outside 0
    // to 4 leaves only the ending.
    const bool current = version >= 2 && version <= 4;
    QString name = kind == 4                ? QStringLiteral("指示書(トレーラー)")
                   : kind >= 0 && kind <= 3 ? s(current ? kNew[kind] : kOld[kind])
                                            : QString();
    name += version == 2   ? QStringLiteral("(2007)")
            : version == 3 ? QStringLiteral("(2018)")
            : version == 4 ? QStringLiteral("(2021)")
                           : QStringLiteral("(新)");
    // Appended last, after the version, and for this one kind only.
    if (kirokuboKind == 8)
        name += kirokuVariantWord(8);
    return name;
}

int instructionPartsLines(int kind)
{
    // Kinds 3 and 4, and any unknown kind, have 12 lines.
    return kind == 0 ? 16 : kind == 1 ? 22 : kind == 2 ? 18 : 12;
}

QVector<LayoutItemName> instructionItemNames(int kind, int kirokuboVersion)
{
    return instructionNames(kind, kirokuboVersion);
}

QList<UpgradeGroup> instructionDefaultGroups(int kind, int version, int kirokuboKind, bool userVariantA,
                                             int beppyo5Special)
{
    struct Line {
        const char16_t* name;
        const char* size;
        const char* x;
        const char* y;
    };
    // Size and place stay text all the way, so leading blanks and trailing zeros, as in "  8" and
    // "255.50", reach layoutLine as written. Two groups ask for a pad of 48 instead of 24.
    const auto lines = [](std::initializer_list<Line> items, int pad = 24) {
        QStringList out;
        for (const Line& l : items)
            out << layoutLine(s(l.name), QString::fromLatin1(l.size), QString::fromLatin1(l.x),
                              QString::fromLatin1(l.y), pad);
        return out;
    };
    QList<UpgradeGroup> g;
    // In each group below, the check is the name of its last line. A line added at the end of a
    // group has to take over as check if that is to hold.
    const auto add = [&g](const char16_t* check, const QStringList& l) { g.append({s(check), l}); };
    // Opens the advice, dimension and free text groups; the other groups do not depend on it.
    const bool nationwide = among(kirokuboKind, {0, 3, 8});
    add(u"乗車定員文字", lines({{u"乗車定員文字", "10", "250", "313.5"}}));
    if (userVariantA)
        add(u"車検一式", lines({{u"車庫名", "10", "138.0", "344.5"},
                                {u"管理番号", "10", "175.0", "340.0"},
                                {u"定期点検", "10", "155.0", "366.0"},
                                {u"車検一式", "10", "160.0", "370.0"}}));
    // Both columns form one group of 25 lines, 4 mm apart: 備考欄1 to 10 from 368.0 to 404.0 and 依頼欄1
    // to 15 from 343.0 to 399.0.
    QStringList remarks;
    for (int i = 1; i <= 10; ++i)
        remarks << layoutLine(QStringLiteral("備考欄%1").arg(i), QStringLiteral("10"), QStringLiteral("25.0"),
                              QString::number(368.0 + 4 * (i - 1), 'f', 1));
    for (int i = 1; i <= 15; ++i)
        remarks << layoutLine(QStringLiteral("依頼欄%1").arg(i), QStringLiteral("10"),
                              QStringLiteral("146.0"), QString::number(343.0 + 4 * (i - 1), 'f', 1));
    add(u"依頼欄15", remarks);
    // Three fuels at one and the same place: they are alternatives, and two filled at once would
    // overprint.
    add(u"燃料(電気)", lines({{u"燃料(CNG)", "10", "230", "331"},
                              {u"燃料(ﾒﾀﾉｰﾙ)", "10", "230", "331"},
                              {u"燃料(電気)", "10", "230", "331"}}));
    // Kinds 0, 2 and 4 have the advice at 224 mm and kind 1, in the next group, at 153, with the
    // same heights. Kind 3 gets neither, which is why instructionNames starts its advice at 1.
    if (nationwide && among(kind, {0, 2, 4}))
        add(u"アドバイス(3)項目名", lines({{u"アドバイス(1)項目名", " 9", "224", "174.5"},
                                           {u"アドバイス(2)項目名", " 9", "224", "178.8"},
                                           {u"アドバイス(3)項目名", " 9", "224", "183.1"}}));
    if (nationwide && kind == 1)
        add(u"アドバイス(3)項目名", lines({{u"アドバイス(1)項目名", " 9", "153", "174.5"},
                                           {u"アドバイス(2)項目名", " 9", "153", "178.8"},
                                           {u"アドバイス(3)項目名", " 9", "153", "183.1"}}));
    if (nationwide)
        add(u"高さ2_2", lines({{u"長さ2_1", "10", "116", "323.5"},
                               {u"長さ2_2", "10", "116", "327.5"},
                               {u"幅2_1", "10", "150", "323.5"},
                               {u"幅2_2", "10", "150", "327.5"},
                               {u"高さ2_1", "10", "183", "323.5"},
                               {u"高さ2_2", "10", "183", "327.5"}}));
    // Lies on the row of 備考欄1 (25.0, 368.0), only 1.5 mm to its right, so the two cannot both hold
    // text without running into each other.
    if (kirokuboKind == 0)
        add(u"有効期間満了日(備考)", lines({{u"有効期間満了日(備考)", "10", "26.5", "368.0"}}));
    if (kind == 1 && beppyo5Special == 1)
        add(u"ブローバイ・ガス還元装置の配管の損傷(＝)",
            lines({{u"メターリング・バルブの状態(＝)", "  8", "20.00", "126.60"},
                   {u"ブローバイ・ガス還元装置の配管の損傷(＝)", "  8", "20.00", "130.60"}},
                  48));
    // Forms of one, two and three lines for the same spot. Version 1 has them all 3 mm lower than
    // versions 2 to 4: the single line is at 325.00 instead of 322.00. The middle one of three
    // lines is level with the single line. Other versions get no such group.
    if (nationwide && version >= 1 && version <= 4) {
        const bool first = version == 1;
        add(u"その他(任意文字)3行3",
            lines({{u"その他(任意文字)1行", "  8", "255.50", first ? "325.00" : "322.00"},
                   {u"その他(任意文字)2行1", "  8", "255.50", first ? "324.00" : "321.00"},
                   {u"その他(任意文字)2行2", "  8", "255.50", first ? "327.00" : "324.00"},
                   {u"その他(任意文字)3行1", "  8", "255.50", first ? "322.25" : "319.25"},
                   {u"その他(任意文字)3行2", "  8", "255.50", first ? "325.00" : "322.00"},
                   {u"その他(任意文字)3行3", "  8", "255.50", first ? "327.75" : "324.75"}},
                  48));
    }
    return g;
}

QVector<LayoutUnfilledItem> OlderDiagnosisLayout_UnfilledItems()
{
    QVector<LayoutUnfilledItem> out;
    // The header shares the car diagnosis sheet's telephone items but has only the requester's
    // telephone: it fits an empty text at the work telephone and prints no fax number.
    const QString telephone = QStringLiteral(
        "the header prints the requester's own telephone only: the work telephone takes an empty text and "
        "the fax number nothing");
    // The items named in this function are all placed by olderHeader and must be spelled as they
    // are there, since they are told apart by name alone.
    out.append({QStringLiteral("勤務先電話"), telephone});
    out.append({QStringLiteral("FAX番号"), telephone});
    // The reason rests on the widths and line counts in olderHeader: name lines of 30 columns,
    // address lines of 56. Narrowing those, or letting a field take longer values, means checking
    // these six items again.
    const QString chain = QStringLiteral(
        "a line the fitted header chains a text onto when the lines above cannot hold it; on this layout "
        "the widest value its field takes (a name of 25 and an address of 50 characters, split by a run of "
        "three blanks or not, a model code of 20 capitals, the plate) ends on the lines above");
    for (const char16_t* item :
         {u"依頼者氏名3", u"依頼者住所4", u"型式1", u"型式2", u"車両登録番号1", u"車両登録番号2"})
        out.append({QString::fromUtf16(item), chain});
    return out;
}

} // namespace lm::print
