#include "reports/sheet/ui/sheet_form.h"

#include "print/print_target.h"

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
    if (saved == DbLocked)
        return false;
    if (saved != DbOk) {
        closeScreen();
        return false;
    }
    return true;
}

void SheetForm::Printed_Report(service::SheetPrinted printed, const QString& sheet, const QString& title,
                               const std::function<DbResult()>& markPrinted)
{
    service::SheetPrinted_Report(printed, sheet, title, markPrinted);
}

} // namespace lm::reports
