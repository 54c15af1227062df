#pragma once
// Where the master databases lie and how one call of a master lookup opens, uses and closes its
// database: the lock wait, the open on a connection of its own (or in the shared workspace where the
// caller's transaction must cover the change), the mapping of failures to DbResult and their report.

#include "store/accessor_frame.h"

#include <QString>
#include <functional>
#include <memory>

namespace lm
{

// True when `name` may become one component of a file path: not empty, no "/" or "\", no "..", no ":"
// and no control characters. Car names and jurisdictions come from data and are checked before use.
bool MasterName_IsSafe(const QString& name);

// "<DataBaseDir>/<file>" and "<DataBaseDir>/<folder>/<base>.mdb".
QString Master_FilePath(const QString& fileName);
QString Master_Path(const QString& folder, const QString& baseName);

// How a master call opens its database.
struct MasterOpen {
    QString path;         // full path of the .mdb file
    QString dbName;       // name used in messages and AccDbName
    bool waitLock = true; // wait while other computers hold it
    bool readOnly = false;
    bool inWorkspace = false; // attach to DaoWs so the caller's transaction covers the change
    QString alias;            // alias when attached
    bool nameChecked = true;  // the path holds a name that passed MasterName_IsSafe
    // An abandoned lock wait is reported like any open failure and leaves ShowMsg alone (the
    // routines without a show-message flag of their own).
    bool reportAbandonedWait = false;
};

// How to open the master "<folder>/<baseName>.mdb" whose base name comes from data (a car name, a
// jurisdiction): the name is checked before it becomes part of the path.
MasterOpen Master_OpenByDataName(const QString& folder, const QString& baseName);

// The table in use during a master call; the work sets it as it moves from table to table.
struct MasterCall {
    QString table;
    QString dbName;
};

// One master call: open phase (result 1; a wait the user abandoned sets ShowMsg -1 to 0 and shows
// nothing, unless reportAbandonedWait), then `work`. A DaoError in the work gives 9 (3008, 3027, 3262) or 2,
// a DbError its own result, any other error 2. With ShowMsg -1 a failure is reported with the title
// "<dbName> データベース". AccDbName and AccTblName are set on every return; the database is closed.
DbResult Master_Run(const MasterOpen& how, const QString& table, int& ShowMsg,
                    const std::function<DbResult(dao::Database&, MasterCall&)>& work);

// Opens a master for a call without the frame (the callers that report on their own): nullptr when the
// lock wait was abandoned (`cancelled` set) or the file cannot be opened (DaoError thrown).
std::shared_ptr<dao::Database> Master_Open(const MasterOpen& how, bool& cancelled);

// One read-only call on the master <DataBaseDir>/<dbName>.mdb without a lock wait, for callers that abandon
// on any failure: a result other than 0 (1 not opened, 2, 4 from the work, 9 in use) is thrown as DbError
// with `source` (the name the caller's message gives the database) and the table in use as description.
void Master_Read(const QString& dbName, const QString& source, const QString& table,
                 const std::function<DbResult(dao::Database&, MasterCall&)>& work);

// Shows "<text>" with Msg_Exclamation under `title`, OK only, when `show` is set.
void Master_NotFound(const QString& text, const QString& title, bool show);

} // namespace lm
