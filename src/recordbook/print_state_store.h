#pragma once
// Storing a record-book print in the job databases, in two workspace transactions: the entered values
// before the document is drawn, the printed bits and the weight-tax tally after it was delivered. Each
// re-reads the job's index row inside its transaction and changes only its own bits of it.

#include "recordbook/print_state.h"

namespace lm::recordbook
{

// Writes what the screen changed in the vehicle, inspection and insurance copies the fill marked onto the
// rows as stored now (the copies then hold the rows written), the order number and the verdict bits. Any
// failing write rolls everything back and its result is returned (9 when locked), told once the
// transaction has let go. 0 when committed.
// A printed value the clerk left as shown that another workstation changed since the screen read it refuses
// the save before anything is stored (DbChangedElsewhere, the values named in fill.changedElsewhere).
DbResult PrintState_SaveValues(PrintStateFill& fill, const QString& carId);

// After such a refusal: names the values and asks whether the screen opens again on the stored rows.
bool PrintState_AskReload(const PrintStateFill& fill);

// The weight-tax tally row of the vehicle, written with the bits when the tally link is on.
struct TallyValues {
    QDate expiry;     // 車検満了日 of the vehicle
    QDate completion; // 完成検査日 of the insurance record
    uint8_t oldPlate = 0;
};

// Sets and clears the printed bits (and adds or updates the tally row) in one transaction.
DbResult PrintState_Mark(const QString& carId, const StepBits& bits, const TallyValues* tally);

} // namespace lm::recordbook
