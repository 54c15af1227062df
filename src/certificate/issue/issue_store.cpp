#include "certificate/issue/issue_store.h"

#include "certificate/electronic/request_line.h"
#include "certificate/screen/entry_rules.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "jobs/intake/record_values.h"
#include "platform/vb/vb.h"
#include "print/hoteki_issue.h"
#include "print/marks.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/write_check.h"
#include "vehicle/capacity.h"
#include "vehicle/vehicle_id.h"

#include <optional>

namespace lm::certificate
{

using intake::ClearSteps;
using intake::HasStep;
using intake::SetSteps;
using intake::StoredDate;

namespace
{

// Every accessor call of the store shows its own message on failure.
int showMsg()
{
    return kTrue;
}

// The vehicle's visit slot (1 to 5) of the job row as read; any other value fails the store.
int visitSlot(const IndexRec& idx)
{
    const int slot = idx.入庫回数;
    if (slot < 1 || slot > 5)
        throw WriteFailed{DbTableError};
    return slot;
}

// The final application date where it is stored only while the remaining days are under 15.
QDateTime conditionalFinalDate(const HotekiFields& f)
{
    return f.imDate1[7].Value.isValid() && f.SSCheck1[1].Value == 1 ? StoredDate(f.imDate1[7].Value)
                                                                    : dao::zeroDate();
}

bool approved(const Approval& a)
{
    return a.Approved && a.Enabled;
}

bool electronicRequest(const HotekiFields& f)
{
    return f.SSCheck4[0].Value == 1;
}

// The insurance row in place 1-3 (the panels may have been moved).
const InsuranceRow& insuranceAt(const HotekiFields& f, int place)
{
    const int panel = f.InsRowPanel[size_t(place)];
    return f.Ins[size_t(qBound(0, panel - 6, 2))];
}

// A paper-or-electronic choice as stored: its position (0 電子, 1 紙), -1 for none.
int16_t choiceValue(const QString& choice)
{
    return choice.isEmpty() ? int16_t(-1) : int16_t(int(vb::Val(choice)) - 1);
}

// The progress row of the job, re-read inside the transaction so that the bits other screens set stay;
// only the certificate's own bits change. Returns whether the request flag is up (an electronic
// certificate whose issuer approved it and that can still be stored).
bool progressRow(HotekiSnapshot& snap)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    IndexRec& idx = s.HtkIndex;
    idx.車両ID = s.HtkCarId;
    int msg = showMsg();
    Write_Check(Index_Access(ModeRead, idx, msg));
    idx.車両ID = s.HtkCarId;
    SetSteps(idx.進捗状況1, print::prog1::CertEntered);
    bool request = false;
    using namespace print;
    if (electronicRequest(f)) {
        if (s.EditMode != 0 && f.SSCommand1[6].Visible) {
            ClearSteps(idx.進捗状況1, prog1::CertIssued);
            ClearSteps(idx.進捗状況2, prog2::ECertUpload);
        }
        SetSteps(idx.進捗状況2, prog2::ECert);
        bool allInspectors = true;
        for (int i = 0; i < 3; ++i) {
            const Approval& p = f.SSPanel4[size_t(i)];
            if (p.Enabled && !p.Approved) {
                allInspectors = false;
                break;
            }
        }
        if (allInspectors)
            SetSteps(idx.進捗状況2, prog2::ECertInspector);
        else
            ClearSteps(idx.進捗状況2, prog2::ECertInspector);
        if ((f.IssuerListApproved && f.CSComboBox2.Enabled) || approved(f.SSPanel4[3])) {
            SetSteps(idx.進捗状況2, prog2::ECertIssuer);
            request = f.SSCommand1[0].Enabled;
        } else {
            ClearSteps(idx.進捗状況2, prog2::ECertIssuer);
        }
    } else {
        ClearSteps(idx.進捗状況2,
                   prog2::ECert | prog2::ECertInspector | prog2::ECertIssuer | prog2::ECertIssued);
    }
    Write_Check(Index_Access(ModeWrite, idx, msg));
    return request;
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
    v.用途 = uint8_t(vb::Val(f.imText1[4].Tag.left(5)));
    v.車検満了日 = StoredDate(f.imDate1[4].Value);
    v.適合証交付番号 = f.ImNumber1[0].Value;
    v.適合証交付日 = StoredDate(f.imDate1[0].Value);
    v.標章交付有無 = uint8_t(f.SSCheck1[2].Value);
    v.標章交付日 = StoredDate(f.imDate1[8].Value);
    if (slot != 0) {
        v.検査時走行距離[size_t(slot)] = f.imNumber2[0].Value;
        v.ODOメーター交換[size_t(slot)] = f.SSCheck2.Value != 0 ? 1 : 0;
    }
    v.最終検査申請日 = conditionalFinalDate(f);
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
    const bool issued = electronicRequest(f) ? HasStep(idx.進捗状況2, print::prog2::ECertIssuer)
                                             : HasStep(idx.進捗状況1, print::prog1::CertIssued);
    r.交付番号 = issued ? f.ImNumber1[0].Value : 0;
    r.適合証交付日 = StoredDate(f.imDate1[0].Value);
    r.申請種別 = f.SSOption1 == 0 ? 1 : f.SSOption1 == 1 ? 2 : 0;
    r.交付者ID = f.SSPanel4[3].PersonId;
    r.検査員ID1 = f.SSPanel4[0].PersonId;
    r.検査員ID2 = f.SSPanel4[1].PersonId;
    r.検査員ID3 = f.SSPanel4[2].PersonId;
    r.検査員ID4.clear();
    r.検査員ID5.clear();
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
    r.距離計単位 = f.LvChoice1.isEmpty() ? int16_t(-2) : int16_t((int(vb::Val(f.LvChoice1)) - 1) * 2);
    r.自重計確認 = uint8_t(f.SSCheck4[1].Value);
    r.備考.clear();
}

// The customer, car-model, vehicle, insurance and certificate rows from the screen (slot 0: no visit).
void fillRecords(HotekiSnapshot& snap, int slot, int countRow)
{
    fillCustomer(snap);
    fillCarModel(snap);
    fillVehicle(snap, slot);
    fillInsurance(snap, countRow);
    fillCertificate(snap);
}

void writeRecords(HotekiSnapshot& snap)
{
    HotekiState& s = snap.s;
    int msg = showMsg();
    Write_Check(Kokyaku_Access(ModeWrite, s.HtkKokyaku, msg));
    Write_Check(Shashu_Access(ModeWrite, s.HtkShashu, msg));
    Write_Check(Sharyo_Access(ModeWrite, s.HtkSharyo, msg));
    Write_Check(Hoken_Access(ModeWrite, s.HtkHoken, msg));
    Write_Check(Hoteki_Access(ModeWrite, s.HtkHoteki, msg));
}

// The register row of the number and the visit's inspection row; the number waits for the print to
// be counted.
void registerNumber(HotekiSnapshot& snap, int slot, int countRow)
{
    const HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    DaichoRec& d = s.HtkDaicho;
    d.交付番号 = f.ImNumber1[0].Value;
    d.車両ID = s.HtkCarId;
    d.適合証交付日 = StoredDate(f.imDate1[0].Value);
    int msg = showMsg();
    Write_Check(Daicho_Access(ModeWrite, d, msg));
    KensaRec& k = s.HtkKensa;
    k.車両ID = s.HtkCarId;
    k.VisitSlot = uint8_t(slot);
    k.適合証交付番号 = f.ImNumber1[0].Value;
    k.適合証交付日 = StoredDate(f.imDate1[0].Value);
    k.標章交付有無 = uint8_t(f.SSCheck1[2].Value);
    k.標章交付日 = StoredDate(f.imDate1[8].Value);
    k.最終検査申請日 = conditionalFinalDate(f);
    Write_Check(Kensa_Access(ModeWrite, k, msg));
    if (s.IssuePending != 0) {
        s.CountPending = kTrue;
        s.CountRow = countRow;
        s.CountSticker = f.SSCheck1[2].Enabled ? f.SSCheck1[2].Value : 0;
        s.CountDaicho = d;
    }
}

// A value the store cannot take (a register number another vehicle holds, a printed mileage the column
// cannot hold): nothing is stored; the clerk is told why and the field takes the focus.
struct StoreRefused {
    QString text;
    QString title;
    QString field;
};

StoreRefused numberRefused(const QString& text)
{
    return {text, QStringLiteral("適合証交付番号エラー！"), QStringLiteral("ImNumber1(0)")};
}

// The vehicle that holds a number in the register (its stored ID); empty when the number is free.
QString holderOf(int32_t number)
{
    DaichoRec d;
    d.交付番号 = number;
    int msg = showMsg();
    const DbResult r = Daicho_Access(ModeRead, d, msg, QString(), 0);
    if (r == DbNotFound)
        return {};
    Write_Check(r);
    return d.車両ID;
}

// Whether a number stays in the range it was taken from: paper numbers up to 999999, an electronic
// number within its year's run (the year in its first two digits).
bool inSameRange(int32_t number, int32_t proposed)
{
    constexpr int32_t kPaperMax = 999999;
    return proposed <= kPaperMax ? number <= kPaperMax : number / 1000000 == proposed / 1000000;
}

QString wide(int32_t number)
{
    return vb::StrConv(QString::number(number), vb::vbWide);
}

// The number the store registers, taken inside the store's transaction so that two workstations never
// store one number twice: the screen's number when it is free or this vehicle's own; a proposal that
// another vehicle took meanwhile gives way to the next free number of its range (the screen then shows
// and prints that one); a number the clerk typed is refused.
void takeNumber(HotekiSnapshot& snap)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    const int32_t wanted = f.ImNumber1[0].Value;
    const QString own = RegNo_Convert(s.HtkCarId, 1);
    const auto freeForUs = [&own](int32_t n) {
        const QString holder = holderOf(n);
        return holder.isEmpty() || holder == own;
    };
    if (freeForUs(wanted))
        return;
    if (wanted != s.MinIssueNo)
        throw numberRefused(QStringLiteral("交付番号 ") + wide(wanted) + QStringLiteral(" は他の車両（") +
                            RegNo_Convert(holderOf(wanted), 0).simplified() +
                            QStringLiteral("）に交付済みです｡\r\n別の交付番号を入力して下さい｡"));
    int32_t next = wanted + 1;
    while (inSameRange(next, wanted) && !freeForUs(next))
        ++next;
    if (!inSameRange(next, wanted))
        throw numberRefused(
            QStringLiteral("交付番号 ") + wide(wanted) +
            QStringLiteral(" は他の車両に交付済みで、これより後に空いている交付番号がありません｡"));
    f.ImNumber1[0].Value = next;
    s.IssueNo = s.MinIssueNo = next;
}

