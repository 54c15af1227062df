#pragma once
// The screens of the record book in the screen registry.

#include "lmstool/link_programs.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::recordbook
{

// Registers the screens of this area in the screen registry, one line a screen; the record book's print
// reaches the photo program through `companions`.
void registerScreens(ScreenRegistry& screens, const CompanionPorts& companions = {});

} // namespace lm::recordbook
