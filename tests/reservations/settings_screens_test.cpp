// The reservation settings and the annual calendar driven through their widgets: the closing rules, company
// and national holidays picked on the calendar, a deletion, 定休日の取消, the name lists, the schedule, and
// the way between the settings, the annual calendar and the month screen.

#include "screen_fixture.h"

#include "controls/BusinessCalendarWidget.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "platform/ini/ini_file.h"
#include "reservations/ui/CalendarForm.h"
#include "reservations/ui/HolidaySetForm.h"
#include "support/gui/leave_cases.h"
#include "support/gui/typing.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace reservations;

class SettingsScreen : public ReserveScreenTest
{
protected:
    void SetUp() override
    {
        ReserveScreenTest::SetUp();
        holiday({QStringLiteral("[年度開始]"), QStringLiteral("開始月=4"), QStringLiteral("[会社の休日名]"),
                 QStringLiteral("休日名数=1"), QStringLiteral("休日名1=夏季休暇"),
                 QStringLiteral("[国民の祝日名]"), QStringLiteral("祝日名数=1"),
                 QStringLiteral("祝日名1=元日")});
    }
    HolidaySetForm* openSettings() { return open<HolidaySetForm>(QStringLiteral("HolidaySetForm")); }
    QString value(const QString& section, const QString& key) const
    {
        return ini::GetPrivateProfileString(section, key, QStringLiteral("<none>"), files.file());
    }
    static void clickDay(BusinessCalendarWidget* c, const QDate& d)
    {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->dayRect(d).center());
    }
    static QString gridCell(QTableWidget* g, int row, int col)
    {
        return g->item(row, col) ? g->item(row, col)->text() : QString();
    }
};

TEST_F(SettingsScreen, TheFiscalYearAndARule)
{
    HolidaySetForm* s = openSettings();
    ASSERT_TRUE(s);
    // Today is 2024-06-03; the fiscal year from April shows April 2024 to March 2025.
    EXPECT_EQ(s->imCalendar1->firstShown(), QDate(2024, 4, 1));
    EXPECT_EQ(s->imCalendar1->lastSelectable(), QDate(2025, 3, 31));
    EXPECT_EQ(s->imCalendar1->value(), QDate(2024, 6, 3));
    EXPECT_TRUE(s->imCalendar1->multiSelect()) << "company holidays take several days";
    s->CSComboBox1[0]->setCurrentIndex(1);
    for (QCheckBox* c : s->SSCheck1)
        c->setChecked(true);
    s->SSCommand1[0]->click();
    EXPECT_EQ(value(QStringLiteral("定休日①"), QStringLiteral("週")), QStringLiteral("-1"));
    EXPECT_EQ(s->imCalendar1->weekRest(1), -1);
    EXPECT_TRUE(s->imCalendar1->isWeekRest(QDate(2024, 6, 30)));
    // （なし） changes nothing.
    const QByteArray before = readFile(files.file());
    s->CSComboBox1[1]->setCurrentIndex(0);
    s->SSCommand1[1]->click();
    EXPECT_EQ(readFile(files.file()), before);
}

// A new fiscal start month is written and the calendar shows the new fiscal year, the day shown kept inside
// it; the calendar takes the focus either way.
TEST_F(SettingsScreen, ANewFiscalStartShowsItsYearKeepingTheDayInside)
{
    HolidaySetForm* s = openSettings();
    s->show();
    s->activateWindow();
    ASSERT_EQ(s->imCalendar1->value(), QDate(2024, 6, 3));
    s->CSComboBox3->setFocus();
    s->CSComboBox3->setCurrentIndex(0); // January
    EXPECT_EQ(value(QStringLiteral("年度開始"), QStringLiteral("開始月")), QStringLiteral("1"));
    EXPECT_EQ(s->imCalendar1->firstShown(), QDate(2024, 1, 1));
    EXPECT_EQ(s->imCalendar1->lastSelectable(), QDate(2024, 12, 31));
    EXPECT_EQ(s->imCalendar1->value(), QDate(2024, 6, 3));
    EXPECT_EQ(s->focusWidget(), s->imCalendar1);
    s->CSComboBox3->setFocus();
    s->CSComboBox3->setCurrentIndex(6); // July: 3 June lies before the year
    EXPECT_EQ(value(QStringLiteral("年度開始"), QStringLiteral("開始月")), QStringLiteral("7"));
    EXPECT_EQ(s->imCalendar1->firstShown(), QDate(2024, 7, 1));
    EXPECT_EQ(s->imCalendar1->lastSelectable(), QDate(2025, 6, 30));
    EXPECT_EQ(s->imCalendar1->value(), QDate(2024, 7, 1));
    EXPECT_EQ(s->focusWidget(), s->imCalendar1);
}

