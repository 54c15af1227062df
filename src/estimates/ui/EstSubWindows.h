#pragma once
// The four sub-windows of the estimate screen that its hooks open: item registration (1), weight tax (2),
// compulsory insurance (3) and the discount from a final amount (5). Each is built into its raised frame
// of the screen the first time it opens and works on the screen's state through the plain rules of
// est_item_entry and est_lookups.

namespace lm::estimates
{

// Fills the screen's window hooks 1, 2, 3 and 5.
void installEstimateWindows();

} // namespace lm::estimates
