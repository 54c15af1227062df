// The printer layer: paper sizes from the settings' paper numbers, the font table, and the PDF writer
// placing recorded texts where they were drawn.
#include "platform/printer/printer_output.h"
#include "platform/printer/printer_papers.h"
#include "platform/printer/recording_device.h"
#include "support/pdf_text.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using printer::paperFor;

struct PaperCase {
    int code;
    int orientation;
    double width, height;
    double expectW, expectH; // page as drawn, mm
};

class PaperSizes : public ::testing::TestWithParam<PaperCase>
{
};

TEST_P(PaperSizes, PaperNumberOrSizeGivesThePage)
{
    const PaperCase c = GetParam();
    const printer::PaperSpec p =
        paperFor(c.code, QStringLiteral("用紙"), c.orientation, c.width, c.height, {});
    EXPECT_NEAR(p.sizeMm().width(), c.expectW, 0.2);
    EXPECT_NEAR(p.sizeMm().height(), c.expectH, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Printer, PaperSizes,
                         ::testing::Values(PaperCase{9, 1, 0, 0, 210, 297},  // A4
                                           PaperCase{8, 2, 0, 0, 420, 297},  // A3 landscape
                                           PaperCase{12, 1, 0, 0, 257, 364}, // JIS B4
                                           PaperCase{13, 1, 0, 0, 182, 257}, // JIS B5
                                           PaperCase{256, 1, 228.6, 139.7, 228.6, 139.7},
                                           PaperCase{0, 1, 100, 150, 100, 150},   // a named form
                                           PaperCase{999, 1, 120, 80, 120, 80})); // unknown: the size

TEST(PrinterFonts, DocumentFacesMapToInstalledFonts)
{
    EXPECT_EQ(printer::printFontFamily(QStringLiteral("ＭＳ ゴシック")), QStringLiteral("IPAGothic"));
    EXPECT_EQ(printer::printFontFamily(QStringLiteral("ＭＳ 明朝")), QStringLiteral("IPAMincho"));
    EXPECT_EQ(printer::printFontFamily(QStringLiteral("ＭＳ Ｐゴシック")), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(printer::printFontFamily(QStringLiteral("HG丸ｺﾞｼｯｸM-PRO")), QStringLiteral("IPAexGothic"));
    EXPECT_EQ(printer::printFontFamily(QStringLiteral("OCR丸ｺﾞｼｯｸP改")), QStringLiteral("OCR B"));
    EXPECT_EQ(printer::printFontFamily(QStringLiteral("Times New Roman")),
              QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")));
}

TEST(PrinterFonts, EachFontIsMeasuredAsItselfWhateverWasMeasuredBefore)
{
    const auto style = [](const QString& face, double size) {
        printer::TextStyle s;
        s.fontName = face;
        s.fontSize = size;
        return s;
    };
    const QString narrow = QStringLiteral("iiiiiiii");
    const QString gothic = QStringLiteral("ＭＳ ゴシック");
    const double g10 = printer::measureTextWidth(style(gothic, 10), narrow);
    const double g20 = printer::measureTextWidth(style(gothic, 20), narrow);
    const double p10 = printer::measureTextWidth(style(QStringLiteral("ＭＳ Ｐゴシック"), 10), narrow);
    ASSERT_GT(g10, 0);
    EXPECT_NEAR(g20, 2 * g10, 0.05 * g10) << "twice the size, twice the width";
    EXPECT_LT(p10, 0.8 * g10) << "the proportional face is its own font";
    EXPECT_NEAR(printer::measureTextHeight(style(gothic, 20), narrow),
                2 * printer::measureTextHeight(style(gothic, 10), narrow), 0.5);
    // Another spelling of a face is the same font; asked again, each font measures as it did the first time.
    EXPECT_DOUBLE_EQ(printer::measureTextWidth(style(QStringLiteral("MS ｺﾞｼｯｸ"), 10), narrow), g10);
    EXPECT_DOUBLE_EQ(printer::measureTextWidth(style(QStringLiteral("ＭＳ　Ｐゴシック"), 10), narrow), p10);
    for (int round = 0; round < 3; ++round) {
        EXPECT_DOUBLE_EQ(printer::measureTextWidth(style(gothic, 10), narrow), g10);
        EXPECT_DOUBLE_EQ(printer::measureTextWidth(style(QStringLiteral("MS ゴシック"), 10), narrow), g10);
        EXPECT_DOUBLE_EQ(printer::measureTextWidth(style(gothic, 20), narrow), g20);
    }
}

TEST(PrinterDevices, PdfWriterIsOfferedBesideThePrinters)
{
    EXPECT_TRUE(printer::availablePrinterNames().contains(printer::pdfWriterName()));
    printer::PrinterOutput out;
    EXPECT_FALSE(out.selectPrinter(QStringLiteral("no such printer")));
    EXPECT_FALSE(out.selectPrinter(printer::pdfWriterName().toLower())); // exact name only
    EXPECT_TRUE(out.selectPrinter(printer::pdfWriterName()));
}

// Which device a print goes to, by the configured name and the queues installed when it starts.
TEST(PrinterDevices, ThePrinterIsChosenFromTheQueuesInstalledNow)
{
    struct Case {
        const char* what;
        QString configured;
        QStringList queues;
        QString defaultQueue;
        QString device; // empty: not found (the print stops with its message)
    };
    const QString pdf = printer::pdfWriterName();
    const QStringList two = {QStringLiteral("Laser1"), QStringLiteral("Ink2")};
    const Case cases[] = {
        {"installed", QStringLiteral("Ink2"), two, QStringLiteral("Laser1"), QStringLiteral("Ink2")},
        {"the PDF writer by name", pdf, two, QStringLiteral("Laser1"), pdf},
        {"not set takes the default", QString(), two, QStringLiteral("Laser1"), QStringLiteral("Laser1")},
        {"NotFound is not set", QStringLiteral("NotFound"), two, QStringLiteral("Ink2"),
         QStringLiteral("Ink2")},
        {"not set, no default queue", QString(), two, QString(), QString()},
        {"set but not installed", QStringLiteral("Laser9"), two, QStringLiteral("Laser1"), QString()},
        {"case matters", QStringLiteral("laser1"), two, QStringLiteral("Laser1"), QString()},
        {"no queue at all, not set", QString(), {}, QString(), pdf},
        {"no queue at all, NotFound", QStringLiteral("NotFound"), {}, QString(), pdf},
        {"no queue at all, not installed", QStringLiteral("Laser9"), {}, QString(), pdf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printer::Printer_Choose(c.configured, c.queues, c.defaultQueue), c.device) << c.what;
}

TEST(PrinterDevices, TextWidthIsTheSameWhateverTheTarget)
{
    printer::RecordingDevice rec;
    printer::PrinterOutput out;
    for (printer::PrintDevice* d :
         {static_cast<printer::PrintDevice*>(&rec), static_cast<printer::PrintDevice*>(&out)}) {
        d->setFontName(QStringLiteral("ＭＳ ゴシック"));
        d->setFontSize(10);
    }
    const QString text = QStringLiteral("車台番号ABC123");
    EXPECT_GT(rec.textWidth(text), 20.0);
    EXPECT_DOUBLE_EQ(rec.textWidth(text), out.textWidth(text));
    // A fixed-pitch face: a full-width character is as wide as its point size, 10 pt = 3.53 mm.
    EXPECT_NEAR(rec.textWidth(QStringLiteral("車")), 10 * 25.4 / 72, 0.05);
}

// The blanks between the inked stretches of a text drawn by the page painter (pixels, left to right).
QVector<int> inkBlanks(const QString& text)
{
    QImage image(1600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    printer::PrintOp op;
    op.kind = printer::PrintOp::Text;
    op.x1 = op.y1 = 2;
    op.text = text;
    op.style.fontName = QStringLiteral("ＭＳ ゴシック");
    op.style.fontSize = 36;
    {
        QPainter painter(&image);
        printer::paintPage(painter, {op});
    }
    QVector<int> blanks;
    int run = -1; // no ink seen yet
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && run > 0)
            blanks << run;
        run = ink ? 0 : run >= 0 ? run + 1 : -1;
    }
    return blanks;
}

// On paper a half-width letter and its voiced mark print as one: the next letter follows the mark as
// closely as letters follow each other, not a half cell further off.
TEST(PrinterDevices, AHalfWidthLetterAndItsVoicedMarkPrintAsOne)
{
    const QVector<int> plain = inkBlanks(QStringLiteral("ﾌﾚ"));
    ASSERT_EQ(plain.size(), 1);
    for (const QString& text : {QStringLiteral("ﾌﾞﾚ"), QStringLiteral("ﾎﾟﾚ")}) {
        const QVector<int> voiced = inkBlanks(text);
        ASSERT_FALSE(voiced.isEmpty()) << text.toStdString();
        EXPECT_LE(voiced.last(), plain.first() * 1.3)
            << text.toStdString() << ": " << voiced.last() << " vs " << plain.first();
    }
    // The recording keeps the text whole: only the painting draws the pair together.
    printer::RecordingDevice rec;
    rec.startDoc();
    rec.drawText(1, 1, QStringLiteral("ﾌﾞﾚｰｷﾌﾙｰﾄﾞ"));
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_EQ(rec.texts()[0].text, QStringLiteral("ﾌﾞﾚｰｷﾌﾙｰﾄﾞ"));
}

// A page painted at once comes out as its operations painted each on its own, from a fresh painter: the
// painter keeps its pen and font across operations only where that draws the same. The cases are the
// turns where a kept pen would go wrong: a text after a line of another colour, after a dashed, a wide
// and an invisible line of its own colour, and a line after texts.
TEST(PrinterDevices, APagePaintsAsItsOperationsPaintedEachOnItsOwn)
{
    const auto style = [](QColor color, int drawStyle = 0, double drawWidth = 1) {
        printer::TextStyle s;
        s.fontName = QStringLiteral("ＭＳ ゴシック");
        s.fontSize = 12;
        s.color = color;
        s.drawStyle = drawStyle;
        s.drawWidth = drawWidth;
        return s;
    };
    const auto op = [](printer::PrintOp::Kind kind, double x1, double y1, double x2, double y2,
                       const printer::TextStyle& s, const QString& text = QString()) {
        printer::PrintOp o;
        o.kind = kind;
        o.x1 = x1;
        o.y1 = y1;
        o.x2 = x2;
        o.y2 = y2;
        o.style = s;
        o.text = text;
        return o;
    };
    using K = printer::PrintOp;
    const QColor red(Qt::red), blue(Qt::blue), black(Qt::black);
    printer::TextStyle bold = style(blue);
    bold.bold = true;
    bold.fontSize = 16;
    const printer::PrintPage page{
        op(K::Text, 5, 5, 0, 0, style(black), QStringLiteral("交付番号 000123")),
        op(K::Line, 5, 12, 100, 12, style(red)),
        op(K::Text, 5, 14, 0, 0, style(black), QStringLiteral("黒の文字")),
        op(K::Line, 5, 22, 100, 22, style(blue, 1)),
        op(K::Text, 5, 24, 0, 0, style(blue), QStringLiteral("点線の後の青")),
        op(K::Line, 5, 32, 100, 32, style(red, 0, 8)),
        op(K::Text, 5, 34, 0, 0, style(red), QStringLiteral("太線の後の赤")),
        op(K::Line, 5, 42, 100, 42, style(black, 5)),
        op(K::Text, 5, 44, 0, 0, style(black), QStringLiteral("見えない線の後")),
        op(K::Text, 60, 44, 0, 0, bold, QStringLiteral("太字ﾌﾞﾚｰｷ")),
        op(K::Box, 5, 52, 100, 70, style(black, 2)),
        op(K::FillBox, 10, 55, 30, 60, style(red)),
        op(K::Text, 32, 55, 0, 0, style(red), QStringLiteral("塗りの横")),
        op(K::Ellipse, 80, 61, 6, 0.5, style(blue, 0, 3)),
        op(K::Text, 5, 72, 0, 0, style(blue), QStringLiteral("楕円の後")),
        op(K::Line, 5, 80, 100, 80, style(black)),
    };
    const auto blank = [] {
        QImage image(1300, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(11811); // 300 dpi
        image.setDotsPerMeterY(11811);
        return image;
    };
    QImage atOnce = blank(), eachAlone = blank();
    {
        QPainter painter(&atOnce);
        printer::paintPage(painter, page);
    }
    {
        QPainter painter(&eachAlone);
        for (const printer::PrintOp& o : page) {
            painter.save();
            printer::paintPage(painter, {o});
            painter.restore();
        }
    }
    EXPECT_TRUE(atOnce == eachAlone);
    // Every text and line left its ink: the comparison is not one of two blank pages.
    int inked = 0;
    for (int y = 0; y < atOnce.height(); ++y)
        for (int x = 0; x < atOnce.width(); ++x)
            inked += atOnce.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 10000);
}

TEST(PrinterDevices, PdfWriterPutsTextsWhereTheyWereDrawn)
{
    QTemporaryDir tmp;
    printer::PrinterOutput out;
    ASSERT_TRUE(out.selectPrinter(printer::pdfWriterName()));
    out.setPaper(paperFor(9, {}, 1, 0, 0, QStringLiteral("A4")));
    out.setPdfPath(tmp.filePath(QStringLiteral("PDF/out.pdf")));
    out.startDoc();
    out.setFontName(QStringLiteral("ＭＳ ゴシック"));
    out.setFontSize(12);
    out.drawText(25, 40, QStringLiteral("ABC123"));
    out.drawBox(10, 10, 50, 20);
    out.newPage();
    out.drawText(100, 200, QStringLiteral("整備記録簿"));
    ASSERT_TRUE(out.endDoc());

    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(out.pdfPath(), words));
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].text, QStringLiteral("ABC123"));
    EXPECT_EQ(words[0].page, 0);
    EXPECT_NEAR(ptToMm(words[0].xMin), 25, 0.5);
    EXPECT_NEAR(ptToMm(words[0].yMin), 40, 0.8);
    EXPECT_EQ(words[1].text, QStringLiteral("整備記録簿"));
    EXPECT_EQ(words[1].page, 1);
    EXPECT_NEAR(ptToMm(words[1].xMin), 100, 0.5);
    EXPECT_NEAR(ptToMm(words[1].yMin), 200, 0.8);
}

