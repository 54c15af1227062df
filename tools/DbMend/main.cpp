// DbMend: the database check program. `DbMend "/r[<database folder>]"` creates every missing job
// database, master, table and column of that folder from the program's schema, fills the shipped
// reference rows into empty tables and leaves existing rows as they are; a second run changes nothing.
// Without "/r[...]" the folder is the one the program recorded (registry Path\DataBaseDir) when one of the
// two switches below is given.
//   /K=<edition>          also the premium database and an integrity check of every database; records
//                         this version and the result ("OK" only without a fault) in the registry
//   /保険料テーブル更新     copies the revised premium table over the one in force
//   /7y0                  also the older family's service database LM7y0データ.mdb (older-family mode)
// A missing database folder is reported and never created (a share that is not mounted must not get
// empty databases). Exit code 0 when the folder is complete, 1 on a failure (a missing folder too), 2
// when no database folder is named.

#include "premium_tables.h"

#include "platform/dao/dao_error.h"
#include "platform/process/file_version.h"
#include "platform/registry/registry.h"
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

bool hasSwitch(const QStringList& args, const QString& prefix)
{
    for (const QString& a : args)
        if (a.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    const bool fullCheck = hasSwitch(args, QStringLiteral("/K="));
    const bool premiumUpdate = hasSwitch(args, QStringLiteral("/保険料テーブル更新"));
    QString folder = databaseFolder(args);
    // The program starts the check with its switch only; the folder is then the one it recorded.
    if (folder.isEmpty() && (fullCheck || premiumUpdate))
        folder = lm::registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataBaseDir"));
    if (folder.isEmpty()) {
        err << "DbMend: データベースフォルダーの指定 /r[...] がありません｡\n";
        return 2;
    }
    const QString dir = QDir::fromNativeSeparators(folder);
    if (!QDir(dir).exists()) {
        err << "DbMend: データベースフォルダー " << dir << " がありません｡\n";
        if (fullCheck)
            dbmend::Result_Record(false);
        return 1;
    }
    try {
        if (premiumUpdate) {
            dbmend::PremiumTable_Update(
                dir, lm::registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataDir")));
            return 0;
        }
        int created = lm::schema::Schema_CreateMissing(dir) + lm::schema::Schema_CreateMasters(dir) +
                      fillShippedMasters(dir);
        if (hasSwitch(args, QStringLiteral("/7y0")))
            created += lm::schema::Schema_CreateOlderFamily(dir);
        if (fullCheck) {
            created += dbmend::PremiumDb_Create(dir);
            const QStringList faults = dbmend::Integrity_Faults(dir);
            for (const QString& f : faults)
                err << "DbMend: " << f << " integrity check failed\n";
            dbmend::Result_Record(faults.isEmpty());
            if (!faults.isEmpty())
                return 1;
        }
        QTextStream(stdout) << "DbMend: " << created << "\n";
    } catch (const lm::dao::DaoError& e) {
        err << "DbMend: " << e.number() << " " << e.description() << "\n";
        if (fullCheck)
            dbmend::Result_Record(false);
        return 1;
    }
    return 0;
}
