/*
 * Parses folders of tab-separated sources into ShippedDatabase values and loads them into database
 * files. Reading checks the shape of each source, while column names and values are checked
 * against the schema's declarations only when a table is filled. Filling resolves the
 * declarations, creates the database, then adds descriptions and rows in one transaction.
 * ShippedData_FillOpen shares that last step for a database that is already open. Errors found in
 * the sources are thrown as DaoError.
 */
#include "store/shipped_data.h"

#include "platform/dao/dao.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/dao_values.h"
#include "store/schema.h"
#include "store/schema_codes.h"
#include "store/schema_masters.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace lm
{
namespace
{

using dao::DaoError;

[[noreturn]] void malformed(const QString& where, const QString& what)
{
    throw DaoError(dao::ErrSyntax, QStringLiteral("%1: %2").arg(where, what));
}

// The non-comment lines of a source as fields; its "#" lines into `comments`.
QVector<QStringList> readLines(const QString& path, QStringList* comments)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DaoError(dao::ErrFileNotFound, path);
    QVector<QStringList> lines;
    // Accepts LF and CRLF line ends. Empty lines are dropped, but a line holding only tabs is kept
    // as a row of empty fields. "#" counts only at the start of a line, so a row whose first field
    // begins with it is taken as a comment.
    for (QString line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'#')) {
            if (comments)
                *comments << line;
            continue;
        }
        if (!line.isEmpty())
            lines << line.split(u'\t');
    }
    return lines;
}

ShippedDatabase readDatabase(const QString& dir, const QString& file)
{
    ShippedDatabase db{file, {}};
    const QString listPath = dir + QStringLiteral("/tables.tsv");
    QVector<QStringList> list = readLines(listPath, nullptr);
    if (list.isEmpty() ||
        list.first() != QStringList{QStringLiteral("テーブル"), QStringLiteral("Description")})
        malformed(listPath, QStringLiteral("column line テーブル, Description expected"));
    for (const QStringList& entry : list.mid(1)) {
        // A table without a description still needs its tab: "A" alone gives one field and is
        // refused, "A" followed by a tab gives two.
        if (entry.size() != 2 || entry[0].isEmpty())
            malformed(listPath, entry.join(u'\t'));
        // Columns and rows stay empty until a source of that name is found below. A table without
        // one is only described.
        db.tables << ShippedTable{entry[0], entry[1], {}, {}, {}, {}};
    }
    const QStringList sources = QDir(dir).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : sources) {
        if (name == QStringLiteral("tables.tsv"))
            continue;
        // Cuts off ".tsv". The rest must equal a name in tables.tsv exactly, including case.
        const QString table = name.chopped(4);
        auto it = std::find_if(db.tables.begin(), db.tables.end(),
                               [&](const ShippedTable& t) { return t.name == table; });
        const QString path = dir + u'/' + name;
        if (it == db.tables.end())
            malformed(path, QStringLiteral("no entry in tables.tsv"));
        QVector<QStringList> lines = readLines(path, &it->comments);
        if (lines.isEmpty())
            malformed(path, QStringLiteral("no column line"));
        it->source = path;
        it->columns = lines.takeFirst();
        // Empty fields count, so trailing ones need their tabs. With three columns, "a", tab, "b"
        // has two fields and is refused, while one more tab makes it three. fillTable relies on
        // this when it pairs fields with columns by index.
        for (const QStringList& row : lines)
            if (row.size() != it->columns.size())
                malformed(path, row.join(u'\t'));
        it->rows = lines;
    }
    return db;
}

// The job database that a shipped folder names ("LM7y0データ.mdb"), or null.
const schema::DatabaseDecl* jobDatabaseOf(const QString& file)
{
    for (const schema::DatabaseDecl& decl : schema::jobDatabases())
        if (decl.name + QStringLiteral(".mdb") == file)
            return &decl;
    return nullptr;
}

