#pragma once
// Registering the sheet: the visit's dates and mileage into the vehicle record, the tyre and pad values,
// marks and free names into the inspection record, the work and parts lists, and the job's new step
// bits into its index row, all in one workspace transaction. The records are filled on copies; the
// sheet takes them only after the commit, so a refused or failed registration changes nothing and can
// be repeated.

#include "jobs/record_sheet/sheet_state.h"
#include "store/db_error.h"

#include <cstdint>

namespace lm::seibi
{

// The step bits of a registration applied to the job's words as read in the transaction.
struct StepWords {
    int32_t flags1 = 0;
    int32_t flags2 = 0;
};
StepWords StepBits_Apply(const SheetState& s, StepWords words);
// A mark string still holds an item to do ("q", "o", " " or ":").
bool Marks_Pending(const QString& marks);

// The records as the sheet would store them (on copies of the sheet's records).
void SharyoRec_FillVisit(const SheetState& s, SharyoRec& rec);
void KensaRec_FillVisit(const SheetState& s, KensaRec& rec);
void KensaRec_FillMarks(const SheetState& s, KensaRec& rec);
// Takes the records as the sheet would store them with nothing touched (its proposals) once it has opened,
// before any question is answered: the rows 登録 takes a proposal left alone from.
void Sheet_TakeProposed(SheetState& s);

// Registers the sheet. True when committed: the sheet's records are the stored ones, DataChanged and
// PrintOpened are cleared. False when the user went back to the entries at the mileage question or a
// write failed (reported by the accessor): nothing is stored and the sheet keeps its state.
bool Sheet_Register(SheetState& s);

// The abandon path: the lines read before a dealer-host exchange are written back, each in its own
// transaction.
void Sheet_RestoreHostLines(SheetState& s);

} // namespace lm::seibi
