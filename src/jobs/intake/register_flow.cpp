/*
 * Runs a registration as a chain of gates: entry check, plate match, expiry check, insurance read
 * for host-requested jobs, then the write. Each gate can end the run early except the expiry
 * check, whose result is not tested, and the car list is updated only after a successful write.
 */
#include "jobs/intake/register_flow.h"

#include "jobs/intake/cardb_list.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/entry_check.h"
#include "store/db_error.h"
#include "store/hoken_table.h"
#include "store/job_db.h"

namespace lm::intake
{

RegisterResult Register_Run(DoitSnapshot& snap, const QDate& today, bool printsExpiry,
                            const ExhaustRelation& relation)
{
    DoitState& s = snap.s;
    if (Entry_Check(snap, kTrue) != kTrue)
        return {Registered::Kept, 0};
    // Records loaded for another plate are never written over the vehicle of the typed plate: the
    // typed plate's records are loaded and shown first.
    if (!Register_PlateMatches(snap)) {
        if (!Doit_Read(1, snap))
            return {Registered::Failed, 0};
        Nyuko_Check(snap, today, relation);
        // WriteReloaded tells the caller that the records on the screen were replaced, although
        // Doit_Write has not run.
        return {s.IntakeCancelled ? Registered::Failed : Registered::Kept, WriteReloaded};
    }
    Manryo_Check(snap, today, printsExpiry);
    if (s.HostRequested) {
        s.hokenRec.車両ID = s.JobCarId;
        int msg = 0;
        const DbResult r = Hoken_Access(ModeRead, s.hokenRec, msg, QString(), 0, -1);
        AllDB_Close();
        // A missing insurance record is no error here. The database is closed before the result is
        // judged, so a failed read closes it too.
        if (r != DbOk && r != DbNotFound) {
            Err_Raise(r, storeState().AccDbName, storeState().AccTblName);
            DbError_Report(QStringLiteral("同一性データ書き込み"));
            return {Registered::Kept, r};
        }
    }
    const int r = Doit_Write(snap, today);
    if (r == WriteReloaded) {
        Nyuko_Check(snap, today, relation);
        return {Registered::Kept, r};
    }
    // A lock leaves the screen usable, unlike the other write errors, which end as Failed.
    if (r == DbLocked)
        return {Registered::Kept, r};
    if (r != DbOk)
        return {Registered::Failed, r};
    CarDB_ListUpdate(s.sharyoRec.車種DB, s.sharyoRec.車種DB);
    return {Registered::Written, r};
}

} // namespace lm::intake
