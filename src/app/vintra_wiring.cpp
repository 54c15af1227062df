/*
 * Sets the shared print hook; unwiring replaces the whole hook struct with a default one.
 */
#include "app/vintra_wiring.h"

#include "reports/diagnosis/vintra_print_sheet.h"

namespace lm
{

void VintraSheets_Wire()
{
    service::vintraPrintHooks().print = reports::Vintra_PrintSheet;
}

void VintraSheets_Unwire()
{
    service::vintraPrintHooks() = service::VintraPrintHooks{};
}

} // namespace lm
