#pragma once
// The records of a job that the weight-tax slip and the insurance application read when they open: the
// index, customer and vehicle records and the car model, from the job's own F車種 row or, for a job
// without one, from the car-model master by the vehicle record's codes.

#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QString>

namespace lm::forms
{

struct JobRecords {
    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    ShashuRec shashu;  // the job's own copy; empty when it has none
    CarModelRec model; // the car model the screens work with
};

// Reads the index record of the job. A failure is thrown as DbError (the accessor's database and table).
IndexRec JobIndex_Read(const QString& carId);
// Reads the customer and the vehicle records (a missing customer row leaves the record empty).
void JobPeople_Read(const QString& carId, JobRecords& r);
// The car model of the job (F車種, else the master by 車種コード, 型式指定 and 類別区分 in 車種DB).
void JobModel_Read(const QString& carId, JobRecords& r);
// All of the above.
JobRecords JobRecords_Read(const QString& carId);

} // namespace lm::forms
