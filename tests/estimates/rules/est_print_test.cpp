// The A4 estimate, delivery note and invoice (recorded pages and a real PDF) and the pre-printed sheet:
// lines and pages, the document kinds and tax modes, the long lists of the totals boxes, the items of the
// sheet and the sample layout.

#include "estimates/est_grid_model.h"
#include "estimates/est_preprinted.h"
#include "estimates/est_print.h"

#include "estimates/est_mixed_lines.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/layout_set.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "support/paper_tables.h"
#include "support/pdf_text.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QDir>
#include <cmath>

namespace lm::test::est_print_test
{
namespace
{

using namespace lm::estimates;

// Mode 0 carries the tax inside the amounts and mode 1 keeps it apart. EstReset runs after both
// settings and must leave them standing: the tests below expect a fee of 300 to print as 330 in
// mode 0, which needs the mode and the 10 % rate.
EstModel printModel(int mode)
{
    EstModel m;
    m.taxMode = mode;
    m.taxRate = 10;
    EstReset(m);
    return m;
}

// `basic` basic fees, `other` other-maintenance lines with parts (each a line and a parts line).
void fill(EstModel& m, int basic, int other)
{
    // A basic fee takes one print line and no heading, so 34 of them make exactly 34 lines.
    for (int i = 0; i < basic; ++i)
        EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("基本%1").arg(i + 1), 1000, {}, {}});
    // The last two values are a quantity of 1 at a unit price of 200. They are what gives each
    // work line its parts line; a pick with {} in their place, as in the basic fees, brings none.
    for (int i = 0; i < other; ++i)
        EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("作業%1").arg(i + 1), 500, 1, 200});
}

// kind is 0 for the estimate, 1 for the delivery note and 2 for the invoice. The tests look for
// several of these texts word for word on the page, so a change here has to be carried into their
// expectations.
EstPrintData printData(int kind)
{
    EstPrintData d;
    d.docKind = kind;
    d.estimateNo = QStringLiteral("0000012");
    d.issueDate = QStringLiteral("令和 06年06月03日");
    d.category = QStringLiteral("車検整備");
    d.person = QStringLiteral("鈴木");
    d.panel[16] = QStringLiteral("45678 km");
    d.regNo = QStringLiteral("品川　　 500 さ 1234");
    d.customer = QStringLiteral("山田 太郎");
    d.address = QStringLiteral("東京都品川区1-2-3");
    // "NotFound" marks a company line that has no text. It keeps its place in the list, because
    // the position decides the row a line prints on, but the word itself must not reach the paper.
    d.company = {QStringLiteral("ルメスタ自動車"), QStringLiteral("NotFound"),
                 QStringLiteral("TEL 03-0000-0000"), QStringLiteral("NotFound")};
    return d;
}

// Runs each test with fresh paths, settings and print state, and offers two ways to look at the
// result: record() for the drawing operations of each page, and the PDF writer set up here for
// real files. The paths, settings, printer and loaded layout are reached through global accessors,
// so what a test leaves in them would otherwise carry over into the next one.
class EstPrintTest : public TestEnv
{
protected:
    void SetUp() override
    {
        // The base class goes first because the data folder set below is taken from tmp.
        TestEnv::SetUp();
        settings::paths().reset();
        settings::paths().DataDir = tmp.path();
        settings::sysIni().reset();
        test::Print_ToPdfWriter();
        // The form name and the number 25 are the pair that Printer_Select is called with in the
        // tests. The form is upright A4, 210 by 297 mm.
        test::PaperTables_Set(
            settings::PaperSizeRec{QStringLiteral("概算見積書"), 0, QStringLiteral("A4"), 1, 210, 297, false},
            {25});
        print::printState().reset();
        print::appPrinter().abortDoc();
    }
    void TearDown() override
    {
        // Put back before the base class tears down, since DataDir still points into tmp. The
        // loaded layout is dropped here too, as the test of the pre-printed sheet loads one.
        print::printState().reset();
        print::appPrinter().abortDoc();
        print::loadedLayout().reset();
        settings::paths().reset();
        settings::sysIni().reset();
        TestEnv::TearDown();
    }
    // Every page of a run on the recording target.
    QVector<printer::PrintPage> record(const EstModel& m, const EstPrintData& d)
    {
        // Prints page by page as a caller of Est_PrintPage has to: select the printer, print one
        // page, stop when it returns true, otherwise advance run.page and go round again. The run
        // object is kept across the pages, while the printer is selected anew for each.
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        EstPrintRun run;
        QVector<printer::PrintPage> pages;
        for (;;) {
            EXPECT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
            const bool last = Est_PrintPage(run, m, d);
            // The first finished page is taken in every round, so it has to be the one just
            // printed. The tests that look for different contents on pages 1 and 2 depend on this.
            pages << rec.finished().at(0);
            // The limit on run.page ends a run that does not report its last page. The test then
            // fails on the number of pages instead of hanging.
            if (last || run.page > 9)
                break;
            ++run.page;
        }
        // The recording device is local to this function, so the target is switched back before
        // the device goes out of scope.
        print::usePrinterTarget();
        return pages;
    }
    // Returns the first text operation that matches exactly, blanks included, or null. The pointer
    // leads into the page passed in, so callers keep that page in a variable for as long as they
    // use the result.
    static const printer::PrintOp* find(const printer::PrintPage& page, const QString& text)
    {
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Text && op.text == text)
                return &op;
        return nullptr;
    }
    // Counts the texts placed at height y in mm. Both sides are raised by 1 because qFuzzyCompare
    // compares relative to the size of the numbers and is of no use when one of them is 0.
    static int countAt(const printer::PrintPage& page, double y)
    {
        int n = 0;
        for (const printer::PrintOp& op : page)
            n += op.kind == printer::PrintOp::Text && qFuzzyCompare(op.y1 + 1, y + 1);
        return n;
    }
    ScriptedPrompter prompter;
};

