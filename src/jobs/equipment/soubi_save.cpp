#include "jobs/equipment/soubi_save.h"

#include "base/messages.h"
#include "jobs/equipment/eco_export.h"
#include "jobs/equipment/soubi_items.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "print/marks.h"
#include "store/car_model_fields.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/wheelbase_master.h"
#include "store/write_check.h"
#include "vehicle/period_rules.h"

#include <optional>

namespace lm::soubi
{

namespace p1 = print::prog1;

namespace
{

bool opacityChosen(const SoubiState& s)
{
    return s.exhaustOpt[1];
}

bool severeCheck(const SoubiState& s, const SharyoRec& sharyo)
{
    MileageHistory h;
    h.visit = s.index.入庫回数;
    h.lastMileage = sharyo.走行距離[0];
    h.firstRegistration = sharyo.初度登録.date();
    h.lastReception = s.kokyaku.受付日[0].date();
    for (int i = 0; i < 5; ++i) {
        h.receptions[size_t(i)] = s.kokyaku.受付日[size_t(i + 1)].date();
        h.mileages[size_t(i)] = sharyo.走行距離[size_t(i + 1)];
    }
    const SevereConditionResult r = SevereCondition_Check(h, s.MileageEntered);
    if (!r.message.isEmpty())
        Msg_Exclamation(r.message, severeConditionTitle());
    return r.severe;
}

void fillSharyo(const SoubiState& s, SharyoRec& v)
{
    const int k = s.index.入庫回数;
    const auto mileage = int32_t(s.num[NMileage]);
    if (k >= 1 && k <= 5) {
        v.走行距離[size_t(k)] = mileage;
        const int32_t stored = v.検査時走行距離[size_t(k)];
        if (stored == 0 ||
            (stored != mileage && !hasBits(s.index.進捗状況1, p1::CertIssued | p1::OcrPrinted)))
            v.検査時走行距離[size_t(k)] = mileage;
    }
    v.走行距離[0] = mileage;
    v.速度判定種別 = uint8_t(s.speedoCode);
}

// The parts of step 2 the pattern brings: parts and work lines, and the work lines' append mode.
struct PatternLines {
    bool parts = false;
    bool work = false;
    bool append = false;
};

PatternLines patternLines(const SoubiState& s)
{
    PatternLines p;
    if (s.patternCode().isEmpty())
        return p;
    p.parts = !hasBits(s.index.進捗状況1, p1::Parts) && s.setPattern.BuhinCount > 0;
    p.work = !hasBits(s.index.進捗状況1, p1::Instructions) && s.setPattern.SagyoCount > 0;
    p.append = p.work && hasBits(s.index.進捗状況2, print::prog2::RequestsEntered);
    return p;
}

// The inspection row's columns the boxes write: the road test, the opacity meter, the lamp heights and
// "H unmeasurable".
void fillKensaBoxes(const SoubiState& s, KensaRec& k)
{
    k.SMT走行テスト識別 = {uint8_t(s.runTest ? 1 : 0), uint8_t(s.runTest ? 1 : 0)};
    if (!s.runTest)
        k.SMT走行テスト内容 = {QString(), QString()};
    k.オパシ計測 = s.exhaustOptEnabled[1] ? (s.exhaustOpt[0] ? 0 : 1) : 0;
    k.右灯高さ = float(s.num[NRight]);
    k.左灯高さ = float(s.num[NLeft]);
    k.H測定不可 = s.hUnmeasurable ? 1 : 0;
}

// The rows as the screen's boxes showed them: each row filled from the boxes as they stood at opening, as
// the save fills it from the boxes now. Where a box shows another column than the one it writes (the
// mileage box shows the last mileage and writes the visit's too; the lamp heights show the model's and
// write the visit's; the pattern list shows the pattern remembered for the model), what it showed is the
// screen's proposal: left alone, it is written where the row still stores what the screen opened on, and
// dropped where another workstation stored a value meanwhile (JobRow_SaveProposed). A screen not opened
// through Soubi_Open proposes nothing.
ShownForms<SharyoRec> vehicleShown(const SoubiState& s)
{
    if (!s.opened)
        return {};
    return {[at = s.opened](SharyoRec& r) { fillSharyo(*at, r); }};
}
ShownForms<KensaRec> kensaShown(const SoubiState& s)
{
    if (!s.opened)
        return {};
    return {[at = s.opened](KensaRec& r) { fillKensaBoxes(*at, r); }};
}
ShownForms<ShashuRec> modelShown(const SoubiState& s)
{
    if (!s.opened)
        return {};
    return {[at = s.opened](ShashuRec& r) {
        CarModelRec m = at->model;
        Soubi_FillModel(*at, m);
        ShashuRec_Sync(m, r, true);
    }};
}
ShownForms<KokyakuRec> customerShown(const SoubiState& s)
{
    if (!s.opened || s.opened->patternCode().isEmpty())
        return {};
    return {[code = s.opened->patternCode()](KokyakuRec& r) { r.目視パターン = code; }};
}

void afterSoubiCommit(SoubiState& s, int button, const QStringList& equipment)
{
    CarModelRec_Copy(s.modelWork, s.model);
    int msg = 0;
    // The car-model master follows the registered equipment: the columns the clerk changed, on the
    // master's row as stored now, carried to the other classifications of the designation; a model the
    // master lacks is added. A failure does not undo the registration.
    const bool written = CarModel_WriteColumns(s.modelWork, equipment, msg, s.sharyo.車種DB, true) == DbOk;
    if (!written && !s.sharyo.車種DB.trimmed().isEmpty())
        Msg_Exclamation(
            QStringLiteral("車種マスターの装備を更新できませんでした｡\r\n装備の登録は完了しています｡"),
            QStringLiteral("装備"));
    const int h = s.set.HhcType;
    const QString key =
        QStringLiteral("%1").arg(s.sharyo.型式指定.toInt(), 5, 10, QChar(u'0')) + s.sharyo.類別区分;
    // The set pattern remembered per car model; a kind without a section is not remembered.
    if (h != 0 && h != 5 && h != 6 && !key.startsWith(u'9') && !s.KindName.isEmpty())
        ini::WriteChoiceKeys({{s.KindName, key, s.kokyaku.目視パターン}},
                             s.set.DataDir + QStringLiteral("/SETPATTERN.ini"));
    if (button == 0 && s.set.EcoCsvOut != 0 && !s.SbCarId.startsWith(QStringLiteral("中古新規")) &&
        s.model.・燃料種類 == 0 &&
        (s.model.・エンジン == 0 || s.model.・エンジン == 5 || s.model.・エンジン == 6) &&
        s.model.前後軸重 == 0 && s.model.後前軸重 == 0) {
        int buttons = 4;
        if (Msg_Question(QStringLiteral("エコ診断装置用に車両諸元を書き出しますか？"),
                         QStringLiteral("エコ診断装置連動処理"), buttons) == 6)
            Soubi_EcoExport(s);
    }
}

// Runs the body of a save in its own error handling: a refused or failed write is reported under the
// screen's title, the databases are closed, and the result says which; nothing when the body completed.
template <typename Body> std::optional<SaveResult> guardedWrite(Body&& body)
{
    try {
        body();
        return std::nullopt;
    } catch (const WriteFailed& e) {
        // A line another workstation changed that this save would replace: the refusal names it.
        if (!WriteFailed_ShowRefusal(e, QStringLiteral("装備"))) {
            Err_Raise(e.result, storeState().AccDbName, storeState().AccTblName);
            DbError_Report(QStringLiteral("装備データ書き込み"));
        }
        AllDB_Close();
        return e.result == DbLocked ? SaveResult::Locked : SaveResult::Failed;
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, QStringLiteral("DaoWs"));
        DbError_Report(QStringLiteral("装備データ書き込み"));
        AllDB_Close();
        return Frame_ResultOf(e) == DbLocked ? SaveResult::Locked : SaveResult::Failed;
    }
}

SaveResult sendMark(SoubiState& s)
{
    IndexRec index = s.index;
    index.車両ID = s.SbCarId;
    if (const std::optional<SaveResult> failed = guardedWrite([&] {
            dao::Transaction t = DaoWs().beginTrans();
            index = JobRow_Update(index, [](IndexRec& now) {
                now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) | p1::EquipmentSent);
            });
            t.commit();
        }))
        return *failed;
    AllDB_Close();
    s.index = index;
    return SaveResult::Saved;
}

} // namespace

