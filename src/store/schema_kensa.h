#pragma once
// The inspection-result table F検査, declared from the columns of its record.

#include "store/schema.h"

namespace lm::schema {

// F検査 in インデックス.mdb and 各種データ.mdb: 車両ID (stored vehicle ID and visit slot, 13 characters)
// at position 0, the 68 measurement columns at positions 1..68, then the named columns.
Table kensaTable();

} // namespace lm::schema
