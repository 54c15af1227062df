/*
 * Pins down how the gross weight and the rear axle weight are worked out, when they are withheld,
 * and how tick boxes and axle fields follow the entered values. The two builder functions give
 * inputs with automatic weights switched on, and the tests then change single fields to reach each
 * exception. Each calculation gets its whole state as arguments, so a sequence of user actions is
 * played by feeding one result into the next call.
 */
#include "vehicle/auto_weights.h"

#include <gtest/gtest.h>

namespace lm
{
namespace
{

GrossWeightInput grossInput(const char* capacity, long load, long weight)
{
    GrossWeightInput in;
    in.autoWeights = true;
    // The capacity goes in as text, which lets tests pass an empty or oversized entry; load and
    // weight are numbers already.
    in.capacityTag = QString::fromLatin1(capacity);
    in.load = load;
    in.vehicleWeight = weight;
    return in;
}

TEST(GrossWeight, FiftyFiveKgPerSeat)
{
    // 5 seats × 55 + load 0 + vehicle weight 1200 = 1475.
    const GrossWeights w = GrossWeight_Calc(grossInput("5", 0, 1200));
    EXPECT_EQ(w.gross, 1475);
    EXPECT_EQ(w.grossBracketed, 0); // no bracketed capacity or load: the bracketed value is 0
    EXPECT_FALSE(w.secondGross);

    // Plain values give 2 × 55 + 350 + 1000 = 1460. The bracketed ones give 5 × 55 + 200 + 1000 =
    // 1475, with the same vehicle weight.
    GrossWeightInput both = grossInput("2", 350, 1000);
    both.capacityBracketed = 5;
    both.loadBracketed = 200;
    const GrossWeights b = GrossWeight_Calc(both);
    EXPECT_EQ(b.gross, 1460);
    EXPECT_EQ(b.grossBracketed, 1475);
}

TEST(GrossWeight, LargestValuesNeedMoreThanSixteenBits)
{
    // 99 × 55 + 99999 + 99999 = 205443, well above 65535, the most an unsigned 16-bit number
    // holds. The second row is given the same numbers and must reach the same sum.
    GrossWeightInput in = grossInput("99", 99999, 99999);
    in.shapeKind = ShapeSecondRow;
    in.secondCapacity = 99;
    in.secondLoad = 99999;
    in.secondWeight = 99999;
    const GrossWeights w = GrossWeight_Calc(in);
    EXPECT_EQ(w.gross, 205443);
    EXPECT_EQ(w.secondGross, 205443);
}

TEST(GrossWeight, NothingForTrailersManualOrUnevaluatedCapacity)
{
    GrossWeightInput trailer = grossInput("5", 0, 1200);
    trailer.shapeKind = ShapeTrailer;
    const GrossWeights t = GrossWeight_Calc(trailer);
    EXPECT_FALSE(t.gross || t.grossBracketed || t.secondGross);
    GrossWeightInput manual = grossInput("5", 0, 1200);
    manual.autoWeights = false;
    const GrossWeights m = GrossWeight_Calc(manual);
    EXPECT_FALSE(m.gross || m.grossBracketed || m.secondGross);
    // An empty capacity withholds only the plain gross weight; the bracketed value is still 0,
    // unlike in the trailer and manual cases.
    const GrossWeights empty = GrossWeight_Calc(grossInput("", 0, 1200));
    EXPECT_FALSE(empty.gross);
    EXPECT_EQ(empty.grossBracketed, 0);
}

TEST(GrossWeight, ATagBeyondAnyFieldsRoomGivesNoWeight)
{
    // A number no field can have taken: no weight from it, never an undefined cast of the number.
    for (const char* tag : {"99999999999", "1e999", "-1e300"}) {
        // The first tag is too large for 32 bits, the second lies beyond the range of a double,
        // and the third fits a double but no integer type.
        EXPECT_FALSE(GrossWeight_Calc(grossInput(tag, 0, 1200)).gross) << tag;
        AxleWeightInput in;
        in.autoWeights = true;
        in.vehicleWeight = 1500;
        // 1600 on the front axle exceeds the vehicle weight of 1500. That takes the branch which
        // hands back the loaded rear tag, so the tag's number is really put to use.
        in.frontFront = 1600;
        in.rearRearTag = QString::fromLatin1(tag);
        const AxleWeightResult r = AxleWeight_Calc(in);
        EXPECT_TRUE(r.sumOver) << tag;
        EXPECT_FALSE(r.rearRear) << tag;
    }
}

AxleWeightInput axles(long weight, long ff, long fr, long rf, const char* loadedRear = "")
{
    AxleWeightInput in;
    in.autoWeights = true;
    in.vehicleWeight = weight;
    in.frontFront = ff;
    in.frontRear = fr;
    in.rearFront = rf;
    in.rearRearTag = QString::fromLatin1(loadedRear);
    return in;
}

TEST(RearAxle, DerivedFromVehicleWeight)
{
    // 1500 - 800 = 700 is left for the rear axle. The loaded value 650 plays no part while the sum
    // fits.
    const AxleWeightResult r = AxleWeight_Calc(axles(1500, 800, 0, 0, "650"));
    EXPECT_EQ(r.rearRear, 700);
    EXPECT_FALSE(r.sumOver);
}

TEST(RearAxle, SumOverWeightGivesLoadedValueBack)
{
    // The front axle alone is over the vehicle weight, which would leave -100 for the rear. The
    // loaded 650 is given back instead, and with an empty tag there is no value to give.
    const AxleWeightResult r = AxleWeight_Calc(axles(1500, 1600, 0, 0, "650"));
    EXPECT_TRUE(r.sumOver);
    EXPECT_EQ(r.rearRear, 650);
    const AxleWeightResult noTag = AxleWeight_Calc(axles(1500, 1600, 0, 0));
    EXPECT_TRUE(noTag.sumOver);
    EXPECT_FALSE(noTag.rearRear);
}

TEST(RearAxle, AboveFieldLimitIsNotWritten)
{
    // 40000 - 1000 = 39000 is above the limit of 32767. No value results, and the loaded 650 does
    // not step in, because the axle sum is not over the vehicle weight.
    const AxleWeightResult r = AxleWeight_Calc(axles(40000, 1000, 0, 0, "650"));
    EXPECT_FALSE(r.rearRear);
    EXPECT_FALSE(r.sumOver);
    // 33767 - 1000 = 32767 sits exactly on the limit and is still accepted.
    EXPECT_EQ(AxleWeight_Calc(axles(33767, 1000, 0, 0)).rearRear, 32767);
}

TEST(RearAxle, NotDerivedWhenUnknownAxleTrailerOrManual)
{
    AxleWeightInput unknown = axles(1500, 800, 0, 0);
    // These numbers would give 700; the flag alone stops the calculation.
    unknown.axleNoWeightAny = true;
    EXPECT_FALSE(AxleWeight_Calc(unknown).rearRear);
    AxleWeightInput trailer = axles(1500, 800, 0, 0);
    trailer.shapeKind = ShapeTrailer;
    EXPECT_FALSE(AxleWeight_Calc(trailer).rearRear);
    AxleWeightInput manual = axles(1500, 800, 0, 0);
    manual.autoWeights = false;
    EXPECT_FALSE(AxleWeight_Calc(manual).rearRear);
}

TEST(AxleBox, WeightUnticksAndDisables)
{
    // The last argument is the box's present state, ticked first and enabled second.
    EXPECT_EQ(AxleBox_AfterChange(800, true, {true, true}).ticked, false);
    EXPECT_EQ(AxleBox_AfterChange(800, true, {true, true}).enabled, false);
    EXPECT_TRUE(AxleBox_AfterChange(0, true, {false, false}).enabled);
    // With the second argument false, a weight of 0 does not enable the box again; its state comes
    // back unchanged.
    const CheckState kept = AxleBox_AfterChange(0, false, {true, false});
    EXPECT_TRUE(kept.ticked);
    EXPECT_FALSE(kept.enabled);
}

TEST(ECertBox, SecondRowClearsAndEmptyRowRestoresDefaultOnce)
{
    ECertInput in;
    in.eHotekiMode = 2;
    in.eHotekiDefault = 1;
    in.box = {true, true};
    in.secondLoad = 100;
    CheckState box = ECertCheck_Update(in);
    EXPECT_FALSE(box.ticked);
    EXPECT_FALSE(box.enabled);
    // the row emptied: enabled again with the default
    in.secondLoad = 0;
    // The disabled state is fed back in on purpose: an empty row restores the default only to a
    // disabled box. That is why the enabled, unticked box further down stays unticked.
    in.box = box;
    box = ECertCheck_Update(in);
    EXPECT_TRUE(box.ticked);
    EXPECT_TRUE(box.enabled);
    // the user's choice survives further changes while the row stays empty
    in.box = {false, true};
    EXPECT_FALSE(ECertCheck_Update(in).ticked);
    // an unticked box keeps its state when a value appears
    in.secondGross = 5;
    EXPECT_TRUE(ECertCheck_Update(in).enabled);
    // without electronic operation the default is unticked
    in = ECertInput{};
    // A disabled box with an empty row would get the default back, and the default is 1; mode 1
    // still leaves it unticked.
    in.box = {true, false};
    in.eHotekiDefault = 1;
    in.eHotekiMode = 1;
    EXPECT_FALSE(ECertCheck_Update(in).ticked);
}

TEST(AxleFields, PassengerAndMotorcycleHaveNoMiddleAxles)
{
    const AxleFieldState car = AxleFields_ForRecordBook(QStringLiteral("自家用乗用"), ShapeOrdinary, 0);
    EXPECT_TRUE(car.zeroMiddleAxles);
    // setEnabled goes with the four field flags checked next: the outer axles stay open and the
    // two middle ones close.
    EXPECT_TRUE(car.setEnabled);
    EXPECT_TRUE(car.frontFront && car.rearRear);
    EXPECT_FALSE(car.frontRear || car.rearFront);
    EXPECT_TRUE(car.clearMiddleBoxes);
    EXPECT_TRUE(AxleFields_ForRecordBook(QStringLiteral("オートバイ"), ShapeMotorcycle, 0).zeroMiddleAxles);
    const AxleFieldState truck = AxleFields_ForRecordBook(QStringLiteral("自家用貨物"), ShapeOrdinary, 0);
    EXPECT_FALSE(truck.zeroMiddleAxles || truck.clearMiddleBoxes);
    EXPECT_TRUE(truck.frontFront && truck.frontRear && truck.rearFront && truck.rearRear);
    // number change: the axles are zeroed, the fields left as they are
    const AxleFieldState change = AxleFields_ForRecordBook(QStringLiteral("事業用乗用"), ShapeOrdinary, 1);
    EXPECT_TRUE(change.zeroMiddleAxles);
    EXPECT_FALSE(change.setEnabled || change.clearMiddleBoxes);
}

TEST(NumberFields, LimitsAndHelp)
{
    EXPECT_EQ(NumberField_Maximum(4), 99999);
    EXPECT_EQ(NumberField_Maximum(6), 999999);
    // The same ceiling as for the derived rear axle weight above, the largest signed 16-bit
    // number.
    EXPECT_EQ(NumberField_Maximum(13), 32767);
    EXPECT_EQ(NumberField_Maximum(20), 99);
    EXPECT_EQ(NumberField_Maximum(17), 0);
    // The limit appears in the help text in full-width digits, without separators.
    EXPECT_EQ(numberHelpLine1(NumberField_Maximum(4)),
              QStringLiteral("数値を入力して下さい｡ 最大値は９９９９９です｡"));
    EXPECT_EQ(numberHelpLine1(MileageMaximum),
              QStringLiteral("数値を入力して下さい｡ 最大値は９９９９９９９です｡"));
}

} // namespace
} // namespace lm
