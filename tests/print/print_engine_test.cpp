// Opening documents on the print target and the text and item primitives.
#include "print/print_text.h"
#include "print_fixture.h"
#include "settings/prtinit_keys.h"
#include "support/pdf_text.h"

#include "base/messages.h"

#include <QDir>

#include <QFileInfo>

namespace lm::test
{
namespace
{

using namespace print;

// Adds nothing to PrintFixture; it gives these tests their own suite name. They share one pattern:
// write and load a layout, open the recorder rec as the preview target, print, then read back what
// rec noted. Order matters, since the item routines look names up in the layout loaded at that
// moment and add the offsets given when the document was opened.
class PrintEngineTest : public PrintFixture
{
};

// Follows one item from the layout line to the page. The scale multiplies the place first and the
// offsets come after it unscaled: x is 25 * 0.98 + 1.5 = 26.0.
TEST_F(PrintEngineTest, ScaledItemPrintsAtItsPlaceWithTheOffsets)
{
    // The fields are name, font size, x and y, the places in millimetres.
    writeLayout(QStringLiteral("記録簿"), QStringLiteral("車台番号,10.5,25,40\r\n"));
    // The scales must be set before the load and the print that use them; x and y have separate
    // ones.
    loadedLayout().LayoutScale = 0.98f;
    loadedLayout().LayoutScaleY = 0.95f;
    Layout_Load(QStringLiteral("記録簿"), true);
    openPreview(1.5f, -3.6f);
    Print_ItemText(QStringLiteral("車台番号"), QStringLiteral("ABC-123"), AlignLeft, 0, 0, false);
    const auto texts = rec.texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("ABC-123"));
    EXPECT_DOUBLE_EQ(texts[0].style.fontSize, 10.5);
    EXPECT_NEAR(texts[0].x1, 25 * 0.98 + 1.5, 1e-4);
    // A y offset counts upwards while page y grows downwards, so it is subtracted: 40 * 0.95 -
    // (-3.6) = 41.6.
    EXPECT_NEAR(texts[0].y1, 40 * 0.95 + 3.6, 1e-4);
    EXPECT_EQ(texts[0].style.fontName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(texts[0].style.color, QColor(0, 0, 255));

    float x = 0, y = 0, size = 0;
    // Blanks around the asked name do not matter, and the place returned already holds the
    // offsets, so a caller must not add them again.
    Layout_ItemPos(QStringLiteral(" 車台番号 "), x, y, size);
    EXPECT_NEAR(x, 25 * 0.98 + 1.5, 1e-4);
    EXPECT_NEAR(y, 40 * 0.95 + 3.6, 1e-4);
    int whole = 0;
    // Unlike Layout_ItemPos this gives the scaled place without the offsets, x = 24.5, and the
    // size as a whole number.
    Layout_ItemValues(QStringLiteral("車台番号"), whole, x, y);
    EXPECT_EQ(whole, 10); // 10.5 rounds half to even
    EXPECT_NEAR(x, 25 * 0.98, 1e-4);
}

// What the print routines look up in the loaded layout and draw at reaches the watch of the device they
// print on, and only that device's: each lookup is heard once, a lookup by a part of a name ("*") is heard
// as asked but not as found or not, and an item is heard as drawn only when a text with ink is set there.
TEST_F(PrintEngineTest, TheWatchOfTheDevicePrintedOnHearsItsLookupsAndDraws)
{
    // Items are numbered from 1 in file order, so 車台番号 is item 2; the drawn lists below rely on
    // that.
    writeLayout(QStringLiteral("記録簿"), QStringLiteral("定常騒音(斜線1),9,10,20\r\n車台番号,10,25,40\r\n"));
    Layout_Load(QStringLiteral("記録簿"), false);
    struct Heard {
        QStringList asked, lookedUp;
        QList<int> drawn;
    };
    // The callbacks hold a reference to the Heard they fill, so it has to outlive the watch built
    // from it.
    const auto watchOf = [](Heard& h) {
        printer::PrintWatch w;
        w.asked = [&h](const QString& name) { h.asked << name; };
        w.lookedUp = [&h](const QString& name, bool found) {
            h.lookedUp << name + (found ? QStringLiteral(" found") : QString());
        };
        w.drawn = [&h](int item) { h.drawn << item; };
        return w;
    };
    printer::RecordingDevice other;
    Heard onRec, onOther;
    const printer::PrintWatch recWatch = watchOf(onRec), otherWatch = watchOf(onOther);
    // The device is given a pointer to the watch, so the watch must stay alive until
    // setWatch(nullptr) at the end of the test.
    rec.setWatch(&recWatch);
    other.setWatch(&otherWatch);

    openPreview();
    int index = 0;
    // A trailing "*" matches the start of a name, here 定常騒音(斜線1).
    EXPECT_TRUE(Layout_FindItem(QStringLiteral("定常騒音*"), index));
    EXPECT_FALSE(Layout_FindItem(QStringLiteral("型式"), index));
    Print_ItemText(QStringLiteral(" 車台番号 "), QStringLiteral("ABC-123"), AlignLeft, 0, 0, false);
    // A value of blanks is still looked up, so it adds to asked and lookedUp, but it leaves no ink
    // and adds nothing to drawn.
    Print_ItemText(QStringLiteral("車台番号"), QStringLiteral("   "), AlignLeft, 0, 0, false);
    Print_ItemText(QStringLiteral("型式"), QStringLiteral("ABC"), AlignLeft, 0, 0, false);
    // Names are heard trimmed: the lookup of " 車台番号 " arrives without its blanks. Five lookups
    // give five entries, in call order.
    EXPECT_EQ(onRec.asked,
              QStringList({QStringLiteral("定常騒音*"), QStringLiteral("型式"), QStringLiteral("車台番号"),
                           QStringLiteral("車台番号"), QStringLiteral("型式")}));
    // One entry fewer than asked, because the "*" lookup reports no result. The two without "
    // found" are the lookups of 型式, which the layout lacks.
    EXPECT_EQ(onRec.lookedUp, QStringList({QStringLiteral("型式"), QStringLiteral("車台番号 found"),
                                           QStringLiteral("車台番号 found"), QStringLiteral("型式")}));
    // Three item prints give one entry: the blank value and the missing item set no text.
    EXPECT_EQ(onRec.drawn, QList<int>({2}));
    EXPECT_TRUE(onOther.asked.isEmpty() && onOther.lookedUp.isEmpty() && onOther.drawn.isEmpty());

    // The other device as the target: its watch hears the print, the recorder's nothing more.
    onRec = {};
    // Changing the target alone opens no document; Printer_Select then opens one on the new device
    // before anything prints.
    usePreviewTarget(other);
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 0, 0));
    Print_ItemText(QStringLiteral("定常騒音(斜線1)"), QStringLiteral("○"), AlignLeft, 0, 0, false);
    EXPECT_EQ(onOther.asked, QStringList({QStringLiteral("定常騒音(斜線1)")}));
    EXPECT_EQ(onOther.lookedUp, QStringList({QStringLiteral("定常騒音(斜線1) found")}));
    EXPECT_EQ(onOther.drawn, QList<int>({1}));
    EXPECT_TRUE(onRec.asked.isEmpty() && onRec.lookedUp.isEmpty() && onRec.drawn.isEmpty());
    // The device "other" is local to this test, so the shared target must point back to rec before
    // it goes out of scope.
    usePreviewTarget(rec);
    // rec belongs to the fixture and outlives the local watches, so it must let go of its pointer
    // here.
    rec.setWatch(nullptr);
    other.setWatch(nullptr);
    // The program's printer carries no watch.
    EXPECT_EQ(appPrinter().watch(), nullptr);
}

