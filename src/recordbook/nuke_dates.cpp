// The general vehicle-data section's last block: reception, planned completion and registration dates,
// the requester, the request lines, the customer body's own items, the expiry, the check-person titles
// and the remark lines.

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/vehicle_sections.h"

namespace lm::recordbook
{

namespace
{

// Requester line length, request lines at most and request line width (mm) by layout.
struct RequestLayout {
    int lineLength, maxLines;
    float width;
};
// Layouts without a case of their own share the default row. The request width is used for fitting
// the font, while lineLength cuts the requester's name and address.
RequestLayout requestLayout(int layout)
{
    switch (layout) {
    case 2:
        return {28, 8, 50};
    case 4:
    case 21:
        return {17, 17, 50};
    case 7:
        return {18, 11, 89};
    case 11:
        return {28, 20, 61};
    case 14:
        return {30, 7, 74};
    case 15:
    case 18:
        return {25, 17, 50};
    case 16:
        return {18, 17, 50};
    default:
        return {28, 17, 50};
    }
}

bool isSet(const QDateTime& d)
{
    // A valid date in 1900 or earlier also counts as not set, and the callers then leave its items
    // out.
    return d.isValid() && d.date().year() > 1900;
}

// The date's era text and its parts with all three parts.
void dateWithEra(const BookSettings& s, const QString& prefix, const QDate& d)
{
    printEraItem(s, prefix, d);
    Print_DateParts(s, prefix, d);
}

// Each date is tested on its own, so a missing reception date does not hold back the completion or
// registration items.
void receptionAndRegistration(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    if (isSet(ctx.kokyaku.受付日[0]))
        dateWithEra(s, QStringLiteral("受付"), ctx.kokyaku.受付日[0].date());
    if (isSet(ctx.index.完成予定)) {
        const QDateTime t = ctx.index.完成予定;
        if (s.CompletionDatePrint == 1) {
            right(QStringLiteral("完成予定(月)"), FormatPattern(0, t.date().month()));
            right(QStringLiteral("完成予定(日)"), FormatPattern(0, t.date().day()));
        }
        // Hour 0 is taken as no time given: 00:30 prints nothing, 14:45 prints 14. The minutes are
        // not printed.
        if (s.CompletionTimePrint == 1 && t.time().hour() > 0)
            right(QStringLiteral("完成予定(時)"), FormatPattern(0, t.time().hour()));
    }
    const QDate first = ctx.sharyo.初度登録.date();
    // toInt gives 0 for text that is not a number, so a date without a usable era year is skipped
    // as a whole.
    if (isSet(ctx.sharyo.初度登録) && Wareki_Format(first, QStringLiteral("e")).toInt() > 0) {
        const QString prefix = QStringLiteral("初度登録");
        printEraItem(s, prefix, first);
        const QString f = dateFamilySuffix(s, prefix);
        right(prefix + QStringLiteral("(年)") + f,
              FormatPattern(0, Wareki_Format(first, QStringLiteral("e")).toInt()));
        // The month has three outcomes: its number while the flag is 0, two hyphens with the flag
        // at 1 and LightFirstRegMonth at 1, otherwise nothing.
        if (ctx.sharyo.初度登録月無効 == 0)
            right(prefix + QStringLiteral("(月)") + f, FormatPattern(0, first.month()));
        if (ctx.sharyo.初度登録月無効 == 1 && s.LightFirstRegMonth == 1)
            clip(prefix + QStringLiteral("(月)") + f, QStringLiteral("--"));
    }
    const int layout = s.KirokuboKind;
    if ((layout == 15 || layout == 18) && isSet(ctx.sharyo.交付日)) {
        const QDate d = ctx.sharyo.交付日.date();
        const QString prefix = QStringLiteral("登録年月日");
        printEraItem(s, prefix, d);
        const QString f = dateFamilySuffix(s, prefix);
        right(prefix + QStringLiteral("(年)") + f,
              FormatPattern(0, Wareki_Format(d, QStringLiteral("e")).toInt()));
        right(prefix + QStringLiteral("(月)") + f, FormatPattern(0, d.month()));
        right(prefix + QStringLiteral("(日)") + f, FormatPattern(0, d.day()));
    }
}

void nameLines(const QString& n, int len)
{
    // The split position counts from 1. With p = 6 the first item gets the first five characters,
    // the sixth and seventh are dropped, and the second item starts from the eighth. The length
    // len plays no part on this path.
    if (const int p = tripleBlankAt(n); p > 0) {
        clip(QStringLiteral("依頼者氏名1"), Text_SqueezeBlanks(n.left(p - 1)));
        clip(QStringLiteral("依頼者氏名2"), Text_SqueezeBlanks(n.mid(p + 1)));
        return;
    }
    print::Print_ItemSlices({QStringLiteral("依頼者氏名1"), QStringLiteral("依頼者氏名2")},
                            Text_SqueezeBlanks(n), len);
}

void addressLines(const QString& a, int len)
{
    QString rest = Text_SqueezeBlanks(a);
    int first = 1;
    if (const int p = tripleBlankAt(a); p > 0) {
        clip(QStringLiteral("依頼者住所1"), Text_SqueezeBlanks(a.left(p - 1)));
        rest = Text_SqueezeBlanks(a.mid(p + 1));
        first = 2;
    }
    QStringList lines;
    for (int k = first; k <= 4; ++k)
        lines << QStringLiteral("依頼者住所%1").arg(k);
    print::Print_ItemSlices(lines, rest, len);
}

void requester(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const KokyakuRec& k = ctx.kokyaku;
    const int len = requestLayout(s.KirokuboKind).lineLength;
    // The setting picks whose name and address are printed, user or client. The comparison further
    // down looks at both parties whatever is picked here.
    const QString n = s.NameAddressLower == 0 ? k.使用者 : k.依頼者;
    const QString a = s.NameAddressLower == 0 ? k.使用者住所 : k.依頼者住所;
    if (s.ClientSame == 0) {
        nameLines(n, len);
        addressLines(a, len);
        return;
    }
    const bool sameName = k.使用者 == k.依頼者, sameAddress = k.使用者住所 == k.依頼者住所;
    if (sameName)
        clip(QStringLiteral("依頼者氏名1"), s.ClientSameText);
    else
        nameLines(n, len);
    if (!sameName && sameAddress)
        clip(QStringLiteral("依頼者住所1"), s.ClientSameText);
    else if (!sameAddress)
        addressLines(a, len);
}

// A request line shrunk until it fits the layout's request-line width; the lowered size stays with the
// item while this layout is loaded.
void fitPrint(const QString& item, const QString& text, float width)
{
    // The index found here gives the item's current font size, the starting point for the fitting,
    // so an item the layout does not have must be left before that lookup.
    int i = 0;
    if (!print::Layout_FindItem(item, i))
        return;
    print::Print_FitFontSize(item, text, print::loadedLayout().LayoutSize[i], width, print::AlignLeft);
}

void requestLines(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const RequestLayout r = requestLayout(s.KirokuboKind);
    // The colour applies to whatever prints next, so the call without a colour at the end must run
    // under the same condition.
    if (s.RequestRed == 1)
        print::Print_SetColor(bookRed());
    const SagyoRec& w = ctx.sagyo;
    // A single named line of class C is enough to choose the job's own lines; the standing request
    // lines from the settings are then not printed at all.
    bool anyC = false;
    for (int i = 0; i < LineCount; ++i)
        anyC = anyC || (w.区分[size_t(i)] == QStringLiteral("C") && !w.指示名[size_t(i)].isEmpty());
    if (anyC) {
        int k = 0;
        // i walks the job's lines while k counts the printed ones, so skipped lines leave no gap:
        // C lines at positions 2 and 5 go to items 1 and 2. An item missing from the layout leaves
        // k unchanged, and the following lines then ask for that same item.
        for (int i = 0; i < LineCount && k < r.maxLines; ++i) {
            if (w.区分[size_t(i)] != QStringLiteral("C") || w.指示名[size_t(i)].isEmpty())
                continue;
            const QString item = QStringLiteral("依頼事項%1").arg(k + 1);
            if (!hasItem(item))
                continue;
            fitPrint(item, w.指示名[size_t(i)], r.width);
            ++k;
        }
    } else if (ctx.sharyo.記録簿 <= 4) {
        // The flag is shared print state and is cleared after the loop. A return added in between
        // would leave it set for later items.
        print::printState().PrtKeepBlanks = true;
        const QStringList& lines = s.RequestLines[ctx.sharyo.記録簿];
        // Unlike the C lines, entry i keeps item i: an empty entry leaves its item blank and the
        // next one does not move up.
        for (int i = 1; i <= 15 && i <= lines.size(); ++i) {
            const QString item = QStringLiteral("依頼欄%1").arg(i);
            if (!lines.at(i - 1).isEmpty() && hasItem(item))
                fitPrint(item, lines.at(i - 1), r.width);
        }
        print::printState().PrtKeepBlanks = false;
    }
    if (s.RequestRed == 1)
        print::Print_SetColor();
}

void customerBodyItems(const RecordBookContext& ctx)
{
    if (!ctx.settings.UserVariantA)
        return;
    clip(QStringLiteral("車庫名"), ctx.kokyaku.受付店舗, print::AlignRight);
    if (!ctx.kokyaku.受付者.trimmed().isEmpty())
        clip(QStringLiteral("管理番号"), QStringLiteral("局番 ") + ctx.kokyaku.受付者);
    // Kinds 0 and 3 print the 24-month wording, every other kind the 12-month one.
    const int kind = ctx.sharyo.記録簿;
    clip(QStringLiteral("定期点検"),
         (kind == 0 || kind == 3 ? QStringLiteral("24ヶ月") : QStringLiteral("12ヶ月")) +
             QStringLiteral("定期点検"));
    clip(QStringLiteral("車検一式"), QStringLiteral("及び車検　　一式"));
}

// The expiry line; true when it printed in the remarks column.
bool expiry(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    // Mode 3 prints no expiry. For a used-new vehicle, mode 2 prints the expiry line as usual,
    // while the remaining modes put the not-applicable line in the three date parts. Both early
    // exits return false because they take no line in the remarks column.
    if (s.ExpiryMode == 3)
        return false;
    if (ctx.CurChukoShinki && s.ExpiryMode != 2) {
        for (const QString& item : {QStringLiteral("有効年月日(年)"), QStringLiteral("有効年月日(月)"),
                                    QStringLiteral("有効年月日(日)")})
            right(item, naLine(s, 3));
        return false;
    }
    const QString item =
        s.ExpiryPlace == 0 ? QStringLiteral("有効期間満了日") : QStringLiteral("有効期間満了日(備考)");
    const DateField& f = ctx.controls.imDate1[1];
    // Without a date the caption is still printed, with blanks before the year, month and day
    // signs.
    if (f.holdsDate()) {
        const QString date = ImDate_Format(f.Value, QStringLiteral("e年m月d日"));
        QString era;
        // The era goes both into the expiry line and to its own item; with EraPrint off the line
        // has just the caption and the date.
        if (s.EraPrint == 1) {
            era = eraPrintText(f.Value, s.EraPrintMode);
            printEraItem(s, QStringLiteral("有効年月日"), f.Value);
        }
        clip(item, ctx.ExpiryCaption + QStringLiteral(" ") + era + date);
        Print_DateParts(s, QStringLiteral("有効年月日"), f.Value);
    } else {
        clip(item, ctx.ExpiryCaption + QString(8, u' ') + QStringLiteral("年") + QString(7, u' ') +
                       QStringLiteral("月") + QString(7, u' ') + QStringLiteral("日"));
    }
    return s.ExpiryPlace != 0;
}

void titlesAndRemarks(const RecordBookContext& ctx, bool expiryInRemarks)
{
    const BookSettings& s = ctx.settings;
    if (s.InspectorColumn == 1) {
        if (s.LeftTitle == 1)
            clip(QStringLiteral("点検者"), s.LeftTitleText);
        if (s.RightTitle == 1)
            clip(QStringLiteral("点検者1"), s.RightTitleText);
        if (s.RemarkTitle == 1)
            clip(QStringLiteral("作業者"), s.RemarkTitleText);
    }
    // The remark lines are looked up by record-book kind, and kinds above 4 print none. The titles
    // above do not depend on the kind.
    if (ctx.sharyo.記録簿 > 4)
        return;
    Print_RemarkLines(s.RemarkLines[ctx.sharyo.記録簿], expiryInRemarks);
}

} // namespace

void Nuke1_Dates(const RecordBookContext& ctx)
{
    receptionAndRegistration(ctx);
    requester(ctx);
    requestLines(ctx);
    customerBodyItems(ctx);
    // expiry runs first, as the argument: its line is printed before the titles, and its result
    // tells the remark lines whether the expiry already stands in their column.
    titlesAndRemarks(ctx, expiry(ctx));
}

// Gives callers the same length that requester cuts with, so both follow one table: 17 for layout
// 4, 28 for a layout without its own row.
int RequesterAddress_LineLength(int layout)
{
    return requestLayout(layout).lineLength;
}

} // namespace lm::recordbook
