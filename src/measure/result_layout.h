#pragma once
// Set-up of a result display: which picture of the test sheet it shows (four-wheel, two-wheel or trailer,
// with the smoke-reading picture on the four-wheel sheet), and the item table that says how each value
// label is formatted and corrected.

#include "measure/result_view.h"
#include "store/kensa_record.h"

namespace lm::measure
{

struct LayoutChoice {
    QString layoutName; // "計測結果4輪", "計測結果2輪" or "計測結果トレーラー"
    QString layoutFile; // full path of its picture
    bool smokeShown = false;
    QString smokeFile; // full path of 黒煙3回.gif or オパシ3回.gif
};

// Chooses the pictures by the record-book style (a style outside 0-4 is told and becomes 0) and the body
// kind, and checks that they exist in the picture folder. False after the missing-picture message.
bool Result_SetLayout(uint8_t& recordBookStyle, int bodyKind, int opacityMeter, LayoutChoice& out);

// The edition of the value-label places for the sheet (4 four-wheel, 2 two-wheel, T trailer) and for
// the smoke readings (O opacity, K black smoke).
QChar Result_PlaceArea(const QString& layoutName);
QChar Result_SmokePlaceArea(int opacityMeter);
// The particulate caption and units beside the smoke average: the four-wheel sheet with the opacity
// meter.
bool Result_PmShown(const QString& layoutName, int opacityMeter);

// Clears the item table and the value captions 0-81 and fills the table's formats and choices.
void Result_Init(ResultView& view, ResultItems& items, const KensaRec& kensa,
                 const settings::MesIniSettings& mes, const ResultOptions& opt);

} // namespace lm::measure
