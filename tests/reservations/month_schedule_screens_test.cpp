// The month screen and the day schedule driven through their widgets: the pending counts of the days, the
// chain to the schedule and back, the schedule's slots, its double-clicks, the day steps, the bulk check-in
// and its print.

#include "screen_fixture.h"

#include "controls/BusinessCalendarWidget.h"
#include "controls/ImDate.h"
#include "controls/Preview.h"
#include "reservations/ui/ReserveForm.h"
#include "reservations/ui/ScheduleForm.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace reservations;

// Today (the fixture's clock) is Monday 2024-06-03; Sundays are closing days.
class MonthAndSchedule : public ReserveScreenTest
{
protected:
    void SetUp() override
    {
        ReserveScreenTest::SetUp();
        holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1")});
    }
    ReserveMainForm* openMonth() { return open<ReserveMainForm>(QStringLiteral("ReserveMainForm")); }
    // The day schedule as the month screen opens it for `day`.
    ScheduleForm* openSchedule(const QDate& day)
    {
        ReserveHandover h;
        h.ReserveDate = day;
        return open<ScheduleForm>(Screen_Opening<ScreenId::ScheduleForm>(h));
    }
    static void doubleClickDay(BusinessCalendarWidget* c, const QDate& d)
    {
        const QPoint at = c->dayRect(d).center();
        QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }
};

TEST_F(MonthAndSchedule, PendingCountsOfTheDays)
{
    book(car(1), QDate(2024, 6, 5), QTime(9, 0));
    book(car(2), QDate(2024, 6, 5), QTime(9, 30));
    book(car(3), QDate(2024, 6, 5), QTime(10, 0), 1);
    book(car(4), QDate(2024, 6, 9), QTime(10, 0));
    book(car(5), QDate(2024, 7, 1), QTime(10, 0));
    ReserveMainForm* month = openMonth();
    ASSERT_TRUE(month);
    BusinessCalendarWidget* c = month->imCalendar1;
    EXPECT_EQ(c->firstShown(), QDate(2024, 6, 1));
    EXPECT_EQ(c->value(), QDate(2024, 6, 3));
    // Two waiting (the arrived one is not counted); a Sunday with one shows it, a Sunday without none; a
    // working day without reservations an empty panel; the second month is counted too.
    EXPECT_EQ(c->badge(QDate(2024, 6, 5)), std::optional<QString>(QStringLiteral("2")));
    EXPECT_EQ(c->badge(QDate(2024, 6, 9)), std::optional<QString>(QStringLiteral("1")));
    EXPECT_EQ(c->badge(QDate(2024, 6, 16)), std::nullopt);
    EXPECT_EQ(c->badge(QDate(2024, 6, 6)), std::optional<QString>(QString()));
    EXPECT_EQ(c->badge(QDate(2024, 7, 1)), std::optional<QString>(QStringLiteral("1")));
    // The next months are counted as they come into view.
    book(car(6), QDate(2024, 8, 2), QTime(10, 0));
    c->setFirstShown(QDate(2024, 7, 1));
    settle();
    EXPECT_EQ(c->badge(QDate(2024, 8, 2)), std::optional<QString>(QStringLiteral("1")));
    EXPECT_EQ(c->badge(QDate(2024, 6, 5)), std::nullopt);
}

TEST_F(MonthAndSchedule, AHolidayMovedFromItsSundaySaysSoOnTheMonthScreen)
{
    // 3 November 2024 is a Sunday: 文化の日 is held on Monday the 4th.
    holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1"),
             QStringLiteral("[国民の祝日]"), QStringLiteral("祝日数=2"), QStringLiteral("月日1=11/03"),
             QStringLiteral("祝日名1=文化の日"), QStringLiteral("月日2=11/23"),
             QStringLiteral("祝日名2=勤労感謝の日")});
    ReserveMainForm* month = openMonth();
    ASSERT_TRUE(month);
    BusinessCalendarWidget* c = month->imCalendar1;
    EXPECT_EQ(c->substituteHolidayText(), QStringLiteral("振替休日"));
    EXPECT_EQ(c->captionOf(QDate(2024, 11, 4)), QStringLiteral("文化の日\n振替休日"));
    EXPECT_EQ(c->captionOf(QDate(2024, 11, 3)), QString()) << "the Sunday itself carries no mark";
    EXPECT_EQ(c->captionOf(QDate(2024, 11, 23)), QStringLiteral("勤労感謝の日"))
        << "a Saturday holiday stays";
}

TEST_F(MonthAndSchedule, ADayToItsScheduleAndBack)
{
    book(car(1), QDate(2024, 6, 5), QTime(9, 0));
    book(car(2), QDate(2024, 6, 5), QTime(9, 10), 1);
    ReserveMainForm* month = openMonth();
    doubleClickDay(month->imCalendar1, QDate(2024, 6, 5));
    ScheduleForm* schedule = screen<ScheduleForm>();
    ASSERT_TRUE(schedule);
    EXPECT_FALSE(month->isEnabled()) << "the month screen waits, disabled and minimised";
    EXPECT_EQ(schedule->shownDate(), QDate(2024, 6, 5));
    const auto* model = schedule->TDBGrid1->model();
    EXPECT_EQ(model->rowCount(), 17);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("09時 00分"));
    EXPECT_EQ(model->index(0, 2).data().toString(), car(1));
    EXPECT_EQ(model->index(0, 3).data().toString(), QStringLiteral("★"));
    // A check-in elsewhere since: the day arrows reload it; a Sunday shows red.
    schedule->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    settle();
    EXPECT_EQ(schedule->shownDate(), QDate(2024, 6, 6));
    EXPECT_EQ(schedule->HScroll1->value(), 0);
    schedule->imDate1->setValue(QDate(2024, 6, 9));
    settle();
    EXPECT_EQ(schedule->imDate1->palette().color(QPalette::Base), QColor(255, 0, 0));
    schedule->imDate1->setValue(QDate(2024, 6, 3));
    EXPECT_EQ(schedule->imDate1->palette().color(QPalette::Base), QColor(0, 128, 0));
    // 中断 gives the month screen back, recounted.
    book(car(3), QDate(2024, 6, 6), QTime(11, 0));
    schedule->SSCommand1[3]->click();
    settle();
    EXPECT_FALSE(screen<ScheduleForm>());
    EXPECT_TRUE(month->isEnabled());
    EXPECT_EQ(month->imCalendar1->badge(QDate(2024, 6, 6)), std::optional<QString>(QStringLiteral("1")));
}