// A page body holds 34 lines, so the 35th opens a second page, while an estimate without lines
// still prints one page. In the mixed case 16 basic fees, 2 headings, 11 work lines and 11 parts
// lines make 40.
TEST_F(EstPrintTest, LinesAndPagesOf34_35And40Lines)
{
    struct Case {
        int basic, other;
        int lines, pages;
    };
    // Other-maintenance lines bring two headings and a parts line each.
    for (const Case c : {Case{34, 0, 34, 1}, Case{35, 0, 35, 2}, Case{16, 11, 40, 2}, Case{0, 0, 0, 1}}) {
        EstModel m = printModel(1);
        fill(m, c.basic, c.other);
        EXPECT_EQ(EstPrint_BuildLines(m).size(), c.lines) << c.basic << "+" << c.other;
        const QVector<printer::PrintPage> pages = record(m, printData(0));
        ASSERT_EQ(pages.size(), c.pages) << c.basic << "+" << c.other;
        // The number of pages stands on the first page already, so it has to be known before the
        // later pages are printed.
        const QString ofAll = QStringLiteral(" / %1").arg(c.pages);
        for (int p = 0; p < pages.size(); ++p) {
            const QString no = QStringLiteral("0000012     P  %1").arg(p + 1) + ofAll;
            EXPECT_NE(find(pages[p], no), nullptr) << no.toStdString();
            // Every page carries the frame, the header and the vehicle box.
            EXPECT_NE(find(pages[p], QStringLiteral("概 算 見 積 書")), nullptr);
            EXPECT_NE(find(pages[p], QStringLiteral("品川　　 500 さ 1234")), nullptr);
            // The totals boxes on page 1 only; the totals under the body on the last page only.
            EXPECT_EQ(find(pages[p], QStringLiteral("技術料")) != nullptr, p == 0);
            // Two booleans are compared, so the check works both ways: totals on an earlier page
            // fail it just as missing totals on the last page do.
            EXPECT_EQ(countAt(pages[p], 226) > 2, p == pages.size() - 1)
                << p; // the two captions + two totals
        }
        const printer::PrintOp* title = find(pages[0], QStringLiteral("概 算 見 積 書"));
        EXPECT_DOUBLE_EQ(title->x1, 88);
        EXPECT_DOUBLE_EQ(title->y1, 8);
        // Picks out the case of 35 basic fees. The last of them is the one line that moves over,
        // and it must not be printed on both pages.
        if (c.lines == 35) {
            EXPECT_NE(find(pages[1], QStringLiteral("基本35")), nullptr);
            EXPECT_EQ(find(pages[0], QStringLiteral("基本35")), nullptr);
        }
    }
}

// Follows one maintenance line and three other-maintenance lines into the print lines. Replacing
// code 1 adds 交換 to the name, a technical fee of 0 prints as ｻｰﾋﾞｽ, and the parts are gathered
// under a heading of their own after the work lines.
TEST_F(EstPrintTest, WorkLinesHeadingsSuffixesAndService)
{
    EstModel m = printModel(0);
    const int r = EstLine_Append(m, GrpMaint);
    m.lines[GrpMaint][r][col::MName] = QStringLiteral("オイル");
    MaintLine_SetTechFee(m, 1, 0, r);
    m.lines[GrpMaint][r][col::MQty] = 2.0;
    MaintLine_SetUnitPrice(m, 1, 1000, r);
    m.lines[GrpMaint][r][col::MParts] = 2200.0;
    m.lines[GrpMaint][r][col::MCode] = qint16(1);
    // The kind is written into the row after the insertion. Kind 0 adds (依頼) to the name, kind 1
    // adds (提案) and kind 2 adds nothing.
    for (int kind : {0, 1, 2}) {
        const int o =
            EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("作業%1").arg(kind), 300, {}, {}});
        m.lines[GrpOther][o][col::OKind] = qint16(kind);
    }
    // The cells above were partly written straight into the rows, so the totals are worked out
    // again before the lines are built.
    AllTotals_Calc(m);
    const QVector<EstPrintLine> lines = EstPrint_BuildLines(m);
    QStringList texts;
    // The kind of a print line tells how many of its cells are in use: the headings have just the
    // text, kind 2 adds an amount, and anything above 2 is a parts line with quantity, unit price
    // and amount.
    for (const EstPrintLine& l : lines)
        texts << l.cells[0].text + (l.kind > 1 ? u'|' + l.cells[1].text : QString()) +
                     (l.kind > 2 ? u'|' + l.cells[2].text + u'|' + l.cells[3].text : QString());
    // With the tax included at 10 %, the fee of 300 prints as 330 and the unit price of 1000 as
    // 1,100. The parts amount of 2200 was stored with its tax and prints unchanged.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("☆☆☆ 車検整備 ☆☆☆"), QStringLiteral("オイル交換|ｻｰﾋﾞｽ"),
                                  QStringLiteral("☆☆☆ その他の整備 ☆☆☆"), QStringLiteral("作業0 (依頼)|330"),
                                  QStringLiteral("作業1 (提案)|330"), QStringLiteral("作業2|330"),
                                  QStringLiteral("－－－ 上記作業における使用部品 －－－"),
                                  QStringLiteral("オイル|2|1,100|2,200")}));
    EXPECT_DOUBLE_EQ(lines.last().cells[3].x, 197.5);
}

