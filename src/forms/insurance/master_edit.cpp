/*
 * Runs one confirmed change on a master database and numbers its rows. MasterEdit_Run opens the
 * database, asks while it is open but before the transaction begins, and commits once the caller's
 * `write` returns. A `write` that returns early still ends as Done, so a caller that refuses
 * inside it must keep its own flag.
 */
#include "forms/insurance/master_edit.h"

#include "platform/dao/dao.h"
#include "store/db_error.h"
#include "store/master_paths.h"

namespace lm::forms
{

MasterEditResult MasterEdit_Run(const QString& dbName, const QString& title, const std::function<bool()>& ask,
                                const std::function<void(dao::Database&)>& write)
{
    MasterOpen how;
    how.path = Master_Path(QString(), dbName);
    how.dbName = dbName;
    // The database is closed however the change ends (a failure of `ask` leaves as it came).
    struct Closer {
        std::shared_ptr<dao::Database> db;
        ~Closer()
        {
            if (!db)
                return;
            try {
                db->close();
            } catch (const std::exception&) {
            }
        }
    } open;
    try {
        bool cancelled = false;
        open.db = Master_Open(how, cancelled);
        if (!open.db)
            return MasterEditResult::GaveUp;
        if (!ask())
            return MasterEditResult::Declined;
        dao::Transaction t = open.db->beginTrans();
        write(*open.db);
        t.commit();
        return MasterEditResult::Done;
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, dbName);
        DbError_Report(title);
        return MasterEditResult::Failed;
    }
}

void Priorities_Renumber(dao::Recordset& rs)
{
    const QString column = QStringLiteral("優先度");
    int n = 0;
    for (rs.rewind(); !rs.eof(); rs.moveNext()) {
        // The counter advances in the test itself, so skipped rows count too: stored 1, 3, 0
        // become 1, 2, 3 with two saves.
        if (rs.value(column).toInt() == ++n && !rs.value(column).isNull())
            continue;
        rs.edit();
        rs.setValue(column, n);
        rs.update();
    }
}

} // namespace lm::forms