void Soubi_FillModel(const SoubiState& s, CarModelRec& m)
{
    m.右灯高さ = float(s.num[NRight]);
    m.左灯高さ = float(s.num[NLeft]);
    m.・前照灯数 = uint8_t(s.code[FLamps].code());
    m.・速度検出 = uint8_t(s.code[FSpeed].code());
    m.・駐車位置 = uint8_t(s.code[FParking].code());
    m.・軸操舵 = uint8_t(s.code[FAxles].code());
    m.四輪操舵 = s.fourWs ? 1 : 0;
    const int c = s.code[FExhaust].code();
    const int f = m.・燃料種類;
    if (f == 0 || f == 7) {
        m.・エンジン = uint8_t(c);
    } else if (f == 1 || f == 8) {
        if (opacityChosen(s)) {
            m.・エンジン = uint8_t(Soubi_OpacityToEngine(c).value_or(9));
            m.オパシ車種 = uint8_t(c);
        } else {
            m.・エンジン = uint8_t(Soubi_OpacityToEngine(Soubi_EngineToOpacity(c).value_or(9)).value_or(9));
            m.オパシ車種 = uint8_t(Soubi_EngineToOpacity(c).value_or(9));
        }
    } else {
        m.・エンジン = uint8_t(c);
        if (s.exhaustOptEnabled[1])
            m.オパシ車種 = uint8_t(Soubi_EngineToOpacity(c).value_or(9));
    }
    m.・分離 = uint8_t(s.code[FSeparate].code());
    m.車種コード = s.sharyo.車種コード;
    m.型式指定 = s.sharyo.型式指定;
    m.類別区分 = s.sharyo.類別区分;
    m.SST判定種別 = s.sstAllowed ? 1 : 0;
    m.SST中心フラグ_保安 = int16_t(s.sstDir[0]);
    m.SST中心値_保安 = float(s.num[NSstCentre]);
    m.SST許容差_保安 = float(s.num[NSstTol]);
    m.SST中心フラグ_社内 = int16_t(s.sstDir[1]);
    m.SST中心値_社内 = float(s.num[NOwnCentre]);
    m.SST許容差_社内 = float(s.num[NOwnTol]);
    CarModel_NormalizeSideSlip(m, 1);
}