// Covers what the header block does with text that is too long or absent, and how a basic fee of 0
// prints.
TEST_F(EstPrintTest, CustomerBlockCompanyRowsAndAZeroFee)
{
    EstModel m = printModel(1);
    EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("無料点検"), 0, {}, {}});
    EstPrintData d = printData(0);
    // Far wider than two lines of 80 mm at 11 pt.
    d.address = QString(60, u'住');
    const printer::PrintPage page = record(m, d).at(0);
    QStringList addressLines;
    QVector<double> companyRows;
    for (const printer::PrintOp& op : page) {
        if (op.kind != printer::PrintOp::Text)
            continue;
        // The address is made of this one character, which lets its printed pieces be told from
        // the other texts of the page. Taking a full-width character as wide as its size, 20 of
        // them fill 77.6 mm at 11 pt (a 21st would pass 80), and the other 40 need 5.5 pt to fill
        // the same 77.6 mm.
        if (op.text.startsWith(u'住')) {
            EXPECT_DOUBLE_EQ(op.x1, 29);
            EXPECT_LE(printer::measureTextWidth(op.style, op.text), 80.01);
            // The list is still empty when the first piece is met, so this check relies on the
            // first line being printed before the second and on the append coming after it.
            EXPECT_DOUBLE_EQ(op.style.fontSize, addressLines.isEmpty() ? 11 : 5.5)
                << "the first line at 11 pt, the second set smaller to hold the rest";
            addressLines << op.text;
        }
        if (op.text == QStringLiteral("ルメスタ自動車") || op.text == QStringLiteral("TEL 03-0000-0000")) {
            EXPECT_DOUBLE_EQ(op.x1, 130);
            companyRows << op.y1;
        }
        EXPECT_NE(op.text, QStringLiteral("NotFound"));
    }
    // Two lines, each within 80 mm, the whole address printed (the rest was dropped unsaid before).
    ASSERT_EQ(addressLines.size(), 2);
    EXPECT_GT(addressLines[0].size(), 0);
    // The two pieces put together must give the address back exactly: no character lost at the
    // break, none repeated and no mark added.
    EXPECT_EQ(addressLines[0] + addressLines[1], d.address);
    // Lines 0 and 2 keep their rows; the missing lines 1 and 3 leave theirs empty.
    EXPECT_EQ(companyRows, (QVector<double>{35, 43}));
    // A basic fee of 0: its name with an empty amount.
    const QVector<EstPrintLine> lines = EstPrint_BuildLines(m);
    // A basic fee of 0 keeps its line and leaves the amount empty, unlike a maintenance line,
    // where a fee of 0 prints as ｻｰﾋﾞｽ.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].cells[0].text, QStringLiteral("無料点検"));
    EXPECT_EQ(lines[0].cells[1].text, QString());
    EXPECT_NE(find(page, QStringLiteral("無料点検")), nullptr);
}