// The weight-tax tally row from the stored vehicle and insurance rows; a vehicle without one gets it.
void tallyRow(HotekiSnapshot& snap)
{
    HotekiState& s = snap.s;
    JuryoShukeiRec& j = s.HtkJuryo;
    j.車両ID = s.HtkCarId;
    int quiet = showMsg();
    const DbResult read = JuryoShukei_Access(ModeRead, j, quiet, QString(), 0);
    if (read == DbNotFound) {
        JuryoShukeiRec_Clear(j);
    } else {
        Write_Check(read);
    }
    j.車両ID = s.HtkCarId;
    j.車検満了日 = s.HtkSharyo.車検満了日;
    j.完成検査日 = s.HtkHoken.完成検査日;
    j.最終申請日 = s.HtkSharyo.最終検査申請日;
    j.旧ナンバープレート = s.HtkSharyo.旧ナンバープレート;
    int msg = showMsg();
    Write_Check(JuryoShukei_Access(ModeWrite, j, msg, QString()));
}

// Runs `body` in one workspace transaction: false (rolled back) when a write failed, the engine refused
// or a value could not be converted; the accessor, the engine or the conversion report has been shown.
template <typename Body> bool inTransaction(Body&& body)
{
    try {
        dao::Transaction t = DaoWs().beginTrans();
        body();
        t.commit();
        return true;
    } catch (const WriteFailed&) {
        return false;
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, QStringLiteral("DaoWs"));
        DbError_Report(QStringLiteral("保安基準適合証データ登録"));
        return false;
    } catch (const print::HotekiFileError& e) {
        Msg_Critical(QString::fromUtf8(e.what()), QStringLiteral("保安基準適合証データ登録"));
        return false;
    } catch (const vb::VbError& e) {
        Msg_Critical(QStringLiteral("保適データを登録できませんでした｡\r\n実行時エラー '%1': %2")
                         .arg(e.number())
                         .arg(QString::fromUtf8(e.what())),
                     QStringLiteral("保安基準適合証データ登録"));
        return false;
    }
}

} // namespace

