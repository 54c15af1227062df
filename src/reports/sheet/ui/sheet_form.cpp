#include "reports/sheet/ui/sheet_form.h"

#include "reports/sheet_print.h"

namespace lm::reports
{

bool SheetForm::storedForPrint(DbResult saved)
{
    const SheetStored stored = Sheet_Stored(saved);
    if (stored == SheetStored::Close)
        closeScreen();
    return stored == SheetStored::Print;
}

} // namespace lm::reports
