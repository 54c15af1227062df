#pragma once
// The tables the two master choosers offer ("name;Description" in pass order) and the part links of the
// job's record-book kind from BUHIN.ini, read while the parts master's tables are listed.

#include "jobs/record_sheet/sheet_state.h"
#include "store/db_error.h"

#include <QString>
#include <QStringList>

namespace lm::seibi
{

// The BUHIN.ini section and the Description word of the linked parts table of a record-book kind.
QString PartLink_Section(int kind);
QString PartLink_KindWord(int kind);

// Reads the part links of a section into the state (the entries whose mark is known).
void PartLinks_Read(SheetState& s, const QString& iniPath, const QString& section);

// The chooser entries of master list 0 (work) or 1 (parts) of the database at `path`, in pass order
// (list 1 also reads the part links of the kind's linked table). Throws DbError or dao::DaoError.
QStringList MasterTables_Load(SheetState& s, const QString& path, int list);

// The table name of a chooser entry ("name;Description").
QString MasterEntry_Table(const QString& entry);

} // namespace lm::seibi
