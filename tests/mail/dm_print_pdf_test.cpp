// The printed direct mail on paper: postcards of both sides and a label sheet written through the
// application's printer into PDF files, whose words stand where the layouts place them.

#include "dm_print_fixture.h"

#include "mail/dm_labels.h"
#include "mail/dm_postcard.h"
#include "platform/printer/printer_output.h"
#include "settings/paper_sizes.h"
#include "support/pdf_text.h"

#include <QFile>

namespace lm::test::dm_print_pdf_test
{
namespace
{

using namespace mail;

// Takes one stored vehicle through the whole chain: the search of inspectionSlots(), the printing
// of a postcard front, a postcard back and a label, and the reading of the finished PDFs. Every
// print goes through the application's printer, so SetUp must choose the data folder and the PDF
// printer first. The expected places come from the same layouts that were printed, each loaded
// again before itemAt() is asked. A word counts as found when it starts within 2 mm of its item.
class DmPrintPdf : public DmPrintTest
{
protected:
    void SetUp() override
    {
        DmPrintTest::SetUp();
        settings::paths().DataDir = path(QStringLiteral("data"));
        usePdfPrinter();
        print::usePrinterTarget();
        print::appPrinter().abortDoc();
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body at once, perhaps with a document still open, so it
        // is dropped here before the base class resets the print state.
        print::appPrinter().abortDoc();
        DmPrintTest::TearDown();
    }
    // The PDF files written so far for a paper name.
    QStringList pdfsOf(const QString& paper) const
    {
        QStringList out;
        const QDir dir(settings::paths().DataDir + QStringLiteral("/PDF"));
        // The underscore closes the paper name, and the parentheses in names such as DM表面(縦1列) are
        // literal in a QDir wildcard. A missing folder gives an empty list.
        for (const QString& f : dir.entryList({paper + QStringLiteral("_*.pdf")}, QDir::Files, QDir::Name))
            out << dir.filePath(f);
        return out;
    }
    // The word of a PDF page (from 0) that starts nearest to a place (mm), within 2 mm.
    static QString wordNear(const QVector<PdfWord>& words, int page, const QPointF& mm)
    {
        // The first word in list order inside the tolerance is returned, without comparing
        // distances; x and y are tested separately, so the area is a square.
        for (const PdfWord& w : words)
            if (w.page == page && qAbs(ptToMm(w.xMin) - mm.x()) < 2 && qAbs(ptToMm(w.yMin) - mm.y()) < 2)
                return w.text;
        return QString();
    }
    // A copy of the PDFs for a look at them by hand when DM_PDF_COPY names a folder.
    void keep(const QStringList& files) const
    {
        const QString to = qEnvironmentVariable("DM_PDF_COPY");
        for (const QString& f : files)
            if (!to.isEmpty())
                QFile::copy(f, to + u'/' + QFileInfo(f).fileName());
    }
};

TEST_F(DmPrintPdf, PostcardsAndLabelsReachTheirPdfFiles)
{
    const QString car = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                   QStringLiteral("1234"));
    store({car, QStringLiteral("見本太郎"), QStringLiteral("東京都品川区大井1-1 見本ハイツ101"),
           QStringLiteral("140-0014"), QStringLiteral("SAMPLE-H1234")});
    // The car keeps the default expiry of 15 June 2024, which falls in the one month that
    // inspectionSlots() searches; hence exactly one slot.
    const QVector<DmOutSlot> slots = inspectionSlots();
    ASSERT_EQ(slots.size(), 1);
    DmCardRun run;
    run.kind = 1;
    run.kindText = QStringLiteral("車検整備");
    run.message = DmMsg_Split(QStringLiteral("車検のご案内です。\r\n"), 1);
    run.settings.companies = {QStringLiteral("ルメスタ自動車"), QStringLiteral("TEL 03-0000-0000")};

    for (bool front : {true, false}) {
        const QString layout = front ? QStringLiteral("DM表面(縦1列)") : QStringLiteral("DM裏面(縦1列)");
        print::Layout_Load(layout, false);
        ASSERT_TRUE(print::Printer_Select(19, layout, 0, 0));
        ASSERT_TRUE(front ? DmCardFront_Print(run, slots) : DmCardBack_Print(run, slots));
    }
    print::Layout_Load(QStringLiteral("タックシール"), false);
    ASSERT_TRUE(print::Printer_Select(24, QStringLiteral("タックシール"), 0, 0));
    ASSERT_TRUE(DmLabel_Print(slots, 3, DmPrintSettings{}));

    QStringList files;
    for (const char* paper : {"DM表面(縦1列)", "DM裏面(縦1列)", "タックシール"}) {
        const QStringList written = pdfsOf(QString::fromUtf8(paper));
        ASSERT_EQ(written.size(), 1) << paper;
        files << written;
    }
    keep(files);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(files[0], words));
    // itemAt() reads the one loaded layout, and the printing above ended with the label layout
    // loaded.
    print::Layout_Load(QStringLiteral("DM表面(縦1列)"), false);
    EXPECT_EQ(wordNear(words, 0, itemAt(QStringLiteral("郵便番号1"))), QStringLiteral("1"));
    // The postcode 140-0014 is printed one digit per item: 1, 4, 0, 0, 0, 1, 4, so the seventh
    // item holds 4.
    EXPECT_EQ(wordNear(words, 0, itemAt(QStringLiteral("郵便番号7"))), QStringLiteral("4"));
    EXPECT_TRUE(wordNear(words, 0, itemAt(QStringLiteral("宛名1"))).startsWith(QStringLiteral("見本太郎")));
    EXPECT_EQ(wordNear(words, 0, itemAt(QStringLiteral("車台番号"))), QStringLiteral("SAMPLE-H1234"));
    ASSERT_TRUE(pdfWords(files[1], words));
    print::Layout_Load(QStringLiteral("DM裏面(縦1列)"), false);
    EXPECT_EQ(wordNear(words, 0, itemAt(QStringLiteral("DMメッセージ1"))),
              QStringLiteral("車検のご案内です。"));
    ASSERT_TRUE(pdfWords(files[2], words));
    print::Layout_Load(QStringLiteral("タックシール"), false);
    // The offset of label 3 is added to the item's stored place, matching the 3 given to
    // DmLabel_Print as the label to start from.
    const QPointF third = itemAt(QStringLiteral("宛名1")) + DmLabel_Sheet().at(3);
    EXPECT_TRUE(wordNear(words, 0, third).startsWith(QStringLiteral("見本太郎"))) << "label 3 of the sheet";
}

} // namespace
} // namespace lm::test::dm_print_pdf_test
