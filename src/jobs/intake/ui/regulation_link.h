#pragma once
// The certificate screen's regulation choice for a model code that no regulation lists, answered by the
// exhaust-regulation choice dialog.

#include "jobs/intake/carmodel_intake.h"

namespace lm::intake
{

// The dialog's choice for `model`, `fuelCode` being the vehicle's fuel: the engine kind, the fuel it
// gives (also for an electric vehicle, which marks the kW unit) and whether a full choice was made.
RegulationChoice RegulationChoice_Ask(const QString& model, const QString& fuelCode);

} // namespace lm::intake