TEST(PrinterDevices, AbortedDocumentLeavesNoFile)
{
    QTemporaryDir tmp;
    printer::PrinterOutput out;
    ASSERT_TRUE(out.selectPrinter(printer::pdfWriterName()));
    out.setPdfPath(tmp.filePath(QStringLiteral("out.pdf")));
    out.startDoc();
    out.drawText(10, 10, QStringLiteral("half"));
    out.abortDoc();
    EXPECT_FALSE(QFileInfo::exists(out.pdfPath()));
    EXPECT_TRUE(out.pages().value(0).isEmpty());
}

} // namespace
} // namespace lm::test

namespace
{

// The PDF writer offers the common sizes under their Windows paper numbers; a queue that is not
// installed cannot be asked.
TEST(PrinterPapers, ThePdfWriterListsTheCommonSizesAndAMissingQueueNone)
{
    const auto papers = lm::printer::Printer_Papers(lm::printer::pdfWriterName());
    ASSERT_TRUE(papers.has_value());
    EXPECT_TRUE(papers->contains(lm::printer::PrinterPaper{9, QStringLiteral("A4")}));
    EXPECT_TRUE(papers->contains(lm::printer::PrinterPaper{8, QStringLiteral("A3")}));
    for (const lm::printer::PrinterPaper& p : *papers)
        EXPECT_GT(p.number, 0) << p.name.toStdString();
    EXPECT_FALSE(lm::printer::Printer_Papers(QStringLiteral("Lumesta-no-such-queue")).has_value());
    EXPECT_FALSE(lm::printer::Printer_Fonts(lm::printer::pdfWriterName()).isEmpty());
}

} // namespace
