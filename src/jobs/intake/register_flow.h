#pragma once
// The records side of the register command of the certificate screen (identity input): the loaded
// vehicle checked against the plate, the check before registration, the expiry check, the insurance
// record of a host-requested job, the write and the car-model database list.

#include "jobs/intake/doit_snapshot.h"
#include "vehicle/model_rules.h"

#include <QDate>

namespace lm::intake
{

// What the register command came to; Register_Finish makes the screen's outcome of it.
enum class Registered {
    Written, // the job was stored
    Kept,    // refused by a check, reloaded for a changed plate, or locked: nothing stored
    Failed,  // a failure (reported) after which the screen cannot go on
};

struct RegisterResult {
    Registered registered = Registered::Kept;
    int writeResult = 0; // Doit_Write's result when it ran
};

// `printsExpiry`: the vehicle's record-book layout prints the expiry (a 有効 item); `relation`: the exhaust
// regulation rows for the fill after a reload.
RegisterResult Register_Run(DoitSnapshot& snap, const QDate& today, bool printsExpiry,
                            const ExhaustRelation& relation);

} // namespace lm::intake
