#pragma once
// The screens of direct mail and the mail settings, registered by form name.

namespace lm
{
class ScreenRegistry;
}

namespace lm::mail
{

void registerScreens(ScreenRegistry& screens);

} // namespace lm::mail
