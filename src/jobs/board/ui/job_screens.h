#pragma once
// The screens of the progress board, vehicle intake, equipment and maintenance sheet in the screen registry.

namespace lm::jobs
{

// Registers the screens of this area in the screen registry, one line a screen.
void registerScreens();

} // namespace lm::jobs