// The x given is the anchor: right alignment ends the text there, centre puts its middle there,
// left starts it there. With the offset the anchor is 102, so a width of 19.76 starts at 82.24,
// 92.12 and 102.
TEST_F(PrintEngineTest, AlignmentPlacesTheTextByItsMeasuredWidth)
{
    openPreview(2, 0);
    const QString text = QStringLiteral("整備記録簿ＡＢ"); // 7 full-width characters at 8 pt: 19.76 mm
    Print_TextAt(8, 100, 50, text, false, AlignRight);
    Print_TextAt(8, 100, 50, text, false, AlignCenter);
    Print_TextAt(8, 100, 50, text, true, AlignLeft);
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 3);
    const double w = rec.textWidth(text);
    // A full-width character is as wide as the font size, and one point is 25.4 / 72 mm. This also
    // shows that the recorder still measures at 8 pt after the prints.
    EXPECT_NEAR(w, 7 * 8 * 25.4 / 72, 0.05);
    EXPECT_NEAR(t[0].x1, 102 - w, 1e-6);
    EXPECT_NEAR(t[1].x1, 102 - w / 2, 1e-6);
    EXPECT_NEAR(t[2].x1, 102, 1e-6);
    EXPECT_TRUE(t[2].style.bold);
}

// Text_FitWidth returns the part that fits and puts what is left into rest, so long texts can be
// printed piece by piece.
TEST_F(PrintEngineTest, FitWidthCutsTrimsAndKeepsBlanksOnRequest)
{
    openPreview();
    // Widths are measured in the font currently set, so the size has to be set before fitting.
    rec.setFontSize(10);
    QString rest;
    // A width of 0 means no limit: nothing is cut, only the outer blanks go.
    EXPECT_EQ(Text_FitWidth(QStringLiteral(" ABC "), 0, rest), QStringLiteral("ABC"));
    EXPECT_TRUE(rest.isEmpty());
    // One character at 10 pt is about 3.5 mm wide, so nothing fits into 1 mm. The result is empty
    // and the whole text stays in rest; a caller looping until rest is empty must stop on an empty
    // result.
    EXPECT_EQ(Text_FitWidth(QStringLiteral("車両"), 1.0f, rest), QString());
    EXPECT_EQ(rest, QStringLiteral("車両"));
    // The limit is inclusive: a width equal to that of two characters takes both.
    const float twoChars = float(rec.textWidth(QStringLiteral("車両")));
    EXPECT_EQ(Text_FitWidth(QStringLiteral("車両番号"), twoChars, rest), QStringLiteral("車両"));
    EXPECT_EQ(rest, QStringLiteral("番号"));
    // This state switches the trimming off, for values whose leading blanks are part of their
    // position.
    printState().PrtKeepBlanks = true;
    EXPECT_EQ(Text_FitWidth(QStringLiteral(" AB "), 0, rest), QStringLiteral(" AB "));
}

