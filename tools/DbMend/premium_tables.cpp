/*
 * Creates the premium database, runs the integrity check over the folder's databases, records an
 * outcome in the registry and replaces the premiums in force with the revised ones. The update
 * passes through fixed stages: data folder, row count of the revised table, copy, then the date in
 * SYSINIT.ini; a stage that fails ends it with its own result. It records nothing in the registry
 * itself, so that is left to the caller. The check and the update catch database errors here,
 * while creation lets them through.
 */
#include "premium_tables.h"

#include "platform/dao/dao.h"
#include "platform/dao/dao_error.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "store/schema_masters.h"

#include <QDir>
#include <QFileInfo>

namespace dbmend
{

namespace
{
const QString kPremiumDb = QStringLiteral("保険料.mdb");
} // namespace

int PremiumDb_Create(const QString& folder)
{
    // An older file whose class key spans every island kind gets the key per island kind.
    return lm::schema::Schema_CreateDatabase(folder + u'/' + kPremiumDb, lm::schema::premiumTables());
}

QStringList Integrity_Faults(const QString& folder)
{
    QStringList faults;
    // The empty entry is the folder itself. A subfolder that does not exist lists no files and so
    // adds no fault.
    for (const QString& sub : {QString(), QStringLiteral("/車種"), QStringLiteral("/住所")}) {
        const QDir dir(folder + sub);
        for (const QString& name : dir.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            const QString path = dir.filePath(name);
            try {
                auto db = lm::dao::Database::open(path, true);
                lm::dao::Recordset rs = db->openQuery(QStringLiteral("PRAGMA integrity_check"));
                // SQLite answers a sound database with the single row "ok" and otherwise describes
                // the damage, so the first row decides; no row at all counts as a fault.
                if (rs.eof() || rs.value(0).toString() != QStringLiteral("ok"))
                    faults << path;
                rs.close();
                db->close();
            } catch (const lm::dao::DaoError&) {
                // A file that cannot be opened or queried is a fault too, and the loop goes on to
                // the next one.
                faults << path;
            }
        }
    }
    return faults;
}

void Result_Record(bool ok)
{
#ifdef LM_DEVELOPMENT
    const QString versionKey = QStringLiteral("DbMend_Version_Dev");
#else
    const QString versionKey = QStringLiteral("DbMend_Version");
#endif
    // The version is written whatever the result, so a failed check leaves its version beside
    // "NG".
    lm::registry::SaveSetting(QStringLiteral("Setting"), versionKey, kVersion);
    lm::registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result"),
                              ok ? QStringLiteral("OK") : QStringLiteral("NG"));
}

PremiumUpdate PremiumTable_Update(const QString& folder, const QString& dataDir, QString* detail)
{
    const auto fail = [&](PremiumUpdate result, const QString& why) {
        if (detail)
            *detail = why;
        return result;
    };
    // The revision date lives in the data folder's SYSINIT.ini; without that folder the date could
    // never move, and the update would run again at every start.
    if (dataDir.isEmpty())
        return fail(PremiumUpdate::NoDataFolder,
                    QStringLiteral("データフォルダーの指定 /i[...] がありません｡"));
    if (!QFileInfo(dataDir).isDir())
        return fail(PremiumUpdate::NoDataFolder,
                    QStringLiteral("データフォルダー ") + dataDir + QStringLiteral(" がありません｡"));
    const QString newTable = QStringLiteral("M保険料新");
    const QString table = QStringLiteral("M保険料");
    try {
        auto db = lm::dao::Database::open(folder + u'/' + kPremiumDb);
        int rows = 0;
        {
            // The inner block ends the recordset's life before the table is rewritten on the same
            // connection.
            lm::dao::Recordset rs =
                db->openQuery(QStringLiteral("SELECT count(*) FROM %1").arg(db->qualified(newTable)));
            rows = rs.value(0).toInt();
            rs.close();
        }
        if (rows == 0) {
            db->close();
            return fail(PremiumUpdate::NewTableEmpty, newTable + QStringLiteral(" に保険料がありません｡"));
        }
        lm::dao::Transaction t = db->beginTrans();
        db->execute(QStringLiteral("DELETE FROM %1").arg(db->qualified(table)));
        // SELECT * copies by position, so both tables must keep the same columns in the same
        // order.
        db->execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                        .arg(db->qualified(table), db->qualified(newTable)));
        t.commit();
        db->close();
    } catch (const lm::dao::DaoError& e) {
        return fail(PremiumUpdate::NewTableUnusable,
                    QString::number(e.number()) + QStringLiteral(" ") + e.description());
    }
    // Written after the commit: if this fails the revised premiums are already in force, and a
    // repeated run just replaces them with the same rows.
    if (!lm::ini::WritePrivateProfileString(QStringLiteral("自賠責関係"),
                                            QStringLiteral("保険料改正日(次回)"), QStringLiteral("0:00:00"),
                                            QDir(dataDir).filePath(QStringLiteral("SYSINIT.ini"))))
        return fail(PremiumUpdate::DateNotMoved, QDir(dataDir).filePath(QStringLiteral("SYSINIT.ini")) +
                                                     QStringLiteral(" に書き込めません｡"));
    return PremiumUpdate::Done;
}

} // namespace dbmend
