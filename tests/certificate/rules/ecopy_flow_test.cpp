// The electronic certificate through the screen's print and preview buttons on real job databases, with
// the PDF writer as the printer: the print stores, draws the certificate and its copy on paper 28 with
// the sticker form's offsets, marks the job issued as an electronic certificate and closes the screen with
// the set-aside request files back; a test print only prints; a refused store prints nothing; the
// preview draws both parts on the screen's preview and stores nothing.

#include "certificate/issue/issue_store.h"
#include "certificate/issue_fixture.h"
#include "platform/printer/recording_device.h"
#include "print/marks.h"
#include "support/pdf_text.h"

namespace lm::test
{
namespace
{

using namespace certificate;

class ECopyFlowTest : public IssueTest
{
protected:
    void SetUp() override
    {
        IssueTest::SetUp();
        QFile::copy(QStringLiteral(LM_DATA_DIR "/保適(電子).txt"),
                    print::layoutFilePath(QStringLiteral("保適(電子)")));
        snap.f.SSCheck4[0].Value = 1;
        hooks.checks.checkRequestChars = [](HotekiSnapshot&) { return true; };
        settings::eHotekiIni().EHotekiWaitUploadDir = path(QStringLiteral("wait"));
        snap.s.DelTmpDir = path(QStringLiteral("wait/DelTmp"));
        QDir().mkpath(snap.s.DelTmpDir);
        writeFile(snap.s.DelTmpDir + QStringLiteral("/CAR9.csv"), "D00,9\r\n");
    }
    void click(int index) { outcome = IssueFlow_Click(snap, index, hooks); }
    // What the last press asked of the screen.
    ScreenOutcome<HotekiControl> outcome;
    bool shown(const QString& text) const
    {
        for (const MessageRequest& r : prompter.asked)
            if (r.text.contains(text))
                return true;
        return false;
    }
    // The words of the one page written for the electronic certificate.
    QVector<PdfWord> pageWords()
    {
        const QStringList files = pdfs(QStringLiteral("電子保適証･標章_"));
        EXPECT_EQ(files.size(), 1);
        QVector<PdfWord> words;
        if (files.size() == 1) {
            EXPECT_TRUE(pdfWords(files[0], words));
        }
        return words;
    }
    // The centre (mm) of the title of each part, from the top.
    QVector<QPointF> titles(const QVector<PdfWord>& words) const
    {
        QVector<QPointF> out;
        for (const PdfWord& w : words)
            if (w.text == QStringLiteral("電子保安基準適合証(控)"))
                out.append({ptToMm((w.xMin + w.xMax) / 2), ptToMm(w.yMin)});
        return out;
    }
};

TEST_F(ECopyFlowTest, PrintStoresDrawsBothPartsMarksAndCloses)
{
    settings::prtIni().FormPos[39] = 5.0f;  // the sticker form's left-right offset
    settings::prtIni().FormPos[38] = -3.0f; // and its up-down offset
    click(2);
    const QVector<QPointF> t = titles(pageWords());
    ASSERT_EQ(t.size(), 2);
    print::Layout_Load(QStringLiteral("保適(電子)"), false);
    int i = 0;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("項目名-適合証(控)"), i));
    EXPECT_NEAR(t[0].x(), print::loadedLayout().LayoutX[i] + 5.0, 0.8);
    EXPECT_NEAR(t[0].y(), print::loadedLayout().LayoutY[i] + 3.0, 1.2);
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("控-項目名-適合証(控)"), i));
    EXPECT_NEAR(t[1].y(), print::loadedLayout().LayoutY[i] + 3.0, 1.2);
    // Stored and registered first, marked issued as an electronic certificate after the page.
    EXPECT_EQ(registerRow(123).車両ID, RegNo_Convert(CarA, 1));
    const IndexRec idx = storedIndex();
    EXPECT_NE(uint32_t(idx.進捗状況1) & print::prog1::CertIssued, 0u);
    EXPECT_NE(uint32_t(idx.進捗状況2) & print::prog2::ECertIssued, 0u);
    EXPECT_EQ(monthCount(0, 0), 1);
    EXPECT_EQ(snap.f.ImNumber1[0].Tag, QStringLiteral("123"));
    EXPECT_FALSE(snap.f.SSCheck4[0].Enabled);
    EXPECT_TRUE(snap.f.EntryFrameEnabled); // a certificate being entered keeps its entry group open
    EXPECT_FALSE(snap.f.SSCommand1[5].Visible);
    EXPECT_EQ(snap.s.IssueNoNew, 0);
    EXPECT_EQ(snap.s.IssuePending, 0);
    // No sticker sheet for an electronic certificate; the screen closes with the request files back.
    EXPECT_TRUE(pdfs(QStringLiteral("保安基準適合標章")).isEmpty());
    EXPECT_EQ(outcome.end, ScreenEnd::Close);
    EXPECT_EQ(readFile(path(QStringLiteral("wait/CAR9.csv"))), QByteArray("D00,9\r\n"));
}

TEST_F(ECopyFlowTest, TestPrintOnlyPrints)
{
    const QByteArray before = databases();
    click(5);
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("【重要電子】適合証と標章のテスト印字確認"));
    EXPECT_EQ(titles(pageWords()).size(), 2);
    EXPECT_EQ(databases(), before);
    EXPECT_EQ(snap.s.IssuePending, kTrue);
    EXPECT_EQ(outcome.end, ScreenEnd::Close);
}

TEST_F(ECopyFlowTest, RefusedStorePrintsNothing)
{
    hooks.ports.store = [](HotekiSnapshot&, int) { return false; };
    click(2);
    EXPECT_TRUE(shown(QStringLiteral("データを登録できませんでした｡")));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & print::prog1::CertIssued, 0u);
    EXPECT_EQ(outcome.end, ScreenEnd::Stay);
    EXPECT_EQ(snap.s.IssuePending, kTrue);
}

TEST_F(ECopyFlowTest, PreviewDrawsBothPartsAndStoresNothing)
{
    printer::RecordingDevice preview;
    hooks.ports.preview = [&preview]() -> printer::PrintDevice* { return &preview; };
    const QByteArray before = databases();
    click(4);
    ASSERT_EQ(preview.endedCount(), 1);
    int titlesDrawn = 0;
    for (const printer::PrintOp& op : preview.finished()[0])
        titlesDrawn +=
            op.kind == printer::PrintOp::Text && op.text == QStringLiteral("電子保安基準適合証（控）");
    EXPECT_EQ(titlesDrawn, 2);
    EXPECT_EQ(preview.paper().name, QStringLiteral("電子保適証･標章"));
    EXPECT_EQ(print::printState().PrtOfsX, 2.0f);
    EXPECT_EQ(print::printState().PrtOfsY, -4.5f);
    EXPECT_EQ(databases(), before);
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(outcome.end, ScreenEnd::Stay);
    EXPECT_EQ(snap.s.MaxLoadAsked, kTrue);
}

} // namespace
} // namespace lm::test
