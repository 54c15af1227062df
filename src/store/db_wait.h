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

// The program's wait for a write transaction whose databases other workstations hold: the self-closing
// "データベース書き込み待機" box names each database and its holders, closes by itself once their locks are
// free (the transaction is then begun), and 中止 gives the caller the lock error (3262). Installed once at
// start; without it (the companion tools) the lock error comes after the busy time-out.
void Db_LockWaitInstall();

// The completed path of a database name or path (the first step of Db_WaitUnlocked).
QString Db_CompletePath(const QString& path);

} // namespace lm
