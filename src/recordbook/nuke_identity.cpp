// The general vehicle-data section: its order, and the identity items (type designation, user, plate,
// chassis number, car name and model, first registration, next check).

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/other_checks.h"
#include "recordbook/vehicle_sections.h"
#include "vehicle/value_formats.h"

namespace lm::recordbook
{

namespace
{

// Line lengths of the user's name and address on the upper part by layout.
int userNameLength(int layout)
{
    return layout == 7 ? 15 : layout == 10 ? 22 : layout == 14 ? 20 : 25;
}
// Differs from the name length on layout 7 alone, 18 against 15.
int userAddressLength(int layout)
{
    return layout == 7 ? 18 : layout == 10 ? 22 : layout == 14 ? 20 : 25;
}

void typeDesignation(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString d = TypeDesignation_Text(ctx.sharyo.型式指定);
    const QString c = ctx.sharyo.類別区分;
    // A designation starting with 9 is not printed. Layouts 15 and 18 strike the two fields
    // instead, each under its own item names, and other layouts leave them blank.
    if (!d.startsWith(u'9')) {
        clip(QStringLiteral("型式類別"), d + QStringLiteral("-") + c);
        clip(QStringLiteral("型式類別(タイトル付)"),
             QStringLiteral("型式-類別 ") + d + QStringLiteral("-") + c);
        clip(QStringLiteral("型式指定(北)"), d);
        clip(QStringLiteral("類別区分(北)"), c);
    } else if (s.KirokuboKind == 15) {
        clip(QStringLiteral("型式指定(北)"), naLine(s, 5));
        clip(QStringLiteral("類別区分(北)"), naLine(s, 4));
    } else if (s.KirokuboKind == 18) {
        clip(QStringLiteral("型式指定"), naLine(s, 5));
        clip(QStringLiteral("類別区分"), naLine(s, 4));
    }
}

bool userShown(const RecordBookContext& ctx)
{
    // A used-new vehicle shows the user's name and address only when UsedNewPrint is 1.
    return !ctx.CurChukoShinki || ctx.settings.UsedNewPrint == 1;
}

void userName(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString n = Text_SqueezeBlanks(s.NameAddressUpper == 0 ? ctx.kokyaku.使用者 : ctx.kokyaku.依頼者);
    const int len = userNameLength(s.KirokuboKind);
    // The length is measured after the blanks are squeezed. Splitting needs both numbered items;
    // without them even a long name goes whole to the single item.
    if (n.size() > len && hasItem(QStringLiteral("使用者氏名1")) && hasItem(QStringLiteral("使用者氏名2"))) {
        QStringList lines;
        // Collects the numbered items up to the first gap: with 1, 2 and 4 on the layout, just 1
        // and 2 are used.
        for (int k = 1; hasItem(QStringLiteral("使用者氏名%1").arg(k)); ++k)
            lines << QStringLiteral("使用者氏名%1").arg(k);
        print::Print_ItemSlices(lines, n, len);
    } else {
        clip(QStringLiteral("使用者氏名"), n);
    }
}

void userAddress(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString a = s.NameAddressUpper == 0 ? ctx.kokyaku.使用者住所 : ctx.kokyaku.依頼者住所;
    const int len = userAddressLength(s.KirokuboKind);
    // The order of the cases matters: the one-line setting overrides a split marked in the
    // address, and the marked split overrides the test whether the address fits the single item.
    if (s.UpperAddressOneLine == 1) {
        clip(QStringLiteral("使用者住所"), Text_SqueezeBlanks(a));
        return;
    }
    if (const int p = tripleBlankAt(a); p > 0) {
        clip(QStringLiteral("使用者住所1"), Text_SqueezeBlanks(a.left(p - 1)));
        clip(QStringLiteral("使用者住所2"), Text_SqueezeBlanks(a.mid(p + 1)));
        return;
    }
    const QString sq = Text_SqueezeBlanks(a);
    // Also needs the single item on the layout; without it even a short address goes through the
    // numbered lines.
    if (hasItem(QStringLiteral("使用者住所")) && sq.size() <= len) {
        clip(QStringLiteral("使用者住所"), sq);
        return;
    }
    QStringList lines;
    for (int k = 1; hasItem(QStringLiteral("使用者住所%1").arg(k)); ++k)
        lines << QStringLiteral("使用者住所%1").arg(k);
    print::Print_ItemSlices(lines, sq, len);
}

// The second half of a split chassis number: right-aligned on the layouts whose pre-printed box ends
// at the item, else left.
void chassisSecond(const QString& text, bool rightAligned)
{
    // Both item names are tried, as in chassisFirst, because a layout can carry either set.
    for (const QString& item : {QStringLiteral("車台番号2"), QStringLiteral("車台番号A2")})
        rightAligned ? right(item, text) : clip(item, text);
}
void chassisFirst(const QString& text)
{
    clip(QStringLiteral("車台番号1"), text);
    clip(QStringLiteral("車台番号A1"), text);
}

void chassisNumber(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const int layout = s.KirokuboKind;
    const QString v = ctx.sharyo.車台番号;
    // These layouts centre the whole number in one item and skip the splitting below.
    if (layout == 15 || layout == 18) {
        clip(QStringLiteral("車台番号"), v, print::AlignCenter);
        return;
    }
    // Position counted from 1, so 0 means that the number has no hyphen.
    const int dash = int(v.indexOf(u'-')) + 1;
    if (layout == 7) {
        // Layout 7 decides by length: up to 15 characters without outer blanks stay whole if the
        // single item exists, longer numbers are split with a limit of 15.
        if (v.trimmed().size() <= 15 && hasItem(QStringLiteral("車台番号"))) {
            clip(QStringLiteral("車台番号"), v);
        } else {
            const TwoLines l = chassisLines(v, 15);
            chassisFirst(l.first);
            chassisSecond(l.second, true);
        }
        return;
    }
    // A pair counts only when both of its halves are on the layout. Without a complete pair the
    // number goes whole to the single item.
    const bool pairs = (hasItem(QStringLiteral("車台番号1")) && hasItem(QStringLiteral("車台番号2"))) ||
                       (hasItem(QStringLiteral("車台番号A1")) && hasItem(QStringLiteral("車台番号A2")));
    if (s.ChassisOneLine == 1 || !pairs) {
        clip(QStringLiteral("車台番号"), v);
        return;
    }
    static const QList<int> kRightWithDash = {0, 3, 8, 9, 10, 11, 13};
    static const QList<int> kRightWithout = {0, 3, 7, 8, 9, 10, 11, 13};
    const TwoLines l = chassisLines(v, 12);
    chassisFirst(l.first);
    if (!l.second.isEmpty())
        chassisSecond(l.second, (dash > 0 ? kRightWithDash : kRightWithout).contains(layout));
}

void firstRegistration(const RecordBookContext& ctx)
{
    const QDate d = ctx.sharyo.初度登録.date();
    // Same lower limit as the registration date in the last block: 1900 and earlier count as no
    // date.
    if (!d.isValid() || d.year() <= 1900)
        return;
    const QString y = Wareki_Format(d, QStringLiteral("e"));
    if (y.toInt() <= 0)
        return;
    clip(QStringLiteral("初度登録(年のみ)"), y + QStringLiteral("年"));
    const int m = d.month();
    // With the month flag set, the item falls back to the year: 5年 instead of 5年4月.
    clip(QStringLiteral("初度登録(年月)"),
         m == 0 || ctx.sharyo.初度登録月無効 != 0
             ? y + QStringLiteral("年")
             : y + QStringLiteral("年") + QString::number(m) + QStringLiteral("月"));
}

void nextCheck(const RecordBookContext& ctx)
{
    const DateField& f = ctx.controls.imDate1[4];
    // The field must be enabled as well as filled, so a date left in a disabled field is not
    // printed.
    if (!f.Enabled || !f.holdsDate())
        return;
    const BookSettings& s = ctx.settings;
    printEraItem(s, QStringLiteral("次回点検"), f.Value);
    clip(QStringLiteral("次回点検(=)"), QStringLiteral("==="));
    Print_DatePartsClip(s, QStringLiteral("次回点検"), f.Value);
}

} // namespace

void Nuke1_Identity(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    clip(QStringLiteral("目視記号説明(／とＰ)"), QStringLiteral("該当なし=／・省略=Ｐ"));
    if (s.ShopNameMargin == 1)
        clip(QStringLiteral("受付店舗"), QStringLiteral("受付店舗 : ") + ctx.index.受付店舗);
    typeDesignation(ctx);
    if (ctx.controls.SSFrame1_1Visible)
        clip(QStringLiteral("オーダーNO"), ctx.controls.imText1_0);
    if (userShown(ctx))
        userName(ctx);
    if (s.InspectKindTitle == 1 && (s.KirokuboKind == 0 || s.KirokuboKind == 3)) {
        // Inspection values 0 and 3 choose the 車検 item, all others the 定点 item; the text is the
        // same for both.
        const int k = ctx.sharyo.検査;
        clip(k == 0 || k == 3 ? QStringLiteral("点検種別(車検)") : QStringLiteral("点検種別(定点)"),
             s.InspectKindTitleText);
    }
    if (userShown(ctx))
        userAddress(ctx);
    // A used-new vehicle does not show the stored plate: its plate is empty with UsedNewPlateLine
    // at 0, else a not-applicable line.
    const QString plate = !ctx.CurChukoShinki       ? ctx.RegNoText
                          : s.UsedNewPlateLine == 0 ? QString()
                                                    : naLine(s, 21);
    clip(QStringLiteral("車両登録番号"), plate);
    clip(QStringLiteral("車両登録番号A"), plate);
    chassisNumber(ctx);
    // Name and model are compacted separately, so the single blank between them remains; the
    // half-width conversion then covers the whole text.
    clip(QStringLiteral("車名と型式"),
         vb::StrConv(Compact(ctx.CarNameText) + QStringLiteral(" ") + Compact(ctx.carModel.型式),
                     vb::vbNarrow));
    firstRegistration(ctx);
    nextCheck(ctx);
    if (ctx.sharyo.記録簿 == 1 && s.LargeSpecialInterim == 1) {
        clip(QStringLiteral("メターリング・バルブの状態(＝)"), QStringLiteral("＝"));
        clip(QStringLiteral("ブローバイ・ガス還元装置の配管の損傷(＝)"), QStringLiteral("＝"));
    }
}

void Print_Nuke1(const RecordBookContext& ctx, MarkTables& tables)
{
    // Style and colour are set before anything prints, so the section does not inherit what an
    // earlier one left behind.
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (ctx.controls.SSCheck0[0])
        Nuke1_Identity(ctx);
    // Runs whether or not the vehicle-data box is ticked, so it must stay ahead of the return
    // below. It takes the mark tables by a reference it can write to.
    Print_OtherChecks(ctx, tables);
    // Inspection value 4 ends here, with at most the identity items and the other checks printed.
    // Weights, fuel, tanks and dates need the box ticked and another inspection value.
    if (ctx.sharyo.検査 == 4 || !ctx.controls.SSCheck0[0])
        return;
    Nuke1_WeightsAndBody(ctx);
    Nuke1_Fuel(ctx);
    Nuke1_FuelTanksOrOther(ctx);
    if (ctx.sharyo.検査 == 3) {
        clip(QStringLiteral("サクレム"), ctx.settings.SacremText);
        clip(QStringLiteral("サクレム○"), QStringLiteral("○"));
    }
    Nuke1_Dates(ctx);
}

// Gives callers the length userName cuts with: 15 on layout 7, 25 on layouts without their own
// value.
int UserName_LineLength(int layout)
{
    return userNameLength(layout);
}

} // namespace lm::recordbook
