#pragma once
// The gate before every print of the completion-inspection results (record books, conformity
// certificate): lists the items that were not measured or failed, adds the explanatory notes, runs the
// headlight and side-slip plausibility checks and asks, stops or refuses by document and setting.

#include "measure/result_view.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

namespace lm::measure
{

// 6: print, 7: do not print. kensa's lamp heights may take the car model's and vehicle.識別灯種 may be
// filled (in memory). shashuRow is the job's own car-model row (its maker side-slip limits).
int Measure_PrePrintCheck(const IndexRec& job, KensaRec& kensa, const CarModelRec& model,
                          const CarModelRec& shashuRow, SharyoRec& vehicle, const QString& title,
                          const QString& document, const settings::MesIniSettings& mes,
                          const ResultOptions& opt);

} // namespace lm::measure
