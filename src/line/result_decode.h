#pragma once
// A result frame (function 4) into the job's records: the carried values of each item into F検査, the
// line's verdicts into the stage's verdict word, the program's own re-judgement of brakes and headlights
// where it does one, and the job's stage marks. Plain functions over records in memory.

#include "line/line_frame.h"
#include "settings/mesinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <array>

namespace lm::line
{

// What the decoding depends on besides the records.
struct DecodeSettings {
    const settings::MesIniSettings* mes = nullptr;
    int LineCpu = 0;
    int LineCpuActive = 0;
    bool OwnCriteria = false; // SYSINIT 社内基準判定 1
    bool ProductMode = true;
    int bodyClass = 0;                // 1 trailer, 2 two-wheeler
    std::array<bool, 4> brakeLocks{}; // BTロック前輪/後輪/駐車/分離.ini present
    bool brakeRejudge = false;        // MBT再判定.ini present
    bool headlightRejudge = false;    // HLT再判定.ini present
};

// What the handler needs afterwards.
struct DecodeMarks {
    bool anyGroup = false;
    bool headlight = false;
    bool aimTaken = false;
    bool intensityTaken = false;
    bool code27 = false;
    bool speedoKindChanged = false;
    bool heights = false; // lamp heights were decoded (saved with the car model at once)
    float leftHeight = 0, rightHeight = 0;
};

// Decodes the frame of stage s (byte 213, 0 or 1) into the records; `frame` loses its in-house verdicts
// of 0 (they become 3). The stage marks of the index record are set at the end. A frame of any other
// stage changes nothing.
DecodeMarks Result_Decode(LineFrame& frame, KensaRec& k, SharyoRec& vehicle, CarModelRec& model,
                          IndexRec& index, const DecodeSettings& ds);

// The program's main-brake verdicts (bits 2-3 statutory, 18-19 in-house) of stage s.
void Brake_Rejudge(const KensaRec& k, const CarModelRec& model, int s, int bodyClass, int32_t& word,
                   const settings::MesIniSettings& mes, bool ownCriteria);
// Headlight re-judgement: fields of the result pair (element 0 statutory, 1 in-house).
using RejudgeResult = std::array<uint32_t, 2>;
void Headlight_IntensityJudge(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, RejudgeResult& r,
                              const settings::MesIniSettings& mes, bool ownCriteria);
void Headlight_AimHJudge(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, RejudgeResult& r,
                         const settings::MesIniSettings& mes, bool ownCriteria);
void Headlight_AimVJudge(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, float left,
                         float right, RejudgeResult& r, const settings::MesIniSettings& mes,
                         bool ownCriteria);
void Headlight_TotalChk(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, RejudgeResult& r,
                        const settings::MesIniSettings& mes, bool ownCriteria);
// The headlight verdicts of the word from a result pair (an element left 0 leaves the line's).
void Rejudge_Apply(const RejudgeResult& r, int32_t& word);

void MeasKey_SmokeState(uint32_t progress1, int32_t& measKey, bool atStart,
                        const settings::MesIniSettings& mes);
void MeasKey_ExhaustVerdict(uint32_t progress1, int32_t& progress2, int32_t& verdicts, int32_t word);

} // namespace lm::line