bool Hoteki_StoreIssued(HotekiSnapshot& screen, int index,
                        const std::function<bool(HotekiSnapshot&, const QString&)>& picture)
{
    // The save works on a copy: the screen takes the stored records only after the commit, so a refused
    // save leaves it as it was and can be repeated.
    HotekiSnapshot snap = screen;
    const int countRow = CountRow_Get(snap);
    const int32_t shown = snap.f.ImNumber1[0].Value;
    bool request = false;
    std::optional<StoreRefused> refused;
    const bool stored = inTransaction([&] {
        try {
            if (!PrintedMileage_Fits(snap.f.imNumber2[1].Value))
                throw StoreRefused{PrintedMileage_TooLarge(), QStringLiteral("保安基準適合証データ登録"),
                                   QStringLiteral("imNumber2(1)")};
            request = progressRow(snap);
            if ((index == 2 && snap.s.IssueNoNew != 0) || request)
                takeNumber(snap);
        } catch (const StoreRefused& e) {
            refused = e;
            throw WriteFailed{DbTableError};
        }
        const int slot = visitSlot(snap.s.HtkIndex);
        const bool registers = (index == 2 && snap.s.IssueNoNew != 0) || request;
        fillRecords(snap, slot, countRow);
        writeRecords(snap);
        if (registers)
            registerNumber(snap, slot, countRow);
        if (settings::paths().JuryoTallyOn)
            tallyRow(snap);
    });
    AllDB_Close();
    if (!stored) {
        // Told only now, with the transaction rolled back: the clerk chooses another number.
        if (refused) {
            Msg_Critical(refused->text, refused->title);
            screen.s.FocusRequest = refused->field;
        }
        return false;
    }
    screen.s = snap.s;
    screen.f.ImNumber1[0].Value = snap.f.ImNumber1[0].Value;
    if (snap.f.ImNumber1[0].Value != shown)
        Msg_Info(QStringLiteral("交付番号 ") + wide(shown) +
                     QStringLiteral(" は他の車両に交付済みのため、交付番号を ") +
                     wide(snap.f.ImNumber1[0].Value) + QStringLiteral(" にしました｡"),
                 QStringLiteral("保安基準適合証データ登録"));
    // An electronic certificate ready for upload gets its request file (not when the store is the
    // one-stop-service send's), and, when the issuer approves on another computer, the picture of the
    // certificate beside it. A failing file is reported; the stored data stay.
    if (index != 7 && request && EHoteki_CsvWrite(screen) && settings::eHotekiIni().IssuerOtherPc == 1 &&
        picture)
        picture(screen, RequestFile_Path(screen.s, QStringLiteral(".png")));
    return true;
}

