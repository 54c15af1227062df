/*
 * Gathers the records of one job by its car ID and turns a failed access into a thrown DbError.
 * JobRecords_Read goes index, people, model in that order, because the model lookup is handed the
 * vehicle record that JobPeople_Read fills.
 */
#include "forms/weight_tax/job_records.h"

#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::forms
{

namespace
{

// The database and table named in the error are taken from storeState() when it is thrown, so call
// this straight after the access it judges.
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

// Only a missing customer is tolerated; a missing vehicle row throws like any other failure.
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
    JobCarModel_Read(carId, r.vehicle, r.shashu, r.model);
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
