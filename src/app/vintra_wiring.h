#pragma once
// Wires the older-family service screens' sheets to the print routines of the vehicle-chart library.

namespace lm
{

void VintraSheets_Wire();
void VintraSheets_Unwire();

} // namespace lm
