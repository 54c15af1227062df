#pragma once
// The screens of direct mail and the mail settings, registered by form name.

namespace lm::mail
{

void registerScreens();

} // namespace lm::mail
