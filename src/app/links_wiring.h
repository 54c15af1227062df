#pragma once
// Wires the outside links into the screens: the certificate screen's readers and dealer-host request and
// the record sheet's host refresh (handed in at registration), the board's e-CRB import and TECSET request
// and the menus' e-CRB guard; and the gauge link the measurement-key screen is handed when the program
// registers it.

#include "app/menu_host.h"
#include "jobs/board/board_host.h"
#include "jobs/intake/ui/intake_links.h"
#include "jobs/record_sheet/visit_load.h"
#include "measure/gauge_link.h"

namespace lm::links
{
struct TrasasState;
}

namespace lm::app
{

// Wires the links into the board, and the main window's `links` the menus' e-CRB guard and the gauge
// bridge's start and stop on the window's gauge link.
void Links_Wire(LinkPorts& links, links::TrasasState& gauge);
// The intake's readers, dealer-host request, scanner records and job delete, and the record sheet's
// dealer-host refresh, as the screens are handed them when the program registers them.
intake::IntakeLinks Intake_Links();
seibi::HostLinks Sheet_HostLinks();
// The board's e-CRB import and TECSET request.
void Links_BoardLinks(jobs::BoardHost& board);
// The gauge bridge's functions as the measuring keys' port, on the gauge link of the main window shown
// (without one, the program has no gauge link).
measure::GaugePorts Gauge_Ports();

} // namespace lm::app
