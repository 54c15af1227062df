#pragma once
// The brake sections of the result display: sum and difference ratios of each axle, the main-brake
// total, the parking and the separate brake, computed from the captions of the display's labels (so a
// corrected value is re-judged the same way), coloured by verdict and recorded in the verdict pairs.

#include "measure/result_view.h"

namespace lm::measure
{

struct BrakeSectionInput {
    QString ratioFormat; // "##0.0" for %, "#0.00" or "#0.000" for N/kg
    int bodyKind = 0;    // 1 trailer, 2 two-wheeler
    int unit = 0;        // ブレーキ単位
    int wet = 0;         // BT総和判定種別
};

// Axle 1-4: sum ratio (65, 66, 13, 19) and difference ratio (4, 9, 15, 21); the axle's two bits of
// MainBrakeVerdicts. A caption that is no number leaves the section unjudged.
void Result_BrakeAxle(ResultView& view, int axle, const BrakeSectionInput& in, VerdictPair& mainBrake,
                      bool locked, const settings::MesIniSettings& mes, const ResultOptions& opt);
// Main-brake total (22, 25), bits 8-9 of MainBrakeVerdicts.
void Result_BrakeTotal(ResultView& view, const BrakeSectionInput& in, VerdictPair& mainBrake, bool noLock,
                       const settings::MesIniSettings& mes, const ResultOptions& opt);
// Parking brake (23 over 24 into 26) and separate brake (70 over 24 into 71): 1 pass, 2 fail.
void Result_BrakeParking(ResultView& view, const BrakeSectionInput& in, VerdictPair& verdicts, bool locked,
                         const settings::MesIniSettings& mes, const ResultOptions& opt);
void Result_BrakeSeparate(ResultView& view, const BrakeSectionInput& in, VerdictPair& verdicts, bool locked,
                          const settings::MesIniSettings& mes, const ResultOptions& opt);

// The ratio format of a brake unit.
QString Brake_RatioFormat(int unit, const settings::MesIniSettings& mes);

} // namespace lm::measure
