#include "store/estimate_delete.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "store/master_paths.h"
#include "vehicle/vehicle_id.h"

#include <QFileInfo>

namespace lm
{

namespace
{

const QString kEstimateDb = QStringLiteral("概算見積");
const QString kEstimateHeaderTable = QStringLiteral("D概算見積");
const QStringList DetailTables{QStringLiteral("D基本料金"), QStringLiteral("D整備料金"),
                               QStringLiteral("D諸費用"), QStringLiteral("D値引き"),
                               QStringLiteral("Dその他")};

// The lines of the five detail tables and the header of one estimate number.
void deleteOne(dao::Database& db, MasterCall& call, const QVariant& number)
{
    for (const QString& table : DetailTables) {
        call.table = table;
        db.execute(QStringLiteral("DELETE FROM %1 WHERE \"見積No\" = ?").arg(db.qualified(table)), {number});
    }
    call.table = kEstimateHeaderTable;
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"見積No\" = ?").arg(db.qualified(kEstimateHeaderTable)),
               {number});
}

DbResult deleteEstimates(dao::Database& db, MasterCall& call, const QString& storedId)
{
    call.table = kEstimateHeaderTable;
    QVariantList numbers;
    int count = 0;
    {
        auto headers = db.openQuery(QStringLiteral("SELECT \"見積No\" FROM %1 WHERE \"車両ID\" = ?")
                                        .arg(db.qualified(kEstimateHeaderTable)),
                                    {storedId});
        for (; !headers.eof(); headers.moveNext()) {
            ++count;
            if (!headers.value(0).isNull()) // a header without a number has no lines
                numbers << headers.value(0);
        }
    }
    if (count == 0)
        return DbNotFound;
    for (const QVariant& number : numbers)
        deleteOne(db, call, number);
    // Headers without a number go with the vehicle too.
    call.table = kEstimateHeaderTable;
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"車両ID\" = ?").arg(db.qualified(kEstimateHeaderTable)),
               {storedId});
    return DbOk;
}

MasterOpen estimatesInWorkspace()
{
    MasterOpen how;
    how.path = Master_Path(QString(), kEstimateDb);
    how.dbName = kEstimateDb;
    how.inWorkspace = true; // the deletions belong to the caller's transaction
    how.alias = QStringLiteral("gaisan");
    how.reportAbandonedWait = true;
    return how;
}

} // namespace

DbResult Estimate_DeleteForVehicle(int /*mode: always delete*/, const QString& vehicleId, const int& ShowMsg)
{
    const QString storedId = RegNo_Convert(vehicleId, 1);
    int show = ShowMsg; // reported with this routine's flag, which it never changes
    return Master_Run(
        estimatesInWorkspace(), QString(), show,
        [&](dao::Database& db, MasterCall& call) -> DbResult { return deleteEstimates(db, call, storedId); });
}

DbResult Estimate_DeleteNumbers(const QVector<int32_t>& numbers, const int& ShowMsg)
{
    int show = ShowMsg;
    return Master_Run(estimatesInWorkspace(), QString(), show,
                      [&](dao::Database& db, MasterCall& call) -> DbResult {
                          for (const int32_t number : numbers)
                              deleteOne(db, call, number);
                          return DbOk;
                      });
}

namespace
{
const QString kLinkAlias = QStringLiteral("link2");
} // namespace

std::shared_ptr<dao::Database> LinkDb_Create(const QString& database1, const QString& database2)
{
    try {
        const QString path1 = Master_Path(QString(), database1);
        const QString path2 = Master_Path(QString(), database2);
        if (!MasterName_IsSafe(database1) || !MasterName_IsSafe(database2) || !QFileInfo::exists(path2))
            throw dao::DaoError(dao::ErrFileNotFound, QStringLiteral("link source missing"));
        auto db = dao::Database::open(path1, true);
        // Through the layer: read-only, by URI, with this computer's entry in the lock file. The tables
        // are named by their schemas, so that the link makes no objects of its own.
        db->attach(path2, kLinkAlias, true);
        return db;
    } catch (const std::exception&) {
        Msg_Exclamation(QStringLiteral("リンク用データベースを開けませんでした｡"),
                        QStringLiteral("データベースエラー"), 0);
        return nullptr;
    }
}

QString LinkDb_Table(int database, const QString& table)
{
    return (database == 2 ? kLinkAlias : QStringLiteral("main")) + u'.' + dao::quoteIdent(table);
}

} // namespace lm
