#pragma once
// Default inspection items of a visit: the other inspection items (M目視８０) and the special-structure
// items (M目視８１) that the work master flags for the vehicle's record-book category.

#include "store/kensa_record.h"

#include <QString>

namespace lm::intake
{

// Input timing of an item taken from the defaults.
inline constexpr InputTiming TimingDefaultItem = 3;

// The flag column of a record-book code (0 自家用乗用, 1 自家用貨物, 2 事業用, 4 トレーラー); empty for
// the motorcycle (3) and any other code: no default items.
QString DefaultItems_Category(int recordBookCode);

// Empties both lists: names, marks and the input timings of items with timings (255).
void TenkenDefault_Clear(KensaRec& rec);

// Fills the list of table 80 (30 items) or 81 (3 items, the third without timings) from the flagged
// rows of the work master, in key order. Throws dao::DaoError (missing master, table or column).
void TenkenDefault_Set(KensaRec& rec, int table, int recordBookCode);

// Whether both lists (names, marks, the timings the defaults set) of `now` are still those of `shown`, the
// visit row as the screen saw it: the defaults replace only lists no other workstation has entered since.
bool DefaultItems_AsShown(const KensaRec& now, const KensaRec& shown);

} // namespace lm::intake