TEST_F(MonthAndSchedule, DoubleClicksInTheSchedule)
{
    for (int n = 1; n <= 5; ++n)
        book(car(n), QDate(2024, 6, 4), QTime(10, 0), n == 1 ? 1 : 0);
    ScheduleForm* schedule = openSchedule(QDate(2024, 6, 4));
    ASSERT_TRUE(schedule);
    // The full slot, an arrived vehicle, a free place.
    schedule->Schedule_GridDblClick(2, 0);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "10時00分の時間帯には既に 5台 の予約が入っています。\r\n別の時間帯を選択して下さい。"));
    schedule->Schedule_GridDblClick(2, 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車両は既に入庫処理済です。"));
    const int asked = int(prompter.asked.size());
    schedule->Schedule_GridDblClick(1, 4);
    EXPECT_EQ(prompter.asked.size(), asked);
    // A waiting vehicle opens its correction; closing it comes back to the schedule.
    schedule->Schedule_GridDblClick(2, 4);
    settle();
    ReserveForm* entry = screen<ReserveForm>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->entry().s.FormMode, 1);
    EXPECT_EQ(entry->entry().s.ReserveCarId, car(2));
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("予約車両情報"));
    entry->SSCommand1_Click(1);
    settle();
    ASSERT_TRUE(screen<ScheduleForm>());
    EXPECT_EQ(screen<ScheduleForm>()->shownDate(), QDate(2024, 6, 4));
    // The time cell of a slot with room opens a new reservation at that time.
    codeLists.cancel(QStringLiteral("支局名"));
    screen<ScheduleForm>()->Schedule_GridDblClick(4, 0);
    settle();
    entry = screen<ReserveForm>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->entry().f.imTime1, std::optional<QTime>(QTime(11, 0)));
    EXPECT_EQ(entry->entry().f.imDate1[kPlannedDay], QDate(2024, 6, 4));
}

TEST_F(MonthAndSchedule, BulkCheckInLeavesTheArrivedAndTakesTheFinalRow)
{
    book(car(1), QDate(2024, 6, 3), QTime(9, 0));
    book(car(2), QDate(2024, 6, 3), QTime(9, 0), 1);
    book(car(3), QDate(2024, 6, 3), QTime(18, 30));
    putOnBoard(car(1), 2, 1);
    ScheduleForm* schedule = openSchedule(QDate(2024, 6, 3));
    prompter.answer(AnsYes);
    schedule->SSCommand1_Click(0);
    settle();
    EXPECT_EQ(prompter.asked.last().title, QStringLiteral("入庫確認"));
    EXPECT_TRUE(prompter.asked.last().text.startsWith(
        QStringLiteral("今日の全ての予約車両の入庫処理を行ないます。")));
    const auto visit = [this](int n) {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT 入庫回数 FROM %T WHERE 車両ID = ?"), {RegNo_Convert(car(n), 1)});
    };
    EXPECT_EQ(visit(1).toInt(), 2) << "the job on the board stays as it was";
    EXPECT_TRUE(visit(2).isNull()) << "the arrived reservation is left alone";
    EXPECT_EQ(visit(3).toInt(), 1) << "the final row's reservation is checked in too";
    EXPECT_EQ(schedule->TDBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("★"));
    EXPECT_EQ(schedule->TDBGrid1->model()->index(16, 1).data().toString(), QStringLiteral("★"));
    // Another day asks with No as the default.
    schedule->imDate1->setValue(QDate(2024, 6, 4));
    prompter.answer(AnsNo);
    schedule->SSCommand1_Click(0);
    EXPECT_EQ(prompter.asked.last().buttons & 0x300, 256);
}

TEST_F(MonthAndSchedule, TheDayPrintsAndPreviews)
{
    for (int n = 1; n <= 12; ++n)
        book(car(n), QDate(2024, 6, 4), QTime(10, 0));
    ScheduleForm* schedule = openSchedule(QDate(2024, 6, 4));
    ASSERT_EQ(schedule->grid().rowCount(), 19);
    schedule->SSCommand1_Click(5);
    ASSERT_TRUE(schedule->preview);
    EXPECT_EQ(schedule->preview->shownPages().size(), 1);
    EXPECT_TRUE(schedule->preview->isVisible());
    schedule->Preview_PrevBtnClick(1); // one page only: nothing
    EXPECT_EQ(schedule->sched.PageNo, 1);
    schedule->Preview_PrevBtnClick(2);
    EXPECT_FALSE(schedule->preview->isVisible());
    // On paper: the confirmation, one PDF, and the schedule closes.
    schedule->SSCommand1_Click(4);
    settle();
    EXPECT_TRUE(titles().contains(QStringLiteral("日付別予約ｽｹｼﾞｭｰﾙ印字確認")));
    EXPECT_EQ(QDir(dataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(),
              1);
    EXPECT_FALSE(screen<ScheduleForm>());
}

} // namespace
} // namespace lm::test
