#include "store/schema.h"
#include "store/schema_views.h"

#include "platform/dao/dao_values.h"
#include "store/shipped_data.h"

#include <QDir>
#include <QFileInfo>

namespace lm::schema
{

using dao::detail::quoteIdent;

const QVector<DatabaseDecl>& jobDatabases()
{
    static const QVector<DatabaseDecl> dbs{
        {QStringLiteral("インデックス"), InIndex, 1},
        // Step 2: F予約 is searched by its planned arrival day.
        {QStringLiteral("各種データ"), InKakushu, 2},
        {QStringLiteral("作業データ"), InSagyo, 1},
        {QStringLiteral("部品データ"), InBuhin, 1},
        {QStringLiteral("サクレム(D)"), InService, 1},
        {QStringLiteral("LM7y0データ"), InOlderFamily, 1, true},
    };
    return dbs;
}

QVector<Table> tablesOf(int dbFlag)
{
    QVector<Table> out;
    for (const Table& t : jobTables())
        if (t.databases & dbFlag)
            out << t;
    return out;
}

QVector<Table> numberedTables(const QString& baseName, int first, int last, const Table& shape)
{
    QVector<Table> out;
    for (int n = first; n <= last; ++n) {
        Table t = shape;
        t.name = baseName + QString::number(n);
        out << t;
    }
    return out;
}

QString declaredType(const Column& column)
{
    // Text compares without regard to case, as the original engine did; declared on the column, the
    // indexes take the same collation, so a search by key is answered by its index.
    const bool text = column.type == dao::ColumnType::Text || column.type == dao::ColumnType::Memo;
    return dao::detail::declaredTypeName(column.type, column.size) +
           (text ? QStringLiteral(" COLLATE NOCASE") : QString());
}

QString createTableSql(const Table& table, const QString& schemaName)
{
    QStringList cols;
    for (const Column& c : table.columns)
        cols << quoteIdent(c.name) + QLatin1Char(' ') + declaredType(c);
    return QStringLiteral("CREATE TABLE %1.%2 (%3)")
        .arg(quoteIdent(schemaName), quoteIdent(table.name), cols.join(QStringLiteral(", ")));
}

namespace
{

bool isText(const Table& table, const QString& column)
{
    for (const Column& c : table.columns)
        if (c.name == column)
            return c.type == dao::ColumnType::Text || c.type == dao::ColumnType::Memo;
    return false;
}

QString indexName(const Table& table, int n)
{
    return table.name + QStringLiteral("_一意") + QString::number(n);
}

// One unique index; its text keys compare without regard to case whatever their column declares, so
// that files made before the columns declared it get the same index.
QString indexSql(const Table& table, const QString& schemaName, int n)
{
    QStringList cols;
    for (const QString& c : table.uniqueKeys[n - 1])
        cols << quoteIdent(c) + (isText(table, c) ? QStringLiteral(" COLLATE NOCASE") : QString());
    return QStringLiteral("CREATE UNIQUE INDEX %1.%2 ON %3 (%4)")
        .arg(quoteIdent(schemaName), quoteIdent(indexName(table, n)), quoteIdent(table.name),
             cols.join(QStringLiteral(", ")));
}

} // namespace

namespace
{

QString plainIndexName(const Table& table, int n)
{
    return table.name + QStringLiteral("_索引") + QString::number(n);
}

QString createPlainIndexSql(const Table& table, const QString& schemaName, int n)
{
    QStringList cols;
    for (const QString& c : table.indexes[n - 1])
        cols << quoteIdent(c);
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4)")
        .arg(quoteIdent(schemaName), quoteIdent(plainIndexName(table, n)), quoteIdent(table.name),
             cols.join(QStringLiteral(", ")));
}

} // namespace

QStringList createIndexSql(const Table& table, const QString& schemaName)
{
    QStringList sql;
    for (int n = 1; n <= table.uniqueKeys.size(); ++n)
        sql << indexSql(table, schemaName, n);
    for (int n = 1; n <= table.indexes.size(); ++n)
        sql << createPlainIndexSql(table, schemaName, n);
    return sql;
}

namespace
{

int addMissingColumns(dao::Database& db, const Table& table)
{
    dao::Recordset present =
        db.openQuery(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(db.qualified(table.name)));
    int created = 0;
    for (const Column& c : table.columns) {
        if (present.ordinalOf(c.name) >= 0)
            continue;
        db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                       .arg(db.qualified(table.name), quoteIdent(c.name), declaredType(c)));
        ++created;
    }
    return created;
}

