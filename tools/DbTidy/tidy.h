#pragma once
// The optimise-and-backup program's steps: compact each database, copy databases and settings files to
// the backup folder, and repair.

#include <QString>
#include <QStringList>
#include <functional>

namespace dbtidy
{

// Told before each database a step handles: the step ("最適化", "バックアップ", "チェック") and the
// database's path within the database folder.
using Progress = std::function<void(const QString& step, const QString& database)>;

struct Report {
    QStringList done;    // databases compacted, backed up or repaired
    QStringList skipped; // databases another computer holds (skipped, named)
    QStringList failed;  // databases that could not be handled
    Progress progress;   // may be empty
};

// What a run does, from the command line (see main.cpp).
struct Plan {
    QString dbDir, dataDir;
    bool compact = false; // /all: compact, then back up
    bool repair = false;  // /mdb
    QString resume;       // the program to start afterwards
};
Plan Plan_FromArgs(const QStringList& args, const QString& dbDir, const QString& dataDir);
// How many databases the plan's steps handle in all (each database once a step).
int Plan_Steps(const Plan& plan);
// Runs the plan's steps.
void Plan_Run(const Plan& plan, Report& report);
// The report's lines as the standard output and DbTidy.LOG show them.
QStringList Report_Lines(const Report& report);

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
