#pragma once
// The work-instruction sheet: one page on the record-book form of the vehicle's kind, every value at a
// named item of the loaded layout — the certificate data, the names and addresses, the dates with their
// era, the company lines, the mileage, the visual-inspection marks and extra items, the instruction list,
// the requests, the remarks and the replaced parts. The print reads the job and the inputs of the screen
// and the settings gathered for the run; it changes nothing.

#include "recordbook/record_book_context.h"
#include "reports/instruction/siji_job.h"
#include "service/screens/skr_sheet.h"

namespace lm::reports
{

// The settings of the sheet's print.
struct SijiPrintSettings {
    recordbook::BookSettings book; // the record book's conditions the sheet shares
    int sijiMarkPrint = 0; // [印字条件1] 作業指示目視印字: 0 prints marks, extra items, date, mileage, parts
    int otherToSiji = 1;   // SYSINIT [動作条件] その他⇒指示
    int specialToSiji = 1; // SYSINIT [動作条件] 特殊⇒指示
    static SijiPrintSettings current();
};

// The printed character of a mark code: the mark (markMode 0) or the first character of its word; a
// blank (two blanks for words) for an empty or unknown code.
QString Mark_Conv(const QString& code, int markMode);

// The instruction list of the sheet ("指示項目"1 to 60): the work lines' instructions, then the other and
// the special-structure items with text whose mark asks for work, each as mark, blank and text.
QStringList Siji_Instructions(const SijiJob& job, const SijiPrintSettings& s);

// Draws the sheet on the open page (the caller started it and ends it).
void Siji_Prt(const SijiJob& job, const SijiInputs& in, const SijiPrintSettings& s, bool chukoShinki);

// The print run on the current target: offsets and scale of the form kind (the preview's when the target
// is a preview), the layout loaded with them, the page started, drawn and ended.
service::SheetPrinted Siji_SheetPrint(const SijiJob& job, const SijiInputs& in, const SijiPrintSettings& s,
                                      bool chukoShinki);

} // namespace lm::reports