// Prints the three kinds of document in both tax modes from the same small estimate, six pages in
// total, and checks the texts that depend on the kind and the rows and boxes that depend on the
// mode.
TEST_F(EstPrintTest, DocumentKindsAndTaxModes)
{
    // The texts that change with the document kind. A null sentence means that there is none to
    // look for, as with the estimate.
    struct Case {
        int kind;
        const char16_t* title;
        const char16_t* caption;
        const char16_t* sentence;
    };
    const Case cases[] = {{0, u"概 算 見 積 書", u"お見積金額 ①＋②", nullptr},
                          {1, u"納 品 書", u" 合計金額  ①＋②", u"上記の通り納品致します。"},
                          {2, u"御 請 求 書", u"御請求金額 ①＋②", u"上記をご請求申し上げます。"}};
    for (int mode : {0, 1})
        for (const Case& c : cases) {
            EstModel m = printModel(mode);
            fill(m, 1, 0);
            EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("重量税"), 24600, {}, {}});
            // The discount is taxed: with the tax included, -1000 becomes -1100 and prints as
            // ▲1,100, the mark taking the place of the minus sign.
            EstPick_Insert(m, GrpDiscount, {qint16(0), QStringLiteral("値引"), -1000, {}, {}});
            const printer::PrintPage page = record(m, printData(c.kind)).at(0);
            EXPECT_NE(find(page, QString::fromUtf16(c.title)), nullptr);
            EXPECT_NE(find(page, QString::fromUtf16(c.caption)), nullptr);
            if (c.sentence) {
                EXPECT_NE(find(page, QString::fromUtf16(c.sentence)), nullptr);
            }
            // The discount as shown: with its tax when the amounts include it.
            EXPECT_NE(find(page, mode == 0 ? QStringLiteral("▲1,100") : QStringLiteral("▲1,000")), nullptr);
            // The label carries blanks around its number for the screen, so it is trimmed before
            // the ".-" that the paper adds to the grand total.
            const printer::PrintOp* grand = find(page, vb::TrimAll(m.shown.label[9]) + QStringLiteral(".-"));
            ASSERT_NE(grand, nullptr);
            EXPECT_EQ(grand->style.fontName, QStringLiteral("Times New Roman"));
            EXPECT_TRUE(grand->style.bold);
            // Tax apart: the 消費税 rows of both boxes; tax included: the included tax in the total box.
            int taxRows = 0;
            for (const printer::PrintOp& op : page)
                taxRows += op.kind == printer::PrintOp::Text && op.text == QStringLiteral("消費税");
            EXPECT_EQ(taxRows, mode == 0 ? 0 : 2);
            // The included tax between its word and its closing bracket, the bracket inside the box.
            const printer::PrintOp* open = find(page, QStringLiteral("（内消費税"));
            const printer::PrintOp* close = find(page, QStringLiteral("）"));
            EXPECT_EQ(open != nullptr, mode == 0);
            EXPECT_EQ(close != nullptr, mode == 0);
            // The expectations above do not stop the test when they fail, so the pointers are
            // checked again before they are used.
            if (mode == 0 && open && close) {
                const QString tax =
                    vb::Format(double(m.shown.includedTaxField), QStringLiteral("#,###,##0")) +
                    QStringLiteral(".-");
                const printer::PrintOp* amount = find(page, tax);
                ASSERT_NE(amount, nullptr);
                EXPECT_LT(open->x1 + printer::measureTextWidth(open->style, open->text), amount->x1);
                EXPECT_LE(amount->x1 + printer::measureTextWidth(amount->style, amount->text), close->x1);
                EXPECT_LE(close->x1 + printer::measureTextWidth(close->style, close->text), 199);
            }
            // The total box starts at x 149 and reaches down to 260 mm with the tax included, 6 mm
            // further than the 254 mm of the other mode. Despite its name, the flag stands for
            // whichever of the two ends the mode calls for.
            bool boxTo260 = false;
            for (const printer::PrintOp& op : page)
                boxTo260 |=
                    op.kind == printer::PrintOp::Box && op.x1 == 149 && op.y2 == (mode == 0 ? 260 : 254);
            EXPECT_TRUE(boxTo260) << mode;
        }
}

// Fills the columns with long names and amounts of six digits or more to show that a name gives
// way to its amount, and that a company line is set smaller to stay whole.
TEST_F(EstPrintTest, NamesEndBeforeTheirAmountsAndCompanyLinesPrintWhole)
{
    const QString insurance = QStringLiteral("自賠責保険料（２５ヶ月・本土・自家用乗用）");
    const QString discount = QStringLiteral("特別値引き（会員様ご紹介キャンペーン）");
    const QString work = QString(30, u'作');
    const QString basic = QString(40, u'基');
    const QString company = QStringLiteral("品川区見本町1-2-3 TEL 03-0000-0000");
    for (int mode : {0, 1}) {
        EstModel m = printModel(mode);
        EstPick_Insert(m, GrpBasic, {qint16(0), basic, 999999, {}, {}});
        EstPick_Insert(m, GrpOther, {qint16(0), work, 999999, 9.9, 999999});
        EstPick_Insert(m, GrpExpense, {qint16(1), insurance, 999999, {}, {}});
        EstPick_Insert(m, GrpDiscount, {qint16(0), discount, -999999, {}, {}});
        EstPrintData d = printData(2);
        d.company = {QStringLiteral("ルメスタ自動車"), company, QStringLiteral("NotFound"),
                     QStringLiteral("NotFound")};
        const printer::PrintPage page = record(m, d).at(0);
        // Each name ends clear of the rule of the column its amount stands in.
        struct Name {
            // A name under test and the x in mm of the rule that its print has to stop short of.
            QString text;
            double rule;
        };
        int names = 0;
        for (const Name& n : {Name{insurance, 51}, Name{discount, 118.5}, Name{work, 121}, Name{basic, 121}})
            for (const printer::PrintOp& op : page) {
                // A name may be shortened to fit, so any printed text that is the beginning of it
                // counts. Texts under four characters are passed over, so that a short caption
                // which happens to begin alike is not taken for the name.
                if (op.kind != printer::PrintOp::Text || op.text.isEmpty() || !n.text.startsWith(op.text) ||
                    op.text.size() < 4)
                    continue;
                ++names;
                EXPECT_LT(op.x1 + printer::measureTextWidth(op.style, op.text), n.rule)
                    << op.text.toStdString() << " mode " << mode;
            }
        // Insurance, discount and basic fee once each and the work name twice make 5. Without this
        // count, a name missing from the page would go unnoticed, because the loop checks just the
        // texts it finds.
        EXPECT_EQ(names, 5) << mode; // the work name twice: its line and its parts line
        // The amounts beside them print whole.
        EXPECT_NE(find(page, mode == 0 ? QStringLiteral("▲1,099,999") : QStringLiteral("▲999,999")), nullptr);
        EXPECT_NE(find(page, QStringLiteral("999,999")), nullptr);
        // The company line prints whole within the page's frame, smaller where 11 pt would not fit.
        const printer::PrintOp* line = find(page, company);
        // Finding the line as a single text proves that it was neither cut nor wrapped. From x 130
        // to the frame at 199 it has 69 mm, and its size may fall from 11 pt to no less than 8.
        ASSERT_NE(line, nullptr) << mode;
        EXPECT_DOUBLE_EQ(line->x1, 130);
        EXPECT_LE(line->x1 + printer::measureTextWidth(line->style, line->text), 199);
        EXPECT_GE(line->style.fontSize, 8);
        const printer::PrintOp* first = find(page, QStringLiteral("ルメスタ自動車"));
        ASSERT_NE(first, nullptr);
        // The size is chosen line by line: the short first line stays at 11 pt beside a smaller
        // one.
        EXPECT_DOUBLE_EQ(first->style.fontSize, 11);
    }
}

