#pragma once
// The screens of the estimate in the screen registry.

namespace lm::estimates
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens();

} // namespace lm::estimates
