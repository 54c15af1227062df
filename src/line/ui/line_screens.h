#pragma once
// The screens of the inspection line in the screen registry.

namespace lm::line
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens();

} // namespace lm::line
