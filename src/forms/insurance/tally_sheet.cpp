#include "forms/insurance/tally_sheet.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/pages_print.h"
#include "print/print_cuts.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::forms
{

namespace
{

using print::Print_Box;
using print::Print_Line;
using print::Print_TextAt;

const QString kRunTitle = QStringLiteral("自賠責保険料集計表 印字確認");
const QString kSetPaper = QStringLiteral("ﾌﾟﾘﾝﾀに用紙(A4ｻｲｽﾞ)をｾｯﾄし印字可状態にして下さい。");
// The yen sign itself: a backslash shows as a backslash in the fonts of this system.
const QString kYen = QStringLiteral("\u00A5");

void lineWidth(double width)
{
    if (auto* t = print::printState().PrtTarget)
        t->setDrawWidth(width);
}

void thick()
{
    lineWidth(3);
}

void thin()
{
    lineWidth(1);
}

// A caption of the form from x, kept clear of the rule at `rule` that closes its box (set smaller when the
// spaced text is wider than its box).
void tallyCaption(int size, float x, float y, const char16_t* text, float rule)
{
    print::Print_TextFitted(size, x, y, QString::fromUtf16(text), rule - 1 - x, false, print::AlignLeft,
                            QString::fromUtf16(text));
}

// A value kept clear of the rule at `rule`: its head that fits, blanks and all, and the rest for the caller.
QString headBefore(const QString& text, float x, float rule, int size, QString& rest)
{
    bool& keep = print::printState().PrtKeepBlanks;
    const bool kept = keep;
    keep = true;
    const QString head = print::Text_FitWidth(text, rule - 1 - x, rest, float(size));
    keep = kept;
    return head;
}

// A text that ends before the rule at `rule`: set smaller to stay clear of it, cut only below the smallest
// size and the cut named under `label`.
void textBefore(int size, float x, float y, const QString& text, float rule, const QString& label)
{
    print::Print_TextFitted(size, x, y, text, rule - 1 - x, false, print::AlignLeft, label);
}

QString count(int32_t n)
{
    return vb::Format(double(n), QStringLiteral("##0"));
}

// An amount right-aligned at `right` after its yen sign at `yenX`.
void amount(float yenX, float right, float y, double value)
{
    Print_TextAt(10, yenX, y, kYen, false, print::AlignLeft);
    Print_TextAt(10, right, y, vb::Format(value, QStringLiteral("##,###,##0")), false, print::AlignRight);
}

void drawForm()
{
    print::Print_SetColor(print::kBlack);
    const QString title = QStringLiteral("自 賠 責 保 険 料 集 計 表");
    Print_TextAt(16, 62, 20, title, true, print::AlignLeft);
    // The title is underlined: a line under its text.
    const double width = print::textWidthMm(title);
    thin();
    Print_Line(62, 26.2f, float(62 + width), 26.2f, false);

    thick();
    Print_Box(160, 33.5f, 190, 42.5f, false);
    tallyCaption(6, 161, 38.5f, u"No.", 190);
    Print_Box(17, 44.5f, 190, 160, false);
    Print_Line(17, 50, 190, 50, false);
    thin();
    for (int i = 0; i <= 18; ++i)
        Print_Line(17, 55.5f + 5.5f * float(i), 190, 55.5f + 5.5f * float(i), false);
    for (float x : {68.0f, 107.0f, 134.0f, 160.0f})
        Print_Line(x, 44.5f, x, 160, false);
    tallyCaption(11, 30, 45.5f, u"証 明 書 番 号", 68);
    tallyCaption(11, 75.5f, 45.5f, u"保 険 契 約 者", 107);
    tallyCaption(11, 108.2f, 45.5f, u"営 業 保 険 料", 134);
    tallyCaption(11, 137, 45.5f, u"入 金 月 日", 160);
    tallyCaption(11, 162.5f, 45.5f, u"累 計 保 険 料", 190);

    // The subtotal row.
    thick();
    Print_Box(17, 161, 190, 166.5f, false);
    thin();
    for (float x : {88.0f, 104.0f, 160.0f})
        Print_Line(x, 161, x, 166.5f, false);
    tallyCaption(11, 30, 162, u"小      計      件      数", 88);
    tallyCaption(11, 110, 162, u"小    計    保    険    料", 160);

    // The totals block: counts and spoiled certificates on the left, amounts and remarks on the right.
    thick();
    Print_Box(17, 167.5f, 190, 222.5f, false);
    Print_Line(17, 178.5f, 99, 178.5f, false);
    Print_Line(99, 195, 190, 195, false);
    thin();
    Print_Line(17, 173, 190, 173, false);
    Print_Line(99, 178.5f, 190, 178.5f, false);
    Print_Line(17, 184, 190, 184, false);
    Print_Line(99, 189.5f, 190, 189.5f, false);
    print::Print_DrawStyle(2);
    for (int i = 0; i <= 5; ++i)
        Print_Line(17, 189.5f + 5.5f * float(i), 99, 189.5f + 5.5f * float(i), false);
    print::Print_DrawStyle(0);
    Print_Line(83, 167.5f, 83, 222.5f, false);
    Print_Line(160, 167.5f, 160, 195, false);
    thick();
    Print_Line(99, 167.5f, 99, 222.5f, false);
    tallyCaption(11, 26, 168.5f, u"合      計      件      数", 83);
    tallyCaption(11, 26, 174, u"７  日  以  内  精  算  件  数", 83);
    tallyCaption(11, 107, 168.5f, u"合    計    保    険    料", 160);
    tallyCaption(11, 107, 174, u"代   理   店   手   数   料", 160);
    tallyCaption(11, 107, 179.5f, u"差  引  正  味  保  険  料", 160);
    tallyCaption(11, 107, 185, u"振    込    手    数    料", 160);
    // Spaced like the captions above it, so that it ends before the amount column's rule at 160.
    tallyCaption(11, 107, 190.5f, u"送          金          額", 160);
    tallyCaption(11, 26, 179.5f, u"書  損  証  明  書  番  号", 83);
    tallyCaption(11, 89, 179.5f, u"印", 99);
    tallyCaption(11, 107, 196, u"備      考", 190);

    // Remittance date, agency, the insurer's receipt stamp and the manager's seal.
    Print_Box(17, 225, 119, 236, false);
    thin();
    Print_Line(40, 225, 40, 236, false);
    tallyCaption(11, 21, 228.5f, u"送金月日", 40);
    thick();
    Print_Box(17, 238, 119, 266.5f, false);
    thin();
    Print_Line(40, 238, 40, 266.5f, false);
    tallyCaption(11, 21, 250, u"代 理 店", 40);
    tallyCaption(11, 111, 250, u"印", 119);
    thick();
    Print_Box(144, 225, 190, 266.5f, false);
    Print_Line(144, 230.5f, 190, 230.5f, false);
    tallyCaption(11, 149.5f, 226, u"保 険 会 社 受 付 印", 190);
    Print_Box(121, 241.5f, 142, 266.5f, false);
    Print_Line(121, 246.5f, 142, 246.5f, false);
    tallyCaption(8, 124.5f, 242.5f, u"所 属 長 印", 142);
    thin();
}

void drawLines(const TallySheet& sheet, int page)
{
    const TallyData& t = *sheet.tally;
    for (int i = 0; i < kTallyPageLines; ++i) {
        const int index = (page - 1) * kTallyPageLines + i;
        if (index >= t.TallyRows.size())
            break;
        if (sheet.lineShown)
            sheet.lineShown(i);
        const TallyLine& l = t.TallyRows[index];
        const float y = 51 + 5.5f * float(i);
        Print_TextAt(10, 19, y, t.certificate(index), false, print::AlignLeft);
        Print_TextAt(10, 69, y, t.holder(index).left(10), false, print::AlignLeft);
        Print_TextAt(10, 108.5f, y, kYen, false, print::AlignLeft);
        Print_TextAt(10, 132, y, vb::Format(l.premium, QStringLiteral("##,###,##0")), false,
                     print::AlignRight);
        Print_TextAt(10, 135.5f, y, t.paid(index), false, print::AlignLeft);
        amount(161, 188, y, l.running);
    }
}

void drawTotals(const TallyData& t, int page)
{
    const PageTotal total = page - 1 < t.PageTotals.size() ? t.PageTotals[page - 1] : PageTotal{};
    Print_TextAt(10, 101, 162, count(total.lines), false, print::AlignRight);
    amount(161, 188, 162, total.subtotal);
    if (page != t.PageCount) {
        // The totals belong to the last sheet: two strokes cancel them here.
        thick();
        Print_Line(17, 178.5f, 99, 167.5f, false);
        Print_Line(99, 195, 190, 167.5f, false);
        thin();
        return;
    }
    const TallySummary& s = t.summary;
    Print_TextAt(10, 96, 168.5f, count(s.Count), false, print::AlignRight);
    Print_TextAt(10, 96, 174, count(s.SettledIn7Days), false, print::AlignRight);
    amount(161, 188, 168.5f, s.TotalPremium);
    amount(161, 188, 174, s.AgentFee);
    amount(161, 188, 179.5f, s.NetPremium);
    amount(161, 188, 185, s.TransferFee);
    amount(161, 188, 190.5f, s.Remittance);
}

void drawPageTexts(const TallySheet& sheet, int page)
{
    const TallyData& t = *sheet.tally;
    const QStringList texts =
        page - 1 < t.PageTexts.size() ? t.PageTexts[page - 1] : QStringList(kTallyPageTexts);
    for (int j = 1; j <= 7; ++j)
        textBefore(10, 19, 179.5f + 5.5f * float(j), texts.value(j), 83, QStringLiteral("集計表の文言"));
    // The remarks: at most four lines, each within the frame; a line too wide for it goes on in the slot
    // below, down to the fifth. What finds no slot (a fifth line, the rest past the fifth slot) is noted as
    // cut for the print's confirmation.
    const QString remarkText = texts.value(0);
    QStringList remarks(5);
    Text_SplitLines(remarks, remarkText);
    int slot = 0;
    QStringList printed;
    bool dropped = remarkText.count(u'\r') >= 4 && !remarkText.section(u'\r', 4).trimmed().isEmpty();
    for (int j = 0; j < 4; ++j) {
        QString line = remarks[j];
        if (slot > 4) {
            dropped = dropped || !line.trimmed().isEmpty();
            continue;
        }
        do {
            QString rest;
            const QString head = headBefore(line, 100, 190, 10, rest);
            Print_TextAt(10, 100, 201 + 4 * float(slot++), head, false, print::AlignLeft);
            printed << head;
            line = rest;
        } while (!line.isEmpty() && slot <= 4);
        dropped = dropped || !line.trimmed().isEmpty();
    }
    if (dropped)
        print::PrintCut_Note(QStringLiteral("備考"), QString(remarkText).remove(u'\r').remove(u'\n'),
                             printed.join(QString()));
    Print_TextAt(11, 60, 228.5f, sheet.remitDate, false, print::AlignLeft);
    // The agency lines end before the seal's "印" at 111.
    if (sheet.insurer)
        for (int j = 0; j <= 3; ++j)
            textBefore(11, 42, 243 + 5 * float(j), sheet.insurer->agency.value(j), 111,
                       QStringLiteral("代理店"));
}

// The addressee (the insurer's formal name and "  御中") ends before the No. box at 160: a long name is
// printed a point smaller at a time, down to 9 points, before anything is cut.
void addresseeLine(const QString& addressee)
{
    if (auto* t = print::printState().PrtTarget)
        t->setBold(true); // measured as it prints
    int size = 14;
    QString rest;
    QString head = headBefore(addressee, 22, 160, size, rest);
    while (!rest.isEmpty() && size > 9)
        head = headBefore(addressee, 22, 160, --size, rest);
    if (!rest.trimmed().isEmpty())
        print::PrintCut_Note(QStringLiteral("宛先"), addressee, head);
    Print_TextAt(size, 22, 35, head, true, print::AlignLeft);
}

} // namespace

QString TallySheet_DateText(const std::optional<QDate>& date)
{
    return date ? ImDate_Format(*date, QStringLiteral("ggg ee年mm月dd日")) : QString();
}

bool TallySheet_Select()
{
    return print::Printer_Select(kTallySheetPaperIndex, kTallySheetPaper, 0, 0);
}

bool Page_Print(const TallySheet& sheet, int page)
{
    const TallyData& t = *sheet.tally;
    drawForm();
    print::Print_SetColor();
    Print_TextAt(12, 170, 22, QStringLiteral("(%1/%2)").arg(page).arg(t.PageCount), false, print::AlignLeft);
    const QString addressee = sheet.insurer ? sheet.insurer->addressee + QStringLiteral("  御中")
                                            : QString(30, u' ') + QStringLiteral("御中");
    addresseeLine(addressee);
    drawLines(sheet, page);
    drawTotals(t, page);
    drawPageTexts(sheet, page);
    print::Print_EndDoc();
    return page >= t.PageCount;
}

ScreenOutcome<> TallySheet_PrintRun(const TallySheet& sheet)
{
    const print::PrintTargetScope paper;
    if (Msg_Exclamation(QStringLiteral("自賠責保険料集計表(1枚目)を印字します。\n") + kSetPaper, kRunTitle,
                        1) != AnsOk)
        return ScreenOutcome<>::stay();
    PageRun run;
    run.title = kRunTitle;
    run.selectPrinter = TallySheet_Select;
    run.printPage = [&sheet](int page) { return Page_Print(sheet, page); };
    run.announcement = [](int page) {
        return QString::number(page) + QStringLiteral("枚目の自賠責保険料集計表を印字します。\n") + kSetPaper;
    };
    return Pages_Print(run) == PageRunResult::NoPrinter ? ScreenOutcome<>::close() : ScreenOutcome<>::stay();
}

} // namespace lm::forms