TEST_F(SettingsScreen, CompanyHolidaysOnThreeDaysADeletionAndAClosingDayCancelled)
{
    HolidaySetForm* s = openSettings();
    s->CSComboBox1[2]->setCurrentIndex(0);
    for (int d : {13, 14, 15})
        clickDay(s->imCalendar1, QDate(2024, 8, d));
    EXPECT_EQ(s->imCalendar1->selection().size(), 3);
    s->SSCommand1[4]->click();
    const HolidaySettings& h = holidaySettings();
    ASSERT_EQ(h.CompanyHolidayCount(), 3);
    EXPECT_EQ(h.CompanyHolidays[2].name, QStringLiteral("夏季休暇-3"));
    EXPECT_EQ(gridCell(s->TDBGrid1[0], 0, 1), QStringLiteral("夏季休暇"));
    EXPECT_EQ(gridCell(s->TDBGrid1[0], 2, 0), QStringLiteral("08/15"));
    EXPECT_EQ(s->imCalendar1->stylesOf(QDate(2024, 8, 14)), QStringList{QStringLiteral("CH")});
    EXPECT_EQ(s->imCalendar1->captionOf(QDate(2024, 8, 14)), QStringLiteral("夏季休暇"));
    EXPECT_TRUE(s->imCalendar1->selection().isEmpty());
    // Deleting the middle day keeps its keys, empty.
    s->TDBGrid1[0]->setCurrentCell(1, 1);
    s->SSCommand1[3]->click();
    EXPECT_EQ(h.CompanyHolidayCount(), 2);
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("月日2")), QString());
    EXPECT_EQ(gridCell(s->TDBGrid1[0], 1, 0), QStringLiteral("08/15"));
    EXPECT_TRUE(s->imCalendar1->stylesOf(QDate(2024, 8, 14)).isEmpty());
    // Sundays are closing days: a Sunday and a Monday picked, only the Sunday becomes a business day.
    s->CSComboBox1[0]->setCurrentIndex(1);
    for (QCheckBox* c : s->SSCheck1)
        c->setChecked(true);
    s->SSCommand1[0]->click();
    clickDay(s->imCalendar1, QDate(2024, 6, 9));
    clickDay(s->imCalendar1, QDate(2024, 6, 10));
    s->SSCommand1[5]->click();
    ASSERT_EQ(h.SpecialBusinessDayCount(), 1);
    EXPECT_EQ(h.SpecialBusinessDays[0].monthDay, QStringLiteral("06/09"));
    EXPECT_EQ(s->imCalendar1->stylesOf(QDate(2024, 6, 9)), QStringList{QStringLiteral("HW")});
}

