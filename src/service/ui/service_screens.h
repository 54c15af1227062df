#pragma once
// The service screens under their form names: the diagnosis, the follow-up, the two service masters and
// the older family's screens.

namespace lm::service
{

// Registers the service screens under their form names.
void registerScreens();

} // namespace lm::service
