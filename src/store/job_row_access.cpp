#include "store/job_row_access.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_values.h"
#include "platform/vb/vb.h"
#include "store/access_failure.h"
#include "store/index_table.h"
#include "vehicle/vehicle_id.h"

namespace lm
{

JobAccess::JobAccess()
{
    StoreState& st = storeState();
    if (st.JobAccessDepth++ == 0 && !DaoWs().inTransaction() && !DaoWs().readsTogether())
        reads_.emplace(DaoWs());
}

JobAccess::~JobAccess()
{
    reads_.reset();
    StoreState& st = storeState();
    if (--st.JobAccessDepth == 0)
        st.keptProbe = StoreState::KeptProbe{};
}

void Index_KeepProbe(const QString& carIdDisp, const IndexProbe& probe)
{
    StoreState& st = storeState();
    if (st.JobAccessDepth == 0 || !st.workspace || carIdDisp.isEmpty())
        return;
    const quint64 snapshot = st.workspace->snapshot();
    if (snapshot == 0)
        return;
    st.keptProbe = StoreState::KeptProbe{carIdDisp, probe.result, probe.visit, snapshot};
}

void Index_ForgetProbe()
{
    storeState().keptProbe = StoreState::KeptProbe{};
}

IndexProbe Index_Probe(const QString& carIdDisp)
{
    StoreState& st = storeState();
    if (st.JobAccessDepth > 0 && st.keptProbe.snapshot != 0 && st.workspace &&
        st.workspace->snapshot() == st.keptProbe.snapshot && !carIdDisp.isEmpty() &&
        st.keptProbe.id == carIdDisp) {
        // What the index accessor found for the vehicle under this transaction or shared read.
        st.AccDbName = dbname::Index;
        st.AccTblName = QStringLiteral("Fインデックス");
        return {st.keptProbe.result, st.keptProbe.visit};
    }
    IndexRec scratch;
    scratch.車両ID = carIdDisp;
    int ownMsg = -1;
    const DbResult r = Index_Access(ModeExists, scratch, ownMsg, QString(), std::nullopt);
    return {r, scratch.入庫回数};
}

namespace
{

// The probes of Index_ProbeEach for `vehicles.keys`, nothing where a probe was not made so.
std::vector<std::optional<IndexProbe>> probeEach(const QList<QByteArray>& keys)
{
    std::vector<std::optional<IndexProbe>> out(size_t(keys.size()));
    const std::shared_ptr<dao::Database> db = JobDb_Handle(JobDb::Index);
    if (!db)
        return out;
    try {
        dao::Recordset rs = db->openRecordset(QStringLiteral("Fインデックス"), dao::dbReadOnly);
        const int at = rs.ordinalOf(QStringLiteral("入庫回数"));
        if (at < 0)
            return out;
        std::vector<char> found(out.size());
        const bool searched =
            rs.findEachUtf8(QStringLiteral("車両ID"), keys, false, [&](int i, const dao::StoredCell* cells) {
                found[size_t(i)] = 1;
                const QVariant visit = dao::detail::fromStorage(cells[at].value(), rs.fieldInfos().at(at));
                if (visit.isNull())
                    return; // the probe fails on this row
                try {
                    out[size_t(i)] = IndexProbe{DbOk, vb::CByte(visit)};
                } catch (const vb::VbError&) {
                }
            });
        if (!searched)
            return std::vector<std::optional<IndexProbe>>(out.size());
        for (size_t i = 0; i < out.size(); ++i)
            if (!found[i] && !keys[qsizetype(i)].isNull())
                out[i] = IndexProbe{DbNotFound, 0};
    } catch (...) {
        return std::vector<std::optional<IndexProbe>>(out.size());
    }
    return out;
}

} // namespace

EachVehicles Index_ProbeEach(const QStringList& carIdsDisp)
{
    EachVehicles v;
    v.ids = carIdsDisp;
    v.keys.reserve(carIdsDisp.size());
    for (const QString& id : carIdsDisp)
        v.keys << (id.isEmpty() ? QByteArray() : RegNo_Convert(id, 1).toUtf8()); // an empty ID: by board row
    v.probes = probeEach(v.keys);
    return v;
}

std::vector<EachRead> RowTable_ReadEach(const RowTable& t, const EachVehicles& each,
                                        const std::function<RowHandlers(int vehicle)>& handlers)
{
    const QStringList& carIdsDisp = each.ids;
    std::vector<EachRead> out(size_t(carIdsDisp.size()), EachRead::Unread);
    const bool probing = t.indexCopy && storeState().UseIndexDB == -1;
    if (!t.readOnlyModes.contains(ModeRead))
        return out; // a set that would hold the write locks is not opened for a read of many
    for (const JobDb db : {JobDb::Index, t.history}) {
        if (db == JobDb::Index && t.history == JobDb::Index)
            continue; // one pass on it below
        // The vehicles whose mode 0 reads this database.
        QList<QByteArray> keys;
        std::vector<int> vehicles;
        for (int i = 0; i < carIdsDisp.size(); ++i) {
            if (carIdsDisp[i].isEmpty())
                continue;
            JobDb chosen = t.history;
            if (probing) {
                const std::optional<IndexProbe>& p = each.probes[size_t(i)];
                if (!p)
                    continue;
                chosen = p->result == DbOk ? JobDb::Index : t.history;
            }
            if (chosen != db)
                continue;
            keys << each.keys[i];
            vehicles.push_back(i);
        }
        const std::shared_ptr<dao::Database> handle = keys.isEmpty() ? nullptr : JobDb_Handle(db);
        if (!handle)
            continue;
        std::vector<EachRead> got(vehicles.size(), EachRead::NotFound);
        try {
            dao::Recordset rs = handle->openRecordset(t.table, dao::dbReadOnly);
            const bool byCells = bool(handlers(vehicles.front()).readCells);
            const bool searched = rs.findEachUtf8(QStringLiteral("車両ID"), keys, !byCells,
                                                  [&](int k, const dao::StoredCell* cells) {
                                                      got[size_t(k)] = EachRead::Unread;
                                                      try {
                                                          const RowHandlers h = handlers(vehicles[size_t(k)]);
                                                          if (byCells) {
                                                              Row_ClearAndReadCells(h, cells, rs);
                                                          } else {
                                                              h.clear();
                                                              h.read(rs);
                                                          }
                                                          got[size_t(k)] = EachRead::Found;
                                                      } catch (...) {
                                                          // A row that does not read into its record is the
                                                          // accessor's to report.
                                                      }
                                                  });
            if (!searched)
                continue;
        } catch (...) {
            continue;
        }
        for (size_t k = 0; k < vehicles.size(); ++k) {
            if (got[k] == EachRead::NotFound && t.clearOnReadMiss)
                handlers(vehicles[k]).clear();
            out[size_t(vehicles[k])] = got[k];
        }
    }
    return out;
}

DbResult Row_Run(JobDb db, const QString& table, int& ShowMsg, CallRef<DbResult(dao::Database&)> work,
                 const QString* tableInHand)
{
    const QString name = JobDb_Name(db);
    if (const int opened = JobDb_Open(db, ShowMsg); opened != DbOk) {
        Frame_ForgetFailure();
        Frame_Fail(opened, name, tableInHand ? *tableInHand : table, ShowMsg);
        storeState().AccTblName = table;
        return opened;
    }
    int quiet = 0;
    const DbResult r = Frame_RunOpen(db, name, table, quiet, work);
    if (r != DbOk && r != DbNotFound)
        Frame_Fail(r, name, tableInHand ? *tableInHand : table, ShowMsg);
    Frame_LeaveNames(name, table);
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
                                bool firstPass, CallRef<bool(uint8_t visit)> boardRowInHand, DbResult& failed)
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
    const auto notFound = [&] {
        const bool show = showNotFound && (!t.notFoundOnlyInHistory || historyPass);
        Frame_NotFound(t.notFoundFromKey ? RegNo_Convert(key, 0) : carIdDisp, t.table, show);
        if (mode == ModeRead && t.clearOnReadMiss)
            h.clear();
        return DbNotFound;
    };
    if (mode == ModeDelete && !unkeyed) {
        // The row goes by its key as found: only its place and key are read, not the row whole.
        return db.removeByKey(t.table, QStringLiteral("車両ID"), key) ? DbOk : notFound();
    }
    if (mode == ModeRead && h.readCells && !unkeyed && t.readOnlyModes.contains(mode)) {
        // The row's columns go straight into the record, by the table's read the database keeps.
        const dao::Recordset::Take taken =
            db.readByKey(t.table, QStringLiteral("車両ID"), key,
                         [&](const dao::StoredCell* cells, const dao::Recordset& rs) {
                             Row_ClearAndReadCells(h, cells, rs);
                         });
        return taken == dao::Recordset::Take::Taken ? DbOk : notFound();
    }
    dao::Recordset rs =
        db.openRecordset(t.table, t.readOnlyModes.contains(mode) ? dao::dbReadOnly : dao::dbDenyWrite);
    if (unkeyed)
        return h.unkeyedMode(rs, showNotFound).value_or(DbOk);
    bool found = false;
    if (mode == ModeRead && h.readCells) {
        // The row's columns go straight into the record; the set keeps only the row's place.
        const dao::Recordset::Take taken = rs.findFirstTaking(
            dao::Criteria{{QStringLiteral("車両ID"), key}},
            [&](const dao::StoredCell* cells, int) { Row_ClearAndReadCells(h, cells, rs); });
        if (taken == dao::Recordset::Take::Taken)
            return DbOk;
        found = taken == dao::Recordset::Take::Found;
    } else {
        rs.findFirst(QStringLiteral("車両ID"), key);
        found = !rs.noMatch();
    }
    if (mode == ModeRead && found) {
        h.clear();
        h.read(rs);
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
    return notFound();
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
