#pragma once
// Brake standards, units and ratios: the statutory and in-house brake limits in either unit (percent of
// the weight, or N/kg), the two ratio routines every brake judgement and print uses (sums cut, differences
// rounded up on the next digit), the switch of the limits in MESINIT.ini to another unit, and the check
// of which line's brake tester can carry a vehicle.

#include "settings/mesinit_settings.h"

#include <QString>
#include <array>

namespace lm::measure
{

using BrakeTable = settings::Pair<float, 11>; // [0] statutory, [1] in-house; rows as in MESINIT [ﾌﾞﾚｰｷ]

// Row numbers of the table.
enum BrakeRow : int {
    BrSum = 0,
    BrFrontSum = 1,
    BrRearSum = 2,
    BrFrontDiff = 3,
    BrRearDiff = 4,
    BrParking = 5,
    BrSeparate = 6,
    BrStartPoint = 7,
    BrSumWet = 8,
    BrTowed = 9,
    BrTowedWet = 10,
};

// One value between the units: percent to N/kg cut to two decimals (8 % gives 0.78); N/kg to percent
// raised to the next tenth when it has a hundredths digit (0.78 gives 8.0), else unchanged (0.5 gives
// 5.102041).
float BrakePercent_ToNkg(float value);
float BrakeNkg_ToPercent(float value);

// A copy of the line's table expressed in `unit` (0 %, 1 N/kg).
BrakeTable BrakeStd_Get(int unit, const settings::MesIniSettings& mes = settings::mesIni());

// Ratio settings of a line: N/kg ratios with three decimals, N/kg differences not raised.
struct RatioOptions {
    int nDecimals = 0;
    int nDiffTruncate = 0;
    static RatioOptions of(const settings::MesIniSettings& mes)
    {
        return {mes.BrakeNDecimals, mes.BrakeNDiffTruncate};
    }
};

// Sum ratio, cut at its last shown decimal (the cut is taken on the value's shortest decimal text, so
// 4410 N over 900 kg gives 4.90). Weight 0 gives 0.
float BrakeRatio_Down(float force, qint32 weight, int unit,
                      RatioOptions options = RatioOptions::of(settings::mesIni()));
// Difference ratio, raised by one step when the first digit beyond the shown ones is not 0 (8.02 % gives
// 8.1, 8.009 % stays 8.0). Weight 0 gives 0.
float BrakeRatio_Up(float force, qint32 weight, int unit,
                    RatioOptions options = RatioOptions::of(settings::mesIni()));

// The decimal text a converted limit is written with: the shortest form, at most seven significant
// digits, no trailing zeros ("4.9", "50", "0.78").
QString BrakeValue_Text(float value);

// A line's brake limits in another unit, as the unit switch converts them: every statutory and in-house
// limit converted and rounded to the new unit's number format (`BrakeUnitFormat` of the settings given),
// the start point (row 7) converted as it is; `BrakeUnit` becomes newUnit. Nothing for the same unit.
void BrakeStd_Convert(settings::MesIniSettings& mes, int newUnit);

// Switches the brake limits of inspection line lineNo (1: MESINIT.ini, 2: MESINIT1.ini; the other PC's
// file with line kind 5) to newUnit: the line's file gets 計測単位 and every limit in one replacement,
// then the line's settings in memory take them. With showMessage the user is told of the conversion. A
// file that cannot be written is reported and leaves file and memory as they were (false).
bool BrakeUnit_Convert(int newUnit, bool showMessage, int lineNo = 1);
// The same into the given file: the one a registration settled before it changes the line kind (an empty
// name, a folder this computer does not reach, fails as an unwritable file does).
bool BrakeUnit_Convert(int newUnit, bool showMessage, int lineNo, const QString& file);

// Capacity in kg per axle of a brake tester's range code.
int BrakeTester_Capacity(int rangeCode);
// Whether a tester of that range carries the vehicle (axle weights in kg, 55 kg driver on the front
// axle); largeLineLimit keeps light vehicles off large testers and second front or rear-front axles off
// ordinary ones.
bool LineBrakeFit(int rangeCode, int ff, int fr, int rf, int rr, int modelKind, bool largeLineLimit);
// Both lines (index 0 line 1, 1 line 2), each judged with its own settings reloaded when changed.
// The same check serves the reservation's line choice (`Line_AxleWeightChk`, `LineUsable`).
std::array<bool, 2> LineBrakeFit_Check(int ff, int fr, int rf, int rr, int modelKind);

} // namespace lm::measure