void Soubi_FillKensa(const SoubiState& s, KensaRec& k, bool severe)
{
    const QString m = severe ? QStringLiteral("ﾚ") : QStringLiteral("/");
    const QString tail = m.repeated(std::max(0, s.MarkLen[1]));
    if (s.set.SevereAuto == 1) {
        if (s.ApplyPattern) {
            k.入検目視 = s.AcceptMarks[0] + tail;
            k.整備結果 = s.ResultMarks[0] + tail;
        } else {
            // The stored main marks stay and only the severe part follows the check. A screen that
            // chose no pattern has no marks to measure them by: the record-book length then keeps them
            // (padded with blanks so that the severe marks stay in their place).
            const auto keepMain = [&](const QString& stored, const QString& own) {
                const int len = own.isEmpty() ? std::max(0, s.MarkLen[0]) : int(own.size());
                return stored.left(len).leftJustified(len, u' ') + tail;
            };
            k.入検目視 = keepMain(k.入検目視, s.AcceptMarks[0]);
            k.整備結果 = keepMain(k.整備結果, s.ResultMarks[0]);
        }
    } else if (s.ApplyPattern) {
        k.入検目視 = s.AcceptMarks[0] + s.AcceptMarks[1];
        k.整備結果 = s.ResultMarks[0] + s.ResultMarks[1];
    }
    if (s.ApplyPattern) {
        k.点検日 = QDateTime(env::today(), QTime(0, 0));
        k.OBD診断入検目視 = s.AcceptMarks[3];
        k.OBD診断整備結果 = s.ResultMarks[3];
    }
    fillKensaBoxes(s, k);
}

