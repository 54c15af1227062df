#include "store/write_check.h"

#include "platform/dao/dao.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"

namespace lm
{

DbResult Writes_InTransactionQuiet(const std::function<void()>& body)
{
    try {
        dao::Transaction t = DaoWs().beginTrans();
        body();
        t.commit();
        return DbOk;
    } catch (const WriteFailed& f) {
        const StoreState& st = storeState();
        Frame_Fail(f.result, st.AccDbName, st.AccTblName, -1);
        return f.result;
    } catch (const dao::DaoError& e) {
        const StoreState& st = storeState();
        const DbResult r = Frame_ResultOf(e);
        Frame_Fail(r, st.AccDbName, st.AccTblName, -1);
        return r;
    }
}

void Write_Access(const std::function<DbResult(int& ShowMsg)>& access)
{
    int msg = 0;
    Write_Check(access(msg));
}

} // namespace lm
