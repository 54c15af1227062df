#include "forms/weight_tax/job_records.h"

#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::forms
{

namespace
{

void check(DbResult r)
{
    if (r != DbOk)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

} // namespace

IndexRec JobIndex_Read(const QString& carId)
{
    IndexRec index;
    index.車両ID = carId;
    int quiet = 0;
    check(Index_Access(ModeRead, index, quiet));
    return index;
}

void JobPeople_Read(const QString& carId, JobRecords& r)
{
    int quiet = 0;
    r.customer.車両ID = carId;
    const DbResult customer = Kokyaku_Access(ModeRead, r.customer, quiet);
    if (customer != DbNotFound)
        check(customer);
    r.vehicle.車両ID = carId;
    check(Sharyo_Access(ModeRead, r.vehicle, quiet));
}

void JobModel_Read(const QString& carId, JobRecords& r)
{
    int quiet = 0;
    r.shashu.車両ID = carId;
    const DbResult own = Shashu_Access(ModeRead, r.shashu, quiet);
    if (own == DbOk) {
        ShashuRec_Sync(r.model, r.shashu);
        return;
    }
    if (own != DbNotFound)
        check(own);
    CarModelRec master;
    master.車種コード = r.vehicle.車種コード;
    master.型式指定 = r.vehicle.型式指定;
    master.類別区分 = r.vehicle.類別区分;
    check(CarModel_Lookup(CarModelRead, master, quiet, r.vehicle.車種DB));
    CarModelRec_Copy(r.model, master);
}

JobRecords JobRecords_Read(const QString& carId)
{
    JobRecords r;
    r.index = JobIndex_Read(carId);
    JobPeople_Read(carId, r);
    JobModel_Read(carId, r);
    return r;
}

} // namespace lm::forms