// Six calls print four texts: the empty value and the name the layout lacks set nothing and raise
// no error.
TEST_F(PrintEngineTest, ClipAlignsByTheWholeValueAndTheBrakeLimitFollowsItsOwnUnit)
{
    writeLayout(QStringLiteral("頁"),
                QStringLiteral("名前,10,100,20\r\n8%以下(前後軸),10,50,30\r\n8%超,10,70,40\r\n"));
    Layout_Load(QStringLiteral("頁"), false);
    openPreview();
    const QString value = QStringLiteral("ABCDEFGHIJ");
    // The start comes from the width of the uncut value, and only then is the text cut to 10 mm.
    // Aligning by the cut text would start it further right.
    Print_ItemClip(QStringLiteral("名前"), value, 10, AlignRight, 0, 0, false);
    Print_ItemClip(QStringLiteral("名前"), QString(), 10, AlignLeft, 0, 0, false); // empty: nothing
    // The limit's place follows the unit of the record it is written in, whatever the line's setting.
    settings::mesIni().BrakeUnit = 0;
    // The last argument is the unit of the record and wins over the setting, which is deliberately
    // the opposite in both calls. Unit 1 prints 5 mm to the left, 50 - 5 = 45; unit 0 stays at 50.
    Print_BrakeLimit(QStringLiteral("8%以下(前後軸)"), QStringLiteral("0.78N/kg以下"), 1);
    settings::mesIni().BrakeUnit = 1;
    Print_BrakeLimit(QStringLiteral("8%以下(前後軸)"), QStringLiteral("8%以下"), 0);
    // The same item through Print_ItemClip is not shifted, so the 5 mm belong to Print_BrakeLimit
    // and not to the layout.
    Print_ItemClip(QStringLiteral("8%以下(前後軸)"), QStringLiteral("5"), 0, AlignLeft, 0, 0, false);
    Print_ItemClip(QStringLiteral("無い項目"), value, 0, AlignLeft, 0, 0, false);
    // The settings are shared by the whole process, so the unit is put back.
    settings::mesIni().BrakeUnit = 0;
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 4);
    EXPECT_NEAR(t[0].x1, 100 - rec.textWidth(value), 1e-4);
    EXPECT_LE(rec.textWidth(t[0].text), 10.0);
    EXPECT_LT(t[0].text.size(), value.size());
    EXPECT_NEAR(t[1].x1, 45, 1e-4);
    EXPECT_NEAR(t[2].x1, 50, 1e-4);
    EXPECT_NEAR(t[3].x1, 50, 1e-4);
}

