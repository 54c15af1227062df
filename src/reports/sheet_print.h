#pragma once
// What the diagnosis sheet's and the work-instruction sheet's print commands do alike after storing and
// printing: a locked record keeps the screen open, any other fault (told already) closes it, and the
// clerk is told when the sheet did not reach the printer or its printed mark was not stored.

#include "base/screen_outcome.h"
#include "service/screens/skr_sheet.h"
#include "store/db_error.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm::reports
{

// What storing the values before the print leaves: nothing, the print goes on; else how the screen goes
// on: it stays for a locked record, closes for any other fault.
std::optional<ScreenOutcome<>> Sheet_Stored(DbResult saved);

// After the print, the clerk is told what did not happen: service::SheetPrinted_Report.

} // namespace lm::reports
