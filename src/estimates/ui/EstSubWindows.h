#pragma once
// The four sub-windows of the estimate screen: item registration (1), weight tax (2),
// compulsory insurance (3) and the discount from a final amount (5). Each is built into its raised frame
// of the screen the first time it opens and works on the screen's state through the plain rules of
// est_item_entry and est_lookups.

namespace lm::estimates
{

class MitsumoriForm;

// Opens sub-window `window` of the screen for line `row` (SubWindow_Show). False for a window this
// program does not build (the screen then says so).
bool EstSubWindow_Open(MitsumoriForm& form, int window, int row);

} // namespace lm::estimates