TEST_F(PrintEngineTest, ItemTextsAlignByTheWidthOfWhatPrintsInTheSizeItPrintsIn)
{
    writeLayout(QStringLiteral("頁"), QStringLiteral("名前,10,100,20\r\n"));
    Layout_Load(QStringLiteral("頁"), false);
    openPreview();
    const QString narrow = QStringLiteral("山田"), wide = QStringLiteral("山田太郎商事株式会社");
    printer::TextStyle style = rec.style();
    style.fontSize = 10;
    // The room the layout gives the item: the narrow value fits it whole, the wide one only smaller.
    loadedLayout().LayoutRoom[1] = float(printer::measureTextWidth(style, wide) * 0.8);
    struct Case {
        QString value;
        int align;
        bool clip; // through Print_ItemClip (no width of its own), else Print_ItemText
    };
    const Case cases[] = {
        {narrow, AlignRight, false}, {narrow, AlignCenter, false}, {wide, AlignRight, false},
        {wide, AlignCenter, false},  {narrow, AlignRight, true},   {wide, AlignRight, true},
        {wide, AlignCenter, true},   {wide, AlignLeft, false},
    };
    for (const Case& c : cases) {
        // Starts the recording afresh, so texts() holds only the text of this case.
        rec.startDoc();
        if (c.clip)
            Print_ItemClip(QStringLiteral("名前"), c.value, 0, c.align, 0, 0, false);
        else
            Print_ItemText(QStringLiteral("名前"), c.value, c.align, 0, 0, false);
        const auto t = rec.texts();
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0].text, c.value) << "a value set smaller fits without a cut";
        // The size drops below 10 for the wide value and only for it.
        EXPECT_EQ(t[0].style.fontSize < 10, c.value == wide);
        // The expected place is worked out from the size that was printed. By the layout's 10 pt
        // the wide value would start at about 64.7 when right-aligned, instead of 71.8 or further
        // right.
        style.fontSize = t[0].style.fontSize;
        const double width = printer::measureTextWidth(style, c.value);
        const double left = c.align == AlignRight    ? 100 - width
                            : c.align == AlignCenter ? 100 - width / 2
                                                     : 100;
        EXPECT_NEAR(t[0].x1, left, 1e-9)
            << c.value.toStdString() << " align " << c.align << " clip " << c.clip;
    }
}