TEST_F(EstPrintTest, TheTotalsOnPaperAreTheScreensAndAddUp)
{
    // The page reads the screen's totals; on paper ① + ② is the grand total and, with the tax included,
    // the grand total less the included tax is the net. The same page is the delivery note and the invoice.
    const auto number = [](const QString& t) {
        // Turns a printed amount such as "12,345.-" into 12345. Text with any other sign in it, ▲
        // for example, would convert to 0, so this suits totals that are not negative.
        QString digits = t;
        digits.remove(u',').remove(QStringLiteral(".-"));
        return digits.toLongLong();
    };
    for (float rate : {5.0f, 8.0f, 10.0f})
        for (int mode : {0, 1})
            for (int kind : {0, 1, 2}) {
                // The same mixed estimate is built for each rate, mode and kind, 18 pages in
                // total.
                EstModel m = est_mixed::mixedEstimate(mode, rate);
                const printer::PrintPage page = record(m, printData(kind)).at(0);
                const std::string what =
                    QStringLiteral("%1 %, mode %2, kind %3").arg(rate).arg(mode).arg(kind).toStdString();
                const printer::PrintOp* grand =
                    find(page, vb::TrimAll(m.shown.label[9]) + QStringLiteral(".-"));
                const printer::PrintOp* expenses = nullptr;
                const printer::PrintOp* maintenance = nullptr;
                // Both subtotals are looked for by text and by height, since the same amount could
                // stand elsewhere on the page. The row at 278 mm holds the expenses (label 8) and
                // the maintenance (label 5).
                for (const printer::PrintOp& op : page)
                    if (op.kind == printer::PrintOp::Text && qFuzzyCompare(op.y1, 278.0)) {
                        if (op.text == vb::TrimAll(m.shown.label[8]))
                            expenses = &op;
                        if (op.text == vb::TrimAll(m.shown.label[5]))
                            maintenance = &op;
                    }
                ASSERT_NE(grand, nullptr) << what;
                ASSERT_NE(expenses, nullptr) << what;
                ASSERT_NE(maintenance, nullptr) << what;
                EXPECT_EQ(number(expenses->text) + number(maintenance->text), number(grand->text)) << what;
                if (mode == 0) {
                    const printer::PrintOp* tax =
                        find(page, vb::Format(double(m.shown.includedTaxField), QStringLiteral("#,###,##0")) +
                                       QStringLiteral(".-"));
                    ASSERT_NE(tax, nullptr) << what;
                    // The net is one constant for the three rates: whatever the rate adds to the
                    // grand total has to come out again as included tax, with no yen lost to
                    // rounding.
                    EXPECT_EQ(number(grand->text) - number(tax->text), est_mixed::kMixedNet) << what;
                }
            }
}

// Overwrites the labels after the totals were calculated and expects the page to show the numbers
// held in m.totals. The tests that compare the paper with the labels could not tell which of the
// two was read.
TEST_F(EstPrintTest, TheTotalsPrintFromTheEstimatesIntegersNotFromTheScreensLabels)
{
    // A label the screen has not shown again since the totals changed must not reach the paper.
    for (int mode : {0, 1}) {
        EstModel m = est_mixed::mixedEstimate(mode, 10.0f);
        for (QString& label : m.shown.label)
            label = QStringLiteral("STALE  ");
        const printer::PrintPage page = record(m, printData(0)).at(0);
        const auto amount = [](int32_t v) { return vb::Format(double(v), QStringLiteral("#,###,##0")); };
        EXPECT_NE(find(page, amount(m.totals.grandTotal) + QStringLiteral(".-")), nullptr) << mode;
        EXPECT_NE(find(page, amount(m.totals.expenseTotal)), nullptr) << mode;
        EXPECT_NE(find(page, amount(m.totals.maintTotal)), nullptr) << mode;
        EXPECT_NE(find(page, amount(m.totals.partsFee)), nullptr) << mode;
        // The tax of the expenses has a row of its own just when the tax is kept apart.
        if (mode != 0) {
            EXPECT_NE(find(page, amount(m.totals.expenseTax)), nullptr) << mode;
        }
        // Looks for the word anywhere in a text, because a label could arrive trimmed or with ".-"
        // behind it.
        for (const printer::PrintOp& op : page)
            EXPECT_FALSE(op.kind == printer::PrintOp::Text && op.text.contains(QStringLiteral("STALE")))
                << mode << " " << op.text.toStdString();
    }
}

