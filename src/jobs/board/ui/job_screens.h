#pragma once
// The screens of the progress board, vehicle intake, equipment and maintenance sheet in the screen registry.

#include "jobs/equipment/soubi_register.h"

namespace lm::jobs
{

// Registers the screens of this area in the screen registry, one line a screen; the equipment screen
// sends through `soubi` (the main window registers it again with the program's links).
void registerScreens(const soubi::SoubiPorts& soubi = {});

} // namespace lm::jobs
