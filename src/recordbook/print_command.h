#pragma once
// The print and preview commands of the record-book screen, joining the pieces: the checks and
// questions, the style and the confirmation, the values committed, the document drawn through the
// section table, the printed bits committed once the document was delivered, and the parts slip.

#include "recordbook/book_load.h"
#include "recordbook/print_checks.h"
#include "recordbook/print_run.h"
#include "recordbook/print_selection.h"
#include "recordbook/print_state.h"

namespace lm::printer
{
class PrintDevice;
}

namespace lm::recordbook
{

// The screen's state as the commands use it; the screen snapshots its controls into it first.
struct BookScreen {
    BookJob job;
    SelectionState sel;
    SelectionInputs in;
    PrintStateInputs values; // the screen's values
    PrintCheckInputs checks; // the screen's values the checks read
    BookControls controls;   // the controls as the sections print them
    bool ReturnToOpener = true;
    bool MaxLoadAsked = false;
    int OtherCheckLines = 0;  // other-check lines before the parts on the last page printed
    bool photoButton = false; // SSCommand1(6): the photo program holds pictures of the vehicle
};

// The section table of the job: the vehicle data, the completion part, the certificate-number line and
// the parts column.
BookSections BookSections_For(BookScreen& s, const RecordBookContext& ctx);

// The context the sections read: the job with the screen's controls.
RecordBookContext Book_Context(const BookScreen& s);

// Where the photo button is shown, the photo program's vehicle file takes the plate and the inspectors
// (the first, then the others given) before a print, a preview or the photo program's preview.
void BookPhoto_HandOver(const BookScreen& s);
// The photo button (6): the vehicle's pictures shown by the photo program, after the hand-over.
void PhotoCommand_Preview(const BookScreen& s);

// The print command (button 0), after the hand-over to the photo program.
ScreenOutcome<> PrintCommand_Print(BookScreen& s);
// The preview command (button 2) on the given preview target, after the hand-over to the photo program.
PreviewFinish PrintCommand_Preview(BookScreen& s, printer::PrintDevice& preview, int& vpos);

} // namespace lm::recordbook
