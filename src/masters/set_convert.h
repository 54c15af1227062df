#pragma once
// The set patterns as the set-pattern screen and its unattended conversion read them, and the conversion
// itself, which the print settings call after the record-book edition or form changed.

#include <QString>
#include <QStringList>

namespace lm::masters
{

// The names of a category's patterns (テーブル名 from its second character) in the order the table returns
// them, as the equipment screen lists them too. False, with the message shown under "注意ﾒｯｾｰｼﾞ" (the file
// or the table cannot be opened), when they cannot be read.
bool SetPatterns_Names(int category, QStringList& names);

// Rewrites every stored pattern of every category the current edition offers: each is read, its three
// mark strings fitted to the item counts of the current record-book style (KirokuStyle_Check2) and
// written back with its OBD marks, works and parts. A category whose style pictures or position files are
// missing is skipped, and so is one without patterns. A pattern that cannot be read, fitted or written
// ends the run (the failure has been reported): false. FormMode is 1 while it runs (so nothing asks) and
// is back as it was when it returns.
bool SetPatterns_Convert();

} // namespace lm::masters
