#pragma once
// The screens of the vehicle chart, the car diagnosis sheet and the work-instruction sheet in the screen
// registry.

namespace lm::reports
{

void registerScreens();

} // namespace lm::reports
