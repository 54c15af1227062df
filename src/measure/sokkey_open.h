#pragma once
// The opening of the measuring-key screen as plain functions: the job's records read into the state,
// the values the screen works out from them (previous mileage, body kind, noise class and period,
// completion marks, pad and lining marks, speedometer verdict), and the plan of the eight key items
// (which apply, their first state and values) and of the axles.

#include "measure/sokkey_state.h"
#include "settings/mesinit_settings.h"

#include <QDate>

namespace lm::measure
{

struct SokkeyOpenContext {
    QDate today;
    int TwoWheelBrake = 1;
    std::array<int, 3> WorkDateToday{}; // [1] maintenance date, [2] inspection date always today
};

// Reads the records (index, customer's set pattern, inspection row of the visit, insurance, vehicle, car
// model) and works out the state's values. Raises DbError for a failed read.
void Sokkey_Load(SokkeyState& s, const QString& carId, const settings::MesIniSettings& mes,
                 const SokkeyOpenContext& ctx);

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

// Axle i (0-3) has tread and pad fields when its weight or 軸重不明 flag is set.
std::array<bool, 4> Sokkey_Axles(const CarModelRec& model);

// Which brake-lock boxes (0-7 by axle and side, 8 parking, 9 separate brake) can be ticked: only once the
// completion result is in, by the switch files (前輪, 後輪, 駐車, 分離 present) and the car model.
std::array<bool, 10> Sokkey_LockPlan(const SokkeyState& s, const std::array<bool, 4>& switches,
                                     int twoWheelBrake);
// The switch files in the program folder.
std::array<bool, 4> Sokkey_LockSwitches();

} // namespace lm::measure
