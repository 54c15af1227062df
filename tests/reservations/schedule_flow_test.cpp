// The day schedule's commands as flows over its state, with no screen: a day read from a real 各種データ,
// the double-clicks on a full slot, an arrived vehicle, a waiting booking and a free place, the bulk
// check-in with its question, and the day on the PDF writer or a recording preview.

#include "screen_fixture.h"

#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "reservations/schedule_screen.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QDir>

namespace lm::test
{
namespace schedule_flow_test
{

using namespace reservations;

// Today (the fixture's clock) is Monday 2024-06-03; Sundays are closing days.
class ScheduleFlow : public ReserveScreenTest
{
protected:
    // The closing rule is written after the base fixture has built the work area. Weekday 1 with
    // week -1 closes Sunday in every week; the days read below, 3 and 4 June 2024, are a Monday
    // and a Tuesday, so both are open.
    void SetUp() override
    {
        ReserveScreenTest::SetUp();
        holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1")});
    }
    // The print target goes back to the printer before the base closes its windows: the preview
    // test points it at a recording device local to its body, which no longer exists by the time
    // this runs.
    void TearDown() override
    {
        print::usePrinterTarget();
        ReserveScreenTest::TearDown();
    }
    // Reads a day into a fresh state, so ReturnTo and the handover start at their defaults. A
    // failed read is reported without ending the test, since a function that returns a value
    // cannot use ASSERT.
    ScheduleScreen read(const QDate& day)
    {
        ScheduleScreen s;
        EXPECT_TRUE(Schedule_Read(s, day));
        return s;
    }
    // Counts the PDF files directly in the data folder's PDF directory; a directory not yet
    // created counts as 0.
    int pdfCount() const
    {
        return int(
            QDir(dataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }
};

// Row and column pick the meaning of a double-click. Row 2 is the 10:00 slot and row 4 the 11:00
// one, so a row is half an hour. Column 0 stands for the slot itself, the columns after it for its
// bookings.
TEST_F(ScheduleFlow, ADoubleClickSaysAFullSlotOrAnArrivalAndOpensABookingOrANewOne)
{
    // Five bookings fill the 10:00 slot, and the first is stored as already arrived, which gives
    // one row both a full slot and an arrival to click.
    for (int n = 1; n <= 5; ++n)
        book(car(n), QDate(2024, 6, 4), QTime(10, 0), n == 1 ? 1 : 0);
    const QDate day(2024, 6, 4);
    ScheduleScreen s = read(day);
    // An empty title means that no message is expected: a place without a booking right of column
    // 0 is ignored.
    const struct {
        const char* name;
        int row, column;
        QString title, text;
    } said[] = {
        {"the full slot", 2, 0, QStringLiteral("予約受付"),
         QStringLiteral(
             "10時00分の時間帯には既に 5台 の予約が入っています。\r\n別の時間帯を選択して下さい。")},
        {"an arrived vehicle", 2, 1, QStringLiteral("車両選択"),
         QStringLiteral("この車両は既に入庫処理済です。")},
        {"an empty place of a slot", 1, 4, QString(), QString()},
    };
    for (const auto& c : said) {
        SCOPED_TRACE(c.name);
        // The whole list of messages is compared below, so those of the case before must go first.
        prompter.asked.clear();
        EXPECT_EQ(ScheduleFlow_Pick(s, c.row, c.column, day), ScheduleOutcome{});
        EXPECT_EQ(prompter.titledTexts(),
                  c.title.isEmpty() ? QStringList{} : QStringList{c.title + u'|' + c.text});
        // A click that opens nothing must leave the destination as it was.
        EXPECT_EQ(s.ReturnTo, ScheduleReturn::Month);
    }

    // Column 4 is the second booking of the row, not the fourth: column 1 met car 1, and this one
    // hands over car 2 for correction.
    EXPECT_EQ(ScheduleFlow_Pick(s, 2, 4, day), ScheduleOutcome{.outcome = ScreenOutcome<>::close()});
    EXPECT_EQ(s.ReturnTo, ScheduleReturn::Entry);
    EXPECT_EQ(s.handover.Entry, EntryMode::Correct);
    EXPECT_EQ(s.handover.ReserveCarId, car(2));
    EXPECT_EQ(s.handover.ReserveFormCaller, EntryCaller::Schedule);
    EXPECT_EQ(s.handover.ReserveDate, day);

    // Puts back the destination the last pick changed, so the next one starts from the same state.
    s.ReturnTo = ScheduleReturn::Month;
    // The same column 0 that was refused at row 2 starts a new booking here, because the slot is
    // free. Its time comes from the row: 10:00 plus two half hours is 11:00.
    EXPECT_EQ(ScheduleFlow_Pick(s, 4, 0, day), ScheduleOutcome{.outcome = ScreenOutcome<>::close()});
    EXPECT_EQ(s.handover.Entry, EntryMode::New);
    EXPECT_EQ(s.handover.ReserveTime, QTime(11, 0));
}

// The index table shows whether a vehicle was checked in: one row for its number once it was, none
// before.
TEST_F(ScheduleFlow, TheBulkCheckInAsksThenChecksInAndTheGridIsReadAgain)
{
    book(car(1), QDate(2024, 6, 3), QTime(9, 0));
    book(car(2), QDate(2024, 6, 3), QTime(9, 0), 1);
    ScheduleScreen s = read(QDate(2024, 6, 3));
    prompter.answer(AnsNo);
    EXPECT_EQ(ScheduleFlow_CheckInAll(s, QDate(2024, 6, 3)), ScheduleOutcome{});
    EXPECT_EQ(prompter.last().title, QStringLiteral("入庫確認"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("今日の全ての予約車両の入庫処理を行ないます。\r\nよろしいですか？"));
    // The masked bits hold the default button: 0 leaves it on Yes for today's bookings, 256 moves
    // it to No.
    EXPECT_EQ(prompter.last().buttons & 0x300, 0);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(1)), 0);

    prompter.answer(AnsYes);
    // The refill flag tells the caller to read the grid again; the schedule itself stays open.
    EXPECT_EQ(ScheduleFlow_CheckInAll(s, QDate(2024, 6, 3)), ScheduleOutcome{.refill = true});
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(1)), 1);
    // Car 2 was booked as arrived without an index row, so a row here would mean it had been
    // checked in a second time.
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(2)), 0) << "the arrived one is left";

    prompter.answer(AnsNo);
    // The state still holds 3 June; the day passed in is what changes the question.
    EXPECT_EQ(ScheduleFlow_CheckInAll(s, QDate(2024, 6, 4)), ScheduleOutcome{});
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("表示されている日付は今日の日付と違います。\r\n入庫処理(一括)を行ないますか？"));
    EXPECT_EQ(prompter.last().buttons & 0x300, 256) << "another day asks with No as the default";
}

