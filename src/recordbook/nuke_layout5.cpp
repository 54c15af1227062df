// The vehicle-data section of layout 5: names and addresses on two-line items, the plate at three
// items, the weight block always in the weight colour, circles with names for class and private or
// business use, unit words beside the displacement, the fuel as text, the requester's telephone and up
// to 17 request lines.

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

// A name or address split at its run of three blanks onto <stem>2_1 / 2_2, else whole at <stem>1 when
// it fits `width`, else over the two lines (anything past twice the width is left out).
void twoLineSplit(const QString& text, int width, const QString& stem)
{
    // For p = 6 the first line takes five characters and mid(7) starts the second after the
    // seventh. The blank run wins over the width: even a short text that would fit at the one-line
    // item is split when it holds the run.
    if (const int p = tripleBlankAt(text); p > 0) {
        clip(stem + QStringLiteral("2_1"), Text_SqueezeBlanks(text.left(p - 1)));
        clip(stem + QStringLiteral("2_2"), Text_SqueezeBlanks(text.mid(p + 1)));
        return;
    }
    const QString t = Text_SqueezeBlanks(text);
    // For a width of 23 this looks at the text from character 24, with 46 as its other bound. Only
    // blanks there means one line is enough, and the whole squeezed text goes to the single item.
    if (chars(t, width + 1, 2 * width).trimmed().isEmpty()) {
        clip(stem + QStringLiteral("1"), t);
        return;
    }
    print::Print_ItemSlices({stem + QStringLiteral("2_1"), stem + QStringLiteral("2_2")}, t, width);
}

// Treats a date of 1900 or earlier as not entered: 31 December 1900 gives false, 1 January 1901
// gives true. The date items for first registration, acceptance and planned completion depend on
// it.
bool layout5IsSet(const QDateTime& d)
{
    return d.isValid() && d.date().year() > 1900;
}

// Prints the upper block: owner, plate, chassis number, car name with model, and last the expiry
// date. The expiry part comes after an early return, so anything added below that return is lost
// when CurChukoShinki is set.
void bookCertificateBlock(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const KokyakuRec& k = ctx.kokyaku;
    if (!ctx.CurChukoShinki || s.UsedNewPrint == 1) {
        // One flag picks the person for name and address alike, so the two lines cannot come from
        // different persons.
        const bool user = s.NameAddressUpper == 0;
        twoLineSplit(user ? k.使用者 : k.依頼者, 23, QStringLiteral("使用者氏名"));
        twoLineSplit(user ? k.使用者住所 : k.依頼者住所, 23, QStringLiteral("使用者住所"));
    }
    // The argument matters only for the not-applicable line, drawn when CurChukoShinki and
    // UsedNewPlateLine are both set. The three plate items below get runs of 27, 21 and 18; a real
    // registration text is the same at all three.
    const auto plate = [&](int run) {
        return !ctx.CurChukoShinki ? ctx.RegNoText : s.UsedNewPlateLine == 0 ? QString() : naLine(s, run);
    };
    clip(QStringLiteral("車両登録番号"), plate(27));
    clip(QStringLiteral("車両登録番号A"), plate(21));
    clip(QStringLiteral("車両登録番号B"), plate(18));
    clip(QStringLiteral("車台番号"), ctx.sharyo.車台番号);
    // Both parts are compacted before they are joined, so the one blank put between them is what
    // separates name from model. Narrowing comes last and covers the joined text.
    clip(QStringLiteral("車名と型式"),
         vb::StrConv(Compact(ctx.CarNameText) + QStringLiteral(" ") + Compact(ctx.carModel.型式),
                     vb::vbNarrow));
    if (ctx.CurChukoShinki)
        return;
    const DateField& f = ctx.controls.imDate1[1];
    QString text;
    // With a date, year, month and day also go to items of their own. Without one those three stay
    // unprinted, and only the combined item gets the caption with blank gaps before 年, 月 and 日.
    if (f.holdsDate()) {
        right(QStringLiteral("有効期間満了日(年)"),
              FormatPattern(0, Wareki_Format(f.Value, QStringLiteral("e")).toInt()));
        right(QStringLiteral("有効期間満了日(月)"), FormatPattern(0, f.Value.month()));
        right(QStringLiteral("有効期間満了日(日)"), FormatPattern(0, f.Value.day()));
        text = ctx.ExpiryCaption + QStringLiteral(" ") + ImDate_Format(f.Value, QStringLiteral("e年m月d日"));
    } else {
        text = ctx.ExpiryCaption + QString(8, u' ') + QStringLiteral("年") + QString(7, u' ') +
               QStringLiteral("月") + QString(7, u' ') + QStringLiteral("日");
    }
    clip(QStringLiteral("有効期間満了日"), text);
}

