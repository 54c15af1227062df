/*
 * Finds a vehicle's car model in two steps: the vehicle's own row first, then the car-model master
 * by the keys in its vehicle record.
 */
#include "reports/report_records.h"

#include "service/screens/skr_load.h"
#include "store/job_db.h"

namespace lm::reports
{

bool Report_CarModel(const QString& carId, const SharyoRec& vehicle, ShashuRec& shashu, CarModelRec& model,
                     bool masterRequired)
{
    int msg = 0;
    shashu = ShashuRec{};
    shashu.車両ID = carId;
    const DbResult r = Shashu_Access(ModeRead, shashu, msg);
    if (r == DbOk) {
        ShashuRec_Sync(model, shashu);
        return true;
    }
    // Only a missing row may go on to the master. The reset after it also clears the ID set for
    // the read.
    service::Skr_Require(r, {DbNotFound});
    shashu = ShashuRec{};
    CarModelRec work;
    work.車種コード = vehicle.車種コード;
    work.型式指定 = vehicle.型式指定;
    work.類別区分 = vehicle.類別区分;
    const DbResult m = CarModel_Lookup(CarModelRead, work, msg, vehicle.車種DB);
    if (masterRequired)
        service::Skr_Require(m);
    else
        service::Skr_Require(m, {DbOk, DbNotFound});
    CarModelRec_Copy(model, work);
    return false;
}

} // namespace lm::reports