// A delete refused over a row another workstation renamed shows the list and the calendar as the file holds
// them now.
TEST_F(SettingsScreen, ARefusedDeleteShowsTheRowsAsTheFileHoldsThemNow)
{
    HolidaySetForm* s = openSettings();
    s->CSComboBox1[2]->setCurrentIndex(0);
    for (int d : {13, 14})
        clickDay(s->imCalendar1, QDate(2024, 8, d));
    s->SSCommand1[4]->click();
    ASSERT_EQ(holidaySettings().CompanyHolidayCount(), 2);
    ASSERT_EQ(gridCell(s->TDBGrid1[0], 0, 1), QStringLiteral("夏季休暇"));
    ASSERT_TRUE(ini::WriteProfileKeys(
        {{QStringLiteral("会社の休日"), QStringLiteral("休日名1"), QStringLiteral("夏期休業-1")}},
        files.file()));
    s->TDBGrid1[0]->setCurrentCell(0, 1);
    s->SSCommand1[3]->click();
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("休日名【夏期休業-1】")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(holidaySettings().CompanyHolidayCount(), 2) << "nothing deleted";
    EXPECT_EQ(gridCell(s->TDBGrid1[0], 0, 1), QStringLiteral("夏期休業"));
    EXPECT_EQ(s->imCalendar1->captionOf(QDate(2024, 8, 13)), QStringLiteral("夏期休業"));
}

TEST_F(SettingsScreen, NationalHolidaysOneDayAtATime)
{
    HolidaySetForm* s = openSettings();
    s->CSComboBox2->setCurrentIndex(1);
    EXPECT_FALSE(s->imCalendar1->multiSelect());
    EXPECT_EQ(s->CSComboBox1[2]->count(), 1);
    s->CSComboBox1[2]->setCurrentIndex(0);
    clickDay(s->imCalendar1, QDate(2024, 11, 3));
    s->SSCommand1[4]->click();
    EXPECT_EQ(value(QStringLiteral("国民の祝日"), QStringLiteral("月日1")), QStringLiteral("11/03"));
    // 3 November 2024 is a Sunday: the Monday is marked.
    EXPECT_EQ(s->imCalendar1->stylesOf(QDate(2024, 11, 4)), QStringList{QStringLiteral("NH")});
    s->SSCommand1[4]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("｢元日｣は既に登録されています。"));
}

TEST_F(SettingsScreen, NamesAndTheSchedule)
{
    HolidaySetForm* s = openSettings();
    s->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(gridCell(s->TDBGrid1[1], 0, 0), QStringLiteral("夏季休暇"));
    s->imText1->setText(QStringLiteral("創立記念日"));
    s->SSCommand2[1]->click();
    s->imText1->setText(QStringLiteral("創立記念日"));
    s->SSCommand2[1]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("会社の休日名の追加"));
    EXPECT_TRUE(s->imText1->text().isEmpty());
    EXPECT_EQ(gridCell(s->TDBGrid1[1], 1, 0), QStringLiteral("創立記念日"));
    s->SSCommand2[4]->click();
    EXPECT_EQ(value(QStringLiteral("会社の休日名"), QStringLiteral("休日名2")), QStringLiteral("創立記念日"));
    EXPECT_EQ(value(QStringLiteral("会社の休日名"), QStringLiteral("休日名数")), QStringLiteral("2"));
    // A name added but not registered is gone after a visit to the first tab.
    s->imText1->setText(QStringLiteral("臨時休業"));
    s->SSCommand2[3]->click();
    s->SSTab1->setCurrentIndex(0);
    s->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(gridCell(s->TDBGrid1[2], 1, 0), QString());
    // The schedule: 45 minutes and 3 cars; 0 minutes refused.
    s->ImNumber1[0]->setValue(45);
    s->ImNumber1[1]->setValue(3);
    s->SSCommand2[5]->click();
    EXPECT_EQ(value(QStringLiteral("予約スケジュール"), QStringLiteral("時間間隔")), QStringLiteral("45"));
    EXPECT_EQ(value(QStringLiteral("予約スケジュール"), QStringLiteral("予約台数")), QStringLiteral("3"));
    EXPECT_EQ(holidaySettings().ReserveInterval, 45);
    s->ImNumber1[0]->setValue(0);
    s->SSCommand2[5]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約スケジュール時刻設定"));
    EXPECT_EQ(value(QStringLiteral("予約スケジュール"), QStringLiteral("時間間隔")), QStringLiteral("45"));
}