TEST_F(EstPrintTest, ALineShowsOnScreenAsItPrints)
{
    // 15 yen at 10 % with the tax included: 16.5 shows and prints as one amount, rounded as the totals
    // round (halves to even).
    EstModel m = printModel(0);
    // Both amounts are needed to pin the rounding down. Cutting off the fraction would also turn
    // 16.5 into 16, and rounding halves up would also turn 27.5 into 28; just halves to even gives
    // 16 and 28 together.
    EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("点検"), 15, {}, {}});
    EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("点検"), 25, {}, {}});
    const EstGridModel grid(m, GrpBasic);
    const QVector<EstPrintLine> lines = EstPrint_BuildLines(m);
    ASSERT_EQ(lines.size(), 2);
    // The grid cell and the print cell are compared as finished text, so a difference in
    // formatting fails as well as one in the amount.
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(grid.index(r, col::Amount).data().toString(), lines[r].cells[1].text) << r;
    EXPECT_EQ(lines[0].cells[1].text, QStringLiteral("16"));
    EXPECT_EQ(lines[1].cells[1].text, QStringLiteral("28")); // 27.5
}

// Walks the expense list from 9 lines to 18 and on to 19, then the discount list to 12, to show
// where the rows close up and where printing is refused.
TEST_F(EstPrintTest, LongListsCloseUpAndTooLongOnesAreRefused)
{
    EstModel m = printModel(1);
    for (int i = 0; i < 9; ++i)
        EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("諸%1").arg(i), 100, {}, {}});
    // Eight lines and the tax row fit at 5 mm; the ninth line closes them up to 7 points.
    EXPECT_EQ(EstPrint_BoxRows(9, 228, 276).size, 10);
    // The box is 276 - 228 = 48 mm high. Nine rows of 5 mm need 45 mm and fit at size 10; ten need
    // 50 mm, so the rows close up and the size drops to 7.
    EXPECT_EQ(EstPrint_BoxRows(10, 228, 276).size, 7);
    EXPECT_TRUE(EstPrint_ListsFit(m, prompter));
    const printer::PrintPage page = record(m, printData(0)).at(0);
    const printer::PrintOp* lastRow = find(page, QStringLiteral("消費税"));
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(lastRow->style.fontSize, 7);
    // The height of a 7 pt character, 7 * 25.4 / 72 or about 2.47 mm, is added to its top to show
    // that the last row ends inside the box.
    EXPECT_LT(lastRow->y1 + 7 * 25.4 / 72, 276);
    for (int i = 9; i < 18; ++i)
        EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("諸%1").arg(i), 100, {}, {}});
    // 18 lines and the tax row share the 48 mm at about 2.53 mm each, still more than the 2.47 mm
    // of 7 pt type. One more line leaves 2.4 mm, which is too little.
    EXPECT_TRUE(EstPrint_ListsFit(m, prompter)); // 18 lines and the tax row
    EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("諸19"), 100, {}, {}});
    EXPECT_FALSE(EstPrint_ListsFit(m, prompter));
    // One question in total also shows that the two lists accepted before were passed without a
    // message.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("諸費用の行が多すぎて印字できません｡\r\n諸費用は18行まで印字できます｡"));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("見積書印字"));

    // The discounts have a limit of their own, 11 lines. This estimate has no expenses, so the
    // message must come from the discount list and name it.
    EstModel d = printModel(0);
    for (int i = 0; i < 12; ++i)
        EstPick_Insert(d, GrpDiscount, {qint16(0), QStringLiteral("値%1").arg(i), -10, {}, {}});
    EXPECT_FALSE(EstPrint_ListsFit(d, prompter));
    EXPECT_EQ(prompter.asked.last().text,
              QStringLiteral("値引きの行が多すぎて印字できません｡\r\n値引きは11行まで印字できます｡"));
}

