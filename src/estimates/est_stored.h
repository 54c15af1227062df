#pragma once
// Between the lines on the screen and the stored estimate: the lines of an issued estimate brought back
// (net amounts through the line setters, so they show with today's rate and display mode), the
// maintenance-fee list marked with the reloaded maintenance lines, and the lines written back as net
// amounts.

#include "estimates/est_service.h"
#include "store/estimate_tables.h"

namespace lm::estimates
{

// Resets the lines and the maintenance-fee list, fills the five groups from the stored estimate and runs
// every total, then puts back the stored one-yen correction of the tax. A maintenance line marks the list
// row of its part code with its net values; a line whose part is not in the list stays a line of the group
// only.
void EstReload_Lines(EstModel& m, EstService& s, const StoredEstimate& stored);

// The lines of the screen as they are stored: every amount net (in mode 0 the shown amount less its
// tax), 0 for an empty amount or quantity; and the header's correction of the tax.
void EstDraft_Lines(const EstModel& m, StoredEstimate& out);

} // namespace lm::estimates
