/*
 * Deletes the data of long-absent vehicles in mode 0, and in any other mode runs the car-model
 * files through the schema code. The vehicle IDs are gathered first and the databases closed
 * before the first deletion, so no recordset stays open over rows being removed. The public
 * counters hold the result of the latest run.
 */
#include "lmstool/DbMaintenance.h"
#include "base/files.h"

#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "store/vehicle_delete.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFile>

namespace lm
{

QStringList DbMaintenance_OldVehicles(int years, const QDate& today)
{
    QStringList ids;
    int showMsg = 0;
    if (JobDb_Open(JobDb::Kakushu, showMsg) != 0)
        return ids;
    // With 5 years and today 10 March 2024 the limit is 10 March 2019, 00:00: a reception on that
    // day is kept, one on the 9th is taken.
    const QDateTime cutOff(today.addYears(-years), QTime(0, 0));
    dao::Recordset rs = JobDb_Handle(JobDb::Kakushu)->openRecordset(QStringLiteral("F顧客"), dao::dbReadOnly);
    for (; !rs.eof(); rs.moveNext()) {
        const QDateTime last = rs.value(QStringLiteral("最終受付日")).toDateTime();
        // The zero date has to be excluded by name, since as a valid early date it would pass for
        // a very old reception.
        if (last.isValid() && last != dao::zeroDate() && last < cutOff)
            ids << RegNo_Convert(rs.value(QStringLiteral("車両ID")).toString(), 0);
    }
    rs.close();
    AllDB_Close();
    return ids;
}

void DbMaintenance::Run(int)
{
    deleted = inShop = failed = 0;
    checked.clear();
    if (Mode == 0) {
        const int years = settings::sysInt(settings::sysinit::kShikibetsuYears);
        VehicleDeleteCounters counters;
        for (const QString& id : DbMaintenance_OldVehicles(years, env::today()))
            deleted += Vehicle_DeleteAll(id, QStringLiteral("データベース保守"), true, &counters) ? 1 : 0;
        inShop = counters.inShop;
        failed = counters.failed;
        AllDB_Close();
        return;
    }
    // Other masters of the folder (the wheelbase table) are not car-model databases.
    QStringList others;
    for (const schema::MasterDecl& m : schema::masterDatabases())
        if (m.file.startsWith(QStringLiteral("車種/")) &&
            (m.tables.isEmpty() || m.tables.front().name != QStringLiteral("M車種")))
            others << m.file.mid(3);
    // The exclusions were cut by the three characters of "車種/" to match the bare file names listed
    // here.
    const QDir models(settings::paths().DataBaseDir + QStringLiteral("/車種"));
    for (const QString& name : models.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name)) {
        if (others.contains(name, Qt::CaseInsensitive))
            continue;
        // A database that throws is only counted, so the remaining ones are still processed.
        try {
            schema::Schema_CreateDatabase(models.filePath(name), schema::carModelTables());
            checked << name;
        } catch (const std::exception&) {
            ++failed;
        }
    }
    // One failure leaves the log file as it was; a folder with no databases counts as success.
    if (failed == 0) {
        // The program folder is this workstation's own.
        File_SaveOwn(
            settings::paths().ProgramDir + QStringLiteral("F_SHASHU_MAKE.LOG"),
            (env::now().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")) + QStringLiteral("\r\n")).toLatin1());
    }
}

} // namespace lm