// The size goes in as the largest one wanted and comes back as the one used, so the caller can go
// on with it.
TEST_F(PrintEngineTest, FitFontSizeShrinksByQuarterPointsAndStopsAtTheSmallestSize)
{
    writeLayout(QStringLiteral("頁"), QStringLiteral("氏名,12,10,20\r\n"));
    Layout_Load(QStringLiteral("頁"), false);
    openPreview();
    const QString value = QStringLiteral("山田太郎商事株式会社");
    printer::TextStyle style = rec.style();
    // The width is that of the value at 11.25 pt, so exactly three quarter-point steps from 12
    // make it fit.
    style.fontSize = 12 - 0.75;
    const float width = float(printer::measureTextWidth(style, value));

    float size = 12;
    Print_FitFontSize(QStringLiteral("氏名"), value, size, width, AlignLeft);
    EXPECT_FLOAT_EQ(size, 11.25f);
    float fits = 12;
    Print_FitFontSize(QStringLiteral("氏名"), QStringLiteral("山"), fits, width, AlignLeft);
    EXPECT_FLOAT_EQ(fits, 12.0f);
    float never = 12;
    // No allowed size brings ten characters into 3 mm, so the shrinking ends at the floor and the
    // text is cut instead.
    Print_FitFontSize(QStringLiteral("氏名"), value, never, 3.0f, AlignLeft);
    EXPECT_FLOAT_EQ(never, kSmallestFitSize);

    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].text, value);
    EXPECT_DOUBLE_EQ(t[0].style.fontSize, 11.25);
    // A shrunk text is set slightly lower, here 0.15 mm for 0.75 pt less, while the unshrunk one
    // below stays at 20.
    EXPECT_NEAR(t[0].y1, 20.15, 1e-5);
    EXPECT_NEAR(t[1].y1, 20.0, 1e-6);
    EXPECT_DOUBLE_EQ(t[2].style.fontSize, kSmallestFitSize);
    EXPECT_EQ(t[2].text, QStringLiteral("山田")); // cut to the width at the smallest size
}

// The item names are the given stem followed by 1, 2, 3 and so on, and the number of such items in
// the layout limits the lines. The 25 letters fill X1 and X2 with ten each and X3 with five.
TEST_F(PrintEngineTest, ItemLinesSpreadTheTextOverNumberedItems)
{
    writeLayout(QStringLiteral("頁"),
                QStringLiteral("X1,10,10,10\r\nX2,10,10,20\r\nX3,10,10,30\r\nY1,10,10,40\r\n"));
    Layout_Load(QStringLiteral("頁"), false);
    openPreview();
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    Print_ItemLines(text, QStringLiteral("X"), 10, 0, AlignLeft, AlignLeft, AlignLeft);
    Print_ItemLines(text, QStringLiteral("Y"), 10, 0, AlignLeft, AlignLeft, AlignLeft);
    // No item Z1 exists, so nothing prints.
    Print_ItemLines(text, QStringLiteral("Z"), 10, 0, AlignLeft, AlignLeft, AlignLeft);
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].text, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(t[1].text, QStringLiteral("KLMNOPQRST"));
    EXPECT_EQ(t[2].text, QStringLiteral("UVWXY"));
    // Y has a single item: it takes the first ten letters and the other fifteen are dropped
    // without an error.
    EXPECT_EQ(t[3].text, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_DOUBLE_EQ(t[3].y1, 40);
}

TEST_F(PrintEngineTest, VerticalTextAndShapesUseTheOffsets)
{
    openPreview(1, 2);
    Print_TextVertical(10, 20, 30, QStringLiteral("検査"), false);
    Print_Line(0, 0, 10, 10, true);
    Print_Box(0, 0, 10, 10, false);
    Print_Circle(50, 60, 5, 1, 3, true);
    const auto& ops = rec.pages().first();
    // Vertical text is one operation for each character, so the two characters, the line, the box
    // and the circle make five.
    ASSERT_EQ(ops.size(), 5);
    EXPECT_DOUBLE_EQ(ops[0].x1, 21);
    EXPECT_DOUBLE_EQ(ops[0].y1, 28);
    // The second character starts one text height below the first, at the same offset y.
    EXPECT_NEAR(ops[1].y1, 28 + rec.textHeight(QStringLiteral("検")), 1e-6);
    EXPECT_DOUBLE_EQ(ops[2].x1, 1);
    EXPECT_DOUBLE_EQ(ops[2].y2, 8);
    // The last argument of the shapes says whether the offsets apply: the line, passed true, moves
    // from 0 to 1, while the box, passed false, stays at 0.
    EXPECT_DOUBLE_EQ(ops[3].x1, 0);
    EXPECT_EQ(ops[4].kind, printer::PrintOp::Ellipse);
    // An ellipse is recorded by its centre, not its left edge: 50 + 1 and 60 - 2.
    EXPECT_DOUBLE_EQ(ops[4].x1, 51);
    EXPECT_DOUBLE_EQ(ops[4].y1, 58);
    EXPECT_DOUBLE_EQ(ops[4].style.drawWidth, 3);
    EXPECT_DOUBLE_EQ(rec.style().drawWidth, 1); // back to the thinnest line
}

