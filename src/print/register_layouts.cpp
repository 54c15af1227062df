#include "print/register_layouts.h"

#include "print/kiroku_upgrade.h"
#include "print/layout_items.h"

#include <QHash>

namespace lm::print
{

namespace
{

struct Place {
    double size = 0, x = 0, y = 0;
};
using Places = QHash<QString, Place>;

// The three lines of the first row (its band runs from 35 to 45 mm), and the sheet's foot below it.
constexpr double kTop = 35.8, kMid = 38.3, kLow = 40.8;
constexpr double kFoot = 237.5;

void put(Places& p, const QString& name, double size, double x, double y)
{
    p.insert(name, {size, x, y});
}

// The year (when yearX > 0), month and day of a date, each ending at its X.
void date(Places& p, const QString& stem, double size, double yearX, double monthX, double dayX, double y)
{
    if (yearX > 0)
        put(p, stem + QStringLiteral("(年)"), size, yearX, y);
    put(p, stem + QStringLiteral("(月)"), size, monthX, y);
    put(p, stem + QStringLiteral("(日)"), size, dayX, y);
}

// Requester name (or address) on one line or two.
void lines(Places& p, const QString& stem, double size, double x)
{
    put(p, stem, size, x, kMid);
    put(p, stem + u'1', size, x, kTop);
    put(p, stem + u'2', size, x, kLow);
}

// The parameters: 20 rows, 10 mm apart, the registration number split after 8 characters, names of
// 10 characters a line, the chassis number split after 10. Scaled layouts hold the values that read so
// once multiplied by 1.13 (X) and 1.15 (Y).
void parameters(Places& p, bool scaled)
{
    put(p, QStringLiteral("支庁情報1"), 20, scaled ? 10.177 : 10, scaled ? 6.96 : 8);
    put(p, QStringLiteral("支庁情報2"), 0, scaled ? 8.85 : 10, 0);
    put(p, QStringLiteral("支庁情報3"), 10, 0, 0);
}

// The office-name block, the unclassified line and the sticker total at the foot of the sheet.
void foot(Places& p, double size, double officeX, double unclassedX, double stickerTotalX)
{
    for (int n = 1; n <= 5; ++n)
        put(p, QStringLiteral("事業所名%1").arg(n), size, officeX, kFoot + 2.9 * (n - 1));
    put(p, QStringLiteral("指定番号"), size, officeX + 60, kFoot);
    put(p, QStringLiteral("車種不明表題"), 8, unclassedX, kFoot);
    put(p, QStringLiteral("車種不明台数"), 8, unclassedX + 32, kFoot);
    put(p, QStringLiteral("適合標章計"), 8, stickerTotalX, kFoot);
}

void chassis(Places& p, double size, double x)
{
    lines(p, QStringLiteral("車台番号"), size, x);
}

// The short row of 台帳(標準) and 台帳(様式6): the class mark column holds slot i 5 mm further right.
Places shortPlaces()
{
    Places p;
    parameters(p, false);
    put(p, QStringLiteral("交付番号"), 9, 30, kMid);
    date(p, QStringLiteral("適合証交付日"), 7, 0, 37, 42, kMid);
    put(p, QStringLiteral("継マーク"), 8, 45, kMid);
    put(p, QStringLiteral("中マーク"), 8, 50, kMid);
    put(p, QStringLiteral("構マーク"), 8, 55, kMid);
    date(p, QStringLiteral("完成検査日"), 7, 0, 64, 69, kMid);
    put(p, QStringLiteral("保マーク"), 8, 72, kMid);
    put(p, QStringLiteral("限マーク"), 8, 77, kMid);
    put(p, QStringLiteral("車両登録番号1"), 8, 83, kTop);
    put(p, QStringLiteral("車両登録番号2"), 8, 83, kLow);
    chassis(p, 7, 83); // only for a vehicle without plates: in place of the registration number
    put(p, QStringLiteral("車種マーク"), 8, 106, kMid);
    lines(p, QStringLiteral("依頼者氏名"), 7, 162);
    put(p, QStringLiteral("標章交付有"), 8, 204, kMid);
    put(p, QStringLiteral("標章交付無"), 8, 209, kMid);
    date(p, QStringLiteral("標章発行日"), 7, 0, 220, 225, kMid);
    date(p, QStringLiteral("最終検査申請日"), 7, 235, 240, 245, kMid);
    date(p, QStringLiteral("車検満了日"), 7, 255, 260, 265, kMid);
    date(p, QStringLiteral("保険期間(自)"), 7, 275, 280, 285, kTop);
    date(p, QStringLiteral("保険期間(至)"), 7, 275, 280, 285, kLow);
    put(p, QStringLiteral("適合証小計"), 8, 108.5, kFoot);
    put(p, QStringLiteral("適合標章小計"), 8, 108.5, kFoot + 5);
    foot(p, 7, 250, 162, 212);
    return p;
}

// The full row of the layouts printed on their own stationery (2 to 5, 7 and 北海道).
Places fullPlaces(const QString& layoutName)
{
    Places p;
    parameters(p, layoutName == QStringLiteral("台帳(様式2)"));
    put(p, QStringLiteral("交付番号"), 9, 17, kMid);
    date(p, QStringLiteral("完成検査日"), 7, 35, 40, 45, kMid);
    date(p, QStringLiteral("適合証交付日"), 7, 52, 57, 62, kMid);
    date(p, QStringLiteral("標章発行日"), 7, 69, 74, 79, kMid);
    put(p, QStringLiteral("継マーク"), 8, 82, kMid);
    put(p, QStringLiteral("中マーク"), 8, 86.5, kMid);
    put(p, QStringLiteral("予マーク"), 8, 91, kMid);
    put(p, QStringLiteral("限マーク"), 8, 95.5, kMid);
    put(p, QStringLiteral("継中構限文字"), 9, 84, kMid);
    put(p, QStringLiteral("適合証マーク(適)"), 8, 82, kMid);
    put(p, QStringLiteral("適合証マーク(限)"), 8, 88, kMid);
    put(p, QStringLiteral("車両登録番号"), 7, 101, kMid);
    put(p, QStringLiteral("車両登録番号1"), 8, 101, kTop);
    put(p, QStringLiteral("車両登録番号2"), 8, 101, kLow);
    chassis(p, 7, 132);
    put(p, QStringLiteral("年式"), 7, 149, kTop);
    put(p, QStringLiteral("車名"), 7, 149, kLow);
    put(p, QStringLiteral("型式"), 7, 168, kTop);
    lines(p, QStringLiteral("依頼者氏名"), 6, 188);
    lines(p, QStringLiteral("依頼者住所"), 6, 215);
    date(p, QStringLiteral("最終検査申請日"), 7, 247, 252, 257, kMid);
    date(p, QStringLiteral("保険期間(自)"), 7, 264, 269, 274, kTop);
    date(p, QStringLiteral("保険期間(至)"), 7, 264, 269, 274, kLow);
    // Class marks: two rows of five, 6 mm apart, in the order of the layout's names.
    int j = 0;
    for (const LayoutItemName& n : registerItemNames(layoutName))
        if (n.name.startsWith(QStringLiteral("車種マーク("))) {
            put(p, n.name, 7, 277 + 6 * (j % 5), j < 5 ? kTop : kLow);
            ++j;
        }
    put(p, QStringLiteral("標章交付有"), 8, 307, kTop);
    put(p, QStringLiteral("標章交付無"), 8, 307, kLow);
    date(p, QStringLiteral("車検満了日"), 7, 318, 323, 328, kMid);
    put(p, QStringLiteral("検査時走行距離"), 7, 342, kMid);
    lines(p, QStringLiteral("備考"), 7, 345);
    // Class subtotals, certificates above the stickers, 12 mm apart.
    int k = 0, m = 0;
    for (const LayoutItemName& n : registerItemNames(layoutName)) {
        if (n.name.startsWith(QStringLiteral("適合証小計(")))
            put(p, n.name, 8, 30 + 12 * k++, kFoot);
        else if (n.name.startsWith(QStringLiteral("適合標章小計(")))
            put(p, n.name, 8, 30 + 12 * m++, kFoot + 5);
    }
    foot(p, 7, 250, 200, 245);
    return p;
}

// 台帳(様式1) is loaded 1.13 times wider; its texts keep their font size, so a distance along a text (mm as
// printed) is divided by that to give the layout's distance.
constexpr double kForm1Scale = 1.13;
// The register prints in a fixed-pitch font: half-width characters half an em, the dots one em.
constexpr double kHalfEm = 0.5;

double emOf(double size)
{
    return size * 25.4 / 72;
}

// A date within its separator text "    ・   ・" of 台帳(様式1): the year centred before the first dot, the
// month centred between the dots, the day after the second.
void separatedDate(Places& p, const QString& separator, const QString& stem, double size, double x, double y)
{
    const double em = emOf(size), b = kHalfEm * em, digits = 2 * kHalfEm * em;
    const double dot1 = 4 * b, dot2 = dot1 + em + 3 * b;
    put(p, separator, size, x, y);
    date(p, stem, size, x + (dot1 + digits) / 2 / kForm1Scale,
         x + (dot1 + em + (3 * b + digits) / 2) / kForm1Scale,
         x + (dot2 + em + digits + 0.1 * em) / kForm1Scale, y);
}

// 台帳(様式1): the columns of the frame it draws (before its scale), the frame's texts and headings.
Places form1Places()
{
    Places p;
    parameters(p, true);
    put(p, QStringLiteral("NO"), 9, 19, kMid);
    put(p, QStringLiteral("交付番号"), 9, 32, kMid);
    separatedDate(p, QStringLiteral("交付年月日(区切り)"), QStringLiteral("適合証交付日"), 7, 51.3, kMid);
    put(p, QStringLiteral("継マーク"), 9, 69.6, 38.0);
    put(p, QStringLiteral("中マーク"), 9, 75.6, 38.0);
    put(p, QStringLiteral("予マーク"), 9, 81.6, 38.0);
    put(p, QStringLiteral("限マーク"), 9, 87.6, 38.0);
    separatedDate(p, QStringLiteral("完成検査(区切り)"), QStringLiteral("完成検査日"), 7, 95.8, kMid);
    // The class words in two lines and a mark over each word. The words keep their font size when the
    // layout is scaled, so a mark's distance from the words' start (mm as printed) is divided by the scale.
    put(p, QStringLiteral("車種別(項目1)"), 7, 116, kTop);
    put(p, QStringLiteral("車種別(項目2)"), 7, 116, kLow);
    // The words start 0, 3 and 6 em along their line (two blanks apart), ニ at 8 em; a mark of 9 points is
    // centred on its word.
    const double em = emOf(7), mark = emOf(9);
    const struct {
        const char16_t* word;
        double start, chars, y;
    } marks[] = {{u"普乗用", 0, 2, 35.4}, {u"普貨", 3, 2, 35.4}, {u"大特", 6, 2, 35.4}, {u"小乗", 0, 2, 40.4},
                 {u"小貨", 3, 2, 40.4},   {u"軽", 6, 1, 40.4},   {u"二", 8, 1, 40.4}};
    for (const auto& m : marks)
        put(p, QStringLiteral("車種マーク(") + QString::fromUtf16(m.word) + u')', 9,
            116 + (m.start * em + (m.chars * em - mark) / 2) / kForm1Scale, m.y);
    // 登録番号 above, 車両番号 (the chassis number of a vehicle without plates) below; the requester after.
    put(p, QStringLiteral("車両登録番号1"), 8, 150.5, kTop);
    put(p, QStringLiteral("車両登録番号2"), 8, 150.5, kLow);
    chassis(p, 7, 150.5);
    lines(p, QStringLiteral("依頼者氏名"), 5, 173);
    separatedDate(p, QStringLiteral("保険期間(自)(区切り)"), QStringLiteral("保険期間(自)"), 6, 197.3, kTop);
    separatedDate(p, QStringLiteral("保険期間(至)(区切り)"), QStringLiteral("保険期間(至)"), 6, 197.3, kLow);
    // "有 ・ 無": 有 at the start, 無 three em on; a mark of 8 points centred on each.
    const double centre = (em - emOf(8)) / 2;
    put(p, QStringLiteral("適合標章(項目)"), 7, 216.5, kMid);
    put(p, QStringLiteral("標章交付有"), 8, 216.5 + centre / kForm1Scale, 38.1);
    put(p, QStringLiteral("標章交付無"), 8, 216.5 + (3 * em + centre) / kForm1Scale, 38.1);
    separatedDate(p, QStringLiteral("申請日(区切り)"), QStringLiteral("最終検査申請日"), 6, 232.3, kMid);
    put(p, QStringLiteral("確認報告(区切り)"), 6, 299.3, kMid);
    lines(p, QStringLiteral("備考"), 7, 325);
    // Headings over the twenty rows, the title above the frame, the note under it.
    const std::pair<const char16_t*, Place> headings[] = {
        {u"表題", {9.5, 15, 8}},
        {u"NO(タイトル)", {8, 19, 26}},
        {u"適合証(タイトル1)", {8, 33, 17.5}},
        {u"適合証(タイトル2)", {8, 33, 23.5}},
        {u"適合証(タイトル3)", {8, 33, 29.5}},
        {u"交付年月日(タイトル)", {8, 51.5, 23.5}},
        {u"交付の種類(タイトル)", {7, 69, 18.5}},
        {u"交付の種類(継)(タイトル)", {8, 69.6, 28}},
        {u"交付の種類(中)(タイトル)", {8, 75.6, 28}},
        {u"交付の種類(予)(タイトル)", {8, 81.6, 28}},
        {u"交付の種類(限)(タイトル)", {8, 87.6, 28}},
        {u"完成検査(タイトル1)", {8, 97.5, 19.5}},
        {u"完成検査(タイトル2)", {8, 97.5, 27.5}},
        {u"車種別(タイトル)", {8, 125, 23.5}},
        {u"登録番号(タイトル)", {7, 151, 19.5}},
        {u"車両番号(タイトル)", {7, 151, 27.5}},
        {u"依頼者名(タイトル)", {7, 175, 23.5}},
        {u"保険期間(タイトル)", {7, 198.5, 17.5}},
        {u"保険期間(自)(タイトル)", {6, 197, 24.5}},
        {u"保険期間(至)(タイトル)", {6, 197, 29.5}},
        {u"適合標章(タイトル1)", {7, 216, 19.5}},
        {u"適合標章(タイトル2)", {7, 216, 27.5}},
        {u"申請日(タイトル1)", {7, 233.5, 19.5}},
        {u"申請日(タイトル2)", {7, 233.5, 27.5}},
        {u"検査員印(タイトル)", {7, 251, 23.5}},
        {u"責任者(タイトル1)", {6, 267, 16.5}},
        {u"責任者(タイトル2)", {6, 267, 20.5}},
        {u"責任者(タイトル3)", {6, 267, 24.5}},
        {u"責任者(タイトル4)", {6, 267, 28.5}},
        {u"代務者印(タイトル1)", {6, 285, 20.5}},
        {u"代務者印(タイトル2)", {6, 287.5, 27.5}},
        {u"確認報告(タイトル1)", {7, 304.5, 18.5}},
        {u"確認報告(タイトル2)", {6, 299.5, 28}},
        {u"確認報告(タイトル3)", {6, 317.5, 28}},
        {u"備考(タイトル)", {8, 327.5, 23.5}},
        {u"詳細(タイトル)", {7, 15, kFoot}},
    };
    for (const auto& [name, at] : headings)
        p.insert(QString::fromUtf16(name), at);
    foot(p, 6, 250, 175, 227.5);
    return p;
}

QString number(double v)
{
    return QString::number(v, 'f', v == double(int(v)) ? 1 : 3);
}

} // namespace

QStringList registerLayoutLines(const QString& layoutName, QString& error)
{
    const bool shortRow =
        layoutName == QStringLiteral("台帳(標準)") || layoutName == QStringLiteral("台帳(様式6)");
    const Places places = layoutName == QStringLiteral("台帳(様式1)") ? form1Places()
                          : shortRow                                  ? shortPlaces()
                                                                      : fullPlaces(layoutName);
    QStringList out;
    for (const LayoutItemName& n : registerItemNames(layoutName)) {
        const auto it = places.constFind(n.name);
        if (it == places.constEnd()) {
            error = layoutName + QStringLiteral(": no place for ") + n.name;
            return {};
        }
        out << layoutLine(n.name, QString::number(it->size), number(it->x), number(it->y), 28);
    }
    return out;
}

QVector<LayoutUnfilledItem> RegisterLayout_UnfilledItems(const QString& layoutName)
{
    const QString parameter = QStringLiteral(
        "a register parameter (rows and their pitch, the splits of the registration number, name and "
        "chassis number), read from the layout by the register screen; it places nothing");
    QVector<LayoutUnfilledItem> out = {{QStringLiteral("支庁情報1"), parameter},
                                       {QStringLiteral("支庁情報2"), parameter},
                                       {QStringLiteral("支庁情報3"), parameter}};
    if (layoutName == QStringLiteral("台帳(様式7)")) {
        const QString never = QStringLiteral(
            "the stationery's column for a class the class judgement never gives: every vehicle of the "
            "class it stands for is marked at a neighbouring column");
        out.append({QStringLiteral("車種マーク(普小)"), never});
        out.append({QStringLiteral("車種マーク(小三)"), never});
    }
    return out;
}

} // namespace lm::print
