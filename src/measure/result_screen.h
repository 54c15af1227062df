#pragma once
// The result review screen as plain values: the job's records, the display, the verdicts and the screen
// state of one visit's stage; its loading, its first display with the marks beside the values, the noise
// period of the vehicle and the vehicle-number boxes. The widget only binds this state.

#include "base/screen_handover.h"
#include "base/screen_outcome.h"
#include "measure/result_judge.h"
#include "measure/result_layout.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace lm::measure
{

struct ResultState {
    QString SavedCarId;
    IndexRec index;
    SharyoRec vehicle;
    KensaRec kensa;
    // The visit row as the screen shows it (the values as their captions give them back, the verdict words
    // as stored): what the register judges the clerk's corrections against, so that a value left alone
    // keeps what the line stored meanwhile.
    KensaRec shownKensa;
    CarModelRec model;
    bool KensaFound = false;
    int InspPhase = 1;
    uint8_t RecordBookStyle = 0;
    int BodyClass = 0;
    int NoisePeriod = 0;
    int NoiseClass = 0;
    LayoutChoice layout;
    ResultView view;
    ResultItems items;
    JudgeOutputs judged;
    // The value label whose number box is open for a correction (-1: none).
    int EditLabel = -1;
};

// Stage shown for a job's progress bits: completion when it has a completion bit or no inspection bit.
int Result_Phase(int32_t progress1);
// The caption of the stage panel: 前検査 (0) or 完成検査.
QString Result_PhaseCaption(int phase);
// The button that takes the focus when the screen is activated: 登録 (0) while it is shown, else 終了 (1).
int Result_FocusButton(bool registerShown);
// The face of the road-test text by its line count: smaller from the fifth line on (8, 7, then 6 points).
int Result_RoadTestPointSize(int lines);
// The screen shown again when this one closes: the measuring-key screen that opened it; none when the
// menu opened it, and the screen closes as any other.
std::optional<ScreenId> Result_ScreenRestored(const ResultOpen& open);

// The vehicle-number boxes: the board lists some vehicles class number first.
struct CarIdBoxes {
    std::array<QString, 4> text; // office, class number, kana, serial
    int officeLeft = 300, classLeft = 1500;
};
CarIdBoxes Result_CarIdBoxes(const QString& boardCarIdDisp, const QString& savedCarId);

// Reads the job's records (a missing F検査 row is told with the "****" source and shown empty); raises
// DbError for any other failed read and for a body shape the code list does not know.
void Result_Load(ResultState& s, const QString& carId, const settings::MesIniSettings& mes);
// The first activation's reads: Result_Load with a failed read told under "検査結果" and the end of the
// screen; nothing when it goes on. The job databases are closed again when it returns.
std::optional<ScreenOutcome<>> Result_Open(ResultState& s, const QString& carId,
                                           const settings::MesIniSettings& mes);

// The first display: layout (a missing picture ends the screen; nothing when it goes on), item table,
// judgement and the wet and over-scale marks.
std::optional<ScreenOutcome<>> Result_Show(ResultState& s, const settings::MesIniSettings& mes,
                                           const ResultOptions& opt);

// Wet-roller marks 82-86 and over-scale marks 87-90.
void Result_Marks(ResultState& s, const ResultOptions& opt);

} // namespace lm::measure
