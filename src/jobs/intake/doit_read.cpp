#include "jobs/intake/doit_read.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/intake_common.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"
#include "store/hoken_table.h"
#include "store/index_recno.h"
#include "store/job_db.h"
#include "store/job_row_access.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"
#include "vehicle/vehicle_id.h"

namespace lm::intake
{

namespace
{

const QString kWideSpace = QStringLiteral("\u3000");

QString trimPlate(const QString& s)
{
    QString t = s;
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == kWideSpace[0]))
        t.chop(1);
    while (!t.isEmpty() && (t.front() == u' ' || t.front() == kWideSpace[0]))
        t.remove(0, 1);
    return t;
}

// A read whose result is neither 0 nor 4 abandons the load with the accessor's database and table.
DbResult checked(DbResult r)
{
    if (r != DbOk && r != DbNotFound)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
    return r;
}

int flagOf(DbResult r)
{
    return checked(r) == DbOk ? kTrue : 0;
}

// Reads every record of JobCarId (step 2 of the load).
void readRecords(DoitState& s)
{
    const QString id = s.JobCarId;
    const JobAccess oneJob; // the accesses share the index probe and one read of each file
    int msg = 0;
    const NotFoundFlag quiet = 0;
    s.indexRec.車両ID = id;
    s.IndexFound = flagOf(Index_Access(ModeRead, s.indexRec, msg, QString(), quiet));
    s.kokyakuRec.車両ID = id;
    s.KokyakuFound = flagOf(Kokyaku_Access(ModeRead, s.kokyakuRec, msg, QString(), quiet));
    if (!s.IndexFound) {
        const int filled = s.KokyakuFound ? CountFilled5(ReceptionSerials(s.kokyakuRec.受付日)) + 1 : 1;
        s.indexRec.入庫回数 = uint8_t(std::min(filled, 5));
    }
    const uint8_t slot = s.indexRec.入庫回数;
    s.sharyoRec.車両ID = id;
    s.SharyoFound = flagOf(Sharyo_Access(ModeRead, s.sharyoRec, msg, QString(), quiet));
    s.kensaRec.車両ID = id;
    s.kensaRec.VisitSlot = slot;
    s.KensaFound = flagOf(Kensa_Access(ModeRead, s.kensaRec, msg, QString(), quiet));
    s.shashuRec.車両ID = id;
    s.ShashuFound = flagOf(Shashu_Access(ModeRead, s.shashuRec, msg, QString(), quiet));
    s.hokenRec.車両ID = id;
    // The insurance accessor leaves the record as it was when the vehicle has no row: cleared here, so a
    // plate typed after a load never keeps (and later stores) the insurance entries of the plate before.
    if (checked(Hoken_Access(ModeRead, s.hokenRec, msg, QString(), quiet, 0)) == DbNotFound)
        Hoken_Access(ModeClear, s.hokenRec, msg);
    s.buhinRec.車両ID = id;
    s.buhinRec.入庫回数 = slot;
    checked(Buhin_Access(ModeRead, s.buhinRec, msg, QString(), quiet));
    s.sagyoRec.車両ID = id;
    s.sagyoRec.入庫回数 = slot;
    checked(Sagyo_Access(ModeRead, s.sagyoRec, msg, QString(), quiet));
    s.serviceRec.車両ID = id;
    checked(Service_Access(ModeRead, s.serviceRec, s.serviceEstRec, msg, QString(), quiet, -1));
    const settings::PrtIniSettings& prt = settings::prtIni();
    if (prt.VintraMode() == 1) {
        if (prt.SindanLimit() == 1) {
            s.service7y0Rec.車両ID = id;
            checked(SKR_ServiceRec(ModeRead, s.service7y0Rec, msg));
        } else {
            s.aftMenteRec.車両ID = id;
            checked(AftMente_ServiceRec(ModeRead, s.aftMenteRec, msg));
        }
    }
    s.yoyakuRec.車両ID = id;
    s.YoyakuFound = flagOf(Yoyaku_Access(ModeRead, s.yoyakuRec, msg, QString(), quiet));
    s.opened = {s.kokyakuRec, s.sharyoRec,  s.kensaRec,  s.sagyoRec,      s.buhinRec,
                s.hokenRec,   s.serviceRec, s.shashuRec, s.service7y0Rec, s.aftMenteRec};
    // Until the boxes show the rows (Nyuko_Check keeps what they show), the rows as read stand for it.
    s.opened.kokyakuShown = s.kokyakuRec;
    s.opened.sharyoShown = s.sharyoRec;
    s.opened.shashuShown = s.shashuRec;
    s.opened.hokenShown = s.hokenRec;
    s.opened.kensaShown = s.kensaRec;
}

