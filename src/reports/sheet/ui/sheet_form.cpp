#include "reports/sheet/ui/sheet_form.h"

#include "print/print_target.h"
#include "reports/sheet_print.h"

namespace lm::reports
{

void SheetForm::makeSheetPreview()
{
    makePreview();
    print::usePrinterTarget();
}

void SheetForm::previewClosed()
{
    print::usePrinterTarget();
}

bool SheetForm::storedForPrint(DbResult saved)
{
    const SheetStored stored = Sheet_Stored(saved);
    if (stored == SheetStored::Close)
        closeScreen();
    return stored == SheetStored::Print;
}

} // namespace lm::reports
