// The diagnosis sheet screen's checks and print as flows over the job, with no screen: a layout name that
// cannot be a file name and a layout file that is missing, the words of a value beyond its box's range, and
// the print on the PDF writer after its question storing the values before the page and the printed mark
// after it, a cancel storing and printing nothing, and the preview storing nothing; the load and the print
// leave no job database open, and the preview leaves the printer as the target.

#include "reports_fixture.h"

#include "base/run_state.h"
#include "platform/dao/lock_file.h"
#include "platform/printer/recording_device.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "reports/diagnosis/sindan_flow.h"
#include "settings/sysinit_settings.h"
#include "store/index_table.h"
#include "store/job_db.h"

#include <QDir>

namespace lm::test
{
namespace sindan_flow_test
{

using namespace reports;

class SindanFlow : public ReportsTest
{
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        shippedLayout(QStringLiteral("愛車診断"));
        Job j = sampleJob(2);
        j.index.進捗状況1 = int32_t(0x1 | 0x40000000u);
        j.kensa.パッド残り = {8, 8, 0, 0, 0, 0, 4, 4};
        addJob(j);
        settings::sysIni().NoLineLink = true;
        job.carId = CarA;
        ASSERT_EQ(Sindan_Load(job).end, ScreenEnd::Stay) << messages().join(u'\n').toStdString();
        AllDB_Close();
        in.wear = Sindan_Wear(job.kensa);
        in.wear[4] = 6.5; // the box of the first pad
        ASSERT_TRUE(Sindan_LayoutLoaded(job.layout.isEmpty() ? QStringLiteral("愛車診断") : job.layout));
    }
    void TearDown() override
    {
        print::usePrinterTarget();
        ReportsTest::TearDown();
    }
    int pdfCount() const
    {
        return int(QDir(settings::paths().DataDir + QStringLiteral("/PDF"))
                       .entryList({QStringLiteral("*.pdf")})
                       .size());
    }
    bool printedMark()
    {
        return (uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1) & print::prog1::DiagPrinted) != 0;
    }
    SindanJob job;
    SindanInputs in;
};

TEST_F(SindanFlow, ALayoutNameThatCannotBeAFileAndAMissingLayoutAreSaid)
{
    EXPECT_TRUE(Sindan_LayoutNameSafe(QStringLiteral("愛車診断")));
    EXPECT_TRUE(Sindan_LayoutLoaded(QStringLiteral("愛車診断")));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(Sindan_LayoutNameSafe(QStringLiteral("../x")));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("愛車診断書印字|整備POS名[../x]はファイル名に使えません｡")});
    prompter.asked.clear();
    EXPECT_FALSE(Sindan_LayoutLoaded(QStringLiteral("無い診断")));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{
                  QStringLiteral("愛車診断書印字|ﾌｧｲﾙ[無い診断.txt]が見つかりません｡\r\n作業を中断します｡")});
}

TEST_F(SindanFlow, AValueBeyondItsRangeIsSaidInTheWordsOfItsBox)
{
    const struct {
        double typed;
        bool annual;
        double limit;
        QString text;
    } cases[] = {
        {25, false, 20,
         QStringLiteral("20を超える値を入力する事は出来ません。\nパッドを正しく入力して下さい。")},
        {-1, false, 0,
         QStringLiteral("0を下回る値を入力する事は出来ません。\nパッドを正しく入力して下さい。")},
        {25, true, 20,
         QStringLiteral("総走行距離は20kmです。\nこれを超える値を入力する事は出来ません。\nパッドを正しく入力"
                        "して下さい。")},
        {-1, true, 0,
         QStringLiteral(
             "年間平均走行距離に0を下回る値を入力する事は出来ません。\nパッドを正しく入力して下さい。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        prompter.asked.clear();
        EXPECT_EQ(Sindan_RangeRefused(c.typed, 0, 20, QStringLiteral("パッド"), c.annual), c.limit);
        EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("パッド入力|") + c.text});
        EXPECT_EQ(prompter.last().icon, 16);
    }
}

