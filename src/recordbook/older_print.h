#pragma once
// The job of the edition-1 record-book print screen and its commands without widgets: opening the job
// (every record of the visit, the refusals, the parts, the dates, the name lists, the brake judgement,
// the style), the book a run prints from the job and the screen's inputs, the dispatcher of the
// sections, the print and preview commands and the parts slip after the book.

#include "recordbook/book_load.h"
#include "recordbook/older_book.h"
#include "recordbook/older_screen.h"
#include "recordbook/print_run.h"
#include "recordbook/print_state.h"

namespace lm::printer
{
class PrintDevice;
}

namespace lm::recordbook::older
{

struct OlderJob {
    BookJob job; // records, parts, limits, name lists (0 chief mechanic, 1 inspector), verdicts, eco marks
    OlderInputs in;
    int PaperNo = 0;
    bool PartsPending = false;
    bool MaxLoadAsked = false;
    bool ReturnToSheet = true;
    bool batchAllowed = false; // the batch toggle may be used
    bool ReloadAsked = false;  // a refused print: the clerk asked to open the job again on the stored rows
};

// The screen's texts the print reads besides the snapshot.
struct OlderTexts {
    std::array<QString, 2> combo; // Combo1(0) chief mechanic, Combo1(1) inspector
    QString orderNo;              // imText1(0)
    QString phone;                // imText1(1)
};

// Reads the job for a screen of the call mode and fills the screen's inputs. False when the screen must
// close (the reason has been shown; GoToMeasure in job.job.OpenMeasureKeys).
bool OlderJob_Open(const QString& carId, int formMode, const QDate& today, OlderJob& job, OlderScreen& s,
                   OlderTexts& texts);
// The check before a results print of the completion modes (its questions come over the filled screen):
// false when the clerk stopped there and the screen must close.
bool OlderJob_CheckBeforePrint(OlderJob& job, int formMode);
// Back from the requests on the record sheet: the index row and the work lines again.
void OlderJob_Reread(OlderJob& job);

// The book of a print run: the job's context with the screen's values and choices.
OlderBook OlderBook_For(const OlderJob& job, const OlderScreen& s, const OlderTexts& texts);

// What a print of PrintDataMode stores: the inputs the screen offers, the sections as the bits name them
// (the certificate items and the visual data of the acceptance side by the print-data choice).
PrintStateInputs OlderSave_Inputs(const OlderJob& job, const OlderScreen& s, const OlderTexts& texts,
                                  int mode);

// The sections of PrintDataMode (1 vehicle data, 2 completion, 4 parts) at the offsets of the book's kind
// on the open document, then its end.
RunResult Print_Main(const OlderBook& b, int printDataMode, bool preview, QString* error = nullptr);

// The print (button 0) and the preview (button 2) on the given preview target.
ScreenOutcome<> OlderPrint_Command(OlderJob& job, OlderScreen& s, const OlderTexts& texts);
PreviewFinish OlderPreview_Command(OlderJob& job, OlderScreen& s, const OlderTexts& texts,
                                   printer::PrintDevice& preview, int& vpos);

} // namespace lm::recordbook::older
