/*
 * Fills the certificate screen for one job and tells the caller whether it stays open or closes.
 * Hoteki_Load clears the state of the last opening, then runs fill, whose steps read the job's
 * records one after another into snap.s and show them in snap.f. The order matters: the visit
 * number from the index row picks the mileage slot, the vehicle row gives the keys of the car
 * model, and the body shape steers the kind class and the mileage boxes. Hooks add the screen's
 * own rules, and an unset hook is skipped. A record that cannot be read raises DbError, which
 * Hoteki_Load reports before closing.
 */
#include "certificate/screen/hoteki_load.h"
#include "certificate/screen/hoteki_records.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "certificate/screen/date_checks.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/final_date.h"
#include "certificate/screen/issue_number.h"
#include "certificate/screen/kind_state.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/ehoteki_samples.h"
#include "store/kensa_access.h"
#include "store/master_paths.h"
#include "vehicle/period_rules.h"

namespace lm::certificate
{
namespace
{

constexpr int32_t kIssued = 0x1000000;          // 進捗状況1: certificate issued
constexpr int32_t kRegistered = 0x4000000;      // 進捗状況1: certificate data registered
constexpr int32_t kInsuranceApplied = 0x800000; // 進捗状況1: insurance application printed
constexpr int32_t kEJibaiImported = 0x200;      // 進捗状況2: the e-JIBAI return was imported

QDate dateOf(const QDateTime& d)
{
    // An invalid date stands for an empty field, so the store's own no-date value is not passed
    // on.
    return isNoDate(d.date()) ? QDate() : d.date();
}

// A second (bracketed) value: a vehicle without one (0) shows an empty box, never a bracketed 0.
void setSecondNumber(NumberField& n, int32_t value)
{
    n.Value = value;
    n.Empty = value == 0;
}

bool hasDate(const DateField& d)
{
    return !isNoDate(d.Value);
}

// A list's text and the position of that text among its items (-1 when it is not one of them).
void setListText(ComboField& c, const QString& text)
{
    c.Text = text;
    c.ListIndex = int(c.Items.indexOf(text));
}

void selectItem(ComboField& c, int index)
{
    // A position outside the list clears both the choice and its text; AppKind_ItemOf relies on
    // this when it returns -1. The items must be in place before, which HotekiLoad_Prepare sees
    // to.
    c.ListIndex = index >= 0 && index < c.Items.size() ? index : -1;
    c.Text = c.ListIndex >= 0 ? c.Items[c.ListIndex] : QString();
}

void runRule(const std::function<void(HotekiSnapshot&)>& rule, HotekiSnapshot& snap)
{
    if (rule)
        rule(snap);
}

bool closes(const std::function<StepAnswer(HotekiSnapshot&)>& step, HotekiSnapshot& snap)
{
    return step && step(snap) == StepAnswer::Declined;
}

// An accessor's result that the opening does not accept: raised with the database and table it left.
void require(DbResult result, bool notFoundAccepted = false)
{
    if (result == DbOk || (notFoundAccepted && result == DbNotFound))
        return;
    throw DbError::fromResult(result, storeState().AccDbName, storeState().AccTblName);
}

// The kind's 申請日 switch in the screen's copy of the print switches.
int appDateFlag(const HotekiSnapshot& snap, int kind)
{
    return KindPrtFlag(snap.s, kind, kColFinalDate);
}

// Reads the job's row of one record (mode 0, no messages of the accessor's own) into a cleared record; a
// result the opening does not accept is raised.
template <class Rec, class Access>
DbResult readRow(Rec& rec, const QString& carId, Access access, bool notFoundAccepted = false)
{
    rec = Rec{};
    rec.車両ID = carId;
    int show = 0;
    const DbResult r = access(rec, show);
    require(r, notFoundAccepted);
    return r;
}

// ---- the steps of the filling -----------------------------------------------------------------------------

void readIndex(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    IndexRec& idx = snap.s.HtkIndex;
    readRow(idx, snap.s.EditCarId, [](IndexRec& r, int& show) { return Index_Access(ModeRead, r, show); });
    f.OrderNo = idx.受注番号;
    f.OrderNoTitle = set.OrderNoTitleShort;
    f.OrderNoVisible = set.OrderNoDigits != 0;
}

void readCustomer(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    KokyakuRec& k = snap.s.HtkKokyaku;
    readRow(k, snap.s.EditCarId, [](KokyakuRec& r, int& show) { return Kokyaku_Access(ModeRead, r, show); });
    f.imText1[2].Text = k.使用者;
    f.imText1[3].Text = k.使用者住所;
    // Any other setting leaves both boxes as they are. For a job already issued or registered,
    // storedKind replaces these values with the stored ones.
    if (set.RequesterSource == 0) {
        f.imText1[11].Text = k.依頼者;
        f.imText1[12].Text = k.依頼者住所;
    } else if (set.RequesterSource == 1) {
        f.imText1[11].Text = k.使用者;
        f.imText1[12].Text = k.使用者住所;
    }
}

// F車両: chassis number, expiry, use, the mileage of this visit and the ODO exchange.
void readVehicle(HotekiSnapshot& snap, const HotekiLoadHooks& hooks)
{
    HotekiFields& f = snap.f;
    SharyoRec& v = snap.s.HtkSharyo;
    readRow(v, snap.s.EditCarId, [](SharyoRec& r, int& show) { return Sharyo_Access(ModeRead, r, show); });
    f.imText1[1].Text = v.車台番号;
    f.imDate1[4].Value = dateOf(v.車検満了日);
    // The use's name and its code text, as the code list holds them.
    const auto use = CodeList_Entry(QStringLiteral("用途"), int(v.用途));
    f.imText1[4].Text = use ? use->name : QString();
    f.imText1[4].Tag = use ? use->codeText : QString();
    const int visit = snap.s.HtkIndex.入庫回数;
    // Visits use slots 1 to 5. On visit 3 the mileage comes from slot 3 and the previous one from
    // slot 2; on visit 6 the mileage is 0 but slot 5 still gives the previous one; on visit 1 the
    // previous one is 0.
    const bool slotOk = visit >= 1 && visit <= 5;
    f.imNumber2[0].Tag = QString::number(v.走行距離[0]);
    // Set before the leaving rule runs, because that rule derives the printed mileage from it.
    NumberField_Set(f.imNumber2[0], slotOk ? v.検査時走行距離[size_t(visit)] : 0);
    runRule(hooks.Mileage_Leave, snap);
    f.SSCheck2Tag = QString::number(slotOk ? v.ODOメーター交換[size_t(visit)] : 0);
    if (hooks.Odo_Click)
        hooks.Odo_Click(snap, f.SSCheck2Tag.toInt());
    snap.s.PrevInspMileage = visit >= 2 && visit <= 6 ? v.検査時走行距離[size_t(visit - 1)] : 0;
}

// F車種, or the car-model master when the job has no F車種 row.
void readCarModel(HotekiSnapshot& snap)
{
    HotekiState& s = snap.s;
    s.HtkShashu = ShashuRec{};
    s.HtkShashu.車両ID = s.EditCarId;
    int show = 0;
    const DbResult r = Shashu_Access(ModeRead, s.HtkShashu, show);
    s.ShashuFound = r == DbOk;
    if (r == DbOk) {
        ShashuRec_Sync(s.HtkCarModel, s.HtkShashu);
        return;
    }
    // A missing row is let through to the master lookup, and other failures are raised. The lookup
    // itself has no such allowance: a model missing there ends the opening.
    require(r == DbNotFound ? DbOk : r);
    // The F車種 row is missing: the model of the vehicle's car name in the master; the job's own values
    // (the third capacity, load and weight) count as 0.
    s.HtkShashu = ShashuRec{};
    s.HtkShashu.車両ID = s.EditCarId;
    s.LookupCarModel = CarModelRec{};
    s.LookupCarModel.車種コード = s.HtkSharyo.車種コード;
    s.LookupCarModel.型式指定 = s.HtkSharyo.型式指定;
    s.LookupCarModel.類別区分 = s.HtkSharyo.類別区分;
    show = 0;
    require(CarModel_Lookup(CarModelRead, s.LookupCarModel, show, s.HtkSharyo.車種DB));
    CarModelRec_Copy(s.HtkCarModel, s.LookupCarModel);
}

// 乗車定員, loads and weights: a capacity formula takes the wide box and closes the second capacity.
void showCapacity(HotekiSnapshot& snap)
{
    HotekiFields& f = snap.f;
    const CarModelRec& m = snap.s.HtkCarModel;
    const ShashuRec& own = snap.s.HtkShashu;
    // Any of these signs marks a formula. The text 2/5 is shown as it stands in the wide box with
    // the second capacity closed, while a plain capacity of 5 is shown from 定員1.
    const bool formula = m.定員文字.contains(u'/') || m.定員文字.contains(u'+') || m.定員文字.contains(u'.');
    f.CapacityWide = formula;
    f.ImNumber1[2].Enabled = !formula;
    // A capacity the master does not hold shows empty, as the other unknown values; storing keeps it.
    f.ImText5.Text = formula                                          ? m.定員文字
                     : CarModel_ValueKnown(m.定員1, kCapacityUnknown) ? QString::number(m.定員1)
                                                                      : QString();
    setSecondNumber(f.ImNumber1[2], m.定員2);
    NumberField_Set(f.ImNumber1[3], m.積載量1);
    setSecondNumber(f.ImNumber1[4], m.積載量2);
    NumberField_Set(f.ImNumber1[5], m.総重量1);
    setSecondNumber(f.ImNumber1[6], m.総重量2);
    f.imText1[0].Text = m.型式;
    // The third values come from the job's own row, not from the model, so they are 0 and show
    // empty when that row was missing.
    setSecondNumber(f.ImNumber1[7], own.定員3);
    setSecondNumber(f.ImNumber1[8], own.積載量3);
    setSecondNumber(f.ImNumber1[9], own.総重量3);
}

// The body shape's number in the shape list and whether it is a dump truck; the weighing-box check box.
void showBodyShape(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    s.IsDumpTruck = false;
    const QString kind = QStringLiteral("車体形状");
    const auto entry = CodeList_Entry(kind, int(s.HtkCarModel.形状コード));
    // Stays 0 when the shape code is not in the list, so the tests for shapes 1, 2 and 3 elsewhere
    // all fail.
    s.BodyShapeNo = 0;
    if (entry) {
        QVariant code;
        CodeText_Cut(kind, entry->codeText, CodeList_WorkCodeDigits(), code, s.BodyShapeNo);
        // Widening first lets a name written in half-width kana match as well.
        s.IsDumpTruck = vb::StrConv(entry->name, vb::vbWide).contains(QStringLiteral("ダンプ"));
    }
    if (set.WeighMeterFrame == 1)
        f.SSCheck1[3].Value =
            WeighBox_Ticked(s.IsDumpTruck, s.HtkCarModel.総重量1, s.HtkCarModel.総重量2) ? 1 : 0;
    else
        f.SSCheck1[3].Enabled = false;
}

void showMileageControls(HotekiSnapshot& snap)
{
    HotekiFields& f = snap.f;
    if (snap.s.BodyShapeNo == 1) {
        // No odometer: the mileages, the unit and the ODO exchange are closed.
        f.imNumber2[0].Enabled = false;
        f.imNumber2[1].Enabled = false;
        f.Label1Enabled[47] = f.Label1Enabled[48] = false;
        f.LvChoice1Enabled = false;
        f.SSCheck2.Enabled = false;
        return;
    }
    f.LvChoice1 = QStringLiteral("1");
    f.LvChoice1Enabled = snap.s.DistanceUnitCircle != 0;
}

// "有効期間の残日数を自動算出" follows the kind's 申請日 switch.
void presetAutoRemain(HotekiSnapshot& snap, int kind)
{
    const int value = appDateFlag(snap, kind) == 1 ? 1 : 0;
    snap.f.SSCheck1[0].Value = value;
    if (kind >= 0 && kind < 7)
        snap.s.AutoRemainByKind[size_t(kind)] = value;
}

void storedKind(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    const HokenRec& h = s.HtkHoken;
    const bool noPlates = s.CurChukoShinki != 0;
    selectItem(f.CSComboBox1[0], AppKind_ItemOf(h.継中構区分, noPlates));
    // AppKind must be set before the lines below, which use it to look up the kind's print switch
    // and its place in the per-kind arrays.
    AppKind_Set(s, h.継中構区分);
    // Stored classes 0 to 9 are list positions; anything higher, such as 12, becomes 10, その他. With
    // the e-JIBAI link on, the class derived in fill stays.
    if (set.EJibaiLink == 0)
        selectItem(f.CSComboBox1[4], h.車種 > 9 ? 10 : h.車種);
    f.imDate1[2].Value = dateOf(h.保険期間自);
    f.imText1[11].Text = Hoteki_ShownRequester(h.整備依頼者名);
    f.imText1[12].Text = h.整備依頼者住所;
    presetAutoRemain(snap, s.AppKind);
    if (appDateFlag(snap, s.AppKind) == 1) {
        f.SSCheck1[1].Value = h.残日数;
        if (s.AppKind < 7)
            s.Under15ByKind[size_t(s.AppKind)] = h.残日数;
    }
    f.SSCheck1[2].Value = h.標章;
    if (s.AppKind < 7)
        s.StickerByKind[size_t(s.AppKind)] = h.標章;
}

void newKind(HotekiSnapshot& snap, const HotekiSettings& set, const HotekiLoadHooks& hooks)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    const bool noPlates = s.CurChukoShinki != 0;
    selectItem(f.CSComboBox1[0], 0);
    AppKind_Set(s, kKeizoku);
    const IndexRec& idx = s.HtkIndex;
    if ((idx.進捗状況1 & kInsuranceApplied) != 0 || (idx.進捗状況2 & kEJibaiImported) != 0) {
        // The insurance was applied for (or imported): its start follows from the current expiry.
        if (noPlates) {
            f.imDate1[2].Value = f.imDate1[6].Value;
        } else if (!hasDate(f.imDate1[2]) && hasDate(f.imDate1[6])) {
            // A start date already there is kept. With the date in box 6 at 10 April 2026 and a
            // term of 2 years, the start becomes 10 April 2024, and the flag makes fill ask the
            // user to confirm it.
            const int years =
                InsuranceStart_Years(s.HtkSharyo.記録簿, dateOf(s.HtkSharyo.初度登録), f.imDate1[4].Value);
            f.imDate1[2].Value = f.imDate1[6].Value.addYears(-years);
            s.InsuranceStartDerived = true;
        }
    } else if ((s.HtkKokyaku.進捗状況1 & 0x5800000) != 0 || (s.HtkKokyaku.進捗状況2 & kEJibaiImported) != 0) {
        // The mask 0x5800000 in the test above is kIssued, kRegistered and kInsuranceApplied
        // together, here looked up in the customer row instead of the index row.
        f.imDate1[2].Value = dateOf(s.HtkHoken.保険期間自);
        if (set.InsuranceEndAuto == 1 || (idx.進捗状況1 & kRegistered) != 0)
            runRule(hooks.InsuranceEnd_Set, snap);
    }
    presetAutoRemain(snap, 0);
    f.SSCheck1[2].Value = noPlates ? 0 : (set.StickerPrint == 1 ? 1 : 0);
    s.StickerByKind[0] = f.SSCheck1[2].Value;
}

// F保険: dates, insurance rows and the application kind. A job without a row keeps the fields as they are.
void readInsurance(HotekiSnapshot& snap, const HotekiSettings& set, const HotekiLoadHooks& hooks)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    HokenRec& h = s.HtkHoken;
    const auto access = [](HokenRec& r, int& show) { return Hoken_Access(ModeRead, r, show); };
    if (readRow(h, s.EditCarId, access, true) == DbNotFound)
        return;
    const QDate today = env::today();
    f.imDate1[1].Value = InspectionDate_Initial(dateOf(h.完成検査日), today);
    if (set.IssueDateIsInspection == 1)
        f.imDate1[0].Value = f.imDate1[1].Value;
    if (set.InsuranceEndAuto == 1 || (s.HtkIndex.進捗状況1 & kRegistered) != 0)
        f.imDate1[3].Value = dateOf(h.保険期間至);
    const QDate sticker = dateOf(h.標章発行日);
    // With no stored sticker date the field takes today. Otherwise it ends as the issue date:
    // stored 1 May with issue date 10 May gives 10 May, and an equal date is simply kept. The
    // issue date must therefore be settled above.
    f.imDate1[8].Value =
        isNoDate(sticker) ? today : (sticker != f.imDate1[0].Value ? f.imDate1[0].Value : sticker);
    if (set.StickerDateIsInspection == 1)
        f.imDate1[8].Value = f.imDate1[1].Value;
    f.imDate1[7].Value = dateOf(h.最終申請日);
    f.imDate1[5].Value = dateOf(h.車検満了日);
    // Once the current expiry has passed, the stored new expiry is replaced by one counted from
    // today. An expiry that falls on today has not passed yet.
    if (hasDate(f.imDate1[4]) && f.imDate1[4].Value < today)
        f.imDate1[5].Value = Inspection_ValidFromToday(s.HtkSharyo.記録簿, s.HtkCarModel.・種別, today);
    f.imDate1[6].Value = dateOf(h.保険期間自控);
    const std::array<const QString*, 3> certNo{&h.証明書番号1, &h.証明書番号2, &h.証明書番号3};
    const std::array<const QString*, 3> holder{&h.保険契約者1, &h.保険契約者2, &h.保険契約者3};
    const std::array<const QString*, 3> insurer{&h.保険会社名1, &h.保険会社名2, &h.保険会社名3};
    for (size_t n = 0; n < 3; ++n) {
        f.Ins[n].CertNo = *certNo[n];
        f.Ins[n].Holder = *holder[n];
        // An empty stored name is skipped, so the row and its list keep what they had. Row n
        // belongs to list n + 1, because list 0 holds the application kinds.
        if (!insurer[n]->isEmpty()) {
            f.Ins[n].Insurer = *insurer[n];
            setListText(f.CSComboBox1[n + 1], *insurer[n]);
        }
    }
    if ((s.HtkIndex.進捗状況1 & (kIssued | kRegistered)) != 0)
        storedKind(snap, set);
    else
        newKind(snap, set, hooks);
}

