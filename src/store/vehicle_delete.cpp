#include "store/vehicle_delete.h"

#include "base/messages.h"
#include "store/db_error.h"
#include "store/estimate_delete.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"

#include <QFileInfo>
#include <functional>

namespace lm
{

namespace
{
// One deletion step: 0 deleted, 4 nothing stored, anything else a failure.
using Step = std::function<DbResult(int& showMsg)>;

QVector<Step> deletionSteps(const QString& id)
{
    QVector<Step> steps{
        [id](int& m) {
            SharyoRec r;
            r.車両ID = id;
            return Sharyo_Access(4, r, m);
        },
        [id](int& m) {
            ShashuRec r;
            r.車両ID = id;
            return Shashu_Access(4, r, m);
        },
        [id](int& m) {
            HokenRec r;
            r.車両ID = id;
            return Hoken_Access(4, r, m, QString(), std::nullopt, 0);
        },
        [id](int& m) {
            KensaRec r;
            r.車両ID = id;
            return Kensa_Access(5, r, m);
        },
        [id](int& m) {
            YoyakuRec r;
            r.車両ID = id;
            return Yoyaku_Access(4, r, m);
        },
        [id](int& m) {
            SagyoRec r;
            r.車両ID = id;
            return Sagyo_Access(5, r, m);
        },
        [id](int& m) {
            BuhinRec r;
            r.車両ID = id;
            return Buhin_Access(5, r, m);
        },
        [id](int& m) {
            ServiceRec s;
            ServiceEstRec e;
            s.車両ID = id;
            e.車両ID = id;
            return Service_Access(4, s, e, m, QString(), std::nullopt, 0);
        },
        [id](int& m) {
            ServiceRec s;
            ServiceEstRec e;
            s.車両ID = id;
            e.車両ID = id;
            return Service_Access(4, s, e, m, QString(), std::nullopt, -1);
        },
        [id](int& m) { return Estimate_DeleteForVehicle(0, id, m); },
    };
    // The older family's service rows, both variants, where that database is installed.
    if (QFileInfo::exists(JobDb_Path(dbname::OlderFamily))) {
        steps << [id](int& m) {
            Service7y0Rec r;
            r.車両ID = id;
            return SKR_ServiceRec(4, r, m);
        } << [id](int& m) {
            AftMenteRec r;
            r.車両ID = id;
            return AftMente_ServiceRec(4, r, m);
        };
    }
    steps << [id](int& m) {
        KokyakuRec r;
        r.車両ID = id;
        return Kokyaku_Access(4, r, m);
    };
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
            storeState().AccTblName.clear();
            const DbResult r = step(showMsg);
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
    if (!quiet)
        Msg_Exclamation(failure, title);
    return false;
}

} // namespace lm