TEST_F(SindanFlow, ThePrintStoresTheValuesBeforeThePageAndMarksItAfterACancelDoesNeither)
{
    int made = 0;
    const auto sheetOf = [&] {
        ++made;
        return SindanSheet::current(job);
    };
    prompter.answer(AnsCancel);
    EXPECT_EQ(SindanFlow_Print(job, in, sheetOf).end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.last().title, QStringLiteral("愛車診断書印字確認"));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(pdfCount(), 0);
    EXPECT_FLOAT_EQ(storedKensa().パッド残り[0], 8.0f);

    prompter.answer(AnsOk);
    EXPECT_EQ(SindanFlow_Print(job, in, sheetOf).end, ScreenEnd::Close);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pdfCount(), 1) << messages().join(u'\n').toStdString();
    EXPECT_FLOAT_EQ(storedKensa().パッド残り[0], 6.5f);
    EXPECT_TRUE(printedMark());
}

TEST_F(SindanFlow, ThePreviewDrawsTheSheetAndStoresNothing)
{
    printer::RecordingDevice rec;
    SindanSheet sheet = SindanSheet::current(job);
    for (size_t i = 0; i < sheet.wear.size(); ++i)
        sheet.wear[i] = in.wear[i];
    EXPECT_EQ(SindanFlow_Preview(sheet, rec).end, ScreenEnd::Stay);
    bool drawn = false;
    for (const printer::PrintOp& op : rec.texts())
        drawn = drawn || op.text == QStringLiteral("6.5");
    for (const printer::PrintPage& page : rec.finished())
        for (const printer::PrintOp& op : page)
            drawn = drawn || op.text == QStringLiteral("6.5");
    EXPECT_TRUE(drawn);
    EXPECT_FLOAT_EQ(storedKensa().パッド残り[0], 8.0f);
    EXPECT_FALSE(printedMark());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// No connection or lock entry of this workstation is left on the job databases once a flow has ended:
// another workstation may then optimise or replace the files.
TEST_F(SindanFlow, TheLoadAndThePrintLeaveNoJobDatabaseOpen)
{
    const auto nothingOpen = [] {
        const StoreState& st = storeState();
        return st.IndexDbOpen + st.KakushuDbOpen + st.SagyoDbOpen + st.BuhinDbOpen == 0 &&
               dao::LockFile_Read(dao::LockFile_PathFor(JobDb_Path(dbname::Index))).isEmpty() &&
               dao::LockFile_Read(dao::LockFile_PathFor(JobDb_Path(dbname::Kakushu))).isEmpty();
    };
    SindanJob again;
    again.carId = CarA;
    ASSERT_EQ(Sindan_Load(again).end, ScreenEnd::Stay);
    EXPECT_TRUE(nothingOpen());
    prompter.answer(AnsOk);
    ASSERT_EQ(SindanFlow_Print(job, in, [&] { return SindanSheet::current(job); }).end, ScreenEnd::Close);
    EXPECT_TRUE(nothingOpen());
    EXPECT_TRUE(printedMark()) << "the print stored and marked what it printed";
}

// A preview's page goes to the preview it is handed; the next document goes to the printer without the
// screen setting the target back, and a preview that closes gives the target back as well.
TEST_F(SindanFlow, ThePreviewLeavesThePrinterAsTheTarget)
{
    printer::RecordingDevice rec;
    ASSERT_EQ(SindanFlow_Preview(SindanSheet::current(job), rec).end, ScreenEnd::Stay);
    EXPECT_FALSE(rec.finished().isEmpty());
    EXPECT_EQ(print::printState().PrtTarget, &print::appPrinter());
    EXPECT_EQ(print::printState().PrtPreview, 0);
    prompter.answer(AnsOk);
    ASSERT_EQ(SindanFlow_Print(job, in, [&] { return SindanSheet::current(job); }).end, ScreenEnd::Close);
    EXPECT_EQ(pdfCount(), 1) << "the sheet went to the printer, not to the preview";
}

} // namespace sindan_flow_test
} // namespace lm::test
