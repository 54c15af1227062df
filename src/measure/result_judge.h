#pragma once
// The result display of one inspection stage of a job: every stored value into its label with its
// format, the marks for values that do not apply, the section judgements with their colours and verdict
// pairs, the measuring-key items coloured from the stored verdicts, and failures painted on a coloured
// background.

#include "measure/result_view.h"
#include "store/car_model_master.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

namespace lm::measure
{

struct JudgeRecords {
    const SharyoRec& vehicle;
    const KensaRec& kensa;
    const CarModelRec& model;
    bool kensaFound = false;
    int bodyKind = 0; // 1 trailer, 2 two-wheeler
    int stage = 1;    // 0 pre-inspection, 1 completion inspection
};

struct JudgeOutputs {
    Verdicts verdicts;
    uint32_t beamMode = 0;
    int exhaustStdIndex = -1;
};

// Index of the Label1 value each brake unit label Label3(i) stands beside.
extern const std::array<int, 26> kUnitLabelOf;

// The measuring-key word as stored: a 16-bit pattern sign-extended into 32 bits.
int32_t MeasureKey_Word(int32_t stored);

// Fills the display (after Result_Init) and the verdict pairs; `out` keeps what an earlier call left
// where this one writes nothing (the beam mode when the headlight was not measured).
void Result_Judge(ResultView& view, ResultItems& items, const JudgeRecords& in, JudgeOutputs& out,
                  const settings::MesIniSettings& mes, const ResultOptions& opt);

} // namespace lm::measure
