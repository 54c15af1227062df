// The work-instruction sheet's print and preview buttons as a flow without the screen: the confirmation
// before anything is stored, the store before the print, the printed mark only once the page reached the
// PDF writer, the preview on a recording target with nothing stored or marked.
#include "print/marks.h"
#include "reports/instruction/siji_flow.h"
#include "reports/instruction/siji_items.h"
#include "reports/instruction/siji_load.h"
#include "reports/reports_fixture.h"

#include <QDir>

namespace lm::test
{
namespace
{

using namespace reports;

// What a print press left the screen to do: its end, and whether the page reached the printer.
std::pair<ScreenEnd, bool> endAndPrinted(const SijiPrintFinish& finish)
{
    return {finish.outcome.end, finish.printed};
}

class SijiFlowTest : public ReportsTest
{
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        shippedLayout(QStringLiteral("指示書(乗用)(2021)"));
        Job j = sampleJob(0);
        j.work.コード[0] = QStringLiteral("001");
        j.work.指示名[0] = QStringLiteral("エンジンオイル交換");
        j.work.処置[0] = QStringLiteral("_");
        addJob(j);
        job.carId = CarA;
        ASSERT_EQ(Siji_Load(job, SijiScreenSettings::current(), {}).end, ScreenEnd::Stay)
            << messages().join(u'\n').toStdString();
        AllDB_Close();
        in = Siji_InitialInputs(job, SijiScreenSettings::current());
        in.mileage = 41500;
        prompter.asked.clear();
    }
    QStringList pdfs() const
    {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }
    bool marked()
    {
        return (uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1) & print::prog1::InstrPrinted) !=
               0;
    }
    int32_t storedMileage() { return stored(keyed<SharyoRec>(), Sharyo_Access).走行距離[1]; }
    // Preview ports that put the page on the recorder and count the closes.
    SijiPreviewPorts recorderPreview()
    {
        return {[this] { ++previewsShown; }, [this] { ++previewsClosed; }, &rec};
    }
    SijiJob job;
    SijiInputs in;
    int previewsShown = 0, previewsClosed = 0;
};

TEST_F(SijiFlowTest, APrintIsConfirmedStoredDeliveredAndThenMarked)
{
    prompter.answer(AnsOk);
    EXPECT_EQ(endAndPrinted(SijiFlow_Print(job, in, 0, recorderPreview())),
              std::pair(ScreenEnd::Close, true));
    ASSERT_EQ(prompter.asked.size(), 1) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業指示書印字確認"));
    EXPECT_EQ(previewsShown, 0);
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(marked());
    EXPECT_EQ(storedMileage(), 41500);
}

TEST_F(SijiFlowTest, ACancelledConfirmationStoresAndPrintsNothing)
{
    prompter.answer(AnsCancel);
    EXPECT_EQ(endAndPrinted(SijiFlow_Print(job, in, 0, recorderPreview())),
              std::pair(ScreenEnd::Stay, false));
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_FALSE(marked());
    EXPECT_NE(storedMileage(), 41500);
}

// The PDF folder cannot be made: the values are stored, the page does not arrive, the job stays unmarked
// and the screen still closes as after a print.
TEST_F(SijiFlowTest, AnUndeliveredPageIsToldAndLeavesTheJobUnmarked)
{
    writeFile(settings::paths().DataDir + QStringLiteral("/PDF"), QByteArray("not a folder"));
    prompter.answer(AnsOk);
    EXPECT_EQ(endAndPrinted(SijiFlow_Print(job, in, 0, recorderPreview())),
              std::pair(ScreenEnd::Close, true));
    EXPECT_EQ(
        prompter.titledTexts().last(),
        QStringLiteral("作業指示書印字|作業指示書をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"));
    EXPECT_FALSE(marked());
    EXPECT_EQ(storedMileage(), 41500);
}

TEST_F(SijiFlowTest, APreviewDrawsThePageWithoutStoringOrMarking)
{
    EXPECT_EQ(endAndPrinted(SijiFlow_Print(job, in, 2, recorderPreview())),
              std::pair(ScreenEnd::Stay, false));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(previewsShown, 1);
    EXPECT_EQ(previewsClosed, 0);
    EXPECT_FALSE(rec.texts().isEmpty()) << "the page is drawn on the preview";
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_FALSE(marked());
    EXPECT_NE(storedMileage(), 41500);
}

// The preview leaves the printer as the target: the print after it reaches the printer (the PDF writer)
// with nothing drawn on the preview, and no job database is left open by either.
TEST_F(SijiFlowTest, APrintAfterAPreviewGoesToThePrinter)
{
    EXPECT_EQ(endAndPrinted(SijiFlow_Print(job, in, 2, recorderPreview())),
              std::pair(ScreenEnd::Stay, false));
    EXPECT_EQ(print::printState().PrtTarget, &print::appPrinter());
    const qsizetype drawn = rec.finished().size();
    prompter.answer(AnsOk);
    EXPECT_EQ(endAndPrinted(SijiFlow_Print(job, in, 0, recorderPreview())),
              std::pair(ScreenEnd::Close, true));
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(rec.finished().size(), drawn);
    EXPECT_EQ(storeState().IndexDbOpen, 0);
    EXPECT_EQ(storeState().SagyoDbOpen, 0);
}

// A mileage below the last visit's is asked about first; 「はい」 goes back to the entry.
TEST_F(SijiFlowTest, AMileageBelowTheLastVisitGoesBackOnRequest)
{
    job.prevMileage = 50000;
    in.mileageEnabled = true;
    prompter.answer(AnsYes);
    EXPECT_EQ(endAndPrinted(SijiFlow_Print(job, in, 0, recorderPreview())),
              std::pair(ScreenEnd::Stay, false));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("前回走行距離と今回走行距離の整合性確認"));
    EXPECT_TRUE(pdfs().isEmpty());
}

// The load's notice of a missing one-row-by-two-columns layout, as the screen tells it.
TEST_F(SijiFlowTest, TheMissingTwoColumnLayoutIsToldUnderTheSheetsTitle)
{
    SijiLayout_TellTwoColumns();
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("指示書印字|") + SijiLayout_TwoColumnMessage()});
    EXPECT_FALSE(SijiLayout_TwoColumnMessage().isEmpty());
}

} // namespace
} // namespace lm::test
