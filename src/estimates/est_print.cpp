#include "estimates/est_print.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/sysinit_settings.h"

namespace lm::estimates
{

namespace
{

using print::Print_Box;
using print::Print_Line;
using print::Print_TextAt;

constexpr double kPtToMm = 25.4 / 72.0;
// The top of a list row stands this far above its box's total rule at the lowest.
constexpr double kRuleGap = 0.5;
constexpr double kExpenseTop = 228, kDiscountTop = 246, kTotalRule = 276;
// The rules a name ends before: the body's 技術料 column, the amount columns of the expense and the
// discount boxes; a name keeps this far clear of its rule.
constexpr double kBodyNameRule = 121, kExpenseNameRule = 51, kDiscountNameRule = 118.5, kNameGap = 1;
// The company lines run from x 130 to the frame's right edge; a line too wide at 11 pt is printed a point
// smaller at a time, down to 8 pt, before anything is cut.
constexpr double kCompanyX = 130, kCompanyEnd = 199;
constexpr int kCompanySize = 11, kCompanySmallest = 8;
// The room of the values in the heading's and the vehicle block's boxes, from where each starts to its
// rule.
constexpr double kCategoryRoom = 30, kPersonRoom = 24;
// The amounts of the closing box: the total across the box, the included tax between "（内消費税" and
// its closing bracket.
constexpr double kGrandTotalRoom = 45, kIncludedTaxRoom = 22;

EstPrintLine heading(const QString& text)
{
    EstPrintLine l;
    l.kind = 1;
    l.cells[0] = {0, 14, text};
    return l;
}

EstPrintLine item(double x, const QString& text, const QString& amount)
{
    EstPrintLine l;
    l.kind = 2;
    l.cells[0] = {0, x, text};
    l.cells[1] = {1, 143.5, amount};
    return l;
}

// A technical fee as printed: its amount, or "ｻｰﾋﾞｽ" when there is none.
QString feeText(const EstCell& c)
{
    return isEmptyText(c) || cellNumber(c) == 0 ? QStringLiteral("ｻｰﾋﾞｽ") : EstAmount_Text(c);
}

QString quantityText(const EstCell& c)
{
    return isEmptyText(c) ? QString() : vb::Format(cellNumber(c));
}

EstPrintLine partsLine(const QString& name, const EstCell& qty, const EstCell& price, const EstCell& parts)
{
    EstPrintLine l;
    l.kind = 4;
    l.cells[0] = {0, 20, name};
    l.cells[1] = {1, 153.5, quantityText(qty)};
    l.cells[2] = {1, 173.5, EstAmount_Text(price)};
    l.cells[3] = {1, 197.5, EstAmount_Text(parts)};
    return l;
}

bool hasParts(const EstCell& c)
{
    return !isEmptyText(c) && cellNumber(c) != 0;
}

// A total as the page prints it, from the estimate's own integer total (never from the screen's label).
QString amount(int64_t value)
{
    return vb::Format(double(value), QStringLiteral("#,###,##0"));
}

void text(int size, double x, double y, const QString& s, int align = 0)
{
    Print_TextAt(size, float(x), float(y), s, false, align);
}

// A text kept within `room` mm of its box (set smaller when wider).
void fitted(int size, double x, double y, const QString& s, double room, const QString& label, int align = 0)
{
    print::Print_TextFitted(size, float(x), float(y), s, float(room), false, align, label);
}

// A line's name from x, kept before the rule at `rule`: a longer one (stored before its box was limited)
// is set smaller, then cut, and the cut named.
void name(int size, double x, double y, const QString& s, double rule)
{
    print::Print_TextFitted(size, float(x), float(y), s, float(rule - kNameGap - x), false, 0,
                            QStringLiteral("項目名"));
}

void printFrame(const EstModel& m, const EstPrintData& d)
{
    const bool included = m.taxMode == 0;
    Print_Box(144, 6, 199, 16, false);
    Print_Line(144, 10, 199, 10, false);
    Print_Line(166, 6, 166, 16, false);
    Print_Line(22, 48, 120, 48, false);
    Print_Box(12, 55, 199, 81, false);
    for (float y : {59.0f, 65.0f, 69.0f, 75.0f})
        Print_Line(12, y, 199, y, false);
    for (float x : {49.0f, 86.0f, 136.0f, 168.0f})
        Print_Line(x, 55, x, 65, false);
    for (float x : {40.0f, 94.0f, 145.0f, 173.0f})
        Print_Line(x, 65, x, 75, false);
    for (float x : {22.0f, 163.0f, 173.0f})
        Print_Line(x, 75, x, 81, false);
    Print_Box(12, 83, 199, 224, false);
    Print_Line(12, 87, 199, 87, false);
    for (float x : {121.0f, 145.0f, 155.0f, 175.0f})
        Print_Line(x, 83, x, 232, false);
    for (float x : {97.0f, 199.0f})
        Print_Line(x, 224, x, 232, false);
    Print_Line(97, 232, 145, 232, false);
    Print_Line(155, 232, 199, 232, false);
    Print_Box(12, 226, 77.5f, 284, false);
    Print_Line(12, 276, 77.5f, 276, false);
    Print_Line(51, 226, 51, 284, false);
    Print_Box(79.5f, 234, 145, 284, false);
    Print_Line(79.5f, 276, 145, 276, false);
    Print_Line(118.5f, 234, 118.5f, 284, false);
    Print_Box(149, 240, 199, included ? 260 : 254, false);

    static const std::array<std::pair<double, QString>, 3> kTitles{
        std::pair{88.0, QStringLiteral("概 算 見 積 書")}, std::pair{96.0, QStringLiteral("納 品 書")},
        std::pair{92.0, QStringLiteral("御 請 求 書")}};
    if (d.docKind >= 0 && d.docKind <= 2)
        text(16, kTitles[size_t(d.docKind)].first, 8, kTitles[size_t(d.docKind)].second);

    struct Caption {
        double x, y;
        int size;
        const char16_t* text;
    };
    static const Caption kCaptions[] = {
        {12, 8, 10, u"伝票No."},
        {12, 12, 10, u"発行年月日"},
        {145, 6.5, 9, u"得意先コード"},
        {176, 6.5, 9, u"整備分類"},
        {20.5, 55.5, 9, u"受 付 年 月 日"},
        {57.5, 55.5, 9, u"完 了 年 月 日"},
        {99, 55.5, 9, u"車 両 登 録 番 号"},
        {147, 55.5, 9, u"型　　式"},
        {174, 55.5, 9, u"原動機の型式"},
        {18, 65.5, 9, u"初 度 登 録"},
        {49, 65.5, 9, u"車　名　(　通　称　名　）"},
        {108, 65.5, 9, u"車　台　番　号"},
        {145.5, 65.5, 9, u"型式指定･類別区分"},
        {178, 65.5, 9, u"走 行 距 離"},
        {14, 76.5, 9, u"備考"},
        {164.5, 76.5, 9, u"担当"},
        {50, 83.5, 9, u"作　業　名　・　部　品　名"},
        {123, 83.5, 9, u"技 術 料 (円)"},
        {146, 83.5, 9, u"数 量"},
        {157, 83.5, 9, u"単　価 (円)"},
        {179, 83.5, 9, u"金　額 (円)"},
        {100, 226, 10, u"技術料合計"},
        {156, 226, 10, u"部品代合計"},
        {18, 278, 10, u"諸 費 用 合 計 ①"},
        {87.5, 278, 10, u"整 備 合 計 ②"},
    };
    for (const Caption& c : kCaptions)
        text(c.size, c.x, c.y, QString::fromUtf16(c.text));

    static const std::array<std::pair<QString, QString>, 3> kClosing{
        std::pair{QStringLiteral("お見積金額 ①＋②"), QString()},
        std::pair{QStringLiteral(" 合計金額  ①＋②"), QStringLiteral("上記の通り納品致します。")},
        std::pair{QStringLiteral("御請求金額 ①＋②"), QStringLiteral("上記をご請求申し上げます。")}};
    if (d.docKind >= 0 && d.docKind <= 2) {
        text(10, 151, 242, kClosing[size_t(d.docKind)].first);
        if (!kClosing[size_t(d.docKind)].second.isEmpty())
            text(10, 150, 261, kClosing[size_t(d.docKind)].second);
    }
    // The included tax is printed between the word and its closing bracket, which ends inside the box.
    if (included) {
        text(10, 154, 254, QStringLiteral("（内消費税"));
        text(10, 195.3, 254, QStringLiteral("）"));
    }
}

void pageNo(const EstPrintRun& run, const EstPrintData& d)
{
    text(10, 35, 8,
         d.estimateNo + QStringLiteral("     P  ") + vb::Format(double(run.page), QStringLiteral("##0")) +
             QStringLiteral(" / ") + vb::Format(double(run.pageCount), QStringLiteral("##0")));
    text(10, 35, 12, d.issueDate);
    fitted(10, 168, 11.5, d.category, kCategoryRoom, QStringLiteral("区分"));
}

// The requester's name and its 「様」, kept clear of the company block: a name too wide for the room left
// of it is set smaller, down to the smallest fitting size, and cut there (the cut named at the end of the
// print); 「様」 follows the name as printed.
void requester(const QString& name)
{
    constexpr double kNameX = 25, kNameY = 43;
    constexpr int kNameSize = 11;
    printer::PrintDevice* t = print::printState().PrtTarget;
    if (!t)
        return;
    const QString honorific = QStringLiteral("　様");
    t->setFontSize(kNameSize);
    const double room = kCompanyX - kNameGap - kNameX - print::textWidthMm(honorific);
    print::Print_TextFitted(kNameSize, float(kNameX), float(kNameY), name, float(room), false, 0,
                            QStringLiteral("依頼者"));
    // The target keeps the size the name was set in: the printed head is measured in it.
    QString rest;
    const double printed = print::textWidthMm(print::Text_FitWidth(name, float(room), rest));
    text(kNameSize, kNameX + printed, kNameY, honorific);
}

void customer(const EstPrintData& d)
{
    text(10, 25, 25, QStringLiteral("〒") + d.postal);
    // The address over two lines of 80 mm: the second takes the whole rest, set smaller and cut only
    // below the smallest size (the cut named), never dropped unsaid.
    QString rest;
    text(11, 29, 31, print::Text_FitWidth(d.address, 80, rest, 11));
    if (!rest.isEmpty())
        print::Print_TextFitted(11, 29, 35, rest, 80, false, print::AlignLeft, QStringLiteral("依頼者住所"));
    requester(d.customer);
    text(10, 25, 49, QStringLiteral("TEL  ") + d.phone);
    for (int i = 0; i < 4; ++i) {
        const QString line = d.company.value(i, QStringLiteral("NotFound"));
        if (line == QStringLiteral("NotFound"))
            continue;
        const float room = float(kCompanyEnd - kCompanyX);
        int size = kCompanySize;
        QString dropped;
        QString head = print::Text_FitWidth(line, room, dropped, float(size));
        while (!dropped.isEmpty() && size > kCompanySmallest)
            head = print::Text_FitWidth(line, room, dropped, float(--size));
        text(size, kCompanyX, 35 + 4 * i, head);
    }
}

// The vehicle block: each value from its place in its column, kept within the column's rule.
void vehicle(const EstPrintData& d)
{
    struct Field {
        int panel; // -1: the registration number
        double x, y, room;
        int align;
        const char16_t* label; // the value as the print's confirmation names a cut of it
    };
    static const Field kFields[] = {
        {5, 13, 60.5, 35, 0, u"受付年月日"},   {6, 50, 60.5, 35, 0, u"完了年月日"},
        {-1, 91, 60.5, 44, 0, u"登録番号"},    {10, 137, 60.5, 30, 0, u"型式"},
        {13, 169, 60.5, 29, 0, u"原動機型式"}, {12, 13.5, 70.5, 25.5, 0, u"初度登録"},
        {11, 41, 70.5, 52, 0, u"車名"},        {14, 95, 70.5, 49, 0, u"車台番号"},
        {15, 146, 70.5, 26, 0, u"型式指定"},   {16, 198, 70.5, 24, 1, u"走行距離"},
    };
    for (const Field& f : kFields)
        fitted(10, f.x, f.y, f.panel < 0 ? d.regNo : d.panel[size_t(f.panel)], f.room,
               QString::fromUtf16(f.label), f.align);
    fitted(10, 174, 76.5, d.person, kPersonRoom, QStringLiteral("担当"));
}

// The list rows of a box: name left up to the box's amount column, amount right, closed up when they are
// many.
void boxRows(const QVector<std::pair<QString, QString>>& rows, double nameX, double nameRule, double amountX,
             double top)
{
    const EstBoxRows layout = EstPrint_BoxRows(int(rows.size()), top, kTotalRule);
    for (int r = 0; r < rows.size(); ++r) {
        const double y = top + layout.pitch * r;
        name(layout.size, nameX, y, rows[r].first, nameRule);
        text(layout.size, amountX, y, rows[r].second, 1);
    }
}

QVector<std::pair<QString, QString>> expenseRows(const EstModel& m)
{
    QVector<std::pair<QString, QString>> rows;
    for (int r = 0; r < m.lineCount[GrpExpense]; ++r)
        rows.push_back({m.lines[GrpExpense][r][col::Name].toString(),
                        EstAmount_Text(m.lines[GrpExpense][r][col::Amount])});
    if (m.taxMode != 0)
        rows.push_back({QStringLiteral("消費税"), amount(m.totals.expenseTax)});
    return rows;
}

QVector<std::pair<QString, QString>> discountRows(const EstModel& m)
{
    QVector<std::pair<QString, QString>> rows;
    for (int r = 0; r < m.lineCount[GrpDiscount]; ++r) {
        const EstCell& amount = m.lines[GrpDiscount][r][col::Amount];
        rows.push_back({m.lines[GrpDiscount][r][col::Name].toString(),
                        QStringLiteral("▲") + EstAmount_Text(EstCell(-cellNumber(amount)))});
    }
    if (m.taxMode != 0)
        rows.push_back({QStringLiteral("消費税"),
                        vb::Format(double(m.shown.maintTaxField), QStringLiteral("#,###,##0"))});
    return rows;
}

// The technical fees and the basic fees as one total, with its own tax when the amounts include it.
int32_t technicalTotal(const EstModel& m)
{
    const EstTotals& t = m.totals;
    return EstShown_Sum(m, t.basicNet + t.techNet[0] + t.techNet[1]);
}

void totalsBoxes(const EstModel& m)
{
    boxRows(expenseRows(m), 14, kExpenseNameRule, 76, kExpenseTop);
    text(10, 76, 278, amount(m.totals.expenseTotal), 1);

    text(10, 81.5, 236, QStringLiteral("技術料"));
    text(10, 143, 236, amount(technicalTotal(m)), 1);
    text(10, 81.5, 241, QStringLiteral("部品代"));
    text(10, 143, 241, amount(m.totals.partsFee), 1);
    boxRows(discountRows(m), 81.5, kDiscountNameRule, 143.5, kDiscountTop);
    text(10, 143.5, 278, amount(m.totals.maintTotal), 1);

    printer::PrintDevice* target = print::printState().PrtTarget;
    target->setFontName(QStringLiteral("Times New Roman"));
    print::Print_TextFitted(14, 195, 246, amount(m.totals.grandTotal) + QStringLiteral(".-"), kGrandTotalRoom,
                            true, 1, QStringLiteral("お見積金額"));
    if (m.taxMode == 0)
        print::Print_TextFitted(14, 195, 252.5f,
                                vb::Format(double(m.shown.includedTaxField), QStringLiteral("#,###,##0")) +
                                    QStringLiteral(".-"),
                                kIncludedTaxRoom, true, 1, QStringLiteral("内消費税"));
    target->setFontName(settings::sysIni().PrintFont);
}

QString tooLong(const QString& group, int lines)
{
    return group + QStringLiteral("の行が多すぎて印字できません｡") + QStringLiteral("\r\n") + group +
           QStringLiteral("は") + QString::number(lines) + QStringLiteral("行まで印字できます｡");
}

// The most rows a box holds (from `top` to the rule).
int boxCapacity(double top)
{
    int n = 1;
    while (EstPrint_BoxRows(n + 1, top, kTotalRule).fits)
        ++n;
    return n;
}

} // namespace

QVector<EstPrintLine> EstPrint_BuildLines(const EstModel& m)
{
    QVector<EstPrintLine> out;
    for (int r = 0; r < m.lineCount[GrpBasic]; ++r)
        out.push_back(item(14, m.lines[GrpBasic][r][col::Name].toString(),
                           EstAmount_Text(m.lines[GrpBasic][r][col::Amount])));
    if (m.lineCount[GrpMaint] > 0) {
        out.push_back(heading(QStringLiteral("☆☆☆ 車検整備 ☆☆☆")));
        for (int r = 0; r < m.lineCount[GrpMaint]; ++r)
            out.push_back(item(20, m.lines[GrpMaint][r][col::MName].toString() + QStringLiteral("交換"),
                               feeText(m.lines[GrpMaint][r][col::MTech])));
    }
    if (m.lineCount[GrpOther] > 0) {
        out.push_back(heading(QStringLiteral("☆☆☆ その他の整備 ☆☆☆")));
        for (int r = 0; r < m.lineCount[GrpOther]; ++r) {
            const EstRow& row = m.lines[GrpOther][r];
            // Only a requested (0) or proposed (1) line says so; a line of neither kind prints its name.
            QString suffix;
            if (!isEmptyText(row[col::OKind]) && cellNumber(row[col::OKind]) == 0)
                suffix = QStringLiteral(" (依頼)");
            else if (!isEmptyText(row[col::OKind]) && cellNumber(row[col::OKind]) == 1)
                suffix = QStringLiteral(" (提案)");
            out.push_back(item(20, row[col::OName].toString() + suffix, feeText(row[col::OTech])));
        }
    }
    if (m.lineCount[GrpMaint] + m.lineCount[GrpOther] > 0) {
        out.push_back(heading(QStringLiteral("－－－ 上記作業における使用部品 －－－")));
        for (int r = 0; r < m.lineCount[GrpMaint]; ++r) {
            const EstRow& row = m.lines[GrpMaint][r];
            if (hasParts(row[col::MParts]))
                out.push_back(partsLine(row[col::MName].toString(), row[col::MQty], row[col::MPrice],
                                        row[col::MParts]));
        }
        for (int r = 0; r < m.lineCount[GrpOther]; ++r) {
            const EstRow& row = m.lines[GrpOther][r];
            if (hasParts(row[col::OParts]))
                out.push_back(partsLine(row[col::OName].toString(), row[col::OQty], row[col::OPrice],
                                        row[col::OParts]));
        }
    }
    return out;
}

EstBoxRows EstPrint_BoxRows(int rows, double top, double rule)
{
    EstBoxRows b;
    if (rows <= 1)
        return b;
    const double lowest = rule - kRuleGap;
    if (top + 5.0 * (rows - 1) + 10 * kPtToMm <= lowest)
        return b;
    // Closed up: 7 points, the rows spread over the room left, at least 2.5 mm apart.
    b.size = 7;
    b.pitch = std::min(5.0, (lowest - 7 * kPtToMm - top) / (rows - 1));
    b.fits = b.pitch >= 2.5;
    return b;
}

bool EstPrint_ListsFit(const EstModel& m, Prompter& asks)
{
    const int taxRow = m.taxMode != 0 ? 1 : 0;
    struct Box {
        QString name;
        int lines;
        double top;
    };
    for (const Box& b : {Box{QStringLiteral("諸費用"), m.lineCount[GrpExpense], kExpenseTop},
                         Box{QStringLiteral("値引き"), m.lineCount[GrpDiscount], kDiscountTop}}) {
        if (EstPrint_BoxRows(b.lines + taxRow, b.top, kTotalRule).fits)
            continue;
        Msg_Exclamation(asks, tooLong(b.name, boxCapacity(b.top) - taxRow), QStringLiteral("見積書印字"), 0);
        return false;
    }
    return true;
}

bool Est_PrintPage(EstPrintRun& run, const EstModel& m, const EstPrintData& d)
{
    print::Print_SetColor(print::kBlack);
    printFrame(m, d);
    print::Print_SetColor();
    if (run.page == 1) {
        run.lines = EstPrint_BuildLines(m);
        run.pageCount = std::max(1, int((run.lines.size() + kEstLinesPerPage - 1) / kEstLinesPerPage));
    }
    pageNo(run, d);
    customer(d);
    vehicle(d);
    if (run.page == 1)
        totalsBoxes(m);
    const int first = (run.page - 1) * kEstLinesPerPage;
    const bool last = run.lines.size() - first <= kEstLinesPerPage;
    const int end = int(std::min<qsizetype>(first + kEstLinesPerPage, run.lines.size()));
    for (int i = first; i < end; ++i) {
        const EstPrintLine& l = run.lines[i];
        const double y = 88 + 4.0 * (i - first);
        for (int c = 0; c < 4; ++c) {
            if (c > 0 && l.kind <= c)
                continue;
            const EstPrintCell& cellText = l.cells[size_t(c)];
            if (c == 0)
                name(10, cellText.x, y, cellText.text, kBodyNameRule);
            else
                text(10, cellText.x, y, cellText.text, cellText.align);
        }
    }
    if (last) {
        text(10, 143, 226, vb::Format(double(technicalTotal(m)), QStringLiteral("#,###,###0")), 1);
        text(10, 197, 226, amount(m.totals.partsFee), 1);
    }
    print::Print_EndDoc();
    return last;
}

} // namespace lm::estimates
