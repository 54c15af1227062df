#pragma once
// Waiting for a shared database that other computers hold, before it is opened.

#include <QString>
#include <QStringList>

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

// The program's notice of a save or read that waits on the file server past the busy time (its thread in
// a call to the server: platform/dao/server_wait.h): a window of its own process, `program` started with
// the notice switch (Db_ServerWaitSwitch) when the wait is first told, fed each text through a socket and
// gone when the socket closes: when the wait ends (the store's watch tells it) or when this process dies.
// With `reportFd` the notice process writes what it showed there (a test's). Installed once at start.
void Db_ServerWaitInstall(const QString& program, int reportFd = -1);
// The notice's title and text for the databases that wait.
QString Db_ServerWaitTitle();
QString Db_ServerWaitText(const QStringList& files);
// The first argument that makes the program the notice alone, and the one that makes it report.
inline constexpr char Db_ServerWaitSwitch[] = "--server-wait-notice";
inline constexpr char Db_ServerWaitReport[] = "--report";

// The completed path of a database name or path (the first step of Db_WaitUnlocked).
QString Db_CompletePath(const QString& path);

} // namespace lm
