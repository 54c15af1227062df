#pragma once
// Wires the outside links into the screens: the certificate screen's readers and dealer-host request,
// the record sheet's host refresh, the board's e-CRB import and TECSET request and the menus' e-CRB
// guard; and the gauge link the measurement-key screen is handed when the program registers it.

#include "app/menu_host.h"
#include "measure/gauge_link.h"

namespace lm::app
{

// Wires the links into the screens, and the main window's `links` the menus' e-CRB guard and the gauge
// bridge's start and stop.
void Links_Wire(LinkPorts& links);
void Links_Unwire();
// The gauge bridge's functions as the measuring keys' port.
measure::GaugePorts Gauge_Ports();

} // namespace lm::app
