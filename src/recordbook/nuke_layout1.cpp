// The vehicle-data section of layout 1: the certificate items with a second block at the centre items,
// weights always in the weight colour, trailer axle items, fixed address slices and at most 8 requests.

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/model_values.h"
#include "recordbook/other_checks.h"
#include "recordbook/vehicle_sections.h"
#include "vehicle/value_formats.h"

namespace lm::recordbook
{

namespace
{

// An address (or name) on two lines: split at its run of three blanks, else in fixed slices.
void twoSlices(const QString& text, int len, const QString& first, const QString& second)
{
    // With p = 6, left(5) keeps the first five characters and right(size - 7) starts after the
    // seventh, so two characters at the split are dropped and blanks still left at the cut go
    // through Text_SqueezeBlanks. The early return means len has no effect on a text split this
    // way.
    if (const int p = tripleBlankAt(text); p > 0) {
        clip(first, Text_SqueezeBlanks(text.left(p - 1)));
        clip(second, Text_SqueezeBlanks(text.right(text.size() - p - 1)));
        return;
    }
    print::Print_ItemSlices({first, second}, Text_SqueezeBlanks(text), len);
}

void firstHalf(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const KokyakuRec& k = ctx.kokyaku;
    // With CurChukoShinki set, name and address are left off unless UsedNewPrint is 1.
    // NameAddressUpper picks the person for both items: 0 takes 使用者, any other value 依頼者, so the
    // two must be switched together.
    if (!ctx.CurChukoShinki || s.UsedNewPrint == 1) {
        clip(QStringLiteral("使用者氏名"), Text_SqueezeBlanks(s.NameAddressUpper == 0 ? k.使用者 : k.依頼者));
        twoSlices(s.NameAddressUpper == 0 ? k.使用者住所 : k.依頼者住所, 18, QStringLiteral("使用者住所1"),
                  QStringLiteral("使用者住所2"));
    }
    // Three cases: the registration text when CurChukoShinki is off, a not-applicable line of 21
    // when it is on and UsedNewPlateLine is set, and otherwise an empty string, which still goes
    // to the item.
    clip(QStringLiteral("車両登録番号"), !ctx.CurChukoShinki       ? ctx.RegNoText
                                         : s.UsedNewPlateLine != 0 ? naLine(s, 21)
                                                                   : QString());
    const QString v = ctx.sharyo.車台番号;
    const TwoLines chassis = chassisLines(v, 12);
    clip(QStringLiteral("車台番号1"), chassis.first);
    if (!chassis.second.isEmpty())
        clip(QStringLiteral("車台番号2"), chassis.second);
    clip(QStringLiteral("車名(中央)"), ctx.CarNameText);
    clip(QStringLiteral("型式(中央)"), ctx.carModel.型式);
    // Body shape class 1 is a trailer, which has no engine of its own, so the item gets the
    // not-applicable text instead of the stored type.
    clip(QStringLiteral("原動機型式(中央)"), ctx.BodyShapeClass == 1 ? naText(s) : ctx.carModel.原動機型式);
    const QDate first = ctx.sharyo.初度登録.date();
    // A date counts as entered only when it is valid and later than 1900. The era year is read
    // back with toInt, which gives 0 for text that is not a number, so the test below also stops a
    // year that could not be formed.
    if (ctx.sharyo.初度登録.isValid() && first.year() > 1900) {
        const int year = Wareki_Format(first, QStringLiteral("e")).toInt();
        if (year > 0)
            right(QStringLiteral("初度登録(中央)"), FormatPattern(0, year));
    }
}

void optionsAndNames(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    // The item name is built from the value itself: the layout has one item per class name, and
    // the circle lands on the one whose name matches KindName exactly.
    clip(QStringLiteral("種別(") + ctx.KindName + QStringLiteral(")"), QStringLiteral("○"));
    if (ctx.UseName == QStringLiteral("2輪"))
        clip(QStringLiteral("用途"), naText(s));
    else
        clip(QStringLiteral("用途(") + ctx.UseName + QStringLiteral(")"), QStringLiteral("○"));
    if (ctx.sharyo.自事 == 0 || ctx.sharyo.自事 == 1)
        clip(ctx.sharyo.自事 == 0 ? QStringLiteral("自/事(自)") : QStringLiteral("自/事(事)"),
             QStringLiteral("○"));
    // The 記録簿 code decides the form of the body shape: 0 and 1 circle a named item, 2 writes the
    // name as text split after 10 characters, and other codes print no shape here.
    const int kind = ctx.sharyo.記録簿;
    if (kind == 0 || kind == 1)
        clip(QStringLiteral("車体形状(") + ctx.BodyShapeName + QStringLiteral(")"), QStringLiteral("○"));
    else if (kind == 2)
        printTwoLines(ctx.BodyShapeName, 10, QStringLiteral("車体形状1"), QStringLiteral("車体形状2_1"),
                      QStringLiteral("車体形状2_2"));
    printTwoLines(ctx.CarNameText, 8, QStringLiteral("車名1"), QStringLiteral("車名2_1"),
                  QStringLiteral("車名2_2"));
    printModelLines(ctx.carModel.型式, 8);
}

// Chooses between circling a fuel item, striking the fuel entries out and writing the name as
// text. The order of the tests matters: a trailer is struck out whatever its 記録簿 code, and codes 3
// and 4 then leave the block empty before any fuel code is looked at.
void fuel(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const int kind = ctx.sharyo.記録簿;
    const int f = ctx.carModel.・燃料種類;
    const QString n = ctx.FuelName;
    const auto strike = [&] {
        clip(QStringLiteral("燃料(該当なし1)"), naLine(s, 15));
        clip(QStringLiteral("燃料(該当なし2)"), naLine(s, 15));
    };
    if (ctx.BodyShapeClass == 1) {
        strike();
    } else if (kind == 3 || kind == 4) {
        // The range of fuel codes that can be circled depends on the kind: fuel code 4 is circled
        // for kind 0, but for kind 1 or 2 it falls to the last branch and is written out as text.
        return;
    } else if ((kind == 0 && f >= 0 && f <= 4) || ((kind == 1 || kind == 2) && f >= 0 && f <= 3)) {
        clip(Fuel_Item(n), QStringLiteral("○"));
        // A model with 排気量kw set to 1 gets the electric entry in addition to its circled fuel.
        // Fuel codes 7 and 8 below get that entry without looking at the flag.
        if (ctx.carModel.排気量kw == 1)
            clip(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
    } else if (f == 7 || f == 8) {
        clip(Fuel_Item(n, true), QStringLiteral("○"));
        clip(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
    } else {
        // A fuel without a circle to use: both not-applicable lines are drawn, then the name is
        // written in full-width characters at the item Fuel_Item gives for it.
        strike();
        clip(Fuel_Item(n), vb::StrConv(n, vb::vbWide));
    }
}

// Prints the engine type and then hands over to printDimensions and printDisplacement, which other
// sections share, and to this layout's own fuel rules. Each of them tests for a trailer itself
// where that matters.
void engineAndFuel(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    if (ctx.BodyShapeClass == 1)
        clip(QStringLiteral("原動機型式1"), naText(s));
    else
        printTwoLines(ctx.carModel.原動機型式, 9, QStringLiteral("原動機型式1"),
                      QStringLiteral("原動機型式2_1"), QStringLiteral("原動機型式2_2"));
    printDimensions(ctx);
    printDisplacement(ctx);
    fuel(ctx);
    if (s.OtherColumn == 1)
        clip(QStringLiteral("その他"), naText(s));
    // The text from the settings appears only when both codes agree: 記録簿 0 or 1 together with 検査
    // 3.
    if ((ctx.sharyo.記録簿 == 0 || ctx.sharyo.記録簿 == 1) && ctx.sharyo.検査 == 3)
        clip(QStringLiteral("サクレム"), s.SacremText);
}

void datesAndCentre(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const KokyakuRec& k = ctx.kokyaku;
    // The same limit as for the first registration: an invalid date or one from 1900 or earlier
    // leaves the era item and the date parts unprinted.
    if (k.受付日[0].isValid() && k.受付日[0].date().year() > 1900) {
        const QDate d = k.受付日[0].date();
        printEraItem(s, QStringLiteral("受付"), d);
        Print_DateParts(s, QStringLiteral("受付"), d);
    }
    const QDate first = ctx.sharyo.初度登録.date();
    if (ctx.sharyo.初度登録.isValid() && first.year() > 1900) {
        printEraItem(s, QStringLiteral("初度登録"), first);
        const int year = Wareki_Format(first, QStringLiteral("e")).toInt();
        // The item name ends in the suffix dateFamilySuffix gives for this date, so the year goes
        // to the item family that fits the era settings.
        if (year > 0)
            right(QStringLiteral("初度登録(年)") + dateFamilySuffix(s, QStringLiteral("初度登録")),
                  FormatPattern(0, year));
    }
    // NameAddressLower is separate from NameAddressUpper, so the upper and lower blocks may name
    // different persons. Unlike the upper block, this one is printed whether or not CurChukoShinki
    // is set.
    twoSlices(s.NameAddressLower == 0 ? k.使用者 : k.依頼者, 23, QStringLiteral("依頼者氏名1"),
              QStringLiteral("依頼者氏名2"));
    twoSlices(s.NameAddressLower == 0 ? k.使用者住所 : k.依頼者住所, 23, QStringLiteral("依頼者住所1"),
              QStringLiteral("依頼者住所2"));
    // With CurChukoShinki set the centre item gets 24 hyphens, not the naLine text of the upper
    // plate item, and UsedNewPlateLine has no influence on it.
    clip(QStringLiteral("車両登録番号(中央)"), ctx.CurChukoShinki ? QString(24, u'-') : ctx.RegNoText);
    clip(QStringLiteral("車台番号(中央)"), ctx.sharyo.車台番号);
    const QString d = TypeDesignation_Text(ctx.sharyo.型式指定);
    // A designation that begins with 9 is not printed, and its category number is left out with
    // it. An empty designation passes the test, so the category is then still printed.
    if (!d.startsWith(u'9')) {
        clip(QStringLiteral("型式指定(中央)"), d);
        clip(QStringLiteral("類別区分(中央)"), ctx.sharyo.類別区分);
    }
}

void layout1Expiry(const RecordBookContext& ctx)
{
    if (ctx.CurChukoShinki)
        return;
    // Without a date the caption is still printed, followed by 年, 月 and 日 with 8, 7 and 7 blanks
    // in front of them, which leaves room to fill the date in by hand.
    const DateField& f = ctx.controls.imDate1[1];
    clip(QStringLiteral("有効期間満了日"),
         f.holdsDate()
             ? ctx.ExpiryCaption + QStringLiteral(" ") + ImDate_Format(f.Value, QStringLiteral("e年m月d日"))
             : ctx.ExpiryCaption + QString(8, u' ') + QStringLiteral("年") + QString(7, u' ') +
                   QStringLiteral("月") + QString(7, u' ') + QStringLiteral("日"));
}

} // namespace

// Sets the draw style and colour first, then prints in a fixed order with the mark block between
// the two halves of the vehicle data. When SSCheck0[0] is off, only Print_OtherChecks runs, so
// that call must stay outside the vehicle tests.
void Print_Nuke2(const RecordBookContext& ctx, MarkTables& tables)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    const bool vehicle = ctx.controls.SSCheck0[0];
    if (vehicle)
        firstHalf(ctx);
    Print_OtherChecks(ctx, tables);
    if (!vehicle)
        return;
    Print_AxleWeights(ctx, ctx.FrontAxleExtraKg);
    optionsAndNames(ctx);
    Print_ValuePairs(ctx, {naText(ctx.settings)});
    engineAndFuel(ctx);
    datesAndCentre(ctx);
    Print_Requests(ctx, 8);
    layout1Expiry(ctx);
}

} // namespace lm::recordbook
