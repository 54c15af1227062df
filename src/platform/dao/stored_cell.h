#pragma once
// A column of the row a statement stands on as SQLite holds it (StoredCell), read where the statement
// holds it: shared by the runs of statements (Query) and by a write that compares its members with the row
// it found, which reads each column it compares and no other.

#include "platform/dao/dao.h"

#include <limits>
#include <sqlite3.h>

namespace lm::dao::detail
{

// Binds `size` bytes of UTF-8 at `bytes` (the files' own encoding, so that SQLite neither copies nor
// converts them) at `parameter`, where they stay until the statement runs: by the call of a text's
// length in an int, the one of a 64-bit length only for a text beyond it.
inline int bindUtf8Bytes(sqlite3_stmt* stmt, int parameter, const char* bytes, qsizetype size)
{
    if (size <= qsizetype(std::numeric_limits<int>::max()))
        return sqlite3_bind_text(stmt, parameter, bytes, int(size), SQLITE_STATIC);
    return sqlite3_bind_text64(stmt, parameter, bytes, sqlite3_uint64(size), SQLITE_STATIC, SQLITE_UTF8);
}

// The cell of a column's value. Read through the value of the column, taken once: the column's calls
// would each look the column up again. A text is taken as bytes (UTF-8 as stored), so that SQLite need not
// copy it to end it with a zero; its reader decodes or compares it. `c` is a cell just made: only the
// members of the value's kind are written.
inline void columnCell(sqlite3_value* v, StoredCell& c)
{
    const int type = sqlite3_value_type(v);
    switch (type) {
    case SQLITE_INTEGER:
        c.kind = StoredCell::Whole;
        c.whole = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        c.kind = StoredCell::Real;
        c.real = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        c.kind = type == SQLITE_TEXT ? StoredCell::Text : StoredCell::Blob;
        c.bytes = static_cast<const char*>(sqlite3_value_blob(v));
        c.size = sqlite3_value_bytes(v);
        break;
    default:
        c.kind = StoredCell::Null;
        break;
    }
}

// columnCell into a cell that holds anything (the room of a row's cells, filled again row by row): every
// member is written once, those the value's kind does not use as a cell just made holds them, so that
// the cell need not be emptied first and comes out as columnCell makes it.
inline void refillCell(sqlite3_value* v, StoredCell& c)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        c.kind = StoredCell::Whole;
        c.whole = sqlite3_value_int64(v);
        c.real = 0;
        c.bytes = nullptr;
        c.size = 0;
        return;
    case SQLITE_FLOAT:
        c.kind = StoredCell::Real;
        c.whole = 0;
        c.real = sqlite3_value_double(v);
        c.bytes = nullptr;
        c.size = 0;
        return;
    case SQLITE_TEXT:
        c.kind = StoredCell::Text;
        break;
    case SQLITE_BLOB:
        c.kind = StoredCell::Blob;
        break;
    default:
        c.kind = StoredCell::Null;
        c.whole = 0;
        c.real = 0;
        c.bytes = nullptr;
        c.size = 0;
        return;
    }
    c.whole = 0;
    c.real = 0;
    c.bytes = static_cast<const char*>(sqlite3_value_blob(v));
    c.size = sqlite3_value_bytes(v);
}

// Column `column` of the row `stmt` stands on.
inline StoredCell cellOf(sqlite3_stmt* stmt, int column)
{
    StoredCell c;
    columnCell(sqlite3_column_value(stmt, column), c);
    return c;
}

} // namespace lm::dao::detail
