#pragma once
// The measuring-key screen's black-smoke average (also used by the result screen when a reading is
// corrected) and the limit tips of its measured-value fields.

#include "settings/mesinit_settings.h"
#include "store/car_model_master.h"
#include "store/kensa_record.h"

#include <QString>
#include <array>
#include <optional>

namespace lm::measure
{

// Mean of three readings rounded by 黒煙平均値表示 (show: 0 one decimal, 1 whole) and 黒煙平均値演算処理方法
// (method: 0 up, 1 cut, 2 half up), as text in the shortest number form ("10.7", "11", "0.35").
QString DS_Average(float ds1, float ds2, float ds3, int show, int method);
QString DS_Average(float ds1, float ds2, float ds3, const settings::MesIniSettings& mes);

struct KeysStdInput {
    const CarModelRec& model;
    const KensaRec& kensa;
    int noiseYearTab = 0;             // noise period 0-9
    int noiseClassNo = 0;             // noise class 1-14, 0 none chosen
    int group2Value = -1;             // choice of the exhaust-noise group, -1 none
    int group3Value = 0;              // choice of the horn group (128 A, 192 C)
    std::array<QString, 7> formats{}; // display formats of the fields 0-6
};

// Tips of the numeric fields 0-6 and 23-25 (index = field); nothing where a tip keeps its text.
std::array<std::optional<QString>, 26> Keys_StdText(const KeysStdInput& in,
                                                    const settings::MesIniSettings& mes);

} // namespace lm::measure