void namesAndPairs(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const CarModelRec& m = ctx.carModel;
    // Circle and plain name are both sent, to different items, without asking which of them the
    // layout holds.
    clip(QStringLiteral("種別(") + ctx.KindName + QStringLiteral(")"), QStringLiteral("○"));
    clip(QStringLiteral("種別"), ctx.KindName);
    // A two-wheeler gets the not-applicable text instead of its use name. There is no circled item
    // for the use here, unlike layout 1.
    clip(QStringLiteral("用途"), ctx.UseName == QStringLiteral("2輪") ? naText(s) : ctx.UseName);
    // The circle is limited to codes 0 and 1, but the name item below is written for any code with
    // whatever PrivBizName holds.
    if (ctx.sharyo.自事 == 0 || ctx.sharyo.自事 == 1)
        clip(ctx.sharyo.自事 == 0 ? QStringLiteral("自/事(自)") : QStringLiteral("自/事(事)"),
             QStringLiteral("○"));
    clip(QStringLiteral("自/事"), ctx.PrivBizName);
    printTwoLines(ctx.BodyShapeName, 9, QStringLiteral("車体形状1"), QStringLiteral("車体形状2_1"),
                  QStringLiteral("車体形状2_2"));
    printTwoLines(ctx.CarNameText, 9, QStringLiteral("車名1"), QStringLiteral("車名2_1"),
                  QStringLiteral("車名2_2"));
    // A model of up to 11 characters stays on one line here, against 8 in layout 1;
    // printModelLines does the split.
    printModelLines(m.型式, 11);
    Print_ValuePairs(ctx, {naText(s)});
}

// For the fuel the order of the tests counts: a trailer gets the not-applicable text first, then
// 排気量kw equal to 1 gives 電気 whatever FuelName says, and only then is the fuel name used.
void layout5EngineAndFuel(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const CarModelRec& m = ctx.carModel;
    const bool trailer = ctx.BodyShapeClass == 1;
    // Worked out once so that items A and B carry the same text.
    const QString engine = trailer ? naText(s) : m.原動機型式;
    clip(QStringLiteral("原動機型式A"), engine);
    clip(QStringLiteral("原動機型式B"), engine);
    printDimensions(ctx);
    clip(QStringLiteral("総排気量"), trailer ? naText(s) : m.排気量);
    // The unit is written as a word, chosen by the same flag that selects the item. A trailer gets
    // no unit, since its displacement is the not-applicable text.
    if (!trailer)
        clip(m.排気量kw == 1 ? QStringLiteral("総排気量(kw)") : QStringLiteral("総排気量(l)"),
             m.排気量kw == 1 ? QStringLiteral("ｷﾛﾜｯﾄ") : QStringLiteral("ﾘｯﾄﾙ"));
    // A trailer has no fuel: the not-applicable text, as everywhere else.
    clip(QStringLiteral("燃料"), trailer           ? naText(s)
                                 : m.排気量kw == 1 ? QStringLiteral("電気")
                                                   : ctx.FuelName);
    if (s.OtherColumn == 1)
        clip(QStringLiteral("その他"), naText(s));
}