// F検査 of this visit: the inspectors' names (full width) and the line that shows them.
void readInspection(HotekiSnapshot& snap)
{
    HotekiState& s = snap.s;
    s.HtkKensa = KensaRec{};
    s.HtkKensa.車両ID = s.EditCarId;
    s.HtkKensa.VisitSlot = s.HtkIndex.入庫回数;
    int show = 0;
    // Unlike the insurance and certificate rows, the inspection row must exist: not found is an
    // error here and ends the opening.
    require(Kensa_Access(ModeRead, s.HtkKensa, show));
    const std::array<QString, 3> names{s.HtkKensa.検査員氏名1, s.HtkKensa.検査員氏名2,
                                       s.HtkKensa.検査員氏名3};
    QString line;
    for (size_t n = 0; n < 3; ++n) {
        s.InspectorInfo[n] = vb::StrConv(names[n], vb::vbWide);
        s.InspectorTable[n][0] = s.InspectorInfo[n];
        if (n == 0)
            line = s.InspectorInfo[0];
        else if (!s.InspectorInfo[n].isEmpty())
            line += QStringLiteral("、") + s.InspectorInfo[n];
    }
    snap.f.InspectorsText = line.replace(QStringLiteral("　"), QStringLiteral(" "));
}

void readCertificate(HotekiSnapshot& snap)
{
    HotekiState& s = snap.s;
    readRow(
        s.HtkHoteki, s.EditCarId, [](HotekiRec& r, int& show) { return Hoteki_Access(ModeRead, r, show); },
        true);
}

