#pragma once
// A job row as the database holds it now, read by the row's own access after a save, for the checks of
// what the save wrote and what it kept of another station's changes.

#include "store/job_db.h"
#include "store/job_rows.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace lm::test
{

// The key of the row of vehicle `carId`, and of its visit slot `visit` for the rows kept per visit.
template <class Rec> Rec RowKey(const QString& carId, int visit = 1)
{
    Rec r;
    r.車両ID = carId;
    if constexpr (std::is_same_v<Rec, KensaRec>)
        r.VisitSlot = uint8_t(visit);
    else if constexpr (std::is_same_v<Rec, SagyoRec> || std::is_same_v<Rec, BuhinRec>)
        r.入庫回数 = uint8_t(visit);
    return r;
}

// The row of `key` as stored now (`expected` the access's result), the databases closed after.
template <class Rec> Rec StoredRow(Rec key, DbResult expected = DbOk)
{
    int quiet = 0;
    EXPECT_EQ(JobRow<Rec>::access(ModeRead, key, quiet), expected);
    AllDB_Close();
    return key;
}

// The row of vehicle `carId` (and `visit`) as stored now.
template <class Rec> Rec StoredRowOf(const QString& carId, int visit = 1)
{
    return StoredRow(RowKey<Rec>(carId, visit));
}

} // namespace lm::test
