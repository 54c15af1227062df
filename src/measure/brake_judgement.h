#pragma once
// Vehicle class and the brake judgement of one inspection stage from the stored records: each of the
// eleven brake rows (two per axle, parking, separate, main-brake total) against the statutory and the
// in-house limits, the fold of the rows into the stage's verdict word and the job's pass/fail bit.

#include "measure/result_view.h"
#include "settings/mesinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <array>
#include <optional>

namespace lm::measure
{

// Per row 0-10: [0] safety verdict, [1] in-house verdict; 0 not judged, 1 pass, 2 fail.
using BrakeVerdicts = std::array<std::array<int, 2>, 11>;

// Colours of one of the six brake panels of the entry screens; nothing: left as it was. A fore colour
// of nothing with a back colour set means the system button-text colour.
struct BrakePanel {
    std::optional<uint32_t> back;
    std::optional<uint32_t> fore;
    bool systemFore = false;
};
using BrakePanels = std::array<BrakePanel, 6>;

// Noise-judgement class 0-14 of a vehicle whose car model stores none.
int CarClass_Get(const SharyoRec& vehicle, const CarModelRec& model);

// The class of the model's body shape through the code list, or nothing for an unknown shape.
std::optional<int> Brake_BodyKind(const CarModelRec& model);

// Judges one row (0-10) of the stage into verdicts[row]. With panels, locks are ignored and the row's
// panel is coloured. An unknown body shape shows "車体形状を識別できません！" and writes nothing (false).
bool Brake_Judge(const KensaRec& kensa, const CarModelRec& model, int stage, int row, BrakeVerdicts& verdicts,
                 BrakePanels* panels, const settings::MesIniSettings& mes, const ResultOptions& opt);

// Re-judges every row of the stage from the records, with the lock marks taken from lockBoxes, and folds
// the verdicts into kensa.判定[stage] and the stage's verdict in job.進捗状況1 (failed, not judged when a
// brake or another item of the line's order has no verdict, passed) with its gap bit in 進捗状況2 (in
// memory; the caller writes both). Does nothing when the stage has no result; an unknown body shape gives
// one message and changes nothing (false).
bool Brake_JudgeStore(IndexRec& job, KensaRec& kensa, const CarModelRec& model, BrakeVerdicts& verdicts,
                      int stage, const std::array<int, 10>& lockBoxes, int bodyKind,
                      const settings::MesIniSettings& mes, const ResultOptions& opt);

} // namespace lm::measure
