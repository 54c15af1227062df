#include "line/line_jobs.h"

#include "lmstool/code_list.h"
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

BodyKindLookup& bodyKind()
{
    static BodyKindLookup lookup;
    return lookup;
}
} // namespace

void setBodyKindLookup(BodyKindLookup lookup)
{
    bodyKind() = std::move(lookup);
}

std::optional<int> Line_BodyClass(const CarModelRec& model)
{
    if (!bodyKind())
        return 0;
    return bodyKind()(model.形状コード);
}

std::optional<QString> Line_CarName(const CarModelRec& model)
{
    return CodeList_Name(QStringLiteral("車名"), int(model.車名コード));
}

void LineJob_Model(LineJob& job)
{
    int msg = 0;
    job.shashu = ShashuRec{};
    job.shashu.車両ID = job.index.車両ID;
    const DbResult r = Shashu_Access(0, job.shashu, msg);
    if (r == DbOk) {
        job.hasShashu = true;
        ShashuRec_Sync(job.model, job.shashu);
        return;
    }
    if (r != DbNotFound)
        raise(r);
    job.hasShashu = false;
    job.shashu = ShashuRec{};
    CarModelRec master;
    master.車種コード = job.vehicle.車種コード;
    master.型式指定 = job.vehicle.型式指定;
    master.類別区分 = job.vehicle.類別区分;
    const DbResult m = CarModel_Lookup(0, master, msg, job.vehicle.車種DB);
    if (m != DbOk)
        throw DbError::fromResult(m, job.vehicle.車種DB, QStringLiteral("M車種"));
    CarModelRec_Copy(job.model, master);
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
    job.kensa.VisitSlot = job.index.入庫回数;
    if (const DbResult r = Kensa_Access(0, job.kensa, msg); r != DbOk && r != DbNotFound)
        raise(r);
    LineJob_Model(job);
    return job;
}

} // namespace lm::line
