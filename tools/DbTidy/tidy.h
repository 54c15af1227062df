#pragma once
// The optimise-and-backup program's steps: compact each database, copy databases and settings files to
// the backup folder, and repair.

#include <QString>
#include <QStringList>

namespace dbtidy
{

struct Report {
    QStringList done;    // databases compacted, backed up or repaired
    QStringList skipped; // databases another computer holds (skipped, named)
    QStringList failed;  // databases that could not be handled
};

// Every database of the folder (and of 車種 and 住所), in a fixed order.
QStringList Databases(const QString& dataBaseDir);
// The other computers that hold a database open (live entries of its lock file); empty when none.
QStringList Holders(const QString& databasePath);
// VACUUM of every database nobody else holds.
void Compact(const QString& dataBaseDir, Report& report);
// The backup folders named by the BackPath of the two BACKUP.LOG files (data and database folder);
// "NOP", "(none)" and empty name none.
QStringList BackupFolders(const QString& dataDir, const QString& dataBaseDir);
// A consistent copy of each free database (VACUUM INTO, same relative path) and of the settings files
// (*.ini of the data folder) in `target`.
void Backup(const QString& dataBaseDir, const QString& dataDir, const QString& target, Report& report);
// Integrity check of each free database; a faulty one is rebuilt (REINDEX, then VACUUM).
void Repair(const QString& dataBaseDir, Report& report);

} // namespace dbtidy
