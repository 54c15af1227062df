// The planned-arrival list and the day schedule on paper: every cell at its widest (the longest requester,
// address, telephone, memo and car texts, the widest plate in every place of the schedule) and pages with
// nothing in their cells, drawn through the recording target on their papers with no text over another,
// over a rule or off the paper.
#include "reservations/reservation_fixture.h"

#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "reservations/reserve_print.h"
#include "settings/sysinit_settings.h"
#include "support/paper_check.h"
#include "support/paper_items.h"

namespace lm::test
{
namespace
{

using namespace reservations;

class ReservePaper : public ReservationTest
{
protected:
    void SetUp() override
    {
        ReservationTest::SetUp();
        settings::sysIni().reset();
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        PaperTables_Defaults();
        print::printState().reset();
        print::usePreviewTarget(device);
    }
    void TearDown() override
    {
        print::printState().reset();
        settings::sysIni().reset();
        ReservationTest::TearDown();
    }
    printer::RecordingDevice device;
};

TEST_F(ReservePaper, TheListAtItsWidestAndEmptiest)
{
    for (const bool full : {true, false}) {
        ReserveListLine l;
        if (full) {
            l.office = QStringLiteral("尾張小牧");
            l.rest = QStringLiteral(" 330 あ 12-34");
            l.day = QStringLiteral("28年12月28日");
            l.time = QStringLiteral("23 : 59");
            l.requester = test::PaperWide(25);
            l.address = test::PaperWide(50);
            l.phone = QString(16, u'8');
            l.memo = test::PaperWide(50);
            l.firstReg = l.expiry = QStringLiteral("28年12月");
            l.mileage = QStringLiteral("9999999 km");
            l.modelNo = QStringLiteral("88888-8888");
            // The maker and the model at the most their masters take.
            l.carName = test::PaperWidest(print::Box::CarName);
            l.model = test::PaperWidest(print::Box::CarModelType);
            l.work = QStringLiteral("ｻｸﾚﾑ");
            l.arrival = QStringLiteral("引取");
            l.loanCar = QStringLiteral("不要");
            l.staff = test::PaperWide(6);
        }
        ReserveListRun run;
        run.count = 20;
        run.caption = test::PaperWide(8);
        run.today = QDate(2028, 12, 28);
        run.printTime = QTime(23, 59);
        ASSERT_TRUE(print::Printer_Select(22, QStringLiteral("入庫予定車両情報"), 0, 0));
        run.rowsPerPage = ReserveList_RowsPerPage(device.paper().sizeMm().height());
        run.pageCount = 99;
        run.pageNo = 99;
        ReserveListPage page;
        page.lines = QVector<ReserveListLine>(run.rowsPerPage, l);
        ReserveList_Draw(run, page);
        EXPECT_TRUE(PaperIsClean(device, full ? QStringLiteral("入庫予定車両情報 widest")
                                              : QStringLiteral("入庫予定車両情報 empty")));
        if (full) {
            EXPECT_TRUE(test::ValuesDrawnWhole(device.pages(), {l.carName, l.model},
                                               QStringLiteral("入庫予定車両情報 widest")));
        }
    }
    // A model an older reservation holds past its box: fitted to its cell and named, never over another.
    ReserveListLine l;
    l.model = QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA98ZYXWVUTSRQ");
    ReserveListRun run;
    run.count = 1;
    run.today = QDate(2028, 12, 28);
    ASSERT_TRUE(print::Printer_Select(22, QStringLiteral("入庫予定車両情報"), 0, 0));
    run.rowsPerPage = ReserveList_RowsPerPage(device.paper().sizeMm().height());
    run.pageCount = run.pageNo = 1;
    ReserveListPage page;
    page.lines = {l};
    ReserveList_Draw(run, page);
    EXPECT_TRUE(PaperIsClean(device, QStringLiteral("入庫予定車両情報 stored longest model")));
    EXPECT_TRUE(test::ValuesWholeOrNamed(device.pages(), {l.model},
                                         QStringLiteral("入庫予定車両情報 stored longest model")));
}

TEST_F(ReservePaper, TheScheduleAtItsWidestAndEmptiest)
{
    for (const bool full : {true, false}) {
        SchedulePage page;
        page.pageNo = 99;
        page.pageCount = 99;
        page.dateText = QStringLiteral("令和10年12月28日");
        for (int r = 0; r < kScheduleRowsPerPage; ++r) {
            SchedulePrintRow row;
            row.time = full ? QStringLiteral("23時59分") : QString();
            for (SchedulePrintRow::Place& p : row.places)
                if (full)
                    p = {true, QStringLiteral("尾張小牧 330 あ"), QStringLiteral("12-34")};
            page.rows << row;
        }
        ASSERT_TRUE(print::Printer_Select(18, QStringLiteral("日付別予約ｽｹｼﾞｭｰﾙ"), 0, 0));
        Schedule_Draw(page);
        EXPECT_TRUE(PaperIsClean(device, full ? QStringLiteral("日付別予約スケジュール widest")
                                              : QStringLiteral("日付別予約スケジュール empty")));
    }
}

} // namespace
} // namespace lm::test