// The declaration of a table that the shipped data names, found the way the program opens it.
schema::Table declaredTable(const QString& file, const QString& table)
{
    // The item masters get their declaration straight from the table name. Other files go through
    // the sources below in order, each tried only while no candidates have been found.
    if (file == QStringLiteral("作業マスター.mdb") || file == QStringLiteral("部品マスター.mdb"))
        return schema::itemMasterTable(table, file == QStringLiteral("部品マスター.mdb"));
    QVector<schema::Table> candidates;
    for (const schema::MasterDecl& decl : schema::masterDatabases())
        if (decl.file == file)
            candidates = decl.tables;
    if (candidates.isEmpty() && file.startsWith(QStringLiteral("車種/")))
        candidates = schema::carModelTables();
    if (candidates.isEmpty() && file.startsWith(QStringLiteral("住所/")))
        candidates = schema::addressTables();
    if (candidates.isEmpty() && file == QStringLiteral("保険料.mdb"))
        candidates = schema::premiumTables();
    if (const schema::DatabaseDecl* job = jobDatabaseOf(file); candidates.isEmpty() && job)
        candidates = schema::tablesOf(job->flag);
    // Table names are compared in normalized form, unlike the column names in fillTable, which
    // must match exactly.
    const QString wanted = dao::normalizedName(table);
    for (const schema::Table& t : candidates)
        if (dao::normalizedName(t.name) == wanted)
            return t;
    throw DaoError(dao::ErrTableNotFound, QStringLiteral("%1: %2").arg(file, table));
}

// The text of a source field as a value of the column's type; an empty field of a number is Null.
QVariant typedValue(const schema::Column& column, const QString& text, const QString& where)
{
    using T = dao::ColumnType;
    // An empty text field stays an empty string and does not become Null, unlike the other types
    // below.
    if (column.type == T::Text || column.type == T::Memo)
        return text;
    if (text.isEmpty())
        return {};
    bool ok = false;
    QVariant value;
    switch (column.type) {
    case T::Single:
    case T::Double:
    case T::Currency:
        // Parsed in the C locale whatever the system's settings: "1.5" is accepted, "1,5" is a
        // conversion error.
        value = text.toDouble(&ok);
        break;
    case T::Date: {
        const QDateTime d = QDateTime::fromString(text, Qt::ISODate);
        ok = d.isValid();
        value = d;
        break;
    }
    default:
        // The remaining types are read as whole numbers, so "1.5" or "true" is a conversion error.
        value = text.toLongLong(&ok);
        break;
    }
    if (!ok)
        throw DaoError(dao::ErrConversion, QStringLiteral("%1: %2 = %3").arg(where, column.name, text));
    return value;
}

bool tableIsEmpty(dao::Database& db, const QString& table)
{
    auto rs = db.openQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db.qualified(table)));
    return rs.value(0).toInt() == 0;
}

int fillTable(dao::Database& db, const schema::Table& decl, const ShippedTable& source)
{
    // `columns` and `names` follow the source's column order, not the declaration's, so that field
    // i of a row belongs to entry i. Declared columns the source leaves out are not named in the
    // INSERT.
    QVector<schema::Column> columns;
    QStringList names;
    for (const QString& name : source.columns) {
        auto it = std::find_if(decl.columns.begin(), decl.columns.end(),
                               [&](const schema::Column& c) { return c.name == name; });
        if (it == decl.columns.end())
            throw DaoError(dao::ErrItemNotFound, QStringLiteral("%1: %2").arg(source.source, name));
        columns << *it;
        names << dao::detail::quoteIdent(name);
    }
    // One placeholder for each column: two columns a and b give "(a, b) VALUES (?, ?)", with the
    // names quoted.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db.qualified(source.name), names.join(QStringLiteral(", ")),
                                 QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const QStringList& row : source.rows) {
        QVariantList values;
        for (int i = 0; i < row.size(); ++i)
            values << typedValue(columns[i], row[i], source.source);
        db.execute(sql, values);
    }
    return int(source.rows.size());
}

