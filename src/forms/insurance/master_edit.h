#pragma once
// One change of an insurance master (premiums, insurers): the wait for other computers that hold the
// database, the user's confirmation, then the change and the renumbering of the list order 優先度 in one
// transaction, so that a refused change writes nothing and no other workstation sees half of one.

#include <QString>
#include <functional>

namespace lm::dao
{
class Database;
class Recordset;
} // namespace lm::dao

namespace lm::forms
{

enum class MasterEditResult { GaveUp, Declined, Done, Failed };

// Opens <DataBaseDir>/<dbName>.mdb after the lock wait (GaveUp when the user stops it), asks (Declined
// on false), then runs `write` inside one transaction and commits. A database error rolls back and is
// reported under `title` (Failed).
MasterEditResult MasterEdit_Run(const QString& dbName, const QString& title, const std::function<bool()>& ask,
                                const std::function<void(dao::Database&)>& write);

// Gives the rows of an open set 優先度 1, 2, 3 … in the set's order, saving only the rows that change.
void Priorities_Renumber(dao::Recordset& rs);

} // namespace lm::forms
