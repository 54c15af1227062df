#pragma once
// The wheelbase master 車種/ホイールベース.mdb (table Mホイールベース): one wheelbase per model code and
// car name, consulted by the screens of a line with one brake tester.

#include <QString>
#include <cstdint>

namespace lm
{

// The model code in key form: the part after the first "-", trimmed of blanks ("AB-CD12" -> "CD12").
QString Wheelbase_KeyForm(const QString& 型式);

// Mode 0 reads the wheelbase of 型式 + 車名 (0 when there is none), mode 1 stores it (adding the row when
// missing). 型式 is rewritten into its key form; an empty 型式 opens nothing. Failures are reported under
// "ホイールベース データベース" and leave `wheelbase` as it was; a stored Null reads as 0.
void Wheelbase_Lookup(QString& 型式, const QString& 車名, int16_t& wheelbase, int mode);

// Mode 1 stamps 更新日 of the row of 型式 + 車名 with today's date.
void Wheelbase_UpdateDate(QString& 型式, const QString& 車名, int mode);

} // namespace lm