// One declaration for each table in the same order, since fillTables pairs the two by index. A
// table without a declaration throws here.
QVector<schema::Table> declaredTables(const ShippedDatabase& source)
{
    QVector<schema::Table> decls;
    for (const ShippedTable& t : source.tables)
        decls << declaredTable(source.file, t.name);
    return decls;
}

// Descriptions where none is set, and the rows of every empty table.
int fillTables(dao::Database& db, const ShippedDatabase& source, const QVector<schema::Table>& decls)
{
    int added = 0;
    for (int i = 0; i < source.tables.size(); ++i) {
        const ShippedTable& table = source.tables[i];
        // Description and rows are decided separately: a table that already holds rows can still
        // receive its description. Testing the source's rows first spares the count query for
        // tables that are only described.
        if (!table.description.isEmpty() && db.tableDescription(table.name).isEmpty())
            db.setTableDescription(table.name, table.description);
        if (!table.rows.isEmpty() && tableIsEmpty(db, table.name))
            added += fillTable(db, decls[i], table);
    }
    return added;
}

int fillDatabase(const QString& folder, const ShippedDatabase& source)
{
    const QString path = folder + u'/' + source.file;
    // A database made only on request (the older family's) is filled when it is made, never made here.
    if (const schema::DatabaseDecl* job = jobDatabaseOf(source.file);
        job && job->onRequest && !QFileInfo::exists(path))
        return 0;
    // Resolved before anything is created, so an unknown table name throws without leaving a new
    // file behind.
    const QVector<schema::Table> decls = declaredTables(source);
    // Runs before the transaction begins, so a later error in the rows does not undo the creation
    // of the file and its tables.
    schema::Schema_CreateDatabase(path, decls);
    auto db = dao::Database::open(path);
    // One transaction per database: a faulty source leaves the database as it was.
    dao::Transaction t = db->beginTrans();
    const int added = fillTables(*db, source, decls);
    t.commit();
    db->close();
    return added;
}

QString resourceRoot(ShippedSet set)
{
    return set == ShippedSet::Masters ? QStringLiteral(":/shipped/masters")
                                      : QStringLiteral(":/shipped/samples");
}

} // namespace

QVector<ShippedDatabase> ShippedData_ReadFrom(const QString& root)
{
    QStringList lists;
    for (QDirIterator it(root, {QStringLiteral("tables.tsv")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        lists << it.next();
    // The directory iterator promises no order, so sorting makes the order of the databases
    // repeatable.
    lists.sort();
    QVector<ShippedDatabase> out;
    const QDir base(root);
    for (const QString& list : lists) {
        const QString dir = QFileInfo(list).path();
        // The folder's path below the root becomes the file name: "車種/サンプル自動車" under the root
        // gives "車種/サンプル自動車.mdb". declaredTable depends on this form for its folder prefixes.
        out << readDatabase(dir, base.relativeFilePath(dir) + QStringLiteral(".mdb"));
    }
    return out;
}

QVector<ShippedDatabase> ShippedData_Read(ShippedSet set)
{
    return ShippedData_ReadFrom(resourceRoot(set));
}

int ShippedData_FillFrom(const QString& folder, const QVector<ShippedDatabase>& databases)
{
    int added = 0;
    // Each database is committed on its own, so an error in one leaves those before it filled.
    for (const ShippedDatabase& db : databases)
        added += fillDatabase(folder, db);
    return added;
}

int ShippedData_Fill(const QString& folder, ShippedSet set)
{
    return ShippedData_FillFrom(folder, ShippedData_Read(set));
}

int ShippedData_FillOpen(dao::Database& db, const QString& file)
{
    // Reads the whole reference set before picking one entry, so a malformed source of another
    // database throws here as well. A file the set does not name adds nothing and gives 0.
    for (const ShippedDatabase& source : ShippedData_Read(ShippedSet::Masters))
        if (source.file == file)
            return fillTables(db, source, declaredTables(source));
    return 0;
}

} // namespace lm
