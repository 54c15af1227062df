// The direct-mail result values: the count message, the due dates of each kind, a vehicle's part
// schedule from its service row, and the mail state bits.

#include "mail/dm_results.h"

#include <gtest/gtest.h>

namespace lm::mail
{
namespace
{

// A date at midnight, the same time of day the database rows of the search tests hold.
QDateTime resultDay(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

TEST(DmResultCount, Messages)
{
    // The number is written without a thousands separator, and 40000 lies beyond what a signed
    // 16-bit count could hold. Zero gets a sentence of its own.
    EXPECT_EQ(DmResult_CountText(12), QStringLiteral("12件の該当車両があります"));
    EXPECT_EQ(DmResult_CountText(40000), QStringLiteral("40000件の該当車両があります"));
    EXPECT_EQ(DmResult_CountText(0), QStringLiteral("該当する車両はありません"));
}

TEST(DmDueDates, ByKindConditionAndWindow)
{
    // The period decides which interval of a business vehicle applies, so all the cases share this
    // one month.
    const DmPeriod may = DmPeriod_Of(QDate(2024, 5, 1), QDate(2024, 5, 1));
    // Due months are counted back from the expiry: book 0 by 12 months, book 1 by 6, books 2 and 4
    // by whichever of 3, 6 or 9 falls in May 2024. So 2025-02-01 less 9 months is due in May,
    // while 2024-07-01 reaches no window and gives an empty text. So do a book outside the known
    // ones and the later maintenance.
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
    // For this kind the due month is that of the last visit as it stands. June 2023 is outside the
    // May 2024 period and is still shown, and the empty expiry does not matter.
    EXPECT_EQ(DmDue_Text(DmOther, 0, QDateTime(), 0, resultDay(2023, 6, 15), may),
              QStringLiteral("2023年 06月"));
}

TEST(DmPartSchedule, FromTheServiceRowByPosition)
{
    const DmPeriod p = DmPeriod_Of(QDate(2024, 5, 1), QDate(2024, 6, 1));
    // Two leading values come before the part groups. Each group has five values, so slot n starts
    // at index 2 + 5 * (n - 1): slot 1 at 2, slot 3 at 12.
    QVariantList row{QStringLiteral("1234品川500さ"), QStringLiteral("田中")};
    // Values are read by position, so the order here has to stay that of the columns: kind,
    // planned date, mail state, count, cost.
    const auto group = [&](int kind, const QDateTime& planned, int issue, int count, int cost) {
        row << kind << planned << issue << count << cost;
    };
    group(2, resultDay(2024, 6, 10), 2, 4, 1200); // in the period, mailed by e-mail
    group(8, resultDay(2024, 9, 1), 0, 1, 500);   // outside the period
    group(1, resultDay(2024, 6, 1), 0, 0, 0);     // not a replacement
    group(2, resultDay(2024, 6, 1), 0, 0, 0);     // not selected
    QVector<DmPart> parts(4);
    for (int j = 0; j < 4; ++j)
        parts[j].slot = j + 1;
    // The fourth row would qualify by kind and date; with the selection off its plan stays empty
    // instead of showing a month.
    parts[3].selected = 0;
    DmParts_FillFromRow(row, parts, DmServiceTable::Current, p);
    EXPECT_EQ(parts[0].plan, QStringLiteral("2024年 06月"));
    EXPECT_EQ(parts[0].inPeriod, 1);
    EXPECT_EQ(parts[0].issue.toInt(), 2);
    EXPECT_EQ(parts[0].count * parts[0].cost, 4800);
    EXPECT_EQ(parts[1].plan, QStringLiteral("検索範囲外"));
    EXPECT_EQ(parts[1].inPeriod, 0);
    // The kind is looked at before the date: this part is planned inside the period and is still
    // 該当せず.
    EXPECT_EQ(parts[2].plan, QStringLiteral("該当せず"));
    EXPECT_EQ(parts[3].plan, QString());

    // The mail state is a set of bits, 1 for a postcard and 2 for an e-mail. Merging keeps what is
    // there, so both make 3 and a second postcard leaves 1, where adding would turn it into 2.
    EXPECT_EQ(DmIssue_Merge(DmIssue_Merge(0, 2), 1), 3);
    EXPECT_EQ(DmIssue_Merge(1, 1), 1);
    // This part holds 2, so a postcard (1) is new to it and is recorded.
    EXPECT_TRUE(DmIssue_Records(parts[0], 0, 1));
    EXPECT_FALSE(DmIssue_Records(parts[0], 1, 2)) << "already holds the e-mail bit";
    EXPECT_FALSE(DmIssue_Records(parts[0], 2, 1)) << "a search of mailed vehicles records nothing";
    EXPECT_FALSE(DmIssue_Records(parts[1], 0, 1)) << "outside the period";

    // A list whose part of slot 2 was deleted: each part reads its own slot's group.
    QVector<DmPart> gap(2);
    gap[0].slot = 1;
    // Slot 3 is the second entry of the list but reads from index 12, not from index 7 where the
    // second group begins.
    gap[1].slot = 3;
    DmParts_FillFromRow(row, gap, DmServiceTable::Current, p);
    EXPECT_EQ(gap[0].plan, QStringLiteral("2024年 06月"));
    EXPECT_EQ(gap[1].plan, QStringLiteral("該当せず")) << "slot 3, not slot 2's 検索範囲外";
}

TEST(DmPartSchedule, OlderFamilyGroupsFromPositionThree)
{
    const DmPeriod p = DmPeriod_Of(QDate(2024, 5, 1), QDate(2024, 6, 1));
    // Here three values lead, so slot n starts at index 3 + 5 * (n - 1). Within a group the
    // planned date is third and the mail state fifth.
    QVariantList row{QStringLiteral("1234品川500さ"), 8000, 1};
    const auto group = [&](int state, const QDateTime& planned, int issue) {
        row << state << resultDay(2023, 6, 1) << planned << 30000 << issue;
    };
    group(5, resultDay(2024, 6, 10), 1); // due later, in the period, mailed by postcard
    group(1, resultDay(2024, 6, 10), 0); // due now: not a planned replacement
    group(8, resultDay(2024, 9, 1), 0);  // outside the period
    QVector<DmPart> parts(3);
    for (int j = 0; j < 3; ++j)
        parts[j].slot = j + 1;
    DmParts_FillFromRow(row, parts, DmServiceTable::OlderCustom, p);
    EXPECT_EQ(parts[0].plan, QStringLiteral("2024年 06月"));
    EXPECT_EQ(parts[0].issue.toInt(), 1);
    EXPECT_EQ(parts[0].count * parts[0].cost, 0) << "no estimate in the older family";
    // Its date is the same as that of the first part, so the state 1 alone rules it out. State 8
    // of the next part passes, and there it is the September date that fails.
    EXPECT_EQ(parts[1].plan, QStringLiteral("該当せず"));
    EXPECT_EQ(parts[2].plan, QStringLiteral("検索範囲外"));
}

} // namespace
} // namespace lm::mail
