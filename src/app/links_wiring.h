#pragma once
// Wires the outside links into the screens: the certificate screen's readers and dealer-host request,
// the record sheet's host refresh, the board's e-CRB import and TECSET request, the equipment screen's
// e-CRB vehicle file, the menus' e-CRB guard, and the gauge link of the measurement-key screen.

namespace lm::app
{

void Links_Wire();
void Links_Unwire();

} // namespace lm::app
