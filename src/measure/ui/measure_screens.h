#pragma once
// The screens of the measurements in the screen registry.

namespace lm::measure
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens();

} // namespace lm::measure
