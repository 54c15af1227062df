#pragma once
// The screens of the masters folder in the screen registry.

namespace lm
{
class ScreenRegistry;
}

namespace lm::masters
{

// Registers the screens of this folder in the screen registry.
void registerScreens(ScreenRegistry& screens);

} // namespace lm::masters