// Preview and print share one state but differ in their ending: a preview that gets its paper
// stays on the schedule, a finished print closes it.
TEST_F(ScheduleFlow, TheDayPrintsAfterItsQuestionAndPreviewsItsFirstPage)
{
    for (int n = 1; n <= 3; ++n)
        book(car(n), QDate(2024, 6, 4), QTime(10, 0));
    ScheduleScreen s = read(QDate(2024, 6, 4));
    // The date as printed, in the Japanese era: 2024 is year 6 of Reiwa (2024 - 2018).
    const QString dateText = QStringLiteral("R06年06月04日");

    printer::RecordingDevice rec;
    // The callback chooses the target and then the paper, and its result decides whether the
    // preview goes ahead.
    EXPECT_EQ(ScheduleFlow_Preview(s, dateText,
                                   [&rec] {
                                       print::usePreviewTarget(rec);
                                       return Schedule_SelectPaper();
                                   }),
              ScheduleOutcome{});
    EXPECT_EQ(s.PageNo, 1);
    bool dated = false;
    for (const printer::PrintOp& op : rec.texts())
        dated = dated || op.text.contains(dateText);
    EXPECT_TRUE(dated);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Without this the print further down would go to the recording device and leave no PDF to
    // count.
    print::usePrinterTarget();
    // Month is the default, so another value is set first to show that the flow itself writes
    // Month.
    s.ReturnTo = ScheduleReturn::StatusList;
    EXPECT_EQ(ScheduleFlow_Preview(s, dateText, [] { return false; }),
              ScheduleOutcome{.outcome = ScreenOutcome<>::close()});
    EXPECT_EQ(s.ReturnTo, ScheduleReturn::Month) << "no paper for the preview ends the schedule";

    // Set again for the opposite reason: a cancelled print must leave the destination untouched.
    s.ReturnTo = ScheduleReturn::StatusList;
    prompter.answer(AnsCancel);
    EXPECT_EQ(ScheduleFlow_Print(s, dateText), ScheduleOutcome{});
    EXPECT_EQ(s.ReturnTo, ScheduleReturn::StatusList);
    EXPECT_EQ(pdfCount(), 0);
    // One entry in the list also shows that neither preview asked anything.
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{
                  QStringLiteral("日付別予約ｽｹｼﾞｭｰﾙ印字確認|") + dateText +
                  QStringLiteral(
                      "の日付別予約ｽｹｼﾞｭｰﾙを印字します。\r\nﾌﾟﾘﾝﾀにA4用紙をｾｯﾄし印字可状態にして下さい。")});

    prompter.answer(AnsOk);
    EXPECT_EQ(ScheduleFlow_Print(s, dateText), ScheduleOutcome{.outcome = ScreenOutcome<>::close()});
    EXPECT_EQ(pdfCount(), 1);
    EXPECT_EQ(s.ReturnTo, ScheduleReturn::Month);
}

