#include "store/master_paths.h"

#include "base/messages.h"
#include "platform/dao/lock_file.h"
#include "store/db_wait.h"
#include "store/job_db.h"

namespace lm
{

bool MasterName_IsSafe(const QString& name)
{
    if (name.isEmpty() || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString Master_FilePath(const QString& fileName)
{
    return storeState().DataBaseDir + u'/' + fileName;
}

QString Master_Path(const QString& folder, const QString& baseName)
{
    const QString file = baseName + QStringLiteral(".mdb");
    return Master_FilePath(folder.isEmpty() ? file : folder + u'/' + file);
}

MasterOpen Master_OpenByDataName(const QString& folder, const QString& baseName)
{
    MasterOpen how;
    how.path = Master_Path(folder, baseName);
    how.dbName = baseName;
    how.nameChecked = MasterName_IsSafe(baseName);
    return how;
}

std::shared_ptr<dao::Database> Master_Open(const MasterOpen& how, bool& cancelled)
{
    cancelled = false;
    if (!how.nameChecked)
        throw dao::DaoError(dao::ErrPathNotFound, QStringLiteral("refused file name: %1").arg(how.path));
    if (how.inWorkspace && DaoWs().inTransaction()) {
        // Inside the caller's transaction its write locks are held: no wait box now (open first, then
        // write). A database another computer holds is "in use" at once.
        if (how.waitLock && !LockHolders_Text(dao::LockFile_PathFor(how.path)).isEmpty())
            throw dao::DaoError(dao::ErrCannotLock,
                                QStringLiteral("held by another computer: %1").arg(how.path));
        return DaoWs().openDatabase(how.path, how.alias, how.readOnly);
    }
    if (how.inWorkspace) {
        if (how.waitLock && Db_WaitUnlocked(how.path) == 0) {
            cancelled = true;
            return nullptr;
        }
        return DaoWs().openDatabase(how.path, how.alias, how.readOnly);
    }
    // Kept between calls holding nothing: a call costs its lock-file entry, taken in the same open of the
    // lock file that reads the other computers' entries, and a look at the file's identity.
    for (;;) {
        QString heldBy;
        if (auto db = dao::Database::openKept(how.path, how.readOnly, how.waitLock ? &heldBy : nullptr))
            return db;
        // Other computers hold it: the wait box until they let it go, then the open again.
        if (Db_WaitUnlocked(how.path) == 0) {
            cancelled = true;
            return nullptr;
        }
    }
}

namespace
{

DbResult runWork(dao::Database& db, MasterCall& call,
                 const std::function<DbResult(dao::Database&, MasterCall&)>& work)
{
    try {
        return work(db, call);
    } catch (const dao::DaoError& e) {
        return Frame_ResultOf(e);
    } catch (const DbError& e) {
        return e.number() - ErrBase;
    } catch (const std::exception&) {
        return DbTableError; // a value that does not fit its member, and the like
    }
}

} // namespace

DbResult Master_Run(const MasterOpen& how, const QString& table, int& ShowMsg,
                    const std::function<DbResult(dao::Database&, MasterCall&)>& work)
{
    MasterCall call{table, how.dbName};
    DbResult result = DbOk;
    std::shared_ptr<dao::Database> db;
    try {
        bool cancelled = false;
        db = Master_Open(how, cancelled);
        if (cancelled && ShowMsg == -1 && !how.reportAbandonedWait)
            ShowMsg = 0;
        if (!db)
            result = DbNotOpened;
    } catch (const dao::DaoError& e) {
        // Held by another computer inside the caller's transaction: in use, not missing.
        result = e.number() == dao::ErrCannotLock ? DbLocked : DbNotOpened;
    } catch (const std::exception&) {
        result = DbNotOpened;
    }
    if (db) {
        result = runWork(*db, call, work);
        try {
            db->close();
        } catch (const std::exception&) {
            // closing a master never fails the call
        }
    }
    if (result != DbOk && result != DbNotFound) {
        Frame_Fail(result, call.dbName, call.table, ShowMsg);
    } else {
        storeState().AccDbName = call.dbName;
        storeState().AccTblName = call.table;
    }
    return result;
}

void Master_Read(const QString& dbName, const QString& source, const QString& table,
                 const std::function<DbResult(dao::Database&, MasterCall&)>& work)
{
    MasterOpen how;
    how.path = Master_Path(QString(), dbName);
    how.dbName = dbName;
    how.waitLock = false;
    how.readOnly = true;
    int quiet = 0;
    const DbResult r = Master_Run(how, table, quiet, work);
    // The call leaves the table it was at in AccTblName.
    if (r != DbOk)
        throw DbError::fromResult(r, source, storeState().AccTblName);
}

void Master_NotFound(const QString& text, const QString& title, bool show)
{
    if (show)
        Msg_Exclamation(text, title, 0);
}

} // namespace lm
