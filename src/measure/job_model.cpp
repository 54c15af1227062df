/*
 * Looks for the job's own row first and goes to the master named by the vehicle only when that row
 * is not found; the return value tells which of the two filled the model.
 */
#include "measure/job_model.h"

#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::measure
{

bool Job_CarModel(const QString& carId, const SharyoRec& vehicle, CarModelRec& model, ShashuRec* shashu)
{
    int msg = 0;
    ShashuRec row;
    row.車両ID = carId;
    const DbResult r = Shashu_Access(0, row, msg);
    if (r == DbOk) {
        ShashuRec_Sync(model, row);
        if (shashu)
            *shashu = row;
        return true;
    }
    // Only a missing row may fall back; a failed read must not pass for one, or master data would
    // silently replace the job's own.
    if (r != DbNotFound)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
    if (shashu)
        *shashu = ShashuRec{};
    CarModelRec master;
    master.車種コード = vehicle.車種コード;
    master.型式指定 = vehicle.型式指定;
    master.類別区分 = vehicle.類別区分;
    const DbResult m = CarModel_Lookup(0, master, msg, vehicle.車種DB);
    if (m != DbOk)
        throw DbError::fromResult(m, vehicle.車種DB, QStringLiteral("M車種"));
    CarModelRec_Copy(model, master);
    return false;
}

} // namespace lm::measure