// Whether an existing index is the declared one: over the declared key columns in their order, each text
// key compared without regard to case.
bool indexAsDeclared(dao::Database& db, const Table& table, int n)
{
    dao::Recordset rs = db.openQuery(
        QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?, ?) WHERE key = 1 ORDER BY seqno"),
        {indexName(table, n), db.alias()});
    QStringList columns;
    for (; !rs.eof(); rs.moveNext()) {
        columns << rs.value(0).toString();
        if (isText(table, columns.last()) &&
            rs.value(1).toString().compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) != 0)
            return false;
    }
    return !columns.isEmpty() && columns == table.uniqueKeys[n - 1]; // empty: no such index
}

// Keys that differ only in letter case, which a unique index without regard to case cannot take.
bool hasCaseTwins(dao::Database& db, const Table& table, int n)
{
    QStringList cols;
    for (const QString& c : table.uniqueKeys[n - 1])
        cols << quoteIdent(c) + (isText(table, c) ? QStringLiteral(" COLLATE NOCASE") : QString());
    dao::Recordset rs =
        db.openQuery(QStringLiteral("SELECT 1 FROM %1 GROUP BY %2 HAVING COUNT(*) > 1 LIMIT 1")
                         .arg(db.qualified(table.name), cols.join(QStringLiteral(", "))));
    return !rs.eof();
}

// The unique indexes of a table made by an older version (text keys compared as written, other key
// columns, or missing) are made again as declared, with keys that compare without regard to case, so
// that a key search is answered by the index. A table holding keys that the declared index cannot take
// (differing only in case) keeps its index as it is, and is named.
int mendKeyIndexes(dao::Database& db, const Table& table)
{
    int mended = 0;
    for (int n = 1; n <= table.uniqueKeys.size(); ++n) {
        if (indexAsDeclared(db, table, n))
            continue;
        if (hasCaseTwins(db, table, n)) {
            qWarning("%s: keys differing only in letter case; index kept", qUtf8Printable(table.name));
            continue;
        }
        db.execute(QStringLiteral("DROP INDEX IF EXISTS %1.%2")
                       .arg(quoteIdent(db.alias()), quoteIdent(indexName(table, n))));
        db.execute(indexSql(table, db.alias(), n));
        ++mended;
    }
    return mended;
}

// The plain indexes that a table made by an older version lacks.
int addMissingIndexes(dao::Database& db, const Table& table)
{
    int created = 0;
    for (int n = 1; n <= table.indexes.size(); ++n) {
        dao::Recordset rs =
            db.openQuery(QStringLiteral("SELECT 1 FROM pragma_index_list(?, ?) WHERE name = ?"),
                         {table.name, db.alias(), plainIndexName(table, n)});
        if (!rs.eof())
            continue;
        db.execute(createPlainIndexSql(table, db.alias(), n));
        ++created;
    }
    return created;
}

} // namespace

int Schema_CreateTables(dao::Database& db, const QVector<Table>& tables)
{
    int created = 0;
    for (const Table& table : tables) {
        if (db.hasTable(table.name)) {
            created +=
                addMissingColumns(db, table) + mendKeyIndexes(db, table) + addMissingIndexes(db, table);
            continue;
        }
        db.execute(createTableSql(table, db.alias()));
        for (const QString& sql : createIndexSql(table, db.alias()))
            db.execute(sql);
        db.setTableDescription(table.name, table.description);
        ++created;
    }
    return created;
}

namespace
{

int createDatabase(const QString& folder, const DatabaseDecl& decl, bool createFile)
{
    int created = 0;
    const QString path = QDir(folder).filePath(decl.name + QStringLiteral(".mdb"));
    if (!QFileInfo::exists(path)) {
        if (!createFile)
            return 0;
        dao::createDatabaseFile(path);
        ++created;
    }
    auto db = dao::Database::open(path);
    // One database at a time in one transaction: a failure leaves it as it was.
    dao::Transaction t = db->beginTrans();
    created += Schema_CreateTables(*db, tablesOf(decl.flag));
    // The views are made with their tables; they are not counted (they hold nothing of their own).
    Schema_CreateViews(*db, decl.flag);
    // The reference rows of a database made on request come with it (the interval tables).
    if (decl.onRequest)
        ShippedData_FillOpen(*db, decl.name + QStringLiteral(".mdb"));
    if (db->schemaVersion() < decl.version)
        db->setSchemaVersion(decl.version);
    t.commit();
    db->close();
    return created;
}

} // namespace

int Schema_CreateMissing(const QString& folder)
{
    int created = 0;
    for (const DatabaseDecl& decl : jobDatabases())
        created += createDatabase(folder, decl, !decl.onRequest);
    return created;
}

int Schema_CreateOlderFamily(const QString& folder)
{
    int created = 0;
    for (const DatabaseDecl& decl : jobDatabases())
        if (decl.flag == InOlderFamily)
            created += createDatabase(folder, decl, true);
    return created;
}

} // namespace lm::schema
