#pragma once
// What the diagnosis sheet's and the work-instruction sheet's print screens do alike besides the window
// of every print screen: the printer is the target again once the preview closes, the values are stored
// before a print (reports/sheet_print.h says what follows from the store and the print).

#include "recordbook/ui/book_form.h"
#include "store/db_error.h"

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
};

} // namespace lm::reports
