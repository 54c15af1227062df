#pragma once
// The car model of a job: its own F車種 row or, when it has none, the car-model master's row of its
// vehicle. Shared by every screen that judges a job's results.

#include "store/car_model_master.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

namespace lm::measure
{

// Fills model (and *shashu with the job's row, empty when it has none; returns whether it had one).
// A failed read raises DbError (accessor result, database, table).
bool Job_CarModel(const QString& carId, const SharyoRec& vehicle, CarModelRec& model, ShashuRec* shashu);

} // namespace lm::measure
