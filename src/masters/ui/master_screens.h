#pragma once
// The screens of the masters folder in the screen registry.

namespace lm::masters
{

// Registers the screens of this folder in the screen registry.
void registerScreens();

} // namespace lm::masters