TEST_F(SettingsScreen, TheAnnualCalendarAndTheWayBack)
{
    ReserveMainForm* month = open<ReserveMainForm>(QStringLiteral("ReserveMainForm"));
    month->SSCommand1[2]->click();
    settle();
    HolidaySetForm* s = screen<HolidaySetForm>();
    ASSERT_TRUE(s);
    EXPECT_FALSE(month->isEnabled());
    s->SSCommand4[0]->click();
    settle();
    CalendarForm* annual = screen<CalendarForm>();
    ASSERT_TRUE(annual);
    EXPECT_EQ(annual->imCalendar1->firstShown(), QDate(2024, 4, 1));
    EXPECT_EQ(annual->imCalendar1->value(), QDate(2024, 6, 3));
    annual->SSCommand1->click();
    settle();
    s = screen<HolidaySetForm>();
    ASSERT_TRUE(s);
    // Clearing the calendar shows the annual calendar; closing the settings gives the month screen back with
    // the calendar drawn anew.
    prompter.answer(AnsYes);
    s->SSCommand4[1]->click();
    settle();
    EXPECT_EQ(prompter.asked.last().title, QStringLiteral("カレンダーのクリア"));
    ASSERT_TRUE(screen<CalendarForm>());
    screen<CalendarForm>()->SSCommand1->click();
    settle();
    holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=4"), QStringLiteral("週=-1")});
    screen<HolidaySetForm>()->SSCommand4[2]->click();
    settle();
    EXPECT_TRUE(month->isEnabled());
    EXPECT_EQ(month->imCalendar1->weekRest(4), -1);
}

class HolidaySetLeaveTest : public SettingsScreen, public ::testing::WithParamInterface<LeaveCase>
{
};

// A holiday name added to the company list, registered or not, and the screen left with 閉じる or its
// window's close box.
TEST_P(HolidaySetLeaveTest, AnAddedNameIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    QPointer<HolidaySetForm> s = openSettings();
    ASSERT_TRUE(s);
    s->SSTab1->setCurrentIndex(1);
    // A list row chosen is no entry.
    s->TDBGrid1[1]->setCurrentCell(0, 0);
    if (c.typed) {
        s->imText1->setFocus();
        typeText(s->imText1, QStringLiteral("創立記念日"));
        s->SSCommand2[1]->click();
        ASSERT_EQ(gridCell(s->TDBGrid1[1], 1, 0), QStringLiteral("創立記念日"));
    }
    if (c.stored)
        s->SSCommand2[4]->click();
    prompter.asked.clear();
    prompter.answer(c.answer);
    auto* frame = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    leaveScreen(c, frame ? static_cast<QWidget*>(frame) : s.data(), s->SSCommand4[2]);
    settle();
    EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
    EXPECT_EQ(s && s->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(gridCell(s->TDBGrid1[1], 1, 0), QStringLiteral("創立記念日")) << "what was added is kept";
    }
    EXPECT_EQ(value(QStringLiteral("会社の休日名"), QStringLiteral("休日名2")),
              c.stored ? QStringLiteral("創立記念日") : QStringLiteral("<none>"));
}

INSTANTIATE_TEST_SUITE_P(Leaves, HolidaySetLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()),
                         leaveCaseName);

// A schedule typed and not registered asks, and so does クリア, before it clears anything.
TEST_F(SettingsScreen, ATypedScheduleAsksBeforeTheCalendarIsCleared)
{
    QPointer<HolidaySetForm> s = openSettings();
    ASSERT_TRUE(s);
    const QByteArray before = readFile(files.file());
    s->SSTab1->setCurrentIndex(1);
    s->ImNumber1[0]->setFocus();
    s->ImNumber1[0]->selectAll();
    QTest::keyClicks(s->ImNumber1[0], QStringLiteral("45"));
    prompter.asked.clear();
    prompter.answer(AnsNo);
    s->SSCommand4[1]->click();
    settle();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion()) << "asked first, and no clears nothing";
    EXPECT_EQ(readFile(files.file()), before);
    EXPECT_TRUE(s && s->isVisible());
}

} // namespace
} // namespace lm::test