// On a machine without any print queue (a workshop's first run) a printer that is not installed gives
// way to the PDF writer, which says where the file went; the preview never looks at the printers. (A
// printer missing on a machine with queues stops the print: the CUPS test.)
TEST_F(PrintEngineTest, WithoutAnyQueueAPrinterNotInstalledPrintsToThePdfWriter)
{
    // Points the CUPS client at a socket that does not exist, so queues installed on the machine
    // running the test are not seen.
    qputenv("CUPS_SERVER", tmp.filePath(QStringLiteral("no-cupsd.sock")).toUtf8());
    settings::sysIni().PrinterName = QStringLiteral("Laser on the 2nd floor");
    usePrinterTarget();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 3, 3));
    EXPECT_TRUE(appPrinter().isPdfWriter());
    // Giving way to the PDF writer asks the user nothing; the only notice is the status checked
    // below.
    EXPECT_TRUE(prompter.asked.isEmpty());
    Print_TextAt(10, 20, 30, QStringLiteral("PDF1"), false, AlignLeft);
    ASSERT_TRUE(Print_EndDoc());
    // The file is looked for only after Print_EndDoc, which completes it.
    EXPECT_TRUE(QFileInfo::exists(appPrinter().pdfPath()));
    ASSERT_FALSE(prompter.statuses.isEmpty());
    const QString status = prompter.statuses.back().text;
    EXPECT_TRUE(status.contains(QDir::toNativeSeparators(appPrinter().pdfPath()))) << status.toStdString();

    usePreviewTarget(rec);
    EXPECT_TRUE(Printer_Select(0, QStringLiteral("A4"), 0, 0));
    // Opening a preview sets the colour to blue.
    EXPECT_EQ(printState().PrtColor, kBlue);
    // The environment belongs to the process and would otherwise reach later tests.
    qunsetenv("CUPS_SERVER");
}

// The monochrome setting affects the printer alone; the preview keeps the colour asked for.
TEST_F(PrintEngineTest, ColoursFollowTheTargetAndMonochromeSetting)
{
    settings::sysIni().key.I[90] = 1; // 黒一色印字
    openPreview();
    Print_SetColor(kMagenta);
    EXPECT_EQ(printState().PrtColor, kMagenta);
    usePrinterTarget();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 0, 0));
    // Opening on the printer already sets black, before any colour is asked for.
    EXPECT_EQ(printState().PrtColor, kBlack);
    Print_SetColor(kMagenta);
    EXPECT_EQ(printState().PrtColor, kBlack);
    // The setting is read at each Print_SetColor, so a change takes effect within the open
    // document.
    settings::sysIni().key.I[90] = 0;
    Print_SetColor(kMagenta);
    EXPECT_EQ(printState().PrtColor, kMagenta);
    // A newly opened document starts from 10 pt and draw style 0.
    EXPECT_EQ(appPrinter().style().fontSize, 10);
    EXPECT_EQ(appPrinter().style().drawStyle, 0);
    // Drops the document that is still open, since nothing in it is to be kept.
    Print_AbortDoc();
}

