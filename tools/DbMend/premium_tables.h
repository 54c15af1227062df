#pragma once
// The database check program's own steps: the premium database, the integrity check of every database of
// the folder, the recorded result, and the premium-table update at a revision date.

#include <QString>
#include <QStringList>

namespace dbmend
{

inline const QString kVersion = QStringLiteral("1.13.0035");

// Creates 保険料.mdb with M保険料 and M保険料新 when missing (tables and columns too) and gives an older
// file the class key per island kind. Throws dao::DaoError.
int PremiumDb_Create(const QString& folder);
// The databases of the folder (and of 車種 and 住所) whose integrity check does not answer "ok".
QStringList Integrity_Faults(const QString& folder);
// Records this program's version and the result of the check in the registry section.
void Result_Record(bool ok);
// How the premium-table update ended.
enum class PremiumUpdate {
    Done,             // M保険料 holds the revised premiums and the revision date is cleared
    NoDataFolder,     // no data folder to take SYSINIT.ini from: nothing changed
    NewTableEmpty,    // M保険料新 holds no premium: the table in force stays as it is
    NewTableUnusable, // 保険料.mdb or M保険料新 cannot be read, or the copy failed: nothing changed
    DateNotMoved,     // the table was copied but SYSINIT.ini could not be written
};

// Copies M保険料新 over M保険料 in one transaction and, once that committed, clears 保険料改正日(次回) in
// SYSINIT.ini of dataDir (an existing folder). An empty or unreadable M保険料新 changes nothing, so the
// premiums in force are never lost to a revision nobody has entered yet. `detail` receives the reason.
PremiumUpdate PremiumTable_Update(const QString& folder, const QString& dataDir, QString* detail = nullptr);

} // namespace dbmend
