#pragma once
// The items of an inspection stage that the vehicle has but the stage left without a verdict: the brakes
// (judged over the car model's weights, so one the model does not hold leaves them unjudged) and every
// item of the line's measuring order. A stage with such a gap has not passed (store/stage_verdict.h).

#include "settings/mesinit_settings.h"
#include "store/car_model_master.h"
#include "store/kensa_record.h"

#include <QString>

namespace lm::measure
{

// The measurement names the line's order holds, converted to full width ("ｽﾋﾟｰﾄﾞﾒｰﾀｰ" -> "スピードメーター").
QString Order_Wide(const QString& name);
// The drive column of the measuring order for a speed-detection code (0 front, 1 rear; -1 none).
int Order_Column(int speedDetection);

// Whether a brake of the vehicle has no safety verdict (0 or 3) in the stage: the main brake of a vehicle
// with an axle, the parking brake unless the model has none tested, the separate brake where the model
// has one.
bool Brakes_Unjudged(const KensaRec& k, const CarModelRec& md, int stage);
// Whether an item of the line's measuring order that the vehicle has is left without a safety verdict:
// side slip (steered axle), the brakes as above, the speedometer (unless a road test stands for it), the
// exhaust (a diesel's smoke only where the line's smoke tester suits the record) and the headlamps.
bool Stage_Unmeasured(const KensaRec& k, const CarModelRec& md, int stage,
                      const settings::MesIniSettings& mes);

} // namespace lm::measure