// 予約入力, 予約状況 and 戻る close the schedule; closing opens the booking of the day shown, the day's
// status list, or gives the month calendar back, each handed the day without the list shown before.
TEST_F(ScheduleFlow, EachLeavingCommandClosesAndTheClosingGoesWhereItSaid)
{
    // A row without a screen to open is the way back to the month calendar.
    const QDate day(2024, 6, 5);
    const struct {
        int index;
        std::optional<ScreenId> opens;
        EntryMode entry;
        bool listFromSchedule;
    } cases[] = {
        {1, ScreenId::ReserveForm, EntryMode::New, false},
        {2, ScreenId::ReserveListForm, EntryMode{}, true},
        {3, std::nullopt, EntryMode{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ScheduleScreen s;
        // Both values are leftovers that leaving must replace: a destination kept as Entry would
        // open the booking form for commands 2 and 3, and a kept list would be handed on.
        s.ReturnTo = ScheduleReturn::Entry;
        s.handover.ListRestore = ListShown{};
        EXPECT_EQ(ScheduleFlow_Leave(s, c.index, day), ScheduleOutcome{.outcome = ScreenOutcome<>::close()});
        // Leaving only records the destination in the state; this call turns it into the screen to
        // open and its handover, so it has to come second.
        const ScheduleClosing closing = Schedule_Closing(s);
        EXPECT_EQ(closing.opens ? std::optional(closing.opens->id()) : std::nullopt, c.opens);
        EXPECT_FALSE(closing.handover.ListRestore.has_value());
        EXPECT_EQ(closing.handover.Entry, c.entry);
        EXPECT_EQ(closing.handover.ListFromSchedule, c.listFromSchedule);
        // The day is checked where a screen opens to receive it.
        if (c.opens) {
            EXPECT_EQ(closing.handover.ReserveDate, day);
        }
        if (c.index == 1) {
            EXPECT_EQ(closing.handover.ReserveFormCaller, EntryCaller::Schedule);
        }
    }
}

} // namespace schedule_flow_test
} // namespace lm::test
