// DbMend: the database check program. `DbMend "/r[<database folder>]"` creates every missing job
// database, master, table and column of that folder from the program's schema, fills the shipped
// reference rows into empty tables and leaves existing rows as they are; a second run changes nothing.
// Without "/r[...]" the folder is the one the program recorded (registry Path\DataBaseDir) when one of the
// two switches below is given; likewise the data folder is "/i[...]" or registry Path\DataDir.
//   /K=<edition>          also the premium database and an integrity check of every database; records
//                         this version and the result ("OK" only without a fault) in the registry
//   /保険料テーブル更新     copies the revised premium table over the one in force and clears the
//                         revision date of the data folder's SYSINIT.ini; an empty or unreadable
//                         revised table changes nothing and records "NG"
//   /7y0                  also the older family's service database LM7y0データ.mdb (older-family mode)
// A missing database folder is reported and never created (a share that is not mounted must not get
// empty databases); a folder on a mount whose locks stay on this computer (cifs nobrl, NFS nolock) is
// refused with the option named, nothing written. Exit code 0 when the folder is complete, 1 on a failure (a
// missing folder too), 2 when no database folder is named, 3 when the premium table was not updated.

#include "premium_tables.h"

#include "base/config_paths.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/share_mount.h"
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

// The folder of a "/r[...]" or "/i[...]" switch; the arguments are read as one command line, so a folder
// with blanks works quoted or not.
QString switchFolder(const QStringList& args, QChar letter)
{
    const QRegularExpression folderSwitch(QStringLiteral("/%1\\[([^\\]]*)\\]").arg(letter),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = folderSwitch.match(args.join(QLatin1Char(' ')));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// A folder named on the command line, else (when `recorded`) the one the program recorded in its registry
// section; "" when neither names one.
QString configuredFolder(const QStringList& args, QChar letter, bool recorded, const QString& registryValue)
{
    const QString folder = switchFolder(args, letter);
    if (!folder.isEmpty() || !recorded)
        return folder;
    return lm::registry::GetSetting(QStringLiteral("Path"), registryValue);
}

// A configured folder as this system reaches it ("" for a share or drive not mounted here).
QString localFolder(const QString& configured)
{
    return lm::cfgpath::withoutTrailingSeparator(lm::cfgpath::toLocal(configured));
}

// The premium-table update of a revision date; "NG" is recorded when it could not be done, so the next
// start asks for a check and the user learns of it.
int premiumUpdate(const QString& dir, const QString& dataDir, QTextStream& err)
{
    QString why;
    const dbmend::PremiumUpdate result = dbmend::PremiumTable_Update(dir, dataDir, &why);
    if (result == dbmend::PremiumUpdate::Done)
        return 0;
    err << "DbMend: 保険料テーブルを更新できません: " << why << "\n";
    dbmend::Result_Record(false);
    return 3;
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
    const bool premiumSwitch = hasSwitch(args, QStringLiteral("/保険料テーブル更新"));
    // The program starts the check with its switch only; the folders are then the ones it recorded.
    const QString configured =
        configuredFolder(args, u'r', fullCheck || premiumSwitch, QStringLiteral("DataBaseDir"));
    if (configured.isEmpty()) {
        err << "DbMend: データベースフォルダーの指定 /r[...] がありません｡\n";
        if (premiumSwitch)
            dbmend::Result_Record(false);
        return premiumSwitch ? 3 : 2;
    }
    const QString dir = localFolder(configured);
    if (dir.isEmpty() || !QDir(dir).exists()) {
        err << "DbMend: データベースフォルダー " << configured << " がありません｡\n";
        if (fullCheck || premiumSwitch)
            dbmend::Result_Record(false);
        return premiumSwitch ? 3 : 1;
    }
    // A folder whose mount keeps its locks on this computer is refused before anything is written.
    const QString refusal = lm::dao::ShareMount_Refusal(dir);
    if (!refusal.isEmpty()) {
        err << "DbMend: " << QString(refusal).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
        if (fullCheck || premiumSwitch)
            dbmend::Result_Record(false);
        return premiumSwitch ? 3 : 1;
    }
    if (premiumSwitch) {
        const QString data = configuredFolder(args, u'i', true, QStringLiteral("DataDir"));
        return premiumUpdate(dir, data.isEmpty() ? QString() : localFolder(data), err);
    }
    try {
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
