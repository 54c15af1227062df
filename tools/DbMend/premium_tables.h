#pragma once
// The database check program's own steps: the premium database, the integrity check of every database of
// the folder, the recorded result, and the premium-table update at a revision date.

#include <QString>
#include <QStringList>

namespace dbmend
{

inline const QString kVersion = QStringLiteral("1.13.0035");

// Creates 保険料.mdb with M保険料 and M保険料新 when missing (tables and columns too). Throws dao::DaoError.
int PremiumDb_Create(const QString& folder);
// The databases of the folder (and of 車種 and 住所) whose integrity check does not answer "ok".
QStringList Integrity_Faults(const QString& folder);
// Records this program's version and the result of the check in the registry section.
void Result_Record(bool ok);
// Copies M保険料新 over M保険料 in one transaction; then clears 保険料改正日(次回) in SYSINIT.ini of
// dataDir. Throws dao::DaoError (nothing changed then).
void PremiumTable_Update(const QString& folder, const QString& dataDir);

} // namespace dbmend
