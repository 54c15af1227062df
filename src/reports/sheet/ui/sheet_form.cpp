#include "reports/sheet/ui/sheet_form.h"

#include "reports/sheet_print.h"

namespace lm::reports
{

bool SheetForm::storedForPrint(DbResult saved)
{
    const std::optional<ScreenOutcome<>> stopped = Sheet_Stored(saved);
    if (!stopped)
        return true;
    applyOutcome(*stopped);
    return false;
}

} // namespace lm::reports
