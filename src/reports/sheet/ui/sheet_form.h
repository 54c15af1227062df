#pragma once
// What the diagnosis sheet's and the work-instruction sheet's print screens do alike besides the window
// of every print screen: the printer is the target again once the preview closes, the values are stored
// before a print, and the clerk is told when the sheet did not reach the printer or its printed mark was
// not stored.

#include "recordbook/ui/book_form.h"
#include "service/screens/skr_sheet.h"
#include "store/db_error.h"

#include <functional>

namespace lm::reports
{

class SheetForm : public recordbook::BookForm
{
    Q_OBJECT
public:
    using BookForm::BookForm;

protected:
    // The preview window, made at the first activation, with the printer as the target.
    void makeSheetPreview();
    void previewClosed() override;
    // The result of storing the values before the print: true to print; a locked record keeps the
    // screen open, any other fault (told already) closes it.
    bool storedForPrint(DbResult saved);
    // After a print of the sheet named `sheet`: the clerk is told when it did not reach the printer, or
    // when it did and `markPrinted` could not store it as printed.
    static void Printed_Report(service::SheetPrinted printed, const QString& sheet, const QString& title,
                               const std::function<DbResult()>& markPrinted);
};

} // namespace lm::reports
