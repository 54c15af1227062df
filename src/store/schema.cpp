#include "store/schema.h"

#include "platform/dao/dao_values.h"

#include <QDir>
#include <QFileInfo>

namespace lm::schema
{

using dao::detail::quoteIdent;

const QVector<DatabaseDecl>& jobDatabases()
{
    static const QVector<DatabaseDecl> dbs{
        {QStringLiteral("インデックス"), InIndex, 1},
        {QStringLiteral("各種データ"), InKakushu, 1},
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

QStringList createIndexSql(const Table& table, const QString& schemaName)
{
    QStringList sql;
    int n = 0;
    for (const QStringList& key : table.uniqueKeys) {
        QStringList cols;
        for (const QString& c : key)
            cols << quoteIdent(c);
        sql << QStringLiteral("CREATE UNIQUE INDEX %1.%2 ON %3 (%4)")
                   .arg(quoteIdent(schemaName),
                        quoteIdent(table.name + QStringLiteral("_一意") + QString::number(++n)),
                        quoteIdent(table.name), cols.join(QStringLiteral(", ")));
    }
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

} // namespace

int Schema_CreateTables(dao::Database& db, const QVector<Table>& tables)
{
    int created = 0;
    for (const Table& table : tables) {
        if (db.hasTable(table.name)) {
            created += addMissingColumns(db, table);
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
