/*
 * Draws the issue report, a one-page ruled table of counts, on whichever device the shared print
 * state points to. The paper and the preview entry points each set that target, select the printer
 * and then call Report_Print(), which draws title, period, date, rules, numbers and labels and
 * ends the document. Font, colour and line width are state of the print target that carries over
 * from one step to the next, so the order of the steps matters.
 */
#include "certificate/report/report_print.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "platform/env/prompter.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/paper_sizes.h"
#include "settings/sysinit_settings.h"

namespace lm::certificate
{

namespace
{

// Index of the paper entry. It serves both the name in the confirmation and the selection of the
// printer, so the two agree.
constexpr int kReportPaper = 16;
const QString kReportName = QStringLiteral("保適交付実績報告書");

// Draws with the width last set by setDrawWidth(), so the caller sets that first.
void line(float x1, float y1, float x2, float y2)
{
    print::Print_Line(x1, y1, x2, y2, false);
}

void table()
{
    printer::PrintDevice& t = *print::printState().PrtTarget;
    // Width 3 is for the outer box, the line under the headings and the lines beside the row names
    // and the grand total; the inner rules then use 1.
    t.setDrawWidth(3);
    print::Print_Box(7, 57, 286, 137, false);
    line(7, 77, 286, 77);
    line(28, 57, 28, 137);
    line(268, 57, 268, 137);
    t.setDrawWidth(1);
    // Ends at 220, because the four columns to the right have a single heading over the full
    // height.
    line(28, 67, 220, 67);
    // Lines at y 87, 97, 107 and 117. They start at 15 to leave the strip from 7 to 15 undivided
    // for the characters 適, 合 and 証 written down it.
    for (int n = 0; n <= 3; ++n)
        line(15, 87 + 10 * n, 286, 87 + 10 * n);
    line(7, 127, 286, 127);
    line(15, 77, 15, 127);
    // Lines at x 44, 60, 76, 92 and 108, starting at 67 so that the group heading above stays
    // undivided.
    for (int n = 0; n <= 4; ++n)
        line(44 + 16 * n, 67, 44 + 16 * n, 137);
    line(124, 57, 124, 137);
    for (int n = 0; n <= 4; ++n)
        line(140 + 16 * n, 67, 140 + 16 * n, 137);
    line(220, 57, 220, 137);
    line(236, 57, 236, 137);
    line(252, 57, 252, 137);
    line(7, 57, 28, 77); // the corner cell's diagonal
}

void numbers(const ReportSnapshot& s)
{
    print::printState().PrtTarget->setFontName(QStringLiteral("Times New Roman"));
    // The rows by their y: 継続, 新規, 構変, 限定, 計, 適合標章.
    const std::pair<int, float> rows[] = {{0, 80}, {1, 90}, {2, 100}, {3, 110}, {5, 120}, {4, 130}};
    for (const auto& [r, y] : rows) {
        // The first grid index of the row; rows lie 20 apart. Row 5, the totals, is printed above
        // row 4.
        const int b = r == 5 ? 100 : 20 * r;
        // Pairs of right edge and grid index. The vehicle counts lie at b to b + 12, the two
        // subtotals and the grand total from 120 on. Row 1, at y 90, starts with index 20 and has
        // subtotals 121 and 127 and total 133. The highest index is 132 + 5 = 137, so the grid
        // needs at least 138 entries.
        const std::pair<float, int> columns[] = {
            {43, b + 0},  {59, b + 1},  {75, b + 2},   {91, b + 3},    {107, b + 10}, {123, 120 + r},
            {139, b + 4}, {155, b + 5}, {171, b + 6},  {187, b + 9},   {203, b + 11}, {219, 126 + r},
            {235, b + 7}, {251, b + 8}, {267, b + 12}, {285, 132 + r},
        };
        // A number ends 1 mm inside its column of 16 mm (the total's of 18) and keeps within it.
        for (const auto& [x, index] : columns)
            print::Print_TextFitted(14, x, y, Report_NumberText(index, s.grid[size_t(index)]),
                                    x > 280 ? 16.5f : 14.5f, true, print::AlignRight, QStringLiteral("台数"));
    }
}

void reportLabels()
{
    // numbers() leaves its own font set, so the label font has to be chosen again here.
    print::printState().PrtTarget->setFontName(settings::sysIni().PrintFont);
    print::Print_SetColor(print::kBlack);
    // The row names use the same y as the numbers of their row: 継続 stands at 80, as row 0 does in
    // numbers().
    const struct {
        const char16_t* text;
        float x, y;
    } reportLabels[] = {
        {u"車種", 17.5f, 60},
        {u"件数", 10, 70},
        {u"普通自動車", 66.5f, 60},
        {u"貨物", 32, 70},
        {u"乗合", 48, 70},
        {u"乗用", 64, 70},
        {u"特種", 80, 70},
        {u"その他", 94, 70},
        {u"小計", 112, 70},
        {u"小型自動車", 162.5f, 60},
        {u"貨物", 128, 70},
        {u"乗用", 144, 70},
        {u"特種", 160, 70},
        {u"二輪", 176, 70},
        {u"その他", 190, 70},
        {u"小計", 208, 70},
        {u"大特", 224, 65},
        {u"軽", 242, 65},
        {u"その他", 254, 65},
        {u"合計", 273, 65},
        {u"適", 9, 90},
        {u"継続", 17.5f, 80},
        {u"合", 9, 100},
        {u"新規", 17.5f, 90},
        {u"証", 9, 110},
        {u"構変", 17.5f, 100},
        {u"限定", 17.5f, 110},
        {u"計", 20, 120},
        {u"適合標章", 10, 130},
    };
    for (const auto& l : reportLabels)
        print::Print_TextAt(11, l.x, l.y, QString::fromUtf16(l.text), false, print::AlignLeft);
}

} // namespace

// The print target must be set and the printer selected before the call.
void Report_Print(const ReportSnapshot& s)
{
    printer::PrintDevice& t = *print::printState().PrtTarget;
    // The title in black, underlined.
    print::Print_SetColor(print::kBlack);
    // The title is measured right after it is drawn, before the next text asks for size 12. With a
    // text height of 6, the underline would lie at 40 + 6 + 0.2 = 46.2.
    print::Print_TextAt(14, 116, 40, kReportName, true, print::AlignLeft);
    // The underline below the title's whole line.
    const double under = 40 + t.textHeight(kReportName) + 0.2;
    t.setDrawWidth(1);
    line(116, float(under), float(116 + t.textWidth(kReportName)), float(under));
    print::Print_SetColor();
    print::Print_TextAt(12, 7, 50,
                        s.panel[0] + QStringLiteral("から ") + s.panel[1] + QStringLiteral(" までの ") +
                            s.panel[3],
                        false, print::AlignLeft);
    print::Print_TextAt(12, 230, 50,
                        QStringLiteral("発行日 ") + ImDate_Format(s.today, QStringLiteral("ggge年m月d日")),
                        false, print::AlignLeft);
    print::Print_SetColor();
    table();
    numbers(s);
    reportLabels();
    // Ends the document, so a caller cannot add to the page afterwards.
    print::Print_EndDoc();
}

ReportPrint Report_PaperPrint(const ReportSnapshot& s)
{
    // Stays in scope until the function returns, so it covers both the selection and the drawing.
    const print::PrintTargetScope onPaper;
    const QString paper = settings::paperSizeTbl()[kReportPaper].FormName;
    // Asked before a printer is selected, so cancelling leaves without selecting or drawing
    // anything.
    if (Msg_Exclamation(Report_PeriodText(s) +
                            QStringLiteral("の\r\n保安基準適合証交付実績報告書を印字します｡\r\n"
                                           "プリンタに用紙(") +
                            paper + QStringLiteral(")をセットし印字可状態にして下さい｡"),
                        QStringLiteral("保適交付実績報告書印字確認"), 1) == AnsCancel)
        return ReportPrint::Cancelled;
    if (!print::Printer_Select(kReportPaper, kReportName, 0, 0))
        return ReportPrint::NoPrinter;
    Report_Print(s);
    return ReportPrint::Printed;
}

// Asks nothing, so it does not return Cancelled. The caller keeps the preview device, which must
// outlive the call. The drawing is the same Report_Print() as on paper.
ReportPrint Report_PreviewPrint(const ReportSnapshot& s, printer::PrintDevice& preview)
{
    const print::PrintTargetScope target(&preview);
    if (!print::Printer_Select(kReportPaper, kReportName, 0, 0))
        return ReportPrint::NoPrinter;
    Report_Print(s);
    return ReportPrint::Printed;
}

} // namespace lm::certificate
