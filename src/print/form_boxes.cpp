#include "print/form_boxes.h"

#include "print/kiroku_upgrade.h"

#include <QHash>
#include <QSet>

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
    return {item, QRectF(left, top, width, height), size, align, false};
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
                         QRectF(229 + 15 * n, 121, 10, 7), 3, ItemAlign::Left, true};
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

} // namespace

QVector<FormBox> weightTaxFormBoxes(const QString& layoutName)
{
    if (!weightTaxLayoutNames().contains(layoutName))
        return {};
    const QPointF at = regionOffset(layoutName);
    QVector<FormBox> boxes = tableBoxes(nationalSlip(), weightTaxItemNames(layoutName));
    for (FormBox& b : boxes)
        b.box.translate(at);
    return boxes;
}

QVector<FormBox> insuranceFormBoxes(bool ja)
{
    return tableBoxes(applicationBoxes(ja), insuranceItemNames(ja));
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
        const double x = b.align == ItemAlign::Right    ? r.right() - kBoxInset
                         : b.align == ItemAlign::Centre ? r.center().x()
                                                        : r.left() + kBoxInset;
        lines << layoutLine(b.item, boxNumber(b.size), boxNumber(x),
                            boxNumber(r.top() + (r.height() - lineHeight) / 2));
    }
    return lines;
}

} // namespace lm::print