bool Soubi_FillSagyo(const SetRec& set, SagyoRec& rec, bool append)
{
    int k = 0;
    if (append)
        for (int i = 0; i < LineCount; ++i)
            if (!rec.コード[size_t(i)].trimmed().isEmpty() && !rec.指示名[size_t(i)].trimmed().isEmpty())
                ++k;
    int p = k;
    for (int i = 0; i < set.SagyoCount && i < SetItemSlots; ++i) {
        const QString code = set.SagyoCode[size_t(i)].trimmed();
        bool stored = false;
        for (int j = 0; j < k && append; ++j)
            stored = stored || rec.コード[size_t(j)].trimmed() == code;
        if (stored)
            continue;
        if (p >= LineCount)
            return false;
        rec.区分[size_t(p)] = set.SagyoTblNo[size_t(i)] == 13 ? QStringLiteral("C") : QStringLiteral("A");
        rec.コード[size_t(p)] = set.SagyoCode[size_t(i)];
        rec.処置[size_t(p)] = QStringLiteral(" ");
        rec.指示名[size_t(p)] = set.SagyoName[size_t(i)];
        ++p;
    }
    for (int i = p; i < LineCount; ++i)
        rec.区分[size_t(i)] = rec.コード[size_t(i)] = rec.処置[size_t(i)] = rec.指示名[size_t(i)] = QString();
    return true;
}

void Soubi_FillBuhin(const SetRec& set, BuhinRec& rec)
{
    const int n = std::min<int>(set.BuhinCount, SetItemSlots);
    for (int i = 0; i < LineCount; ++i) {
        const bool on = i < n;
        rec.区分[size_t(i)] = on ? QStringLiteral("A") : QString();
        rec.コード[size_t(i)] = on ? set.BuhinCode[size_t(i)] : QString();
        rec.数量[size_t(i)] = on ? std::max(0.0f, set.BuhinQty[size_t(i)]) : 0.0f;
        rec.部品名[size_t(i)] = on ? set.BuhinName[size_t(i)] : QString();
    }
}