TEST_F(EstPrintTest, PdfPlacesTitlePageNumbersAndTotals)
{
    // Each page of a run through the PDF writer, one file a page, read back as words.
    const auto printPdf = [this](const EstModel& m, QVector<QVector<PdfWord>>& pages) {
        // Prints one estimate through the PDF writer and gathers the words of each page. The files
        // found beforehand are left out, because both runs of this test write to the same folder.
        const QDir dir(tmp.filePath(QStringLiteral("PDF")));
        const QStringList before = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        print::usePrinterTarget();
        EstPrintRun run;
        for (;;) {
            // A failed ASSERT leaves just this lambda, not the test, so the callers check the
            // number of pages before they use any.
            ASSERT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
            const bool last = Est_PrintPage(run, m, printData(0));
            // The clock is moved on by a second so that the next page gets a file of its own. The
            // files are read back in the order of their names, which has to be the order of the
            // pages.
            env::setNow(env::now().addSecs(1)); // one file a page
            if (last)
                break;
            ++run.page;
        }
        for (const QString& f : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
            if (before.contains(f))
                continue;
            QVector<PdfWord> words;
            ASSERT_TRUE(pdfWords(dir.filePath(f), words));
            pages << words;
        }
    };
    // Finds a single word. The title is printed with blanks between its characters, so it comes
    // back from the PDF as separate words and is looked up by its first one.
    const auto at = [](const QVector<PdfWord>& words, const QString& text) -> const PdfWord* {
        for (const PdfWord& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    };
    const auto joined = [](const QVector<PdfWord>& words) {
        QString line;
        // Joining with one blank evens out the spacing: the page number printed as "0000012     P
        // 1 / 1" reads "0000012 P 1 / 1" here.
        for (const PdfWord& w : words)
            line += w.text + u' ';
        return line;
    };
    // The words on the line of the body's totals (y 226 mm).
    const auto totalsLine = [](const QVector<PdfWord>& words) {
        QStringList out;
        // Heights read from the PDF are those of the words' boxes, which need not match the print
        // position exactly, hence the margin of 1.5 mm.
        for (const PdfWord& w : words)
            if (std::abs(ptToMm(w.yMin) - 226) < 1.5)
                out << w.text;
        return out;
    };

    // One page: the title at (88, 8) mm, "P  1 / 1".
    EstModel one = printModel(0);
    fill(one, 3, 0);
    QVector<QVector<PdfWord>> single;
    printPdf(one, single);
    ASSERT_EQ(single.size(), 1);
    const PdfWord* title = at(single[0], QStringLiteral("概"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(ptToMm(title->xMin), 88, 1.0);
    EXPECT_NEAR(ptToMm(title->yMin), 8, 1.5);
    EXPECT_TRUE(joined(single[0]).contains(QStringLiteral("概 算 見 積 書")));
    EXPECT_TRUE(joined(single[0]).contains(QStringLiteral("0000012 P 1 / 1")))
        << joined(single[0]).toStdString();

    // 40 print lines: two pages, the three totals boxes on page 1, the body's totals on page 2 only.
    EstModel m = printModel(0);
    fill(m, 16, 11);
    QVector<QVector<PdfWord>> pages;
    printPdf(m, pages);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(joined(pages[0]).contains(QStringLiteral("P 1 / 2"))) << joined(pages[0]).toStdString();
    EXPECT_TRUE(joined(pages[1]).contains(QStringLiteral("P 2 / 2"))) << joined(pages[1]).toStdString();
    const QString grand = vb::TrimAll(m.shown.label[9]) + QStringLiteral(".-");
    // The frame (the boxes' captions) is on every page, their contents on page 1 only.
    EXPECT_NE(at(pages[1], QStringLiteral("お見積金額")), nullptr);
    for (const char* boxWord : {"技術料", "部品代"}) {
        EXPECT_NE(at(pages[0], QString::fromUtf8(boxWord)), nullptr) << boxWord;
        EXPECT_EQ(at(pages[1], QString::fromUtf8(boxWord)), nullptr) << boxWord;
    }
    EXPECT_NE(at(pages[0], grand), nullptr) << grand.toStdString();
    EXPECT_EQ(at(pages[1], grand), nullptr);
    // The technical total under the body takes in the basic fees as well, so the two totals are
    // added to get the printed figure.
    const QString tech = vb::Format(double(m.totals.techFee + m.totals.basicTotal), QStringLiteral("#,##0"));
    const QString parts = vb::TrimAll(m.shown.label[2]);
    const QStringList onPage1 = totalsLine(pages[0]);
    const QStringList onPage2 = totalsLine(pages[1]);
    EXPECT_TRUE(onPage2.contains(tech)) << onPage2.join(u' ').toStdString();
    EXPECT_TRUE(onPage2.contains(parts)) << onPage2.join(u' ').toStdString();
    // Checked by line and not by page, since the same amounts may well stand in the totals boxes
    // of page 1.
    EXPECT_FALSE(onPage1.contains(tech)) << onPage1.join(u' ').toStdString();
    EXPECT_FALSE(onPage1.contains(parts)) << onPage1.join(u' ').toStdString();
    const PdfWord* partsCaption = at(pages[1], QStringLiteral("部品代合計"));
    ASSERT_NE(partsCaption, nullptr);
    EXPECT_NEAR(ptToMm(partsCaption->yMin), 226, 1.5);
}

// Checks how the fields of an estimate are split and reworded for the named places of a
// pre-printed sheet, then prints the sheet with the sample layout. One data object is changed step
// by step, so the order of the parts matters.
TEST_F(EstPrintTest, PreprintedItemsAndTheSampleLayout)
{
    EstPreprintData d;
    d.customer = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
    d.address = QString(90, u'住');
    d.issueDate = QStringLiteral("令和 06年06月03日");
    d.hasJob = true;
    // Half past twelve tests the turn of the 12-hour clock: it is marked as afternoon and its hour
    // is 0, not 12.
    d.delivery = QDateTime(QDate(2024, 6, 5), QTime(12, 30));
    d.office = QStringLiteral("品川");
    d.regNo = QStringLiteral("品川　　 500 さ 1234");
    d.carName = QStringLiteral("ルメスタ アルファ");
    d.firstRegistration = QStringLiteral("平成 30年04月");
    d.typeDesignation = QStringLiteral("12345-0001");
    d.mileage = 0;
    d.company = {QStringLiteral("ルメスタ自動車")};
    d.person = QStringLiteral("鈴木");
    QHash<QString, QString> v;
    // The items are gathered by name so that the checks can tell an item that was left out from
    // one with an empty value.
    for (const EstPreprintItem& i : EstPreprint_Items(d))
        v.insert(i.item, i.value);
    // The name has 30 characters and breaks after 25, leaving 5 for the second place.
    EXPECT_EQ(v.value(QStringLiteral("お客様名1")), d.customer.left(25));
    EXPECT_EQ(v.value(QStringLiteral("お客様名2")).trimmed(), d.customer.mid(25));
    // Of the 90 characters the fourth place gets the last 15, so the first three share 75. The
    // trimming allows for blanks around the text.
    EXPECT_EQ(v.value(QStringLiteral("ご住所4")).trimmed(), QString(15, u'住'));
    EXPECT_EQ(v.value(QStringLiteral("見積日(元号)")), QStringLiteral("令和"));
    EXPECT_EQ(v.value(QStringLiteral("見積日(年)")), QStringLiteral("6"));
    EXPECT_EQ(v.value(QStringLiteral("納期(午後)")), QStringLiteral("○"));
    EXPECT_FALSE(v.contains(QStringLiteral("納期(午前)")));
    EXPECT_EQ(v.value(QStringLiteral("納期(時)")), QStringLiteral("0"));
    // The blanks that line up the parts of the number on screen are taken out for the sheet.
    EXPECT_EQ(v.value(QStringLiteral("登録番号")), QStringLiteral("品川500さ1234"));
    EXPECT_EQ(v.value(QStringLiteral("車名1")), QStringLiteral("ルメスタ"));
    EXPECT_EQ(v.value(QStringLiteral("車名2")), QStringLiteral("アルファ"));
    EXPECT_EQ(v.value(QStringLiteral("年式(月)")), QStringLiteral("4 月"));
    // A mileage of 0 counts as not known and yields no item, while 12345 further down gives
    // "12,345".
    EXPECT_FALSE(v.contains(QStringLiteral("走行距離")));

    // An hour on the 24-hour clock, the half of the day to be circled and the hour to be shown: 9
    // stays 9 in the morning, 17 becomes 5 in the afternoon.
    struct Clock {
        int hour;
        const char* item;
        const char* shown;
    };
    for (const Clock c : {Clock{9, "納期(午前)", "9"}, Clock{17, "納期(午後)", "5"}}) {
        d.delivery.setTime(QTime(c.hour, 0));
        QHash<QString, QString> w;
        for (const EstPreprintItem& i : EstPreprint_Items(d))
            w.insert(i.item, i.value);
        EXPECT_EQ(w.value(QString::fromUtf8(c.item)), QStringLiteral("○"));
        EXPECT_EQ(w.value(QStringLiteral("納期(時)")), QString::fromUtf8(c.shown));
    }
    // No plates: the chassis number instead, split past 12 characters; a light vehicle has no month.
    d.office = QStringLiteral("中古新規");
    d.vehicleKind = 2;
    d.mileage = 12345;
    d.hasJob = false;
    // Twelve characters still go into the one place for the chassis number. The thirteenth makes
    // it two places, the second holding just the "7".
    for (const QString& chassis : {QStringLiteral("ABCDEF123456"), QStringLiteral("ABCDEF1234567")}) {
        d.chassis = chassis;
        QHash<QString, QString> w;
        for (const EstPreprintItem& i : EstPreprint_Items(d))
            w.insert(i.item, i.value);
        EXPECT_FALSE(w.contains(QStringLiteral("登録番号")));
        EXPECT_FALSE(w.contains(QStringLiteral("年式(月)")));
        // Without a job there is no delivery date, although d.delivery still holds a time from the
        // checks before.
        EXPECT_FALSE(w.contains(QStringLiteral("納期(月)")));
        EXPECT_EQ(w.value(QStringLiteral("走行距離")), QStringLiteral("12,345"));
        if (chassis.size() == 12) {
            EXPECT_EQ(w.value(QStringLiteral("車台番号")), chassis);
        } else {
            EXPECT_EQ(w.value(QStringLiteral("車台番号1")), chassis.left(12));
            EXPECT_EQ(w.value(QStringLiteral("車台番号2")), QStringLiteral("7"));
        }
    }

    // The sample layout passes the layout check and takes every item.
    const QString samples = QStringLiteral(LM_SOURCE_DIR "/data/samples");
    // An empty list means that the layout check had nothing to report.
    EXPECT_EQ(print::LayoutLint_Layout(samples, print::estimateSampleLayout()), QStringList());
    // The folder of the layouts has to be set before Layout_Load looks the form up by name.
    settings::paths().PosDir = samples;
    printer::RecordingDevice rec;
    print::usePreviewTarget(rec);
    ASSERT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
    print::Layout_Load(QStringLiteral("見積書"), false);
    EstPrint_Preprinted(d);
    int printed = 0;
    for (const printer::PrintOp& op : rec.finished().at(0))
        printed += op.kind == printer::PrintOp::Text && !op.text.trimmed().isEmpty();
    // The count belongs to d as the loop above left it: no job, a light vehicle and a chassis
    // number in two places. Changing those steps, or the items of the layout, changes the number.
    EXPECT_EQ(printed, 20);
}

} // namespace
} // namespace lm::test::est_print_test
