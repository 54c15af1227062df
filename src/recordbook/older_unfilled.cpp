#include "recordbook/older_unfilled.h"

#include "print/layout_items.h"
#include "print/layout_set.h"
#include "recordbook/older_book.h"

namespace lm::recordbook::older
{

namespace
{

void appendAll(QVector<print::LayoutUnfilledItem>& out, const QStringList& items, const QString& reason)
{
    for (const QString& item : items)
        out.append({item, reason});
}

} // namespace

QVector<print::LayoutUnfilledItem> OlderLayout_UnfilledItems(const print::ShippedLayout& layout,
                                                             const QString& listFolder)
{
    QVector<print::LayoutUnfilledItem> out;
    const int kind = layout.kind, use = layout.use;
    appendAll(out, {QStringLiteral("速度並走試験")},
              QStringLiteral("the name of a text the program shows elsewhere; no print draws at it"));
    // The braking rows: a rear axle's weight ratio takes no plain-percent or "==" mark (those mark a
    // trailer's front axles), and a front axle's weight ratio is marked in the plain unit only.
    const QString rear = QStringLiteral("the percent and \"==\" marks of the weight ratio print on a "
                                        "trailer's front axles only");
    const QString front = QStringLiteral("a front axle's weight ratio (a trailer's) is marked in the plain "
                                         "unit only");
    for (const char* axle : {"後前軸", "後々軸"})
        appendAll(out,
                  {QString::fromUtf8(axle) + QStringLiteral("制動力(%)"),
                   QString::fromUtf8(axle) + QStringLiteral("制動力(==)")},
                  rear);
    for (const char* axle : {"前々軸", "前後軸"})
        appendAll(out,
                  {QString::fromUtf8(axle) + QStringLiteral("制動力(軸重%単位K)"),
                   QString::fromUtf8(axle) + QStringLiteral("制動力(軸重%単位N)")},
                  front);
    if (kind != 1)
        out.append({QStringLiteral("指示針の振れ(中央)"),
                    QStringLiteral("the needle's swing in words is centred on layout 1's form only")});
    appendAll(
        out,
        {QStringLiteral("オパシ基準値"), QStringLiteral("オパシ(タイトル)"),
         QStringLiteral("黒煙(タイトル)")},
        QStringLiteral("the opacity's screening value and the smoke and opacity titles are printed by the "
                       "later editions' completion part only"));
    // Layout 8's form carries the three smoke readings' titles and percent signs printed.
    if (kind == 8)
        for (int n = 1; n <= 3; ++n)
            appendAll(
                out, {QStringLiteral("黒煙%1回目タイトル").arg(n), QStringLiteral("黒煙%1回目%").arg(n)},
                QStringLiteral("layout 8's form has the smoke readings' titles and percent signs printed"));
    // The speed lamp's error is measured on goods and business books (its sign ringed); layouts 5 and 6
    // dash it on the others.
    if (use != 1 && use != 2) {
        const QString reason =
            QStringLiteral("the speed lamp's error is measured on goods and business books "
                           "only; layouts 5 and 6 dash it on the others");
        appendAll(out, {QStringLiteral("表示灯の誤差(＋)"), QStringLiteral("表示灯の誤差(－)")}, reason);
        if (kind != 5 && kind != 6)
            out.append({QStringLiteral("速度表示灯の誤差"), reason});
    }
    // Layout 5's motorcycle book marks its braking forces in the plain and kg units only.
    if (kind == 5 && use == 3) {
        const QString reason = QStringLiteral("layout 5's motorcycle book marks no newton unit");
        for (const char* stem : {"制動力(手動", "制動力(計"})
            appendAll(out,
                      {QString::fromUtf8(stem) + QStringLiteral("単位N)"),
                       QString::fromUtf8(stem) + QStringLiteral("%単位N)")},
                      reason);
        // (The front axles' weight ratio is listed above, in every unit but the plain one.)
        for (const char* axle : {"前々軸", "前後軸", "後前軸", "後々軸"}) {
            const QString f = QString::fromUtf8(axle) + QStringLiteral("制動力(");
            for (const char* w : {"右", "左", "差", "差%"})
                out.append({f + QString::fromUtf8(w) + QStringLiteral("単位N)"), reason});
        }
        for (const char* axle : {"後前軸", "後々軸"})
            out.append({QString::fromUtf8(axle) + QStringLiteral("制動力(軸重%単位N)"), reason});
    }
    // Layout 9's motorcycle book prints no fuel.
    if (kind == 9 && use == 3)
        for (const char* fuel : {"ガソリン", "軽油", "LPG", "CNG", "メタノール", "ﾒﾀﾉｰﾙ", "電気", "その他"})
            out.append({QStringLiteral("燃料(") + QString::fromUtf8(fuel) + QLatin1Char(')'),
                        QStringLiteral("layout 9's motorcycle book prints no fuel")});
    // The サクレム text prints on passenger and goods books, and on the general layouts' motorcycle book.
    const bool general = kind != 1 && kind != 5 && kind != 12;
    if (use != 0 && use != 1 && !(general && use == 3))
        out.append({QStringLiteral("サクレム"),
                    QStringLiteral("the サクレム text prints on passenger and goods books (and the general "
                                   "layouts' motorcycle book) only")});
    // Layout 2 with its circles chosen rings the body shapes of its use (in half-width spelling) and writes
    // any other; its motorcycle book prints no body shape.
    if (kind == 2) {
        const QStringList ringed = use == 0   ? QStringList{QStringLiteral("箱型"),
                                                          QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ"), QStringLiteral("ﾊﾞﾝ")}
                                   : use == 3 ? QStringList{}
                                              : QStringList{QStringLiteral("ｷｬﾌﾞｵｰﾊﾞ"), QStringLiteral("ﾊﾞﾝ"),
                                                            QStringLiteral("箱型"), QStringLiteral("ﾀﾞﾝﾌﾟ")};
        const QString reason = QStringLiteral("layout 2 rings the half-width spelling of the body shapes of "
                                              "its use only, and none on its motorcycle book");
        for (const char* shape : {"箱型", "ｽﾃｰｼｮﾝﾜｺﾞﾝ", "ﾊﾞﾝ", "ｷｬﾌﾞｵｰﾊﾞ", "ﾀﾞﾝﾌﾟ", "幌型",
                                  "ステーションワゴン", "バン", "キャブオーバ", "ダンプ"})
            if (!ringed.contains(QString::fromUtf8(shape)))
                out.append(
                    {QStringLiteral("車体形状(") + QString::fromUtf8(shape) + QLatin1Char(')'), reason});
        if (use == 3)
            out.append({QStringLiteral("車体形状"), reason});
    }
    // Layout 10 rings the kinds and uses of its book's use class only; its motorcycle book prints no use.
    if (kind == 10) {
        const QString reason =
            QStringLiteral("layout 10 rings the kinds and uses its book's use class has, and no use on its "
                           "motorcycle book");
        out.append({use == 0 ? QStringLiteral("種別(大特)") : QStringLiteral("種別(軽)"), reason});
        out.append({QStringLiteral("用途(幼児専用)"), reason});
        if (use == 0 || use == 1 || use == 3)
            out.append({QStringLiteral("用途(乗合)"), reason});
        if (use == 3) {
            for (const char* u : {"乗用", "貨物", "特種"})
                out.append({QStringLiteral("用途(") + QString::fromUtf8(u) + QLatin1Char(')'), reason});
            out.append({QStringLiteral("用途"), reason});
        }
    }
    // The parts column ends at its limit, where the note takes the line: its quantity stays empty.
    const int limit = use >= 0 && use <= 4 ? OlderParts_Lines(kind)[size_t(use)] : 0;
    if (limit > 0)
        out.append({QStringLiteral("部品数量(%1)").arg(limit),
                    QStringLiteral("the last line of the book's parts column of %1 lines takes the note, "
                                   "without a quantity")
                        .arg(limit)});
    // Layouts 6 and 11 take no vehicle-data section in the edition-1 print: the items of that section and
    // of its marks (the item list's check lines among them) stay empty on them; the tyres and linings
    // print with the completion part.
    if (kind == 6 || kind == 11) {
        const QString none =
            QStringLiteral("the edition-1 print has no vehicle-data section for layouts 6 and 11");
        for (const print::LayoutItemName& n : print::requiredItemNames(layout, listFolder))
            if ((n.doc == print::LayoutDoc::VehicleData || n.doc == print::LayoutDoc::Marks) &&
                !n.name.startsWith(QStringLiteral("ﾀｲﾔ")) && !n.name.startsWith(QStringLiteral("ﾗｲﾆﾝｸﾞ")))
                out.append({n.name, none});
    }
    return out;
}

} // namespace lm::recordbook::older
