#pragma once
// Waiting for a shared database that other computers hold, before it is opened.

#include <QString>

namespace lm
{

// This computer's name, as the system reports it.
QString ComputerName_Get();

// Completes `path` (".mdb" appended, DataBaseDir in front when missing) and, while its lock file lists
// other computers, shows the self-closing "データベース書き込み待機" box. -1 when the database may be
// opened, 0 when the user chose 中止.
int Db_WaitUnlocked(const QString& path);

// The completed path of a database name or path (the first step of Db_WaitUnlocked).
QString Db_CompletePath(const QString& path);

} // namespace lm
