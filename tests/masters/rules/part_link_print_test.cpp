// The part-link list's preview and paper run as flows over the screen's snapshot, without the screen: the
// checks first, the preview's first page drawn on the preview it opens, and the paper run on the PDF writer
// one document a page with the prompt before each further sheet, whatever target a preview left.
#include "masters/masters_fixture.h"
#include "masters/part_link_flow.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "support/pdf_text.h"

#include <QDir>

namespace lm::test
{
namespace part_link_print_test
{

using namespace masters;

// Holds one snapshot that passes the flow's checks, so a test breaks a single field in a copy or
// runs it as it is.
class PartLinkPrint : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // The paper run then leaves files in the PDF folder under the data directory, which a test
        // can count and read.
        settings::sysIni().PrinterName = printer::pdfWriterName();
        s.category = 0;
        s.kindText = QStringLiteral("自家用乗用 (別表6)");
        s.place.section = QStringLiteral("自家用乗用");
        // The count matters: 62 links must spill over one page and fit in two, since the tests
        // expect (1/2), (2/2) and two files.
        for (int i = 0; i < 62; ++i) {
            PartLink l;
            l.code = QStringLiteral("P%1").arg(i);
            l.name = QStringLiteral("部品%1").arg(i);
            l.position = i;
            s.links << LinkRow{l, QStringLiteral("項目%1").arg(i), LinkMarkChar(0)};
        }
    }
    void TearDown() override
    {
        // The print target is global and may still point at a test's local RecordingDevice,
        // already destroyed when this runs; resetting it keeps that pointer from reaching the next
        // test.
        print::usePrinterTarget();
        MastersTest::TearDown();
    }
    static QStringList texts(const QVector<printer::PrintOp>& page)
    {
        QStringList out;
        for (const printer::PrintOp& op : page)
            out << op.text;
        return out;
    }
    PartLinkSnapshot s;
    // Fixed so the printed date is known; month and day come out padded to two digits, 06 and 03.
    const QDate today{2024, 6, 3};
};

TEST_F(PartLinkPrint, ThePreviewChecksFirstThenDrawsTheFirstPageOnThePreviewItOpens)
{
    printer::RecordingDevice preview;
    int opened = 0;
    // Stands in for the screen's opening of the preview; the counter shows whether the flow got
    // past its checks.
    const auto start = [&] {
        ++opened;
        print::usePreviewTarget(preview);
        return LinkList_SelectPaper();
    };
    PartLinkSnapshot none = s;
    none.category = -1;
    PartLinkOutcome o = PartLinkFlow_Preview(none, today, start);
    EXPECT_EQ(o.focus, PartLinkFocus::Kind);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("部品関連付け印字|記録簿の種類が選択されていません｡")});
    EXPECT_EQ(opened, 0) << "no preview opens for a refused list";

    // Drops the refusal's message, so the empty check below speaks of the second run alone.
    prompter.asked.clear();
    o = PartLinkFlow_Preview(s, today, start);
    EXPECT_EQ(o.outcome.end, ScreenEnd::Stay);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(prompter.asked.isEmpty());
    ASSERT_EQ(preview.finished().size(), 1);
    const QStringList page = texts(preview.finished()[0]);
    EXPECT_TRUE(page.contains(QStringLiteral("☆ ☆ ☆ ☆ ☆ 部 品 関 連 付 け デ ー タ (1/2) ☆ ☆ ☆ ☆ ☆")));
    EXPECT_TRUE(page.contains(QStringLiteral("2024 年 06 月 03 日")));
    // The flow leaves its position in the snapshot: page 1 is drawn, yet both pages are already
    // counted.
    EXPECT_EQ(s.doc.page, 1);
    EXPECT_EQ(s.doc.pages.pageCount, 2);
}

TEST_F(PartLinkPrint, ThePaperRunGoesToThePrinterAPdfASheetWhateverThePreviewLeft)
{
    printer::RecordingDevice preview;
    print::usePreviewTarget(preview);
    // Answers both the confirmation and the prompt before sheet 2.
    prompter.defaultAnswer = AnsOk;
    const PartLinkOutcome o = PartLinkFlow_Print(s, today);
    EXPECT_EQ(o.outcome.end, ScreenEnd::Stay);
    EXPECT_TRUE(preview.finished().isEmpty()) << "nothing went to the preview";
    QStringList told;
    // Keeps what stands before the first line break; later lines of a message are not compared.
    for (const MessageRequest& r : prompter.asked)
        told << r.text.section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(told, (QStringList{QStringLiteral("自家用乗用の部品関連付けデータを印字します。"),
                                 QStringLiteral("2枚目の部品関連付けデータを印字します。")}));
    const QString folder = dataFile(QStringLiteral("PDF"));
    // Sorted by name, so index 1 below is taken as the second sheet.
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 2);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(folder + u'/' + pdfs[1], words));
    QStringList text;
    for (const PdfWord& w : words)
        text << w.text;
    EXPECT_TRUE(text.join(u' ').contains(QStringLiteral("(2/2)")));
    EXPECT_EQ(print::printState().PrtTarget, &preview) << "the run gives back the target it found";

    // Cancel at the confirmation prints nothing.
    prompter.asked.clear();
    prompter.defaultAnswer = AnsCancel;
    // A cancelled run ends in Stay just like a finished one, so the file count, still 2 from the
    // first run, is what proves nothing was printed.
    EXPECT_EQ(PartLinkFlow_Print(s, today).outcome.end, ScreenEnd::Stay);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
}

} // namespace part_link_print_test
} // namespace lm::test
