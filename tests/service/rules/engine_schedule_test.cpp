// The schedule engine's row rule: due month, state, months, bar and mark of a row by its intervals and
// the vehicle's mileage, and the wear rule of tyres, pads and linings.
#include "service/engine_fixture.h"

namespace lm::test
{
namespace
{

using namespace service;

TEST_F(EngineTest, ALongIntervalIsCappedAtTheHorizonButDueWhenItFalls)
{
    interval(1, 36, 0);
    apply();
    row(0).LastDate = QDate(2023, 12, 1); // six months ago
    Skr_RowSchedule(e, 0);
    EXPECT_EQ(row(0).Months, 24);
    EXPECT_EQ(row(0).State, StateNoService);
    EXPECT_EQ(row(0).DueDate, QDate(2026, 12, 1));
    EXPECT_EQ(row(0).BarColor, kBarBlue);
    EXPECT_EQ(cell(ColDueDate, 0), QStringLiteral("R 08年12月"));
    EXPECT_EQ(cell(ColLastDate, 0), QStringLiteral("R 05年12月"));
    EXPECT_EQ(e.StateMarkText[4], QString()) << "row 0 shows at line 4";
}

TEST_F(EngineTest, TheSoonerOfTimeAndDistanceDecides)
{
    interval(2, 12, 10000);
    apply();
    e.totalKm = 25000;
    e.monthlyKm = 1000;
    row(1).LastDate = QDate(2024, 2, 1); // 8 months left by time
    row(1).LastKm = 20000;               // 5000 km left: 5 months
    Skr_RowSchedule(e, 1);
    EXPECT_EQ(row(1).Months, 5);
    EXPECT_EQ(row(1).State, StateLater);
    EXPECT_EQ(row(1).BarColor, kBarGrey);
    EXPECT_EQ(row(1).DueDate, QDate(2024, 11, 1));
    EXPECT_EQ(e.StateMarkText[1], QStringLiteral("Ｂ"));

    // Without an annual distance only the time rule applies.
    e.monthlyKm = 0;
    EXPECT_EQ(Skr_RowMonths(e, 1), 8);
}

TEST_F(EngineTest, DistanceMonthsRoundHalvesToEven)
{
    interval(5, 0, 1000);
    apply();
    e.monthlyKm = 100;
    e.totalKm = 1000;
    const struct {
        int lastKm, months;
    } cases[] = {{150, 2}, {250, 2}, {350, 4}, {0, 0}, {-500, 0}};
    for (const auto& c : cases) {
        row(4).LastKm = c.lastKm;
        EXPECT_EQ(Skr_RowMonths(e, 4), c.months) << c.lastKm;
    }
}

TEST_F(EngineTest, AUserDueDateIsKeptAndComesDue)
{
    apply();
    row(3).State = StateUserNow;
    row(3).DueDate = QDate(2024, 3, 1); // passed
    Skr_RowSchedule(e, 3);
    EXPECT_EQ(row(3).State, StateNow);
    EXPECT_EQ(row(3).DueDate, QDate(2024, 3, 1));
    EXPECT_EQ(cell(ColDueDate, 3), QStringLiteral("R 06年06月"));
    EXPECT_EQ(row(3).Months, 0);
    EXPECT_EQ(e.StateMarkText[18], QStringLiteral("Ａ"));

    // Still ahead: green, not capped, the mark by the user state.
    const struct {
        uint8_t state;
        QDate due;
        int months;
        QString mark;
    } cases[] = {{StateUserLater, QDate(2025, 6, 1), 12, QStringLiteral("Ｂ")},
                 {StateUserFar, QDate(2027, 6, 1), 36, QStringLiteral(" ")}};
    for (const auto& c : cases) {
        row(3).State = c.state;
        row(3).DueDate = c.due;
        Skr_RowSchedule(e, 3);
        EXPECT_EQ(row(3).State, c.state);
        EXPECT_EQ(row(3).Months, c.months);
        EXPECT_EQ(row(3).BarColor, kBarGreen);
        EXPECT_EQ(e.StateMarkText[18], c.mark);
    }
}

TEST_F(EngineTest, NoConditionOrNoIntervalIsDueNowAndALeftOutRowStays)
{
    interval(8, 12, 0);
    apply();
    e.condition = -1;
    row(7).LastDate = QDate(2024, 5, 1);
    Skr_RowSchedule(e, 7);
    EXPECT_EQ(row(7).State, StateNow);
    EXPECT_EQ(row(7).DueDate, QDate(2024, 6, 1));
    EXPECT_EQ(e.StateMarkText[8], QStringLiteral("Ａ"));

    e.condition = 0;
    row(9).State = StateLater; // no interval at all
    Skr_RowSchedule(e, 9);
    EXPECT_EQ(row(9).State, StateNow);
    EXPECT_EQ(row(9).LastDate, QDate(2020, 4, 1)) << "no replacement: the first registration's month";

    e.grid.at(ColTick, 5) = 0;
    row(5).State = StateLater;
    e.StateMarkText[19] = QStringLiteral("x");
    Skr_RowSchedule(e, 5);
    EXPECT_EQ(row(5).State, StateLater);
    EXPECT_EQ(e.StateMarkText[19], QStringLiteral("x"));
    EXPECT_EQ(Skr_Bar(e, 5, 0)->value, 0);
}

class WearTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        interval(11, 0, 30000);
        interval(12, 0, 40000);
        interval(13, 0, 40000);
        apply();
        e.monthlyKm = 1000;
        e.visitSlot = 1;
        e.wear = {8, 8, 8, 8, 10, 10, 5, 5};
        e.carId = QStringLiteral("品川　　 300 さ 1234");
    }
};

