/*
 * Gathers the *.mdb files under a folder in one sorted order and turns them into a hash, a text of
 * their rows or a copy in memory that can be written back. The hash and the copy work on raw
 * bytes, while the row text opens each file as an SQLite database.
 */
#include "support/store_files.h"

#include "support/test_env.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

namespace lm::test
{

namespace
{

QStringList databaseFiles(const QString& dir)
{
    QStringList files;
    for (QDirIterator it(dir, {QStringLiteral("*.mdb")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    // QDirIterator promises no order; without the sort the digest could differ between two runs
    // over the same files.
    files.sort();
    return files;
}

QString quoted(const QString& name)
{
    // Inner quotes are doubled, so a table named a"b is written "a""b" in the SQL.
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The rows of one file, read through a connection of its own that is closed again.
QString rowsOf(const QString& file)
{
    // addDatabase replaces a connection of the same name, so each read takes a name of its own.
    const QString connection = QStringLiteral("stored-rows-") + QUuid::createUuid().toString();
    QString text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return QStringLiteral("cannot open ") + file + u'\n';
        QStringList tables;
        QSqlQuery names(db);
        names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (names.next())
            tables << names.value(0).toString();
        for (const QString& table : tables) {
            QStringList rows;
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT * FROM ") + quoted(table));
            while (q.next()) {
                QStringList values;
                const QSqlRecord r = q.record();
                for (int c = 0; c < r.count(); ++c)
                    values << r.fieldName(c) + u'=' +
                                  (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
                rows << values.join(u'|');
            }
            // A SELECT without ORDER BY promises no row order. The sort is by text, so id=10 comes
            // before id=9.
            rows.sort();
            for (const QString& row : rows)
                text += table + u':' + row + u'\n';
        }
    }
    // Must follow the block above: Qt wants the database object and its queries gone before their
    // connection is removed.
    QSqlDatabase::removeDatabase(connection);
    return text;
}

} // namespace

QByteArray databaseDigest(const QString& dir)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    // The path is hashed with the bytes, so renaming a file changes the digest too. Compare
    // digests only for the same dir.
    for (const QString& f : databaseFiles(dir))
        h.addData(f.toUtf8() + readFile(f));
    return h.result();
}

QString storedRows(const QString& dir)
{
    QString text;
    // The folder prefix is cut off so that runs in different folders can give equal text:
    // /tmp/a/x.mdb under /tmp/a is headed /x.mdb.
    for (const QString& f : databaseFiles(dir))
        text += QStringLiteral("== ") + f.mid(dir.size()) + u'\n' + rowsOf(f);
    return text;
}

StoreFiles StoreFiles::take(const QString& dir)
{
    StoreFiles s;
    s.dir_ = dir;
    for (const QString& f : databaseFiles(dir))
        s.files_.insert(f, readFile(f));
    return s;
}

void StoreFiles::restore() const
{
    // Files made since take() are removed first; the saved ones are then written back whole,
    // including those deleted meanwhile.
    for (const QString& f : databaseFiles(dir_))
        if (!files_.contains(f))
            QFile::remove(f);
    for (auto it = files_.cbegin(); it != files_.cend(); ++it)
        writeFile(it.key(), it.value());
}

} // namespace lm::test