// Application route, weighing check, the insurance rows' paper or electronic choices and the unit.
void showCertificate(HotekiSnapshot& snap, const HotekiLoadHooks& hooks)
{
    HotekiFields& f = snap.f;
    const HotekiRec& c = snap.s.HtkHoteki;
    // Up to the year 2018 a light vehicle takes option 1 regardless of what is stored. Otherwise
    // stored 1 becomes option 0, stored 2 becomes option 1, and anything else leaves no route
    // chosen.
    if (snap.s.HtkCarModel.・種別 == ShubetsuLight && env::today().year() <= 2018)
        f.SSOption1 = 1;
    else
        f.SSOption1 = c.申請種別 == 1 ? 0 : (c.申請種別 == 2 ? 1 : -1);
    f.SSCheck4[1].Value = c.自重計確認;
    const std::array<int16_t, 3> paperOrE{c.自賠責紙電子1, c.自賠責紙電子2, c.自賠責紙電子3};
    for (int row = 1; row <= 3; ++row) {
        // The field counts from 1: stored 0 becomes "1", stored 1 becomes "2", and other values
        // give an empty text. It is set before the leaving rule for the row runs.
        const int v = paperOrE[size_t(row - 1)];
        // Stored as the choice's position (0 電子, 1 紙, -1 none).
        f.Ins[size_t(row - 1)].PaperOrE = v == 0 || v == 1 ? QString::number(v + 1) : QString();
        if (hooks.LvChoice2_Leave)
            hooks.LvChoice2_Leave(snap, row);
    }
    // The store writes the unit's position times two (km 0, mile 2, none -2).
    const int unit = c.距離計単位 / 2;
    // Halving undoes the factor: 0 gives "1", 2 gives "2" and -2 gives no choice.
    f.LvChoice1 = unit == 0 ? QStringLiteral("1") : (unit == 1 ? QStringLiteral("2") : QString());
}

