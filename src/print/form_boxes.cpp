#include "print/form_boxes.h"

#include "print/kiroku_upgrade.h"
#include "print/report_layouts.h"

#include <QHash>
#include <QSet>
#include <QtMath>

namespace lm::print
{

namespace
{

constexpr double kBoxPtToMm = 25.4 / 72.0;
// A value keeps this far inside the left or right edge of its box.
constexpr double kBoxInset = 1.0;
// Where the national slip's submission date puts its year (its right end) and its line.
constexpr double kSlipYearX = 81, kSlipDateY = 35;

QString boxNumber(double v)
{
    return QString::number(v, 'f', 1);
}

// A box from its left and top edges, its width and its height.
FormBox box(const QString& item, double left, double top, double width, double height, double size,
            ItemAlign align = ItemAlign::Left)
{
    return {item, QRectF(left, top, width, height), size, align, false, false};
}

// The boxes of the national slip, with the submission date's year ending at X 81 and standing at Y 35,
// in the order the form asks: the date line with the registration or chassis number at its right, the
// user's name and address, the validity of the inspection certificate, private or business use, the
// vehicle classes with their taxed weights at the right of their rows, the inspection kinds, the tax and
// the agent's lines at the foot.
QVector<FormBox> nationalSlip()
{
    QVector<FormBox> b;
    const double year = kSlipYearX, top = kSlipDateY, left = 40, right = 196;
    const QString date[3] = {QStringLiteral("提出日(年)"), QStringLiteral("提出日(月)"),
                             QStringLiteral("提出日(日)")};
    for (int i = 0; i < 3; ++i) {
        const double end = year + 12.5 * i + kBoxInset;
        b << box(date[i], end - 10.5, top - 1.1, 10.5, 7.5, 12, ItemAlign::Right);
    }
    // 自動車登録番号又は車両番号: one box, the number a vehicle has.
    b << box(QStringLiteral("車両登録番号"), 141, top - 1.1, right - 141, 7.5, 10);
    b << box(QStringLiteral("車台番号"), 141, top - 1.1, right - 141, 7.5, 10);
    // 使用者: the name, then the address on one line or two.
    b << box(QStringLiteral("使用者氏名"), left, 43, right - left, 7, 10);
    b << box(QStringLiteral("使用者住所"), left, 50, right - left, 7, 10);
    b << box(QStringLiteral("使用者住所1"), left, 50, right - left, 7, 10);
    b << box(QStringLiteral("使用者住所2"), left, 57, right - left, 7, 10);
    // 有効期間: 1, 2 and 3 years.
    for (int years = 0; years <= 2; ++years)
        b << box(QString::number(years) + QStringLiteral("有効期間"), left + 17.7 * years, 67, 8, 7, 12);
    // 自家用・事業用の別.
    for (int use = 0; use <= 1; ++use)
        b << box(QString::number(use) + QStringLiteral("自事"), left + 22 * use, 77, 8, 7, 12);
    // 自動車の区分等: a row each, the taxed weight at the row's right (none for the two-wheeled class).
    for (int cls = 0; cls <= 3; ++cls) {
        const double y = 87 + 7 * cls;
        b << box(QString::number(cls) + QStringLiteral("自動車の区分等"), left, y, 8, 7, 12);
        if (cls != 2)
            b << box(QString::number(cls) + QStringLiteral("車両重量"), 141, y, 30, 7, 10, ItemAlign::Right);
    }
    // 検査の種別: 新規 (持込, 指定), 構造変更, 継続 (持込, 指定).
    const double kinds[5] = {0, 29, 59, 84, 113};
    for (int kind = 0; kind <= 4; ++kind)
        b << box(QString::number(kind) + QStringLiteral("検査の種別"), left + kinds[kind], 118, 8, 7, 12);
    b << box(QStringLiteral("納付税額"), left, 128, 35, 8, 12, ItemAlign::Right);
    // 代理人: the agent's name and address.
    for (int line = 1; line <= 4; ++line)
        b << box(QString::number(line) + QStringLiteral("重量税会社名"), left, 139 + 6 * (line - 1),
                 right - left, 6, 9);
    return b;
}

// Where a region's sheet carries the national slip: the offset of its submission date's year from the
// national slip's (none for a sheet without a submission date of its own).
QPointF regionOffset(const QString& layoutName)
{
    const QStringList lines = weightTaxSubmissionLines(layoutName);
    if (lines.isEmpty())
        return {};
    const QStringList f = lines.first().split(QLatin1Char(','));
    return {f.value(2).trimmed().toDouble() - kSlipYearX, f.value(3).trimmed().toDouble() - kSlipDateY};
}

// The boxes whose items the layout's table names, in the table's order.
QVector<FormBox> tableBoxes(const QVector<FormBox>& all, const QVector<LayoutItemName>& names)
{
    QHash<QString, FormBox> byItem;
    for (const FormBox& b : all)
        byItem.insert(b.item, b);
    QVector<FormBox> out;
    QSet<QString> seen;
    for (const LayoutItemName& n : names)
        if (byItem.contains(n.name) && !seen.contains(n.name)) {
            seen.insert(n.name);
            out.append(byItem.value(n.name));
        }
    return out;
}

// The application's boxes in the order the form asks: the order number and the date of application at
// the head; on the left the vehicle's number and chassis number, the period from its first to its last
// day with its months and the inspection certificate's expiry, the policyholder's address, reading, name
// and telephone, the vehicle's kind, a special vehicle's use and the base; on the right the agency's
// codes (the JA form: its branch, cooperative, representative, promoter and membership), the premium and,
// on the insurers' standard form, the agency's fee and the net premium.
QVector<FormBox> applicationBoxes(bool ja)
{
    QVector<FormBox> b;
    const double left = 53, leftEnd = 176, right = 186, rightEnd = 284;
    const auto date = [&b](const QString& stem, double x, double top) {
        const QString parts[3] = {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")};
        for (int i = 0; i < 3; ++i)
            b << box(stem + parts[i], x + 13 * i, top, 10, 7, 10, ItemAlign::Right);
    };
    b << box(QStringLiteral("オーダーNO"), 134, 8, 76, 7, 10);
    date(QStringLiteral("申込日"), 134, 16);
    // The vehicle: its number, its chassis number (on the standard form in two parts, on the JA form with
    // its code beside it).
    b << box(QStringLiteral("車両登録番号"), left, 33, 73, 7, 10);
    if (ja) {
        b << box(QStringLiteral("車台番号"), left, 41, 77, 7, 10);
        b << box(QStringLiteral("車台番号コード"), 133, 41, 32, 7, 10);
    } else {
        b << box(QStringLiteral("車台番号"), left, 41, 97, 7, 10);
        b << box(QStringLiteral("車台番号1"), left, 41, 97, 7, 10);
        b << box(QStringLiteral("車台番号2"), 150, 41, 15, 7, 10);
    }
    // 保険期間 自 … 至, 保険の長さ, 車検満了日.
    date(QStringLiteral("保険開始日"), left, 51);
    date(QStringLiteral("保険終了日"), 128, 51);
    b << box(QStringLiteral("保険期間"), left, 59, 20, 7, 10, ItemAlign::Right);
    date(QStringLiteral("車検満了日"), 128, 59);
    // 申込人・保険契約者: the address on one to three lines, the reading, the name on one or two lines.
    const QString address = QStringLiteral("保険契約者住所");
    for (const QString& line : {QString(), QStringLiteral("21"), QStringLiteral("31")})
        b << box(address + line, left, 84, leftEnd - left, 7, 10);
    for (const QString& line : {QStringLiteral("22"), QStringLiteral("32")})
        b << box(address + line, left, 91, leftEnd - left, 7, 10);
    b << box(address + QStringLiteral("33"), left, 98, leftEnd - left, 7, 10);
    b << box(QStringLiteral("保険契約者フリガナ"), left, 105, leftEnd - left, 6, 9);
    b << box(QStringLiteral("保険契約者氏名"), left, 111, leftEnd - left, 7, 10);
    b << box(QStringLiteral("保険契約者氏名1"), left, 111, leftEnd - left, 7, 10);
    b << box(QStringLiteral("保険契約者氏名2"), left, 118, leftEnd - left, 7, 10);
    b << box(QStringLiteral("保険契約者電話番号"), left, 125, 57, 7, 10);
    // 自動車の種別 in its two parts, 特種車の用途, 使用の本拠の所在地.
    b << box(QStringLiteral("自動車種別1"), left, 133, 47, 7, 10);
    b << box(QStringLiteral("自動車種別2"), 102, 133, leftEnd - 102, 7, 10);
    if (!ja)
        b << box(QStringLiteral("特種車の用途"), left, 140, leftEnd - left, 7, 10);
    b << box(QStringLiteral("使用の本拠地"), left, 147, leftEnd - left, 7, 10);
    if (ja)
        b << box(QStringLiteral("本拠地県No."), 178, 147, 15, 7, 10);
    b << box(QStringLiteral("保険料"), 204, 112, rightEnd - 204, 7, 10, ItemAlign::Right);
    if (ja) {
        b << box(QStringLiteral("組合支所番号"), right, 85, 44, 7, 10);
        b << box(QStringLiteral("組合名"), right, 94, rightEnd - right, 7, 10);
        b << box(QStringLiteral("法人代表者"), right, 103, rightEnd - right, 7, 10);
        b << box(QStringLiteral("推進担当者コード"), 204, 121, 36, 7, 10);
        // 組合員 and 員外: the circle round the word that applies.
        for (int n = 1; n <= 2; ++n)
            b << FormBox{QStringLiteral("組合との関係") + QString::number(n),
                         QRectF(229 + 15 * n, 121, 10, 7),
                         3,
                         ItemAlign::Left,
                         true,
                         false};
    } else {
        // 課支社名代理店名: the four codes two by two.
        for (int n = 1; n <= 4; ++n)
            b << box(QStringLiteral("代理店コード") + QString::number(n), n % 2 ? right : 232,
                     n <= 2 ? 85 : 94, 44, 7, 10);
        b << box(QStringLiteral("代理店手数料"), 204, 121, rightEnd - 204, 7, 10, ItemAlign::Right);
        b << box(QStringLiteral("正味保険料"), 204, 130, rightEnd - 204, 7, 10, ItemAlign::Right);
    }
    return b;
}

// ---- the work-instruction sheet ----------------------------------------------------------------------

// The sheet's frame on the A3 paper, and its bands from the top down.
constexpr double kSheetLeft = 10, kSheetRight = 292;
constexpr double kHeaderTop = 10, kHeaderRow = 7.5;
constexpr double kTableTop = 50, kTableBottom = 200;
constexpr double kExtraRow = 4.3, kAdviceTop = 174.3;
constexpr double kRequesterTop = 205, kRequesterRow = 8;
constexpr double kListTop = 224, kListRow = 3.8;
constexpr double kFootTop = 338, kFootBottom = 414;

// A one-character item (a mark, a "○") in its cell.
FormBox markBox(const QString& item, double left, double top, double width, double height, double size)
{
    FormBox b = box(item, left, top, width, height, size);
    b.mark = true;
    return b;
}

// A two-line item's halves: its first line in the upper half of the cell, its second in the lower.
void halves(QVector<FormBox>& b, const QString& first, const QString& second, double left, double top,
            double width, double height, double size, ItemAlign align = ItemAlign::Left)
{
    b << box(first, left, top, width, height / 2, size, align);
    b << box(second, left, top + height / 2, width, height / 2, size, align);
}

// One cell of the sheet that prints its value on one line or over two: `one` on the cell's middle line,
// `first` and `second` in its halves at a smaller size.
void cell(QVector<FormBox>& b, const QString& stem, const QString& one, double left, double top, double width,
          double height, ItemAlign align = ItemAlign::Left)
{
    b << box(one, left, top, width, height, 10, align);
    halves(b, stem + QStringLiteral("2_1"), stem + QStringLiteral("2_2"), left, top, width, height, 7, align);
}

// A date as three right-aligned numbers, the form's 年, 月 and 日 printed after each.
void datePlaces(QVector<FormBox>& b, const QString& stem, double left, double top)
{
    const QString parts[3] = {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")};
    for (int i = 0; i < 3; ++i)
        b << box(stem + parts[i], left + 13 * i, top, 9, kHeaderRow, 10, ItemAlign::Right);
}

// The header: the order number with the reception and inspection dates and the mileage, the user with the
// vehicle's number, chassis number and type, the first registration and the certificate's expiry; at the
// right the workshop's five lines, where its stamp goes; the reception shop in the top margin.
void sheetHeader(QVector<FormBox>& b)
{
    const double t = kHeaderTop, r = kHeaderRow;
    b << box(QStringLiteral("受付店舗"), kSheetLeft, 3, 110, 5.5, 8);
    b << box(QStringLiteral("オーダーNO"), kSheetLeft, t, 56, r, 10);
    datePlaces(b, QStringLiteral("受付"), 70, t);
    datePlaces(b, QStringLiteral("点検日"), 112, t);
    b << box(QStringLiteral("走行距離"), 152, t, 48, r, 10, ItemAlign::Right);
    b << box(QStringLiteral("使用者氏名"), kSheetLeft, t + r, 100, r, 10);
    b << box(QStringLiteral("車両登録番号"), 114, t + r, 86, r, 10);
    for (const QString& line : {QStringLiteral("使用者住所"), QStringLiteral("使用者住所1")})
        b << box(line, kSheetLeft, t + 2 * r, 100, r, 10);
    b << box(QStringLiteral("使用者住所2"), kSheetLeft, t + 3 * r, 100, r, 10);
    for (const QString& chassis : {QStringLiteral("車台番号"), QStringLiteral("車台番号1")})
        b << box(chassis, 114, t + 2 * r, 56, r, 10);
    b << box(QStringLiteral("車台番号2"), 170, t + 2 * r, 30, r, 10, ItemAlign::Right);
    b << box(QStringLiteral("型式類別"), 114, t + 3 * r, 48, r, 10);
    b << box(QStringLiteral("初度登録(年)"), 166, t + 3 * r, 12, r, 10, ItemAlign::Right);
    b << box(QStringLiteral("初度登録(月)"), 184, t + 3 * r, 10, r, 10, ItemAlign::Right);
    // The certificate's expiry: its numbers in the date's places, its line beside them.
    datePlaces(b, QStringLiteral("有効年月日"), 70, t + 4 * r);
    b << box(QStringLiteral("有効期間満了日"), 114, t + 4 * r, 86, r, 10);
    for (int i = 1; i <= 5; ++i)
        b << box(QStringLiteral("会社名%1").arg(i), 204, t + r * (i - 1), kSheetRight - 204, r, 9);
}

// The left edges of the inspection table's columns: the goods vehicle's table runs on both sides of its
// extra rows, the other kinds' left of them, in as many columns as keep its rows apart.
QVector<double> tableColumns(int kind, int marks)
{
    if (kind == 1)
        return {kSheetLeft, kSheetLeft + 68.5, 224};
    const int columns = qMax(3, int(qCeil(marks / 35.0)));
    const double width = (216 - kSheetLeft) / columns;
    QVector<double> out;
    for (int c = 0; c < columns; ++c)
        out << kSheetLeft + width * c;
    return out;
}

// The inspection table: the item list's items down the columns in their order, a mark cell at the head
// of each row (the item's name is the form's).
void inspectionTable(QVector<FormBox>& b, int kind, const QStringList& markItems)
{
    const QVector<double> columns = tableColumns(kind, int(markItems.size()));
    const int rows = qMax(1, int(qCeil(double(markItems.size()) / columns.size())));
    const double pitch = qMin(4.3, (kTableBottom - kTableTop) / rows);
    for (int i = 0; i < markItems.size(); ++i)
        b << markBox(markItems[i], columns[i / rows] + 0.5, kTableTop + pitch * (i % rows), 6, pitch,
                     pitch < 3.9 ? 7.5 : 8);
}

// The extra rows beside the table: the special-structure items, the other items, then the advice, each
// with its mark cell and its text; the advice begins where its default items stand.
void extraRows(QVector<FormBox>& b, int kind, int version)
{
    const double left = kind == 1 ? 147 : 218, textLeft = left + 6.5;
    const int special = kind == 1 && version == 4 ? 3 : 2;
    const int other = kind == 4 && version >= 2 ? 7 : 5;
    const double otherTop = kAdviceTop - kExtraRow * other, specialTop = otherTop - kExtraRow * special;
    for (int j = 1; j <= special; ++j) {
        const double top = specialTop + kExtraRow * (j - 1);
        b << markBox(QStringLiteral("特殊な構造点検(%1)記号").arg(j), left, top, 6, kExtraRow, 9);
        b << box(QStringLiteral("特殊な構造点検(%1)項目名").arg(j), textLeft, top, 59, kExtraRow, 9);
    }
    for (int k = 1; k <= other; ++k) {
        const double top = otherTop + kExtraRow * (k - 1);
        b << markBox(QStringLiteral("その他点検(%1)記号").arg(k), left, top, 6, kExtraRow, 9);
        b << box(QStringLiteral("その他点検(%1)項目名").arg(k), textLeft, top, 65, kExtraRow, 9);
    }
    for (int l = 1; l <= other; ++l)
        b << box(QStringLiteral("アドバイス(%1)項目名").arg(l), left + 5, kAdviceTop + kExtraRow * (l - 1),
                 kind == 1 ? 70 : 67, kExtraRow, 9);
}

// The requester's name and address, each over two lines, under the table.
void requester(QVector<FormBox>& b)
{
    for (int line = 1; line <= 2; ++line) {
        const double top = kRequesterTop + kRequesterRow * (line - 1);
        b << box(QStringLiteral("依頼者氏名%1").arg(line), kSheetLeft, top, 110, kRequesterRow, 10);
        b << box(QStringLiteral("依頼者住所%1").arg(line), 124, top, kSheetRight - 2 - 124, kRequesterRow,
                 10);
    }
}

// The instruction list: sixty items, three to a row.
void instructionList(QVector<FormBox>& b)
{
    const double width = (kSheetRight - 2 - kSheetLeft) / 3;
    for (int n = 0; n < 60; ++n)
        b << box(QStringLiteral("指示項目%1").arg(n + 1), kSheetLeft + width * (n % 3),
                 kListTop + kListRow * (n / 3), width, kListRow, 8);
}

// The certificate data: car name, model, body shape, use, kind and private or business use; the loads,
// weights and seating; the engine, displacement, dimensions and fuel, with the fuel tanks or the その他
// text in the その他 cell.
void certificateData(QVector<FormBox>& b)
{
    const double row1 = 301, row2 = 310, row3 = 320;
    cell(b, QStringLiteral("車名"), QStringLiteral("車名1"), kSheetLeft, row1, 40, 8);
    b << box(QStringLiteral("型式"), 52, row1, 48, 8, 10);
    cell(b, QStringLiteral("型式"), QStringLiteral("型式1"), 52, row1, 48, 8);
    cell(b, QStringLiteral("車体形状"), QStringLiteral("車体形状1"), 102, row1, 38, 8);
    b << box(QStringLiteral("用途"), 142, row1, 30, 8, 10);
    const char16_t* kinds[4] = {u"種別(普通)", u"種別(小型)", u"種別(軽)", u"種別(大特)"};
    for (int k = 0; k < 4; ++k)
        b << markBox(QString::fromUtf16(kinds[k]), 176 + 8 * k, row1, 6, 8, 10);
    b << markBox(QStringLiteral("自/事(自)"), 212, row1, 6, 8, 10);
    b << markBox(QStringLiteral("自/事(事)"), 222, row1, 6, 8, 10);
    const ItemAlign right = ItemAlign::Right;
    cell(b, QStringLiteral("最大積載量"), QStringLiteral("最大積載量1"), kSheetLeft, row2, 40, 9, right);
    b << box(QStringLiteral("車両重量B"), 54, row2, 40, 9, 10, right);
    cell(b, QStringLiteral("車両総重量"), QStringLiteral("車両総重量1"), 98, row2, 40, 9, right);
    cell(b, QStringLiteral("乗車定員"), QStringLiteral("乗車定員1"), 206, row2, 45, 9, right);
    b << box(QStringLiteral("原動機型式1"), kSheetLeft, row3, 40, 12, 10);
    halves(b, QStringLiteral("原動機型式2_1"), QStringLiteral("原動機型式2_2"), kSheetLeft, row3, 40, 12, 8);
    b << box(QStringLiteral("総排気量"), 52, row3, 24, 12, 10);
    b << markBox(QStringLiteral("総排気量(l)"), 77, row3, 6, 6, 10);
    b << markBox(QStringLiteral("総排気量(kw)"), 77, row3 + 6, 6, 6, 10);
    const double dims[3] = {86, 120, 153};
    const QString dimNames[3] = {QStringLiteral("長さ"), QStringLiteral("幅"), QStringLiteral("高さ")};
    for (int d = 0; d < 3; ++d)
        b << box(dimNames[d], dims[d], row3 + 2.5, 31, 10, 10, right);
    // The fuel words two by two, each row struck through by its hyphens when no word applies.
    const char16_t* fuels[4] = {u"燃料(ガソリン)", u"燃料(軽油)", u"燃料(LPG)", u"燃料(その他)"};
    for (int f = 0; f < 4; ++f)
        b << markBox(QString::fromUtf16(fuels[f]), f % 2 ? 205 : 187, row3 + 5 * (f / 2), 6, 5, 10);
    b << box(QStringLiteral("燃料(該当なし1)"), 186, row3, 42, 5, 10);
    b << box(QStringLiteral("燃料(該当なし2)"), 186, row3 + 5, 42, 5, 10);
    // The その他 cell: the fuel tanks on two lines, or the hyphens of an empty cell.
    const double tanks = 255, line1 = 319, line2 = 324.5;
    b << box(QStringLiteral("燃料タンク"), tanks, line1, 16, 5, 8);
    b << box(QStringLiteral("燃料タンク個数"), tanks + 16, line1, 6, 5, 8, right);
    b << box(QStringLiteral("燃料タンク個数単位"), tanks + 22, line1, 5, 5, 8);
    b << box(QStringLiteral("燃料タンク容量1"), tanks, line2, 11, 5, 8, right);
    b << box(QStringLiteral("燃料タンク単位1"), tanks + 11, line2, 6, 5, 8);
    b << box(QStringLiteral("燃料タンク容量2"), tanks + 17, line2, 11, 5, 8, right);
    b << box(QStringLiteral("燃料タンク単位2"), tanks + 28, line2, 5, 5, 8);
    b << box(QStringLiteral("その他"), tanks, line1 + 2, kSheetRight - tanks, 6, 10);
}

// The foot: the remarks column with the vehicle's number, chassis number and type above its lines; the
// requests (the job's customer requests, or the form kind's request lines); the replaced parts with their
// quantities.
void sheetFoot(QVector<FormBox>& b, int kind)
{
    const QString titles[3][2] = {
        {QStringLiteral("車両登録番号TITLE"), QStringLiteral("車両登録番号(備考欄)")},
        {QStringLiteral("車台番号TITLE"), QStringLiteral("車台番号(備考欄)")},
        {QStringLiteral("型式類別TITLE"), QStringLiteral("型式類別(備考欄)")}};
    for (int t = 0; t < 3; ++t) {
        const double top = kFootTop + 1.5 + 7 * t;
        b << box(titles[t][0], 20, top, 25, 7, 9);
        b << box(titles[t][1], 46, top, 96, 7, 10);
    }
    for (int n = 1; n <= 17; ++n)
        b << box(QStringLiteral("依頼事項%1").arg(n), 145, kFootTop + 4.5 + 3.8 * (n - 1), 56, 3.8, 8);
    const int parts = instructionPartsLines(kind);
    const double pitch = qMin(4.4, (kFootBottom - kFootTop) / parts);
    for (int i = 1; i <= parts; ++i) {
        const double top = kFootTop + pitch * (i - 1), size = pitch < 4 ? 7.5 : 9;
        b << box(QStringLiteral("部品名(%1)").arg(i), 203, top, 57, pitch, size);
        b << box(QStringLiteral("部品数量(%1)").arg(i), 261, top, 18, pitch, size, ItemAlign::Right);
    }
}

// The place of a default item's line: its value from the line's X (ending there when right-aligned, a
// mark's cell round it) over `width`, on the line's Y; the box gives its line's X back (formBoxX).
FormBox fixedBox(const QString& line, double width, ItemAlign align, bool mark = false)
{
    const QStringList f = line.split(QLatin1Char(','));
    const double size = f.value(1).trimmed().toDouble(), x = f.value(2).trimmed().toDouble(),
                 y = f.value(3).trimmed().toDouble(), em = size * kBoxPtToMm;
    const double left = mark                        ? x + em / 2 - width / 2
                        : align == ItemAlign::Right ? x + kBoxInset - width
                                                    : x - kBoxInset;
    return {f.value(0).trimmed(), QRectF(left, y - 0.5, width, 1.45 * em + 0.5), size, align, false, mark};
}

// The width and alignment of each default item's value on the sheet.
FormBox defaultItemBox(const QString& line, int kind)
{
    const QString name = line.section(QLatin1Char(','), 0, 0).trimmed();
    const double x = line.section(QLatin1Char(','), 2, 2).trimmed().toDouble();
    const ItemAlign right = ItemAlign::Right;
    if (name == QStringLiteral("乗車定員文字"))
        return fixedBox(line, 45, right);
    if (name == QStringLiteral("車庫名"))
        return fixedBox(line, 39, right);
    if (name.startsWith(QStringLiteral("長さ2_")) || name.startsWith(QStringLiteral("幅2_")) ||
        name.startsWith(QStringLiteral("高さ2_")))
        return fixedBox(line, 31, right);
    if (name.startsWith(QStringLiteral("燃料(")))
        return fixedBox(line, 24, ItemAlign::Left);
    if (name.startsWith(QStringLiteral("アドバイス(")))
        return fixedBox(line, kind == 1 ? 70 : 67, ItemAlign::Left);
    if (name.endsWith(QStringLiteral("(＝)")))
        return fixedBox(line, 6, ItemAlign::Left, true);
    if (name.startsWith(QStringLiteral("その他(任意文字)")))
        return fixedBox(line, kSheetRight - x + kBoxInset, ItemAlign::Left);
    // The remarks, the requests and the customer-body variant's lines run to their column's right edge.
    const double columnEnd = x < 140 ? 142 : 201;
    return fixedBox(line, columnEnd - x + kBoxInset, ItemAlign::Left);
}

} // namespace

QStringList instructionFixedLines(int kind, int version)
{
    QStringList lines;
    QSet<QString> seen;
    for (const UpgradeGroup& g : instructionDefaultGroups(kind, version, 0, true, 1))
        for (const QString& line : g.lines) {
            const QString name = line.section(QLatin1Char(','), 0, 0).trimmed();
            if (!seen.contains(name)) {
                seen.insert(name);
                lines << line;
            }
        }
    return lines;
}

QVector<FormBox> instructionFormBoxes(int kind, int version, const QStringList& markItems)
{
    QVector<FormBox> b;
    sheetHeader(b);
    inspectionTable(b, kind, markItems);
    extraRows(b, kind, version);
    requester(b);
    instructionList(b);
    certificateData(b);
    sheetFoot(b, kind);
    // A default item stands where its line puts it, in place of the box the sheet would give it.
    QHash<QString, int> at;
    for (int i = 0; i < b.size(); ++i)
        at.insert(b[i].item, i);
    for (const QString& line : instructionFixedLines(kind, version)) {
        const FormBox fixed = defaultItemBox(line, kind);
        if (at.contains(fixed.item))
            b[at.value(fixed.item)] = fixed;
        else
            b << fixed;
    }
    return b;
}

int formBoxColumns(const FormBox& box)
{
    // A mark stands centred in its cell and may take the whole of it.
    const double insets = box.mark ? 0 : 2 * kBoxInset;
    return int((box.box.width() - insets) / (0.6 * box.size * kBoxPtToMm));
}

QVector<FormBox> weightTaxFormBoxes(const QString& layoutName)
{
    if (!weightTaxLayoutNames().contains(layoutName))
        return {};
    const QPointF at = regionOffset(layoutName);
    QVector<FormBox> boxes = tableBoxes(nationalSlip(), weightTaxItemNames(layoutName));
    for (FormBox& b : boxes)
        b.box.translate(at);
    // A region's form spaces the parts of its submission date at a pitch of its own: each part's box
    // ends where the region's date line puts that part.
    for (const QString& line : weightTaxSubmissionLines(layoutName)) {
        const QStringList f = line.split(QLatin1Char(','));
        for (FormBox& b : boxes)
            if (b.item == f.value(0).trimmed())
                b.box.moveRight(f.value(2).trimmed().toDouble() + kBoxInset);
    }
    return boxes;
}

QVector<FormBox> insuranceFormBoxes(bool ja)
{
    return tableBoxes(applicationBoxes(ja), insuranceItemNames(ja));
}

double formBoxX(const FormBox& b)
{
    const QRectF& r = b.box;
    if (b.circle)
        return r.center().x();
    return b.mark                         ? r.center().x() - b.size * kBoxPtToMm / 2
           : b.align == ItemAlign::Right  ? r.right() - kBoxInset
           : b.align == ItemAlign::Centre ? r.center().x()
                                          : r.left() + kBoxInset;
}

QStringList formBoxLines(const QVector<FormBox>& boxes)
{
    QStringList lines;
    for (const FormBox& b : boxes) {
        const QRectF& r = b.box;
        if (b.circle) {
            lines << layoutLine(b.item, boxNumber(b.size), boxNumber(r.center().x()),
                                boxNumber(r.center().y()));
            continue;
        }
        const double lineHeight = b.size * kBoxPtToMm * 1.25;
        lines << layoutLine(b.item, boxNumber(b.size), boxNumber(formBoxX(b)),
                            boxNumber(r.top() + (r.height() - lineHeight) / 2));
    }
    return lines;
}

} // namespace lm::print
