#include "jobs/intake/carno_change.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "settings/prtinit_settings.h"
#include "store/car_model_master.h"
#include "store/db_wait.h"
#include "store/estimate_tables.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/juryo_tally.h"
#include "store/kokyaku_table.h"
#include "store/master_paths.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/vehicle_accessors.h"
#include "vehicle/vehicle_id.h"

#include <QFileInfo>
#include <functional>
#include <optional>

namespace lm
{

namespace
{

const QString EstimateDb = QStringLiteral("概算見積");
const QString EstimateTable = QStringLiteral("D概算見積");
// Aliases under which the two databases that their routines open per call are attached; opened under
// the same alias before the transaction, the routine's own open inside it takes the same attachment.
const QString EstimateAlias = QStringLiteral("gaisan");
const QString ServiceAlias = QStringLiteral("ServiceDb");
const QString OlderAlias = QStringLiteral("OlderFamilyDb");

constexpr int ShowOn = -1;
constexpr int NotFoundOff = 0;

void reportDuplicate()
{
    Msg_Exclamation(QStringLiteral("入力された車両登録番号は既に登録されています｡\r\n"
                                   "重複しない車両登録番号を入力して下さい｡"),
                    QStringLiteral("車両登録番号変更"), 0);
}

bool hasVehicleKey(const schema::Table& t)
{
    return t.uniqueKeys.contains(QStringList{QStringLiteral("車両ID")});
}

// True when a one-row-per-vehicle table of the file holds the stored ID (with or without a visit digit).
bool fileHoldsKey(const QString& path, const QVector<schema::Table>& tables, const QString& key)
{
    if (!QFileInfo::exists(path))
        return false;
    auto db = dao::Database::open(path, true);
    bool held = false;
    for (const schema::Table& t : tables) {
        if (!hasVehicleKey(t) || !db->hasTable(t.name))
            continue;
        auto rs =
            db->openQuery(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"車両ID\" IN (?, ?, ?, ?, ?, ?)")
                              .arg(dao::quoteIdent(t.name)),
                          {key, key + u'1', key + u'2', key + u'3', key + u'4', key + u'5'});
        if (rs.value(0).toInt() > 0) {
            held = true;
            break;
        }
    }
    db->close();
    return held;
}

// The new number in any table keyed by vehicle: the customer table's check alone would let the re-key of
// another table run into its unique key. 0 free, 1 held, or a DbResult of a read that failed (reported).
DbResult NewId_Held(const QString& newId)
{
    const QString key = RegNo_Convert(newId, 1);
    QString file;
    try {
        for (const schema::DatabaseDecl& decl : schema::jobDatabases()) {
            file = decl.name;
            if (fileHoldsKey(JobDb_Path(decl.name), schema::tablesOf(decl.flag), key))
                return 1;
        }
        if (storeState().JuryoTallyOn) {
            file = dbname::Juryo;
            if (fileHoldsKey(JobDb_Path(dbname::Juryo), {JuryoShukei_TableDecl()}, key))
                return 1;
        }
    } catch (const dao::DaoError& e) {
        const DbResult r = Frame_ResultOf(e);
        Frame_Fail(r, file, QString(), ShowOn);
        return r;
    }
    return DbOk;
}

// The vehicle's car model as the number change reads it: its own F車種 row, or for a vehicle without one
// the model of the master named by its vehicle record. Nothing when neither holds one.
struct ModelRead {
    bool ok = false; // false: a read failed (reported); the change ends
    std::optional<CarModelRec> model;
};

ModelRead readCarModel(const QString& oldId, const SharyoRec& sharyo)
{
    ShashuRec shashu;
    shashu.車両ID = oldId;
    int show = ShowOn;
    const DbResult r = Shashu_Access(ModeRead, shashu, show, QString(), NotFoundOff);
    if (r == DbOk) {
        CarModelRec car;
        ShashuRec_Sync(car, shashu);
        return {true, car};
    }
    if (r != DbNotFound)
        return {false, std::nullopt};
    CarModelRec car;
    car.車種コード = sharyo.車種コード;
    car.型式指定 = sharyo.型式指定;
    car.類別区分 = sharyo.類別区分;
    int quiet = 0;
    if (CarModel_Lookup(CarModelRead, car, quiet, sharyo.車種DB, NotFoundOff) == DbOk)
        return {true, car};
    return {true, std::nullopt};
}

// The older family's service rows are re-keyed where their database exists or the shop runs that family.
bool olderFamilyInUse()
{
    return QFileInfo::exists(JobDb_Path(dbname::OlderFamily)) || settings::prtIni().VintraMode() == 1;
}

// Opens every database the re-keys touch, waiting for other computers' locks now, while no transaction is
// open. The handles of the per-call databases stay with the caller until the transaction has begun.
struct OpenDatabases {
    bool ok = false;
    std::shared_ptr<dao::Database> service, estimate, older;
};

OpenDatabases openAll()
{
    OpenDatabases out;
    QVector<JobDb> shared{JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin};
    if (storeState().JuryoTallyOn)
        shared << JobDb::Juryo;
    for (JobDb db : shared) {
        int show = ShowOn;
        if (JobDb_Open(db, show) != DbOk) {
            Frame_Fail(DbNotOpened, JobDb_Name(db), QString(), show);
            return out;
        }
    }
    const struct {
        QString name;
        QString path;
        QString alias;
        std::shared_ptr<dao::Database>* handle;
    } own[] = {{dbname::Service, JobDb_Path(dbname::Service), ServiceAlias, &out.service},
               {EstimateDb, Master_Path(QString(), EstimateDb), EstimateAlias, &out.estimate},
               {dbname::OlderFamily, JobDb_Path(dbname::OlderFamily), OlderAlias, &out.older}};
    for (const auto& o : own) {
        // A vehicle of a shop without the older family has no rows there (its step then fails openly).
        if (o.handle == &out.older && !QFileInfo::exists(o.path))
            continue;
        if (Db_WaitUnlocked(o.path) == 0) {
            Frame_Fail(DbNotOpened, o.name, QString(), ShowOn);
            return out;
        }
        try {
            *o.handle = DaoWs().openDatabase(o.path, o.alias);
        } catch (const dao::DaoError&) {
            Frame_Fail(DbNotOpened, o.name, QString(), ShowOn);
            return out;
        }
    }
    out.ok = true;
    return out;
}

// One re-key step: its call and the results its rows accept.
struct RekeyStep {
    std::function<DbResult()> run;
    bool acceptsNotFound = true;
};

// The re-key of one table: mode 6 with messages on, the not-found message as that table's step wants it.
RekeyStep tableStep(VehicleTable table, const CarNoChangeInput& in, const QString& newId,
                    bool acceptsNotFound, const NotFoundFlag& notFound = NotFoundOff)
{
    VehicleCall call(ModeRekey, in.oldId, newId, notFound);
    // A box is the clerk's change only when it differs from what it showed; one left alone keeps what is
    // stored, whatever another workstation wrote there meanwhile.
    if (in.user != in.userShown)
        call.user = in.user;
    if (in.userAddress != in.userAddressShown)
        call.userAddress = in.userAddress;
    return RekeyStep{[table, call] {
                         int show = ShowOn;
                         return Vehicle_Access(table, call, show);
                     },
                     acceptsNotFound};
}

QVector<RekeyStep> rekeySteps(const CarNoChangeInput& in, const QString& newId)
{
    QVector<RekeyStep> steps;
    if (storeState().JuryoTallyOn)
        steps << tableStep(VehicleTable::JuryoTally, in, newId, true);
    // The customer and vehicle rows must exist; the other job tables may hold nothing of the vehicle.
    steps << tableStep(VehicleTable::Kokyaku, in, newId, false, std::nullopt)
          << tableStep(VehicleTable::Sharyo, in, newId, false, std::nullopt);
    for (VehicleTable t : {VehicleTable::Shashu, VehicleTable::Kensa, VehicleTable::Sagyo,
                           VehicleTable::Buhin, VehicleTable::ServiceSchedule, VehicleTable::ServiceEstimate,
                           VehicleTable::Hoken, VehicleTable::Yoyaku})
        steps << tableStep(t, in, newId, true);
    const QString oldId = in.oldId;
    steps << RekeyStep{[=] { return Estimate_CarNoChange(oldId, newId); }, false};
    if (olderFamilyInUse()) {
        steps << tableStep(settings::prtIni().SindanLimit() == 1 ? VehicleTable::OlderStandard
                                                                 : VehicleTable::OlderCustom,
                           in, newId, true);
    }
    // A vehicle without register rows changes none of them.
    steps << tableStep(VehicleTable::Daicho, in, newId, true, std::nullopt);
    steps << tableStep(VehicleTable::Index, in, newId, false, std::nullopt);
    return steps;
}

// Runs the re-keys in one transaction; true when every step was accepted and the commit went through.
bool rekeyAll(const CarNoChangeInput& in, const QString& newId)
{
    OpenDatabases open = openAll();
    if (!open.ok)
        return false;
    try {
        dao::Transaction tr = DaoWs().beginTrans();
        // Their routines open them again per call: inside the transaction that takes the same attachment.
        for (auto* handle : {&open.service, &open.estimate, &open.older}) {
            if (*handle)
                (*handle)->close();
        }
        for (const RekeyStep& step : rekeySteps(in, newId)) {
            const DbResult r = step.run();
            if (r != DbOk && !(r == DbNotFound && step.acceptsNotFound)) {
                tr.rollback();
                return false;
            }
        }
        tr.commit();
        return true;
    } catch (const dao::DaoError& e) {
        // A lock held past the busy time-out at the beginning or at the commit: nothing was written.
        Frame_Fail(Frame_ResultOf(e), dbname::Index, QString(), ShowOn);
        return false;
    }
}

} // namespace

