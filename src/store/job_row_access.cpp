#include "store/job_row_access.h"

#include "platform/dao/dao_error.h"
#include "platform/vb/vb.h"
#include "store/index_table.h"
#include "vehicle/vehicle_id.h"

namespace lm
{

IndexProbe Index_Probe(const QString& carIdDisp)
{
    IndexRec scratch;
    scratch.車両ID = carIdDisp;
    int ownMsg = -1;
    const DbResult r = Index_Access(ModeExists, scratch, ownMsg, QString(), std::nullopt);
    return {r, scratch.入庫回数};
}

DbResult Row_Run(JobDb db, const QString& table, int& ShowMsg,
                 const std::function<DbResult(dao::Database&)>& work, const QString* tableInHand)
{
    const QString name = JobDb_Name(db);
    if (const int opened = JobDb_Open(db, ShowMsg); opened != DbOk) {
        Frame_Fail(opened, name, tableInHand ? *tableInHand : table, ShowMsg);
        storeState().AccTblName = table;
        return opened;
    }
    int quiet = 0;
    const DbResult r = Frame_Run(db, table, quiet, work);
    if (r != DbOk && r != DbNotFound)
        Frame_Fail(r, name, tableInHand ? *tableInHand : table, ShowMsg);
    storeState().AccDbName = name;
    storeState().AccTblName = table;
    return r;
}

namespace
{

// Opens a database ahead of a re-key; the index database with a message flag of its own, as the probe
// would, the others with the caller's. The open's result (0 open).
DbResult preopenFor(JobDb db, const QString& table, int& ShowMsg)
{
    if (db == JobDb::Index) {
        int ownMsg = -1;
        const int opened = JobDb_Open(db, ownMsg);
        if (opened == DbOk)
            return DbOk;
        Frame_Fail(opened, JobDb_Name(db), QStringLiteral("Fインデックス"), ownMsg);
        storeState().AccTblName = table;
        return opened;
    }
    const int opened = JobDb_Open(db, ShowMsg);
    if (opened != DbOk)
        Frame_Fail(opened, JobDb_Name(db), table, ShowMsg);
    return opened;
}

} // namespace

std::optional<JobDb> Row_PassDb(bool probes, const QString& carIdDisp, const QString& table, JobDb history,
                                bool firstPass, const std::function<bool(uint8_t visit)>& boardRowInHand,
                                DbResult& failed)
{
    if (!probes)
        return history;
    const IndexProbe probe = Index_Probe(carIdDisp);
    if (probe.result == DbOk)
        return firstPass && boardRowInHand(probe.visit) ? JobDb::Index : history;
    if (probe.result == DbNotFound)
        return history;
    failed = probe.result;
    StoreState& st = storeState();
    st.AccDbName = dbname::Index;
    st.AccTblName = table;
    return std::nullopt;
}

DbResult Rekey_InTransaction(const QVector<JobDb>& preopen, const QString& table, int& ShowMsg,
                             const std::function<DbResult(int& passShowMsg, PassFailure& failure)>& passes)
{
    for (JobDb db : preopen) {
        if (const DbResult opened = preopenFor(db, table, ShowMsg); opened != DbOk)
            return opened;
    }
    PassFailure failure;
    DbResult r = DbOk;
    try {
        dao::Transaction tr = DaoWs().beginTrans();
        int quiet = 0;
        r = passes(quiet, failure);
        if (r == DbOk || r == DbNotFound) {
            tr.commit();
            storeState().AccTblName = table;
            return r;
        }
        tr.rollback();
    } catch (const dao::DaoError& e) {
        // A lock held past the busy time-out at the beginning or at the commit: nothing was written.
        r = Frame_ResultOf(e);
        failure = {JobDb_Name(preopen.isEmpty() ? JobDb::Index : preopen.last()), table, false};
    }
    if (failure.reported) {
        storeState().AccDbName = failure.db;
    } else {
        Frame_Fail(r, failure.db, failure.table, ShowMsg);
    }
    storeState().AccTblName = table;
    return r;
}

DbResult RowTable_Mode(const RowTable& t, bool historyPass, int mode, const QString& carIdDisp,
                       const QString& NewId, bool showNotFound, const RowHandlers& h, dao::Database& db)
{
    const QString key = RegNo_Convert(carIdDisp, 1);
    const bool unkeyed = h.servesUnkeyed && h.servesUnkeyed(mode);
    if (mode == ModeWrite && !unkeyed) {
        // Every listed column is written: the row's place is searched, not its values, and the row is
        // rewritten (or added with its key) by the table's kept statements.
        db.writeByKey(t.table, QStringLiteral("車両ID"), key, h.write);
        return DbOk;
    }
    dao::Recordset rs =
        db.openRecordset(t.table, t.readOnlyModes.contains(mode) ? dao::dbReadOnly : dao::dbDenyWrite);
    if (unkeyed)
        return h.unkeyedMode(rs, showNotFound).value_or(DbOk);
    bool found = false;
    if (mode == ModeRead && h.readCells) {
        // The row's columns go straight into the record; the set keeps only the row's place.
        const dao::Recordset::Take taken = rs.findFirstTaking(dao::Criteria{{QStringLiteral("車両ID"), key}},
                                                              [&](const dao::StoredCell* cells, int) {
                                                                  h.clear();
                                                                  h.readCells(cells, rs);
                                                              });
        if (taken == dao::Recordset::Take::Taken)
            return DbOk;
        found = taken == dao::Recordset::Take::Found;
    } else if (mode == ModeDelete) {
        // Only the row's place and key are read: a row that goes is not read whole first.
        found = rs.findFirstPlace(dao::Criteria{{QStringLiteral("車両ID"), key}});
    } else {
        rs.findFirst(QStringLiteral("車両ID"), key);
        found = !rs.noMatch();
    }
    if (mode == ModeRead && found) {
        h.clear();
        h.read(rs);
        return DbOk;
    }
    if (mode == ModeDelete && found) {
        rs.remove();
        return DbOk;
    }
    if (mode == ModeRekey && (found || !t.rekeyMissNotFound)) {
        if (found) {
            rs.edit();
            rs.setValue(QStringLiteral("車両ID"), RegNo_Convert(NewId, 1));
            if (h.rekeyExtra)
                h.rekeyExtra(rs);
            rs.update();
        }
        return DbOk;
    }
    const bool show = showNotFound && (!t.notFoundOnlyInHistory || historyPass);
    Frame_NotFound(t.notFoundFromKey ? RegNo_Convert(key, 0) : carIdDisp, t.table, show);
    if (mode == ModeRead && t.clearOnReadMiss)
        h.clear();
    return DbNotFound;
}

DbResult RowTable_Access(const RowTable& t, int mode, const QString& carIdDisp, int& ShowMsg,
                         const QString& NewId, const NotFoundFlag& ShowNotFound, const RowHandlers& h,
                         int fromHistory)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    StoreState& st = storeState();
    const bool probes = t.indexCopy && st.UseIndexDB == -1;

