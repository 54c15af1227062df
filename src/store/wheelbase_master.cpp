/*
 * Reads, stores and date-stamps rows of the wheelbase master. Both public routines go through one
 * helper, which rewrites the model code, opens the table, searches the row and hands recordset and
 * search result to a callback; the callback alone decides what is read or written.
 */
#include "store/wheelbase_master.h"

#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "store/master_paths.h"

namespace lm
{

namespace
{

const QString kWheelbaseDb = QStringLiteral("ホイールベース");
const QString kWheelbaseTable = QStringLiteral("Mホイールベース");

// Runs `work` on the row search of 型式 + 車名; the wheelbase routines always report their failures.
void withWheelbaseRow(QString& 型式, const QString& 車名, bool readOnly,
                      const std::function<void(dao::Recordset&, bool found)>& work)
{
    // The callback does not run here, so a lookup leaves `wheelbase` at the caller's value instead
    // of setting it to 0. The shared state still names this database and table.
    if (型式.isEmpty()) {
        storeState().AccDbName = kWheelbaseDb;
        storeState().AccTblName = kWheelbaseTable;
        return;
    }
    // Rewritten in the caller's own string, so the search and a newly added row use the same key.
    型式 = Wheelbase_KeyForm(型式);
    MasterOpen how;
    how.path = Master_Path(QStringLiteral("車種"), kWheelbaseDb);
    how.dbName = kWheelbaseDb;
    how.reportAbandonedWait = true;
    // A stored wheelbase belongs to the caller's transaction when one is open.
    how.inWorkspace = !readOnly;
    how.alias = QStringLiteral("wheelbase");
    int ShowMsg = -1; // these routines always report their failures
    Master_Run(how, kWheelbaseTable, ShowMsg, [&](dao::Database& db, MasterCall&) -> DbResult {
        // For writing, other users are kept from changing the table between the search and the
        // update.
        auto rs = db.openRecordset(kWheelbaseTable, readOnly ? dao::dbReadOnly : dao::dbDenyWrite);
        const bool found = rs.findFirst({{QStringLiteral("型式"), 型式}, {QStringLiteral("車名"), 車名}});
        work(rs, found);
        return DbOk;
    });
}

} // namespace

QString Wheelbase_KeyForm(const QString& 型式)
{
    // Only the first dash counts: "AB-CD12-X" gives "CD12-X". Applied again to that result it
    // would give "X", so the key form is not stable for codes with a second dash.
    const int dash = 型式.indexOf(u'-');
    return vb::Trim(dash >= 0 ? 型式.mid(dash + 1) : 型式);
}

void Wheelbase_Lookup(QString& 型式, const QString& 車名, int16_t& wheelbase, int mode)
{
    withWheelbaseRow(型式, 車名, mode == 0, [&](dao::Recordset& rs, bool found) {
        if (mode == 0) {
            const QVariant stored = found ? rs.value(QStringLiteral("ホイールベース")) : QVariant();
            wheelbase = stored.isNull() ? int16_t(0) : vb::CInt(stored); // an empty wheelbase reads as 0
        } else if (mode == 1) {
            // The key columns are set only on a new row; an existing one was found by these very
            // values.
            if (found) {
                rs.edit();
            } else {
                rs.addNew();
                rs.setValue(QStringLiteral("型式"), 型式);
                rs.setValue(QStringLiteral("車名"), 車名);
            }
            rs.setValue(QStringLiteral("ホイールベース"), wheelbase);
            rs.update();
        }
    });
}

void Wheelbase_UpdateDate(QString& 型式, const QString& 車名, int mode)
{
    withWheelbaseRow(型式, 車名, false, [&](dao::Recordset& rs, bool found) {
        // A missing row is not created, and a mode other than 1 opens the table but changes
        // nothing.
        if (found && mode == 1) {
            rs.edit();
            rs.setValue(QStringLiteral("更新日"), QDateTime(env::today(), QTime(0, 0)));
            rs.update();
        }
    });
}

} // namespace lm