void designationAndDates(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString f = TypeDesignation_Text(ctx.sharyo.型式指定);
    const QString c = ctx.sharyo.類別区分;
    // A designation beginning with 9 leaves out all four items. Otherwise "12345" with category
    // "001" gives "12345-001", the same with its title in front, and each part alone at its own
    // item.
    if (!f.startsWith(u'9')) {
        clip(QStringLiteral("型式類別"), f + QStringLiteral("-") + c);
        clip(QStringLiteral("型式類別(タイトル付)"),
             QStringLiteral("型式-類別 ") + f + QStringLiteral("-") + c);
        right(QStringLiteral("型式指定"), f);
        right(QStringLiteral("類別区分"), c);
    }
    const QDate first = ctx.sharyo.初度登録.date();
    // Both tests are needed: the date must count as entered, and its era year must read as a
    // number above 0, because toInt gives 0 for other text.
    if (layout5IsSet(ctx.sharyo.初度登録) && Wareki_Format(first, QStringLiteral("e")).toInt() > 0) {
        const QString y = Wareki_Format(first, QStringLiteral("e"));
        QString text = y + QStringLiteral("年");
        // With EraPrint at 1 the era appears twice, at its own item and in front of the combined
        // text.
        if (s.EraPrint == 1) {
            printEraItem(s, QStringLiteral("初度登録"), first);
            text = eraPrintText(first, s.EraPrintMode) + text;
        }
        const QString fam = dateFamilySuffix(s, QStringLiteral("初度登録"));
        right(QStringLiteral("初度登録(年)") + fam, FormatPattern(0, y.toInt()));
        // Three outcomes for era year 5 and month 4: a usable month gives "5年4月"; a month marked
        // invalid gives "5年--月" when LightFirstRegMonth is 1; in the remaining cases the month
        // item is not printed and the combined text stays "5年".
        if (first.month() > 0 && ctx.sharyo.初度登録月無効 == 0) {
            text += QString::number(first.month()) + QStringLiteral("月");
            right(QStringLiteral("初度登録(月)") + fam, FormatPattern(0, first.month()));
        } else if (first.month() > 0 && ctx.sharyo.初度登録月無効 == 1 && s.LightFirstRegMonth == 1) {
            text += QStringLiteral("--月");
            clip(QStringLiteral("初度登録(月)") + fam, QStringLiteral("--"));
        }
        clip(QStringLiteral("初度登録(年月)") + fam, text);
    }
    if (layout5IsSet(ctx.kokyaku.受付日[0])) {
        const QDate d = ctx.kokyaku.受付日[0].date();
        printEraItem(s, QStringLiteral("受付"), d);
        Print_DateParts(s, QStringLiteral("受付"), d);
    }
}

void bookRequester(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const KokyakuRec& k = ctx.kokyaku;
    if (ctx.controls.SSFrame1_1Visible)
        clip(QStringLiteral("オーダーNO"), ctx.controls.imText1_0);
    const bool client = s.NameAddressLower != 0;
    // Names are split at 21 here and addresses at 35, unlike the 23 used for both in the upper
    // block.
    twoLineSplit(client ? k.依頼者 : k.使用者, 21, QStringLiteral("依頼者氏名"));
    twoLineSplit(client ? k.依頼者住所 : k.使用者住所, 35, QStringLiteral("依頼者住所"));
    // The telephone text comes from one screen field, and SSOption5 decides whether it is printed
    // as home (0) or workplace (1). Any other value prints no number.
    if (ctx.controls.SSOption5 == 0)
        clip(QStringLiteral("依頼者電話(自宅)"), ctx.controls.imText1_1);
    else if (ctx.controls.SSOption5 == 1)
        clip(QStringLiteral("依頼者電話(勤務先)"), ctx.controls.imText1_1);
    if (layout5IsSet(ctx.index.完成予定)) {
        const QDateTime t = ctx.index.完成予定;
        if (t.date().month() > 0)
            right(QStringLiteral("完成予定(月)"), FormatPattern(0, t.date().month()));
        if (t.date().day() > 0)
            right(QStringLiteral("完成予定(日)"), FormatPattern(0, t.date().day()));
        // Hour 0 counts as no time entered, so a completion time between 0:00 and 0:59 shows month
        // and day but no hour. Minutes are not printed for any time.
        if (t.time().hour() > 0)
            right(QStringLiteral("完成予定(時)"), FormatPattern(0, t.time().hour()));
    }
    if ((ctx.sharyo.記録簿 == 0 || ctx.sharyo.記録簿 == 1) && ctx.sharyo.検査 == 3)
        clip(QStringLiteral("サクレム"), s.SacremText);
}

} // namespace

// Same frame as layout 1: upper block, then the mark block, which runs even when SSCheck0[0] is
// off, then the rest of the vehicle data.
void Print_Nuke3(const RecordBookContext& ctx, MarkTables& tables)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    const bool vehicle = ctx.controls.SSCheck0[0];
    if (vehicle)
        bookCertificateBlock(ctx);
    Print_OtherChecks(ctx, tables);
    if (!vehicle)
        return;
    // A trailer passes 0 in place of the extra front axle weight, so that addition cannot reach
    // its printed weights.
    Print_AxleWeights(ctx, ctx.BodyShapeClass == 1 ? 0 : ctx.FrontAxleExtraKg);
    namesAndPairs(ctx);
    layout5EngineAndFuel(ctx);
    designationAndDates(ctx);
    bookRequester(ctx);
    Print_Requests(ctx, 17);
}

} // namespace lm::recordbook
