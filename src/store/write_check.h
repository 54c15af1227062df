#pragma once
// The saves that run several table writes in one transaction: a write whose result is not 0 ends the
// transaction with that result, which the save's catch carries to its report.

#include "store/db_error.h"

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

} // namespace lm
