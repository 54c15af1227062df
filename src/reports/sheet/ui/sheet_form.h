#pragma once
// What the diagnosis sheet's and the work-instruction sheet's print screens do alike besides the window
// of every print screen: the values are stored before a print (reports/sheet_print.h says what follows
// from the store and the print).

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
    // The result of storing the values before the print: true to print; a locked record or a refusal
    // over a change elsewhere keeps the screen open with the entries (Save_KeepsEntries), any other fault
    // (told already) closes it.
    bool storedForPrint(DbResult saved);
};

} // namespace lm::reports
