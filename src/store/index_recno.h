#pragma once
// Row numbers of the progress board (Fインデックス.レコード).

#include "platform/dao/dao.h"

namespace lm
{

// The same number found in an open インデックス.mdb; a failure throws dao::DaoError for the caller's
// own report.
int IndexRecNo_FreeIn(dao::Database& db);

// The lowest レコード from 1 up that no Fインデックス row uses, or the row count when the table holds
// more than 250 rows (callers read anything above 250 as a full board). 0 only after a failure, which
// it has reported itself; 0 is never a row number.
int IndexRecNo_GetFree();

} // namespace lm
