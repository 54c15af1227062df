// The paper check: a recorded page with a text over another, a rule or circle through a text, or a text
// off the paper is named with both parties; texts set side by side, in their boxes and inside a circle
// pass.
#include "platform/printer/page_check.h"
#include "platform/printer/recording_device.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using printer::PaperFault;

class PageCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rec.setFontName(QStringLiteral("ＭＳ ゴシック"));
        rec.setFontSize(10);
        rec.startDoc();
    }
    QVector<PaperFault> faults() const { return printer::Document_Faults(rec.pages(), QSizeF(210, 297)); }
    double width(const QString& t) const { return rec.textWidth(t); }
    printer::RecordingDevice rec;
};

TEST_F(PageCheck, TextsSideBySideAndInTheirBoxesPass)
{
    const QString a = QStringLiteral("見本　太郎");
    rec.drawText(20, 20, a);
    rec.drawText(20 + width(a) + 0.5, 20, QStringLiteral("様"));
    // The next row on the font's own pitch just meets this one.
    rec.drawText(20, 20 + rec.textHeight(a), QStringLiteral("東京都品川区"));
    rec.drawBox(18, 30, 80, 40);
    rec.drawText(20, 32, QStringLiteral("ABC-123"));
    rec.drawLine(10, 19, 200, 19);
    // A circle round a word, and blanks of a right-aligned value reaching over the label before it.
    rec.drawText(100, 50, QStringLiteral("有"));
    rec.drawEllipse(101.5, 51.7, 4, 1);
    rec.drawText(100, 60, QStringLiteral("距離"));
    rec.drawText(100, 60, QStringLiteral("          123km"));
    // One value drawn twice at its place by two sections of the page.
    rec.drawText(100, 70, QStringLiteral("12"));
    rec.drawText(100, 70, QStringLiteral("12"));
    // A choice printed on the page and its "○", and the dots of a date drawn between its parts.
    rec.drawText(100, 80, QStringLiteral("有 ・ 無"));
    rec.drawText(100 - 0.1, 80 - 0.2, QStringLiteral("○"));
    rec.drawText(150, 80, QStringLiteral("    ・   ・"));
    rec.drawText(150 + width(QStringLiteral("    ・")), 80, QStringLiteral("06"));
    rec.newPage();
    rec.drawText(0.05, 0.05, QStringLiteral("A"));
    EXPECT_TRUE(faults().isEmpty()) << faults().value(0).describe().toStdString();
}

// One case a row: what is drawn next to the text 「見本自動車株式会社」 at (20, 20), and the fault named.
struct FaultCase {
    const char* name;
    std::function<void(printer::RecordingDevice&, double textWidth)> draw;
    PaperFault::Kind kind;
    const char* other; // start of what it covers ("" for off paper)
};

TEST_F(PageCheck, EachFaultIsNamedWithWhatItCovers)
{
    const FaultCase cases[] = {
        {"a text starting inside the first",
         [](printer::RecordingDevice& r, double w) {
             r.drawText(20 + w - 3, 20.5, QStringLiteral("999,999"));
         },
         PaperFault::TextOverText, "999,999"},
        {"a unit over a right-aligned value",
         [](printer::RecordingDevice& r, double w) { r.drawText(20 + w - 1, 22, QStringLiteral("mm")); },
         PaperFault::TextOverText, "mm"},
        {"the same text again half a millimetre lower",
         [](printer::RecordingDevice& r, double) {
             r.drawText(20, 20.5, QStringLiteral("見本自動車株式会社"));
         },
         PaperFault::TextOverText, "見本自動車株式会社"},
        {"a ring over the middle of a long word",
         [](printer::RecordingDevice& r, double w) { r.drawText(20 + w / 2, 20, QStringLiteral("○")); },
         PaperFault::TextOverText, "○"},
        {"a column rule through the text",
         [](printer::RecordingDevice& r, double) { r.drawLine(40, 10, 40, 60); }, PaperFault::TextOverRule,
         "rule"},
        {"a slanted rule through it", [](printer::RecordingDevice& r, double) { r.drawLine(10, 15, 60, 26); },
         PaperFault::TextOverRule, "rule"},
        {"the frame's right edge inside the text",
         [](printer::RecordingDevice& r, double) { r.drawBox(15, 15, 45, 30); }, PaperFault::TextOverRule,
         "box edge"},
        {"a filled bar over it", [](printer::RecordingDevice& r, double) { r.fillBox(25, 21, 30, 21.6); },
         PaperFault::TextOverRule, "filled bar"},
        {"a circle's outline cutting it",
         [](printer::RecordingDevice& r, double) { r.drawEllipse(20, 21.7, 9, 1); }, PaperFault::TextOverRule,
         "circle"},
        {"a circle off the left edge",
         [](printer::RecordingDevice& r, double) { r.drawEllipse(5, 100, 9, 1); }, PaperFault::OffPaper, ""},
        {"a text off the right edge",
         [](printer::RecordingDevice& r, double) { r.drawText(190, 100, QStringLiteral("info@example.jp")); },
         PaperFault::OffPaper, ""},
        {"a text above the top",
         [](printer::RecordingDevice& r, double) { r.drawText(100, -1, QStringLiteral("TEL")); },
         PaperFault::OffPaper, ""},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QString text = QStringLiteral("見本自動車株式会社");
        rec.drawText(20, 20, text);
        c.draw(rec, width(text));
        const QVector<PaperFault> found = faults();
        ASSERT_EQ(found.size(), 1) << (found.isEmpty() ? "" : found.first().describe().toStdString());
        EXPECT_EQ(found.first().kind, c.kind) << found.first().describe().toStdString();
        if (c.kind != PaperFault::OffPaper) {
            EXPECT_TRUE(found.first().describe().contains(QString::fromUtf8(c.other)))
                << found.first().describe().toStdString();
        }
    }
}

// A mark glyph is drawn as an outline beside its text: it is checked as a text.
TEST_F(PageCheck, ADrawnMarkCountsAsText)
{
    QPainterPath ring;
    ring.addEllipse(QRectF(0, 0, 1, 1));
    rec.drawText(20, 20, QStringLiteral("ABCDEF"));
    rec.fillPath(22, 20.5, 3, ring);
    const QVector<PaperFault> found = faults();
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found.first().describe().contains(QStringLiteral("<mark>")))
        << found.first().describe().toStdString();
}

// The recorder checks its document on its own paper: a landscape A4 holds what a portrait one does not.
TEST_F(PageCheck, TheRecorderChecksOnItsPaper)
{
    rec.drawText(250, 100, QStringLiteral("右端"));
    EXPECT_EQ(rec.faults().size(), 1);
    printer::PaperSpec landscape;
    landscape.orientation = QPageLayout::Landscape;
    rec.setPaper(landscape);
    EXPECT_TRUE(rec.faults().isEmpty());
}

} // namespace
} // namespace lm::test