DbResult Estimate_CarNoChange(const QString& oldId, const QString& newId)
{
    MasterOpen how;
    how.path = Master_Path(QString(), EstimateDb);
    how.dbName = EstimateDb;
    // Outside a transaction wait for other computers here: an abandoned wait counts as locked.
    if (!DaoWs().inTransaction()) {
        if (Db_WaitUnlocked(how.path) == 0)
            return DbLocked;
        how.waitLock = false;
    }
    how.inWorkspace = true;
    how.alias = EstimateAlias;
    int quiet = 0; // the estimate step shows no message of its own
    const QString oldKey = RegNo_Convert(oldId, 1);
    const QString newKey = RegNo_Convert(newId, 1);
    return Master_Run(how, EstimateTable, quiet, [&](dao::Database& db, MasterCall&) -> DbResult {
        Estimates_Rekey(db, oldKey, newKey, newId);
        return DbOk;
    });
}

CarNoChangeOutcome CarNo_Change(const CarNoChangeInput& in)
{
    CarNoChangeOutcome out;
    out.newId = CarID_Make(in.office, in.classNo, in.kana, in.serial);

    // The new number must be free: a customer row of it means another vehicle.
    KokyakuRec probe;
    probe.車両ID = out.newId;
    int show = ShowOn;
    const DbResult dup = Kokyaku_Access(ModeRead, probe, show, QString(), NotFoundOff);
    if (dup == DbOk) {
        reportDuplicate();
        out.result = CarNoChangeResult::Duplicate;
        return out;
    }
    if (dup != DbNotFound)
        return out;
    const DbResult held = NewId_Held(out.newId);
    if (held == 1) {
        reportDuplicate();
        out.result = CarNoChangeResult::Duplicate;
        return out;
    }
    if (held != DbOk)
        return out;

    // The vehicle's rows under the old number.
    SharyoRec sharyo;
    sharyo.車両ID = in.oldId;
    show = ShowOn;
    if (Sharyo_Access(ModeRead, sharyo, show) != DbOk)
        return out;
    const ModelRead model = readCarModel(in.oldId, sharyo);
    if (!model.ok)
        return out;
    IndexRec index;
    index.車両ID = in.oldId;
    show = ShowOn;
    if (Index_Access(ModeRead, index, show) != DbOk)
        return out;

    if (!rekeyAll(in, out.newId))
        return out;
    out.result = CarNoChangeResult::Changed;

    // The car-model master takes the screen's size class (and engine kind where the model had none) on
    // its row as stored now, every other column as it is there (a model the master lacks is added from
    // the one read above); only a model read above is written, never an empty record.
    if (model.model) {
        CarModelRec car = *model.model;
        CarModel_KeysOf(sharyo, car);
        QStringList columns{QStringLiteral("・種別")};
        const QString engine = in.engineKind.trimmed();
        if (car.・エンジン == 9 && !engine.isEmpty() && vb::Val(engine) != 9) {
            car.・エンジン = vb::ValByte(engine).value_or(0);
            columns << QStringLiteral("・エンジン");
        }
        car.・種別 = vb::ValByte(in.shubetsuTag.left(5)).value_or(0);
        int quiet = 0;
        CarModel_WriteColumns(car, columns, quiet, sharyo.車種DB);
    }
    return out;
}

} // namespace lm
