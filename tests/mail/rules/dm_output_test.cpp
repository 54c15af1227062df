// The shared pieces of the direct-mail outputs: heading and due-date words, the average and expected
// mileage with the fallback of a vehicle registered this month, the list's page ends and the preview's
// page moves through the output list.

#include "mail/dm_output.h"

#include <gtest/gtest.h>

namespace lm::mail
{
namespace
{

// The arguments are kind, condition, first month and last month. The closing month is worded as 末日
// without computing a day, so passing 2024-06-01 reads as the end of June. The day in the opening
// date is a full-width １ while years and months are half-width digits, and the comparison is
// exact.
TEST(DmListWords, HeadingAndDueSuffixes)
{
    EXPECT_EQ(DmList_Heading(1, 1, QDate(2024, 5, 1), QDate(2024, 6, 1)),
              QStringLiteral("2024年5月１日から2024年6月末日までに車検を迎える乗用車(2年車検)"));
    EXPECT_EQ(
        DmList_Heading(0, 2, QDate(2024, 11, 1), QDate(2025, 1, 1)),
        QStringLiteral("2024年11月１日から2025年1月末日までに後日整備で入庫予定のあるDM発行済みの車両"));
    EXPECT_EQ(DmList_Heading(3, 3, QDate(2024, 5, 1), QDate(2024, 5, 1)),
              QStringLiteral("2024年5月１日から2024年5月末日までに入庫歴のある事業用車"));
    // For kind 2 with condition 0 the book picks the interval: 0 and 3 give 12 months, 1 gives 6,
    // 2 and 4 give 3. The row {2, 2, 1} shows that a set condition comes first, since book 1 alone
    // would have given the 6-month wording.
    struct Case {
        int kind, condition, book;
        QString suffix;
    } cases[] = {
        {1, 0, 0, QStringLiteral("頃に車検")},      {2, 2, 1, QStringLiteral("頃に点検")},
        {2, 0, 0, QStringLiteral("頃に12ｹ月点検")}, {2, 0, 3, QStringLiteral("頃に12ｹ月点検")},
        {2, 0, 1, QStringLiteral("頃に6ｹ月点検")},  {2, 0, 2, QStringLiteral("頃に3ｹ月点検")},
        {2, 0, 4, QStringLiteral("頃に3ｹ月点検")},  {3, 1, 0, QStringLiteral("に入庫")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DmList_DueSuffix(c.kind, c.condition, c.book), c.suffix) << c.kind << c.condition << c.book;
}

TEST(DmMileage, AverageFromTheVisitsAndExpectedByThePlannedMonth)
{
    // Calendar months are counted, not elapsed days: 31 May to 1 June is one day and still counts
    // as 1.
    EXPECT_EQ(DmMonth_Diff(QDate(2024, 5, 31), QDate(2024, 6, 1)), 1);
    DmVisits v;
    v.firstReg = QDate(2020, 6, 1);
    v.date = {QDate(2024, 6, 10), QDate(2024, 6, 10), {}, {}, {}, {}};
    v.km = {48000, 48000, 0, 0, 0, 0};
    // June 2020 to June 2024 is 48 months, and 48000 / 48 = 1000.
    EXPECT_DOUBLE_EQ(DmMileage_Average(v, QDate(2024, 6, 20)), 1000) << "first visit: since registration";
    v.date = {QDate(2024, 6, 10), QDate(2023, 6, 1), QDate(2024, 6, 10), {}, {}, {}};
    v.km = {30000, 18000, 30000, 0, 0, 0};
    // The earlier visit is now the base in place of the registration: (30000 - 18000) km over 12
    // months.
    EXPECT_DOUBLE_EQ(DmMileage_Average(v, QDate(2024, 6, 20)), 1000) << "from the visit a year before";
    v.date = {QDate(2024, 6, 20), QDate(2023, 6, 1), QDate(2024, 6, 2), QDate(2024, 6, 20), {}, {}};
    v.km = {30000, 18000, 29000, 30000, 0, 0};
    // The visit of 2 June is zero months from the one of 20 June, so it cannot serve as the base;
    // June 2023 gives 12000 / 12 again.
    EXPECT_DOUBLE_EQ(DmMileage_Average(v, QDate(2024, 6, 25)), 1000) << "a visit in the same month is passed";
    v.firstReg = QDate(2024, 6, 3);
    v.date = {QDate(2024, 6, 10), QDate(2024, 6, 10), {}, {}, {}, {}};
    v.km = {300, 300, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(DmMileage_Average(v, QDate(2024, 6, 20)), 0)
        << "registered this month: no division by 0";

    // June to September is 3 months, so 30000 + 3 * 1000.
    EXPECT_DOUBLE_EQ(DmMileage_Expected(30000, 1000, QDate(2024, 6, 10), QDate(2024, 9, 1)), 33000);
    // With an average of 0 only the rounding to thousands is left. Rounding halves up would give
    // 33000 here, while 33500 below goes to 34000 either way, so this is the case that tells the
    // two apart.
    EXPECT_DOUBLE_EQ(DmMileage_Expected(32500, 0, QDate(2024, 6, 10), QDate(2024, 9, 1)), 32000)
        << "halves to even";
    EXPECT_DOUBLE_EQ(DmMileage_Expected(33500, 0, QDate(2024, 6, 10), QDate(2024, 9, 1)), 34000);
}

TEST(DmListPages, EndsByKind)
{
    // The limits differ by kind: at 187.5 a page of kind 0 still goes on, while a page of kind 1
    // ends at exactly 250.
    EXPECT_FALSE(DmList_PageEnds(0, 187.5));
    EXPECT_TRUE(DmList_PageEnds(0, 187.6));
    EXPECT_FALSE(DmList_PageEnds(1, 249.9));
    EXPECT_TRUE(DmList_PageEnds(1, 250));
}

TEST(DmOutStep, ForwardBackAndTheEnd)
{
    // With three entries the steps go 0, 1, 2; the third step has nowhere to go, so it keeps pos
    // at 2 and sets end.
    DmOutRun r;
    r.count = 3;
    EXPECT_FALSE(DmOut_Step(r));
    EXPECT_EQ(r.pos, 1);
    DmOut_Step(r);
    DmOut_Step(r);
    EXPECT_EQ(r.pos, 2);
    EXPECT_TRUE(r.end);

    // Postcards three a sheet: back from the end of the second sheet to the first position of the first.
    DmOutRun cards;
    cards.count = 10;
    cards.sideMarkerEmpty = false;
    cards.pos = 5;
    // A prevBtn of 0 asks for the sheet before. Position 5 closes the sheet of 3 to 5, so the
    // target is 0 and not 3. The step puts prevBtn back to -1, so one press moves back once.
    cards.prevBtn = 0;
    EXPECT_TRUE(DmOut_Step(cards));
    EXPECT_EQ(cards.pos, 0);
    EXPECT_EQ(cards.prevBtn, -1);
    cards.paperType = 1;
    // At two a sheet, position 3 closes the second sheet (2 and 3).
    cards.pos = 3;
    cards.prevBtn = 0;
    DmOut_Step(cards);
    EXPECT_EQ(cards.pos, 0) << "two a sheet";

    // Labels from start position 5: the first sheet holds 8; back from the second never passes 0.
    DmOutRun labels;
    labels.count = 30;
    labels.labelMode = true;
    // Eight labels fill positions 0 to 7 and a full sheet of twelve fills 8 to 19, so 19 is the
    // end of the second sheet.
    labels.pos = 19;
    labels.prevBtn = 0;
    DmOut_Step(labels);
    EXPECT_EQ(labels.pos, 0);
    labels.prevBtn = 0;
    EXPECT_FALSE(DmOut_Step(labels)) << "nothing before position 0";
    EXPECT_EQ(labels.pos, 0);
    // Position 29 is the last of 30, so this step sets end, and it clears prevBtn as a step back
    // does.
    labels.pos = 29;
    labels.prevBtn = 1;
    EXPECT_FALSE(DmOut_Step(labels));
    EXPECT_TRUE(labels.end);
    EXPECT_EQ(labels.prevBtn, -1);
}

} // namespace
} // namespace lm::mail