void keepOpenedTexts(HotekiSnapshot& snap)
{
    const HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    s.OpenedUserName = f.imText1[2].Text;
    s.OpenedRequesterName = f.imText1[11].Text;
    s.OpenedUserAddress = f.imText1[3].Text;
    s.OpenedRequesterAddress = f.imText1[12].Text;
    for (size_t n = 0; n < 3; ++n)
        s.OpenedHolderName[n] = f.Ins[n].Holder;
}

// The third capacity, load and weight of a tractor: the small boxes show over the lower boxes.
void showThreeTier(HotekiSnapshot& snap)
{
    const ShashuRec& own = snap.s.HtkShashu;
    // 車両重量2 takes part in the sum although it has no box of its own here, so the boxes can appear
    // with all three empty.
    const bool threeTier =
        own.定員3 + own.積載量3 + own.車両重量2 + own.総重量3 > 0 && snap.s.BodyShapeNo == 3;
    snap.f.ThreeTier = threeTier;
    for (int i = 7; i <= 9; ++i)
        snap.f.ImNumber1[size_t(i)].Visible = threeTier;
}

ScreenOutcome<HotekiControl> closeScreen()
{
    // Each way out of the opening closes the databases: refusals and errors here, success at the
    // end of fill.
    AllDB_Close();
    return ScreenOutcome<HotekiControl>::close();
}

