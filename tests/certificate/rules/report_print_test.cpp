// The monthly report's page: its title, rules and numbers at their places, in the preview and on paper.
#include "certificate/report/report_fixture.h"

#include "certificate/report/report_print.h"
#include "support/paper_tables.h"

#include <QDirIterator>

namespace lm::test
{
namespace
{

using namespace certificate;

// Judges the report by its recorded draw calls instead of by an image. A preview print goes into
// the recorder, whose first finished page is searched for texts, boxes and lines at their expected
// places; a paper print is judged by the PDF files it leaves. Numbers are right-aligned while a
// recorded text holds its left x, so they are looked up by line and measured right edge.
class ReportPrintTest : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        QDir(tmp.path()).mkpath(QStringLiteral("PDF"));
        test::PaperTables_Defaults({16}, test::PreviewPaper::AsPrinted);
    }
    // The recorded text on line y (the one ending nearest to x when given).
    const printer::PrintOp* textAt(const QString& text, double y, double x = -1) const
    {
        // The result points into the recorder's finished page, so it is valid just as long as that
        // page stays unchanged. It is null when nothing is finished or nothing matches, hence the
        // ASSERT_NE before each use.
        const printer::PrintOp* best = nullptr;
        if (rec.finished().isEmpty())
            return nullptr;
        for (const printer::PrintOp& op : rec.finished()[0])
            if (op.kind == printer::PrintOp::Text && op.text == text && std::abs(op.y1 - y) < 0.1 &&
                (!best || (x >= 0 && std::abs(rightEdge(op) - x) < std::abs(rightEdge(*best) - x))))
                best = &op;
        return best;
    }
    double rightEdge(const printer::PrintOp& op) const
    {
        return op.x1 + printer::measureTextWidth(op.style, op.text);
    }
    QStringList pdfs() const
    {
        QStringList out;
        // The loop has no step of its own because next() advances the iterator. Subfolders are not
        // searched.
        for (QDirIterator it(tmp.path() + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")}); it.hasNext();)
            out << it.next();
        return out;
    }
};

TEST_F(ReportPrintTest, PageHoldsTitleRulesAndRightAlignedNumbers)
{
    ReportSnapshot s = open(QDate(2024, 6, 15));
    s.grid[size_t(countIndex(2, 0))] = 12;     // 普通 乗用 継続
    s.grid[size_t(countIndex(12, 4))] = 3;     // その他 適合標章
    s.grid[size_t(countIndex(8, 3))] = -12345; // a five-digit negative 軽 限定
    // The counts were written straight into the grid, so the sums must be worked out before
    // printing; otherwise the sum fields would keep their values from the opening.
    Totals_Compute(s.grid);
    ASSERT_EQ(Report_PreviewPrint(s, rec), ReportPrint::Printed);
    ASSERT_EQ(rec.endedCount(), 1);
    const printer::PrintPage& page = rec.finished()[0];

    const printer::PrintOp* title = textAt(QStringLiteral("保適交付実績報告書"), 40);
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x1, 116, 0.1);
    EXPECT_TRUE(title->style.bold);
    EXPECT_EQ(title->style.color, QColor(Qt::black)) << "black also in the preview";
    const printer::PrintOp* period =
        textAt(QStringLiteral("令和 06年06月01日から 令和 06年06月30日 までの 1ヶ月間"), 50);
    ASSERT_NE(period, nullptr);
    EXPECT_NEAR(period->x1, 7, 0.1);
    EXPECT_EQ(period->style.color, QColor(0, 0, 255)) << "the preview colour";
    ASSERT_NE(textAt(QStringLiteral("発行日 令和6年6月15日"), 50), nullptr);

    const auto box = std::find_if(page.begin(), page.end(), [](const printer::PrintOp& op) {
        return op.kind == printer::PrintOp::Box;
    });
    ASSERT_NE(box, page.end());
    EXPECT_NEAR(box->x1, 7, 0.1);
    EXPECT_NEAR(box->y1, 57, 0.1);
    EXPECT_NEAR(box->x2, 286, 0.1);
    EXPECT_NEAR(box->y2, 137, 0.1);
    EXPECT_EQ(box->style.drawWidth, 3);
    int thin = 0;
    for (const printer::PrintOp& op : page)
        if (op.kind == printer::PrintOp::Line && op.style.drawWidth == 1)
            ++thin;
    // The terms add up to 23 lines of width 1. The outer frame is a Box of width 3 and is not
    // among them.
    EXPECT_EQ(thin, 1 + 4 + 1 + 1 + 5 + 1 + 5 + 3 + 1 + 1)
        << "the table's thin rules and the title's underline";

    struct Number {
        const char* text;
        double x, y;
    };
    const Number numbers[] = {
        {"   12", 75, 80},    {"     12", 123, 80}, {"     12", 285, 80},  {"    3", 267, 130},
        {"-12345", 251, 110}, {"    0", 43, 90},    {" -12345", 285, 110}, {"     12", 75, 120},
    };
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.text);
        const printer::PrintOp* op = textAt(QString::fromUtf8(n.text), n.y, n.x);
        ASSERT_NE(op, nullptr);
        EXPECT_NEAR(rightEdge(*op), n.x, 0.1);
        EXPECT_EQ(op->style.fontName, QStringLiteral("Times New Roman"));
        EXPECT_NEAR(op->style.fontSize, 14, 0.01);
    }
    const printer::PrintOp* label = textAt(QStringLiteral("適合標章"), 130);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->x1, 10, 0.1);
    EXPECT_EQ(label->style.color, QColor(Qt::black));
}

TEST_F(ReportPrintTest, PaperPrintAsksForThePaperAndCancelPrintsNothing)
{
    const ReportSnapshot s = open(QDate(2024, 6, 15));
    // Answers are queued ahead, because the print asks its question inside the call.
    prompter.answer(AnsCancel);
    const ReportPrint cancelled = Report_PaperPrint(s);
    EXPECT_EQ(cancelled, ReportPrint::Cancelled);
    // Printing and its effect on the screen are separate steps: the print returns a ReportPrint,
    // and ReportPaper_Outcome turns that into stay or close.
    EXPECT_EQ(ReportPaper_Outcome(cancelled), ScreenOutcome<>::stay()) << "the screen stays for another try";
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付実績報告書印字確認"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("令和 06年06月01日から令和 06年06月30日まで1ヶ月間の\r\n保安基準適合証交付実績報告書を"
                       "印字します｡\r\nプリンタに用紙(A4 横)をセットし印字可状態にして下さい｡"));
    EXPECT_TRUE(pdfs().isEmpty());
    prompter.answer(AnsOk);
    // The same snapshot prints after the cancel, without opening the report again.
    const ReportPrint printed = Report_PaperPrint(s);
    EXPECT_EQ(printed, ReportPrint::Printed);
    EXPECT_EQ(ReportPaper_Outcome(printed), ScreenOutcome<>::close());
    EXPECT_EQ(pdfs().size(), 1);
    // Without a printer either print closes the screen; a preview shown keeps it open behind it.
    EXPECT_EQ(ReportPaper_Outcome(ReportPrint::NoPrinter), ScreenOutcome<>::close());
    EXPECT_EQ(ReportPreview_Outcome(ReportPrint::NoPrinter), ScreenOutcome<>::close());
    EXPECT_EQ(ReportPreview_Outcome(ReportPrint::Printed), ScreenOutcome<>::stay());
}

} // namespace
} // namespace lm::test