HotekiSnapshot Hoteki_RecordsFromScreen(const HotekiSnapshot& screen)
{
    HotekiSnapshot snap = screen;
    const int slot = snap.s.HtkIndex.入庫回数;
    fillRecords(snap, slot >= 1 && slot <= 5 ? slot : 0, CountRow_Get(snap));
    return snap;
}

MarkResult Hoteki_MarkIssued(HotekiSnapshot& screen)
{
    HotekiState& s = screen.s;
    bool counted = false;
    IndexRec idx = s.HtkIndex;
    const bool marked = inTransaction([&] {
        idx.車両ID = s.HtkCarId;
        int msg = showMsg();
        Write_Check(Index_Access(ModeRead, idx, msg));
        SetSteps(idx.進捗状況1, print::prog1::CertIssued);
        if (screen.f.SSCheck4[0].Value == 1)
            SetSteps(idx.進捗状況2, print::prog2::ECertIssued);
        Write_Check(Index_Access(ModeWrite, idx, msg));
        // The count is a file outside the transaction: it is added last, just before the commit, and
        // taken back if the commit fails, so the two never disagree.
        if (s.CountPending != 0) {
            print::Hoteki_RegisterIssued(s.CountRow, s.CountSticker, s.CertKind, s.CountDaicho);
            counted = true;
        }
    });
    AllDB_Close();
    if (!marked) {
        if (counted)
            print::Daicho_RegisterIssued(s.CountRow, s.CountSticker, s.CertKind, s.CountDaicho);
        return MarkResult::Failed;
    }
    s.HtkIndex = idx;
    s.CountPending = 0;
    return MarkResult::Marked;
}

} // namespace lm::certificate
