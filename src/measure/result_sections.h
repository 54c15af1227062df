#pragma once
// The exhaust, speedometer, side-slip and headlight sections of the result display: each routine reads
// its value labels, colours them by verdict and writes its bits of the section's verdict pair. A label
// that holds no number is not judged.

#include "measure/result_view.h"
#include "store/car_model_master.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

namespace lm::measure
{

// Beam modes (bits 30-31 of a stage's verdict word).
inline constexpr uint32_t BeamDippedCut = 0x80000000u;
inline constexpr uint32_t BeamDippedNoCut = 0xC0000000u;
inline bool Beam_IsMain(uint32_t beam)
{
    return beam != BeamDippedCut && beam != BeamDippedNoCut;
}

// ---- exhaust ------------------------------------------------------------------------------------------

// The limit row of an engine kind: 0-5, or -1 when no limit applies.
int Exhaust_Index(int engineKind);
// Names the engine kind in label 55 (from table エンジン of 各種コード.mdb) and sets the limit row. A
// database that cannot be read is reported and leaves the label and the row as they were; a kind of
// neither group gives row -1 and, when the stage's exhaust is to be judged, a warning.
void Exhaust_StandardTitles(ResultView& view, const CarModelRec& model, int& exhaustStdIndex,
                            bool judgementNeeded);
// CO (54), HC (56) and black smoke (58): a row outside 0-5 leaves the label black and unjudged.
void Result_ExhaustCO(ResultView& view, VerdictPair& exhaust, int index, const settings::MesIniSettings& mes,
                      const ResultOptions& opt);
void Result_ExhaustHC(ResultView& view, VerdictPair& exhaust, int index, const settings::MesIniSettings& mes,
                      const ResultOptions& opt);
void Result_Smoke(ResultView& view, VerdictPair& exhaust, int index, const settings::MesIniSettings& mes,
                  const ResultOptions& opt);
// Opacity readings 67-69 and their result in 58; opens the next reading for correction after a fail.
void Result_Smoke3(ResultView& view, VerdictPair& exhaust, int opacityIndex, ResultItems& items,
                   const settings::MesIniSettings& mes, const ResultOptions& opt);

// ---- captions -----------------------------------------------------------------------------------------

// Sign of 40 - value into label index ("＋", "－" or empty), its magnitude into index + 1.
void Caption_PlusMinus(double value, ResultView& view, int index, const QString& format);
// "ＩＮ"/"ＯＵＴ" (label 46) or "IN"/"OUT" into index, the magnitude into index + 1; 0 keeps the direction.
void Caption_InOut(double value, ResultView& view, int index, const QString& format);
void Caption_LeftRight(double value, ResultLabel& label);
void Caption_UpDown(double value, ResultLabel& label);

// ---- speedometer, side slip, headlight ----------------------------------------------------------------

void Result_Speedometer(ResultView& view, VerdictPair& speedo, const SharyoRec& vehicle,
                        const settings::MesIniSettings& mes, const ResultOptions& opt);
void Result_SideSlip(ResultView& view, VerdictPair& sideSlip, const CarModelRec& model,
                     const settings::MesIniSettings& mes, const ResultOptions& opt);
void Result_HeadlightCandela(ResultView& view, VerdictPair& headlight, const CarModelRec& model,
                             uint32_t beam, const KensaRec& kensa, int stage,
                             const settings::MesIniSettings& mes, const ResultOptions& opt);
void Result_HeadlightHorizontal(ResultView& view, VerdictPair& headlight, uint32_t beam, int bodyKind,
                                const settings::MesIniSettings& mes, const ResultOptions& opt);
void Result_HeadlightMode(ResultView& view, VerdictPair& headlight, const KensaRec& kensa,
                          const CarModelRec& model, uint32_t beam, const settings::MesIniSettings& mes,
                          const ResultOptions& opt);

} // namespace lm::measure
