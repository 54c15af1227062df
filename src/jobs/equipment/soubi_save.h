#pragma once
// Saving the equipment: the job's index row (step bit 0x2, re-read inside the transaction so that bits
// others set survive), the chosen pattern, the mileage and speedometer kind, the car-model row with every
// item, the visit's inspection row with marks and flags, the pattern's work and parts lines and the
// wheelbase, all in one workspace transaction on copies of the screen's records; the screen takes the
// copies only after the commit. After it: the car-model master, SETPATTERN.ini and the eco question.
// The send mark adds step bit 0x4 alone.

#include "jobs/equipment/soubi_state.h"

namespace lm::soubi
{

// What the save found; the register flow turns it into the screen's outcome.
enum class SaveResult {
    Saved,
    Locked, // a table was in use: nothing was written, the save may be repeated
    Failed, // a failure, reported
};

// The records as the full save would store them (on copies).
void Soubi_FillModel(const SoubiState& s, CarModelRec& model);
void Soubi_FillKensa(const SoubiState& s, KensaRec& kensa, bool severe);
// The work lines of a pattern over the visit's lines (appending after the stored ones when `append`).
// False when the lines run past the 120th.
bool Soubi_FillSagyo(const SetRec& set, SagyoRec& rec, bool append);
void Soubi_FillBuhin(const SetRec& set, BuhinRec& rec);

// The full save (sendMark false) or the send mark (true). `button` 0 register, 1 send.
SaveResult Soubi_Save(SoubiState& s, bool sendMark, int button);

} // namespace lm::soubi
