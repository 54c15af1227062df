// Labour and parts cost of the schedule rows, the total, and the masters as the engine takes them.
#include "service/engine_fixture.h"

namespace lm::test
{
namespace
{

using namespace service;

// The charge is minutes times rate over 60, raised to a full hundred: 45 minutes at 5000 give 3750
// and so 3800. A charge already on a hundred stays there, as 30 minutes at 4200 do with 2100, and
// zero minutes cost nothing.
TEST(SkrLabour, TheSmallestHundredNotBelowTheTimeAtTheRate)
{
    const struct {
        int minutes, rate, labour;
    } cases[] = {{45, 5000, 3800}, {30, 4200, 2100}, {30, 4000, 2000},
                 {0, 5000, 0},     {1, 6000, 100},   {600, 99999, 1000000}};
    for (const auto& c : cases)
        EXPECT_EQ(Skr_LabourOf(c.minutes, c.rate), c.labour) << c.minutes << " x " << c.rate;
}

class CostTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the entries below are added to its masters, and they
        // are all in place before apply() hands the masters to the engine.
        EngineTest::SetUp();
        ServicePartValues t;
        t.partCode = 1;
        t.v[0] = 45;
        m.workTimes.push_back(t);
        ServicePartValues p;
        p.partCode = 1;
        p.v[0] = 3000;
        m.prices.push_back(p);
        p.partCode = 2;
        p.v[0] = 40000; // above the 16 bits the old tables held
        m.prices.push_back(p);
        apply();
        e.difficulty = 0;
        e.vehicleClass = 0;
        e.labourRate = 5000;
        e.settings.taxRate = 10;
        // Both rows are made due now, since a row in StateNoService is charged nothing.
        row(0).State = row(1).State = StateNow;
    }
};

TEST_F(CostTest, LabourByTimeOrTheEstimatesLabourWithTax)
{
    Skr_RowLabour(e, 0);
    EXPECT_EQ(e.grid.number(ColTime, 0), 45);
    EXPECT_EQ(e.grid.number(ColLabour, 0), 3800);
    EXPECT_EQ(e.totalCaption, QStringLiteral("3,800"));

    // A labour figure from the estimate takes the place of time at the rate. It is taxed, 1000
    // plus 8 percent being 1080, unless taxDisplay is 1; the 3800 above got no tax although
    // taxRate was 10.
    row(0).EstLabour = 1000;
    e.settings.taxRate = 8;
    Skr_RowLabour(e, 0);
    EXPECT_EQ(e.grid.number(ColLabour, 0), 1080);
    e.settings.taxDisplay = 1;
    Skr_RowLabour(e, 0);
    EXPECT_EQ(e.grid.number(ColLabour, 0), 1000);
}

TEST_F(CostTest, PartsCostByCountAndPriceWithTax)
{
    // Two pieces at 3000 make 6000, and 10 percent tax brings that to 6600. With taxDisplay 1 the
    // cell shows the untaxed 6000.
    row(0).Qty = 2;
    Skr_RowPartCost(e, 0);
    EXPECT_EQ(cell(ColQty, 0), QStringLiteral("2.0"));
    EXPECT_EQ(cell(ColPartCost, 0), QStringLiteral("6600"));
    e.settings.taxDisplay = 1;
    Skr_RowPartCost(e, 0);
    EXPECT_EQ(cell(ColPartCost, 0), QStringLiteral("6000"));

    row(1).Qty = 1;
    Skr_RowPartCost(e, 1);
    EXPECT_EQ(cell(ColPartCost, 1), QStringLiteral("40000"));
    row(1).Qty = 0.5f;
    Skr_RowPartCost(e, 1);
    EXPECT_EQ(cell(ColPartCost, 1), QStringLiteral("20000"));
    // Row 0 now holds both halves of its amount, 6000 for parts and 3800 for labour. The total
    // adds the 20000 of row 1 to these 9800.
    Skr_RowLabour(e, 0);
    EXPECT_EQ(cell(ColAmount, 0), QStringLiteral("9800"));
    EXPECT_EQ(e.totalCaption, QStringLiteral("29,800"));
}

TEST_F(CostTest, ARowWithoutServiceCostsNothingAndALeftOutRowIsNotTouched)
{
    // Both costs are worked out while the row is still due, so that there are figures to be
    // cleared when the state changes.
    row(0).Qty = 2;
    Skr_RowLabour(e, 0);
    Skr_RowPartCost(e, 0);
    row(0).State = StateNoService;
    Skr_RowPartCost(e, 0);
    Skr_RowLabour(e, 0);
    EXPECT_EQ(e.grid.number(ColLabour, 0), 0);
    EXPECT_EQ(e.grid.number(ColQty, 0), 0);
    EXPECT_EQ(e.grid.number(ColAmount, 0), 0);
    EXPECT_EQ(e.totalCaption, QString()) << "a total of 0 shows nothing";

    e.grid.at(ColTick, 1) = 0;
    Skr_RowLabour(e, 1);
    EXPECT_EQ(e.grid.number(ColTime, 1), 0);
}

TEST_F(EngineTest, MastersGiveOneRowPerSlotAndTheLaterRowOfAPartWins)
{
    m.parts.push_back({30, QStringLiteral("枠外"), 1, QString()}); // no slot of the 24
    m.classes = {{1, QStringLiteral("軽")}, {3, QStringLiteral("普通")}};
    // Without a difficulty the work times below are not taken over, even though part 4 has one in
    // its third column.
    m.difficulties.clear();
    ServicePartValues first, later, stray;
    first.partCode = later.partCode = 4;
    first.v[2] = 1000;
    later.v[2] = 2000;
    stray.partCode = 99;
    stray.v[0] = 7;
    m.prices = {first, later, stray};
    m.workTimes = {first};
    // Part 99 has no row, so this interval must not turn up under another part, just as its stray
    // price must not.
    interval(99, 12, 0);
    apply();
    ASSERT_EQ(e.partCount(), 14);
    EXPECT_EQ(e.rowSlot.last(), 14);
    for (int r = 0; r < e.partCount(); ++r) {
        EXPECT_EQ(e.grid.number(ColTick, r), 1);
        EXPECT_EQ(e.grid.number(ColDiagnosis, r), 99);
    }
    EXPECT_EQ(cell(ColName, 3), QStringLiteral("部品4"));
    EXPECT_EQ(row(3).BuhinCode, QStringLiteral("S0000004"));
    EXPECT_EQ(e.work.PartPrice[3][2], 2000);
    EXPECT_EQ(e.work.WorkTime[3][2], 0) << "no difficulty: no work times";
    for (const auto& iv : e.work.Interval)
        EXPECT_EQ(iv[0][0], 0);
    // The vehicle classes' columns follow their numbers: the second entry is column 3.
    EXPECT_EQ(e.classColumn, (QVector<int>{0, 2}));
}

} // namespace
} // namespace lm::test
