/*
 * Runs a change to a vehicle's index, car and inspection records as one transaction and reports
 * what stops it as a LinkError, which LinkError_Text puts into words. LinkJob_Apply reads the
 * three records, hands them to the caller's function, then writes them back and commits.
 */
#include "links/link_errors.h"

#include "store/db_error.h"
#include "store/job_db.h"
#include "store/kensa_access.h"

namespace lm::links
{

namespace
{

// The names come from storeState() at the moment of the throw, so the result is judged directly
// after its access.
void acceptResult(DbResult r, bool notFoundOk = false)
{
    if (r == DbOk || (notFoundOk && r == DbNotFound))
        return;
    throw LinkError{r, storeState().AccDbName, storeState().AccTblName, QString()};
}

} // namespace

QString LinkError_Text(const LinkError& e)
{
    switch (e.code) {
    case DbNotOpened:
        return QStringLiteral("データベース[") + e.database + QStringLiteral(".mdb]が開けません｡");
    case DbTableError:
        return QStringLiteral("テーブル[") + e.table + QStringLiteral("]が開けません｡");
    case DbSqlError:
        return QStringLiteral("テーブル[") + e.table + QStringLiteral("]のSQL文が不正です｡");
    case DbNotFound:
        return QStringLiteral("テーブル[") + e.table + QStringLiteral("]に該当する車両がありません｡");
    case DbLocked:
        return QStringLiteral("他の処理で[") + e.table + QStringLiteral("]を使用中のため開けません｡");
    default:
        return e.description;
    }
}

void LinkJob_Apply(const QString& carIdDisp, const std::function<void(LinkJob& job)>& apply)
{
    for (JobDb db : {JobDb::Index, JobDb::Kakushu}) {
        int msg = 0;
        if (JobDb_Open(db, msg) != DbOk)
            throw LinkError{DbNotOpened, JobDb_Name(db), QString(), QString()};
    }
    try {
        dao::Transaction transaction = DaoWs().beginTrans();
        LinkJob job;
        int msg = 0;
        job.index.車両ID = carIdDisp;
        acceptResult(Index_Access(0, job.index, msg));
        job.car.車両ID = carIdDisp;
        acceptResult(Sharyo_Access(0, job.car, msg));
        job.kensa.車両ID = carIdDisp;
        // The visit number just read from the index selects the inspection record, so the index
        // must come first.
        job.kensa.VisitSlot = job.index.入庫回数;
        // A visit without an inspection record is accepted.
        acceptResult(Kensa_Access(0, job.kensa, msg), true);
        // An exception from here skips the writes and the commit; only a DaoError is converted.
        apply(job);
        acceptResult(Sharyo_Access(1, job.car, msg));
        acceptResult(Kensa_Access(1, job.kensa, msg));
        acceptResult(Index_Access(1, job.index, msg));
        transaction.commit();
    } catch (const dao::DaoError& e) {
        throw LinkError{0, QString(), QString(), e.description()};
    }
}

} // namespace lm::links
