#pragma once
// Row numbers of the progress board (Fインデックス.レコード).

namespace lm
{

// The lowest レコード from 1 up that no Fインデックス row uses, or the row count when the table holds
// more than 250 rows (callers read anything above 250 as a full board). 0 only after a failure, which
// it has reported itself; 0 is never a row number.
int IndexRecNo_GetFree();

} // namespace lm
