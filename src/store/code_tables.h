#pragma once
// Where the entries of each code-list kind live: one declaration per kind (database file, table and
// the columns that hold the code, the name, the number and the list position). The code-list dialog and
// its silent lookup read entries only through these declarations.

#include <QString>
#include <QVector>

namespace lm
{

struct CodeTableDecl {
    QString kind;     // the kind as callers name it: 支局名, 燃料種類, M目視８０ ...
    QString database; // file name inside the database folder: 各種マスター.mdb, 各種コード.mdb ...
    QString table;    // table inside that file
    QString codeColumn;     // code column
    QString nameColumn;     // display text
    QString numberColumn;   // three-digit number of the code text; empty when the table has none
    QString priorityColumn; // list position; empty when the table has none
};

// The declaration of `kind` (compared without regard to character width), or nullptr for a kind
// nobody declared.
const CodeTableDecl* CodeTable_Find(const QString& kind);

// Every declared kind.
const QVector<CodeTableDecl>& CodeTable_All();

} // namespace lm
