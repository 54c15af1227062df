#pragma once
// The main window's part towards the screens a test opens: the job a screen worked on (the board's row as
// it closed, the job an intake registered) is kept, and the next board opens on it; the screens a screen
// opens by id come from the window's registry, which the test fills.

#include "lmstool/ui/screen.h"

namespace lm::test
{

struct MainWindowPorts {
    ScreenRegistry screens;
    VehicleRef lastJob;
    ScreenHostPorts ports()
    {
        ScreenHostPorts p;
        p.screens = &screens;
        p.jobWorkedOn = [this](const VehicleRef& job) { lastJob = job; };
        return p;
    }
    BoardOpen boardOpen() const { return BoardOpen{lastJob}; }
};

} // namespace lm::test
