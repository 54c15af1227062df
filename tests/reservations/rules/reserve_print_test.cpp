/*
 * Checks the printed reservation list and day schedule by sending them to a recording device and
 * reading back the texts and boxes with their positions. The fixture sets the print settings and
 * the paper size and points the shared print state at its own device; a test then selects the
 * printer before each page and reads the result as page 0. Row and page arithmetic and the cell
 * texts are checked without printing. Positions are compared exactly, so moving a column or line
 * of the layout breaks these tests.
 */
#include "reservations/reservation_fixture.h"

#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "reservations/reserve_print.h"
#include "settings/paper_sizes.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "support/paper_tables.h"

namespace lm::test
{
namespace
{

using namespace reservations;

const QDate PrintDay(2024, 6, 4);

class ReservePrint : public ReservationTest
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the shared settings changed here live
        // wholly inside its lifetime.
        ReservationTest::SetUp();
        settings::sysIni().reset();
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        test::PaperTables_Set(settings::PaperSizeRec{QStringLiteral("予約情報"), 0, QStringLiteral("A4 横"),
                                                     1, 297, 210, false});
        print::printState().reset();
        print::usePreviewTarget(device);
    }
    void TearDown() override
    {
        // The print state was pointed at device, a member that dies with the test, so it is reset
        // before the fixture is destroyed.
        print::printState().reset();
        settings::sysIni().reset();
        settings::shikibetsuIni().reset();
        ReservationTest::TearDown();
    }
    // The texts of the last finished page, as "x,y:text".
    QStringList texts() const
    {
        QStringList out;
        // value(0) gives an empty page when nothing was finished, so a failed print shows as
        // missing texts.
        for (const printer::PrintOp& op : device.finished().value(0))
            if (op.kind == printer::PrintOp::Text)
                out << QStringLiteral("%1,%2:%3").arg(op.x1).arg(op.y1).arg(op.text);
        return out;
    }
    printer::RecordingDevice device;
};

TEST_F(ReservePrint, RowsAndPagesOfThePaper)
{
    EXPECT_EQ(ReserveList_RowsPerPage(297), 13);
    // 70 rows at 13 a page fill five pages and leave 5 rows, hence the sixth. A paper too short
    // for one block has 0 rows per page, and the page count must then be 0, not a division by
    // zero.
    EXPECT_EQ(Print_PageCount(70, 13), 6);
    EXPECT_EQ(ReserveList_RowsPerPage(210), 8);
    EXPECT_EQ(ReserveList_RowsPerPage(67.4), 0) << "too short for one block";
    EXPECT_EQ(ReserveList_RowsPerPage(68), 1);
    EXPECT_EQ(Print_PageCount(5, 0), 0);
}

TEST_F(ReservePrint, EachPageBeginsWhereTheLastEnded)
{
    // One minute apart from 09:01 to 09:20, so the order by time is also the booking order and the
    // requesters run from 依頼 1 to 依頼 20.
    for (int n = 1; n <= 20; ++n)
        book(car(n), PrintDay, QTime(9, 0).addSecs(60 * n));
    ReserveListRun run;
    run.query = ReserveQuery_All();
    run.count = 20;
    // The rows that fit a height of 210, as checked above; 20 reservations then make pages of 8, 8
    // and 4.
    run.rowsPerPage = 8;
    run.pageCount = 3;
    run.today = QDate(2024, 6, 3);
    run.printTime = QTime(14, 5);
    run.caption = ReserveQuery_AllCaption();
    const struct {
        int page, first, count;
        bool last;
    } pages[] = {{1, 0, 8, false}, {2, 8, 8, false}, {3, 16, 4, true}};
    // Only pageNo changes between the calls, so the page has to find its own first row: page 3
    // passes over 16 rows and begins with 依頼 17. The result is true on the last page only.
    for (const auto& p : pages) {
        run.pageNo = p.page;
        ASSERT_TRUE(print::Printer_Select(22, QStringLiteral("入庫予定車両情報"), 0, 0));
        EXPECT_EQ(ReserveList_PrintPage(run), p.last) << p.page;
        const QStringList t = texts();
        EXPECT_TRUE(t.contains(QStringLiteral("12,47:品川　　"))) << p.page;
        EXPECT_TRUE(t.contains(QStringLiteral("72,44:依頼 %1").arg(p.first + 1))) << p.page;
        EXPECT_EQ(t.filter(QStringLiteral(":依頼 ")).size(), p.count);
        EXPECT_TRUE(t.contains(QStringLiteral("260,18:PAGE  %1/3").arg(p.page)));
    }
    // Still the third page; its date and time are those of the run, not of the clock.
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("10,18:期間設定 : 全予約")));
    EXPECT_TRUE(t.contains(QStringLiteral("190,18:2024 年 06 月 03 日")));
    EXPECT_TRUE(t.contains(QStringLiteral("230,18:14 時 05 分")));
}

