/*
 * Turns the fields of the certificate screen into the job's records: customer, car model, vehicle,
 * insurance, certificate and inspection. HotekiRecords_Fill writes the first five into the
 * snapshot's state, while the inspection record is filled by its own call on a record the caller
 * passes in. Hoteki_RecordsFromScreen runs the same filling on a copy, so Hoteki_ShownRows can
 * tell what the screen would store and leave the job's own records as they are. Hoteki_KeepOpened
 * keeps both results side by side.
 */
#include "certificate/screen/hoteki_records.h"

#include "base/text_helpers.h"
#include "certificate/screen/entry_rules.h"
#include "jobs/intake/record_values.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/sysinit_settings.h"
#include "store/car_model_master.h"
#include "vehicle/capacity.h"

namespace lm::certificate
{

using intake::HasStep;
using intake::StoredDate;

namespace
{

// The insurance row in place 1-3 (the panels may have been moved).
const InsuranceRow& insuranceAt(const HotekiFields& f, int place)
{
    // Places count from 0 here. Panels 6, 7 and 8 stand for rows 0, 1 and 2 of Ins; another panel
    // number is clamped to the nearest row, so 0 reads row 0.
    const int panel = f.InsRowPanel[size_t(place)];
    return f.Ins[size_t(qBound(0, panel - 6, 2))];
}

// A paper-or-electronic choice as stored: its position (0 電子, 1 紙), -1 for none.
int16_t choiceValue(const QString& choice)
{
    // The text's leading number counts from 1: 1 is stored as 0 and 2 as 1. A text that yields no
    // number ends at -1, like an empty one.
    return choice.isEmpty() ? int16_t(-1) : int16_t(vb::ValInt(choice).value_or(0) - 1);
}

void fillCustomer(HotekiSnapshot& snap)
{
    KokyakuRec& k = snap.s.HtkKokyaku;
    k.車両ID = snap.s.HtkCarId;
    k.使用者 = snap.f.imText1[2].Text;
    k.使用者住所 = snap.f.imText1[3].Text;
}

void fillCarModel(HotekiSnapshot& snap)
{
    const HotekiFields& f = snap.f;
    ShashuRec& m = snap.s.HtkShashu;
    m.車両ID = snap.s.HtkCarId;
    m.型式 = f.imText1[0].Text;
    const CapacityResult capacity = Capacity_Evaluate(f.ImText5.Text);
    // Left empty over a capacity the master does not hold: the value loaded is stored back.
    const int16_t loaded = snap.s.HtkCarModel.定員1;
    const bool keepLoaded =
        vb::Trim(f.ImText5.Text).isEmpty() && !CarModel_ValueKnown(loaded, kCapacityUnknown);
    m.定員1 = keepLoaded ? loaded : int16_t(capacity.value);
    // A capacity typed as a formula, such as 2+3, keeps its text and clears the second capacity; a
    // plain number does the reverse, so the two are not stored together.
    if (Text_HasAnyChar(f.ImText5.Text, QStringLiteral("/+."))) {
        m.定員2 = 0;
        m.定員文字 = f.ImText5.Text;
    } else {
        m.定員2 = int16_t(f.ImNumber1[2].Value);
        m.定員文字.clear();
    }
    m.積載量1 = f.ImNumber1[3].Value;
    m.積載量2 = f.ImNumber1[4].Value;
    m.総重量1 = f.ImNumber1[5].Value;
    m.総重量2 = f.ImNumber1[6].Value;
    m.定員3 = int16_t(f.ImNumber1[7].Value);
    m.積載量3 = f.ImNumber1[8].Value;
    m.総重量3 = f.ImNumber1[9].Value;
}

// Slot 0: the visit is unknown, its mileage and odometer flag are left as they are.
void fillVehicle(HotekiSnapshot& snap, int slot)
{
    const HotekiFields& f = snap.f;
    SharyoRec& v = snap.s.HtkSharyo;
    v.車両ID = snap.s.HtkCarId;
    v.車台番号 = f.imText1[1].Text;
    v.用途 = vb::ValByte(f.imText1[4].Tag.left(5)).value_or(0);
    v.車検満了日 = StoredDate(f.imDate1[4].Value);
    v.適合証交付番号 = f.ImNumber1[0].Value;
    v.適合証交付日 = StoredDate(f.imDate1[0].Value);
    v.標章交付有無 = uint8_t(f.SSCheck1[2].Value);
    v.標章交付日 = StoredDate(f.imDate1[8].Value);
    // Slot 0 must not reach the arrays, since it would write to their element 0.
    if (slot != 0) {
        v.検査時走行距離[size_t(slot)] = f.imNumber2[0].Value;
        v.ODOメーター交換[size_t(slot)] = f.SSCheck2.Value != 0 ? 1 : 0;
    }
    // The date counts here only while its check is on; the insurance record takes the same field
    // regardless of the check.
    v.最終検査申請日 = Hoteki_ConditionalFinalDate(f);
    v.電子保適 = uint8_t(f.SSCheck4[0].Value);
}

void fillInsurance(HotekiSnapshot& snap, int countRow)
{
    const HotekiFields& f = snap.f;
    HokenRec& h = snap.s.HtkHoken;
    h.車両ID = snap.s.HtkCarId;
    h.継中構区分 = uint8_t(snap.s.CertKind);
    h.車種 = int16_t(countRow);
    h.残日数 = uint8_t(f.SSCheck1[1].Value);
    h.標章 = uint8_t(f.SSCheck1[2].Value);
    h.車台番号 = f.imText1[1].Text;
    h.整備依頼者名 = f.imText1[11].Text;
    h.整備依頼者住所 = f.imText1[12].Text;
    h.完成検査日 = StoredDate(f.imDate1[1].Value);
    h.保険期間自 = StoredDate(f.imDate1[2].Value);
    h.保険期間至 = StoredDate(f.imDate1[3].Value);
    h.車検満了日 = StoredDate(f.imDate1[5].Value);
    h.保険期間自控 = StoredDate(f.imDate1[6].Value);
    h.最終申請日 = StoredDate(f.imDate1[7].Value);
    h.標章発行日 = StoredDate(f.imDate1[8].Value);
    // The numbered columns follow the place on the screen: after panels are moved, column 1 takes
    // the row now standing first.
    QString* certNo[3] = {&h.証明書番号1, &h.証明書番号2, &h.証明書番号3};
    QString* insurer[3] = {&h.保険会社名1, &h.保険会社名2, &h.保険会社名3};
    QString* holder[3] = {&h.保険契約者1, &h.保険契約者2, &h.保険契約者3};
    for (int n = 0; n < 3; ++n) {
        const InsuranceRow& row = insuranceAt(f, n);
        *certNo[n] = row.CertNo;
        *insurer[n] = row.Insurer;
        *holder[n] = row.Holder;
    }
    h.検査時走行距離 = f.imNumber2[0].Value;
    // The months already in the record go into the calculation, so they must not be cleared before
    // this call.
    h.保険月数 = uint8_t(InsuranceMonths_Code(f, h.保険月数));
    if (settings::sysIni().JurisdictionBureau() == 0)
        h.種別 = snap.s.HtkCarModel.・種別;
}

void fillCertificate(HotekiSnapshot& snap)
{
    const HotekiFields& f = snap.f;
    const IndexRec& idx = snap.s.HtkIndex;
    HotekiRec& r = snap.s.HtkHoteki;
    r.車両ID = snap.s.HtkCarId;
    // The number is the certificate's once it counts as issued: an electronic one by its issuer's
    // approval, a paper one by an earlier print's mark.
    const bool issued = Hoteki_Electronic(f) ? HasStep(idx.進捗状況2, print::prog2::ECertIssuer)
                                             : HasStep(idx.進捗状況1, print::prog1::CertIssued);
    // Until issue 0 is stored here, although the vehicle record takes the number from the field
    // either way.
    r.交付番号 = issued ? f.ImNumber1[0].Value : 0;
    r.適合証交付日 = StoredDate(f.imDate1[0].Value);
    // Option 0 is stored as 1 and option 1 as 2; any other state, such as no selection, gives 0.
    r.申請種別 = f.SSOption1 == 0 ? 1 : f.SSOption1 == 1 ? 2 : 0;
    r.交付者ID = f.SSPanel4[3].PersonId;
    r.検査員ID1 = f.SSPanel4[0].PersonId;
    r.検査員ID2 = f.SSPanel4[1].PersonId;
    r.検査員ID3 = f.SSPanel4[2].PersonId;
    r.検査員ID4.clear();
    r.検査員ID5.clear();
    // Read from the insurance record, not the screen, so fillInsurance must have run first. An
    // inspector's date is set only where an inspector is entered.
    const QDateTime completion = snap.s.HtkHoken.完成検査日;
    r.検査日1 = r.検査員ID1.isEmpty() ? dao::zeroDate() : completion;
    r.検査日2 = r.検査員ID2.isEmpty() ? dao::zeroDate() : completion;
    r.検査日3 = r.検査員ID3.isEmpty() ? dao::zeroDate() : completion;
    r.検査日4 = dao::zeroDate();
    r.検査日5 = dao::zeroDate();
    r.自賠責紙電子1 = choiceValue(insuranceAt(f, 0).PaperOrE);
    r.自賠責紙電子2 = choiceValue(insuranceAt(f, 1).PaperOrE);
    r.自賠責紙電子3 = choiceValue(insuranceAt(f, 2).PaperOrE);
    // The printed mileage in hundreds, a half going to the even neighbour (170 km gives 2); a figure
    // beyond the column fails the store rather than wrapping round.
    r.距離計表示 = vb::CInt(f.imNumber2[1].Value / 100.0);
    // Stored as the unit's position (0 km, 1 mile) times 2; the request file adds the exchange flag.
    r.距離計単位 =
        f.LvChoice1.isEmpty() ? int16_t(-2) : int16_t((vb::ValInt(f.LvChoice1).value_or(0) - 1) * 2);
    r.自重計確認 = uint8_t(f.SSCheck4[1].Value);
    r.備考.clear();
}

} // namespace

QString Hoteki_ShownRequester(const QString& stored)
{
    return vb::Trim(stored);
}

// Built on the first call and shared afterwards, so the returned reference stays valid.
const ShownForms<HokenRec>& Hoteki_InsuranceShown()
{
    static const ShownForms<HokenRec> forms{Shown(&HokenRec::整備依頼者名, Hoteki_ShownRequester)};
    return forms;
}

QDateTime Hoteki_ConditionalFinalDate(const HotekiFields& f)
{
    return f.imDate1[7].Value.isValid() && f.SSCheck1[1].Value == 1 ? StoredDate(f.imDate1[7].Value)
                                                                    : dao::zeroDate();
}

bool Hoteki_Electronic(const HotekiFields& f)
{
    return f.SSCheck4[0].Value == 1;
}

// The certificate comes after the insurance because it takes its completion date from there. The
// slot indexes the vehicle's visit arrays unchecked, so callers pass 0 or a visit from 1 to 5.
void HotekiRecords_Fill(HotekiSnapshot& snap, int slot, int countRow)
{
    fillCustomer(snap);
    fillCarModel(snap);
    fillVehicle(snap, slot);
    fillInsurance(snap, countRow);
    fillCertificate(snap);
}

HotekiSnapshot Hoteki_RecordsFromScreen(const HotekiSnapshot& screen)
{
    HotekiSnapshot snap = screen;
    const int slot = snap.s.HtkIndex.入庫回数;
    // A visit count outside 1 to 5, for example 6, becomes slot 0, and the stored mileage and
    // odometer flag stay.
    HotekiRecords_Fill(snap, slot >= 1 && slot <= 5 ? slot : 0, CountRow_Get(snap));
    return snap;
}

void HotekiRecords_FillInspection(const HotekiFields& f, KensaRec& k)
{
    k.適合証交付番号 = f.ImNumber1[0].Value;
    k.適合証交付日 = StoredDate(f.imDate1[0].Value);
    k.標章交付有無 = uint8_t(f.SSCheck1[2].Value);
    k.標章交付日 = StoredDate(f.imDate1[8].Value);
    k.最終検査申請日 = Hoteki_ConditionalFinalDate(f);
}

// The order of the values must match the order in which HotekiRows takes them.
HotekiRows HotekiRows_Of(const HotekiState& s)
{
    return {s.HtkKokyaku, s.HtkShashu, s.HtkSharyo, s.HtkHoken, s.HtkHoteki, s.HtkKensa};
}

HotekiRows Hoteki_ShownRows(const HotekiSnapshot& screen)
{
    const HotekiSnapshot snap = Hoteki_RecordsFromScreen(screen);
    HotekiRows rows = HotekiRows_Of(snap.s);
    // HotekiRecords_Fill leaves the inspection record alone, so its columns are laid over the
    // copied row here.
    HotekiRecords_FillInspection(snap.f, rows.kensa);
    return rows;
}

// Opened takes the records before any field is written back, Shown the same records after it. They
// can differ with no entry made, for instance where a field shows a derived default.
void Hoteki_KeepOpened(HotekiSnapshot& snap)
{
    snap.s.Opened = HotekiRows_Of(snap.s);
    snap.s.Shown = Hoteki_ShownRows(snap);
}

// Built anew per call because the odometer column depends on the visit; without a valid slot it is
// left out, just as the filling skips it.
ShownForms<SharyoRec> Hoteki_VehicleShown(int slot)
{
    ShownForms<SharyoRec> forms{Shown(&SharyoRec::電子保適, Shown_Check)};
    if (slot >= 1 && slot <= 5)
        forms << Shown(&SharyoRec::ODOメーター交換, size_t(slot), Shown_Check);
    return forms;
}

} // namespace lm::certificate
