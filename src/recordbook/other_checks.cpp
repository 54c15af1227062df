/*
 * Prints the block of other checks: marks, check and advice names, inspection and maintenance
 * dates, chief mechanic, wheel-nut state, company lines, mileage, tyres and linings.
 * Print_OtherChecks reads the controls into one Boxes value and hands it to the helpers, whose
 * order matters because the print colour is shared state that carries from one to the next. A
 * check's timing, looked up by the number in its item name, decides its colour and whether its
 * text survives. The mark table is also changed on the way: follow-up marks can clear a row before
 * it is printed.
 */
#include "recordbook/other_checks.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "print/layout_file.h"
#include "print/layout_items.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/tyre_lining.h"
#include "store/kensa_timings.h"

#include <QRegularExpression>

namespace lm::recordbook
{

namespace
{

// The check an item name of an other or special-structure check names: its number and kind.
struct CheckRef {
    bool special = false;
    int number = 0; // 0: not a check item
};
// Accepts numbers 1 to 3 for special-structure checks and 1 to 30 for other checks. "特殊な構造点検(3)記号"
// gives {true, 3}, while "その他点検(31)記号" gives number 0 and is treated as an ordinary item. A digit
// run too long for int converts to 0 and is refused too.
CheckRef checkOf(const QString& item)
{
    static const QRegularExpression re(
        QStringLiteral("^(その他点検|特殊な構造点検)\\((\\d+)\\)(記号|項目名)$"));
    const QRegularExpressionMatch m = re.match(item);
    if (!m.hasMatch())
        return {};
    const int n = m.captured(2).toInt();
    const bool special = m.captured(1) == QStringLiteral("特殊な構造点検");
    if (n < 1 || n > (special ? 3 : 30))
        return {};
    return {special, n};
}

uint8_t timingOf(const RecordBookContext& ctx, const CheckRef& c, bool mark)
{
    return c.special ? specialCheckTiming(ctx.kensa, c.number, mark)
                     : otherCheckTiming(ctx.kensa, c.number, mark);
}

// MonoPrint must be 0 for the upper-half setting to count.
bool upperMono(const RecordBookContext& ctx)
{
    return ctx.settings.MonoPrint == 0 && ctx.settings.UpperHalfMono == 1;
}

// The colour override of the one-person inspection and the monochrome upper half.
void colourOverride(const RecordBookContext& ctx)
{
    // Has to run after the row's own colour is chosen and before the row prints, since the last
    // colour set wins.
    if ((ctx.kensa.一人車検 == 1 && ctx.settings.UserVariantB) || upperMono(ctx))
        print::Print_SetColor();
}

void setRed(bool red)
{
    if (red)
        print::Print_SetColor(bookRed());
    else
        print::Print_SetColor();
}

struct Boxes {
    bool a, i, v, joint;
};
Boxes boxesOf(const RecordBookContext& ctx)
{
    // The values follow the declaration order of Boxes, so a, i and v come from SSCheck0 elements
    // 3, 4 and 0; reordering the struct's members would silently swap them.
    return {ctx.controls.SSCheck0[3], ctx.controls.SSCheck0[4], ctx.controls.SSCheck0[0],
            ctx.settings.JointPrint == 1};
}

void followUpMarks(const RecordBookContext& ctx, MarkRow& row, const MarkRow& row2, const Boxes& b)
{
    const int kind = ctx.sharyo.記録簿;
    if (!(ctx.sharyo.検査 == 3 && b.i && (kind == 0 || kind == 1) && row.number >= 0 && row.number < 98))
        return;
    // Numbers 24 to 97 name no follow-up value: nothing to print for them.
    if (row.number >= int(ctx.service.処理区分.size()))
        return;
    // The previous row may have left the colour red.
    print::Print_SetColor();
    const int value = ctx.service.処理区分[size_t(row.number)];
    QString text;
    const QString item = print::serviceMarkItem(row.item);
    // Values 1 and 7 repeat the second table's mark, and the row's own mark goes only with
    // AcceptVisual 1. Values 2 and 8 print "後", or "Ｎ" for bureau 4, and clear the row's mark
    // whatever that setting is.
    if (value == 1 || value == 7) {
        text = row2.mark;
        print::Print_Marks(item, text, false);
        if (!b.a && ctx.settings.AcceptVisual == 1)
            row.mark.clear();
    } else if (value == 2 || value == 8) {
        text = ctx.settings.JurisdictionBureau == 4 ? QStringLiteral("Ｎ") : QStringLiteral("後");
        print::Print_Marks(item, text, false);
        if (!b.a)
            row.mark.clear();
    }
}

void markRows(const RecordBookContext& ctx, MarkTables& t, const Boxes& b)
{
    for (int i = 0; i < t.marks.size(); ++i) {
        MarkRow& row = t.marks[i];
        // Both tables are read at the same index, so marks2 needs a row for each row of marks.
        followUpMarks(ctx, row, t.marks2[i], b);
        // Copied after followUpMarks so that a cleared mark is seen, and copied at all so that
        // Print_CheckMark can empty it without touching the table.
        QString mark = row.mark;
        bool circle = false;
        if (const CheckRef c = checkOf(row.item); c.number > 0) {
            Print_CheckMark(ctx, timingOf(ctx, c, true), mark, false, circle);
        } else {
            setRed(row.colour != QStringLiteral("B"));
            circle = row.cls == 2;
        }
        colourOverride(ctx);
        print::Print_Marks(row.item, mark, circle);
    }
}

void rowPrint(const RecordBookContext& ctx, const NameRow& row, float width, bool namesOnly)
{
    QString text = row.text;
    if (const CheckRef c = checkOf(row.item); c.number > 0) {
        bool circle = false;
        Print_CheckMark(ctx, timingOf(ctx, c, false), text, namesOnly, circle);
    }
    colourOverride(ctx);
    int i = 0;
    // An item the loaded layout does not carry prints nothing; the index found gives the font size
    // to start fitting from.
    if (print::Layout_FindItem(row.item, i))
        print::Print_FitFontSize(row.item, text, print::loadedLayout().LayoutSize[i], width,
                                 print::AlignLeft);
}

// nameRows recognises the notice by comparing whole strings, so a row's text must match this
// half-width spelling exactly.
const QString kWheelNutNotice = QStringLiteral("ﾎｲｰﾙﾅｯﾄ/ﾎﾞﾙﾄの増し締め確認して下さい");

void nameRows(const RecordBookContext& ctx, const MarkTables& t, bool namesOnly, const Boxes& b)
{
    const NameRowCount count = nameRowCount(ctx);
    float width = 0;
    for (int r = 1; r <= count.n && r <= t.names.size(); ++r) {
        print::Print_SetColor();
        // The width is carried from row to row: where no rule applies, nameRowWidth hands back the
        // previous one, which is 0 before the first row.
        width = nameRowWidth(ctx, count, r, width);
        const NameRow& row = t.names[r - 1];
        // A layout with both ring items gets the done or not-done ring here as well as the notice
        // text printed below.
        if (!namesOnly && b.a && row.text == kWheelNutNotice && hasItem(QStringLiteral("増し締め実施済○")) &&
            hasItem(QStringLiteral("増し締め未実施○")))
            clip(ctx.controls.SSCheck1_11 ? QStringLiteral("増し締め実施済○")
                                          : QStringLiteral("増し締め未実施○"),
                 QStringLiteral("○"));
        rowPrint(ctx, row, width, namesOnly);
    }
}

void layout15Names(const RecordBookContext& ctx)
{
    print::Print_SetColor();
    const QStringList special = ctx.kensa.特殊点検名[0].split(QStringLiteral("\r\n"));
    for (int n = 1; n <= special.size(); ++n)
        print::Print_ItemClip(QStringLiteral("特殊な構造装置車%1").arg(n), special.at(n - 1), 0, 0, 0, 0,
                              false);
    // The ticked notice takes the first line, so the stored advice moves down by one: its first
    // line prints at item 2 instead of 1.
    const QString advice =
        (ctx.controls.SSCheck1_11 ? QStringLiteral("ホイールナット/ボルトの増し締め確認して下さい\r\n")
                                  : QString()) +
        ctx.kensa.アドバイス[0];
    const QStringList lines = advice.split(QStringLiteral("\r\n"));
    for (int n = 1; n <= lines.size(); ++n)
        print::Print_ItemClip(QStringLiteral("メンテナンスに関するアドバイス%1").arg(n), lines.at(n - 1), 0,
                              0, 0, 0, false);
}

bool allInOne(int formMode)
{
    return formMode == 3 || (formMode >= 9 && formMode <= 12);
}

void eraAndDate(const BookSettings& s, const QString& prefix, const QDate& d)
{
    printEraItem(s, prefix, d);
    Print_DateParts(s, prefix, d);
}

void datesAndSignature(const RecordBookContext& ctx, const Boxes& b)
{
    const BookSettings& s = ctx.settings;
    const BookControls& c = ctx.controls;
    // The inspection date is red unless the colours are swapped, the one-person variant applies or
    // the upper half is monochrome.
    if (b.a || (b.v && b.joint)) {
        const bool plain = s.ColourSwap != 0 || (ctx.kensa.一人車検 == 1 && s.UserVariantB) || upperMono(ctx);
        setRed(!plain);
        if (c.imDate1[0].Enabled && s.InspectDateOff == 0 && c.imDate1[0].holdsDate())
            eraAndDate(s, QStringLiteral("点検日"), c.imDate1[0].Value);
        print::Print_SetColor();
    }
    if (c.Combo1Enabled[0]) {
        const QString chief = c.Combo1[0].trimmed();
        bool red = s.ChiefAlwaysRed == 1;
        // With ChiefRed at 1 the list decides alone and overrides ChiefAlwaysRed: the name is red
        // only if it is in Combo1List1. Half-width and full-width blanks are ignored, so "A B"
        // matches "AB".
        if (s.ChiefRed == 1) {
            const auto bare = [](QString n) { return n.remove(u' ').remove(QChar(0x3000)); };
            red = false;
            for (const QString& name : c.Combo1List1)
                red = red || bare(name) == bare(chief);
        }
        setRed(red);
        // The entry "手書き記入" is a choice to write by hand, so the item stays empty.
        if (chief != QStringLiteral("手書き記入"))
            clip(QStringLiteral("整備主任者"), chief,
                 s.KirokuboKind == 14 || s.KirokuboKind == 15 ? print::AlignCenter : print::AlignLeft);
        print::Print_SetColor();
        if (s.ChiefComment == 1)
            clip(QStringLiteral("整備主任者(ｺﾒ)"), QStringLiteral("(記名の無い場合は検査員の氏名に同じ)"));
    }
    // The all-in-one modes leave the maintenance date out even when the box and date conditions
    // hold.
    if (((b.i && s.KirokuboKind == 11) || (b.v && b.joint)) && c.imDate1[2].Enabled && s.MaintDateOff == 0 &&
        c.imDate1[2].holdsDate() && !allInOne(ctx.FormMode)) {
        print::Print_SetColor();
        eraAndDate(s, QStringLiteral("整備日"), c.imDate1[2].Value);
    }
}

// Ticked, it rings the done item, or writes the notice on the first advice line if the layout has
// no such item; trailers (記録簿 4) have their own item for that line. Unticked, it prints only where
// the not-done item exists.
void wheelNutMark(const RecordBookContext& ctx)
{
    const BookControls& c = ctx.controls;
    if (!c.SSCheck1_11Enabled)
        return;
    if (c.SSCheck1_11) {
        if (hasItem(QStringLiteral("増し締め実施済○")))
            clip(QStringLiteral("増し締め実施済○"), QStringLiteral("○"));
        else
            clip(ctx.sharyo.記録簿 == 4 ? QStringLiteral("アドバイス(1)項目名ﾄﾚｰﾗｰ")
                                        : QStringLiteral("アドバイス(1)項目名"),
                 kWheelNutNotice);
    } else if (hasItem(QStringLiteral("増し締め未実施○"))) {
        clip(QStringLiteral("増し締め未実施○"), QStringLiteral("○"));
    }
}

void companyLines(const RecordBookContext& ctx, const Boxes& b)
{
    // Reset before the early return, because mileage runs next and sets a colour only when it
    // wants red.
    print::Print_SetColor();
    if (!b.v)
        return;
    // PrtKeepBlanks is state of the print module, so it is switched back after the loop to keep
    // later texts unaffected.
    print::printState().PrtKeepBlanks = ctx.settings.CompanyBlanks == 1;
    for (int i = 0; i < 5 && i < ctx.settings.KirokuboCompany.size(); ++i)
        clip(QStringLiteral("会社名%1").arg(i + 1), ctx.settings.KirokuboCompany.at(i));
    print::printState().PrtKeepBlanks = false;
}

// Shared by the print and by Book_MileagePrinted, so the two cannot disagree. Box a is enough by
// itself; box v also needs MileageTiming 0 or the joint print.
bool mileagePrints(const RecordBookContext& ctx, const Boxes& b)
{
    const BookSettings& s = ctx.settings;
    const BookControls& c = ctx.controls;
    return c.ImNumber1[0].Enabled && c.ImNumber1[0].Value > 0 &&
           ((b.v && (s.MileageTiming == 0 || b.joint)) || b.a);
}

void mileage(const RecordBookContext& ctx, const Boxes& b)
{
    const BookSettings& s = ctx.settings;
    const BookControls& c = ctx.controls;
    if (!mileagePrints(ctx, b))
        return;
    if (s.MileageRed == 1)
        print::Print_SetColor(bookRed());
    // In an all-in-one mode with SSCheck3 ticked both readings print, the second in brackets:
    // texts 12000 and 12010 give "12000(12010)".
    const QString text = c.SSCheck3 && allInOne(ctx.FormMode) ? c.ImNumber1[0].Text + QStringLiteral("(") +
                                                                    c.ImNumber1[1].Text + QStringLiteral(")")
                                                              : FormatPattern(5, c.ImNumber1[0].Value);
    print::Print_ItemText(QStringLiteral("走行距離"), text, print::AlignRight, 0, 0, false);
}

void tyreAndLining(const RecordBookContext& ctx, const Boxes& b)
{
    if (!(b.a || b.i))
        return;
    // Setting 3 leaves the choice to the job, separately for tyres and pads: 0 prints with box a,
    // 1 with box i. With both boxes ticked, tyre 0 and pad 1, each part prints once.
    const int timing = ctx.settings.PadTiming;
    if ((timing == 1 && b.a) || (timing == 2 && b.i)) {
        Print_TyreTread(ctx);
        Print_Lining(ctx);
    } else if (timing == 3) {
        if (b.a && ctx.kensa.タイヤ入力タイミング == 0)
            Print_TyreTread(ctx);
        if (b.a && ctx.kensa.パッド入力タイミング == 0)
            Print_Lining(ctx);
        if (b.i && ctx.kensa.タイヤ入力タイミング == 1)
            Print_TyreTread(ctx);
        if (b.i && ctx.kensa.パッド入力タイミング == 1)
            Print_Lining(ctx);
    }
}

} // namespace

uint8_t otherCheckTiming(const KensaRec& k, int check, bool mark)
{
    if (check < 1 || check > 30)
        return TimingNotSet;
    const KensaTimingPair& p = KensaRec_OtherCheckTimings()[size_t(check - 1)];
    // Each pair holds two pointers to KensaRec members, the name's timing first and the mark's
    // second.
    return k.*(mark ? p.second : p.first);
}

uint8_t specialCheckTiming(const KensaRec& k, int check, bool mark)
{
    if (check < 1 || check > 3)
        return TimingNotSet;
    const KensaTimingPair& p = KensaRec_SpecialCheckTimings()[size_t(check - 1)];
    return k.*(mark ? p.second : p.first);
}

// Leaves the chosen colour set for the caller's next print and empties the text when its box is
// not ticked. The circle flag is only ever raised here, so callers must start it at false.
void Print_CheckMark(const RecordBookContext& ctx, uint8_t timing, QString& text, bool namesOnly,
                     bool& circle)
{
    const bool inv = ctx.settings.ColourSwap != 0;
    const BookControls& c = ctx.controls;
    bool red = false, empty = false;
    // In the names-only print just the checks with timing 3 keep their text.
    if (namesOnly) {
        red = timing != 3;
        empty = timing != 3;
    } else if (timing == 0) {
        red = true;
        empty = !c.SSCheck0[3];
    } else if (timing == 1 || timing == 2) {
        red = false;
        empty = !c.SSCheck0[4];
        if (timing == 2)
            circle = true;
    } else {
        red = !c.SSCheck0[0];
        empty = !c.SSCheck0[0];
    }
    // The swap inverts the choice: timing 1, normally not red, turns red. The monochrome upper
    // half is applied last and overrides both.
    setRed(inv ? !red : red);
    if (empty)
        text.clear();
    if (upperMono(ctx))
        print::Print_SetColor();
}

// Gives the number of rows, the last other-check row and the first advice row. Layouts 11 and 14
// return 0 for the last two, which nameRowWidth takes as no split.
NameRowCount nameRowCount(const RecordBookContext& ctx)
{
    static const int kLayout11[5] = {6, 4, 9, 30, 7};
    static const int kLayout14[5] = {19, 24, 22, 30, 19};
    const int layout = ctx.settings.KirokuboKind;
    // Clamped because it indexes the five-element tables; a kind above 4 counts as 4.
    const int kind = qBound(0, int(ctx.sharyo.記録簿), 4);
    if (layout == 11)
        return {kLayout11[kind], 0, 0};
    if (layout == 14)
        return {kLayout14[kind], 0, 0};
    if (kind == 4)
        return {16, 9, 10};
    if (ctx.settings.KirokuboVersion == 4)
        return {kind == 1 ? 11 : 10, 5, 6};
    return {8, 5, 6};
}

float nameRowWidth(const RecordBookContext& ctx, const NameRowCount& count, int row, float current)
{
    const BookSettings& s = ctx.settings;
    const int inspect = ctx.sharyo.検査;
    const int kind = ctx.sharyo.記録簿;
    // True for inspections other than 0 and 3, except 4 or 5 with sheet kind 99. Under this rule
    // only inspection 4 on sheet kind 7 sets widths; for kind 0 with split 5/6, rows 3 to 5 get
    // 37, later ones 48, and rows 1 and 2 keep the current width.
    const bool sheetRule = inspect != 0 && inspect != 3 && !(inspect == 4 && s.SheetKind == 99) &&
                           !(inspect == 5 && s.OtherSheetKind == 99);
    const bool advice = count.firstAdvice == 0 || row >= count.firstAdvice;
    if (sheetRule) {
        if (inspect == 4 && s.SheetKind == 7 && kind >= 0 && kind <= 2) {
            if (row >= 3 && row <= count.lastOther)
                return kind == 0 ? 37 : 65;
            if (advice)
                return kind == 0 ? 48 : 70;
        }
        return current;
    }
    if (s.KirokuboKind == 11) {
        static const float k11[5] = {38, 38, 38, 0, 30};
        return kind >= 0 && kind <= 4 ? k11[kind] : current;
    }
    if (s.KirokuboKind == 14) {
        static const float k14[5] = {42, 51, 51, 61, 59};
        return kind >= 0 && kind <= 4 ? k14[kind] : current;
    }
    // Kinds 0 to 2 only. With 8 rows split at 5/6, kind 0 gets 57 for rows 1 and 2, 63 for rows 3
    // to 5 and 65 for rows 6 to 8.
    if (kind < 0 || kind > 2)
        return current;
    if (row <= 2)
        return 57;
    if (row <= count.lastOther)
        return 63;
    if (advice) {
        static const float kAdvice[3] = {65, 68, 63};
        return kAdvice[kind];
    }
    return current;
}

bool Book_MileagePrinted(const RecordBookContext& ctx)
{
    return mileagePrints(ctx, boxesOf(ctx));
}

void Print_OtherChecks(const RecordBookContext& ctx, MarkTables& t)
{
    const Boxes b = boxesOf(ctx);
    // Box v alone prints only the names of its own timing, without marks, dates or signature;
    // together with the joint setting it takes the full path.
    const bool full = b.a || b.i || (b.v && b.joint);
    if (full) {
        markRows(ctx, t, b);
        if (ctx.settings.KirokuboKind == 11 && ctx.sharyo.記録簿 == 2) {
            QString slash = QStringLiteral("／");
            print::Print_Marks(QStringLiteral("連結装置のルネット・アイの磨耗、亀裂、損傷"), slash, false);
        }
        if (b.a || b.i) {
            if (ctx.settings.KirokuboKind == 15)
                layout15Names(ctx);
            else
                nameRows(ctx, t, false, b);
        }
        datesAndSignature(ctx, b);
    } else if (b.v) {
        nameRows(ctx, t, true, b);
    }
    // These four run on both paths and test their own conditions.
    wheelNutMark(ctx);
    companyLines(ctx, b);
    mileage(ctx, b);
    tyreAndLining(ctx, b);
}

} // namespace lm::recordbook
