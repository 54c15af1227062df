#pragma once
// The frame that every record accessor shares: open the chosen database, run the mode's work on it,
// turn engine errors into DbResult 2 or 9, report them when the caller asked for messages, and leave
// the names of the database and table in AccDbName and AccTblName at every return.

#include "store/call_ref.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <QString>
#include <optional>

namespace lm
{

// Modes of the frame (some table accessors add 2, 3, 5, 8, 9, 10).
enum AccessMode : int {
    ModeRead = 0,
    ModeWrite = 1,
    ModeDelete = 4,
    ModeDeleteAll = 5,
    ModeRekey = 6,
    ModeExists = 8,
    ModeCount = 9,
    ModeClear = 10,
};

// The optional last argument: omitted, it takes ShowMsg as a Boolean. Only True (-1) shows the
// not-found message.
using NotFoundFlag = std::optional<int>;
bool Frame_ShowNotFound(const NotFoundFlag& showNotFound, int ShowMsg);

// One pass of an accessor on one database: opens it with its open routine (result 1 on failure),
// then runs `work`, whose DbResult is returned as it is (its not-found path shows its own message).
// A DaoError thrown by `work` becomes 9 (3008, 3027, 3262) or 2, a DbError its own result; with
// ShowMsg -1 such a failure, and a failed open, is reported through DbError_Report with the title
// "<database> データベース". AccDbName and AccTblName are set on every return.
DbResult Frame_Run(JobDb db, const QString& table, int& ShowMsg, CallRef<DbResult(dao::Database&)> work);
// Frame_Run on database `db`, named `dbName`, that its caller has opened already.
DbResult Frame_RunOpen(JobDb db, const QString& dbName, const QString& table, int& ShowMsg,
                       CallRef<DbResult(dao::Database&)> work);
// Leaves `dbName` and `table` in AccDbName and AccTblName.
void Frame_LeaveNames(const QString& dbName, const QString& table);

// Sets AccDbName and AccTblName and, when ShowMsg is -1, reports a non-zero `result` (1, 2, 9 ...) of
// `table` in database `dbName`.
void Frame_Fail(DbResult result, const QString& dbName, const QString& table, int ShowMsg);

// The not-found message: "<車両ID>が見つかりません｡" titled "<table>エラー", when `show` is set.
void Frame_NotFound(const QString& carIdDisp, const QString& table, bool show);

// DbResult of an engine error: 9 for 3008, 3027 and 3262, else 2.
DbResult Frame_ResultOf(const dao::DaoError& e);

} // namespace lm
