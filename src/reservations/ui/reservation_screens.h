#pragma once
// The screens of the reservations in the screen registry.

namespace lm::reservations
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens();

} // namespace lm::reservations
