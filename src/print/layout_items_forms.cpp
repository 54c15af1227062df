// The item names of the layouts of the forms: the weight-tax payment slips of the regions and of light
// vehicles, and the two forms of the compulsory-insurance application.
#include "print/layout_items.h"

namespace lm::print
{

namespace
{

using align::L;
using align::R;

// Leaves the last member of the entry at its default; the circle items of the insurance form set
// that member and are therefore appended without this function.
void addItem(QVector<LayoutItemName>& out, const QString& name, LayoutDoc doc, int chars, ItemAlign align = L)
{
    out.append({name, doc, chars, align});
}

// Adds the plain year, month and day, each two columns wide and ending at its item. These forms
// list no era families, so 申込日 gives just 申込日(年), 申込日(月) and 申込日(日).
void addDate(QVector<LayoutItemName>& out, const QString& stem, LayoutDoc d)
{
    for (const QString& part : {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")})
        addItem(out, stem + part, d, 2, R);
}

// The light vehicles' slip is named here for the layout list and for the comparison in
// weightTaxItemNames(). The table in weightTaxSubmissionLines() spells the same name out again,
// and both have to agree or the slip loses its submission date.
const QString kLightSlip = QStringLiteral("重量税(軽新用紙)");

} // namespace

// Thirteen regional slips and, last, the one for light vehicles. The full name with 重量税( and the
// closing bracket is what the other functions compare, so a bare region such as 関東 is not
// recognised by them.
QStringList weightTaxLayoutNames()
{
    QStringList names;
    for (const char* region : {"北海道", "東北", "新潟", "関東", "中部", "中部事業", "中部自事兼用", "近畿",
                               "中国新規", "中国継続", "四国新規", "四国継続", "九州"})
        names << QStringLiteral("重量税(") + QString::fromUtf8(region) + u')';
    names << kLightSlip;
    return names;
}

// Gives the three layout lines that place the submission date on a slip, or an empty list for a
// slip without one. weightTaxItemNames() uses the same answer to decide whether the date's items
// exist, so the names and the places cannot drift apart.
QStringList weightTaxSubmissionLines(const QString& layoutName)
{
    // One entry serves up to three layouts with the same places; unused slots are null. The three
    // x values belong to year, month and day in that order, and the single y puts them on one
    // line.
    struct Places {
        const char16_t* layouts[3];
        double x[3];
        double y;
    };
    static const Places places[] = {
        {{u"重量税(軽新用紙)", u"重量税(関東)", nullptr}, {81.0, 93.5, 106.0}, 35.0},
        {{u"重量税(新潟)", nullptr, nullptr}, {92.0, 107.0, 122.0}, 21.5},
        {{u"重量税(中部)", u"重量税(中部事業)", u"重量税(中国継続)"}, {85.0, 100.0, 115.0}, 22.5},
        {{u"重量税(近畿)", nullptr, nullptr}, {91.0, 103.0, 115.0}, 28.5},
        {{u"重量税(四国継続)", nullptr, nullptr}, {92.0, 107.0, 122.0}, 20.5},
        {{u"重量税(九州)", nullptr, nullptr}, {85.0, 100.0, 115.0}, 29.0},
    };
    const char16_t* names[3] = {u"提出日(年)", u"提出日(月)", u"提出日(日)"};
    // Null slots are skipped before the comparison, and the name has to match exactly. The first
    // match returns, so a layout entered twice would use its first places.
    for (const Places& p : places)
        for (const char16_t* l : p.layouts)
            if (l && layoutName == QString::fromUtf16(l)) {
                QStringList lines;
                // The name is padded on the right to 15 characters and the numbers on the left,
                // with one decimal for the places. For 重量税(関東) the month gives 提出日(月) with nine
                // spaces, then 12 in three places, 93.5 and 35.0 in six places each.
                for (int i = 0; i < 3; ++i)
                    lines << QStringLiteral("%1,%2,%3,%4")
                                 .arg(QString::fromUtf16(names[i]), -15)
                                 .arg(12, 3)
                                 .arg(p.x[i], 6, 'f', 1)
                                 .arg(p.y, 6, 'f', 1);
                return lines;
            }
    // An empty list is a normal answer: 北海道, 東北, 中部自事兼用, 中国新規 and 四国新規 have no entry, and an
    // unknown name ends here too.
    return {};
}

// Lists the items of one slip. An unknown layout name is treated as a regional slip without
// submission date and without the inspection kinds.
QVector<LayoutItemName> weightTaxItemNames(const QString& layoutName)
{
    QVector<LayoutItemName> out;
    const LayoutDoc d = LayoutDoc::WeightTaxSlip;
    const bool light = layoutName == kLightSlip;
    if (!weightTaxSubmissionLines(layoutName).isEmpty())
        addDate(out, QStringLiteral("提出日"), d);
    addItem(out, QStringLiteral("使用者氏名"), d, 40);
    addItem(out, QStringLiteral("使用者住所"), d, 50);
    addItem(out, QStringLiteral("使用者住所1"), d, 50);
    addItem(out, QStringLiteral("使用者住所2"), d, 50);
    addItem(out, QStringLiteral("車両登録番号"), d, 22);
    addItem(out, QStringLiteral("車台番号"), d, 20);
    // The figure comes first in the name, as in 2有効期間. The light vehicles' slip has no item for 0,
    // so its count starts at 1 and gives two items instead of three.
    for (int years = light ? 1 : 0; years <= 2; ++years)
        addItem(out, QString::number(years) + QStringLiteral("有効期間"), d, 2);
    addItem(out, QStringLiteral("納付税額"), d, 7, R);
    for (int use = 0; use <= 1; ++use)
        addItem(out, QString::number(use) + QStringLiteral("自事"), d, 2);
    if (!light) {
        for (int cls = 0; cls <= 3; ++cls)
            addItem(out, QString::number(cls) + QStringLiteral("自動車の区分等"), d, 2);
        // Class 2 has a box in the loop above but no weight item, which is why the figures are
        // listed one by one instead of counted.
        for (int cls : {0, 1, 3})
            addItem(out, QString::number(cls) + QStringLiteral("車両重量"), d, 5, R);
    }
    // The inspection kinds are boxes of the light vehicles' slip and of the 関東 slip only.
    if (light || layoutName == QStringLiteral("重量税(関東)"))
        for (int kind = 0; kind <= 4; ++kind)
            addItem(out, QString::number(kind) + QStringLiteral("検査の種別"), d, 2);
    for (int line = 1; line <= 4; ++line)
        addItem(out, QString::number(line) + QStringLiteral("重量税会社名"), d, 40);
    return out;
}

// The two forms share the order, the dates, the insured period, the premium and most of the
// contractor's items. ja selects the form with the cooperative's fields; without it the agency's
// fields are listed instead.
QVector<LayoutItemName> insuranceItemNames(bool ja)
{
    QVector<LayoutItemName> out;
    const LayoutDoc d = LayoutDoc::Insurance;
    addItem(out, QStringLiteral("オーダーNO"), d, 16);
    addDate(out, QStringLiteral("申込日"), d);
    addItem(out, QStringLiteral("車両登録番号"), d, 22);
    addItem(out, QStringLiteral("自動車種別1"), d, 18);
    addItem(out, QStringLiteral("自動車種別2"), d, 18);
    addDate(out, QStringLiteral("保険開始日"), d);
    addDate(out, QStringLiteral("保険終了日"), d);
    addItem(out, QStringLiteral("保険期間"), d, 3, R);
    addItem(out, QStringLiteral("使用の本拠地"), d, 24);
    if (ja)
        addItem(out, QStringLiteral("本拠地県No."), d, 3);
    addDate(out, QStringLiteral("車検満了日"), d);
    addItem(out, QStringLiteral("保険料"), d, 8, R);
    addItem(out, QStringLiteral("保険契約者住所"), d, 32);
    for (const char* line : {"21", "22", "31", "32", "33"})
        addItem(out, QStringLiteral("保険契約者住所") + QString::fromUtf8(line), d, 34);
    addItem(out, QStringLiteral("保険契約者フリガナ"), d, 40);
    addItem(out, QStringLiteral("保険契約者氏名"), d, 34);
    addItem(out, QStringLiteral("保険契約者氏名1"), d, 34);
    addItem(out, QStringLiteral("保険契約者氏名2"), d, 34);
    if (ja)
        addItem(out, QStringLiteral("法人代表者"), d, 30);
    addItem(out, QStringLiteral("保険契約者電話番号"), d, 16);
    // 車台番号 occurs in both branches with different widths, 30 here and 18 in the other form, where
    // it can also be split into two items. It cannot be moved to the common part without changing
    // one of the widths.
    if (ja) {
        addItem(out, QStringLiteral("組合支所番号"), d, 10);
        addItem(out, QStringLiteral("組合名"), d, 30);
        addItem(out, QStringLiteral("車台番号コード"), d, 10);
        addItem(out, QStringLiteral("車台番号"), d, 30);
        // The circle round the member's or non-member's word of the form.
        for (const char* n : {"組合との関係1", "組合との関係2"})
            out.append({QString::fromUtf8(n), d, 2, ItemAlign::Left, true});
        addItem(out, QStringLiteral("推進担当者コード"), d, 10);
    } else {
        addItem(out, QStringLiteral("特種車の用途"), d, 24);
        addItem(out, QStringLiteral("車台番号"), d, 18);
        addItem(out, QStringLiteral("車台番号1"), d, 18);
        addItem(out, QStringLiteral("車台番号2"), d, 2);
        addItem(out, QStringLiteral("代理店手数料"), d, 8, R);
        addItem(out, QStringLiteral("正味保険料"), d, 8, R);
        for (int n = 1; n <= 4; ++n)
            addItem(out, QStringLiteral("代理店コード") + QString::number(n), d, 20);
    }
    return out;
}

// Takes no layout name, so there is a single set of items for the estimate.
QVector<LayoutItemName> estimateItemNames()
{
    QVector<LayoutItemName> out;
    const LayoutDoc d = LayoutDoc::Estimate;
    for (const char* n : {"お客様名1", "お客様名2", "ご住所1", "ご住所2", "ご住所3", "ご住所4"})
        addItem(out, QString::fromUtf8(n), d, 50);
    addItem(out, QStringLiteral("電話番号"), d, 16);
    addItem(out, QStringLiteral("見積日(元号)"), d, 4, R);
    // The delivery date has no year, only month and day; its hour is a separate item further down,
    // together with the items for morning and afternoon.
    for (const char* n : {"見積日(年)", "見積日(月)", "見積日(日)", "納期(月)", "納期(日)"})
        addItem(out, QString::fromUtf8(n), d, 2, R);
    addItem(out, QStringLiteral("納期(午前)"), d, 2);
    addItem(out, QStringLiteral("納期(午後)"), d, 2);
    addItem(out, QStringLiteral("納期(時)"), d, 2, R);
    addItem(out, QStringLiteral("登録番号"), d, 20);
    for (const char* n : {"車台番号", "車台番号1", "車台番号2"})
        addItem(out, QString::fromUtf8(n), d, 12);
    addItem(out, QStringLiteral("車名"), d, 30);
    addItem(out, QStringLiteral("車名1"), d, 20);
    addItem(out, QStringLiteral("車名2"), d, 20);
    addItem(out, QStringLiteral("型式"), d, 20);
    addItem(out, QStringLiteral("年式(元号)"), d, 4, R);
    addItem(out, QStringLiteral("年式(年)"), d, 2, R);
    // The month of the model year has five columns, unlike the two of the other months here, so it
    // must not be folded into a loop with them.
    addItem(out, QStringLiteral("年式(月)"), d, 5, R);
    addItem(out, QStringLiteral("型式-類別"), d, 12);
    addItem(out, QStringLiteral("走行距離"), d, 9, R);
    for (int n = 1; n <= 5; ++n)
        addItem(out, QStringLiteral("事業場") + QString::number(n), d, 40);
    addItem(out, QStringLiteral("担当者"), d, 20);
    return out;
}

} // namespace lm::print
