/*
 * Refuses a vehicle that is on the board, then runs a list of deletion steps in one transaction up
 * to the first real failure. The `failure` text steers the end: empty commits, anything else rolls
 * back and becomes the message. The accessors share storeState().AccTblName, from which the name
 * of the failing table is taken.
 */
#include "store/vehicle_delete.h"

#include "base/messages.h"
#include "store/db_error.h"
#include "store/estimate_delete.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/older_service.h"
#include "store/vehicle_accessors.h"

#include <QFileInfo>
#include <functional>

namespace lm
{

namespace
{
// One deletion step: 0 deleted, 4 nothing stored, anything else a failure.
using Step = std::function<DbResult(int& showMsg)>;

Step tableStep(VehicleTable table, int mode, const QString& id)
{
    // Captures by copy, because the step runs after deletionSteps has returned.
    return [=](int& m) { return Vehicle_Access(table, VehicleCall(mode, id), m); };
}

// The vehicle's job rows, every visit slot of the visit tables; then its estimates, the older family's
// service rows (both variants, where that database is installed) and last the customer row.
QVector<Step> deletionSteps(const QString& id)
{
    // The tables with visit slots take ModeDeleteAll, the others plain ModeDelete.
    const struct {
        VehicleTable table;
        int mode;
    } jobRows[] = {{VehicleTable::Sharyo, ModeDelete},         {VehicleTable::Shashu, ModeDelete},
                   {VehicleTable::Hoken, ModeDelete},          {VehicleTable::Kensa, ModeDeleteAll},
                   {VehicleTable::Yoyaku, ModeDelete},         {VehicleTable::Sagyo, ModeDeleteAll},
                   {VehicleTable::Buhin, ModeDeleteAll},       {VehicleTable::ServiceEstimate, ModeDelete},
                   {VehicleTable::ServiceSchedule, ModeDelete}};
    QVector<Step> steps;
    for (const auto& row : jobRows)
        steps << tableStep(row.table, row.mode, id);
    steps << [id](int& m) { return Estimate_DeleteForVehicle(0, id, m); };
    // Decided while the list is built: without the file the two steps do not exist, so a missing
    // older database cannot make the deletion fail.
    if (QFileInfo::exists(JobDb_Path(dbname::OlderFamily))) {
        steps << tableStep(VehicleTable::OlderStandard, ModeDelete, id)
              << tableStep(VehicleTable::OlderCustom, ModeDelete, id);
    }
    steps << tableStep(VehicleTable::Kokyaku, ModeDelete, id);
    return steps;
}
} // namespace

bool Vehicle_DeleteAll(const QString& carId, const QString& title, bool quiet,
                       VehicleDeleteCounters* counters)
{
    int showMsg = 0;
    IndexRec index;
    index.車両ID = carId;
    QString failure;
    // Only 4 (no board row) lets the deletion go on. Any other failure leaves unknown whether the
    // vehicle is in the shop, so it counts as failed before a transaction is opened.
    const DbResult onBoard = Index_Access(0, index, showMsg, QString(), 0);
    if (onBoard == 0) {
        if (counters)
            ++counters->inShop;
        if (!quiet)
            Msg_Exclamation(
                QStringLiteral("入力済みデータや計測済みデータが失われてしまうので\r\n入庫中の【") + carId +
                    QStringLiteral("】は削除できません｡"),
                title);
        return false;
    }
    if (onBoard != 4) {
        failure = storeState().AccTblName;
    } else {
        dao::Transaction trans = DaoWs().beginTrans();
        for (const Step& step : deletionSteps(carId)) {
            showMsg = 0;
            // Cleared before each step, so that a name found afterwards was not left by an earlier
            // table. A step that fails without naming one is reported as 概算見積.
            storeState().AccTblName.clear();
            const DbResult r = step(showMsg);
            // 4 is no failure: a vehicle without a reservation, for example, is still deleted
            // whole.
            if (r != 0 && r != 4) {
                failure =
                    storeState().AccTblName.isEmpty() ? QStringLiteral("概算見積") : storeState().AccTblName;
                break;
            }
        }
        if (failure.isEmpty()) {
            trans.commit();
            return true;
        }
        trans.rollback();
    }
    if (counters)
        ++counters->failed;
    // By now the transaction has been rolled back and has left its scope, so it is not held open
    // while the message waits for the user.
    if (!quiet)
        Msg_Exclamation(failure, title);
    return false;
}

} // namespace lm
