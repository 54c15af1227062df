#pragma once
// 後日整備 as plain values and flows: which vehicle the screen shows and whether its records are read, the
// checks of the mileage and the conditions, and 登録 of the follow-up's schedule. Every message goes
// through the prompter; the screen applies the outcome.

#include "base/screen_outcome.h"
#include "service/screens/skr_job.h"

#include <QString>

namespace lm::service
{

struct AfterMenteScreen {
    QString vehicleId;
    QString loadedId; // the vehicle whose records the screen holds
    bool vehicleLoaded = false;
    bool mileageChanged = false;
    bool lookingUp = false;
};

// The control a refusal sends the focus to.
enum class AfterFocus { None, Plate, Mileage };
struct AfterOutcome {
    ScreenOutcome<> outcome{};
    AfterFocus focus = AfterFocus::None;
    bool operator==(const AfterOutcome&) const = default;
};

// The annual mileage left at 0 on a line-linked job: said (it must be entered), focus to the mileage.
AfterOutcome AfterMente_CheckAnnual(const SkrJob& job, double value);
// A condition chosen before the total mileage was entered: said, and false.
bool AfterMente_MileageEntered(bool entered);
// 登録: the condition chosen, the plate complete (`plateComplete`: its last box filled) and the vehicle shown
// the one read; then the inspector and mileage into the job and the register. A lock or a refused save keeps
// the screen; anything else closes it.
AfterOutcome AfterMenteFlow_Register(SkrJob& job, const AfterMenteScreen& s, bool plateComplete,
                                     const QString& inspector, double mileage);

} // namespace lm::service
