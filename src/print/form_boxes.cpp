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

// The boxes of the national slip, with the submission date's year ending at X 81 and standing at Y 35:
// the date line at the head, the registration or chassis number, the user's name and address, the
// validity of the inspection certificate, the tax, private or business use, the vehicle classes with
// their taxed weights, the inspection kinds, and the agent's lines below the form. The stamp field
// takes the right of the form and holds no print.
QVector<FormBox> nationalSlip()
{
    QVector<FormBox> b;
    const double year = 81, top = 35;
    const QString date[3] = {QStringLiteral("提出日(年)"), QStringLiteral("提出日(月)"), QStringLiteral("提出日(日)")};
    for (int i = 0; i < 3; ++i) {
        const double right = year + 12.5 * i + kBoxInset;
        b << box(date[i], right - 10.5, top - 1.1, 10.5, 7.5, 12, ItemAlign::Right);
    }
    // 自動車登録番号又は車台番号: one box, the number a vehicle has.
    b << box(QStringLiteral("車両登録番号"), 20, 45, 90, 7, 10);
    b << box(QStringLiteral("車台番号"), 20, 45, 90, 7, 10);
    // 使用者: the name, then the address on one line or two.
    b << box(QStringLiteral("使用者氏名"), 40, 55, 140, 7, 10);
    b << box(QStringLiteral("使用者住所"), 40, 63, 140, 7, 10);
    b << box(QStringLiteral("使用者住所1"), 40, 63, 140, 7, 10);
    b << box(QStringLiteral("使用者住所2"), 40, 70, 140, 7, 10);
    // 自動車検査証の有効期間: 1, 2 and 3 years.
    for (int years = 0; years <= 2; ++years)
        b << box(QString::number(years) + QStringLiteral("有効期間"), 30 + 20 * years, 82, 8, 7, 12);
    b << box(QStringLiteral("納付税額"), 120, 82, 60, 8, 12, ItemAlign::Right);
    // 自家用・事業用の別.
    for (int use = 0; use <= 1; ++use)
        b << box(QString::number(use) + QStringLiteral("自事"), 30 + 20 * use, 93, 8, 7, 12);
    // 自動車の区分等: a row each, the taxed weight at the row's end (none for the two-wheeled class).
    for (int cls = 0; cls <= 3; ++cls) {
        const double y = 104 + 7 * cls;
        b << box(QString::number(cls) + QStringLiteral("自動車の区分等"), 20, y, 8, 7, 12);
        if (cls != 2)
            b << box(QString::number(cls) + QStringLiteral("車両重量"), 90, y, 35, 7, 10, ItemAlign::Right);
    }
    // 検査の種別: 新規 (持込, 指定), 構造変更, 継続 (持込, 指定).
    for (int kind = 0; kind <= 4; ++kind)
        b << box(QString::number(kind) + QStringLiteral("検査の種別"), 20 + 25 * kind, 136, 8, 7, 12);
    // The agent's name and address below the form.
    for (int line = 1; line <= 4; ++line)
        b << box(QString::number(line) + QStringLiteral("重量税会社名"), 20, 148 + 6 * (line - 1), 90, 6, 9);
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
    return {f.value(2).trimmed().toDouble() - 81.0, f.value(3).trimmed().toDouble() - 35.0};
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

// The insurers' standard application and the JA form share the head of the form: the order number and
// the date of application, the vehicle, the period with its months, the base and the expiry of the
// inspection certificate, the premium and the policyholder; their foot differs (the agency's fee, net
// premium and codes, or the JA branch, cooperative, membership and promoter).
QVector<FormBox> applicationBoxes(bool ja)
{
    QVector<FormBox> b;
    b << box(QStringLiteral("オーダーNO"), 220, 10, 70, 7, 10);
    const auto date = [&b](const QString& stem, double left, double top) {
        const QString parts[3] = {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")};
        for (int i = 0; i < 3; ++i)
            b << box(stem + parts[i], left + 13 * i, top, 10, 7, 10, ItemAlign::Right);
    };
    date(QStringLiteral("申込日"), 215, 20);
    // The vehicle: its number, its chassis number (with the JA form's code beside it), its kind.
    b << box(QStringLiteral("車両登録番号"), 15, 35, 95, 7, 10);
    b << box(QStringLiteral("車台番号"), 115, 35, 85, 7, 10);
    if (ja) {
        b << box(QStringLiteral("車台番号コード"), 205, 35, 30, 7, 10);
    } else {
        b << box(QStringLiteral("車台番号1"), 115, 35, 85, 7, 10);
        b << box(QStringLiteral("車台番号2"), 200, 35, 15, 7, 10);
        b << box(QStringLiteral("特種車の用途"), 105, 48, 95, 7, 10);
    }
    b << box(QStringLiteral("自動車種別1"), 15, 48, 85, 7, 10);
    b << box(QStringLiteral("自動車種別2"), 15, 55, 85, 7, 10);
    // The period from its first to its last day, and its months.
    date(QStringLiteral("保険開始日"), 15, 68);
    date(QStringLiteral("保険終了日"), 60, 68);
    b << box(QStringLiteral("保険期間"), 100, 68, 20, 7, 10, ItemAlign::Right);
    b << box(QStringLiteral("使用の本拠地"), 130, 68, 100, 7, 10);
    if (ja)
        b << box(QStringLiteral("本拠地県No."), 235, 68, 15, 7, 10);
    date(QStringLiteral("車検満了日"), 15, 81);
    b << box(QStringLiteral("保険料"), 130, 81, 50, 7, 10, ItemAlign::Right);
    // The policyholder: the address on one to three lines, the reading and the name on one or two.
    b << box(QStringLiteral("保険契約者住所"), 15, 95, 105, 7, 10);
    b << box(QStringLiteral("保険契約者住所21"), 15, 95, 105, 7, 10);
    b << box(QStringLiteral("保険契約者住所22"), 15, 102, 105, 7, 10);
    b << box(QStringLiteral("保険契約者住所31"), 15, 95, 105, 7, 10);
    b << box(QStringLiteral("保険契約者住所32"), 15, 102, 105, 7, 10);
    b << box(QStringLiteral("保険契約者住所33"), 15, 109, 105, 7, 10);
    b << box(QStringLiteral("保険契約者フリガナ"), 130, 95, 100, 7, 10);
    b << box(QStringLiteral("保険契約者氏名"), 130, 104, 100, 7, 10);
    b << box(QStringLiteral("保険契約者氏名1"), 130, 104, 100, 7, 10);
    b << box(QStringLiteral("保険契約者氏名2"), 130, 111, 100, 7, 10);
    b << box(QStringLiteral("保険契約者電話番号"), 130, 120, 70, 7, 10);
    if (ja) {
        b << box(QStringLiteral("法人代表者"), 130, 127, 100, 7, 10);
        b << box(QStringLiteral("組合支所番号"), 15, 138, 30, 7, 10);
        b << box(QStringLiteral("組合名"), 50, 138, 80, 7, 10);
        b << box(QStringLiteral("推進担当者コード"), 140, 138, 30, 7, 10);
        // 組合員 and 員外: the circle round the word that applies.
        for (int n = 1; n <= 2; ++n)
            b << FormBox{QStringLiteral("組合との関係") + QString::number(n), QRectF(165 + 15 * n, 138, 10, 7),
                         3, ItemAlign::Left, true};
    } else {
        b << box(QStringLiteral("代理店手数料"), 15, 135, 55, 7, 10, ItemAlign::Right);
        b << box(QStringLiteral("正味保険料"), 75, 135, 55, 7, 10, ItemAlign::Right);
        for (int n = 1; n <= 4; ++n)
            b << box(QStringLiteral("代理店コード") + QString::number(n), n % 2 ? 140 : 186,
                     n <= 2 ? 135 : 142, 45, 7, 10);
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
            lines << layoutLine(b.item, boxNumber(b.size), boxNumber(r.center().x()), boxNumber(r.center().y()));
            continue;
        }
        const double lineHeight = b.size * kBoxPtToMm * 1.25;
        const double x = b.align == ItemAlign::Right    ? r.right() - kBoxInset
                         : b.align == ItemAlign::Centre ? r.center().x()
                                                        : r.left() + kBoxInset;
        lines << layoutLine(b.item, boxNumber(b.size), boxNumber(x), boxNumber(r.top() + (r.height() - lineHeight) / 2));
    }
    return lines;
}

} // namespace lm::print
