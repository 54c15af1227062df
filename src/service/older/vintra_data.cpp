#include "service/older/vintra_data.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "service/screens/skr_load.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/write_check.h"

namespace lm::service
{

namespace
{

constexpr bool isFeature(const VintraRecords1*)
{
    return true;
}
constexpr bool isFeature(const VintraRecords2*)
{
    return false;
}

// The rest of a read after the index row: customer, vehicle, car model, visit and service row.
template <class Rec> void readRest(VintraRecords<Rec>& rec, bool refuseNonSk, bool& refused)
{
    int msg = 0;
    rec.customer.車両ID = rec.carId;
    Skr_Require(Kokyaku_Access(ModeRead, rec.customer, msg));
    rec.vehicle.車両ID = rec.carId;
    Skr_Require(Sharyo_Access(ModeRead, rec.vehicle, msg));
    if (refuseNonSk && rec.vehicle.検査 != 3) {
        refused = true;
        return;
    }
    Skr_ReadCarModel(rec.carId, rec.vehicle, rec.model);
    Kensa_Clear(rec.kensa, KensaSettings::current());
    rec.kensa.車両ID = rec.carId;
    rec.kensa.VisitSlot = uint8_t(rec.visitSlot);
    if (rec.visitSlot > 0)
        Skr_Require(Kensa_Access(ModeRead, rec.kensa, msg), {DbOk, DbNotFound});
    rec.service.車両ID = rec.carId;
    Skr_Require(JobRow<Rec>::access(ModeRead, rec.service, msg), {DbOk, DbNotFound});
    rec.opened = {rec.vehicle, rec.kensa, rec.service};
}

template <class Rec> bool scheduleRead(VintraRecords<Rec>& rec)
{
    const bool feature = isFeature(&rec);
    const QString title =
        feature ? QStringLiteral("サクレム(標準ヴィントラ版)") : QStringLiteral("サクレム(特殊ヴィントラ版)");
    bool refused = false;
    const bool ok = DbError_Catch(title, [&] {
        int msg = 0;
        rec.index.車両ID = rec.carId;
        Skr_Require(Index_Access(ModeRead, rec.index, msg));
        rec.inShop = true;
        rec.visitSlot = rec.index.入庫回数;
        readRest(rec, feature, refused);
    });
    AllDB_Close();
    if (ok && refused)
        Msg_Critical(QStringLiteral("サクレム車検が行われていません｡"), QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    return ok && !refused;
}

template <class Rec> bool followRead(VintraRecords<Rec>& rec)
{
    const QString title = isFeature(&rec) ? QStringLiteral("後日整備(標準ヴィントラ版)")
                                          : QStringLiteral("後日整備(特殊ヴィントラ版)");
    bool refused = false;
    const bool ok = DbError_Catch(title, [&] {
        int msg = 0;
        rec.index = IndexRec{};
        rec.index.車両ID = rec.carId;
        const DbResult r = Index_Access(ModeRead, rec.index, msg);
        Skr_Require(r, {DbOk, DbNotFound});
        rec.inShop = r == DbOk;
        rec.customer.車両ID = rec.carId;
        Skr_Require(Kokyaku_Access(ModeRead, rec.customer, msg));
        if (rec.inShop) {
            rec.visitSlot = rec.index.入庫回数;
        } else {
            std::array<double, 6> dates{};
            for (int i = 0; i < 6; ++i)
                dates[size_t(i)] = Vintra_Date(rec.customer.受付日[size_t(i)]).isValid()
                                       ? vb::toSerial(rec.customer.受付日[size_t(i)])
                                       : 0.0;
            rec.visitSlot = CountFilled5(dates);
        }
        readRest(rec, false, refused);
    });
    AllDB_Close();
    return ok;
}

// The measured values of the screen into the service row and, on a schedule screen, the visit.
void putVintraWear(VintraRecords1& rec, const VintraSave& s, bool intoVisit)
{
    const auto& v = s.wear.value;
    Service7y0Rec& r = rec.service;
    float* now[] = {&r.今回タイヤ残溝FL,           &r.今回タイヤ残溝FR,
                    &r.今回タイヤ残溝RL,           &r.今回タイヤ残溝RR,
                    &r.今回パッドライニング残厚FL, &r.今回パッドライニング残厚FR,
                    &r.今回パッドライニング残厚RL, &r.今回パッドライニング残厚RR};
    for (int i = 0; i < 8; ++i)
        *now[i] = vb::CSng(v[size_t(i)]);
    if (!intoVisit)
        return;
    // The visit keeps its values per axle side: front axle at 0/1, rear axle at 6/7.
    const int at[] = {0, 1, 6, 7};
    for (int i = 0; i < 4; ++i) {
        rec.kensa.タイヤ溝[size_t(at[i])] = vb::CSng(v[size_t(i)]);
        rec.kensa.パッド残り[size_t(at[i])] = vb::CSng(v[size_t(4 + i)]);
    }
}

void putVintraWear(VintraRecords2& rec, const VintraSave& s, bool intoVisit)
{
    const auto& v = s.wear.value;
    AftMenteRec& r = rec.service;
    float* now[] = {&r.今回タイヤ残溝F, &r.今回タイヤ残溝R,     &r.今回パッド残厚F,
                    &r.今回パッド残厚R, &r.今回ライニング残厚F, &r.今回ライニング残厚R};
    for (int i = 0; i < 6; ++i)
        *now[i] = vb::CSng(v[size_t(i)]);
    if (!intoVisit)
        return;
    KensaRec& k = rec.kensa;
    k.タイヤ溝[0] = k.タイヤ溝[1] = r.今回タイヤ残溝F;
    k.タイヤ溝[6] = k.タイヤ溝[7] = r.今回タイヤ残溝R;
    const bool pads = s.padMark != QStringLiteral("／"), linings = s.liningMark != QStringLiteral("／");
    if (!pads && !linings)
        return;
    const float front = pads ? r.今回パッド残厚F : r.今回ライニング残厚F;
    const float rear = linings ? r.今回ライニング残厚R : r.今回パッド残厚R;
    k.パッド残り[0] = k.パッド残り[1] = front;
    k.パッド残り[6] = k.パッド残り[7] = rear;
}

// The wear boxes as the screen fills them: the service row's values of the last save.
VintraWear wearShown(const Service7y0Rec& r)
{
    const float v[] = {r.今回タイヤ残溝FL,           r.今回タイヤ残溝FR,
                       r.今回タイヤ残溝RL,           r.今回タイヤ残溝RR,
                       r.今回パッドライニング残厚FL, r.今回パッドライニング残厚FR,
                       r.今回パッドライニング残厚RL, r.今回パッドライニング残厚RR};
    VintraWear w;
    for (int i = 0; i < 8; ++i)
        w.value[size_t(i)] = v[i];
    return w;
}
VintraWear wearShown(const AftMenteRec& r)
{
    const float v[] = {r.今回タイヤ残溝F, r.今回タイヤ残溝R,     r.今回パッド残厚F,
                       r.今回パッド残厚R, r.今回ライニング残厚F, r.今回ライニング残厚R};
    VintraWear w;
    for (int i = 0; i < 6; ++i)
        w.value[size_t(i)] = v[i];
    return w;
}

// The rows as the screen's boxes showed them where a box shows another column than the one it writes:
// the mileage box shows the last mileage and writes the visit's too; the wear boxes show the service row's
// values and a schedule screen writes them into the visit's inspection row. What they showed there is the
// screen's proposal: left alone, it is written where the row still stores what the screen opened on, and a
// value another workstation stored meanwhile stays (JobRow_SaveProposed).
template <class Rec> ShownForms<SharyoRec> vehicleShown(const VintraRecords<Rec>& rec)
{
    const int slot = rec.visitSlot;
    if (slot < 1 || slot > 5)
        return {};
    return {[slot](SharyoRec& v) { v.走行距離[size_t(slot)] = v.走行距離[0]; }};
}
template <class Rec> ShownForms<KensaRec> kensaShown(const VintraRecords<Rec>& rec, const VintraSave& s)
{
    if (s.followUp)
        return {};
    VintraSave shown = s;
    shown.wear = wearShown(rec.opened.service);
    return {[rec, shown](KensaRec& k) {
        VintraRecords<Rec> w = rec;
        w.kensa = k;
        putVintraWear(w, shown, true);
        k = w.kensa;
    }};
}

// The bits a save changes in the job's index row (read again inside the transaction).
int32_t progressOf(int32_t current, const VintraSave& s)
{
    uint32_t bits = uint32_t(current);
    if (!s.followUp && s.judgeBits != 0) {
        bits &= s.stage == 1 ? ~0xC0000000u : ~0x30000000u;
        bits |= s.judgeBits;
    }
    bits &= ~(print::prog1::DiagPrinted | print::prog1::DiagEntered);
    bits |= print::prog1::DiagEntered;
    return int32_t(bits);
}

template <class Rec> DbResult write(VintraRecords<Rec>& rec, const VintraSave& s, const QString& title)
{
    const bool touchesIndex = !s.followUp || rec.inShop;
    if (touchesIndex) {
        // The index row must still be there: its accessor tells why it is not.
        IndexRec probe;
        probe.車両ID = rec.carId;
        int show = -1;
        const DbResult r = Index_Access(ModeRead, probe, show);
        if (r != DbOk) {
            AllDB_Close();
            return r;
        }
    }
    VintraRecords<Rec> w = rec;
    w.vehicle.走行距離[0] = s.totalKm;
    if (w.visitSlot >= 1 && w.visitSlot <= 5)
        w.vehicle.走行距離[size_t(w.visitSlot)] = s.totalKm;
    w.service.使用条件 = uint8_t(s.driveCond < 0 ? 0 : s.driveCond);
    w.service.平均距離 = s.annualKm;
    w.service.最終実行日 = Vintra_Stored(s.today);
    const int slots = int(std::tuple_size_v<decltype(w.service.交換状態)>);
    for (int r = 0; r < s.targets.size() && r < slots; ++r) {
        const size_t i = size_t(r);
        if (!s.targets[r]) {
            w.service.前回点検日[i] = dao::zeroDate();
            w.service.交換予定日[i] = dao::zeroDate();
            w.service.前回点検距離[i] = 0;
            w.service.交換状態[i] = 255;
            continue;
        }
        const bool recompute = s.followUp ? (!w.inShop && s.convert) : (s.usageMode == 1 && s.printMode);
        if (recompute && w.service.交換状態[i] <= 5)
            w.service.交換状態[i] =
                Vintra_StateOfDates(w.service.前回点検日[i], w.service.交換予定日[i], s.years);
    }
    putVintraWear(w, s, !s.followUp);
    w.service.担当者 = s.staff;

    // LM7y0データ.mdb joins the transaction from its start, so its row commits with the others.
    std::shared_ptr<dao::Database> older;
    try {
        older = DaoWs().openDatabase(JobDb_Path(dbname::OlderFamily), OlderFamilyAlias);
    } catch (const dao::DaoError&) {
        older.reset();
    }
    const DbResult result = Writes_InTransactionQuiet(
        [&] {
            if (older)
                older->close(); // the accessor takes the attachment over
            if (touchesIndex) {
                IndexRec fresh;
                fresh.車両ID = w.carId;
                Write_Access([&](int& m) { return Index_Access(ModeRead, fresh, m); });
                fresh.進捗状況1 = progressOf(fresh.進捗状況1, s);
                Write_Access([&](int& m) { return Index_Access(ModeWrite, fresh, m); });
                w.index = fresh;
            }
            w.vehicle.車両ID = w.carId;
            w.vehicle = JobRow_SaveProposed(Row_AsShown(rec.opened.vehicle, {}),
                                            Row_AsShown(rec.opened.vehicle, vehicleShown(rec)), w.vehicle);
            // A vehicle without a visit has no inspection record to write.
            if (w.visitSlot >= 1) {
                w.kensa.車両ID = w.carId;
                w.kensa.VisitSlot = uint8_t(w.visitSlot);
                w.kensa = JobRow_SaveProposed(Row_AsShown(rec.opened.kensa, {}),
                                              Row_AsShown(rec.opened.kensa, kensaShown(rec, s)), w.kensa);
            }
            w.service.車両ID = w.carId;
            // The service row: the screen's own columns, each shown as stored.
            w.service = JobRow_Save(Row_AsShown(rec.opened.service, {}), w.service);
        },
        title);
    if (older && older->isOpen())
        older->close();
    AllDB_Close();
    if (result == DbOk) {
        rec = w;
        rec.opened = {w.vehicle, w.kensa, w.service};
    }
    return result;
}

} // namespace

bool Vintra_ScheduleRead(VintraRecords1& rec)
{
    return scheduleRead(rec);
}
bool Vintra_ScheduleRead(VintraRecords2& rec)
{
    return scheduleRead(rec);
}
bool Vintra_FollowRead(VintraRecords1& rec)
{
    return followRead(rec);
}
bool Vintra_FollowRead(VintraRecords2& rec)
{
    return followRead(rec);
}

uint8_t Vintra_StateOfDates(const QDateTime& checkDate, const QDateTime& nextDate, int years)
{
    const QDate from = Vintra_Date(checkDate), to = Vintra_Date(nextDate);
    const int m = from.isValid() && to.isValid() ? Vintra_MonthDiff(from, to) : 0;
    return m >= 12 * years ? 0 : m <= 0 ? 1 : 2;
}

DbResult Vintra_Write(VintraRecords1& rec, const VintraSave& save, const QString& title)
{
    return write(rec, save, title);
}
DbResult Vintra_Write(VintraRecords2& rec, const VintraSave& save, const QString& title)
{
    return write(rec, save, title);
}

} // namespace lm::service
