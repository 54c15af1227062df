// DbMend: the database check program. `DbMend "/r[<database folder>]"` creates every missing job
// database, master, table and column of that folder from the program's schema, fills the shipped
// reference rows into empty tables and leaves existing rows as they are; a second run changes nothing. Exit
// code 0 when the folder is complete, 1 on a failure, 2 without a database folder.

#include "platform/dao/dao_error.h"
#include "platform/process/file_version.h"
#include "store/schema.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

LM_FILE_VERSION(1, 13, 0, 35)

namespace
{

// The folder of the "/r[...]" switch; the arguments are read as one command line, so a folder with
// blanks works quoted or not.
QString databaseFolder(const QStringList& args)
{
    static const QRegularExpression folderSwitch(QStringLiteral("/r\\[([^\\]]*)\\]"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const auto m = folderSwitch.match(args.join(QLatin1Char(' ')));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The reference rows every installation receives (code tables, offices, body shapes, mark work
// tables) go into their tables while these are empty; rows already there stay as they are.
int fillShippedMasters(const QString& dir)
{
    return lm::ShippedData_Fill(dir, lm::ShippedSet::Masters);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QString folder = databaseFolder(app.arguments().mid(1));
    if (folder.isEmpty()) {
        err << "DbMend: データベースフォルダーの指定 /r[...] がありません｡\n";
        return 2;
    }
    try {
        const QString dir = QDir::fromNativeSeparators(folder);
        const int created = lm::schema::Schema_CreateMissing(dir) + lm::schema::Schema_CreateMasters(dir) +
                            fillShippedMasters(dir);
        QTextStream(stdout) << "DbMend: " << created << "\n";
    } catch (const lm::dao::DaoError& e) {
        err << "DbMend: " << e.number() << " " << e.description() << "\n";
        return 1;
    }
    return 0;
}