    // Database of a pass; nullopt when the probe failed (its result in `failed`, names set).
    auto choose = [&](bool firstPass, DbResult& failed) {
        return Row_PassDb(
            probes, carIdDisp, t.table, t.history, firstPass,
            [&](uint8_t) { return !(mode == ModeRead && fromHistory == -1); }, failed);
    };
    auto pass = [&](JobDb db, int& msg) {
        return Row_Run(db, t.table, msg, [&](dao::Database& d) -> DbResult {
            try {
                return RowTable_Mode(t, db == t.history, mode, carIdDisp, NewId, showNotFound, h, d);
            } catch (const vb::VbError&) {
                // A stored value that does not fit its member is a data error of the table.
                throw DbError::fromResult(DbTableError, JobDb_Name(db), t.table);
            }
        });
    };

    if (mode != ModeRekey) {
        DbResult failed = DbOk;
        const std::optional<JobDb> db = choose(true, failed);
        return db ? pass(*db, ShowMsg) : failed;
    }

    QVector<JobDb> preopen;
    if (probes)
        preopen << JobDb::Index;
    preopen << t.history;
    return Rekey_InTransaction(preopen, t.table, ShowMsg, [&](int& msg, PassFailure& failure) {
        for (bool first = true;; first = false) {
            DbResult failed = DbOk;
            const std::optional<JobDb> db = choose(first, failed);
            if (!db) {
                failure = {dbname::Index, t.table, true};
                return failed;
            }
            const DbResult r = pass(*db, msg);
            if (r != DbOk) {
                failure = {JobDb_Name(*db), t.table, false};
                return r;
            }
            if (*db != JobDb::Index)
                return r;
        }
    });
}

} // namespace lm