TEST_F(PrintEngineTest, PaperDocumentGoesToAPdfNamedByPaperAndTime)
{
    // The first argument of Printer_Select picks this entry of the table. Its 228.6 by 139.7 mm
    // must come out as the paper size.
    settings::paperSizeTbl()[3] = settings::PaperSizeRec{
        QStringLiteral("交換部品票"), 256, QStringLiteral("ﾕｰｻﾞｰ定義ｻｲｽﾞ"), 1, 228.6f, 139.7f, false};
    usePrinterTarget();
    ASSERT_TRUE(Printer_Select(3, QStringLiteral("交換部品票"), 0, 0));
    EXPECT_NEAR(appPrinter().paper().sizeMm().width(), 228.6, 0.05);
    EXPECT_NEAR(appPrinter().paper().sizeMm().height(), 139.7, 0.05);
    Print_TextAt(10, 10, 10, QStringLiteral("部品"), false, AlignLeft);
    const QString first = appPrinter().pdfPath();
    // The name is the paper name and the time to the second, which the tests expect to stand still
    // at 10:00:00.
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("交換部品票_20240603100000.pdf"));
    ASSERT_TRUE(Print_EndDoc());
    EXPECT_TRUE(QFileInfo::exists(first));
    // A second document of the same second never replaces the first.
    ASSERT_TRUE(Printer_Select(3, QStringLiteral("交換部品票"), 0, 0));
    EXPECT_NE(appPrinter().pdfPath(), first);
    // Slashes in a paper name become underscores and a leading dot gets one put before it, so the
    // name stays a single file name and cannot lead into another folder.
    EXPECT_EQ(QFileInfo(pdfPathFor(QStringLiteral("../x/y"))).fileName(),
              QStringLiteral("_.._x_y_20240603100000.pdf"));
}

// A print of several documents (the sheets of a register run) asks for the printer with its first
// document only; every later document opens on the same printer with its own paper, offsets and file.
TEST_F(PrintEngineTest, LaterDocumentsOfOnePrintOpenOnThePrinterTheFirstChose)
{
    settings::paperSizeTbl()[3] = settings::PaperSizeRec{
        QStringLiteral("交換部品票"), 256, QStringLiteral("ﾕｰｻﾞｰ定義ｻｲｽﾞ"), 1, 228.6f, 139.7f, false};
    usePrinterTarget();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 0, 0));
    ASSERT_TRUE(Print_EndDoc());
    const QString first = appPrinter().pdfPath();
    // Printer_SelectNext relies on the Printer_Select before it for the printer; paper, offsets
    // and file are its own.
    ASSERT_TRUE(Printer_SelectNext(3, QStringLiteral("交換部品票"), 2.5f, -1.5f));
    EXPECT_TRUE(appPrinter().isPdfWriter());
    EXPECT_NEAR(appPrinter().paper().sizeMm().width(), 228.6, 0.05);
    EXPECT_FLOAT_EQ(printState().PrtOfsX, 2.5f);
    EXPECT_FLOAT_EQ(printState().PrtOfsY, -1.5f);
    EXPECT_NE(appPrinter().pdfPath(), first);
    Print_TextAt(10, 10, 10, QStringLiteral("部品"), false, AlignLeft);
    ASSERT_TRUE(Print_EndDoc());
    EXPECT_TRUE(QFileInfo::exists(appPrinter().pdfPath()));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Texts of different sizes and weights in a row of a page each print in their own font, with their top at
