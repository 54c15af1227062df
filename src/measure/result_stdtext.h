#pragma once
// The pass criteria of a hovered result value: the statutory and the in-house limit that apply to this
// vehicle, as the measurement settings hold them now.

#include "measure/result_view.h"
#include "store/car_model_master.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <optional>

namespace lm::measure
{

struct StdTextInput {
    const SharyoRec& vehicle;
    const KensaRec& kensa;
    const CarModelRec& model;
    uint32_t beamMode = 0;
    int bodyKind = 0;
    int exhaustStdIndex = -1;
    int noisePeriod = 0; // 0-9
    int noiseClass = 0;  // 1-14, 0 not determined
};

// The text for the label's index: title, CR LF, body (or the body alone without a title); the hint for
// a label without criteria or whose table index is out of range; nothing (keep the box's text) for an
// index above 71 or an empty caption.
std::optional<QString> Result_StdText(const ResultView& view, int index, const StdTextInput& in,
                                      const ResultItems& items, const QString& hint,
                                      const settings::MesIniSettings& mes);

} // namespace lm::measure
