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

// A write that ends its save's transaction: its result, and for a save the row-edit mechanism refused
// (DbChangedElsewhere) the message that says what was changed meanwhile (Row_RefusalText), shown once the
// transaction has rolled back.
struct WriteFailed {
    DbResult result;
    QString refusal{};
    // The save's caller tells the clerk itself (a refusal it asks about): nothing is reported here.
    bool told = false;
};

// Shows the refusal of a refused save under `title`; false (nothing shown) for any other failure.
bool WriteFailed_ShowRefusal(const WriteFailed& failed, const QString& title);

inline void Write_Check(DbResult r)
{
    if (r != DbOk)
        throw WriteFailed{r};
}

// Runs `body`, whose writes go through Write_Check, in one transaction of the workspace: a failing write
// rolls everything back and gives its result (its accessor has reported it; a refusal is shown); an engine
// error is reported
// under `title`. 0 when committed.
template <typename Body> DbResult Writes_InTransaction(const QString& title, Body&& body)
{
    try {
        dao::Transaction t = DaoWs().beginTrans();
        body();
        t.commit();
        return DbOk;
    } catch (const WriteFailed& e) {
        WriteFailed_ShowRefusal(e, title);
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
// under the database and table of the failing access (titled `title`, or by the database without one);
// nothing when a message was shown since `reportsAtStart` (DbError_ReportCount() as the save began).
void WriteFailed_Report(const WriteFailed& failed, const QString& title = QString(), int reportsAtStart = -1);

} // namespace lm
