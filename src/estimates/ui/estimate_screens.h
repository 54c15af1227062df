#pragma once
// The screens of the estimate in the screen registry.

#include "estimates/ui/MitsumoriForm.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::estimates
{

// Registers the screens of this area in the screen registry, one line a screen; the estimate picks its
// vehicle through `pickVehicle` (unset: the vehicle-search dialog) and stores and prints through `ports`.
void registerScreens(ScreenRegistry& screens, const MitsumoriForm::VehiclePicker& pickVehicle = {},
                     const EstPorts& ports = EstPorts_Program());

} // namespace lm::estimates