// Steps from the job's index row to the end; a DbError leaves them.
ScreenOutcome<HotekiControl> fill(HotekiSnapshot& snap, const HotekiSettings& set,
                                  const HotekiLoadHooks& hooks)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    readIndex(snap, set);
    readCustomer(snap, set);
    readVehicle(snap, hooks);
    readCarModel(snap);
    showCapacity(snap);
    showBodyShape(snap, set);
    // Needs the body shape found just before. readInsurance may overwrite the class with the
    // stored one, so this has to come first.
    selectItem(f.CSComboBox1[4], KindClass_Derive(s.HtkCarModel.・種別, s.HtkSharyo.用途, s.BodyShapeNo));
    showMileageControls(snap);
    readInsurance(snap, set, hooks);
    // The dates the per-kind boxes govern are open only while their box is ticked: a final date the
    // certificate does not print is neither asked for nor checked.
    KindDates_Follow(f);
    readInspection(snap);
    if (set.EHotekiOperation == 2 && vb::Trim(f.InspectorsText).isEmpty() &&
        closes(hooks.Inspector_Warn, snap))
        return closeScreen();
    // Here the hook returns a message-box answer, and 7 (No) closes the screen. A test print skips
    // the check.
    if (set.TestPrint == 0 && hooks.Measure_Check && hooks.Measure_Check(snap) == 7)
        return closeScreen();
    f.SSCommand1[3].Visible = false;
    f.SSCommand1[7].Visible = set.OssLinkKind > 0;
    // 編集 belongs to an electronic certificate opened locked; the electronic state shows it.
    f.SSCommand1[6].Visible = false;
    readCertificate(snap);
    if (set.EHotekiOperation == 2 && closes(hooks.Permissions_Check, snap))
        return closeScreen();
    showCertificate(snap, hooks);
    // The electronic certificate is offered only where its steps say so; until then it stays off.
    const bool approvals = set.EHotekiOperation == 2 && hooks.Approvals_Restore;
    // The hook runs only in electronic mode 2. Any result but Done, like a missing hook, clears
    // the electronic box and locks it.
    if (!approvals || hooks.Approvals_Restore(snap) != StepAnswer::Done) {
        s.ElectronicAllowed = false;
        f.SSCheck4[0].Value = 0;
        f.SSCheck4[0].Enabled = false;
    }
    if (!IssueNo_Propose(snap, set))
        return closeScreen();
    // The value equals kInsuranceApplied but is tested in 進捗状況2, so it is another flag.
    if ((s.HtkIndex.進捗状況2 & 0x800000) != 0 && set.TestPrint == 0 &&
        closes(hooks.StoredElectronic_Show, snap))
        return closeScreen();
    keepOpenedTexts(snap);
    // A start date worked out by newKind is put to the user: No moves the focus to it, any other
    // answer goes on to the first missing entry as usual.
    if (s.InsuranceStartDerived) {
        int buttons = 0;
        if (Msg_Question(QStringLiteral("保険期間の始期を自動算出しました。日付は正しいですか？"),
                         kHotekiTitle, buttons) == AnsNo)
            s.Request.focus = HotekiField{HotekiControl::imDate1, 2};
        else
            runRule(hooks.Focus_FirstMissing, snap);
    } else {
        runRule(hooks.Focus_FirstMissing, snap);
    }
    f.InsRowPanel = {6, 7, 8};
    showThreeTier(snap);
    // Cleared before the rules below, because the final-date methods hold back their weekend
    // notice while it is set.
    s.FirstActivate = false;
    if (hooks.KindClass_Select)
        hooks.KindClass_Select(snap, set);
    const auto& finalDate = set.FinalDateMethod != 0 ? hooks.FinalDate_CalcByPlan : hooks.FinalDate_Calc;
    if (f.SSCheck1[0].Value == 1 && finalDate)
        finalDate(snap, set);
    // Comes after the date rule, which may have unticked this box; the preset has the last word.
    if (appDateFlag(snap, s.AppKind) == 1 && set.Under15Preset == 1)
        f.SSCheck1[1].Value = 1;
    Hoteki_KeepOpened(snap);
    AllDB_Close();
    return ScreenOutcome<HotekiControl>::stay();
}

} // namespace

