#pragma once
// The car-model master's settings and services as the program gives them (the dialogs among them).

#include "masters/car_model_snapshot.h"

namespace lm::masters
{

// The settings of the program and the services that open the dialogs.
CmEnv CmEnv_Program();

} // namespace lm::masters
