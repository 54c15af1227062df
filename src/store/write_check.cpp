/*
 * Runs a save's writes in one transaction and holds back the message until that transaction has
 * ended. A failing write leaves the body as a thrown WriteFailed; its result is noted in the catch
 * and reported afterwards.
 */
#include "store/write_check.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"

namespace lm
{

namespace
{

void reportWriteFailure(const WriteFailed& failed, const QString& title, int reportsAtStart)
{
    // A report count that moved since the start means a message was already shown, and a second
    // would repeat it. A negative `reportsAtStart` turns this comparison off.
    if (failed.told || (reportsAtStart >= 0 && DbError_ReportCount() != reportsAtStart))
        return;
    const StoreState& st = storeState();
    if (WriteFailed_ShowRefusal(failed, title.isEmpty() ? st.AccDbName : title))
        return;
    const DbResult r = failed.result;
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
    WriteFailed failed{DbOk};
    const int reportsAtStart = DbError_ReportCount();
    try {
        // Declared inside the try, so an exception destroys it before the catch block runs.
        dao::Transaction t = DaoWs().beginTrans();
        body();
        t.commit();
        return DbOk;
    } catch (const WriteFailed& f) {
        failed = f;
    } catch (const dao::DaoError& e) {
        // An engine error carries no refusal text, so it gets the general report.
        failed.result = Frame_ResultOf(e);
    }
    // After the rollback: the locks are free while the user reads the message.
    reportWriteFailure(failed, title, reportsAtStart);
    return failed.result;
}

void WriteFailed_Report(const WriteFailed& failed, const QString& title, int reportsAtStart)
{
    reportWriteFailure(failed, title, reportsAtStart);
}

bool WriteFailed_ShowRefusal(const WriteFailed& failed, const QString& title)
{
    if (failed.refusal.isEmpty())
        return false;
    Msg_Exclamation(failed.refusal, title);
    return true;
}

void Write_Access(const std::function<DbResult(int& ShowMsg)>& access)
{
    int msg = 0;
    Write_Check(access(msg));
}

} // namespace lm
