#pragma once
// What the diagnosis sheet's and the work-instruction sheet's print commands do alike after storing and
// printing: a locked record keeps the screen open, any other fault (told already) closes it, and the
// clerk is told when the sheet did not reach the printer or its printed mark was not stored.

#include "service/screens/skr_sheet.h"
#include "store/db_error.h"

#include <QString>
#include <functional>

namespace lm::reports
{

// The result of storing the values before the print: Print to go on; Stay for a locked record (the
// screen stays open), Close for any other fault.
enum class SheetStored { Print, Stay, Close };
SheetStored Sheet_Stored(DbResult saved);

// After the print, the clerk is told what did not happen: service::SheetPrinted_Report.

} // namespace lm::reports
