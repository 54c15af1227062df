#pragma once
// The screens of the record book in the screen registry.

namespace lm
{
class ScreenRegistry;
}

namespace lm::recordbook
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens(ScreenRegistry& screens);

} // namespace lm::recordbook
