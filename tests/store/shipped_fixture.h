#pragma once
// Helpers of the shipped-data tests: the shipped sources, the source tree's data folders, the two
// companion programs run on a folder, and a dump of every master table of a folder.

#include "platform/dao/dao.h"
#include "store/shipped_data.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

namespace lm::test
{

// The source tree's data folder ("data/data", "data/samples").
inline QString sourceDataDir(const QString& sub)
{
    return QStringLiteral(LM_SOURCE_DIR "/data/") + sub;
}

inline const ShippedTable* shippedTable(const QVector<ShippedDatabase>& set, const QString& file,
                                        const QString& table)
{
    for (const ShippedDatabase& db : set)
        if (db.file == file)
            for (const ShippedTable& t : db.tables)
                if (t.name == table)
                    return &t;
    return nullptr;
}

// The values of one column of a source table.
inline QStringList shippedColumn(const ShippedTable& t, const QString& column)
{
    const int i = int(t.columns.indexOf(column));
    QStringList values;
    for (const QStringList& row : t.rows)
        values << (i >= 0 ? row[i] : QString());
    return values;
}

struct ToolRun {
    int exitCode = -1;
    QString out;
};

// Runs DbMend or MasterSample of this build on `folder`.
inline ToolRun runTool(const QString& tool, const QString& folder)
{
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/%1/%1").arg(tool);
    EXPECT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcess p;
    p.start(program, {QStringLiteral("/r[%1]").arg(folder)});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Every database file under `folder`, relative, sorted.
inline QStringList databaseFiles(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, {QStringLiteral("*.mdb")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Every table of every database under `folder`: name, Description and rows (sorted), as text.
inline QStringList tableDump(const QString& folder)
{
    QStringList dump;
    for (const QString& file : databaseFiles(folder)) {
        auto db = dao::Database::open(folder + u'/' + file, true);
        for (const QString& table : db->tableNames()) {
            dump << file + u'|' + table + u'|' + db->tableDescription(table);
            QStringList rows;
            auto rs = db->openQuery(QStringLiteral("SELECT * FROM %1").arg(db->qualified(table)));
            for (; !rs.eof(); rs.moveNext()) {
                QStringList fields;
                for (int i = 0; i < rs.fieldCount(); ++i)
                    fields << rs.value(i).toString();
                rows << fields.join(u'\t');
            }
            rows.sort();
            dump << rows;
        }
        db->close();
    }
    return dump;
}

} // namespace lm::test
