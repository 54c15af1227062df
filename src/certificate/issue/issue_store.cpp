#include "certificate/issue/issue_store.h"

#include "certificate/electronic/request_line.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/hoteki_records.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "jobs/intake/record_values.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/hoteki_issue.h"
#include "print/marks.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/write_check.h"
#include "vehicle/capacity.h"
#include "vehicle/vehicle_id.h"

#include <optional>

namespace lm::certificate
{

using intake::ClearSteps;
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

bool approved(const Approval& a)
{
    return a.Approved && a.Enabled;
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
    if (Hoteki_Electronic(f)) {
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

// The records the screen filled, over the rows as stored now: the columns the clerk changed from what the
// boxes showed at opening (`loaded.Shown`) are written; a value the screen proposed then and the clerk left
// alone (today's issue date, a sticker or final date taken from the insurance row) is written only where
// the row still stores what it stored at opening (`loaded.Opened`, in the boxes' forms); every other column
// keeps what another workstation stored meanwhile. A store for a print (`printed`) refuses a printed value
// the clerk left as shown that another workstation changed meanwhile (WriteFailed with the refusal naming
// it).
void writeRecords(HotekiSnapshot& snap, const HotekiState& loaded, const CertificatePrinted& printed,
                  int slot)
{
    HotekiState& s = snap.s;
    const int msg = showMsg();
    const HotekiRows& shown = loaded.Shown;
    const auto customer = Row_Only(Kokyaku_Fields(), printed.customer);
    const auto carModel = Row_Only(Shashu_Fields(), printed.carModel);
    const auto vehicle = Row_Only(Sharyo_Fields(), printed.vehicle);
    const auto insurance = Row_Only(Hoken_Fields(), printed.insurance);
    const ShownForms<SharyoRec> vehicleForms = Hoteki_VehicleShown(slot);
    const KokyakuRec customerShown = Row_AsShown(loaded.Opened.customer, {});
    const ShashuRec carModelShown = Row_AsShown(loaded.Opened.carModel, {});
    const SharyoRec vehicleShown = Row_AsShown(loaded.Opened.vehicle, vehicleForms);
    const HokenRec insuranceShown = Row_AsShown(loaded.Opened.insurance, Hoteki_InsuranceShown());
    const HotekiRec certificateShown = Row_AsShown(loaded.Opened.certificate, {});
    // Every row is asked before any is written, so that the refusal names all such values at once.
    const QStringList changed =
        JobRow_PrintedChanged(customerShown, shown.customer, s.HtkKokyaku, customer, msg) +
        JobRow_PrintedChanged(carModelShown, shown.carModel, s.HtkShashu, carModel, msg) +
        JobRow_PrintedChanged(vehicleShown, shown.vehicle, s.HtkSharyo, vehicle, msg, vehicleForms) +
        JobRow_PrintedChanged(insuranceShown, shown.insurance, s.HtkHoken, insurance, msg,
                              Hoteki_InsuranceShown());
    if (!changed.isEmpty())
        throw WriteFailed{DbChangedElsewhere, Row_PrintRefusalText(changed)};
    s.HtkKokyaku = JobRow_SavePrinted(customerShown, shown.customer, s.HtkKokyaku, customer, {}, msg);
    s.HtkShashu = JobRow_SavePrinted(carModelShown, shown.carModel, s.HtkShashu, carModel, {}, msg);
    s.HtkSharyo =
        JobRow_SavePrinted(vehicleShown, shown.vehicle, s.HtkSharyo, vehicle, {}, msg, vehicleForms);
    s.HtkHoken = JobRow_SavePrinted(insuranceShown, shown.insurance, s.HtkHoken, insurance, {}, msg,
                                    Hoteki_InsuranceShown());
    s.HtkHoteki = JobRow_SaveProposed(certificateShown, shown.certificate, s.HtkHoteki, {}, msg);
}

// The register row of the number and the visit's inspection row; the number waits for the print to
// be counted.
void registerNumber(HotekiSnapshot& snap, const HotekiState& loaded, int slot, int countRow)
{
    const HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    DaichoRec& d = s.HtkDaicho;
    d.交付番号 = f.ImNumber1[0].Value;
    int msg = showMsg();
    // The number was taken in this transaction (takeNumber): its row is this vehicle's.
    d = JobRow_Update(
        d,
        [&](DaichoRec& now) {
            now.交付番号 = d.交付番号;
            now.車両ID = s.HtkCarId;
            now.適合証交付日 = StoredDate(f.imDate1[0].Value);
        },
        msg);
    // The visit's row takes the number and the dates of the boxes, proposals as writeRecords takes them.
    KensaRec& k = s.HtkKensa;
    k.車両ID = s.HtkCarId;
    k.VisitSlot = uint8_t(slot);
    HotekiRecords_FillInspection(f, k);
    const KensaRec kensaShown = Row_AsShown(loaded.Opened.kensa, {});
    k = JobRow_SaveProposed(kensaShown, loaded.Shown.kensa, k, {}, msg);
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
    HotekiField field;
};

StoreRefused numberRefused(const QString& text)
{
    return {text, QStringLiteral("適合証交付番号エラー！"), HotekiField{HotekiControl::ImNumber1, 0}};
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
    JuryoShukeiRec key;
    key.車両ID = s.HtkCarId;
    s.HtkJuryo = JobRow_Update(
        key,
        [&](JuryoShukeiRec& j) {
            j.車検満了日 = s.HtkSharyo.車検満了日;
            j.完成検査日 = s.HtkHoken.完成検査日;
            j.最終申請日 = s.HtkSharyo.最終検査申請日;
            j.旧ナンバープレート = s.HtkSharyo.旧ナンバープレート;
        },
        showMsg());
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

template <class Rec> Rec openedAfterStore(const Rec& opened, const Rec& filled, const Rec& written)
{
    return Row_OpenedAfterSave(opened, filled, written, JobRow<Rec>::fields());
}

// The screen's opened and shown rows after a committed store (Row_OpenedAfterSave).
void keepWritten(HotekiSnapshot& screen, const HotekiRows& opened)
{
    HotekiState& s = screen.s;
    const HotekiRows filled = Hoteki_ShownRows(screen);
    const HotekiRows written = HotekiRows_Of(s);
    s.Opened = {openedAfterStore(opened.customer, filled.customer, written.customer),
                openedAfterStore(opened.carModel, filled.carModel, written.carModel),
                openedAfterStore(opened.vehicle, filled.vehicle, written.vehicle),
                openedAfterStore(opened.insurance, filled.insurance, written.insurance),
                openedAfterStore(opened.certificate, filled.certificate, written.certificate),
                openedAfterStore(opened.kensa, filled.kensa, written.kensa)};
    s.Shown = filled;
}

} // namespace

CertificatePrinted Hoteki_PrintedColumns(int slot)
{
    const auto names = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* n : list)
            out << QString::fromUtf8(n);
        return out;
    };
    CertificatePrinted p;
    p.customer = names({"使用者", "使用者住所"});
    p.carModel = names({"型式", "定員1", "定員2", "定員文字", "積載量1", "積載量2", "総重量1", "総重量2",
                        "定員3", "積載量3", "総重量3"});
    p.vehicle = names({"車台番号", "用途", "車検満了日", "最終検査申請日"});
    if (slot >= 1 && slot <= 5)
        p.vehicle << QStringLiteral("検査時走行距離") + QString::number(slot);
    p.insurance =
        names({"車台番号", "整備依頼者名", "整備依頼者住所", "完成検査日", "保険期間自", "保険期間至",
               "車検満了日", "最終申請日", "証明書番号1", "証明書番号2", "証明書番号3", "保険会社名1",
               "保険会社名2", "保険会社名3", "保険契約者1", "保険契約者2", "保険契約者3", "検査時走行距離"});
    return p;
}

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
    QString changedElsewhere;
    screen.s.PrintRefused = false;
    // Registering without a print is an edit: a value left alone keeps what is stored now.
    const bool prints = index != 0; // 0 登録
    const bool stored = inTransaction([&] {
        try {
            if (!PrintedMileage_Fits(snap.f.imNumber2[1].Value))
                throw StoreRefused{PrintedMileage_TooLarge(), QStringLiteral("保安基準適合証データ登録"),
                                   HotekiField{HotekiControl::imNumber2, 1}};
            request = progressRow(snap);
            if ((index == 2 && snap.s.IssueNoNew != 0) || request)
                takeNumber(snap);
        } catch (const StoreRefused& e) {
            refused = e;
            throw WriteFailed{DbTableError};
        }
        const int slot = visitSlot(snap.s.HtkIndex);
        const bool registers = (index == 2 && snap.s.IssueNoNew != 0) || request;
        HotekiRecords_Fill(snap, slot, countRow);
        try {
            writeRecords(snap, screen.s, prints ? Hoteki_PrintedColumns(slot) : CertificatePrinted{}, slot);
        } catch (const WriteFailed& e) {
            if (e.refusal.isEmpty())
                throw;
            // Asked once the transaction has let go of its locks.
            changedElsewhere = e.refusal;
            throw;
        }
        if (registers)
            registerNumber(snap, screen.s, slot, countRow);
        if (settings::paths().JuryoTallyOn)
            tallyRow(snap);
    });
    AllDB_Close();
    if (!stored) {
        // Told only now, with the transaction rolled back: the clerk chooses another number.
        if (refused) {
            Msg_Critical(refused->text, refused->title);
            screen.s.Request.focus = refused->field;
        }
        if (!changedElsewhere.isEmpty()) {
            // The screen shows values the shop has changed since: the clerk reloads it, or keeps what was
            // typed.
            screen.s.PrintRefused = true;
            screen.s.ReloadAsked = Msg_Question(changedElsewhere + vb::kCrLf + vb::kCrLf +
                                                    QStringLiteral("保存されている内容で開き直しますか？"),
                                                QStringLiteral("保安基準適合証データ登録")) == AnsYes;
        }
        return false;
    }
    const HotekiRows opened = screen.s.Opened;
    screen.s = snap.s;
    screen.f.ImNumber1[0].Value = snap.f.ImNumber1[0].Value;
    keepWritten(screen, opened);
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
