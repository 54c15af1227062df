#include "jobs/board/job_delete.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "store/accessor_frame.h"
#include "store/car_model_master.h"
#include "store/db_error.h"
#include "store/history_base.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace lm::jobs
{

namespace
{

const QString kJobDeleteTitle = QStringLiteral("作業進捗データ削除");

// Fails the deletion with the accessor's result unless it is one of the accepted ones.
void expect(DbResult result, std::initializer_list<DbResult> accepted)
{
    for (DbResult ok : accepted)
        if (result == ok)
            return;
    throw DbError::fromResult(result, storeState().AccDbName, storeState().AccTblName);
}

// The share's clock: the time the file system gives a file written there just now. The probe bears this
// workstation's marker name (`own`), so that two workstations reading the clock at once never remove each
// other's probe between its write and its reading.
QDateTime shareNow(const QString& dir, const QString& own)
{
    const QString probePath = dir + QStringLiteral("/.") + own + QStringLiteral(".clock");
    QFile::remove(probePath);
    QFile f(probePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QDateTime::currentDateTimeUtc();
    f.write("x");
    f.close();
    const QDateTime t = QFileInfo(probePath).lastModified().toUTC();
    QFile::remove(probePath);
    return t;
}

// The used-new question: FullDelete, or nothing when the user cancelled.
std::optional<bool> askFullDelete(const QString& carId, const BoardSettings& s)
{
    if (carId.left(4) != QStringLiteral("中古新規") || s.UsedNewNoHistory != 1)
        return false;
    const QString text =
        QStringList{QStringLiteral("進捗から削除しようとしている車両は中古新規です｡"),
                    QStringLiteral("動作環境設定は『中古新規は履歴管理しない』です｡"),
                    QStringLiteral("このコンピュータから完全に削除して構いませんか？"),
                    QString(),
                    QStringLiteral("※『はい』を選んで完全削除すると履歴管理できなくなります｡"),
                    QStringLiteral("※『いいえ』を選ぶと進捗画面からは削除されてしまいますが"),
                    QStringLiteral("   完全削除ではないので履歴管理できます｡"),
                    QStringLiteral("※『キャンセル』を選び車番変更してからの削除をお勧めします｡")}
            .join(QStringLiteral("\r\n"));
    int buttons = 259;
    const int answer = Msg_Question(text, QStringLiteral("中古新規車両の進捗データ削除"), buttons);
    if (answer == AnsYes)
        return true;
    if (answer == AnsNo)
        return false;
    return std::nullopt;
}

// Everything the deletion read of the job before its transaction.
struct JobRecords {
    IndexRec index;
    KokyakuRec customer;
    SharyoRec car;
    ShashuRec model;
    CarModelRec carModel;
    KensaRec inspection;
    HokenRec insurance;
    HotekiRec certificate;
    SagyoRec work;
    BuhinRec parts;
    ServiceRec service;
    ServiceEstRec estimate;
    YoyakuRec reservation;
    DbResult insuranceRead = DbOk;
    // The older family's service rows (both variants), read while the job is still on the board and
    // written again once its Fインデックス row is gone, which puts them into LM7y0データ.mdb.
    bool olderFamily = false;
    Service7y0Rec service7y0;
    AftMenteRec aftMente;
    DbResult service7y0Read = DbNotFound;
    DbResult aftMenteRead = DbNotFound;
    // The history's rows the job's customer, vehicle and model copies came onto the board from (nothing
    // for a job put on the board before they were kept).
    std::optional<HistoryBase> cameOnBoard;
    // Told the table of each step once it is done (a test's; unset in the program).
    DeleteStepProbe stepDone;
};

void probe(const JobRecords& j, const QString& table)
{
    if (j.stepDone)
        j.stepDone(table);
}

void readJob(JobRecords& j, const QString& id)
{
    int msg = 0;
    j.index.車両ID = id;
    expect(Index_Access(ModeRead, j.index, msg), {DbOk});
    j.customer.車両ID = id;
    expect(Kokyaku_Access(ModeRead, j.customer, msg), {DbOk, DbNotFound});
    j.car.車両ID = id;
    expect(Sharyo_Access(ModeRead, j.car, msg), {DbOk, DbNotFound});
    j.model.車両ID = id;
    const DbResult m = Shashu_Access(ModeRead, j.model, msg);
    if (m == DbOk) {
        ShashuRec_Sync(j.carModel, j.model);
    } else if (m == DbNotFound) {
        j.carModel.車種コード = j.car.車種コード;
        j.carModel.型式指定 = j.car.型式指定;
        j.carModel.類別区分 = j.car.類別区分;
        int quiet = 0;
        CarModel_Lookup(0, j.carModel, quiet, j.car.車種DB);
    } else {
        expect(m, {DbOk});
    }
    const uint8_t slot = j.index.入庫回数;
    if (slot < 1 || slot > 5)
        throw DbError(ErrBase + DbTableError, QStringLiteral("インデックス"),
                      QStringLiteral("Fインデックス"));
    j.inspection.車両ID = id;
    j.inspection.VisitSlot = slot;
    expect(Kensa_Access(ModeRead, j.inspection, msg), {DbOk, DbNotFound});
    j.insurance.車両ID = id;
    j.insuranceRead = Hoken_Access(ModeRead, j.insurance, msg);
    expect(j.insuranceRead, {DbOk, DbNotFound});
    if (j.insuranceRead == DbOk && j.insurance.検査時走行距離 == 0)
        j.insurance.検査時走行距離 = j.car.検査時走行距離[slot];
    j.certificate.車両ID = id;
    expect(Hoteki_Access(ModeRead, j.certificate, msg), {DbOk, DbNotFound});
    j.work.車両ID = id;
    j.work.入庫回数 = slot;
    expect(Sagyo_Access(ModeRead, j.work, msg), {DbOk, DbNotFound});
    j.parts.車両ID = id;
    j.parts.入庫回数 = slot;
    expect(Buhin_Access(ModeRead, j.parts, msg), {DbOk, DbNotFound});
    expect(Service_Access(ModeRead, j.service, j.estimate, msg, id, std::nullopt, -1), {DbOk, DbNotFound});
    j.cameOnBoard = HistoryBase_Read(id);
    j.olderFamily = QFile::exists(JobDb_Path(dbname::OlderFamily));
    if (j.olderFamily) {
        j.service7y0.車両ID = id;
        j.service7y0Read = SKR_ServiceRec(ModeRead, j.service7y0, msg);
        expect(j.service7y0Read, {DbOk, DbNotFound});
        j.aftMente.車両ID = id;
        j.aftMenteRead = AftMente_ServiceRec(ModeRead, j.aftMente, msg);
        expect(j.aftMenteRead, {DbOk, DbNotFound});
    }
}

// Deletes both older-family rows.
void deleteOlderFamily(JobRecords& j)
{
    int msg = 0;
    expect(SKR_ServiceRec(ModeDelete, j.service7y0, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("Fサービス7y0"));
    expect(AftMente_ServiceRec(ModeDelete, j.aftMente, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F後日整備"));
}

std::shared_ptr<dao::Database> openOlderFamily()
{
    try {
        return DaoWs().openDatabase(JobDb_Path(dbname::OlderFamily), OlderFamilyAlias);
    } catch (const dao::DaoError& e) {
        throw DbError::fromResult(Frame_ResultOf(e) == DbLocked ? DbLocked : DbNotOpened, dbname::OlderFamily,
                                  QStringLiteral("Fサービス"));
    }
}

// Deletes the job's customer, vehicle and car-model rows where the accessors find them.
void deleteMasterCopies(JobRecords& j)
{
    int msg = 0;
    expect(Kokyaku_Access(ModeDelete, j.customer, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F顧客"));
    expect(Sharyo_Access(ModeDelete, j.car, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F車両"));
    expect(Shashu_Access(ModeDelete, j.model, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F車種"));
}

void deleteFromIndex(JobRecords& j, const QString& id)
{
    int msg = 0;
    deleteMasterCopies(j);
    expect(Kensa_Access(ModeDelete, j.inspection, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F検査"));
    expect(Hoken_Access(ModeDelete, j.insurance, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F保険"));
    expect(Hoteki_Access(ModeDelete, j.certificate, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F保適"));
    expect(Sagyo_Access(ModeDelete, j.work, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F作業"));
    expect(Buhin_Access(ModeDelete, j.parts, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F部品"));
    expect(Service_Access(ModeDelete, j.service, j.estimate, msg, id, std::nullopt, -1), {DbOk, DbNotFound});
    probe(j, QStringLiteral("Fサービス"));
    if (j.olderFamily)
        deleteOlderFamily(j);
    expect(Index_Access(ModeDelete, j.index, msg), {DbOk});
    probe(j, QStringLiteral("Fインデックス"));
}

namespace prog1 = print::prog1;
namespace prog2 = print::prog2;

// The job's insurance record is kept (and its expiry is the vehicle's) once a conformity certificate was
// entered, issued or its insurance printed, or insurance data was entered.
bool insuranceInHand(uint32_t s1, uint32_t s2)
{
    return (s1 & (prog1::CertIssued | prog1::CertEntered | prog1::InsurancePrinted)) != 0 ||
           (s2 & prog2::InsuranceEntered) != 0;
}

// Moves the job's rows into the history once its board row is gone. The customer, vehicle and car-model
// copies are the job's working copies of the history's rows: the history takes what the job changed from
// the rows it came onto the board from, and keeps every other change made there meanwhile (JobRow_Move).
// The visit's rows, the insurance and certificate records and the service rows are the job's own: written
// as the board holds them.
void writeHistory(JobRecords& j, const QString& id, bool full, const BoardSettings& s)
{
    int msg = 0;
    const uint32_t s1 = uint32_t(j.index.進捗状況1), s2 = uint32_t(j.index.進捗状況2);
    const HistoryBase base = j.cameOnBoard.value_or(HistoryBase{});
    if (s.DelKokyakuSharyo == 1 || full) {
        deleteMasterCopies(j);
    } else {
        j.customer = JobRow_Move(base.customer, j.customer);
        probe(j, QStringLiteral("F顧客"));
        j.car = JobRow_Move(base.vehicle, j.car);
        probe(j, QStringLiteral("F車両"));
        j.model = JobRow_Move(base.model, j.model);
        probe(j, QStringLiteral("F車種"));
    }
    if (s.DelKensa == 1 || full)
        expect(Kensa_Access(ModeDeleteAll, j.inspection, msg), {DbOk, DbNotFound});
    else
        j.inspection = JobRow_Move(std::optional<KensaRec>(), j.inspection);
    probe(j, QStringLiteral("F検査"));
    if (s.DelSagyo == 1 || full)
        expect(Sagyo_Access(ModeDeleteAll, j.work, msg), {DbOk, DbNotFound});
    else
        j.work = JobRow_Move(std::optional<SagyoRec>(), j.work);
    probe(j, QStringLiteral("F作業"));
    if (s.DelBuhin == 1 || full)
        expect(Buhin_Access(ModeDeleteAll, j.parts, msg), {DbOk, DbNotFound});
    else
        j.parts = JobRow_Move(std::optional<BuhinRec>(), j.parts);
    probe(j, QStringLiteral("F部品"));
    if (insuranceInHand(s1, s2))
        j.insurance = JobRow_Move(std::optional<HokenRec>(), j.insurance);
    else
        expect(Hoken_Access(ModeDelete, j.insurance, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F保険"));
    if ((s1 & (prog1::CertIssued | prog1::CertEntered)) != 0)
        j.certificate = JobRow_Move(std::optional<HotekiRec>(), j.certificate);
    else
        expect(Hoteki_Access(ModeDelete, j.certificate, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F保適"));
    if (full)
        expect(Service_Access(ModeDelete, j.service, j.estimate, msg, id, std::nullopt, -1),
               {DbOk, DbNotFound});
    else
        j.service = JobRow_Move(std::optional<ServiceRec>(), j.service);
    probe(j, QStringLiteral("Fサービス"));
    if (j.olderFamily && full) {
        deleteOlderFamily(j);
    } else if (j.olderFamily) {
        // Into LM7y0データ.mdb, skipping a variant that had no row on the board: an empty row would
        // overwrite what LM7y0データ.mdb keeps of the vehicle's earlier visits.
        if (j.service7y0Read == DbOk) {
            j.service7y0 = JobRow_Move(std::optional<Service7y0Rec>(), j.service7y0);
            probe(j, QStringLiteral("Fサービス7y0"));
        }
        if (j.aftMenteRead == DbOk) {
            j.aftMente = JobRow_Move(std::optional<AftMenteRec>(), j.aftMente);
            probe(j, QStringLiteral("F後日整備"));
        }
    }
    j.reservation.車両ID = id;
    expect(Yoyaku_Access(ModeDelete, j.reservation, msg), {DbOk, DbNotFound});
    probe(j, QStringLiteral("F予約"));
    if (full) {
        expect(Service_Access(ModeDelete, j.service, j.estimate, msg, id, std::nullopt, 0),
               {DbOk, DbNotFound});
        probe(j, QStringLiteral("F見積"));
    }
}

void updateExpiry(JobRecords& j, const QString& id)
{
    const uint32_t s1 = uint32_t(j.index.進捗状況1), s2 = uint32_t(j.index.進捗状況2);
    if (insuranceInHand(s1, s2)) {
        j.car.車検満了日 = j.insurance.車検満了日;
    } else if (s1 & prog1::BookCompletion) {
        const int years = ExpiryYears(j.car.記録簿, j.carModel.・種別, id);
        if (years != 0 && j.car.車検満了日 != dao::zeroDate())
            j.car.車検満了日 = j.car.車検満了日.addYears(years);
    }
}

// The number of a failure that is neither the program's nor the runtime's (shown by its description).
constexpr int kOtherError = 51;

// Reports a failure of the deletion under its title: the program's own errors with their texts, any
// other with its own description.
void reportFailure(const std::exception_ptr& failure, const QString& source)
{
    try {
        std::rethrow_exception(failure);
    } catch (const DbError& e) {
        e.raise();
    } catch (const WriteFailed& e) {
        // A move's write, under the database and table of its accessor.
        DbError::fromResult(e.result, storeState().AccDbName, storeState().AccTblName).raise();
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, source);
    } catch (const vb::VbError& e) {
        currentError() = ErrState{e.number(), source, QString::fromUtf8(e.what())};
    } catch (const std::exception& e) {
        currentError() = ErrState{kOtherError, source, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        currentError() = ErrState{kOtherError, source, QStringLiteral("予期しないエラーが発生しました｡")};
    }
    DbError_Report(QStringLiteral("進捗データ削除"));
}

// Moves the e-CRB exchange file of the vehicle into a dated stock folder.
void stockExchangeFile(const QString& id)
{
    const QString dir = settings::paths().HhcTempDir;
    const QDateTime now = env::now();
    const QString stock = dir + QStringLiteral("/Stock/") + now.toString(QStringLiteral("yyyyMMdd")) + u'/' +
                          now.toString(QStringLiteral("HHmmss"));
    if (!QDir(stock).exists()) {
        try {
            Dir_CreatePath(stock + u'/');
        } catch (const vb::VbError&) {
            // An unmounted or read-only exchange folder, or a file where a folder belongs.
            throw DbError(ErrPathFileAccess, QStringLiteral("e-CRB"),
                          stock + QStringLiteral("を作成できません｡"));
        }
    }
    const QString name = QStringLiteral("H") + id.mid(0, 4) + u' ' + id.mid(5, 3) + u' ' + id.mid(9, 1) +
                         u' ' + id.mid(11, 4) + QStringLiteral(".txt");
    const QString file = dir + u'/' + name;
    if (QFile::exists(file) && !QFile::rename(file, stock + u'/' + name))
        throw DbError(ErrPathFileAccess, QStringLiteral("e-CRB"), file + QStringLiteral("を移動できません｡"));
}

} // namespace

DeleteMarker::DeleteMarker(const QString& dbDir, const QString& terminal, int staleSeconds)
{
    path_ = dbDir + u'/' + terminal + QStringLiteral(".inf");
    const QString own = terminal + QStringLiteral(".inf");
    QDateTime now;
    for (const QFileInfo& fi : QDir(dbDir).entryInfoList({QStringLiteral("*.inf")}, QDir::Files)) {
        if (fi.fileName().compare(own, Qt::CaseInsensitive) == 0)
            continue;
        if (!now.isValid())
            now = shareNow(dbDir, own);
        // A marker of a terminal that stopped half-way is cleared once it is old enough.
        if (fi.lastModified().toUTC().secsTo(now) > staleSeconds && QFile::remove(fi.filePath()))
            continue;
        other_ = fi.fileName().left(fi.fileName().size() - 4);
        return;
    }
    QFile f(path_);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        held_ = true;
        return;
    }
    if (f.exists()) // a marker of our own left behind: still ours
        held_ = true;
    else
        error_ = f.errorString();
}

DeleteMarker::~DeleteMarker()
{
    if (held_)
        QFile::remove(path_);
}

LineReserveWarning LineReserve_Warning(const QString& details, int32_t progress1, const BoardSettings& s)
{
    LineReserveWarning w;
    if ((uint32_t(progress1) & print::prog1::LineReservations) == 0)
        return w;
    const QString crlf = QStringLiteral("\r\n");
    w.text =
        details + QStringLiteral("このデータは検査ラインへ計測予約済みですが､まだ計測されていません｡") + crlf;
    const int active = s.LineCpuActive;
    if (s.LineConnectMode == 1) {
        w.kind = LineReserveWarning::Kind::Ask;
        w.cancelsReservation = true;
        w.text += QStringLiteral("計測予約されたままでは作業進捗画面から削除できません｡") + crlf +
                  QStringLiteral("検査ラインの計測予約をキャンセルして構いませんか？");
    } else if (active == 0 || active == 1 || active == 2 || active == 4 || active == 7) {
        w.kind = LineReserveWarning::Kind::Ask;
        w.text +=
            (active == 0
                 ? QStringLiteral("作業進捗画面のデータを削除した後､検査ラインで計測を実施した場合")
                 : QStringLiteral("作業進捗画面のデータを削除した後､検査ラインで計測や予約取消した場合")) +
            crlf + QStringLiteral("パソコン側でエラーが発生する恐れがあります｡") + crlf +
            QStringLiteral("このデータを作業進捗画面から強制的に削除しますか？");
    } else {
        w.kind = LineReserveWarning::Kind::Refuse;
        w.text +=
            QStringLiteral("尚､計測予約した後で動作環境(検査ライン種類の設定)が変更されています｡") + crlf +
            QStringLiteral("このままでは計測結果を受信する事が出来ないので設定を元に戻して下さい｡") + crlf;
    }
    return w;
}

QString JobDelete_HiddenText(const QString& linkSystemName)
{
    return QStringLiteral("作業進捗画面にあるデータだけを削除します｡") + QStringLiteral("\r\n") +
           linkSystemName + QStringLiteral("の中間ファイルは無視します｡") + QStringLiteral("\r\n") +
           QStringLiteral("キーから指を離してからOKをクリックして下さい｡");
}

std::optional<DeleteTarget> JobDelete_Target(const BoardTable& t, int row)
{
    if (t.rowCount <= 0 || row < 0 || row >= t.rowCount)
        return std::nullopt;
    const BoardRow& r = t.rows[size_t(row)];
    return DeleteTarget{r[1].toString(), BoardRow_CarId(r)};
}

std::optional<QString> JobDelete_Details(const QString& disp, const QString& id)
{
    if (id.isEmpty())
        return std::nullopt;
    int msg = 0;
    KokyakuRec customer;
    customer.車両ID = id;
    SharyoRec car;
    car.車両ID = id;
    ShashuRec model;
    model.車両ID = id;
    const DbResult a = Kokyaku_Access(0, customer, msg), b = Sharyo_Access(0, car, msg),
                   c = Shashu_Access(0, model, msg);
    if ((a != DbOk && a != DbNotFound) || (b != DbOk && b != DbNotFound) || (c != DbOk && c != DbNotFound))
        return std::nullopt; // a read failed: no deletion, no message
    int16_t carName = 0;
    QString popular;
    if (c == DbOk) {
        carName = model.車名コード;
        popular = model.通称名;
    } else if (b == DbOk) {
        CarModelRec m;
        m.車種コード = car.車種コード;
        m.型式指定 = car.型式指定;
        m.類別区分 = car.類別区分;
        if (CarModel_Lookup(0, m, msg, car.車種DB) == DbOk) {
            carName = m.車名コード;
            popular = m.通称名;
        }
    }
    QString text = disp + QStringLiteral("\r\n");
    if (a == DbOk)
        text += customer.依頼者 + QStringLiteral("\r\n");
    if (carName != 0) {
        const std::optional<QString> name = CodeList_Name(QStringLiteral("車名"), int(carName));
        const QString maker = name ? *name : QStringLiteral("メーカー不明");
        text += maker + QStringLiteral("  ") + popular + QStringLiteral("\r\n");
    }
    return vb::StrConv(text, vb::vbWide) + QStringLiteral("\r\n");
}

DeleteQuestions JobDelete_Questions(const QString& details, std::optional<int32_t> progress1,
                                    const BoardSettings& s, int brakeTesters)
{
    DeleteQuestions q;
    q.warning = LineReserve_Warning(details, progress1.value_or(0), s);
    q.confirm = details + QStringLiteral("このデータを作業進捗画面から削除しますか？");
    q.modelDates =
        progress1 && (uint32_t(*progress1) & (print::prog1::CompPassed | print::prog1::CompFailed)) != 0;
    q.wheelbaseDates = q.modelDates && brakeTesters == 1;
    return q;
}

WarningAnswer JobDelete_WarningAnswer(const LineReserveWarning& w, bool yes)
{
    switch (w.kind) {
    case LineReserveWarning::Kind::None:
        return {};
    case LineReserveWarning::Kind::Refuse:
        return {false, false, false};
    case LineReserveWarning::Kind::Ask:
        break;
    }
    if (!yes)
        return {false, true, false};
    return {true, false, w.cancelsReservation};
}

int ExpiryYears(int kirokubo, int shubetsu, const QString& carIdDisp)
{
    switch (kirokubo) {
    case 0:
    case 9:
        return 2;
    case 1:
    case 2:
    case 4:
        return 1;
    default:
        break;
    }
    if (shubetsu == 2)
        return 2;
    const QString c = carIdDisp.mid(5, 3).trimmed();
    if (c == QStringLiteral("40") || c == QStringLiteral("50") || c == QStringLiteral("41") ||
        c == QStringLiteral("51"))
        return 2;
    const QChar first = c.isEmpty() ? QChar(u'3') : c[0];
    if (first == u'3' || first == u'5' || first == u'7')
        return 2;
    if (first == u'1' || first == u'2' || first == u'4')
        return 1;
    return 0;
}

bool Delete_Job(const QString& id, bool fg, bool AuxFg, const BoardSettings& s,
                const DeleteStepProbe& stepDone)
{
    const std::optional<bool> full = askFullDelete(id, s);
    if (!full)
        return false;
    DeleteMarker marker(storeState().DataBaseDir,
                        runState().TerminalName.isEmpty() ? env::computerName() : runState().TerminalName);
    if (!marker.otherTerminal().isEmpty()) {
        Msg_Info(QStringLiteral("他の端末『") + marker.otherTerminal() +
                     QStringLiteral("』が削除処理中です｡"),
                 kJobDeleteTitle);
        return false;
    }
    if (!marker.held()) {
        Msg_Exclamation(QStringLiteral("削除中の目印ファイルを作成できません｡") + QStringLiteral("\r\n") +
                            marker.error(),
                        kJobDeleteTitle);
        return false;
    }
    bool result = false;
    try {
        auto j = std::make_unique<JobRecords>();
        j->stepDone = stepDone;
        // LM7y0データ.mdb takes the service rows: attached before the transaction so that the transaction
        // holds its write lock from the start; the accessors find it there.
        std::shared_ptr<dao::Database> older;
        if (QFile::exists(JobDb_Path(dbname::OlderFamily)) && !AuxFg)
            older = openOlderFamily();
        // The board's copy is read inside the transaction that moves it: a change another workstation
        // committed just before goes into the history with it.
        dao::Transaction tr = DaoWs().beginTrans();
        if (older)
            older->close(); // detached when the transaction ends
        readJob(*j, id);
        if (!AuxFg) {
            j->customer.進捗状況1 = j->index.進捗状況1;
            j->customer.進捗状況2 = j->index.進捗状況2;
        }
        if (j->insuranceRead == DbNotFound) {
            j->insurance.初度登録月無効 = j->car.初度登録月無効;
            j->insurance.用途 = j->car.用途;
            j->insurance.定員1 = j->carModel.定員1;
            j->insurance.定員2 = j->carModel.定員2;
            j->insurance.積載量1 = j->carModel.積載量1;
            j->insurance.積載量2 = j->carModel.積載量2;
            j->insurance.車両重量 = j->carModel.車両重量;
            j->insurance.定員文字 = j->carModel.定員文字;
        }
        if (!*full)
            updateExpiry(*j, id);
        deleteFromIndex(*j, id);
        if (!AuxFg)
            writeHistory(*j, id, *full, s);
        // The transaction commits before the databases are closed (also without history).
        tr.commit();
        if (fg && s.LinkCpuKind != 0)
            boardLinkOrderNo() = j->index.受注番号.trimmed();
        result = true;
        if (s.marks.HhcType == 5) {
            try {
                stockExchangeFile(id);
            } catch (...) {
                // The job is gone already: the failed move is reported, and the result stays True so
                // that the board drops the row of a job that is no longer there.
                reportFailure(std::current_exception(), QStringLiteral("e-CRB"));
            }
        }
    } catch (...) {
        reportFailure(std::current_exception(), storeState().AccDbName);
        result = false;
    }
    AllDB_Close();
    return result;
}

QString& boardLinkOrderNo()
{
    static QString s;
    return s;
}

} // namespace lm::jobs