// The board's answer for this vehicle (step 3): false when the board is full (reported) or its free row
// number could not be found.
bool boardAdmits(DoitState& s)
{
    if (s.IndexFound) {
        if (s.LoadedCarId.isEmpty())
            s.LoadedCarId = s.indexRec.車両ID;
        if (int64_t(s.indexRec.進捗状況1) + int64_t(s.indexRec.進捗状況2) > 0)
            s.YoyakuFound = 0;
        return true;
    }
    const int free = IndexRecNo_GetFree();
    // A failed search has reported itself; the intake must not go on without a board row.
    if (free == 0)
        return false;
    if (free > BoardLimit) {
        Msg_Critical(QStringLiteral("車検システムの受付(登録)台数が") +
                         vb::Format(double(BoardLimit), QStringLiteral("##0")) +
                         QStringLiteral("台に達しています｡") + QStringLiteral("\r\n") +
                         QStringLiteral("作業進捗画面への車両追加(新規および呼出)はできません｡") +
                         QStringLiteral("\r\n") +
                         QStringLiteral("必要の無い車両データを作業進捗画面から削除して下さい｡"),
                     QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
        s.IntakeCancelled = kTrue;
        return false;
    }
    s.indexRec.進捗状況2 = int32_t(print::prog2::OnBoard);
    return true;
}

// A stored part of the model code as a number of its digits; blank is 0. A part that holds no number its
// digits can hold (a row another program wrote) is said and taken as no code, so that the vehicle gets a
// system code as one of unknown model does.
std::optional<int64_t> codePart(const QString& text, const QString& name, int64_t most)
{
    if (text.trimmed().isEmpty())
        return 0;
    if (const std::optional<int64_t> n = vb::WholeIn(text, 0, most))
        return n;
    Msg_Exclamation(QStringLiteral("車両ﾃﾞｰﾀの") + name + u'[' + text.trimmed() +
                        QStringLiteral("]は数値として扱えません｡車種ｺｰﾄﾞは不明として扱います｡"),
                    QStringLiteral("同一性データ読み込み"));
    return std::nullopt;
}

QString codeOf(const QString& katashiki, const QString& ruibetsu)
{
    const std::optional<int64_t> k = codePart(katashiki, QStringLiteral("型式指定"), 99999);
    const std::optional<int64_t> r = k ? codePart(ruibetsu, QStringLiteral("類別区分"), 9999) : std::nullopt;
    if (!k || !r)
        return QString();
    return vb::Format(double(*k), QStringLiteral("00000")) + vb::Format(double(*r), QStringLiteral("0000"));
}

// The vehicle's model code (step 5): from F車両, F車種 or F予約, else the next system code. False after
// "車種コード取得エラーです｡".
bool modelCode(DoitState& s, QString& code)
{
    if (s.SharyoFound)
        code = codeOf(s.sharyoRec.型式指定, s.sharyoRec.類別区分);
    else if (s.ShashuFound)
        code = codeOf(s.shashuRec.型式指定, s.shashuRec.類別区分);
    else if (s.YoyakuFound)
        code = codeOf(s.yoyakuRec.型式指定, s.yoyakuRec.類別区分);
    if (vb::Val(code) > 0) {
        s.CarModelKnown = kTrue;
        return true;
    }
    s.CarModelKnown = 0;
    const std::optional<ModelCode> next = SystemCode_Next(s.LookupCarModel);
    if (!next)
        return false;
    code = next->joined();
    return true;
}

} // namespace

std::array<QString, 4> PlateFields_Of(const QString& carId, bool boardColumnForm)
{
    const QString office = boardColumnForm ? carId.mid(4, 4) : carId.mid(0, 4);
    const QString classNo = boardColumnForm ? carId.mid(0, 3) : carId.mid(5, 3);
    return {trimPlate(office), trimPlate(classNo), trimPlate(carId.mid(9, 1)), trimPlate(carId.mid(11, 4))};
}

QString CarID_MakeFrom(const DoitFields& f)
{
    return CarID_Make(f.imText1[0].Text, f.imText1[1].Text, f.imText1[2].Text, f.imText1[3].Text);
}

bool Doit_Read(int mode, DoitSnapshot& snap)
{
    DoitState& s = snap.s;
    bool ok = false;
    try {
        if (mode == 0 && s.FormSubMode == 1) {
            const bool columnForm = s.CurCarIdDisp != RegNo_Convert(s.SearchCarId, 0);
            const auto plate = PlateFields_Of(s.CurCarIdDisp, columnForm);
            for (int i = 0; i < 4; ++i)
                snap.f.imText1[i].Text = plate[i];
            s.JobCarId = CarID_MakeFrom(snap.f);
        } else if (mode == 1) {
            s.JobCarId = CarID_MakeFrom(snap.f);
        }
        readRecords(s);
        if (boardAdmits(s)) {
            s.LoadedMokushiPattern = s.kokyakuRec.目視パターン;
            s.LoadedMemo = s.kokyakuRec.メモ;
            QString code;
            if (modelCode(s, code)) {
                s.KatashikiShitei = code.left(5);
                s.RuibetsuKubun = code.mid(5, 4);
                const int32_t carCode = vb::ValInt(s.KatashikiShitei + s.RuibetsuKubun).value_or(0);
                s.sharyoRec.型式指定 = s.shashuRec.型式指定 = s.KatashikiShitei;
                s.sharyoRec.類別区分 = s.shashuRec.類別区分 = s.RuibetsuKubun;
                s.sharyoRec.車種コード = s.shashuRec.車種コード = carCode;
                if (s.ShashuFound)
                    ShashuRec_Sync(s.CurCarModel, s.shashuRec);
                else if (s.CarModelKnown)
                    ShashuMst_Search(snap, s.KatashikiShitei, s.RuibetsuKubun, s.ShashuFound);
                const uint8_t slot = s.indexRec.入庫回数;
                s.PrevMileage = slot < 2 ? 0 : s.sharyoRec.走行距離[slot - 1];
                if (!s.IndexFound)
                    s.sharyoRec.検査 = 0;
                ok = true;
            }
        }
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(QStringLiteral("同一性データ読み込み"));
        ok = false;
    }
    AllDB_Close();
    return ok;
}

} // namespace lm::intake
