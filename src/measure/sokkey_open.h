#pragma once
// The opening of the measuring-key screen as plain functions: the job's records read into the state,
// the values the screen works out from them (previous mileage, body kind, noise class and period,
// completion marks, pad and lining marks, speedometer verdict), and the plan of the eight key items
// (which apply, their first state and values) and of the axles.

#include "base/screen_outcome.h"
#include "measure/sokkey_state.h"
#include "settings/mesinit_settings.h"

#include <QDate>
#include <optional>

namespace lm::measure
{

struct SokkeyOpenContext {
    QDate today;
    int TwoWheelBrake = 1;
    std::array<int, 3> WorkDateToday{}; // [1] maintenance date, [2] inspection date always today
};

// Reads the records (index, customer's set pattern, inspection row of the visit, insurance, the older
// family's service row, vehicle, car model), fits the mark strings to the record book's style, offers the
// eco-diagnosis import and works out the state's values. Raises DbError for a failed read; false when the
// record book's style is refused (told).
bool Sokkey_Load(SokkeyState& s, const QString& carId, const settings::MesIniSettings& mes,
                 const SokkeyOpenContext& ctx);
// The first activation's reads: Sokkey_Load with a failed read told under "測定キー". Nothing when the
// screen goes on; a failed read or a refused style ends it. The job databases are closed again when it
// returns.
std::optional<ScreenOutcome<>> Sokkey_Open(SokkeyState& s, const QString& carId,
                                           const settings::MesIniSettings& mes, const SokkeyOpenContext& ctx);

// True when the job's keys were never registered (the items start from their defaults).
bool Sokkey_KeysNew(const SokkeyState& s);

// One key item as the screen starts with it.
struct KeyItemPlan {
    bool enabled = true;
    int choice = 0; // chosen value, 0 none
    double value = 0;
    bool exemptIdling = false; // exhaust noise: 検査対象外 (idling-stop vehicle) ticked
};
struct KeysPlan {
    std::array<KeyItemPlan, kKeyItems> item{};
    bool needleFixed = false;   // the needle item stays at 振れ無し and cannot be changed
    bool runningExempt = false; // a trailer's running noise offers 768 検査対象外
    bool electric = false;
    bool diesel = false;
    bool opacity = false;
    std::array<double, 3> readings{};
    std::array<QString, 4> smokeText{};
};

// 排気量 text holding "kw" (any case) marks an electric motor.
bool CarModel_IsElectric(const QString& displacement);

KeysPlan Sokkey_KeysPlan(const SokkeyState& s, const settings::MesIniSettings& mes);

// Smoke or opacity measured on the line: its verdict stands, or the completion result is in.
bool Smoke_LineDone(const SokkeyState& s);
// The line's smoke meter suits the vehicle (black smoke 1 or 3, opacity 2 or 3).
bool Smoke_MeterSuits(const SokkeyState& s, const settings::MesIniSettings& mes);

// The smoke item on opening: its frame's tip, whether its choice is locked (always measured on the line)
// and the question asked before the screen goes on (処理中止 closes it).
struct SmokeOpening {
    QString tip;
    bool locked = false;
    bool ask = false;
    QString title, prompt;
};
SmokeOpening Sokkey_SmokeOpening(const SokkeyState& s, const settings::MesIniSettings& mes);
// The smoke question of the opening, when it is asked (処理続行 / 処理中止): false when the clerk stops.
bool Sokkey_SmokeGoesOn(const SmokeOpening& smoke);

// The lamp-system line of the headlamp frame and whether the 2灯式/4灯式 options can be changed.
struct LampSystem {
    QString text;
    bool enabled = false;
};
LampSystem Sokkey_LampSystem(int bodyKind, int lowBeamLampCount, uint32_t flags1, int32_t verdicts);

// True when the maintenance date lies after the inspection date and the check asks about it.
bool DateOrder_Doubtful(const std::optional<QDate>& maintenance, const std::optional<QDate>& inspection,
                        bool visualTabShown, int dateOrderCheck);
// Asks about a doubtful order: Yes gives the maintenance date the inspection date, No empties it.
struct DateOrderAnswer {
    bool asked = false;
    std::optional<QDate> maintenance;
};
DateOrderAnswer DateOrder_Ask(const std::optional<QDate>& maintenance, const std::optional<QDate>& inspection,
                              bool visualTabShown, int dateOrderCheck);

// Axle i (0-3) has tread and pad fields when its weight or 軸重不明 flag is set.
std::array<bool, 4> Sokkey_Axles(const CarModelRec& model);

// Which brake-lock boxes (0-7 by axle and side, 8 parking, 9 separate brake) can be ticked: only once the
// completion result is in, by the switch files (前輪, 後輪, 駐車, 分離 present) and the car model.
std::array<bool, 10> Sokkey_LockPlan(const SokkeyState& s, const std::array<bool, 4>& switches,
                                     int twoWheelBrake);
// The switch files in the program folder.
std::array<bool, 4> Sokkey_LockSwitches();

} // namespace lm::measure
