#include "reports/sheet_print.h"

namespace lm::reports
{

SheetStored Sheet_Stored(DbResult saved)
{
    return saved == DbOk ? SheetStored::Print : saved == DbLocked ? SheetStored::Stay : SheetStored::Close;
}

} // namespace lm::reports