TEST_F(WearTest, TyresByTheirWearSinceTheLastReplacement)
{
    row(kTyreRow).LastKm = 10000;
    e.totalKm = 25000;
    EXPECT_EQ(Skr_TyreMonths(e, kTyreRow), 15) << "as new: the km interval";

    e.totalKm = 30000;
    e.wear = {6, 5, 7, 8, 10, 10, 5, 5}; // 3.0 mm worn in 20000 km, 3.4 mm left
    EXPECT_EQ(Skr_TyreMonths(e, kTyreRow), 23);

    // A second visit measures the wear since the previous one at the same wheel.
    e.visitSlot = 2;
    int askedSlot = 0;
    e.previousVisit = [&](const QString& car, int slot) -> std::optional<KensaRec> {
        EXPECT_EQ(car, e.carId);
        askedSlot = slot;
        KensaRec k;
        k.タイヤ溝[1] = 6.0f;
        return k;
    };
    EXPECT_EQ(Skr_TyreMonths(e, kTyreRow), 68);
    EXPECT_EQ(askedSlot, 1);
    e.previousVisit = [](const QString&, int) { return std::optional<KensaRec>(); };
    EXPECT_EQ(Skr_TyreMonths(e, kTyreRow), 0) << "a previous visit that cannot be read";

    // Not measured: the tyre row is due now through the distance rule.
    e.visitSlot = 1;
    e.itemMark[27] = e.itemMark[28] = e.itemMark[29] = QStringLiteral("／");
    EXPECT_EQ(Skr_TyreMonths(e, kTyreRow), 0);
    Skr_RowSchedule(e, kTyreRow);
    EXPECT_EQ(row(kTyreRow).State, StateNow);
}

TEST_F(WearTest, PadsTakeTheLaterOfEqualWheelsAndAllFourWhenOneAxleHasNone)
{
    row(kFrontPadRow).LastKm = 10000;
    e.totalKm = 30000;
    e.visitSlot = 2;
    e.wear = {8, 8, 8, 8, 7.5f, 7.5f, 2, 9};
    e.previousVisit = [](const QString&, int) -> std::optional<KensaRec> {
        KensaRec k;
        k.パッド残り[0] = 99;
        k.パッド残り[1] = 8.5f; // the second front wheel
        return k;
    };
    EXPECT_EQ(Skr_PadMonths(e, kFrontPadRow), 90); // 1 mm in 20000 km, 4.5 mm to the limit

    e.visitSlot = 1;
    e.itemMark[24] = QStringLiteral("／"); // no rear brake item: the rear 2.0 mm counts for the front
    EXPECT_EQ(Skr_PadMonths(e, kFrontPadRow), 0);
    EXPECT_EQ(Skr_PadMonths(e, kRearPadRow), 0);
    e.itemMark[24] = QString();
    EXPECT_GT(Skr_PadMonths(e, kFrontPadRow), 0);
    EXPECT_EQ(Skr_PadMonths(e, kTyreRow), 0) << "not a pad row";
}

} // namespace
} // namespace lm::test
