// The weight-tax rule: the computation with its units, years, uses and reductions, the initial class and
// weights, the 13- and 18-year dates and the default rate table.
#include "forms/weight_tax/juryo_tax.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::forms
{
namespace
{

// One row of the computation table. The years column is an index one below the number of years, so
// 1 means two years; reduction is a percentage. The weight unit is no column because the test
// derives it from the class.
struct ComputeCase {
    const char* what;
    int mode, cls;
    int32_t weight;
    int years;
    int use;
    float reduction;
    int64_t payable;
};

TEST(JuryoTax, ComputesByUnitsYearsUseAndReduction)
{
    // The first rate applies to use 0, the second to use 1. In the first row 1,210 kg starts a
    // third unit of 500 kg, so 3 units x 2 years x 4,100 = 24,600. With 25% off that is 18,450,
    // cut down to 18,400. Where weight does not count, one unit is taxed: 4,100 x 3 years = 12,300
    // for the light vehicle.
    const TaxRates rates{4100, 2600};
    const ComputeCase cases[] = {
        {"1,210 kg, 2 years: 3 units", 0, ClassPassenger, 1210, 1, 0, 0, 24600},
        {"25% off, cut to hundreds", 0, ClassPassenger, 1210, 1, 0, 25, 18400},
        {"1,000 kg: 2 units", 0, ClassPassenger, 1000, 1, 0, 0, 16400},
        {"1,001 kg: 3 units", 0, ClassPassenger, 1001, 1, 0, 0, 24600},
        {"business rate, 1 year", 0, ClassPassenger, 1210, 0, 1, 0, 7800},
        {"免税", 0, ClassPassenger, 1210, 1, 0, 100, 0},
        {"gross 2,600 kg per 1000 kg", 0, ClassOther, 2600, 0, 0, 0, 12300},
        {"two-wheeler: no weight", 0, ClassTwoWheel, 180, 1, 0, 0, 8200},
        {"light vehicle: no weight", 1, ClassPassenger, 900, 2, 0, 0, 12300},
        {"no weight: nothing", 0, ClassPassenger, 0, 1, 0, 0, 0},
        {"an unknown use is taxed 0", 0, ClassPassenger, 1210, 1, 2, 0, 0},
    };
    for (const ComputeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TaxInputs in;
        in.mode = c.mode;
        in.cls = c.cls;
        in.weight = c.weight;
        in.unit = WeightClass_Unit(c.cls);
        in.years = c.years;
        in.use = c.use;
        in.reduction = c.reduction;
        const TaxOutcome out = JuryoTax_Compute(in, rates);
        // A payable amount of 0 still counts as filled, as in the rows without weight or with an
        // unknown use.
        EXPECT_TRUE(out.filled);
        EXPECT_EQ(int64_t(out.payable.toDouble()), c.payable);
    }
}

TEST(JuryoTax, AnAmountAboveTheFieldIsRefusedWithItsMessage)
{
    TaxInputs in;
    in.cls = ClassOther;
    in.unit = 1000;
    // 99,999 kg starts the 100th unit of 1,000 kg, and index 2 stands for three years: 100 x 3 x
    // 4,100 = 1,230,000.
    in.weight = 99999;
    in.years = 2;
    const TaxOutcome out = JuryoTax_Compute(in, {4100, 2600});
    EXPECT_FALSE(out.filled);
    // The refused outcome still carries the computed tax, which the message needs.
    EXPECT_EQ(JuryoTax_RangeMessage(out.tax),
              QStringLiteral("納付税額が 1,230,000円 になります｡\r\n算出条件を入力し直して下さい｡"));
}

TEST(JuryoTax, TheStartTakesClassWeightsYearsAndUseFromTheJob)
{
    TaxVehicle truck;
    truck.use = 1;
    truck.recordBook = 1;
    truck.business = 1;
    truck.gross1 = 2400;
    truck.gross2 = 2600;
    TaxStart s = JuryoTax_Start(truck);
    EXPECT_EQ(s.cls, ClassOther) << "the larger gross weight decides";
    EXPECT_EQ(s.fields[4], 2400);
    EXPECT_EQ(s.fields[5], 2600);
    EXPECT_EQ(s.weight, 2600);
    EXPECT_EQ(s.unit, 1000);
    EXPECT_EQ(s.years, 0);
    EXPECT_EQ(s.use, 1);
    // The use is given as 0 here, not as s.use, so the first rate applies: 2,600 kg makes 3 units
    // for one year.
    TaxInputs in{0, s.cls, s.weight, s.unit, s.years, 0, 0};
    EXPECT_EQ(int64_t(JuryoTax_Compute(in, {4100, 2600}).payable.toDouble()), 3 * 4100);

    // The larger gross weight is now exactly 2,500, which still belongs to the small trucks.
    truck.gross2 = 2500;
    EXPECT_EQ(JuryoTax_Start(truck).cls, ClassSmallTruck);
    TaxVehicle car;
    car.vehicleWeight = 1210;
    s = JuryoTax_Start(car);
    EXPECT_EQ(s.cls, ClassPassenger);
    EXPECT_EQ(s.fields[1], 1210);
    EXPECT_EQ(s.years, 1);
    // The body kind outranks the vehicle weight, which is still set from above.
    car.bodyKind = 2;
    EXPECT_EQ(JuryoTax_Start(car).cls, ClassTwoWheel);
    car.mode = kModeLight;
    car.recordBook = 1;
    EXPECT_EQ(JuryoTax_Start(car).years, 1) << "light vehicles run two years";
}

TEST(JuryoTax, AgeDatesAndTheDefaultTable)
{
    const auto registered = JuryoTax_AgeDates(kModeRegistered, QDate(2010, 4, 20));
    ASSERT_TRUE(registered);
    // For registered vehicles the date is the first of the month before the registration month, 13
    // or 18 years on: April 2010 gives March 2023. For light vehicles it is 1 December of that
    // year.
    EXPECT_EQ(registered->over13, QDate(2023, 3, 1));
    EXPECT_EQ(registered->over18, QDate(2028, 3, 1));
    const auto light = JuryoTax_AgeDates(kModeLight, QDate(2010, 4, 20));
    ASSERT_TRUE(light);
    EXPECT_EQ(light->over13, QDate(2023, 12, 1));
    EXPECT_EQ(light->over18, QDate(2028, 12, 1));
    EXPECT_FALSE(JuryoTax_AgeDates(kModeRegistered, QDate(1899, 12, 30)));

    // The limit day itself already counts as over. On this day both limits are reached and the
    // 18-year table wins, so that limit has to be tested first.
    EXPECT_EQ(JuryoTax_DefaultTable(registered, QDate(2028, 3, 1), 0), RateTable::Over18);
    EXPECT_EQ(JuryoTax_DefaultTable(registered, QDate(2023, 3, 1), 0), RateTable::Over13);
    EXPECT_EQ(JuryoTax_DefaultTable(registered, QDate(2023, 2, 28), 0), std::nullopt) << "ask: eco or not";
    EXPECT_EQ(JuryoTax_DefaultTable(registered, QDate(2023, 2, 28), 1), RateTable::NonEco) << "a trailer";
    // Without age dates even a late day gives no default table.
    EXPECT_EQ(JuryoTax_DefaultTable(std::nullopt, QDate(2030, 1, 1), 0), std::nullopt);
}

} // namespace
} // namespace lm::forms
