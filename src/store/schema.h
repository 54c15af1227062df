#pragma once
// Every job database and table, declared once; the SQL that creates them is derived from the
// declarations. Columns stand in the order the program reads them by position.

#include "platform/dao/dao.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::schema
{

struct Column {
    QString name;
    dao::ColumnType type = dao::ColumnType::Text;
    int size = 0; // Text: maximum characters (0: 255)
};

// The databases a job table lives in (one table may live in several).
enum DbFlag : int {
    InIndex = 1,        // インデックス.mdb
    InKakushu = 2,      // 各種データ.mdb
    InSagyo = 4,        // 作業データ.mdb
    InBuhin = 8,        // 部品データ.mdb
    InService = 16,     // サクレム(D).mdb
    InOlderFamily = 32, // LM7y0データ.mdb (older-family service rows)
};

struct Table {
    QString name{};
    QString description{};
    int databases = 0; // DbFlag bits
    QVector<Column> columns{};
    QVector<QStringList> uniqueKeys{}; // each a unique index over these columns
    QVector<QStringList> indexes{};    // each a plain index over these columns (searches by them)
};

struct DatabaseDecl {
    QString name; // file name without ".mdb"
    int flag = 0; // its DbFlag
    int version = 1;
    bool onRequest = false; // created only by Schema_CreateOlderFamily; kept up to date once it exists
};

// The job databases that the schema creates.
const QVector<DatabaseDecl>& jobDatabases();
// Every job table (schema_job_tables.cpp).
QVector<Table> jobTables();
// The tables of one database, in declaration order.
QVector<Table> tablesOf(int dbFlag);

// Column lists of numbered table families ("F作業" + 1..5 and so on) share one declaration.
QVector<Table> numberedTables(const QString& baseName, int first, int last, const Table& shape);

// SQL of a table and of its indexes, unique ones first (identifiers quoted; no values involved).
QString createTableSql(const Table& table, const QString& schemaName = QStringLiteral("main"));
QStringList createIndexSql(const Table& table, const QString& schemaName = QStringLiteral("main"));
// SQLite declared type of a column.
QString declaredType(const Column& column);

// Creates in an open database every missing table of `tables` (with its indexes and description) and
// every missing column and plain index of the tables it has (columns added at the end); existing rows
// stay. Unique indexes of an older version (text keys compared as written, or over other columns) are made
// again as declared, with keys compared without regard to case. Returns the number of tables, columns
// and indexes created.
int Schema_CreateTables(dao::Database& db, const QVector<Table>& tables);

// Creates every missing job database of `folder` and every missing table and column in each; leaves
// existing rows untouched. Returns the number of databases, tables and columns created; throws
// dao::DaoError when a database cannot be created or read.
int Schema_CreateMissing(const QString& folder);

// Creates LM7y0データ.mdb in `folder` when it is missing (the older-family service mode), with every
// missing table and column. Returns what was created; throws dao::DaoError like Schema_CreateMissing.
int Schema_CreateOlderFamily(const QString& folder);

} // namespace lm::schema
