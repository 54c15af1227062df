#pragma once
// The screens of the application forms, weight tax and insurance in the screen registry.

namespace lm
{
class ScreenRegistry;
}

namespace lm::forms
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens(ScreenRegistry& screens);

} // namespace lm::forms
