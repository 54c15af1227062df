#pragma once
// The screens of the progress board, vehicle intake, equipment and maintenance sheet in the screen registry.

#include "jobs/board/board_host.h"
#include "jobs/equipment/soubi_register.h"
#include "jobs/intake/ui/intake_links.h"
#include "jobs/record_sheet/visit_load.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::jobs
{

// What the program hands the screens of this area when it registers them: the board's main window and
// links, the equipment screen's send,
// the intake's readers, dealer-host request and other links, and the record sheet's dealer-host refresh.
// The intake's regulation choice is its dialog unless another one is given.
struct JobScreenPorts {
    BoardHost board{};
    soubi::SoubiPorts soubi{};
    intake::IntakeLinks intake{};
    seibi::HostLinks sheet{};
};

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens(ScreenRegistry& screens, JobScreenPorts ports = {});

} // namespace lm::jobs
