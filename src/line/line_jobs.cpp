/*
 * Gathers one vehicle's records into a LineJob by its display-form ID and raises a DbError at the
 * first read that fails. The car model comes last, because it is worked out from the vehicle
 * record already read.
 */
#include "line/line_jobs.h"

#include "line/line_link.h"
#include "lmstool/code_list.h"
#include "measure/job_model.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/kensa_access.h"

namespace lm::line
{

namespace
{
[[noreturn]] void raise(DbResult r)
{
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}
} // namespace

std::optional<int> Line_BodyClass(const LinePorts& ports, const CarModelRec& model)
{
    if (!ports.bodyKind)
        return 0;
    return ports.bodyKind(model.形状コード);
}

std::optional<QString> Line_CarName(const CarModelRec& model)
{
    return CodeList_Name(QStringLiteral("車名"), int(model.車名コード));
}

void LineJob_Model(LineJob& job)
{
    job.hasShashu = measure::Job_CarModel(job.index.車両ID, job.vehicle, job.model, &job.shashu);
}

LineJob LineJob_Read(const QString& carIdDisp, bool withCustomer)
{
    LineJob job;
    int msg = 0;
    job.index.車両ID = carIdDisp;
    if (const DbResult r = Index_Access(0, job.index, msg); r != DbOk)
        raise(r);
    if (withCustomer) {
        job.customer.車両ID = carIdDisp;
        if (const DbResult r = Kokyaku_Access(0, job.customer, msg); r != DbOk)
            raise(r);
    }
    job.vehicle.車両ID = carIdDisp;
    if (const DbResult r = Sharyo_Access(0, job.vehicle, msg); r != DbOk)
        raise(r);
    job.kensa.車両ID = carIdDisp;
    // The inspection record is looked up by visit, so the index must have been read before this.
    job.kensa.VisitSlot = job.index.入庫回数;
    // Not found leaves the record as prepared here, with ID and visit only.
    if (const DbResult r = Kensa_Access(0, job.kensa, msg); r != DbOk && r != DbNotFound)
        raise(r);
    LineJob_Model(job);
    return job;
}

} // namespace lm::line