TEST_F(ReservePrint, TheCellsOfAReservation)
{
    // The master tables must exist before they are filled; the name for 車名コード 1 comes from this
    // data.
    schema::Schema_CreateMasters(dbDir);
    ShippedData_Fill(dbDir, ShippedSet::Masters);
    ShippedData_Fill(dbDir, ShippedSet::Samples);
    const QString rule = QStringLiteral("40:41:42:43:50:51:52:80:480-499:580-599:");
    ReserveRow r;
    r.車両No =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("580"), QStringLiteral("あ"), QStringLiteral("12"));
    r.入庫予定日 = QDateTime(PrintDay, QTime(0, 0));
    // Access stores a time without a date as that time on 1899-12-30, so only 09:05 carries
    // meaning.
    r.入庫予定時刻 = QDateTime(QDate(1899, 12, 30), QTime(9, 5));
    r.初度登録 = QDateTime(QDate(2016, 4, 2), QTime(0, 0));
    r.車検満了日 = dao::zeroDate();
    r.型式指定 = QStringLiteral("123");
    r.類別区分 = QStringLiteral("0001");
    r.車名コード = 1;
    r.検査 = 3;
    r.入庫方法 = 1;
    r.代車 = 1;
    r.受付者 = QStringLiteral("受付担当者名前");
    r.型式 = QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA98"); // longer than its box takes now: kept whole
    ReserveListLine l = ReserveList_Line(r, rule);
    EXPECT_EQ(l.model, r.型式);
    EXPECT_EQ(l.office, QStringLiteral("品川　　"));
    EXPECT_EQ(l.rest, QStringLiteral(" 580 あ   12"));
    EXPECT_EQ(l.day, QStringLiteral("06年06月04日"));
    EXPECT_EQ(l.time, QStringLiteral("09 : 05"));
    // 2016 is year 28 of Heisei (2016 - 1988), and 580 lies in the rule's range 580-599.
    EXPECT_EQ(l.firstReg, QStringLiteral("28年")) << "580 is a light vehicle: the year only";
    EXPECT_TRUE(l.expiry.isEmpty());
    EXPECT_EQ(l.mileage, QStringLiteral(" km"));
    // 型式指定 is padded with zeros to five digits before the two parts are joined.
    EXPECT_EQ(l.modelNo, QStringLiteral("00123-0001"));
    EXPECT_EQ(l.carName, QStringLiteral("ルメスタ自動車"));
    EXPECT_EQ(l.work, QStringLiteral("ｻｸﾚﾑ"));
    EXPECT_EQ(l.arrival, QStringLiteral("持込"));
    EXPECT_EQ(l.loanCar, QStringLiteral("要"));
    // The seven characters are cut to six, unlike the model above.
    EXPECT_EQ(l.staff, QStringLiteral("受付担当者名"));
    // 300 matches no entry of the rule, so the same date now prints its month too. Code 99 has no
    // name and leaves the cell empty.
    r.車両No =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), QStringLiteral("12"));
    r.車名コード = 99;
    r.代車 = 0;
    l = ReserveList_Line(r, rule);
    EXPECT_EQ(l.firstReg, QStringLiteral("28年04月"));
    EXPECT_TRUE(l.carName.isEmpty());
    EXPECT_EQ(l.loanCar, QStringLiteral("不要"));
}

TEST_F(ReservePrint, TheScheduleOnTwoPages)
{
    ScheduleGrid g;
    g.day = PrintDay;
    // Ten minutes apart from 09:00; 24 rows go on the first page and the other six on the second.
    for (int i = 0; i < 30; ++i) {
        ScheduleRow row;
        row.time = QTime(9, 0).addSecs(60 * 10 * i);
        row.slotTime = *row.time;
        row.places[0] = SchedulePlace{1, car(i + 1)};
        g.rows << row;
    }
    g.rows[1].time.reset(); // a continuation row prints no time
    ASSERT_TRUE(print::Printer_Select(18, QStringLiteral("日付別予約ｽｹｼﾞｭｰﾙ"), 0, 0));
    EXPECT_FALSE(Schedule_PrintPage(g, QStringLiteral("令和 6年06月04日"), 1));
    QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("180,16:P  1 / 2")));
    EXPECT_TRUE(t.contains(QStringLiteral("11.8,34:09時00分")));
    EXPECT_FALSE(t.contains(QStringLiteral("11.8,44:09時10分")));
    EXPECT_TRUE(t.contains(QStringLiteral("34.5,31.5:★")));
    // The vehicle number takes two lines in its cell, with the last part of the number below the
    // rest.
    EXPECT_TRUE(t.contains(QStringLiteral("38,31.5:品川　　 500 さ")));
    EXPECT_TRUE(t.contains(QStringLiteral("38,36:   1")));
    ASSERT_TRUE(print::Printer_Select(18, QStringLiteral("日付別予約ｽｹｼﾞｭｰﾙ"), 0, 0));
    EXPECT_TRUE(Schedule_PrintPage(g, QStringLiteral("令和 6年06月04日"), 2));
    t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("180,16:P  2 / 2")));
    EXPECT_TRUE(t.contains(QStringLiteral("35,91:★は入庫処理済車両です。")));
    // The box of the six rows ends at 90.
    bool box = false;
    // Rows are 10 apart (34, then 44), so six of them take 60 of the box's height. The edge is a
    // floating-point value, hence the fuzzy comparison.
    for (const printer::PrintOp& op : device.finished().value(0))
        box |= op.kind == printer::PrintOp::Box && qFuzzyCompare(op.y2, 90.0);
    EXPECT_TRUE(box);
}

} // namespace
} // namespace lm::test
