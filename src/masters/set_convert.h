#pragma once
// The set patterns as the set-pattern screen and its unattended conversion read them, and the conversion
// itself, which the print settings call after the record-book edition or form changed.

#include <QString>
#include <QStringList>

namespace lm::masters
{

// How a failed read of the pattern names is told: the two messages of 修正/削除 under "注意ﾒｯｾｰｼﾞ", or, for
// the equipment screen's opening, the database error (result 1 for the file, 9 for a table in use or
// read-only, 2 for any other, source "ｾｯﾄﾏｽﾀｰ", table "Mｾｯﾄ") through DbError_Report under
// "ｾｯﾄﾏｽﾀｰ内容確認".
enum class SetNamesFailure { Messages, DbError };

// The names of a category's patterns (テーブル名 from its second character) in the order the table returns
// them, as the equipment screen lists them too. False, with the failure told as `told` says (the file or
// the table cannot be opened), when they cannot be read.
bool SetPatterns_Names(int category, QStringList& names, SetNamesFailure told = SetNamesFailure::Messages);

// Rewrites every stored pattern of every category the current edition offers: each is read, its three
// mark strings fitted to the item counts of the current record-book style (KirokuStyle_Check2) and
// written back with its OBD marks, works and parts. A category whose style pictures or position files are
// missing is skipped, and so is one without patterns. A pattern that cannot be read, fitted or written
// ends the run (the failure has been reported): false. It asks nothing.
bool SetPatterns_Convert();

} // namespace lm::masters
