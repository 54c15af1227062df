#include "store/accessor_frame.h"

#include "base/messages.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/engine_error.h"
#include "platform/vb/vb.h"
#include "store/access_failure.h"

namespace lm
{

bool Frame_ShowNotFound(const NotFoundFlag& showNotFound, int ShowMsg)
{
    const int value = showNotFound ? *showNotFound : (ShowMsg != 0 ? -1 : 0);
    return value == -1;
}

DbResult Frame_ResultOf(const dao::DaoError& e)
{
    return e.isLockError() ? DbLocked : DbTableError;
}

namespace
{

QString& lastFailure()
{
    static QString why;
    return why;
}

// `to` made `from`: a copy only where another text stands there (the accessors of a job leave the same
// texts of their database and table call after call).
void leave(QString& to, const QString& from)
{
    if (!to.isSharedWith(from) || to.constData() != from.constData() || to.size() != from.size())
        to = from;
}

} // namespace

const QString& Frame_LastFailure()
{
    return lastFailure();
}

void Frame_ForgetFailure()
{
    lastFailure().clear();
}

void Frame_LeaveNames(const QString& dbName, const QString& table)
{
    StoreState& st = storeState();
    leave(st.AccDbName, dbName);
    leave(st.AccTblName, table);
}

void Frame_Fail(DbResult result, const QString& dbName, const QString& table, int ShowMsg)
{
    Frame_LeaveNames(dbName, table);
    if (ShowMsg != -1 || result == DbOk)
        return;
    // The clerk's message names the table only; the log keeps what the engine said.
    if (result != DbLocked && !lastFailure().isEmpty())
        qWarning("%s %s: %s", qUtf8Printable(dbName), qUtf8Printable(table), qUtf8Printable(lastFailure()));
    Err_Raise(result, dbName, table);
    DbError_Report(dbName + QStringLiteral(" データベース"));
}

DbResult Frame_Run(JobDb db, const QString& table, int& ShowMsg, CallRef<DbResult(dao::Database&)> work)
{
    const QString dbName = JobDb_Name(db);
    if (const int opened = JobDb_Open(db, ShowMsg); opened != 0) {
        Frame_ForgetFailure();
        Frame_Fail(opened, dbName, table, ShowMsg);
        return opened;
    }
    return Frame_RunOpen(db, dbName, table, ShowMsg, work);
}

DbResult Frame_RunOpen(JobDb db, const QString& dbName, const QString& table, int& ShowMsg,
                       CallRef<DbResult(dao::Database&)> work)
{
    DbResult failure = DbOk;
    QString& why = lastFailure();
    try {
        const DbResult result = work(*JobDb_Handle(db));
        // Kept after a work that returned by itself: an accessor that goes on to another pass (the
        // history, the board) keeps its first failure's result, and the reason stays with it.
        Frame_Fail(DbOk, dbName, table, 0);
        return result;
    } catch (const dao::DaoError& e) {
        failure = Frame_ResultOf(e);
        why = QString::fromUtf8(e.what());
        // The engine's extended code, when this error is the engine's last one.
        const dao::EngineError& engine = dao::lastEngineError();
        if (engine.extended != 0 && engine.message == e.description())
            why += QStringLiteral(" (SQLite %1)").arg(engine.extended);
    } catch (const DbError& e) {
        const int code = e.number() - ErrBase;
        failure = code > 0 && code <= DbAbort ? code : DbTableError;
        why = QStringLiteral("result %1 raised for %2").arg(code).arg(e.description());
    } catch (const vb::VbError& e) {
        failure = DbTableError; // a column value that does not fit its member
        why = QString::fromUtf8(e.what());
    }
    Frame_Fail(failure, dbName, table, ShowMsg);
    return failure;
}

void Frame_NotFound(const QString& carIdDisp, const QString& table, bool show)
{
    if (show)
        Msg_Exclamation(carIdDisp + QStringLiteral("が見つかりません｡"), table + QStringLiteral("エラー"), 0);
}

} // namespace lm
