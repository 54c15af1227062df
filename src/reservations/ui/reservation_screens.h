#pragma once
// The screens of the reservations in the screen registry.

namespace lm
{
class ScreenRegistry;
}

namespace lm::reservations
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens(ScreenRegistry& screens);

} // namespace lm::reservations
