#include "store/job_maintenance.h"

#include "base/run_state.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QLoggingCategory>
#include <QSet>

namespace lm
{

namespace
{

Q_LOGGING_CATEGORY(lcJobTables, "lm.store.jobtables")

const QString KeyColumn = QStringLiteral("車両ID");
const QString IndexTable = QStringLiteral("Fインデックス");

// Tables whose key ends in the visit slot digit.
bool keyHasSlot(const QString& table)
{
    return table == QStringLiteral("F検査") || table.startsWith(QStringLiteral("F作業")) ||
           table.startsWith(QStringLiteral("F部品"));
}

QStringList numbered(const QString& base, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << base + QString::number(n);
    return names;
}

// Moves past the current row; a set whose every row was deleted is already at its end.
void advance(dao::Recordset& rs)
{
    if (!rs.eof())
        rs.moveNext();
}

QSet<QString> boardVehicles(dao::Database& db)
{
    QSet<QString> keys;
    dao::Recordset rs = db.openRecordset(IndexTable, dao::dbReadOnly);
    for (; !rs.eof(); rs.moveNext())
        keys.insert(rs.value(KeyColumn).toString());
    return keys;
}

void deleteOrphansOf(dao::Database& db, const QString& table, const QSet<QString>& board)
{
    dao::Recordset rs = db.openRecordset(table, dao::dbDenyWrite);
    for (; !rs.eof(); advance(rs)) {
        const QString rowId = rs.value(KeyColumn).toString();
        const QString vehicle = keyHasSlot(table) ? rowId.chopped(qMin<qsizetype>(1, rowId.size())) : rowId;
        if (board.contains(vehicle))
            continue;
        rs.remove();
        qCInfo(lcJobTables).noquote() << QStringLiteral("孤立行を削除: %1 車両ID=%2").arg(table, rowId);
    }
}

// The vehicle a row of `table` belongs to, as SQL over its key: the key as text (none as ""), less the
// visit slot digit where the key ends in one, as deleteOrphansOf reads it.
QString vehicleOfRow(const QString& table)
{
    const QString key = QStringLiteral("coalesce(CAST(\"%1\" AS TEXT), '')").arg(KeyColumn);
    return keyHasSlot(table) ? QStringLiteral("substr(%1, 1, max(length(%1) - 1, 0))").arg(key) : key;
}

// Whether a row of the tables belongs to no vehicle of the board, asked in one read of them: a start with
// nothing to purge (as nearly every start is) makes no set of any table and takes no write lock, so that
// it neither waits for another workstation's save nor holds one up.
bool orphansExist(dao::Database& db, const QStringList& tables)
{
    if (tables.isEmpty())
        return false;
    const QString board = QStringLiteral("SELECT coalesce(CAST(\"%1\" AS TEXT), '') FROM %2")
                              .arg(KeyColumn, db.qualified(IndexTable));
    QStringList parts;
    for (const QString& t : tables)
        parts << QStringLiteral("SELECT 1 FROM %1 WHERE %2 NOT IN (%3)")
                     .arg(db.qualified(t), vehicleOfRow(t), board);
    bool found = false;
    db.eachRowWhile(parts.join(QStringLiteral(" UNION ALL ")), {}, [&](const dao::StoredCell*, int) {
        found = true;
        return false;
    });
    return found;
}

// Renumbers the rows of one table: slot 1 goes, slots 2..5 become 1..4, in rising order so that a
// re-keyed row never meets the row it replaces.
void shiftSlots(dao::Database& db, const QString& table, const QString& key)
{
    for (int slot = 1; slot <= 5; ++slot) {
        const QString rowId = key + QString::number(slot);
        dao::Recordset rs = db.openRecordset(table, dao::dbDenyWrite, {{KeyColumn, rowId}});
        for (; !rs.eof(); advance(rs)) {
            if (slot == 1) {
                rs.remove();
                continue;
            }
            rs.edit();
            rs.setValue(KeyColumn, key + QString::number(slot - 1));
            rs.update();
        }
    }
}

struct ShiftStep {
    JobDb db;
    QString family; // table name, or the base of the numbered tables
    QStringList tables;
};

QVector<ShiftStep> shiftSteps()
{
    return {{JobDb::Kakushu, QStringLiteral("F検査"), {QStringLiteral("F検査")}},
            {JobDb::Buhin, QStringLiteral("F部品"), numbered(QStringLiteral("F部品"), 1, 4)},
            {JobDb::Sagyo, QStringLiteral("F作業"), numbered(QStringLiteral("F作業"), 1, 4)}};
}

void setAccess(const QString& db, const QString& table)
{
    storeState().AccDbName = db;
    storeState().AccTblName = table;
}

} // namespace

QStringList OrphanTables()
{
    return QStringList{QStringLiteral("F顧客"), QStringLiteral("F車両"), QStringLiteral("F車種"),
                       QStringLiteral("F検査"), QStringLiteral("F保険")} +
           numbered(QStringLiteral("F作業"), 1, 5) + numbered(QStringLiteral("F部品"), 1, 5) +
           QStringList{QStringLiteral("Fサービス4300"), QStringLiteral("Fサービス7y0"),
                       QStringLiteral("F後日整備")};
}

DbResult Data_DeleteOrphans()
{
    int quiet = 0;
    if (IndexDB_Open(quiet) != DbOk) {
        Frame_Fail(DbNotOpened, dbname::Index, IndexTable, -1);
        return DbNotOpened;
    }
    dao::Database& db = *JobDb_Handle(JobDb::Index);
    QString table = IndexTable;
    try {
        // A table this installation has not created yet holds no rows to purge.
        QStringList tables;
        for (const QString& t : OrphanTables()) {
            if (db.hasTable(t))
                tables << t;
            else
                qCInfo(lcJobTables).noquote()
                    << QStringLiteral("孤立行の確認を省略 (テーブルなし): %1").arg(t);
        }
        if (!orphansExist(db, tables)) {
            setAccess(dbname::Index, OrphanTables().back());
            return DbOk;
        }
        const QSet<QString> board = boardVehicles(db);
        // All or nothing: a failure half-way must not leave a vehicle with some of its rows purged.
        dao::Transaction tr = DaoWs().beginTrans();
        for (const QString& t : tables) {
            table = t;
            deleteOrphansOf(db, t, board);
        }
        tr.commit();
        table = OrphanTables().back();
    } catch (const dao::DaoError& e) {
        const DbResult r = Frame_ResultOf(e);
        Frame_Fail(r, dbname::Index, table, -1);
        return r;
    }
    setAccess(dbname::Index, table);
    return DbOk;
}

int JobHistory_Shift(const QString& carId)
{
    const QString key = RegNo_Convert(carId, 1);
    const QVector<ShiftStep> steps = shiftSteps();

    // Open every database before the transaction: a wait for another computer never holds it open.
    for (const ShiftStep& step : steps) {
        int quiet = 0;
        if (JobDb_Open(step.db, quiet) != DbOk) {
            Frame_Fail(DbNotOpened, JobDb_Name(step.db), step.family, -1);
            return 0;
        }
    }

    QString dbInHand, tableInHand;
    try {
        dao::Transaction tr = DaoWs().beginTrans();
        for (const ShiftStep& step : steps) {
            dbInHand = JobDb_Name(step.db);
            dao::Database& db = *JobDb_Handle(step.db);
            for (const QString& table : step.tables) {
                tableInHand = table;
                shiftSlots(db, table, key);
            }
        }
        tr.commit();
    } catch (const dao::DaoError& e) {
        // The guard has rolled every file back before the report.
        Frame_Fail(Frame_ResultOf(e), dbInHand, tableInHand, -1);
        return 0;
    }
    setAccess(dbInHand, tableInHand);
    return -1;
}

} // namespace lm
