#pragma once
// Reads that the chart, the diagnosis sheet and the instruction sheet share: the car model of a vehicle
// (its own F車種 row, else the car-model master's row of its keys).

#include "store/car_model_master.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

namespace lm::reports
{

// Fills `model` (and `shashu` with the vehicle's own row, empty when it has none; returns whether it had
// one). A master without the model leaves `model` as the master lookup left it, unless `masterRequired`.
// Raises DbError (the accessor's result, database and table) for any other failed read.
bool Report_CarModel(const QString& carId, const SharyoRec& vehicle, ShashuRec& shashu, CarModelRec& model,
                     bool masterRequired);

} // namespace lm::reports
