#pragma once
// The service screens under their form names: the diagnosis, the follow-up, the two service masters and
// the older family's screens.

#include "service/older/vintra_print.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::service
{

// Registers the service screens under their form names; the older family's screens print their sheets
// through `vintra` (the program hands the chart library's print routine; unset, no printer), and they and
// the diagnosis screen show the plate of the job `vintra.board` says is selected on the progress board.
void registerScreens(ScreenRegistry& screens, const VintraPorts& vintra = {});

} // namespace lm::service
