#include "store/write_check.h"

#include "platform/dao/dao.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"

namespace lm
{

namespace
{

void reportWriteFailure(DbResult r, const QString& title)
{
    const StoreState& st = storeState();
    if (title.isEmpty()) {
        Frame_Fail(r, st.AccDbName, st.AccTblName, -1);
        return;
    }
    Err_Raise(r, st.AccDbName, st.AccTblName);
    DbError_Report(title);
}

} // namespace

DbResult Writes_InTransactionQuiet(const std::function<void()>& body, const QString& title)
{
    DbResult r = DbOk;
    try {
        dao::Transaction t = DaoWs().beginTrans();
        body();
        t.commit();
        return DbOk;
    } catch (const WriteFailed& f) {
        r = f.result;
    } catch (const dao::DaoError& e) {
        r = Frame_ResultOf(e);
    }
    // After the rollback: the locks are free while the user reads the message.
    reportWriteFailure(r, title);
    return r;
}

void WriteFailed_Report(const WriteFailed& failed, const QString& title)
{
    reportWriteFailure(failed.result, title);
}

void Write_Access(const std::function<DbResult(int& ShowMsg)>& access)
{
    int msg = 0;
    Write_Check(access(msg));
}

} // namespace lm
