/*
 * Maps a save result to printing on or to a screen outcome.
 */
#include "reports/sheet_print.h"

namespace lm::reports
{

std::optional<ScreenOutcome<>> Sheet_Stored(DbResult saved)
{
    if (saved == DbOk)
        return std::nullopt;
    return ScreenOutcome<>::closeWhen(!Save_KeepsEntries(saved));
}

} // namespace lm::reports