// The result is a position in KindClass_Items. Kind 1 with use 0 gives 5 (小型乗用), or 9 (二輪) when
// the body shape is 2; kind 0 with use 6 matches nothing and ends at 10 (その他). Use 2 is tested
// first because it overrides the kind.
int KindClass_Derive(int shubetsu, int useCode, int bodyShapeNo)
{
    if (useCode == 2)
        return 1; // 普通乗合, whatever the kind
    switch (shubetsu) {
    case 0:
        if (useCode == 1)
            return 0;
        if (useCode == 0)
            return bodyShapeNo == 2 ? 9 : 2;
        if (useCode == 3)
            return 3;
        break;
    case 1:
        if (useCode == 1)
            return 4;
        if (useCode == 0)
            return bodyShapeNo == 2 ? 9 : 5;
        if (useCode == 3)
            return 6;
        if (useCode == 6)
            return 9;
        break;
    case 2:
        return 8;
    case 3:
        return 7;
    default:
        break;
    }
    return 10;
}

QDate InspectionDate_Initial(const QDate& stored, const QDate& today)
{
    // The month difference counts calendar months crossed, not full months: 1 March to 30 April is
    // 1 and keeps the stored date, 31 March to 1 May is 2 and gives today. A stored date in the
    // future gives no positive count above 1 and is kept.
    if (isNoDate(stored) || vb::DateDiff(QStringLiteral("m"), vb::toSerial(stored), vb::toSerial(today)) > 1)
        return today;
    return stored;
}

