// The status list's commands as flows over its state, with no screen: the counts of a day, the check-in
// and the cancel of the chosen booking with their questions over a real 各種データ, a booking checked in on
// another workstation meanwhile left as it is, the period check, and the list on the PDF writer or a
// recording preview with its refusals.

#include "screen_fixture.h"

#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "reservations/reserve_checkin.h"
#include "reservations/reserve_list.h"
#include "settings/paper_sizes.h"
#include "store/job_db.h"

#include <QDir>

namespace lm::test
{
namespace reserve_list_flow_test
{

using namespace reservations;

// Today is Monday 2024-06-03.
// A command that leaves the screen open has it show its counts (and a list read again), the grid taking
// the focus when asked.
ReserveListOutcome shownAgain(bool focusList = false)
{
    ReserveListOutcome out;
    // The reload is expected even after a no or a refusal; the focus alone differs between the
    // outcomes that leave the screen open.
    out.request.reload = true;
    if (focusList)
        out.request.focus = Control<ReserveListControl>{ReserveListControl::TDBGrid1, 0};
    return out;
}

// Four bookings around Monday 3 June 2024: car 1 on Saturday the 1st, cars 2 and 3 on the day
// itself, car 5 on the 12th, and only car 2 with a loan car. Car 2 is booked first but for 15:00,
// car 3 for 9:30, so the day's list has car 3 in row 0 and car 2 in row 1. The tests pass these
// row indexes to the commands.
class ReserveListFlow : public ReserveScreenTest
{
protected:
    void SetUp() override
    {
        ReserveScreenTest::SetUp();
        HolidayIni_Read();
        book(car(1), QDate(2024, 6, 1), QTime(11, 0));
        book(car(2), QDate(2024, 6, 3), QTime(15, 0), 0, 1);
        book(car(3), QDate(2024, 6, 3), QTime(9, 30));
        book(car(5), QDate(2024, 6, 12), QTime(9, 0));
    }
    void TearDown() override
    {
        // The preview test turns the print target to a recorder that lives only inside that test;
        // going back to the printer target keeps this choice from reaching the next test.
        print::usePrinterTarget();
        ReserveScreenTest::TearDown();
    }
    // The state as the screen opens it on 3 June: the counts and the day's list shown.
    ReserveListScreen opened()
    {
        // The count comes first because the list is read with the CountSql of the same state. The
        // checks are EXPECT and not ASSERT, since a fatal assertion cannot be used in a function
        // that returns a value.
        ReserveListScreen s;
        EXPECT_TRUE(ReserveList_CountDay(s, QDate(2024, 6, 3), true, QDate(2024, 6, 3)));
        EXPECT_TRUE(ReserveList_ReadRows(s, s.CountSql[0]));
        s.shown = ListShown{0, s.CountSql[0]};
        s.shownCount = int(s.rows.size());
        return s;
    }
    static QStringList listed(const ReserveListScreen& s)
    {
        // A row is shortened to the last four characters of 車両No, trimmed, so car(3) is listed as
        // "3".
        QStringList out;
        for (const ReserveRow& r : s.rows)
            out << r.車両No.right(4).trimmed();
        return out;
    }
    int pdfCount() const
    {
        // QDir lists nothing for a folder that does not exist, so the count is 0 before a first
        // PDF is written.
        return int(
            QDir(dataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }
};

TEST_F(ReserveListFlow, TheCountsOfTheDayAndTheirCaptions)
{
    // Car 1 is left over from before the 3rd, cars 2 and 3 fall in the week of the 3rd to the 9th,
    // and car 5 on the 12th adds only to the month and the total. That gives 1, 2, 4 and 4, with
    // one loan car.
    const ReserveListScreen s = opened();
    EXPECT_EQ(listed(s), (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    // The day's own count is the list's; the others as counted: loan cars, month, all, week, left over.
    EXPECT_EQ((std::array<int, 5>{s.counts[5], s.counts[1], s.counts[2], s.counts[3], s.counts[4]}),
              (std::array<int, 5>{1, 4, 4, 2, 1}));
    EXPECT_EQ(s.captions[1], QStringLiteral("06年 06月"));
    EXPECT_EQ(s.captions[3], QStringLiteral("06月03日 ～ 06月09日"));
    EXPECT_EQ(s.captions[4], QStringLiteral("前日(06月02日)までの残"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ReserveListFlow, CheckInAsksAndReadsTheListAgainAndNoRowIsSaid)
{
    ReserveListScreen s = opened();
    prompter.answer(AnsNo);
    EXPECT_EQ(ReserveListFlow_CheckIn(s, 1), shownAgain());
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(2)), 0);

    prompter.answer(AnsYes);
    EXPECT_EQ(ReserveListFlow_CheckIn(s, 1), shownAgain());
    // The checked-in booking has left the list that was read again, so no row is current, which -1
    // stands for.
    EXPECT_EQ(std::pair(s.rowsRead, s.current), std::pair(true, -1));
    EXPECT_EQ(prompter.titledTexts().mid(0, 2),
              (QStringList{QStringLiteral("入庫(個別)|[") + car(2) +
                               QStringLiteral("] の入庫処理を行ないます。\rよろしいですか？"),
                           QStringLiteral("入庫(個別)|[") + car(2) +
                               QStringLiteral("] の入庫処理を行ないます。\rよろしいですか？")}));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(2)), 1);
    EXPECT_EQ(listed(s), QStringList{QStringLiteral("3")});
    EXPECT_EQ(s.shownCount, 1);
    EXPECT_EQ(s.counts[5], 0) << "the loan car went with the checked-in booking";

    prompter.asked.clear();
    EXPECT_EQ(ReserveListFlow_CheckIn(s, -1), shownAgain());
    EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("入庫(個別)|車両が選択されていません。")});
}

TEST_F(ReserveListFlow, ACancelKeepsTheHighlightAndLeavesABookingCheckedInMeanwhile)
{
    ReserveListScreen s = opened();
    prompter.answer(AnsNo);
    EXPECT_EQ(ReserveListFlow_Cancel(s, 1), shownAgain());
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(2)), 1);

