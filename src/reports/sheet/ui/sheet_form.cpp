/*
 * Turns a save result into go or stop for printing.
 */
#include "reports/sheet/ui/sheet_form.h"

#include "reports/sheet_print.h"

namespace lm::reports
{

bool SheetForm::storedForPrint(DbResult saved)
{
    return !applyOutcome(Sheet_Stored(saved));
}

} // namespace lm::reports