int InsuranceStart_Years(int recordBookKind, const QDate& firstRegistration, const QDate& currentExpiry)
{
    switch (recordBookKind) {
    case 1:
    case 2:
    case 4:
        return 1;
    case 0:
    case 3: {
        if (isNoDate(firstRegistration) || isNoDate(currentExpiry))
            return 2;
        const int64_t months =
            vb::DateDiff(QStringLiteral("m"), vb::toSerial(firstRegistration), vb::toSerial(currentExpiry));
        // A first term of three years shows as 35 or 36 crossed months: registered 1 April 2021
        // with expiry 31 March 2024 gives 35, registered 15 April 2021 with expiry 14 April 2024
        // gives 36. Other distances count as two years.
        return months == 35 || months == 36 ? 3 : 2;
    }
    default:
        return 2;
    }
}

bool WeighBox_Ticked(bool isDumpTruck, int32_t grossWeight1, int32_t grossWeight2)
{
    return isDumpTruck && (grossWeight1 >= 8000 || grossWeight2 >= 8000);
}

QStringList AppKind_Items(bool noPlates)
{
    if (noPlates)
        return {QStringLiteral("新規検査（現車提示省略）"), QStringLiteral("新規検査（現車持ち込み）"),
                QStringLiteral("予備検査（現車提示省略）"), QStringLiteral("予備検査（現車持ち込み）")};
    return {QStringLiteral("継続検査"), QStringLiteral("限定保安基準適合証"), QStringLiteral("構造変更検査")};
}

int AppKind_ItemOf(int appKind, bool noPlates)
{
    // Kinds 1 to 4 stand at positions 0 to 3 of the no-plates list, so the order in AppKind_Items
    // must stay as it is. A kind that the list does not offer gives -1, which selectItem shows as
    // no choice.
    if (noPlates)
        return appKind >= 1 && appKind <= 4 ? appKind - 1 : -1;
    switch (appKind) {
    case kKeizoku:
        return 0;
    case kGentei:
        return 1;
    case kKozoHenko:
        return 2;
    default:
        return -1;
    }
}

// The number in each text repeats its position, and KindClass_Derive and the stored 車種 depend on
// that position, so entries cannot be reordered or inserted between.
QStringList KindClass_Items()
{
    return {QStringLiteral("0;普通貨物"), QStringLiteral("1;普通乗合"), QStringLiteral("2;普通乗用"),
            QStringLiteral("3;普通特種"), QStringLiteral("4;小型貨物"), QStringLiteral("5;小型乗用"),
            QStringLiteral("6;小型特種"), QStringLiteral("7;大型特殊"), QStringLiteral("8;軽"),
            QStringLiteral("9;二輪"),     QStringLiteral("10;その他")};
}

void Insurers_Run(const std::function<void(dao::Database&, const QString& table)>& work)
{
    const QString source = QStringLiteral("各種ﾏｽﾀｰ");
    const QString table = QStringLiteral("M損保");
    MasterOpen how;
    how.path = Master_FilePath(QStringLiteral("各種マスター.mdb"));
    how.dbName = source;
    how.readOnly = true;
    how.reportAbandonedWait = true;
    int show = 0;
    const DbResult r = Master_Run(how, table, show, [&](dao::Database& db, MasterCall&) {
        work(db, table);
        return DbOk;
    });
    // Not opened and locked are passed on as they are; any other failure is raised as a table
    // error.
    if (r != DbOk)
        throw DbError::fromResult(r == DbNotOpened || r == DbLocked ? r : DbTableError, source, table);
}

QStringList Insurers_Read()
{
    QStringList names;
    Insurers_Run([&](dao::Database& db, const QString& table) {
        dao::Recordset rs = db.openRecordset(table, dao::dbReadOnly, {}, QStringLiteral("優先度"));
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant name = rs.value(QStringLiteral("損保会社名"));
            if (!name.isNull())
                names << name.toString();
        }
    });
    return names;
}