    prompter.answer(AnsYes);
    EXPECT_EQ(ReserveListFlow_Cancel(s, 1), shownAgain());
    // Row 1 of two was cancelled and one row is left, so the highlight can only be on row 0; after
    // a check-in it is -1 instead.
    EXPECT_EQ(std::pair(s.rowsRead, s.current), std::pair(true, 0));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("[") + car(2) + QStringLiteral("] の予約を取消してよろしいですか。"));
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(2)), 0);
    EXPECT_EQ(listed(s), QStringList{QStringLiteral("3")});

    // Another workstation checks the vehicle in while the list still shows its booking.
    ASSERT_EQ(Reserve_CheckIn(car(3)), BookingStep::Done);
    AllDB_Close();
    prompter.asked.clear();
    prompter.answer(AnsYes);
    // The state was not read again after the check-in, so row 0 still offers car 3 and the
    // question is asked as usual. The arrival is found only when the cancel is carried out, hence
    // two prompts: the question, then the notice.
    EXPECT_EQ(ReserveListFlow_Cancel(s, 0), shownAgain());
    EXPECT_EQ(std::pair(s.rowsRead, s.current), std::pair(true, -1));
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[1].title, QStringLiteral("予約取消"));
    EXPECT_EQ(prompter.asked[1].text, BookingStep_Text(BookingStep::Arrived, car(3)));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(3)), 1) << "the check-in stays";
}

TEST_F(ReserveListFlow, APeriodEndsAfterItStarts)
{
    // A period needs an end later than its start: 5 June to 5 June is refused like a reversed pair
    // or an unset start, and 1 to 12 June is accepted.
    const struct {
        QDate from, to;
        bool period;
    } cases[] = {
        {QDate(2024, 6, 5), QDate(2024, 6, 5), false},
        {QDate(), QDate(2024, 6, 5), false},
        {QDate(2024, 6, 9), QDate(2024, 6, 5), false},
        {QDate(2024, 6, 1), QDate(2024, 6, 12), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString());
        prompter.asked.clear();
        EXPECT_EQ(ReserveList_CheckPeriod(c.from, c.to), c.period);
        EXPECT_EQ(prompter.titledTexts(),
                  c.period ? QStringList{}
                           : QStringList{QStringLiteral("期間設定エラー|期間が正しく設定されていません。")});
    }
}

TEST_F(ReserveListFlow, TheListPrintsAfterItsQuestionAndPreviewsItsFirstPage)
{
    ReserveListScreen s = opened();
    prompter.answer(AnsCancel);
    EXPECT_EQ(ReserveListFlow_Print(s, QStringLiteral("06月03日")), shownAgain(true));
    EXPECT_EQ(pdfCount(), 0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("入庫予定車両情報印字確認"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("現在表示されている入庫予定車両情報を印字します。\r")));

    prompter.answer(AnsOk);
    EXPECT_EQ(ReserveListFlow_Print(s, QStringLiteral("06月03日")), shownAgain());
    EXPECT_EQ(pdfCount(), 1);
    EXPECT_EQ(s.run.caption, QStringLiteral("06月03日"));
    EXPECT_EQ(s.run.count, 2);

    printer::RecordingDevice rec;
    // The preview calls this to set its target and choose the paper. The answer decides whether it
    // goes on: false closes the screen, as the last check of this test shows.
    const auto onRecorder = [&rec] {
        print::usePreviewTarget(rec);
        return ReserveList_SelectPaper();
    };
    prompter.asked.clear();
    EXPECT_EQ(ReserveListFlow_Preview(s, QStringLiteral("06月03日"), onRecorder), shownAgain());
    EXPECT_TRUE(prompter.asked.isEmpty()) << "a preview asks nothing";
    bool shown = false;
    for (const printer::PrintOp& op : rec.texts())
        shown = shown || op.text.contains(car(3).right(4).trimmed());
    EXPECT_TRUE(shown);
    EXPECT_EQ(ReserveListFlow_Preview(s, QString(), [] { return false; }), ReserveListOutcome::close())
        << "no paper for the preview closes the screen";
}

TEST_F(ReserveListFlow, NothingListedOrAPaperTooShortIsRefusedBeforeAnything)
{
    ReserveListScreen s = opened();
    // A height of 60 is enough to bring the refusal. It comes before the print question, so each
    // pass of the loop finds a single text.
    settings::paperSizeTbl()[22].Height = 60;
    for (bool preview : {false, true}) {
        prompter.asked.clear();
        const ReserveListOutcome out = preview ? ReserveListFlow_Preview(s, QString(), [] { return true; })
                                               : ReserveListFlow_Print(s, QString());
        EXPECT_EQ(out, shownAgain(true));
        EXPECT_EQ(
            prompter.titledTexts(),
            QStringList{QStringLiteral("入庫予定車両情報印字|予約情報の用紙が短いため印字できません。")});
    }
    // The paper is still too short, yet the message is now about missing vehicles, so the empty
    // list is tested before the paper. The two rows are still in s.rows; the refusal goes by
    // shownCount.
    s.shownCount = 0;
    prompter.asked.clear();
    EXPECT_EQ(ReserveListFlow_Print(s, QString()), shownAgain(true));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("入庫予定車両情報印字|入庫予定車両がないため印字できません。")});
    EXPECT_EQ(pdfCount(), 0);
}

} // namespace reserve_list_flow_test
} // namespace lm::test
