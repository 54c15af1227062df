#include "jobs/intake/doit_write.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/default_items.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/intake_common.h"
#include "jobs/intake/record_values.h"
#include "jobs/intake/shown_forms.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/prtinit_settings.h"
#include "store/car_model_fields.h"
#include "store/db_error.h"
#include "store/history_base.h"
#include "store/job_maintenance.h"
#include "store/job_row_access.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/master_paths.h"
#include "store/row_write.h"
#include "store/sagyo_buhin_table.h"
#include "vehicle/period_rules.h"

#include <memory>
#include <optional>
#include <vector>

namespace lm::intake
{

namespace
{

const QString kTitle = QStringLiteral("同一性データ書き込み");
const QString kNoDesignationAlias = QStringLiteral("NoDesignationDb");

// An accessor result the write cannot accept abandons it with the accessor's database and table.
void check(DbResult r)
{
    if (r != DbOk)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

void afterWrite(const DoitWritePorts& ports, const QString& table)
{
    if (ports.afterWrite)
        ports.afterWrite(table);
}

// The records' history after the visit slots 2 to 5 became 1 to 4.
void shiftHistory(DoitState& s)
{
    KokyakuRec& k = s.kokyakuRec;
    SharyoRec& sh = s.sharyoRec;
    for (int n = 1; n <= 4; ++n) {
        k.受付日[n] = k.受付日[n + 1];
        sh.走行距離[n] = sh.走行距離[n + 1];
        sh.検査時走行距離[n] = sh.検査時走行距離[n + 1];
    }
    k.受付日[5] = dao::zeroDate();
    sh.走行距離[5] = 0;
    sh.検査時走行距離[5] = 0;
    s.indexRec.入庫回数 = 5;
}

// This visit's reception date and mileages (the inspection-time mileage stays once a certificate or
// OCR form carries it).
void visitValues(DoitSnapshot& snap)
{
    DoitState& s = snap.s;
    const int slot = s.indexRec.入庫回数;
    const QDateTime received = StoredDate(snap.f.ImDate2[0].Value);
    s.kokyakuRec.受付日[slot] = received;
    s.kokyakuRec.受付日[0] = received;
    const int32_t mileage = snap.f.imNumber2.Value;
    SharyoRec& sh = s.sharyoRec;
    sh.走行距離[slot] = mileage;
    sh.走行距離[0] = mileage;
    const bool printed = HasStep(s.indexRec.進捗状況1, print::prog1::CertIssued | print::prog1::OcrPrinted);
    if (mileage == 0 || (sh.検査時走行距離[slot] != mileage && !printed))
        sh.検査時走行距離[slot] = mileage;
}

// The board row's bits the register works out, on `ix` (the row as stored now).
void progressBits(const DoitSnapshot& snap, IndexRec& ix)
{
    const DoitState& s = snap.s;
    using namespace print;
    // The inspection kind: 3 ＳＫ車検, 4 法定点検, 5 その他.
    ClearSteps(ix.進捗状況1, prog1::SkInspection);
    ClearSteps(ix.進捗状況2, prog2::Statutory | prog2::OtherJob);
    switch (s.sharyoRec.検査) {
    case 3:
        SetSteps(ix.進捗状況1, prog1::SkInspection);
        break;
    case 4:
        SetSteps(ix.進捗状況2, prog2::Statutory);
        break;
    case 5:
        SetSteps(ix.進捗状況2, prog2::OtherJob);
        break;
    default:
        break;
    }
    ClearSteps(ix.進捗状況2, prog2::KindMask);
    if (s.CurCarModel.・種別 == ShubetsuLight) {
        SetSteps(ix.進捗状況2, prog2::KindLight);
    } else if (s.ShapeKind == BodyFormTrailer) {
        SetSteps(ix.進捗状況2, prog2::KindTrailer);
    } else {
        static const uint32_t byBook[] = {prog2::KindPassenger, prog2::KindGoods, prog2::KindBusiness,
                                          prog2::KindTwoWheel, prog2::KindTrailer};
        if (s.sharyoRec.記録簿 < 5)
            SetSteps(ix.進捗状況2, byBook[s.sharyoRec.記録簿]);
    }
    const bool eCert = snap.f.LvCheck1[8].Value == 1 && snap.f.LvCheck1[8].Enabled;
    if (eCert)
        SetSteps(ix.進捗状況2, prog2::ECert);
    else
        ClearSteps(ix.進捗状況2, prog2::ECert);
}

// Inside the main transaction: a new system code the load or the screen proposed is taken for good. When
// another workstation took it meanwhile, the next free one replaces it everywhere; the master row that
// reserves it is added here, its values follow after the commit.
void takeSystemCode(DoitSnapshot& snap, dao::Database& db)
{
    DoitState& s = snap.s;
    const QString table = db.qualified(QStringLiteral("M車種"));
    auto count = [&](const QString& k, const QString& r) {
        dao::Recordset rs = db.openQuery(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"型式指定\" = ? AND \"類別区分\" = ?").arg(table),
            {k, r});
        return rs.value(0).toInt();
    };
    ModelCode code{s.sharyoRec.型式指定, s.sharyoRec.類別区分};
    if (count(code.katashiki, code.ruibetsu) > 0) {
        dao::Recordset top = db.openQuery(QStringLiteral("SELECT Max(\"型式指定\") FROM %1").arg(table));
        const QString k = top.value(0).isNull() ? QStringLiteral("90000") : top.value(0).toString();
        dao::Recordset sub = db.openQuery(
            QStringLiteral("SELECT Max(\"類別区分\") FROM %1 WHERE \"型式指定\" = ?").arg(table), {k});
        code = SystemCode_After(k, sub.value(0).isNull() ? QStringLiteral("999") : sub.value(0).toString());
        snap.f.imText1[13].Text = snap.f.imText1[13].Tag = code.katashiki;
        snap.f.imText1[21].Text = snap.f.imText1[21].Tag = code.ruibetsu;
        s.KatashikiShitei = code.katashiki;
        s.RuibetsuKubun = code.ruibetsu;
        s.sharyoRec.型式指定 = s.CurCarModel.型式指定 = code.katashiki;
        s.sharyoRec.類別区分 = s.CurCarModel.類別区分 = code.ruibetsu;
        s.sharyoRec.車種コード = s.CurCarModel.車種コード = vb::ValInt(code.joined()).value_or(0);
    }
    // Keyed by the code found free above, inside the register's transaction (the unique key refuses a twin).
    Row_InsertColumns(db, QStringLiteral("M車種"),
                      {{QStringLiteral("車種コード"), s.sharyoRec.車種コード},
                       {QStringLiteral("型式指定"), code.katashiki},
                       {QStringLiteral("類別区分"), code.ruibetsu}});
}

// A new system code: the designation on the screen is one (it goes to "該当なし") and no model of it
// was found.
bool takesSystemCode(const DoitSnapshot& snap)
{
    const QString designation = vb::Format(vb::Val(snap.f.imText1[13].Text), QStringLiteral("00000"));
    return designation.startsWith(u'9') && !snap.s.CarModelKnown;
}

// Step 9: every record of the job, in order. Each row is read again: the columns the screen changed since
// the load, judged against what its boxes showed (shown_forms.h), and those the register computes are
// written; every other column keeps what another workstation stored meanwhile. A visit that moved the
// history on starts its visit rows afresh.
void writeRecords(DoitSnapshot& snap, const QString& id, bool historyMoved, const IndexRec& openedIndex,
                  const DoitWritePorts& ports)
{
    DoitState& s = snap.s;
    const DoitState::Opened& o = s.opened;
    const uint8_t slot = s.indexRec.入庫回数;
    int msg = 0;
    // A vehicle the screen found off the board enters it, unless another workstation put it there
    // meanwhile.
    s.indexRec.車両ID = id;
    if (s.IndexFound) {
        // The boxes' columns judged against what they showed (the reception shop and clerk shown from the
        // customer row are proposals: left alone, another workstation's value stays); the register's own
        // columns and bits set on the row as stored now.
        const IndexRec shown = Row_AsShown(o.index, Intake_BoardShown());
        IndexRec board = shown;
        board.車両ID = id;
        RecordValues_Board(snap.f, board);
        s.indexRec = JobRow_SaveProposed(shown, Row_AsShown(o.indexShown, Intake_BoardShown()), board,
                                         [&](IndexRec& now) {
                                             RecordValues_BoardOwn(now);
                                             if (historyMoved)
                                                 now.入庫回数 = 5;
                                             progressBits(snap, now);
                                         });
    } else {
        s.indexRec = JobRow_Add(s.indexRec, QStringLiteral("入庫データ【") + id + u'】');
        // The history's rows the job's copies start from: the move back into the history writes only what
        // the job changed from them.
        HistoryBase_Keep(id, HistoryBase{s.KokyakuFound ? std::optional(o.kokyaku) : std::nullopt,
                                         s.SharyoFound ? std::optional(o.sharyo) : std::nullopt,
                                         s.ShashuFound ? std::optional(o.shashu) : std::nullopt});
    }
    afterWrite(ports, QStringLiteral("Fインデックス"));
    s.kokyakuRec.車両ID = id;
    // The reception box of a visit on the board shows the board row's date and writes the customer's visit
    // and last reception dates too: left as it showed, it writes neither, whatever the customer row holds
    // (another workstation's date stored since, or read after the board row).
    ShownForms<KokyakuRec> customerForms = Intake_CustomerShown();
    if (s.IndexFound && !historyMoved && (openedIndex.進捗状況1 != 0 || openedIndex.進捗状況2 != 0)) {
        const QDateTime shownDay = Shown_Date(openedIndex.受付日);
        customerForms << [slot, shownDay](KokyakuRec& r) { r.受付日[slot] = r.受付日[0] = shownDay; };
    }
    // Every row the boxes fill: a column whose box the clerk left alone holds what the boxes showed, a
    // proposal written only where the row still stores what it did at opening; a value derived from a box
    // the clerk changed is written as the change.
    s.kokyakuRec = JobRow_SaveProposed(Row_AsShown(o.kokyaku, customerForms),
                                       Row_AsShown(o.kokyakuShown, customerForms), s.kokyakuRec);
    afterWrite(ports, QStringLiteral("F顧客"));
    s.sharyoRec.車両ID = id;
    s.sharyoRec = JobRow_SaveProposed(Row_AsShown(o.sharyo, Intake_VehicleShown()),
                                      Row_AsShown(o.sharyoShown, Intake_VehicleShown()), s.sharyoRec);
    afterWrite(ports, QStringLiteral("F車両"));
    RecordValues_ModelRows(s, openedIndex);
    s.shashuRec.車両ID = id;
    const ShownForms<ShashuRec> modelForms = Intake_CarModelShown(s.DispUnitKw);
    s.shashuRec = JobRow_SaveProposed(Row_AsShown(o.shashu, modelForms),
                                      Row_AsShown(o.shashuShown, modelForms), s.shashuRec);
    afterWrite(ports, QStringLiteral("F車種"));
    s.hokenRec.車両ID = id;
    // The insurance row takes the first registration, its month flag, the use, the model's values and the
    // expiry from the vehicle's boxes: proposals as above.
    s.hokenRec = JobRow_SaveProposed(Row_AsShown(o.hoken, Intake_InsuranceShown()),
                                     Row_AsShown(o.hokenShown, Intake_InsuranceShown()), s.hokenRec);
    afterWrite(ports, QStringLiteral("F保険"));
    // A visit that moved the history on is a new visit: nothing of its rows was shown, so every column
    // the save holds is its own. The screen shows no line of the visit: its lines as read are as shown.
    s.kensaRec.車両ID = id;
    s.kensaRec.VisitSlot = slot;
    s.kensaRec = historyMoved
                     ? JobRow_Save(KensaRec{}, s.kensaRec)
                     : JobRow_SaveProposed(Row_AsShown(o.kensa, Intake_VisitShown()),
                                           Row_AsShown(o.kensaShown, Intake_VisitShown()), s.kensaRec);
    afterWrite(ports, QStringLiteral("F検査"));
    s.buhinRec.車両ID = id;
    s.buhinRec.入庫回数 = slot;
    s.buhinRec = JobRow_Save(historyMoved ? BuhinRec{} : Row_AsShown(o.buhin, {}), s.buhinRec);
    s.sagyoRec.車両ID = id;
    s.sagyoRec.入庫回数 = slot;
    s.sagyoRec = JobRow_Save(historyMoved ? SagyoRec{} : Row_AsShown(o.sagyo, {}), s.sagyoRec);
    afterWrite(ports, QStringLiteral("F作業"));
    s.serviceRec.車両ID = id;
    // The service rows: no box shows them, the register writes their key only.
    s.serviceRec = JobRow_Save(Row_AsShown(o.service, {}), s.serviceRec);
    if (s.YoyakuFound) {
        s.yoyakuRec.車両ID = id;
        check(Yoyaku_Access(ModeDelete, s.yoyakuRec, msg));
    }
    const settings::PrtIniSettings& prt = settings::prtIni();
    if (prt.VintraMode() == 1) {
        if (prt.SindanLimit() == 1) {
            s.service7y0Rec.車両ID = id;
            s.service7y0Rec = JobRow_Save(Row_AsShown(o.service7y0, {}), s.service7y0Rec);
        } else {
            s.aftMenteRec.車両ID = id;
            s.aftMenteRec = JobRow_Save(Row_AsShown(o.aftMente, {}), s.aftMenteRec);
        }
    }
    afterWrite(ports, QStringLiteral("end"));
}

// The databases the main transaction writes, attached before it begins so that no lock wait happens
// inside it. Kept attached until the end of the registration.
struct Attached {
    std::shared_ptr<dao::Database> older;
    std::shared_ptr<dao::Database> noDesignation;
};

// Opens what the main transaction writes. False after a reported failure (result in `result`).
bool attachAll(const DoitSnapshot& snap, Attached& a, int& result)
{
    for (JobDb db : {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin}) {
        int msg = -1;
        // A database another program holds locked answers 9: the screen stays for a retry.
        if (const int opened = JobDb_Open(db, msg); opened != DbOk) {
            Frame_Fail(opened, JobDb_Name(db),
                       opened == DbLocked ? JobDb_Name(db) + QStringLiteral(".mdb") : QString(), msg);
            result = opened;
            return false;
        }
    }
    try {
        if (settings::prtIni().VintraMode() == 1)
            a.older = DaoWs().openDatabase(JobDb_Path(dbname::OlderFamily), OlderFamilyAlias);
    } catch (const dao::DaoError&) {
        Frame_Fail(DbNotOpened, dbname::OlderFamily, QString(), -1);
        result = DbNotOpened;
        return false;
    }
    if (takesSystemCode(snap)) {
        MasterOpen how = Master_OpenByDataName(QStringLiteral("車種"), NoDesignationCarName);
        how.inWorkspace = true;
        how.alias = kNoDesignationAlias;
        bool cancelled = false;
        try {
            a.noDesignation = Master_Open(how, cancelled);
        } catch (const dao::DaoError&) {
        }
        if (!a.noDesignation) {
            Frame_Fail(DbNotOpened, NoDesignationCarName, QStringLiteral("M車種"), -1);
            result = DbNotOpened;
            return false;
        }
    }
    return true;
}

// Reports a failure of the registration and gives its result.
int reportWriteFailure(const std::exception_ptr& failure)
{
    int result = DbTableError;
    try {
        std::rethrow_exception(failure);
    } catch (const DbError& e) {
        e.raise();
        result = e.number() - ErrBase;
    } catch (const dao::DaoError& e) {
        result = Frame_ResultOf(e);
        Err_Raise(result, storeState().AccDbName, storeState().AccTblName);
    } catch (const WriteFailed& e) {
        if (WriteFailed_ShowRefusal(e, kTitle))
            return e.result;
        result = e.result;
        Err_Raise(result, storeState().AccDbName, storeState().AccTblName);
    } catch (...) {
        Err_Raise(DbTableError, storeState().AccDbName, storeState().AccTblName);
    }
    if (result <= 0)
        result = DbTableError;
    DbError_Report(kTitle);
    return result;
}

// Step 11: the severe-condition notice and the car-model master entry; failures are not the job's.
void afterCommit(DoitState& s)
{
    if (s.MileageEntered) {
        MileageHistory h;
        h.visit = s.indexRec.入庫回数;
        h.lastMileage = s.sharyoRec.走行距離[0];
        h.firstRegistration = s.sharyoRec.初度登録.date();
        h.lastReception = s.kokyakuRec.受付日[0].date();
        for (int i = 0; i < 5; ++i) {
            h.receptions[i] = s.kokyakuRec.受付日[i + 1].date();
            h.mileages[i] = s.sharyoRec.走行距離[i + 1];
        }
        const SevereConditionResult r = SevereCondition_Check(h, true);
        if (!r.message.isEmpty())
            Msg_Exclamation(r.message, severeConditionTitle());
    }
    // The car-model master takes the model a load did not find whole (a model the master lacks is added
    // whole); a model it has, only in the columns the clerk changed from what the boxes showed (the job's
    // copy of a model is not the master), on its row as stored now.
    QStringList columns;
    for (const fields::Field<CarModelRec>& f : CarModel_FieldList())
        if (!s.CarModelKnown || !Row_SameValue(f.write(s.ShownCarModel), f.write(s.CurCarModel)))
            columns << f.column.name;
    CarModelRec_Copy(s.LookupCarModel, s.CurCarModel);
    CarModel_KeysOf(s.sharyoRec, s.LookupCarModel);
    int msg = 0;
    CarModel_WriteColumns(s.LookupCarModel, columns, msg, s.sharyoRec.車種DB);
    s.ShownCarModel = s.CurCarModel;
}

// Step 12: the default inspection items of a visit before its acceptance inspection, in a transaction
// of their own. A failure is reported; the job stays saved. `shown` is the visit row as the screen saw it
// (for a visit that moved the history on, as the registration wrote it).
void defaultItems(DoitSnapshot& snap, const KensaRec& shown)
{
    DoitState& s = snap.s;
    // Once the acceptance check is entered or the record book's vehicle section printed, the visit's
    // item lists stay as they are.
    if (HasStep(s.indexRec.進捗状況1, print::prog1::AcceptVisual | print::prog1::BookVehicle))
        return;
    try {
        int msg = -1;
        if (JobDb_Open(JobDb::Index, msg) != DbOk)
            throw DbError::fromResult(DbNotOpened, dbname::Index, QStringLiteral("F検査"));
        dao::Transaction t = DaoWs().beginTrans();
        // On the visit row as stored now: only the item lists change, whatever another workstation
        // stored in the row since the registration committed; and only while they are as the screen saw
        // them, so that items another workstation entered meanwhile (the record sheet's) stay.
        const int book = CodeOf(snap.f.imText2[3]);
        s.kensaRec = JobRow_Update(s.kensaRec, [&](KensaRec& now) {
            if (DefaultItems_AsShown(now, shown)) {
                TenkenDefault_Clear(now);
                TenkenDefault_Set(now, 80, book);
                TenkenDefault_Set(now, 81, book);
            }
        });
        t.commit();
    } catch (...) {
        reportWriteFailure(std::current_exception());
    }
}

} // namespace

bool Register_PlateMatches(const DoitSnapshot& snap)
{
    return CarID_MakeFrom(snap.f) == snap.s.JobCarId;
}

int Doit_Write(DoitSnapshot& screen, const QDate& today, const DoitWritePorts& ports)
{
    const QString id = CarID_MakeFrom(screen.f);
    if (id != screen.s.JobCarId) {
        Doit_Read(1, screen);
        return WriteReloaded;
    }
    // The save works on a copy of the screen's records (the history moved on, this visit's values, the
    // bits, a system code taken): the screen takes it only once the transaction is committed, so a
    // refused save (a lock) can be repeated and stores what one save would have stored.
    DoitSnapshot snap = screen;
    DoitState& s = snap.s;

    if (!s.IndexFound)
        s.indexRec.入庫回数 =
            uint8_t(s.KokyakuFound ? CountFilled5(ReceptionSerials(s.kokyakuRec.受付日)) + 1 : 1);

    Attached attached;
    int result = DbOk;
    if (!attachAll(snap, attached, result)) {
        AllDB_Close();
        return result;
    }
    std::exception_ptr failure;
    bool movedHistory = false;
    {
        std::optional<dao::Transaction> main;
        try {
            // Each database takes its write lock at its first use in the transaction, before anything of
            // it is read; a lock held elsewhere fails there, and nothing is written. The job's accesses
            // share the index probe of its vehicle.
            main.emplace(DaoWs().beginTrans());
            const JobAccess oneJob;
            // A job on the board: its row is read again inside the transaction, so progress that other
            // screens or workstations set meanwhile stays. A job no longer on the board (4) or a failure
            // has been reported by the accessor.
            const IndexRec openedIndex = s.indexRec;
            if (s.IndexFound) {
                s.indexRec.車両ID = id;
                int msg = -1;
                const DbResult r = Index_Access(ModeRead, s.indexRec, msg);
                if (r != DbOk) {
                    main->rollback();
                    AllDB_Close();
                    return r;
                }
            }
            // A sixth visit moves the history on inside the main transaction, so a later failure keeps
            // every visit.
            const bool historyMoved = s.indexRec.入庫回数 > 5;
            movedHistory = historyMoved;
            if (historyMoved) {
                if (JobHistory_Shift(id) != kTrue) {
                    main->rollback();
                    Msg_Exclamation(QStringLiteral("入庫回数の更新エラーです｡"),
                                    QStringLiteral("注意ﾒｯｾｰｼﾞ"));
                    AllDB_Close();
                    return WriteHistoryFailed;
                }
                shiftHistory(s);
            }
            visitValues(snap);
            s.sharyoRec.旧ナンバープレート = snap.f.LvCheck1[7].Value;
            s.sharyoRec.電子保適 = snap.f.LvCheck1[8].Value;
            s.kensaRec.一人車検 = snap.f.LvCheck1[9].Value;
            if (s.KokyakuFound && (s.HostRequested || !s.IndexFound || s.YoyakuFound) &&
                !HasStep(s.indexRec.進捗状況1, print::prog1::CertEntered)) {
                int msg = 0;
                s.hokenRec.車両ID = id;
                Hoken_Access(ModeClear, s.hokenRec, msg);
            }
            RecordValues_Fill(snap, id, today, openedIndex);
            progressBits(snap, s.indexRec);
            if (takesSystemCode(snap))
                takeSystemCode(snap, *attached.noDesignation);
            writeRecords(snap, id, historyMoved, openedIndex, ports);
            main->commit();
        } catch (...) {
            failure = std::current_exception();
            if (main && main->active())
                main->rollback();
        }
    }
    if (attached.older)
        attached.older->close();
    if (attached.noDesignation)
        attached.noDesignation->close();
    if (failure) {
        result = reportWriteFailure(failure);
        AllDB_Close();
        return result;
    }
    // The visit row as the screen showed it, before the screen takes the rows as written.
    const KensaRec kensaShown = movedHistory ? snap.s.kensaRec : screen.s.opened.kensa;
    screen = std::move(snap);
    DoitState& w = screen.s;
    const DoitState::Opened before = w.opened;
    w.opened = {w.kokyakuRec, w.sharyoRec,  w.kensaRec,  w.sagyoRec,      w.buhinRec,
                w.hokenRec,   w.serviceRec, w.shashuRec, w.service7y0Rec, w.aftMenteRec};
    // The board row as its boxes show it now; a proposal dropped over another's value stays dropped.
    w.opened.indexShown = w.indexRec;
    RecordValues_Board(screen.f, w.opened.indexShown);
    w.opened.index = Row_OpenedAfterSave(before.index, w.opened.indexShown, w.indexRec, Index_Fields());
    RecordValues_KeepShown(screen, id, today);
    afterWrite(ports, QStringLiteral("committed"));
    try {
        afterCommit(screen.s);
    } catch (...) {
        // The car-model master entry is not part of the job; its failure stays silent.
    }
    defaultItems(screen, kensaShown);
    AllDB_Close();
    return DbOk;
}

} // namespace lm::intake
