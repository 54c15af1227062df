#pragma once
// The saves that run several table writes in one transaction: a write whose result is not 0 ends the
// transaction with that result, which the save's catch carries to its report.

#include "platform/dao/dao.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <functional>

namespace lm
{

struct WriteFailed {
    DbResult result;
};

inline void Write_Check(DbResult r)
{
    if (r != DbOk)
        throw WriteFailed{r};
}

// Runs `body`, whose writes go through Write_Check, in one transaction of the workspace: a failing write
// rolls everything back and gives its result (its accessor has reported it); an engine error is reported
// under `title`. 0 when committed.
template <typename Body> DbResult Writes_InTransaction(const QString& title, Body&& body)
{
    try {
        dao::Transaction t = DaoWs().beginTrans();
        body();
        t.commit();
        return DbOk;
    } catch (const WriteFailed& e) {
        return e.result;
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, QStringLiteral("DaoWs"));
        DbError_Report(title);
        return Frame_ResultOf(e);
    }
}

// The same for writes whose accessors run without messages, so that none is shown while the transaction
// holds its locks: a write that fails (Write_Check) or an engine error rolls everything back and is
// reported only then, under the database and table of the failing access (titled `title`, or by the
// database without one). 0 when committed, else the failure's result.
DbResult Writes_InTransactionQuiet(const std::function<void()>& body, const QString& title = QString());

// One access of such a save: called with a silent message flag, its result checked.
void Write_Access(const std::function<DbResult(int& ShowMsg)>& access);

// Reports a failed silent write as Writes_InTransactionQuiet does, after its transaction has rolled back:
// under the database and table of the failing access (titled `title`, or by the database without one).
void WriteFailed_Report(const WriteFailed& failed, const QString& title = QString());

} // namespace lm
