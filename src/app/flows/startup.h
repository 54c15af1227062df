#pragma once
// The start-up steps of the main window that need no window of their own: the environment checks,
// the database check with the database check program, and the removal of stale lock files.

#include <QString>
#include <QStringList>
#include <functional>

namespace lm::app
{

// What the checks need of the running program: the main window hands its own (a test plays them).
struct StartupEnv {
    std::function<bool()> shiftHeld;        // the Shift key is held
    std::function<void(bool)> enableWindow; // disables the main window while the check program runs
    // The folder of a drive root ("E:\\") as mounted here, "" while the drive holds no medium.
    std::function<QString(const QString& driveRoot)> driveFolder;
    void reset() { *this = StartupEnv{}; }
};

inline const QString kDbMendVersion = QStringLiteral("1.13.0035");
inline const QString kDbTidyVersion = QStringLiteral("3.02.0002");
// The database check's switch for the premium-table update of a revision date, and its exit code when
// it left the table in force as it was (the revised table is empty or cannot be read).
inline const QString kPremiumUpdateSwitch = QStringLiteral("/保険料テーブル更新");
constexpr int kDbMendPremiumNotUpdated = 3;
// What the start shows then.
QString PremiumNotUpdatedMessage();

// Whether this program may create and change files in the folder.
bool Folder_IsWritable(const QString& folder);
// What the start shows for a database folder it may not write.
QString DataBaseReadOnlyMessage(const QString& folder);

// The database folder and the data folder on mounts whose locks reach the other workstations: false (said
// which folder and why) when one keeps its locks on this computer, and the program must end before it
// writes anything there.
bool Start_SharedFoldersAllowed();

// The file version of a program of ours, or "" when it is missing or carries none.
QString ProgramVersion(const QString& path);

// The second-instance lock of this program folder: true when this process holds it (or now took it).
bool Instance_Lock(const QString& programDir);
void Instance_Unlock();

// The application title (task list, message boxes without a title of their own).
inline const QString kApplicationTitle = QStringLiteral("Lumesta System 4300K C90");

// The environment checks: -1 when the start may go on, 0 when the program must end (said why).
// needCheck is set when the database check program has another version than expected. They also note
// which address code set is installed, clear the product-mode number, set the application title and
// remind the user to take the backup medium out of its drive.
int Startup_EnvChk(bool& needCheck, const StartupEnv& env);

// The database check: asks when it must run, runs DbMend and reloads the settings it may change.
// False when the user cancelled and the program must end.
bool DbCheck_Run(bool needCheck, const StartupEnv& env);

// The older-family mode (VintraMode 1) keeps its service rows in LM7y0データ.mdb of the database
// folder; registration and job deletion need the file. Creates it, with its tables, when the mode is on
// and the file is missing (nothing when the folder itself is missing). True when it was created; throws
// dao::DaoError when it cannot be.
bool OlderFamilyDb_Ensure();

// Notes whether the older family's service database is there; without it the older-family mode is off
// for this run (the settings file keeps its value). Runs after the print settings are loaded and the
// database check could create the file.
void OlderFamily_Settle();

// The outside-system link of the settings: false after a link kind this program does not serve was
// reported and the settings were switched to no outside link (the caller resets the window caption).
bool OutsideLink_Check();

// Deletes the lock files (.ldb) of the database folder, 車種 and 住所 that no running program holds.
// A lock file with a live entry of any computer stays. Returns the files deleted.
QStringList LockFiles_DeleteStale(const QString& dataBaseDir);

// Writes the answer of the beginner question (0 or 1, or -1 to ask again) to SYSINIT.ini.
void GuidePanelShow_Store(int value);

} // namespace lm::app
