#pragma once
// The save of the older-family screens as one flow over what the screen gathered: the question of a
// follow-up off the board whether an unprinted save updates the schedule, then the write of the family's
// records. The screen applies the outcome: a stored save goes on (close or print), a locked database keeps
// the screen for another try, any other failure closes it.

#include "base/screen_outcome.h"
#include "service/older/vintra_data.h"
#include "service/older/vintra_engine.h"
#include "service/older/vintra_print.h"

#include <QString>
#include <QVector>

namespace lm::service
{

class VintraOps;

struct VintraSaveOutcome {
    bool stored = false;
    ScreenOutcome<> outcome{}; // a failure other than a lock
    bool operator==(const VintraSaveOutcome&) const = default;
};

// Saves `save` (its printMode, followUp and usageMode as the screen has them) under `title`.
VintraSaveOutcome VintraFlow_Save(VintraSave save, VintraFamily family, const QString& title, VintraOps& ops);

// One sheet of a print run and the question before it.
struct VintraSheetAsk {
    QString line, title; // the question's first line and its title
    VintraSheet sheet;
};

// The print run after a stored save: each sheet asked for and printed through vintraPrintHooks(); the
// job's printed mark (when `marks`: a schedule screen, or a follow-up on the board) once a sheet reached
// the printer. close false: no printer, the screen stays with what was printed marked.
ScreenOutcome<> VintraFlow_Print(const QVector<VintraSheetAsk>& asks, bool marks, const QString& carId);

// The follow-up screens' load and save checks. A service-feature follow-up of a vehicle without its
// サクレム車検 (the job's progress flags `flags`) is said and not loaded.
bool Vintra_FollowUpAllowed(VintraFamily family, uint32_t flags);
// Once loaded: the mileage shown is the previous visit's, to be corrected as needed.
void Vintra_TellPreviousMileage();
// Before a save or print: the plate names the vehicle loaded (`loaded`, not changed since: `!reloadNeeded`);
// otherwise said, and false.
bool Vintra_VehicleReady(bool loaded, bool reloadNeeded);

} // namespace lm::service