namespace
{

// The car model's own value behind number field `index` (0 for the fields it does not fill).
int32_t modelValue(const CarModelRec& m, size_t index)
{
    switch (index) {
    case 2:
        return m.定員2;
    case 3:
        return m.積載量1;
    case 4:
        return m.積載量2;
    case 5:
        return m.総重量1;
    case 6:
        return m.総重量2;
    default:
        return 0;
    }
}

bool unknownValue(int32_t value, int32_t model, int32_t marker)
{
    // Unknown in two ways: the value is the marker itself, or it is 0 while the car model holds
    // the marker, as when an unknown capacity was shown as an empty box. With a known model value,
    // 0 is taken as a real 0.
    return !CarModel_ValueKnown(value, marker) || (value == 0 && !CarModel_ValueKnown(model, marker));
}

} // namespace

std::optional<int32_t> Hoteki_UnknownMarker(size_t index)
{
    if (index == 2)
        return kCapacityUnknown;
    if (index == 3 || index == 4)
        return kLoadUnknown;
    if (index == 5 || index == 6)
        return kGrossWeightUnknown;
    // Fields outside 2 to 6 have no marker, so Hoteki_ValueUnknown answers false for them before
    // the marker is read.
    return std::nullopt;
}

bool Hoteki_ValueUnknown(const HotekiSnapshot& snap, size_t index)
{
    const std::optional<int32_t> marker = Hoteki_UnknownMarker(index);
    return marker &&
           unknownValue(snap.f.ImNumber1[index].Value, modelValue(snap.s.HtkCarModel, index), *marker);
}

bool Hoteki_SeatsUnknown(const HotekiSnapshot& snap)
{
    const QString& typed = snap.f.ImText5.Text;
    // A formula is never unknown. Text that gives no number counts as 0 and is then judged by the
    // model's capacity.
    if (Text_HasAnyChar(typed, QStringLiteral("/+.")))
        return false;
    return unknownValue(vb::ValInt(typed).value_or(0), snap.s.HtkCarModel.定員1, kCapacityUnknown);
}

int32_t Hoteki_KnownValue(const HotekiSnapshot& snap, size_t index)
{
    // Callers get 0 in place of an unknown value, so the marker number does not reach them as a
    // figure.
    return Hoteki_ValueUnknown(snap, index) ? 0 : snap.f.ImNumber1[index].Value;
}

// Has to run before fill: the lists filled here are what selectItem picks from, and the print
// switches loaded here decide the presets for each kind. CurChukoShinki and EditCarId are read,
// not reset, so the caller must have set them.
void HotekiLoad_Prepare(HotekiSnapshot& snap, const HotekiSettings& set, const QStringList& insurers)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    runState().WorkAbort = false;
    s.WorkAbort = 0;
    s.AbortHeld = 0;
    s.DateFieldActive = 0;
    s.RegisterShown = 0;
    s.CountUpAsked = 0;
    s.StickerPrinted = 0;
    s.RegisterOnUnload = 0;
    s.MinimizeToRegister = 0;
    s.AutoRemainByKind = {};
    s.Under15ByKind = {};
    s.StickerByKind = {};
    s.Request.focus.reset();
    PrtFlags_Reload(s, set);
    f.CSComboBox1[0].Items = AppKind_Items(s.CurChukoShinki != 0);
    f.CSComboBox1[4].Items = KindClass_Items();
    f.CarIdDisp = s.EditCarId;
    f.DesignationNo = set.DesignationNo;
    f.WorkshopLines = set.Company;
    f.imDate1[0].Value = env::today();
    if (set.hokkaido()) {
        f.IssueNoFormat = QStringLiteral("#00000");
    } else {
        f.imText1[12].Enabled = false;
    }
    // Each insurer list ends with an empty item: no insurer.
    for (int n = 1; n <= 3; ++n)
        f.CSComboBox1[size_t(n)].Items = insurers + QStringList{QString()};
}

ScreenOutcome<HotekiControl> Hoteki_Load(HotekiSnapshot& snap, const HotekiSettings& set,
                                         const HotekiLoadHooks& hooks)
{
    // The import comes before the records are read, so fill sees the rows as the import left them.
    if (set.EJibaiLink != 0 && closes(hooks.EJibai_Import, snap))
        return closeScreen();
    try {
        HotekiLoad_Prepare(snap, set, Insurers_Read());
        return fill(snap, set, hooks);
    } catch (const DbError& e) {
        e.raise();
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, storeState().AccDbName);
    }
    DbError_Report(kHotekiTitle);
    // Carries the run-wide abort flag, as it stands after the report, into the screen's own state.
    snap.s.WorkAbort = runState().WorkAbort ? kTrue : 0;
    return closeScreen();
}

void HotekiLoad_TellMissingSamples(const QString& dbFolder)
{
    // The message comes once per program run. While the samples are present the flag stays unset,
    // so each call checks the folder again.
    if (runState().SamplePersonsTold || !settings::EHotekiSamples_Missing(dbFolder))
        return;
    runState().SamplePersonsTold = true;
    Msg_Exclamation(settings::EHotekiSamples_MissingMessage(), QStringLiteral("電子保適"));
}

} // namespace lm::certificate
