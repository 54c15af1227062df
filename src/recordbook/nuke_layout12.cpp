// The vehicle-data section of layout 12: type designation, order number, user, plate, chassis number and
// first registration (with the era in front of the year), then the mark block.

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

void layout12Address(const QString& a)
{
    // Same cut as in layout 1: for p = 10 the first item gets nine characters and the second
    // starts after the eleventh. A text cut here skips the slicing by fixed lengths below, and
    // both paths pass the text through Text_SqueezeBlanks.
    if (const int p = tripleBlankAt(a); p > 0) {
        clip(QStringLiteral("使用者住所1"), Text_SqueezeBlanks(a.left(p - 1)));
        clip(QStringLiteral("使用者住所2"), Text_SqueezeBlanks(a.right(a.size() - p - 1)));
        return;
    }
    print::Print_ItemSlices({QStringLiteral("使用者住所1"), QStringLiteral("使用者住所2")},
                            Text_SqueezeBlanks(a), 32, 24);
}

// Fills both forms of the chassis number, whole at one item and split by chassisLines at two
// others. The second part goes through right() here, where layout 1 uses clip, and is skipped when
// the number fits the first line.
void chassis(const QString& v)
{
    clip(QStringLiteral("車台番号"), v);
    const TwoLines l = chassisLines(v, 12);
    clip(QStringLiteral("車台番号1"), l.first);
    if (!l.second.isEmpty())
        right(QStringLiteral("車台番号2"), l.second);
}

void layout12FirstRegistration(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QDate d = ctx.sharyo.初度登録.date();
    // Nothing at all is printed for a missing date or one from 1900 or earlier, nor when the era
    // year below does not read as a number above 0.
    if (!ctx.sharyo.初度登録.isValid() || d.year() <= 1900)
        return;
    const QString year = Wareki_Format(d, QStringLiteral("e"));
    if (year.toInt() <= 0)
        return;
    // The era stands in front only when EraPrint is 1. For era year 5 without it, the text is
    // "5年".
    QString text =
        (s.EraPrint == 1 ? eraPrintText(d, s.EraPrintMode) : QString()) + year + QStringLiteral("年");
    QString suffix;
    // The suffixed item is chosen only if the layout has it; otherwise the suffix stays empty and
    // the text, era included, goes to the plain item. The check is made on the year-only item, and
    // its result also serves the year-and-month item below.
    if (s.EraPrint == 1 && s.EraPrintMode == 0 &&
        hasItem(QStringLiteral("初度登録(年のみ)(元号)(アルファベット)")))
        suffix = QStringLiteral("(元号)(アルファベット)");
    else if (s.EraPrint == 1 && s.EraPrintMode == 1 &&
             hasItem(QStringLiteral("初度登録(年のみ)(元号)(漢字)")))
        suffix = QStringLiteral("(元号)(漢字)");
    clip(QStringLiteral("初度登録(年のみ)") + suffix, text);
    // The month is added after the year-only item has been printed, so the order matters. With era
    // year 5 and month 4 the items read "5年" and "5年4月"; when 初度登録月無効 is not 0, both read "5年".
    if (d.month() > 0 && ctx.sharyo.初度登録月無効 == 0)
        text += QString::number(d.month()) + QStringLiteral("月");
    clip(QStringLiteral("初度登録(年月)") + suffix, text);
}

void identity(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const KokyakuRec& k = ctx.kokyaku;
    const QString d = TypeDesignation_Text(ctx.sharyo.型式指定);
    // Designation and category share one item, joined by a hyphen, so a designation beginning with
    // 9 suppresses both.
    if (!d.startsWith(u'9'))
        clip(QStringLiteral("型式類別"), d + QStringLiteral("-") + ctx.sharyo.類別区分);
    // The order number is taken from the screen field, and only while its frame is visible.
    if (ctx.controls.SSFrame1_1Visible)
        clip(QStringLiteral("オーダーNO"), ctx.controls.imText1_0);
    if (!ctx.CurChukoShinki || s.UsedNewPrint == 1) {
        clip(QStringLiteral("使用者氏名"), Text_SqueezeBlanks(s.NameAddressUpper == 0 ? k.使用者 : k.依頼者));
        layout12Address(s.NameAddressUpper == 0 ? k.使用者住所 : k.依頼者住所);
    }
    clip(QStringLiteral("車両登録番号"), !ctx.CurChukoShinki       ? ctx.RegNoText
                                         : s.UsedNewPlateLine != 0 ? naLine(s, 21)
                                                                   : QString());
    chassis(ctx.sharyo.車台番号);
    layout12FirstRegistration(ctx);
}

} // namespace

// The vehicle block hangs on SSCheck0[0], while the mark block is printed either way. Draw style
// and colour are set first so that neither block depends on what was printed before.
void Print_Nuke4(const RecordBookContext& ctx, MarkTables& tables)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (ctx.controls.SSCheck0[0])
        identity(ctx);
    Print_OtherChecks(ctx, tables);
}

} // namespace lm::recordbook