// their place, in the PDF.
TEST_F(PrintEngineTest, TextsOfDifferentSizesAndWeightsPrintInTheirOwnFontsAtTheirPlaces)
{
    usePrinterTarget();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 0, 0));
    Print_TextAt(9, 20, 30, QStringLiteral("AAA"), false, AlignLeft);
    Print_TextAt(9, 60, 30, QStringLiteral("BBB"), false, AlignLeft);
    Print_TextAt(20, 20, 60, QStringLiteral("CCC"), false, AlignLeft);
    Print_TextAt(20, 80, 60, QStringLiteral("DDD"), true, AlignLeft);
    Print_TextAt(9, 20, 90, QStringLiteral("EEE"), false, AlignLeft);
    // The expected places and styles are copied from the open page before Print_EndDoc. The page
    // holds nothing but texts, so each operation must turn up as one word of the PDF.
    QVector<printer::PrintOp> texts;
    for (const printer::PrintOp& op : appPrinter().pages().first())
        texts.append(op);
    const QString pdf = appPrinter().pdfPath();
    ASSERT_TRUE(Print_EndDoc());
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(pdf, words)) << pdf.toStdString();
    ASSERT_EQ(words.size(), texts.size());
    for (const printer::PrintOp& text : texts) {
        SCOPED_TRACE(text.text.toStdString());
        // Words are matched by their text, as their order in the PDF need not be the order of
        // printing; hence five different texts.
        const auto word =
            std::find_if(words.cbegin(), words.cend(), [&](const PdfWord& w) { return w.text == text.text; });
        ASSERT_NE(word, words.cend());
        EXPECT_NEAR(ptToMm(word->xMin), text.x1, 0.5);
        EXPECT_NEAR(ptToMm(word->yMin), text.y1, 0.8);
        // The width gives away a wrong font size: a text set at 20 pt instead of 9 would be more
        // than twice as wide.
        EXPECT_NEAR(ptToMm(word->xMax - word->xMin), printer::measureTextWidth(text.style, text.text), 0.5);
    }
}

TEST_F(PrintEngineTest, SettingsAskThePrinterLayerForTheDefaultPrinter)
{
    // An empty name in the settings stands for the default printer of the system.
    settings::sysIni().PrinterName.clear();
    const QString name = settings::printerNameInUse();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, printer::defaultPrinterName()); // "NotFound" without any printer
}

TEST_F(PrintEngineTest, LayoutNumbersThatAreNotFiniteAreRejected)
{
    // 1e300 is a finite double but lies far beyond the float range of about 3.4e38, so it is
    // refused like the infinities.
    for (const QString& bad :
         {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("1e300")}) {
        writeLayout(QStringLiteral("頁"), QStringLiteral("A,10,1,2\r\nB,10,1,2,%1\r\n").arg(bad));
        EXPECT_THROW(Layout_Load(QStringLiteral("頁"), false), LayoutError) << bad.toStdString();
        // The error comes at the second line, when the first is already stored. A failed load
        // therefore leaves a partly filled layout, not the previous one.
        EXPECT_EQ(loadedLayout().LayoutName[1], QStringLiteral("A"));
        writeLayout(QStringLiteral("頁"), QStringLiteral("A,10,1,2\r\nB,10,1,2,,%1\r\n").arg(bad));
        EXPECT_THROW(Layout_Load(QStringLiteral("頁"), false), LayoutError) << bad.toStdString();
        // The loop puts each bad number into the fifth field, the sixth and here the font size, so
        // the check covers more than the coordinates.
        writeLayout(QStringLiteral("頁"), QStringLiteral("A,%1,1,2\r\n").arg(bad));
        EXPECT_THROW(Layout_Load(QStringLiteral("頁"), false), LayoutError) << bad.toStdString();
    }
}

TEST_F(PrintEngineTest, ZeroLoadWithBracketedCapacityAsksOnlyWhenConfigured)
{
    settings::prtIni().cond1 = settings::SectionValues(141);
    settings::prtIni().cond1.I[settings::prtinit::c1::kLoadBracketAsk] = 1;
    settings::prtIni().cond1.I[settings::prtinit::c1::kBusNoLoadBracket] = 1;
    // With 100 as the fourth value the result is false without a question, and with 2 as the first
    // it is true without one. Only zeros in both places lead to a question below.
    EXPECT_FALSE(MaxLoad_AskBracket(0, 2, 0, 100, 0, 0));
    EXPECT_TRUE(MaxLoad_AskBracket(2, 2, 0, 0, 0, 0));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Answers are queued before the call that asks.
    prompter.answer(AnsNo);
    // The result is the reverse of the answer: No gives true, Yes gives false.
    EXPECT_TRUE(MaxLoad_AskBracket(0, 2, 0, 0, 0, 0));
    prompter.answer(AnsYes);
    EXPECT_FALSE(MaxLoad_AskBracket(0, 2, 0, 0, 0, 0));
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("【重要】最大積載量の印字フォーマット確認"));
}

} // namespace
} // namespace lm::test
