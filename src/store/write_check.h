#pragma once
// The saves that run several table writes in one transaction: a write whose result is not 0 ends the
// transaction with that result, which the save's catch carries to its report.

#include "store/db_error.h"

#include <functional>

namespace lm
{

struct WriteFailed {
    DbResult result;
};

inline void Write_Check(DbResult r)
{
    if (r != DbOk)
        throw WriteFailed{r};
}

// Runs the writes of `body` in one transaction of the workspace. The accessors inside run without
// messages, so that none is shown while the transaction holds its locks: a write that fails (Write_Check)
// or an engine error rolls everything back and is reported only then, under the database and table of
// the failing access. 0 when committed, else the failure's result.
DbResult Writes_InTransaction(const std::function<void()>& body);

// One access of such a save: called with a silent message flag, its result checked.
void Write_Access(const std::function<DbResult(int& ShowMsg)>& access);

} // namespace lm
