#pragma once
// What the settings screens reach outside their area, handed to them when the program registers them.

#include "lmstool/link_programs.h"

#include <functional>

namespace lm::setup
{

struct SetupPorts {
    // Opens the line's ports (the program's line link); unset, a registration finds them unusable.
    std::function<bool(int& lineKind, int& hhcKind)> openPorts;
    // The alignment program the side-slip diagnosis switches, and the photo program.
    CompanionPorts companions;
};

} // namespace lm::setup
