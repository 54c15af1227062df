/*
 * Reads, writes, deletes and re-keys one vehicle's service schedule or service estimate.
 * Service_Access picks the record by Which, turns its field list into row handlers and chooses the
 * database and table; runPass then opens, executes and maps errors. With UseIndexDB at -1 the
 * index database is probed first for a schedule, since a vehicle found there has its copy in
 * Fサービス4300. A re-key covers both copies in one transaction, the index copy first. The schema
 * declarations use the same field lists, so accessor and table layout change together.
 */
#include "store/service_table.h"

#include "store/db_wait.h"
#include "store/job_row_access.h"
#include "vehicle/vehicle_id.h"

namespace lm
{

namespace
{

const QString kSchedule = QStringLiteral("Fサービス");
const QString kBoardSchedule = QStringLiteral("Fサービス4300");
const QString kEstimate = QStringLiteral("F見積");
const QString kAlias = QStringLiteral("ServiceDb");

using fields::atOrdinal;
using fields::field;

QString itemNo(int item)
{
    // Items count from 0 in the arrays and from 1 in the column names: item 0 gives "01", item 23
    // gives "24".
    return QStringLiteral("%1").arg(item + 1, 2, 10, QLatin1Char('0'));
}

// Named columns first, the item block by position (four named columns before it), then the two named
// columns after it.
const fields::FieldList<ServiceRec>& scheduleFields()
{
    static const fields::FieldList<ServiceRec> list = [] {
        fields::FieldList<ServiceRec> l{field(QStringLiteral("平均距離"), &ServiceRec::平均距離),
                                        field(QStringLiteral("使用条件"), &ServiceRec::使用条件),
                                        field(QStringLiteral("点検者"), &ServiceRec::点検者)};
        for (int i = 0; i < ServiceItems; ++i) {
            // Five columns per item: item 0 takes positions 4 to 8, item 23 takes 119 to 123. A
            // named column added before the block shifts all of them, so the 4 must change with
            // it.
            const int at = 4 + 5 * i;
            l << atOrdinal(field(QStringLiteral("処理区分") + itemNo(i), &ServiceRec::処理区分, i), at)
              << atOrdinal(field(QStringLiteral("前回交換日") + itemNo(i), &ServiceRec::前回交換日, i),
                           at + 1)
              << atOrdinal(field(QStringLiteral("交換予定日") + itemNo(i), &ServiceRec::交換予定日, i),
                           at + 2)
              << atOrdinal(field(QStringLiteral("交換距離") + itemNo(i), &ServiceRec::交換距離, i), at + 3)
              << atOrdinal(field(QStringLiteral("DM発行") + itemNo(i), &ServiceRec::DM発行, i), at + 4);
        }
        l << field(QStringLiteral("最終実行日"), &ServiceRec::最終実行日)
          << field(QStringLiteral("最終走行距離"), &ServiceRec::最終走行距離);
        return l;
    }();
    return list;
}

const fields::FieldList<ServiceEstRec>& estimateFields()
{
    static const fields::FieldList<ServiceEstRec> list = [] {
        fields::FieldList<ServiceEstRec> l{field(QStringLiteral("車格"), &ServiceEstRec::車格),
                                           field(QStringLiteral("難易度"), &ServiceEstRec::難易度)};
        for (int i = 0; i < ServiceItems; ++i) {
            // Three columns come first (車両ID, 車格, 難易度), then four per item: item 0 takes positions
            // 3 to 6, item 23 takes 95 to 98.
            const int at = 3 + 4 * i;
            l << atOrdinal(field(QStringLiteral("EstInt") + itemNo(i), &ServiceEstRec::EstInt, i), at)
              << atOrdinal(field(QStringLiteral("EstLong1_") + itemNo(i), &ServiceEstRec::EstLong1, i),
                           at + 1)
              << atOrdinal(field(QStringLiteral("EstSingle") + itemNo(i), &ServiceEstRec::EstSingle, i),
                           at + 2)
              << atOrdinal(field(QStringLiteral("EstLong2_") + itemNo(i), &ServiceEstRec::EstLong2, i),
                           at + 3);
        }
        return l;
    }();
    return list;
}

// Database and table of one pass.
struct Target {
    bool index = false; // インデックス.mdb (Fサービス4300) or サクレム(D).mdb
    QString table;
    QString dbName() const { return index ? dbname::Index : dbname::Service; }
};

// Opens the pass's database: the shared インデックス.mdb handle, or サクレム(D).mdb for this call only.
// `waited`: the lock wait of サクレム(D) is already done. nullptr after a reported failure.
std::shared_ptr<dao::Database> openTarget(const Target& t, int& ShowMsg, bool waited)
{
    if (t.index) {
        if (IndexDB_Open(ShowMsg) == DbOk)
            return JobDb_Handle(JobDb::Index);
    } else if (waited || Db_WaitUnlocked(dbname::Service) != 0) {
        try {
            return DaoWs().openDatabase(JobDb_Path(dbname::Service), kAlias);
        } catch (const dao::DaoError&) {
        }
    } else if (ShowMsg == -1) {
        ShowMsg = 0; // the user abandoned the wait: no message follows
    }
    Frame_Fail(DbNotOpened, t.dbName(), t.table, ShowMsg);
    return nullptr;
}

// One pass: open, run the mode on the table, map errors to results; reported when ShowMsg is -1.
DbResult runPass(const Target& t, int mode, const QString& carIdDisp, const QString& NewId, bool showNotFound,
                 const RowHandlers& h, int& ShowMsg, bool waited)
{
    std::shared_ptr<dao::Database> db = openTarget(t, ShowMsg, waited);
    if (!db)
        return DbNotOpened;
    RowTable rt;
    rt.table = t.table;
    rt.notFoundFromKey = true;
    DbResult r = DbOk;
    // These exceptions end here as result codes, so the close and the report below also run for a
    // failed pass. A DbError carries its result as an offset from ErrBase.
    try {
        r = RowTable_Mode(rt, true, mode, carIdDisp, NewId, showNotFound, h, *db);
    } catch (const dao::DaoError& e) {
        r = Frame_ResultOf(e);
    } catch (const DbError& e) {
        r = e.number() - ErrBase;
    } catch (const vb::VbError&) {
        r = DbTableError;
    }
    // The index handle is shared and must stay open; the other database was opened for this pass
    // alone.
    if (!t.index)
        db->close();
    // A missing row goes back to the caller as a result but is not reported as a database failure.
    if (r != DbOk && r != DbNotFound)
        Frame_Fail(r, t.dbName(), t.table, ShowMsg);
    storeState().AccDbName = t.dbName();
    storeState().AccTblName = t.table;
    return r;
}

} // namespace

const fields::FieldList<ServiceRec>& Service_ScheduleFields()
{
    return scheduleFields();
}

const fields::FieldList<ServiceEstRec>& Service_EstimateFields()
{
    return estimateFields();
}

DbResult Service_Access(int mode, ServiceRec& sched, ServiceEstRec& est, int& ShowMsg, const QString& NewId,
                        const NotFoundFlag& ShowNotFound, int Which)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    StoreState& st = storeState();
    const bool schedule = Which == -1;
    const QString carId = schedule ? sched.車両ID : est.車両ID;
    const RowHandlers h =
        schedule ? fieldHandlers(sched, scheduleFields()) : fieldHandlers(est, estimateFields());
    const bool probes = schedule && st.UseIndexDB == -1;

