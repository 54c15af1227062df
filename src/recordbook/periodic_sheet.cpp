/*
 * Prints the owner and vehicle details of the statutory inspection sheet and decides which section
 * a job's inspection kind gets. Print_TenkenHoutei draws the details through periodicIdentity when
 * box 0 is ticked, then leaves the mark block to Print_OtherChecks. The small helpers settle line
 * widths, the first-registration text and the chassis split without touching the print target.
 * periodicIdentity compares text lengths with those widths to choose between one-line, reduced and
 * multi-line layout items.
 */
#include "recordbook/periodic_sheet.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/other_checks.h"

namespace lm::recordbook
{

SheetLineLengths sheetLineLengths(int kind)
{
    // Kind 0 has the passenger sheet's widths; every other kind the goods sheet's.
    return kind == 0 ? SheetLineLengths{18, 15, 9, 15} : SheetLineLengths{20, 17, 9, 12};
}

// With an invalid month only the year is left: sheet kind 15 still appends its ten blanks, the
// other kinds end after 年.
QString sheetFirstRegistration(const QDate& date, bool monthInvalid, int sheetKind)
{
    const QString year = Wareki_Format(date, QStringLiteral("e"));
    if (sheetKind == 15)
        return year.rightJustified(2, u' ') + QString(10, u' ') +
               (monthInvalid ? QString() : QString::number(date.month()).rightJustified(2, u' '));
    return year + QStringLiteral("年") +
           (monthInvalid ? QString() : QString::number(date.month()) + QStringLiteral("月"));
}

int sheetChassisFirstLength(const QString& chassis, int lineLength)
{
    // The 1-based place of the first "-", or 0 when there is none. With 12 characters a line,
    // "ABC12-1234567" gives p = 6: the 5 characters before the "-" and the 8 from it on both fit,
    // so 5 is returned and the "-" opens the second line.
    const int p = int(chassis.indexOf(u'-')) + 1;
    // The part from the "-" to the end has len - p + 1 characters: it must fit the second line too.
    if (p != 0 && p - 1 <= lineLength && int(chassis.size()) - p + 1 <= lineLength)
        return p - 1;
    return 0;
}

SheetChoice sheetChoice(const RecordBookContext& ctx)
{
    // Kind 4 is statutory unless SheetKind is 99. Kinds 0 and 3 use the record book, as does kind
    // 5 when OtherSheetKind is 99; whatever remains gets the other sheet.
    const int inspect = ctx.sharyo.検査;
    if (inspect == 4)
        return ctx.settings.SheetKind == 99 ? SheetChoice::RecordBook : SheetChoice::Statutory;
    if (inspect == 0 || inspect == 3 || (inspect == 5 && ctx.settings.OtherSheetKind == 99))
        return SheetChoice::RecordBook;
    return SheetChoice::Other;
}

namespace
{

void periodicIdentity(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const SheetLineLengths len = sheetLineLengths(ctx.sharyo.記録簿);
    const bool user = s.NameAddressUpper == 0;
    const QString name = Text_SqueezeBlanks(user ? ctx.kokyaku.使用者 : ctx.kokyaku.依頼者);
    if (name.size() <= len.name)
        clip(QStringLiteral("氏名1行"), name);
    else
        print::Print_ItemLines(name, QStringLiteral("氏名2行"), len.name, 0, 0, 0, 0);
    const QString address = Text_SqueezeBlanks(user ? ctx.kokyaku.使用者住所 : ctx.kokyaku.依頼者住所);
    // The address shares the name's width. On kind 0 that means one line up to 18 characters, two
    // lines up to 36 and the three-line item beyond.
    if (address.size() <= len.name)
        clip(QStringLiteral("住所1行"), address);
    else
        print::Print_ItemLines(
            address, address.size() <= 2 * len.name ? QStringLiteral("住所2行") : QStringLiteral("住所3行"),
            len.name, 0, 0, 0, 0);
    clip(QStringLiteral("車名"), ctx.CarNameText);
    const QString model = ctx.carModel.型式.trimmed();
    clip(model.size() <= len.model ? QStringLiteral("型式") : QStringLiteral("型式(縮小)"), model);
    const QString engine = ctx.BodyShapeClass == 1 ? naText(s) : ctx.carModel.原動機型式.trimmed();
    if (engine.size() <= len.engine)
        clip(QStringLiteral("原動機型式1行"), engine, print::AlignCenter);
    else
        print::Print_ItemLines(engine, QStringLiteral("原動機型式2行"), len.engine, 0, print::AlignCenter,
                               print::AlignLeft, print::AlignRight);
    const QDate first = ctx.sharyo.初度登録.date();
    // A year of 1900 or earlier counts as no date, and both first-registration items stay blank.
    if (ctx.sharyo.初度登録.isValid() && first.year() > 1900) {
        printEraItem(s, QStringLiteral("初度登録"), first);
        QString item = QStringLiteral("初度登録(年月)");
        // The era variant of the item is taken only when the layout holds it; otherwise the plain
        // item prints.
        if (s.EraPrint == 1 && s.EraPrintMode == 0 &&
            hasItem(item + QStringLiteral("(元号)(アルファベット)")))
            item += QStringLiteral("(元号)(アルファベット)");
        else if (s.EraPrint == 1 && s.EraPrintMode == 1 && hasItem(item + QStringLiteral("(元号)(漢字)")))
            item += QStringLiteral("(元号)(漢字)");
        clip(item, sheetFirstRegistration(first, ctx.sharyo.初度登録月無効 != 0, s.SheetKind),
             print::AlignCenter);
    }
    const QString plate = ctx.RegNoText;
    const int kind = ctx.sharyo.記録簿;
    if (kind == 1 || kind == 2 || kind == 4) {
        if (print::printState().PrtTarget)
            print::printState().PrtTarget->setFontSize(9);
        // The font size is set before this measurement. A plate of 30 mm or more is split after
        // its first blank: with the blank at index 2, the first line takes 3 characters.
        if (print::textWidthMm(plate) < 30)
            clip(QStringLiteral("車両登録番号1行"), plate);
        else
            print::Print_ItemLines(plate, QStringLiteral("車両登録番号2行"), int(plate.size()),
                                   int(plate.indexOf(u' ')) + 1, 0, 0, print::AlignRight);
    }
    clip(QStringLiteral("車両登録番号"), plate);
    const QString chassis = ctx.sharyo.車台番号.trimmed();
    if (chassis.size() <= len.chassis)
        clip(QStringLiteral("車台番号1行"), chassis);
    else
        print::Print_ItemLines(chassis, QStringLiteral("車台番号2行"), len.chassis,
                               sheetChassisFirstLength(chassis, len.chassis), 0, 0, print::AlignRight);
}

} // namespace

void Print_TenkenHoutei(const RecordBookContext& ctx, MarkTables& tables)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (ctx.controls.SSCheck0[0])
        periodicIdentity(ctx);
    Print_OtherChecks(ctx, tables);
    print::Print_SetColor();
}

void Print_TenkenSonota(const RecordBookContext&)
{
    // The sheet of other inspections carries nothing of the job.
}

} // namespace lm::recordbook
