#include "reports/sheet/ui/sheet_form.h"

#include "base/messages.h"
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
    if (printed == service::SheetPrinted::NotDelivered)
        Msg_Exclamation(sheet + QStringLiteral("をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"),
                        title);
    else if (printed == service::SheetPrinted::Printed && markPrinted() != DbOk)
        Msg_Exclamation(sheet + QStringLiteral("は印字しましたが印字済みの記録ができませんでした｡"), title);
}

} // namespace lm::reports