    // Target of a pass; nullopt after a failed probe (result in `failed`).
    auto choose = [&](bool firstPass, DbResult& failed) -> std::optional<Target> {
        if (!schedule)
            return Target{false, kEstimate};
        if (!probes)
            return Target{false, kSchedule};
        const IndexProbe probe = Index_Probe(carId);
        // Only a first pass may go to the index copy. By the second pass of a re-key the old ID
        // may be gone from there, so found and not found both lead to Fサービス.
        if (probe.result == DbOk && firstPass)
            return Target{true, kBoardSchedule};
        if (probe.result == DbOk || probe.result == DbNotFound)
            return Target{false, kSchedule};
        failed = probe.result;
        st.AccDbName = dbname::Index;
        st.AccTblName = kBoardSchedule;
        return std::nullopt;
    };

    // Outside a re-key there is one pass: for a vehicle on the board it touches Fサービス4300 alone
    // and leaves its row in Fサービス as it is.
    if (mode != ModeRekey) {
        DbResult failed = DbOk;
        const std::optional<Target> t = choose(true, failed);
        return t ? runPass(*t, mode, carId, NewId, showNotFound, h, ShowMsg, false) : failed;
    }

    // Re-key: wait for サクレム(D) before the transaction, then both passes in it.
    if (Db_WaitUnlocked(dbname::Service) == 0) {
        if (ShowMsg == -1)
            ShowMsg = 0;
        Frame_Fail(DbNotOpened, dbname::Service, schedule ? kSchedule : kEstimate, ShowMsg);
        return DbNotOpened;
    }
    QVector<JobDb> preopen;
    if (probes)
        preopen << JobDb::Index;
    // Preset so that a table name is there even if no pass runs; the lambda moves it on to the
    // table of the latest pass.
    QString lastTable = schedule ? kSchedule : kEstimate;
    const DbResult r =
        Rekey_InTransaction(preopen, lastTable, ShowMsg, [&](int& quiet, PassFailure& failure) {
            // For a vehicle on the board round one changes Fサービス4300 and round two Fサービス, where
            // the loop ends because the target is not the index. In the other cases round one is
            // already the last. There are at most two rounds, since choose never returns the index
            // once `first` is false.
            for (bool first = true;; first = false) {
                DbResult failed = DbOk;
                const std::optional<Target> t = choose(first, failed);
                if (!t) {
                    failure = {dbname::Index, kBoardSchedule, true};
                    return failed;
                }
                lastTable = t->table;
                // `waited` is true because the lock wait was done above; waiting in here would
                // keep the transaction open while the user decides.
                const DbResult pr = runPass(*t, mode, carId, NewId, showNotFound, h, quiet, true);
                // DbNotFound stops the re-key too, so success means that each pass found and
                // changed its row.
                if (pr != DbOk) {
                    failure = {t->dbName(), t->table, false};
                    return pr;
                }
                if (!t->index)
                    return pr;
            }
        });
    st.AccTblName = lastTable;
    return r;
}

schema::Table Service_ScheduleDecl(const QString& name, int databases)
{
    // The order of the columns in this list has to agree with the positions given to atOrdinal,
    // because the accessor addresses the item block by position.
    return fields::vehicleTable(name, QStringLiteral("サービス予定"), databases, scheduleFields());
}

schema::Table Service_EstimateDecl()
{
    return fields::vehicleTable(kEstimate, QStringLiteral("サービス見積"), schema::InService,
                                estimateFields());
}

} // namespace lm
