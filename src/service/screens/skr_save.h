#pragma once
// Saving the service data of a vehicle: the diagnosis screen's final (確定) and provisional (暫定) save and
// the follow-up screen's register. Every write of one save runs in one transaction of the workspace; the
// save works on a copy of the screen's job, which the screen takes only once the copy is committed, so a
// save refused by a lock can be given again and stores exactly what one save stores. The job's index
// row is read again inside the transaction and only the bits of the diagnosis are set or cleared in it.
//
// The final save stores the values (and the clicked judgement bits); the printed mark 0x2000000 is set
// by Skr_MarkPrinted once the sheet has reached the printer or the PDF file.

#include "base/screen_outcome.h"
#include "service/screens/skr_job.h"
#include "service/screens/skr_sheet.h"
#include "store/db_error.h"

namespace lm::service
{

// A save refused before anything was written (its message shown): the screen stays as it is.
inline constexpr DbResult kSaveRefused = -1;

// The diagnosis screen's save of the final (0) or provisional (2) print. 0 when committed; otherwise the
// result of the write that failed, reported to the user, with no table changed and `job` as it was.
// A work time beyond the estimate's 16-bit column is refused with a message (kSaveRefused).
DbResult Skr_DataSave(SkrJob& job, int button);
// Sets the diagnosis-printed bit of the job's index row (read again, every other bit kept).
DbResult Skr_MarkPrinted(const QString& carId);
// The follow-up screen's register: schedule, estimate, parts lines and the tyre and pad values of the
// visit slot of the vehicle found; the index and customer rows are not touched.
DbResult AfterMente_Register(SkrJob& job);

// The diagnosis screen's print (0 final, 2 provisional) as one flow: the paper question, `takeBoxes`
// copying the screen's boxes into the job, the save, the sheet (`sheetOf`, made after the save) on the
// printer, the printed mark of a final print that reached it, and what failed told. The outcome ends the
// screen afterwards; it stays when the question was cancelled or the save refused or held by a lock.
ScreenOutcome<> SkrFlow_PrintAndSave(SkrJob& job, int button, const std::function<void()>& takeBoxes,
                                     const std::function<SkrSheet()>& sheetOf);

// The parts lines of the schedule rows in `parts` (one line per row not in state 0, at the row's line or
// the first empty one), and on the final diagnosis save the BUHIN.ini marks of the parts replaced now in
// the visit's mark strings. Exposed for the sheet and the tests.
void Skr_PartsLines(SkrJob& job, bool marks);

} // namespace lm::service
