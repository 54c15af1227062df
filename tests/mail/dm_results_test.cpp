// The direct-mail result values: the count message, the due dates of each kind, a vehicle's part
// schedule from its service row, and the mail state bits.

#include "mail/dm_results.h"

#include <gtest/gtest.h>

namespace lm::mail
{
namespace
{

// Gives the day at midnight, so the dates below differ only by calendar day and the month tests
// are not touched by a time of day.
QDateTime resultDay(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

TEST(DmResultCount, Messages)
{
    EXPECT_EQ(DmResult_CountText(12), QStringLiteral("12件の該当車両があります"));
    EXPECT_EQ(DmResult_CountText(40000), QStringLiteral("40000件の該当車両があります"));
    EXPECT_EQ(DmResult_CountText(0), QStringLiteral("該当する車両はありません"));
}

TEST(DmDueDates, ByKindConditionAndWindow)
{
    // Both ends name the same month, so the window is May 2024 alone. The business vehicle cases
    // sit on its edges: 31 August less 3 months is 31 May, its last day, and 1 February 2025 less
    // 9 months is 1 May, its first. 1 July less 3, 6 or 9 months falls in April, January or
    // October, so no due text comes back.
    const DmPeriod may = DmPeriod_Of(QDate(2024, 5, 1), QDate(2024, 5, 1));
    struct Case {
        const char* name;
        int kind, condition;
        QDateTime expiry;
        int book;
        QString due;
    } cases[] = {
        {"inspection", DmInspection, 0, resultDay(2024, 5, 20), 0, QStringLiteral("2024年 05月")},
        {"private car a year before", DmPeriodic, 0, resultDay(2025, 5, 20), 0,
         QStringLiteral("2024年 05月")},
        {"goods vehicle six months before", DmPeriodic, 0, resultDay(2024, 11, 5), 1,
         QStringLiteral("2024年 05月")},
        {"business vehicle, 3 months", DmPeriodic, 0, resultDay(2024, 8, 31), 2,
         QStringLiteral("2024年 05月")},
        {"business vehicle, 9 months", DmPeriodic, 3, resultDay(2025, 2, 1), 4,
         QStringLiteral("2024年 05月")},
        {"business vehicle, 6 months in era form", DmPeriodic, 3, resultDay(2024, 11, 5), 2,
         QStringLiteral("令和 06年 05月")},
        {"business vehicle outside every window", DmPeriodic, 3, resultDay(2024, 7, 1), 2, QString()},
        {"unknown record book", DmPeriodic, 0, resultDay(2025, 5, 20), 7, QString()},
        {"later maintenance has none", DmLater, 0, resultDay(2024, 5, 20), 0, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DmDue_Text(c.kind, c.condition, c.expiry, c.book, QDateTime(), may), c.due) << c.name;
    // The other kind takes its month from the fifth argument, not from the expiry. June 2023 lies
    // outside the May 2024 window and is still returned, so the window does not filter this kind.
    EXPECT_EQ(DmDue_Text(DmOther, 0, QDateTime(), 0, resultDay(2023, 6, 15), may),
              QStringLiteral("2023年 06月"));
}

TEST(DmPartSchedule, FromTheServiceRowByPosition)
{
    const DmPeriod p = DmPeriod_Of(QDate(2024, 5, 1), QDate(2024, 6, 1));
    // Two leading columns come before the part groups, each of five values, so the group of part
    // index n starts at 2 + 5n. The order of the values in the lambda below has to match what the
    // fill reads by position.
    QVariantList row{QStringLiteral("1234品川500さ"), QStringLiteral("田中")};
    const auto group = [&](int kind, const QDateTime& planned, int issue, int count, int cost) {
        row << kind << planned << issue << count << cost;
    };
    group(2, resultDay(2024, 6, 10), 2, 4, 1200); // in the period, mailed by e-mail
    group(8, resultDay(2024, 9, 1), 0, 1, 500);   // outside the period
    group(1, resultDay(2024, 6, 1), 0, 0, 0);     // not a replacement
    group(2, resultDay(2024, 6, 1), 0, 0, 0);     // not selected
    QVector<DmPart> parts(4);
    // A deselected part keeps an empty plan text, although its group holds a replacement planned
    // inside the period.
    parts[3].selected = 0;
    DmParts_FillFromRow(row, parts, 0, p);
    EXPECT_EQ(parts[0].plan, QStringLiteral("2024年 06月"));
    EXPECT_EQ(parts[0].inPeriod, 1);
    EXPECT_EQ(parts[0].issue.toInt(), 2);
    EXPECT_EQ(parts[0].count * parts[0].cost, 4800);
    EXPECT_EQ(parts[1].plan, QStringLiteral("検索範囲外"));
    EXPECT_EQ(parts[1].inPeriod, 0);
    EXPECT_EQ(parts[2].plan, QStringLiteral("該当せず"));
    EXPECT_EQ(parts[3].plan, QString());

    // The bits are joined, not summed: 0 with 2 gives 2, then 1 makes 3, while 1 merged with 1
    // stays 1.
    EXPECT_EQ(DmIssue_Merge(DmIssue_Merge(0, 2), 1), 3);
    EXPECT_EQ(DmIssue_Merge(1, 1), 1);
    // The part holds 2, so bit 1 is still new and is to be recorded.
    EXPECT_TRUE(DmIssue_Records(parts[0], 0, 1));
    EXPECT_FALSE(DmIssue_Records(parts[0], 1, 2)) << "already holds the e-mail bit";
    EXPECT_FALSE(DmIssue_Records(parts[0], 2, 1)) << "a search of mailed vehicles records nothing";
    EXPECT_FALSE(DmIssue_Records(parts[1], 0, 1)) << "outside the period";
}

} // namespace
} // namespace lm::mail
