#pragma once
// The tables the program ships filled: UTF-8 text sources compiled into the program, one folder per
// database ("各種コード" for 各種コード.mdb, "車種/<car name>" for 車種/<car name>.mdb). Each folder holds
// tables.tsv (テーブル, Description: every table the folder fills or describes) and one <table>.tsv per
// filled table: column names on the first line that is not a "#" comment, then one row a line.
// The reference set goes into every installation (DbMend); the SAMPLE set only into demo
// installations and test fixtures (MasterSample).

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm
{
namespace dao
{
class Database;
}

enum class ShippedSet { Masters, Samples };

struct ShippedTable {
    QString name;
    QString description;
    QString source;            // resource path of its rows; empty when the set only describes it
    QStringList columns;       // from the source's column line
    QVector<QStringList> rows; // one text per column
    QStringList comments;      // the source's "#" lines
};

struct ShippedDatabase {
    QString file; // inside the database folder: "各種コード.mdb", "車種/サンプル自動車.mdb"
    QVector<ShippedTable> tables; // in the order of tables.tsv
};

// The sources of one set as compiled into the program (or under `root` instead of the compiled
// resources). Throws dao::DaoError (3075) for a malformed source: a row whose field count differs from
// its column line, a source without a tables.tsv entry, a file without a column line.
QVector<ShippedDatabase> ShippedData_Read(ShippedSet set);
QVector<ShippedDatabase> ShippedData_ReadFrom(const QString& root);

// Creates in `folder` every database and table the set names (from the schema's declarations; a
// table the schema does not know is an error), gives every table without a Description the set's
// one, and fills each empty table from its source in one transaction per database. Tables that hold
// rows and Descriptions already set are left as they are, so a second run changes nothing. Returns the
// number of rows added. Throws dao::DaoError.
// A database made only on request (LM7y0データ.mdb) is left alone while its file does not exist: the
// schema fills it when it makes it (ShippedData_FillOpen).
int ShippedData_Fill(const QString& folder, ShippedSet set);
int ShippedData_FillFrom(const QString& folder, const QVector<ShippedDatabase>& databases);

// Fills the empty tables of an open database from the reference set's sources of `file` (its name in the
// database folder), inside the caller's transaction. Returns the number of rows added.
int ShippedData_FillOpen(dao::Database& db, const QString& file);

} // namespace lm
