/*
 * Drives BusinessCalendarWidget over dates in 2024 and checks what it reports. Each test builds
 * its own widget and calls setFirstShown early, because dayRect is valid for a day in the months
 * shown and the mouse clicks aim at the centres of those rectangles. Signal spies are set up after
 * that call, so they count the steps under test.
 */
#include "controls/BusinessCalendarWidget.h"
#include "platform/env/env.h"
#include "support/test_env.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace lm::test
{
namespace
{

class CalendarWidget : public TestEnv
{
};

TEST_F(CalendarWidget, DaysSitInTheirWeekdayColumns)
{
    BusinessCalendarWidget c(2, true);
    c.setFirstShown(QDate(2024, 6, 1)); // June 2024 begins on a Saturday
    const QRect first = c.dayRect(QDate(2024, 6, 1)), second = c.dayRect(QDate(2024, 6, 2));
    EXPECT_GT(first.left(), second.left()) << "day 1 in column 7, day 2 in column 1 of the next row";
    EXPECT_GT(second.top(), first.top());
    EXPECT_EQ(c.dateAt(second.center()), QDate(2024, 6, 2));
    EXPECT_TRUE(c.dayRect(QDate(2024, 7, 31)).isValid());
    EXPECT_FALSE(c.dayRect(QDate(2024, 8, 1)).isValid());
    EXPECT_EQ(c.lastShown(), QDate(2024, 7, 31));
}

TEST_F(CalendarWidget, GroupsCaptionsAndWeeklyRests)
{
    BusinessCalendarWidget c(1, false);
    c.setFirstShown(QDate(2024, 6, 1));
    c.addStyle(QStringLiteral("HW"), QStringLiteral("臨時営業日"), Qt::black);
    c.addStyle(QStringLiteral("NH"), QStringLiteral("国民の祝日"), Qt::red);
    c.addDay(QStringLiteral("NH"), {QDate(2024, 6, 5), QStringLiteral("記念日"), QStringLiteral("記念日")});
    c.addDay(QStringLiteral("HW"), {QDate(2024, 6, 5), QStringLiteral("臨時-1"), QStringLiteral("臨時")});
    // The order of the captions follows addStyle, not addDay: HW was added first as a style, so
    // its caption leads although the NH day went in earlier.
    EXPECT_EQ(c.captionOf(QDate(2024, 6, 5)), QStringLiteral("臨時\n記念日"));
    EXPECT_EQ(c.stylesOf(QDate(2024, 6, 5)), (QStringList{QStringLiteral("HW"), QStringLiteral("NH")}));
    c.removeDay(QStringLiteral("NH"), 1);
    EXPECT_EQ(c.stylesOf(QDate(2024, 6, 5)), QStringList{QStringLiteral("HW")});
    // Second and fourth Saturdays.
    c.setWeekRest(7, 2 | 8);
    // Bit n-1 stands for the nth such weekday of the month. June 2024 has its Saturdays on 1, 8,
    // 15, 22 and 29, so 2 and 8 pick the 8th and the 22nd.
    EXPECT_FALSE(c.isWeekRest(QDate(2024, 6, 1)));
    EXPECT_TRUE(c.isWeekRest(QDate(2024, 6, 8)));
    EXPECT_TRUE(c.isWeekRest(QDate(2024, 6, 22)));
    // -1 sets every bit, so even a fifth Sunday, the 30th, is a rest.
    c.setWeekRest(1, -1);
    EXPECT_TRUE(c.isWeekRest(QDate(2024, 6, 30)));
}

TEST_F(CalendarWidget, OneDayOrSeveralInClickOrder)
{
    BusinessCalendarWidget c(1, false);
    c.setFirstShown(QDate(2024, 6, 1));
    c.setRange(QDate(2024, 6, 2), QDate(2024, 6, 30));
    QSignalSpy clicked(&c, &BusinessCalendarWidget::dayClicked);
    QSignalSpy doubled(&c, &BusinessCalendarWidget::dayDoubleClicked);
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, c.dayRect(QDate(2024, 6, 10)).center());
    EXPECT_EQ(c.value(), QDate(2024, 6, 10));
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, c.dayRect(QDate(2024, 6, 1)).center());
    EXPECT_EQ(c.value(), QDate(2024, 6, 10)) << "outside the range";
    c.setMultiSelect(true);
    // The second click on 12 takes it out again, leaving 20 and 15 in click order; the 10 chosen
    // before is not carried over.
    for (int d : {20, 12, 15, 12})
        QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, c.dayRect(QDate(2024, 6, d)).center());
    EXPECT_EQ(c.selection(), (QVector<QDate>{QDate(2024, 6, 20), QDate(2024, 6, 15)}));
    // One click on the 10th and four in multi-select; the click on the 1st, outside the range,
    // sends no signal.
    EXPECT_EQ(clicked.count(), 5);
    QTest::mouseDClick(&c, Qt::LeftButton, Qt::NoModifier, c.dayRect(QDate(2024, 6, 3)).center());
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toDate(), QDate(2024, 6, 3));
}

TEST_F(CalendarWidget, TheMonthsFollowTheValueAndTheArrows)
{
    BusinessCalendarWidget c(2, true);
    c.setFirstShown(QDate(2024, 6, 1));
    QSignalSpy months(&c, &BusinessCalendarWidget::monthsChanged);
    c.setValue(QDate(2024, 7, 15));
    EXPECT_EQ(months.count(), 0) << "July is shown already";
    c.setValue(QDate(2024, 9, 2));
    EXPECT_EQ(c.firstShown(), QDate(2024, 9, 1));
    // The arrow moves by one month, September to October, although two are shown.
    c.findChild<QToolButton*>(QStringLiteral("nextMonth"))->click();
    EXPECT_EQ(c.firstShown(), QDate(2024, 10, 1));
    ASSERT_EQ(months.count(), 2);
    EXPECT_EQ(months.last().at(0).toDate(), QDate(2024, 10, 1));
    c.setBadge(QDate(2024, 10, 3), QStringLiteral("2"));
    // An empty badge is still a badge; only std::nullopt takes one away.
    c.setBadge(QDate(2024, 10, 4), QString());
    EXPECT_EQ(c.badge(QDate(2024, 10, 3)), std::optional<QString>(QStringLiteral("2")));
    EXPECT_EQ(c.badge(QDate(2024, 10, 4)), std::optional<QString>(QString()));
    c.setBadge(QDate(2024, 10, 3), std::nullopt);
    EXPECT_EQ(c.badge(QDate(2024, 10, 3)), std::nullopt);
}

} // namespace
} // namespace lm::test
