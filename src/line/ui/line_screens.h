#pragma once
// The screens of the inspection line in the screen registry.

#include "line/apoint_flow.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::line
{

// Registers the screens of this area in the screen registry, one line a screen; the single-test booking
// takes the line link's ports the program hands in.
void registerScreens(ScreenRegistry& screens, const ApointPorts& apoint);

} // namespace lm::line