SaveResult Soubi_Save(SoubiState& s, bool sendMarkOnly, int button)
{
    if (sendMarkOnly)
        return sendMark(s);
    const PatternLines lines = patternLines(s);
    // Every database the transaction writes is open before it begins.
    for (JobDb db : {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin}) {
        int open = -1;
        if (JobDb_Open(db, open) != DbOk) {
            AllDB_Close();
            return SaveResult::Failed;
        }
    }
    // Each row is read again inside the transaction: the screen's columns are those it changed since it
    // opened (and the lines and bits the save computes on the stored rows); every other column keeps what
    // another workstation stored meanwhile.
    IndexRec index = s.index;
    KokyakuRec kokyaku = s.kokyaku;
    SharyoRec sharyo = s.sharyo;
    ShashuRec shashu = s.shashu;
    CarModelRec model = s.model;
    KensaRec kensa = s.kensa;
    BuhinRec buhin = s.buhin;
    SagyoRec sagyo = s.sagyo;
    bool severe = s.Severe;
    if (const std::optional<SaveResult> failed = guardedWrite([&] {
            dao::Transaction t = DaoWs().beginTrans();
            index.車両ID = s.SbCarId;
            index = JobRow_Update(index, [&](IndexRec& now) {
                now.進捗状況1 =
                    int32_t((uint32_t(now.進捗状況1) & ~s.dropBits1) | s.addBits1 | p1::Equipment);
                now.進捗状況2 = int32_t((uint32_t(now.進捗状況2) & ~s.dropBits2) | s.addBits2);
            });
            kokyaku.車両ID = s.SbCarId;
            if (!s.patternCode().isEmpty())
                kokyaku.目視パターン = s.patternCode();
            kokyaku = JobRow_SaveProposed(Row_AsShown(s.kokyaku, {}),
                                          Row_AsShown(s.kokyaku, customerShown(s)), kokyaku);
            sharyo.車両ID = s.SbCarId;
            fillSharyo(s, sharyo);
            sharyo = JobRow_SaveProposed(Row_AsShown(s.sharyo, {}), Row_AsShown(s.sharyo, vehicleShown(s)),
                                         sharyo);
            Soubi_FillModel(s, model);
            shashu.車両ID = s.SbCarId;
            ShashuRec_Sync(model, shashu, true);
            shashu =
                JobRow_SaveProposed(Row_AsShown(s.shashu, {}), Row_AsShown(s.shashu, modelShown(s)), shashu);
            severe = severeCheck(s, sharyo);
            kensa.車両ID = s.SbCarId;
            kensa.VisitSlot = s.index.入庫回数;
            Soubi_FillKensa(s, kensa, severe);
            kensa = JobRow_SaveProposed(Row_AsShown(s.kensa, {}), Row_AsShown(s.kensa, kensaShown(s)), kensa);
            // The pattern's lines replace the visit's parts lines, and replace or follow its work lines, as
            // the screen read them at opening; that edit is merged line by line with the lines as stored
            // now, so a line another workstation added or changed meanwhile stays (a line changed there
            // that the pattern replaces here refuses the save, naming it).
            if (lines.parts) {
                buhin.車両ID = s.SbCarId;
                buhin.入庫回数 = s.index.入庫回数;
                Soubi_FillBuhin(s.setPattern, buhin);
                buhin = JobRow_Save(Row_AsShown(s.buhin, {}), buhin);
            }
            if (lines.work) {
                sagyo.車両ID = s.SbCarId;
                sagyo.入庫回数 = s.index.入庫回数;
                if (!Soubi_FillSagyo(s.setPattern, sagyo, lines.append))
                    throw WriteFailed{DbTableError};
                sagyo = JobRow_Save(Row_AsShown(s.sagyo, {}), sagyo);
            }
            if (s.set.BrakeTesters == 1) {
                if (const auto name = CodeList_Name(QStringLiteral("車名"), model.車名コード)) {
                    QString type = model.型式;
                    auto w = int16_t(s.num[NWheelbase]);
                    Wheelbase_Lookup(type, *name, w, 1);
                }
            }
            t.commit();
        }))
        return *failed;
    AllDB_Close();
    // The equipment columns the clerk changed go to the car-model master (read there again): judged
    // against the model as the boxes showed it at opening, so that a form the screen shows (the default
    // side-slip limits of a model that stores none) is never carried over the master's values.
    CarModelRec shownModel = s.model;
    if (s.opened) {
        shownModel = s.opened->model;
        Soubi_FillModel(*s.opened, shownModel);
    }
    const QStringList equipment = Row_Changed(shownModel, model, CarModel_FieldList());
    s.index = index;
    s.addBits1 = s.dropBits1 = s.addBits2 = s.dropBits2 = 0;
    s.kokyaku = kokyaku;
    s.sharyo = sharyo;
    s.shashu = shashu;
    s.model = model;
    s.kensa = kensa;
    s.Severe = severe;
    if (lines.parts)
        s.buhin = buhin;
    if (lines.work)
        s.sagyo = sagyo;
    afterSoubiCommit(s, button, equipment);
    // The boxes as they stand are what the screen shows over the rows it wrote: the next save judges
    // against them.
    s.opened.reset();
    s.opened = std::make_shared<const SoubiState>(s);
    return SaveResult::Saved;
}

} // namespace lm::soubi
