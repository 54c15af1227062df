#pragma once
// The screens of the certificate, its register, report and result check in the screen registry.

namespace lm::certificate
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens();

} // namespace lm::certificate
