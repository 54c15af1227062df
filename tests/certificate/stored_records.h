#pragma once
// The job's rows as the tests find them stored: each read through its accessor by the vehicle ID, the
// shared databases closed afterwards.

#include "store/index_table.h"
#include "store/job_db.h"

#include <QString>
#include <gtest/gtest.h>

namespace lm::test
{

inline IndexRec storedIndexOf(const QString& carId)
{
    IndexRec idx;
    idx.車両ID = carId;
    int m = 0;
    EXPECT_EQ(Index_Access(ModeRead, idx, m), DbOk);
    AllDB_Close();
    return idx;
}

inline HokenRec storedInsuranceOf(const QString& carId)
{
    HokenRec h;
    h.車両ID = carId;
    int m = 0;
    EXPECT_EQ(Hoken_Access(ModeRead, h, m), DbOk);
    AllDB_Close();
    return h;
}

} // namespace lm::test
