#pragma once
// The service parts of the follow-up schedule: code and name of every row of N部品名 in サクレム(M).mdb,
// in `コード` order (the order of the schedule slots), loaded into one shared table that the work-result
// screens search for a part code.

#include "store/accessor_frame.h"
#include "store/schema.h"

#include <QString>
#include <array>

namespace lm
{

// Room for the 24 service items of the schedule and the terminator row after the last one.
constexpr int SkrPartRows = 24;

struct SkrPartTable {
    std::array<std::array<QString, 2>, SkrPartRows + 1> rows; // (code, name); after the last "00000000", ""
    int count = 0;
    void reset() { *this = SkrPartTable{}; }
};
SkrPartTable& skrPartTbl();

// Loads N部品名 into skrPartTbl(). 0 done; 1 the database did not open, 9 the table is in use, 2 any
// other failure (a 25th row included), each reported under "サクレム(M) データベース".
DbResult SkrPartName_Lookup();

// N部品名 as the schema creates it.
schema::Table SkrPartName_TableDecl();

} // namespace lm
