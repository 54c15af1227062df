#pragma once
// The car-model master's settings and services as the program gives them (the dialogs among them).

#include "lmstool/code_list.h"
#include "masters/car_model_snapshot.h"

namespace lm::masters
{

// The settings of the program and the services that open the dialogs; the code lists open through
// `lists`, which outlive the services (the screen's own).
CmEnv CmEnv_Program(const CodeListPorts& lists);

} // namespace lm::masters
