// The process-list selection screen's command without the screen: the completion day a dated choice
// needs, a choice without rows, the preview that finds no printer, the first page drawn on the preview
// and the paper run, over the job databases of a temporary folder and the PDF writer.

#include "jobs/board/board_db_fixture.h"
#include "jobs/board/index_print.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QDir>
#include <gtest/gtest.h>

namespace lm::test::index_print_flow_test
{
namespace
{

class IndexPrintFlow : public ProcessListPrintTest
{
protected:
    // The preview as a recording target; `previews` counts its showing.
    jobs::IndexPrtPorts recordingPreview()
    {
        jobs::IndexPrtPorts p;
        p.show = [this] { ++previews; };
        p.device = &rec;
        return p;
    }
    // After a run the printer is the target again and the job databases are closed.
    static void expectReleased()
    {
        const print::PrintState& p = print::printState();
        EXPECT_TRUE(p.PrtTarget == nullptr || p.PrtTarget == &print::appPrinter());
        EXPECT_EQ(p.PrtPreview, 0);
        EXPECT_EQ(storeState().IndexDbOpen, 0);
    }
    // A job on the board with its customer and vehicle rows, which the list reads for each row.
    void addListedJob(const QString& car)
    {
        addJob(job(car), 1);
        int msg = 0;
        KokyakuRec customer;
        customer.車両ID = car;
        customer.依頼者 = QStringLiteral("依頼者一");
        ASSERT_EQ(Kokyaku_Access(ModeWrite, customer, msg), DbOk);
        SharyoRec vehicle;
        vehicle.車両ID = car;
        ASSERT_EQ(Sharyo_Access(ModeWrite, vehicle, msg), DbOk);
        AllDB_Close();
    }
    QStringList pdfs() const
    {
        return QDir(tmp.filePath(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    printer::RecordingDevice rec;
    int previews = 0;
};

TEST_F(IndexPrintFlow, ADatedChoiceWithoutItsDayAsksForItAndReadsNothing)
{
    addJob(job(CarA), 1);
    jobs::IndexPrtSnapshot s;
    jobs::ProcessListChoice c;
    c.scope = 3;
    for (bool preview : {true, false}) {
        prompter.asked.clear();
        EXPECT_EQ(jobs::IndexPrt_Print(s, c, preview, recordingPreview()).end, ScreenEnd::Stay);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("日付指定エラー！"));
        EXPECT_EQ(prompter.last().text, QStringLiteral("完成予定日を入力して下さい！"));
        EXPECT_TRUE(s.list.rows.isEmpty());
    }
    EXPECT_EQ(previews, 0);
}

TEST_F(IndexPrintFlow, AChoiceWithoutRowsSaysSoAndTheScreenStays)
{
    jobs::IndexPrtSnapshot s;
    EXPECT_EQ(jobs::IndexPrt_Print(s, jobs::ProcessListChoice{}, true, recordingPreview()).end,
              ScreenEnd::Stay);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("指定された条件の車両はありません。")));
    EXPECT_EQ(previews, 0);
}

TEST_F(IndexPrintFlow, APreviewWithoutItsWindowClosesTheScreenAndDrawsNothing)
{
    addJob(job(CarA), 1);
    jobs::IndexPrtSnapshot s;
    jobs::IndexPrtPorts none;
    EXPECT_EQ(jobs::IndexPrt_Print(s, jobs::ProcessListChoice{}, true, none).end, ScreenEnd::Close);
    EXPECT_TRUE(rec.finished().isEmpty());
    expectReleased();
}

TEST_F(IndexPrintFlow, ThePreviewDrawsTheFirstPageOnThePreview)
{
    addListedJob(CarA);
    jobs::IndexPrtSnapshot s;
    EXPECT_EQ(jobs::IndexPrt_Print(s, jobs::ProcessListChoice{}, true, recordingPreview()).end,
              ScreenEnd::Stay);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(s.list.page, 1);
    EXPECT_EQ(s.list.rows.size(), 1);
    const auto pageText = [&] {
        QStringList texts;
        for (const printer::PrintOp& op : rec.finished().value(0))
            if (op.kind == printer::PrintOp::Text)
                texts << op.text;
        return texts;
    };
    EXPECT_TRUE(pageText().contains(QStringLiteral("依頼者一"))) << pageText().join(u'|').toStdString();
    EXPECT_TRUE(pdfs().isEmpty());
    expectReleased();
    // The preview's page button draws the page again on it, for that run only.
    EXPECT_EQ(jobs::IndexPrt_Page(s, rec).end, ScreenEnd::Stay);
    expectReleased();
}

// A page drawn again from the preview's buttons reads its rows again: a customer row gone meanwhile is
// reported under the list's title and the screen closes.
TEST_F(IndexPrintFlow, APageDrawnAgainWithoutItsCustomerIsReportedAndTheScreenCloses)
{
    addListedJob(CarA);
    jobs::IndexPrtSnapshot s;
    ASSERT_EQ(jobs::IndexPrt_Print(s, jobs::ProcessListChoice{}, true, recordingPreview()).end,
              ScreenEnd::Stay);
    ASSERT_TRUE(prompter.asked.isEmpty());
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("DELETE FROM %T"), {});
    EXPECT_EQ(jobs::IndexPrt_Page(s, rec).end, ScreenEnd::Close);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("工程情報リスト印字"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("ﾃｰﾌﾞﾙ[F顧客]")))
        << prompter.last().text.toStdString();
}

TEST_F(IndexPrintFlow, ThePaperRunPrintsEveryPageWithoutThePreview)
{
    addListedJob(CarA);
    jobs::IndexPrtSnapshot s;
    EXPECT_EQ(jobs::IndexPrt_Print(s, jobs::ProcessListChoice{}, false, recordingPreview()).end,
              ScreenEnd::Stay);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(pdfs().size(), 1);
    expectReleased();
}

} // namespace
} // namespace lm::test::index_print_flow_test
