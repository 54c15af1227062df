/*
 * Runs the compulsory insurance application screen over one snapshot, from the job's stored rows
 * to a printed or electronically sent application. Hokprt_Open fills the snapshot; the rules for
 * each field then recompute what depends on it and return a focus that Hokprt_FocusOn turns into a
 * control. Hokprt_Save checks and stores the entries and returns nothing when the caller may go on
 * to Hokprt_Print or Hokprt_Send, which mark the job once the application is delivered. The rows
 * kept as opened and as shown let the save tell the clerk's changes from those of another
 * workstation. The HokprtFlow functions wrap opening, rules and code picks in a database session,
 * which the plain rules do not open themselves.
 */
#include "forms/insurance/hokprt_screen.h"

#include "base/ext_process.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "forms/weight_tax/job_records.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/dealer_tables.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/write_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::forms
{

namespace
{

using lm::vb::kCrLf;
// Progress bits of a job. The two certificate bits and the printed bit belong to 進捗状況1, the
// entered and sent bits to 進捗状況2; testing one against the other column would read an unrelated
// step.
constexpr uint32_t kPrinted = print::prog1::InsurancePrinted;
constexpr uint32_t kCertIssued = print::prog1::CertIssued;
constexpr uint32_t kCertEntered = print::prog1::CertEntered;
constexpr uint32_t kEntered = print::prog2::InsuranceEntered;
constexpr uint32_t kSent = print::prog2::InsuranceEJibai;

// The database stores a missing date as its zero date in 1899, which is a valid QDate, so validity
// alone is not enough. The whole year 1900 counts as no date too; 1901-01-01 is the first one
// accepted.
bool hasDate(const QDate& d)
{
    return d.isValid() && d.year() > 1900;
}

QDate dateOf(const QDateTime& d)
{
    return hasDate(d.date()) ? d.date() : QDate();
}

// The reverse of dateOf: a date that hasDate rejects goes back as the zero date, so an empty
// screen date and an empty column convert into each other.
QDateTime stored(const QDate& d)
{
    return hasDate(d) ? QDateTime(d, QTime()) : dao::zeroDate();
}

// Entries are texts with columns separated by semicolons, and the first column is the key. The
// first match wins; -1 doubles as "nothing selected", so callers assign the result straight to a
// selection.
int findCode(const QStringList& entries, const QString& code)
{
    for (int i = 0; i < entries.size(); ++i)
        if (HokprtSnap::column(entries, i, 0) == code)
            return i;
    return -1;
}

// Brings a class name to half-width with its blanks squeezed, so that names differing in character
// width or spacing compare equal. Both sides of a comparison must go through it.
QString squeezedNarrow(const QString& text)
{
    return Text_SqueezeBlanks(vb::StrConv(text, vb::vbNarrow));
}

// The class's place in the period list 0 to 6 (a listed period).
bool listedPeriod(const HokprtSnap& s)
{
    return s.period >= 0 && s.period <= 6;
}

// The e-JIBAI code of the chosen insurer, from its formal name; print or send mode follows.
void sendModeOf(HokprtSnap& s, const HokprtSettings& set)
{
    // On the JA form, or without the link, the tag and the mode keep the values they had.
    if (s.ja || !set.eJibaiLink)
        return;
    const QString formal = s.insurerFormal();
    for (const auto& [name, code] : s.insurerCodes)
        if (!formal.isEmpty() && formal != QStringLiteral("設定なし") && name == formal) {
            s.insurerTag = code;
            s.sendMode = true;
            return;
        }
    // No code for this insurer: the application is printed, even if the insurer chosen before
    // could be sent to.
    s.sendMode = false;
}

void insurerLookup(HokprtSnap& s)
{
    if (s.ja)
        return;
    s.agencyCodes = Insurer_AgencyCodes(s.insurerName());
}

// Fills address and telephone from the customer row to suit the policyholder's name. The requester
// is tried first, so a name that is both requester and user takes the requester's data. The user
// has no telephone here and the field is cleared; a name matching neither clears both fields.
void peopleFollowName(HokprtSnap& s, const HokprtSettings& set)
{
    const KokyakuRec& c = s.customer;
    if (s.name == c.依頼者) {
        s.address = c.依頼者住所;
        s.phone = c.依頼者電話;
        if (set.eJibaiLink)
            s.postal = c.依頼者郵便番号;
    } else if (s.name == c.使用者) {
        s.address = c.使用者住所;
        s.phone.clear();
    } else {
        s.address.clear();
        s.phone.clear();
    }
}

// The JA code of the chosen base location ("" for none, 該当なし or a code of 0).
void jaCodeOf(HokprtSnap& s, const HokprtSettings& set, bool opening)
{
    if (!s.ja)
        return;
    // The last entry of the list has no code, and the table is read below index 30. With five
    // locations, indexes 0 to 3 are listed and 4 is not.
    const bool listed = s.base >= 0 && s.base < s.bases.size() - 1 && s.base < 30;
    // On opening the code is taken as it stands, a 0 included, and an unlisted location leaves the
    // field alone. A later choice blanks the field in both cases.
    if (opening) {
        if (listed)
            s.jaCode = QString::number(set.jaCodes[size_t(s.base)]);
        return;
    }
    s.jaCode =
        listed && set.jaCodes[size_t(s.base)] != 0 ? QString::number(set.jaCodes[size_t(s.base)]) : QString();
}

// Proposes a class from the vehicle's use, ownership, size and loads. It searches the classes
// loaded at the moment, so the table for the right date and island kind must be in place first. A
// body code without an entry counts as not towed.
void preselect(HokprtSnap& s)
{
    PreselectVehicle v;
    v.towed = BodyKind_Lookup(s.model.形状コード).value_or(0) == 1;
    v.use = s.vehicle.用途;
    v.business = s.vehicle.自事;
    v.sizeClass = s.model.・種別;
    v.load1 = s.model.積載量1;
    v.load2 = s.model.積載量2;
    s.cls = Preselect_Find(s.classes, Preselect_Words(v));
}

void classLabels(HokprtSnap& s)
{
    if (s.cls >= 0)
        s.classLines = ClassText_Split(s.className());
}

// Looks at the board row and the customer row together, since either may carry the mark.
// Hokprt_Open also passes an empty customer row, to ask about the board row alone.
bool printedBefore(const IndexRec& index, const KokyakuRec& customer)
{
    const uint32_t all = kPrinted | kCertIssued | kCertEntered;
    return (uint32_t(index.進捗状況1) & all) || (uint32_t(customer.進捗状況1) & all) ||
           (uint32_t(index.進捗状況2) & kEntered) || (uint32_t(customer.進捗状況2) & kEntered);
}

// Step 10: the conformity certificate already printed or prepared.
bool certificateWarningAccepted(uint32_t steps)
{
    if (!(steps & (kCertIssued | kCertEntered)))
        return true;
    // When both bits are set, the wording for the issued certificate is used.
    const bool issued = steps & kCertIssued;
    const QString prompt =
        (issued ? QStringLiteral("既に保安基準適合証が印字されています。")
                : QStringLiteral("既に保安基準適合証へ印字するデータが入力されています。")) +
        kCrLf +
        (issued ? QStringLiteral("自賠責保険申込書を印字すると保適基準適合証の交付台帳へ印字する")
                : QStringLiteral("自賠責保険申込書を印字すると保適基準適合証の処理で表示される")) +
        kCrLf + QStringLiteral("保険期間や保険契約者などのデータが書き換わってしまいます。") + kCrLf +
        QStringLiteral("処理を続行して自賠責保険申込書を印字しますか？");
    int buttons = 256;
    return Msg_Question(prompt, kHokprtTitle, buttons) != AnsNo;
}

// The printed or sent bits of a delivered application, in one commit.
bool markDelivered(HokprtSnap& s, bool sent)
{
    IndexRec index;
    // Both rows are read again inside the transaction and written back with just the marks
    // changed, so columns stored by others since the screen opened survive. The bits are added
    // with OR, which keeps the job's other steps.
    const DbResult r = Writes_InTransaction(kHokprtTitle, [&] {
        index.車両ID = s.carId;
        int show = -1;
        Write_Check(Index_Access(ModeRead, index, show));
        index.進捗状況1 = int32_t(uint32_t(index.進捗状況1) | kPrinted);
        if (sent)
            index.進捗状況2 = int32_t(uint32_t(index.進捗状況2) | kSent);
        Write_Check(Index_Access(ModeWrite, index, show));
        // A print also marks the insurance row as printed for the tally, with 集計識別 2. A sent
        // application leaves that row as it is.
        if (!sent) {
            HokenRec h;
            h.車両ID = s.carId;
            Write_Check(Hoken_Access(ModeRead, h, show));
            h.集計識別 = 2;
            Write_Check(Hoken_Access(ModeWrite, h, show));
        }
    });
    if (r != DbOk)
        return false;
    // The snapshot takes the marks only after the commit, so a failed one leaves the screen
    // agreeing with the database.
    if (!sent)
        s.hoken.集計識別 = 2;
    s.index = index;
    return true;
}

// The saved period: a listed one with its end date, or the hand-entered one rebuilt from the two dates
// with the saved premium.
void savedPeriod(HokprtSnap& s, const HokprtSettings& set)
{
    const HokenRec& h = s.hoken;
    // For values up to 6 the column holds the code of a listed period. Mode 2 works out the end
    // date alone; the premium follows in Hokprt_Open once the class is known.
    if (h.保険月数 <= 6) {
        s.period = findCode(s.periods, QString::number(h.保険月数));
        Premium_Lookup(s, set, 2);
        return;
    }
    // A period entered by hand is not stored as a length, so length and unit are recovered from
    // the two dates. HandPanel_Open must run before the append: it drops an earlier hand entry, so
    // that the new one lands at kPeriodByHand.
    const HandPeriod hand = HandPeriod_FromDates(dateOf(h.保険期間自控), dateOf(h.保険期間至));
    s.unitMonths = hand.months;
    s.unitText = hand.months ? QStringLiteral("ヶ月") : QStringLiteral("日");
    HandPanel_Open(s);
    s.periods << Period_HandEntry(hand.length, s.unitText);
    s.period = kPeriodByHand;
    // No table holds a premium agreed by hand, so it comes from the row and the net amount is
    // worked out again from it.
    s.premium = h.営業保険料.toDouble();
    s.net = NetPremium(s.premium, set.fee);
}

// The application's certificate set: the third when it holds anything, else the second.
void savedCertificateSet(HokprtSnap& s)
{
    const HokenRec& h = s.hoken;
    // Hokprt_PutApplication makes the same test on the row, so an application is saved into the
    // set it was loaded from.
    const bool three = CertSet_IsThree(h.保険契約者3, h.証明書番号3, h.保険会社名3);
    // A set that names no policyholder yet keeps the customer's.
    const QString holder = three ? h.保険契約者3 : h.保険契約者2;
    if (!vb::TrimAll(holder).isEmpty())
        s.name = holder;
    s.certificate = three ? h.証明書番号3 : h.証明書番号2;
    // An insurer no longer in the list gives -1, and the field starts without a choice.
    s.insurer = findCode(s.insurers, three ? h.保険会社名3 : h.保険会社名2);
}

} // namespace

// Reads one column of a list entry. For "該当なし;  " column 0 is the name and column 1 two blanks. An
// index or column that does not exist gives an empty text, so callers may pass -1 for "nothing
// selected".
QString HokprtSnap::column(const QStringList& entries, int index, int col)
{
    if (index < 0 || index >= entries.size())
        return QString();
    return entries[index].split(u';').value(col);
}

// Gathers the settings into one value at opening. Hokprt_Save later compares the JA branch number
// and cooperative name with the values loaded here to see whether the clerk changed them, so this
// copy must not follow the edits.
HokprtSettings HokprtSettings_Load()
{
    namespace c4 = settings::prtinit::c4;
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SysIniSettings& y = settings::sysIni();
    const settings::Paths& paths = settings::paths();
    HokprtSettings set;
    set.jibaiPaper = p.cond4.I[c4::kJibaiPaper];
    set.jibaiPaperJa = p.cond4.I[c4::kJibaiPaperJa];
    set.jaFirst = p.cond4.I[c4::kJibaiPaperJaFirst];
    set.jaBranchNo = p.cond4.S[c4::kJaBranchNo];
    set.jaCoopName = p.cond4.S[c4::kJaCoopName];
    set.policyHolder = p.cond4.I[c4::kPolicyHolder];
    set.regNoNotPrinted = p.cond4.I[c4::kRegNoNotPrinted] == 1;
    set.orderNoOutside = p.cond4.I[c4::kOrderNoOutside] == 1;
    // The link needs its launcher in the program folder.
    set.eJibaiLink =
        p.cond4.I[c4::kEJibaiLink] == 1 && QFileInfo::exists(paths.ProgramDir + QStringLiteral("EjMenu"));
    set.rateKindDefault = p.cond4.I[c4::kRateKind];
    set.usedNewPrint = p.cond1Int(settings::prtinit::c1::kUsedNewPrint) == 1;
    set.baseLocations = y.JibaiBase;
    set.fee = y.JibaiFee;
    set.jaCodes = y.KenNo;
    set.revision = y.PremiumRevisionNext;
    set.orderTitle = y.OrderNoTitleShort();
    set.orderDigits = y.OrderNoDigits();
    set.offsetY = p.FormPos[14];
    set.offsetX = p.FormPos[15];
    set.dataDir = paths.DataDir;
    set.programDir = paths.ProgramDir;
    set.returnDir = paths.eJibaiReturnDir;
    return set;
}

// Paper setting 1 means the JA form without asking. Otherwise the question comes up only where JA
// paper is in use as well, and any answer but No chooses JA.
bool Hokprt_JaLayout(const HokprtSettings& set)
{
    if (set.jibaiPaper == 1)
        return true;
    if (set.jibaiPaperJa != 1)
        return false;
    int buttons = set.jaFirst == 1 ? 0 : 256;
    return Msg_Question(QStringLiteral("これから印字する自賠責保険申込書はJA共済様式ですか？"), kHokprtTitle,
                        buttons) != AnsNo;
}

// Reads the classes for the snapshot's current island kind, so rateKind must be set before the
// call. The selection is an index into the old list and is dropped; a caller that wants to keep
// the class must look it up again by name.
void PremiumTable_Load(HokprtSnap& s, const QString& table)
{
    s.premiumTable = table;
    s.classes = PremiumClasses_Read(table, s.rateKind);
    s.cls = -1;
}

// Switches to the premium table valid on the start date, if it differs from the loaded one.
// Without a start date the present table stays.
void PremiumTable_Choose(HokprtSnap& s)
{
    if (!hasDate(s.start))
        return;
    const QString wanted = PremiumTable_Wanted(s.start, settings::sysIni().PremiumRevisionNext);
    if (wanted == s.premiumTable)
        return;
    // The name has to be taken before the load, which clears the selection. A class the new table
    // does not have under this name leaves nothing selected.
    const QString kept = squeezedNarrow(s.className());
    PremiumTable_Load(s, wanted);
    for (int i = 0; i < s.classes.size(); ++i)
        if (!kept.isEmpty() && squeezedNarrow(s.classes[i]) == kept) {
            s.cls = i;
            break;
        }
}

// Mode 1 works out the premium, mode 2 the end date, mode 0 both. Mode 2 exists for periods
// entered by hand and for a missing class, where a table lookup would overwrite the premium with
// 0. The JA form has no net premium.
void Premium_Lookup(HokprtSnap& s, const HokprtSettings& set, int mode)
{
    if (mode == 0 || mode == 1) {
        s.premium = Premium_Read(s.premiumTable, s.rateKind, s.className(), s.periodText()).value_or(0);
        if (!s.ja)
            s.net = NetPremium(s.premium, set.fee);
    }
    // Code 7 asks for a hand entry and has no length yet, so no end date can follow from it. The
    // unit must already be set, because the same number can mean months or days.
    if ((mode == 0 || mode == 2) && hasDate(s.start) && s.periodCode() != QStringLiteral("7") &&
        s.period >= 0)
        s.end = Period_End(s.start, s.periodValue().toInt(), s.unitMonths);
}

// Fills the snapshot from the settings, the code tables and the job's rows. The order matters: the
// start date decides the premium table, the island kind decides its classes, and only then can the
// saved or proposed class be found and the premium calculated. Database errors leave as DbError
// for HokprtFlow_Open to report.
ScreenOutcome<> Hokprt_Open(HokprtSnap& s, const HokprtSettings& set, const QDate& today)
{
    // Cleared first because HokprtFlow_Open reads it after a failure to decide whether the screen
    // must close; a value left from earlier work would close it wrongly.
    runState().WorkAbort = false;
    s.unitMonths = true;
    s.unitText = QStringLiteral("ヶ月");
    s.regNoHidden = set.regNoNotPrinted;
    s.expiryHidden = true;
    s.applied = today;
    if (s.ja) {
        s.jaBranch = set.jaBranchNo;
        s.jaCoop = set.jaCoopName;
    }
    s.rateKind = 0;
    s.premiumTable = kPremiumTable;
    s.classes = PremiumClasses_Read(kPremiumTable, 0);
    s.insurerRows = Insurers_Read();
    s.insurers = Insurer_Entries(s.insurerRows, s.ja);
    s.insurerCodes = EJibaiTable_Read(QStringLiteral("損保会社"));
    if (!s.ja) {
        s.specialUses.clear();
        for (const auto& [name, code] : EJibaiTable_Read(QStringLiteral("特種用途")))
            s.specialUses << name + u';' + code;
        s.specialUses << QStringLiteral("該当なし;  ");
    }
    s.index = JobIndex_Read(s.carId);
    s.orderNo = s.index.受注番号;
    JobRecords people;
    JobPeople_Read(s.carId, people);
    s.customer = people.customer;
    s.vehicle = people.vehicle;
    const KokyakuRec& c = s.customer;
    // Setting 0 makes the requester the policyholder, any other value the user, who has no
    // telephone to show. A saved application may replace the name further down.
    if (set.policyHolder == 0) {
        s.address = c.依頼者住所;
        s.name = c.依頼者;
        s.phone = c.依頼者電話;
    } else {
        s.address = c.使用者住所;
        s.name = c.使用者;
        s.phone.clear();
    }
    s.chassis = s.vehicle.車台番号;
    if (s.ja)
        s.jaChassisCode = s.vehicle.車台番号;
    if (const std::optional<CodeEntry> e = CodeList_Entry(QStringLiteral("自事"), int(s.vehicle.自事))) {
        s.privateBusiness = e->name;
        s.privateBusinessTag = e->codeText;
    }
    s.hoken.車両ID = s.carId;
    int quiet = 0;
    const DbResult hr = Hoken_Access(ModeRead, s.hoken, quiet);
    s.hasHoken = hr == DbOk;
    // A job without an insurance row is reported but still opens, with default values. Any other
    // failure ends the opening.
    if (hr == DbNotFound) {
        Err_Raise(DbNotFound, QStringLiteral("****"), QStringLiteral("F保険"));
        DbError_Report(kHokprtTitle);
        s.certificate.clear();
    } else if (hr != DbOk) {
        throw DbError::fromResult(hr, storeState().AccDbName, storeState().AccTblName);
    }
    const HokenRec& h = s.hoken;
    if (s.hasHoken) {
        // The start date comes first because PremiumTable_Choose picks the table from it.
        s.start = dateOf(h.保険期間自控);
        PremiumTable_Choose(s);
        if (printedBefore(s.index, KokyakuRec{}))
            s.end = dateOf(h.保険期間至);
        s.expiry = dateOf(h.車検満了日);
        // A default for the island kind; a saved class further down replaces it with the kind it
        // was saved under.
        s.rateKind = set.rateKindDefault;
        // Period, premium, certificate set, class and insurer are those of an application already made; a
        // job without one keeps the customer's name and address and starts with none of them.
        const bool applied = printedBefore(s.index, s.customer);
        if (applied) {
            savedPeriod(s, set);
            savedCertificateSet(s);
        }
        const uint32_t mark1 = uint32_t(s.index.進捗状況1) | uint32_t(s.customer.進捗状況1);
        const uint32_t mark2 = uint32_t(s.index.進捗状況2) | uint32_t(s.customer.進捗状況2);
        const bool classSaved = (mark1 & kPrinted) || (mark2 & kEntered);
        if (classSaved)
            s.rateKind = h.離島識別;
        // The saved class and the preselection are looked for among the classes of the application's own
        // island kind.
        if (s.rateKind != 0)
            PremiumTable_Load(s, s.premiumTable);
        // Looked up after the load, which cleared the selection. A saved class missing from the
        // list gives -1 and leads to the preselection.
        if (classSaved)
            s.cls = int(s.classes.indexOf(h.保険料車種));
        // These three depend on the insurer and name that savedCertificateSet has just restored.
        if (applied) {
            sendModeOf(s, set);
            insurerLookup(s);
            peopleFollowName(s, set);
        }
    }
    if (!s.ja)
        s.fee = Fee_Yen(set.fee);
    s.bases = BaseLocation_Entries(set.baseLocations);
    s.baseText = h.使用本拠地;
    s.base = int(s.bases.indexOf(h.使用本拠地));
    jaCodeOf(s, set, true);
    s.member = true;
    // The car model gives the application its 種別 and, when no class was saved, the class.
    const bool preselecting = s.cls < 0 || h.営業保険料.toDouble() == 0;
    // A model that cannot be read stops the opening only when the class must be proposed from it.
    // With a saved class and premium the screen can work without it.
    try {
        JobRecords model;
        model.vehicle = s.vehicle;
        JobModel_Read(s.carId, model);
        s.model = model.model;
    } catch (const DbError&) {
        if (preselecting)
            throw;
    }
    if (preselecting)
        preselect(s);
    // RateKind_Chosen returns at once while this is set, so it must be cleared before the calls
    // below.
    s.loading = false;
    if (s.cls >= 0)
        Class_Chosen(s, set, false);
    RateKind_Chosen(s, set);
    // The insurance row as the screen opened on it: a value of the application that the screen still holds
    // as stored then is one the clerk left alone.
    s.hokenOpened = s.hoken;
    // The row as the unchanged screen would save it, which may differ from the stored row where
    // the opening worked a value out. Hokprt_Save uses the two copies to recognise what the clerk
    // really changed.
    s.hokenShown = s.hoken;
    Hokprt_PutApplication(s.hokenShown, s);
    // Asked once the application is read and its premium and agent worked out, so that it comes over the
    // screen as it will stand (保険料 「0 円」 and an empty agent stood behind it before).
    if (!certificateWarningAccepted(uint32_t(s.index.進捗状況1)))
        return ScreenOutcome<>::close();
    return ScreenOutcome<>::stay();
}

// Applies a chosen period by its code: 0 to 6 are listed lengths in months, 8 is a length entered
// by hand, 7 asks for such an entry. Other codes change nothing and move no focus.
HokFocus Period_Chosen(HokprtSnap& s, const HokprtSettings& set)
{
    const QString code = s.periodCode();
    if (code.size() == 1 && code >= QStringLiteral("0") && code <= QStringLiteral("6")) {
        s.unitMonths = true;
        s.unitText = QStringLiteral("ヶ月");
        // The premium needs a class. Without one, mode 2 sets the end date and leaves the premium
        // as it is.
        Premium_Lookup(s, set, s.cls < 0 ? 2 : 0);
        return HokFocus::ExpiryDate;
    }
    if (code == QStringLiteral("8")) {
        const QString text = s.periodText();
        // The unit is read from the entry's own text: one with 月 counts months, one with 日 days.
        // Mode 2 keeps the premium that was typed in with it.
        if (text.contains(QStringLiteral("月")) || text.contains(QStringLiteral("日"))) {
            s.unitMonths = text.contains(QStringLiteral("月"));
            s.unitText = s.unitMonths ? QStringLiteral("ヶ月") : QStringLiteral("日");
            Premium_Lookup(s, set, 2);
        }
        return HokFocus::ExpiryDate;
    }
    if (code == QStringLiteral("7")) {
        HandPanel_Open(s);
        return HokFocus::HandPanel;
    }
    return HokFocus::None;
}

HokFocus Base_Chosen(HokprtSnap& s, const HokprtSettings& set)
{
    if (s.base < 0)
        return HokFocus::None;
    // The stored text is the location with the ending for the current island kind. RateKind_Chosen
    // renews the ending when the kind changes.
    s.baseText = IslandSuffix(s.bases.value(s.base), s.rateKind);
    jaCodeOf(s, set, false);
    if (s.ja)
        return s.member ? HokFocus::Member : HokFocus::NonMember;
    return HokFocus::PrintButton;
}

HokFocus Class_Chosen(HokprtSnap& s, const HokprtSettings& set, bool confirmed)
{
    if (s.cls < 0)
        return HokFocus::None;
    // The class the user took leads its island kind's list the next time it is filled.
    if (confirmed)
        PremiumClass_MoveToTop(s.premiumTable, s.rateKind, s.className());
    // A premium entered by hand is not replaced when the class changes, because the lookup runs
    // for listed periods alone.
    if (listedPeriod(s))
        Premium_Lookup(s, set, 0);
    classLabels(s);
    return HokFocus::Insurer;
}

HokFocus Insurer_Chosen(HokprtSnap& s, const HokprtSettings& set, bool confirmed)
{
    if (s.insurer < 0)
        return HokFocus::None;
    // The send mode and agency codes belong to the insurer and must follow each new choice. The JA
    // form uses neither.
    if (!s.ja) {
        if (set.eJibaiLink)
            sendModeOf(s, set);
        insurerLookup(s);
    }
    if (confirmed) {
        // The most recently chosen insurer leads the list the next time; a failure only loses that order.
        Insurer_Lead(s.insurerName());
    }
    return HokFocus::Certificate;
}

HokFocus SpecialUse_Chosen(HokprtSnap& s, const HokprtSettings& set)
{
    if (set.eJibaiLink)
        s.specialTag = HokprtSnap::column(s.specialUses, s.specialUse, 1);
    return s.specialUse >= 0 ? HokFocus::Base : HokFocus::None;
}

HokFocus RateKind_Chosen(HokprtSnap& s, const HokprtSettings& set)
{
    if (s.loading)
        return HokFocus::None;
    // A blank location stays blank: adding an ending would turn it into text that looks like an
    // entry.
    if (!vb::TrimAll(s.baseText).isEmpty())
        s.baseText = IslandSuffix(s.baseText, s.rateKind);
    // Each island kind has its own class list, so the class is carried over by name. If the new
    // list lacks it, nothing is selected and Class_Chosen does nothing.
    const QString kept = s.className();
    const bool loaded = DbError_Catch(kHokprtTitle, [&] {
        PremiumTable_Load(s, s.premiumTable);
        if (!s.classes.isEmpty()) {
            s.cls = int(s.classes.indexOf(kept));
            // Passed as not confirmed, so reloading the list does not move the class to its top;
            // that is kept for a choice by the user.
            Class_Chosen(s, set, false);
        }
    });
    if (!loaded)
        return HokFocus::None;
    return HokFocus::Class;
}

void StartDate_Left(HokprtSnap& s, const HokprtSettings& set)
{
    // Runs first because the new date may bring another table with other premiums, and may drop
    // the class. The lookups below then use the right table, or are skipped when no class is left.
    // A period entered by hand keeps its premium and gets a new end date.
    PremiumTable_Choose(s);
    if (s.cls < 0)
        return;
    if (listedPeriod(s))
        Premium_Lookup(s, set, 0);
    else if (s.period == kPeriodByHand)
        Premium_Lookup(s, set, 2);
}

void NameCode_Chosen(HokprtSnap& s, int code)
{
    if (code == 0)
        s.name = s.customer.使用者;
    else if (code == 1)
        s.name = s.customer.依頼者;
    else if (code == 2)
        s.name.clear();
    // The reading belonged to the previous name. Name_Reading appends, so without this the new
    // reading would follow the old one.
    s.kana.clear();
}

void AddressCode_Chosen(HokprtSnap& s, int code)
{
    if (code == 0)
        s.address = s.customer.使用者住所;
    else if (code == 1)
        s.address = s.customer.依頼者住所;
    else if (code == 2)
        s.address.clear();
}

void Name_Reading(HokprtSnap& s, const QString& reading)
{
    // Readings arrive piece by piece and are appended. Katakana comes first because hiragana has
    // no half-width form: やまだ becomes ヤマダ and then ﾔﾏﾀﾞ.
    if (s.ja)
        s.kana += vb::StrConv(vb::StrConv(reading, vb::vbKatakana), vb::vbNarrow);
}

// Turns the focus a rule asked for into a control of the form. HandPanel also makes the panel
// visible, so a rule's result must pass through here for the panel to appear; None gives an
// outcome without a focus request.
ScreenOutcome<HokControl> Hokprt_FocusOn(HokprtSnap& s, HokFocus focus)
{
    const auto on = [](HokControl array, int index = 0) {
        ScreenOutcome<HokControl> out;
        out.request.focus = Control<HokControl>{array, index};
        return out;
    };
    switch (focus) {
    case HokFocus::ExpiryDate:
        return on(HokControl::imDate1, 2);
    case HokFocus::HandPanel:
        s.handPanel = true;
        return on(HokControl::ImNumber5, 0);
    case HokFocus::Member:
        return on(HokControl::SSOption1, 0);
    case HokFocus::NonMember:
        return on(HokControl::SSOption1, 1);
    case HokFocus::PrintButton:
        return on(HokControl::SSCommand1, 0);
    case HokFocus::Insurer:
        return on(HokControl::CSComboBox1, 3);
    case HokFocus::Certificate:
        return s.ja ? on(HokControl::ImText3, 0) : on(HokControl::imText2, 0);
    case HokFocus::Base:
        return on(HokControl::CSComboBox1, 1);
    case HokFocus::Class:
        return on(HokControl::CSComboBox1, 2);
    case HokFocus::None:
        break;
    }
    return {};
}

void HandPanel_Close(HokprtSnap& s)
{
    s.handPanel = false;
}

// Cuts the period list back to its fixed entries, so that at most one hand entry exists and the
// next append lands at kPeriodByHand. A selection on a removed entry becomes "none". Showing the
// panel is left to Hokprt_FocusOn.
void HandPanel_Open(HokprtSnap& s)
{
    while (s.periods.size() > kPeriodByHand) {
        s.periods.removeLast();
        if (s.period >= kPeriodByHand)
            s.period = kPeriodNone;
    }
}

// Takes the length and amount from the hand panel as the chosen period. A refusal carries its
// message and the number of the field at fault, 0 for the length and 1 for the amount, and leaves
// the snapshot unchanged. An empty message means accepted.
HandEntryRefusal HandPeriod_Ok(HokprtSnap& s, const HokprtSettings& set, int length, double amount)
{
    if (length == 0)
        return {QStringLiteral("保険の長さが入力されていません。"), 0};
    if (amount == 0)
        return {QStringLiteral("保険金額が入力されていません。"), 1};
    HandPanel_Open(s);
    s.periods << Period_HandEntry(length, s.unitText);
    s.period = kPeriodByHand;
    s.premium = amount;
    if (!s.ja)
        s.net = NetPremium(amount, set.fee);
    // Without a start date the end stays as it is; StartDate_Left works it out once the date is
    // entered and a class is chosen.
    if (hasDate(s.start))
        s.end = Period_End(s.start, length, s.unitMonths);
    return {};
}

ScreenOutcome<> HokprtFlow_Open(HokprtSnap& s, const HokprtSettings& set, const QDate& today)
{
    const JobDbSession session;
    ScreenOutcome<> end = ScreenOutcome<>::stay();
    if (!DbError_Catch(kHokprtTitle, [&] { end = Hokprt_Open(s, set, today); })) {
        // After a reported failure the screen closes only if the work was aborted. If it stays,
        // the loading mark must go, since the opening may have stopped before clearing it and
        // RateKind_Chosen would then ignore the user.
        end = runState().WorkAbort ? ScreenOutcome<>::close() : ScreenOutcome<>::stay();
        s.loading = false;
    }
    return end;
}

// Runs one field rule inside a database session. A DbError is reported under the screen's title
// and closes the screen; otherwise it stays.
ScreenOutcome<> HokprtFlow_Rule(const std::function<void()>& rule)
{
    const JobDbSession session;
    return ScreenOutcome<>::closeWhen(!DbError_Catch(kHokprtTitle, rule));
}

// Runs the code list and applies the pick to the field it was opened from: 3 is the name, 1 the
// address, any other index the private or business use. A cancelled list changes nothing.
HokCodePick HokprtFlow_PickCode(HokprtSnap& s, int index, const std::function<HokCodePick()>& pick)
{
    const JobDbSession session;
    const HokCodePick p = pick();
    if (!p.chosen)
        return p;
    if (index == 3) {
        NameCode_Chosen(s, p.code);
    } else if (index == 1) {
        AddressCode_Chosen(s, p.code);
    } else {
        s.privateBusiness = p.text;
        s.privateBusinessTag = p.tag;
    }
    return p;
}

HandEntryRefusal HandPeriod_Enter(HokprtSnap& s, const HokprtSettings& set, int length, double amount)
{
    const HandEntryRefusal r = HandPeriod_Ok(s, set, length, amount);
    if (!r.message.isEmpty())
        Msg_Exclamation(r.message, QStringLiteral("保険の長さ･保険金額入力"));
    return r;
}

// Lays the screen's values over an insurance row. An empty date leaves the row's date in place,
// whereas the other fields overwrite even when blank. Opening and saving both use it, so an
// untouched screen gives the same values twice and does not look like an edit.
void Hokprt_PutApplication(HokenRec& h, const HokprtSnap& s)
{
    if (hasDate(s.start))
        h.保険期間自控 = stored(s.start);
    if (hasDate(s.end))
        h.保険期間至 = stored(s.end);
    if (hasDate(s.expiry))
        h.車検満了日 = stored(s.expiry);
    // The application's set: the third when the row holds one, else the second.
    if (CertSet_IsThree(h.保険契約者3, h.証明書番号3, h.保険会社名3)) {
        h.証明書番号3 = s.certificate;
        h.保険会社名3 = s.insurerName();
        h.保険契約者3 = s.name;
    } else {
        h.証明書番号2 = s.certificate;
        h.保険会社名2 = s.insurerName();
        h.保険契約者2 = s.name;
    }
    if (hasDate(s.applied))
        h.申込日 = stored(s.applied);
    h.営業保険料 = vb::Currency::fromDouble(s.premium);
    // With no period chosen the code is empty and converts to 0.
    h.保険月数 = uint8_t(s.periodCode().toInt());
    h.使用本拠地 = s.baseText;
    h.保険料車種 = s.className();
    h.離島識別 = uint8_t(s.rateKind);
    h.種別 = s.model.・種別;
}

// Names the columns that Hokprt_PutApplication can set. Keep the two in step: on a print,
// Hokprt_Save hands this list to the check for changes from other workstations, and a column left
// out would not be covered by it.
const QStringList& Hokprt_ApplicationColumns()
{
    static const QStringList columns{
        QStringLiteral("保険期間自控"), QStringLiteral("保険期間至"),  QStringLiteral("車検満了日"),
        QStringLiteral("証明書番号2"),  QStringLiteral("保険会社名2"), QStringLiteral("保険契約者2"),
        QStringLiteral("証明書番号3"),  QStringLiteral("保険会社名3"), QStringLiteral("保険契約者3"),
        QStringLiteral("申込日"),       QStringLiteral("営業保険料"),  QStringLiteral("保険月数"),
        QStringLiteral("使用本拠地"),   QStringLiteral("保険料車種"),  QStringLiteral("離島識別"),
        QStringLiteral("種別")};
    return columns;
}

// Checks the entries, stores them and returns nothing when the print or the sending may follow; a
// returned outcome means stop there. Button 0 is the print or send button, other buttons register
// the application without delivering it.
std::optional<ScreenOutcome<>> Hokprt_Save(HokprtSnap& s, const HokprtSettings& set, int button)
{
    const JobDbSession session;
    ApplicationEntries e;
    e.ja = s.ja;
    e.chassis = s.chassis;
    e.period = s.periodCode();
    // A location of blanks alone counts as missing in the checks below.
    e.base = s.baseText.trimmed().isEmpty() ? QString() : s.baseText;
    e.cls = s.className();
    e.insurer = s.insurerName();
    e.start = s.start;
    e.end = s.end;
    e.applied = s.applied;
    e.premium = s.premium;
    e.fee = s.fee;
    e.net = s.net;
    // Set before the check can return, so the form has the missing fields even when the save is
    // refused.
    s.missing = Application_Missing(e);
    const QString fault = Application_Check(e);
    if (!fault.isEmpty()) {
        Msg_Exclamation(fault, QStringLiteral("設定ｴﾗｰ"));
        return ScreenOutcome<>::stay();
    }
    if (s.ja) {
        // The association's number and name stand for the next application, whatever happens next: only
        // a box the clerk changed from what it showed is remembered, a choice of this application over
        // what the file holds (a box left alone keeps what another workstation remembered meanwhile).
        QList<ini::ProfileKey> keys;
        if (s.jaBranch != set.jaBranchNo)
            keys.append({settings::prtinit::kCond4, QStringLiteral("共済組合番号"), s.jaBranch});
        if (s.jaCoop != set.jaCoopName)
            keys.append({settings::prtinit::kCond4, QStringLiteral("農協組合名"), s.jaCoop});
        // A failed write costs only the remembered values; the clerk is told and the save goes on.
        if (!keys.isEmpty() && !ini::WriteChoiceKeys(keys, set.dataDir + QStringLiteral("/PRTINIT.ini")).ok())
            Msg_Exclamation(QStringLiteral("PRTINIT.iniに書き込めませんでした｡"), kHokprtTitle);
        // Reloads the shared settings, so that the next opening on this workstation sees the
        // values just remembered.
        settings::PrtIni_Read(print::Layout_AddMissingItems);
    }
    // The printer needs its paper before anything is stored. Sending uses no paper and skips the
    // question, as does a plain registration.
    if (button == 0 && !s.sendMode &&
        Msg_Exclamation(QStringLiteral("自賠責保険申込書を印字します。") + kCrLf +
                            QStringLiteral("ﾌﾟﾘﾝﾀに申込書をｾｯﾄし印字可状態にして下さい。"),
                        QStringLiteral("自賠責保険申込書印字確認"), 1) != AnsOk)
        return ScreenOutcome<>::stay();
    // The board row and the insurance row are read again inside the transaction: the application sets its
    // step and its own columns, every other column keeps what another workstation stored since the screen
    // opened (the line import's inspection date, the certificate issue's set, the sticker, the e-JIBAI
    // return). The screen takes the rows once the commit has gone through.
    // A value the application prints that another workstation changed since the screen opened, and that
    // the clerk left as shown, refuses the print before anything is stored (the clerk may reload).
    IndexRec index;
    index.車両ID = s.carId;
    // Starts from the row as last read and puts the screen's values over it. Inside the
    // transaction this is the wanted row, to be merged with what is stored by then.
    HokenRec h = s.hoken;
    h.車両ID = s.carId;
    Hokprt_PutApplication(h, s);
    QString changedElsewhere;
    const DbResult r = Writes_InTransactionQuiet([&] {
        // The entered bit is added to the row as it is now. The updated row comes back in index,
        // whose printed bit decides the tally mark below.
        index = JobRow_Update(
            index, [](IndexRec& now) { now.進捗状況2 = int32_t(uint32_t(now.進捗状況2) | kEntered); });
        try {
            // Registering without a print is an edit: a value left alone keeps what is stored now.
            const QStringList printed = button == 0 ? Hokprt_ApplicationColumns() : QStringList();
            // Every box shows its column as stored; what the opening worked out is a proposal.
            // The tally mark is worked out on the rows as stored now: printed (2) once the board row says
            // so or the row holds the mark of a print already, never lowered to registered (1).
            const bool printedBefore = (uint32_t(index.進捗状況1) & kPrinted) != 0;
            // Takes the row as opened, as shown and as wanted, with the columns whose change
            // elsewhere must refuse the print. The lambda then works on the row as stored now. In
            // send mode it leaves the tally mark alone.
            h = JobRow_SavePrinted(Row_AsShown(s.hokenOpened, {}), s.hokenShown, h,
                                   Row_Only(Hoken_Fields(), printed), [&](HokenRec& row) {
                                       if (!s.sendMode)
                                           row.集計識別 =
                                               TallyMark_ForSave(false, printedBefore || row.集計識別 == 2);
                                       row.書損FLG = 0;
                                   });
        } catch (const WriteFailed& f) {
            // A failure with a refusal text is a conflict with another workstation. The text is
            // kept and the error thrown on without it, so the transaction ends first and the
            // question comes afterwards.
            if (f.refusal.isEmpty())
                throw;
            changedElsewhere = f.refusal;
            throw WriteFailed{f.result, QString(), true};
        }
    });
    // Closes the databases before any question, so none stays open while the clerk decides.
    AllDB_Close();
    if (!changedElsewhere.isEmpty()) {
        s.reloadAsked = Msg_Question(changedElsewhere + kCrLf + kCrLf +
                                         QStringLiteral("保存されている内容で申込書を開き直しますか？"),
                                     kHokprtTitle) == AnsYes;
        return ScreenOutcome<>::stay();
    }
    // Nothing was committed, so the snapshot still holds the earlier rows. Save_KeepsEntries
    // decides whether the screen stays with its entries or closes.
    if (r != DbOk)
        return ScreenOutcome<>::closeWhen(!Save_KeepsEntries(r));
    s.index = index;
    s.hoken = h;
    // The screen now shows the row it wrote: a later save judges its boxes and the stored row against it.
    s.hokenOpened = s.hokenShown = h;
    s.hasHoken = true;
    return std::nullopt;
}

// Collects what goes on paper. Print and preview share it, so both show the same application. The
// class lines must be current, which Class_Chosen sees to. The relation is 0 for a member and 1
// for a non-member.
ApplicationValues Hokprt_PrintValues(const HokprtSnap& s, const HokprtSettings& set)
{
    ApplicationValues v;
    v.ja = s.ja;
    v.orderOutside = set.orderNoOutside;
    v.usedNewPrint = set.usedNewPrint;
    v.noPlates = s.noPlates;
    v.orderNo = s.orderNo;
    v.applied = s.applied;
    v.regNo = s.carIdDisp;
    v.regNoHidden = s.regNoHidden;
    v.class1 = s.classLines.head;
    v.class2 = s.classLines.tail;
    v.start = s.start;
    v.end = s.end;
    v.periodText = s.periodText();
    v.periodValue = s.periodValue();
    v.base = s.baseText;
    v.jaCode = s.jaCode;
    v.expiryHidden = s.expiryHidden;
    v.expiry = s.expiry;
    v.premium = s.premium;
    v.address = s.address;
    v.kana = s.kana;
    v.name = s.name;
    v.representative = s.representative;
    v.phone = s.phone;
    v.chassis = s.chassis;
    v.jaBranch = s.jaBranch;
    v.jaCoop = s.jaCoop;
    v.jaChassisCode = s.jaChassisCode;
    v.promoter = s.promoter;
    v.relation = s.member ? 0 : 1;
    v.specialUse = s.specialUseName();
    v.fee = s.fee;
    v.net = s.net;
    v.agencyCodes = s.agencyCodes;
    return v;
}

// Prints the saved application and then marks it. Whatever the result, the screen closes, and a
// failure before the printer has taken the page leaves the job unmarked.
ScreenOutcome<> Hokprt_Print(HokprtSnap& s, const HokprtSettings& set)
{
    const JobDbSession session;
    const QString layout = s.ja ? QStringLiteral("自賠責(JA)") : QStringLiteral("自賠責(標準)");
    try {
        print::Layout_Load(layout, false);
    } catch (const print::LayoutError&) {
        Msg_Exclamation(QStringLiteral("印字位置ファイル[") + layout + QStringLiteral("]が開けません｡"),
                        kHokprtTitle);
        return ScreenOutcome<>::close();
    }
    // Must stay alive until the printing is done, since the printer selection and the output below
    // run within it.
    const print::PrintTargetScope target;
    if (!print::Printer_Select(17, QStringLiteral("自賠責保険"), set.offsetX, set.offsetY))
        return ScreenOutcome<>::close();
    if (!Application_Print(Application_Items(Hokprt_PrintValues(s, set)))) {
        Msg_Exclamation(QStringLiteral("自賠責保険申込書をプリンターへ送れませんでした｡") + kCrLf +
                            QStringLiteral("印字済みにはしません｡"),
                        kHokprtTitle);
        return ScreenOutcome<>::close();
    }
    // Follows the print, so a job is not shown as printed when no page went out. If the mark
    // fails, the page exists without a record and the clerk is asked to print again.
    const bool marked = markDelivered(s, false);
    AllDB_Close();
    if (!marked)
        Msg_Exclamation(QStringLiteral("自賠責保険申込書は印字しましたが印字済みの記録ができませんでした｡") +
                            kCrLf + QStringLiteral("もう一度印字し直して下さい｡"),
                        kHokprtTitle);
    return ScreenOutcome<>::close();
}

// Draws the application on the given preview device. It uses the standard layout whatever form is
// active, with its own fixed offsets instead of the printer's, and stores no marks.
bool Hokprt_Preview(const HokprtSnap& s, const HokprtSettings& set, printer::PrintDevice& preview)
{
    try {
        print::Layout_Load(QStringLiteral("自賠責(標準)"), false);
    } catch (const print::LayoutError&) {
        Msg_Exclamation(QStringLiteral("印字位置ファイル[自賠責(標準)]が開けません｡"), kHokprtTitle);
        return false;
    }
    const print::PrintTargetScope target(&preview);
    if (!print::Printer_Select(17, QStringLiteral("自賠責保険(標準)"), 1.5f, -4.0f))
        return false;
    return Application_Print(Application_Items(Hokprt_PrintValues(s, set)));
}

// Collects the screen's values for the parameter file. Two chassis numbers go along: the one in
// the field, which the clerk may have changed, and the one of the vehicle record, which names the
// return file.
EJibaiValues Hokprt_EJibaiValues(const HokprtSnap& s, const HokprtSettings& set)
{
    EJibaiValues v;
    v.insurerTag = s.insurerTag;
    v.carId = s.carId;
    v.noPlates = s.noPlates;
    v.usedNewPrint = set.usedNewPrint;
    v.applied = s.applied;
    v.start = s.start;
    v.expiry = s.expiry;
    v.chassis = s.chassis;
    v.periodText = s.periodText();
    v.periodValue = s.periodValue();
    v.address = s.address;
    v.kana = s.kana;
    v.name = s.name;
    v.phone = s.phone;
    v.postal = s.postal;
    v.kanaShown = s.ja;
    v.cls = s.className();
    v.specialUse = s.specialUseName();
    v.base = s.baseText;
    v.islandKind = s.rateKind;
    v.carName = s.vehicle.車種DB;
    v.vehicleChassis = s.vehicle.車台番号;
    v.returnDir = set.returnDir;
    v.ossLink = s.ossLink;
    return v;
}

// Sends the application through the external launcher: build the keys, write the parameter file,
// run the launcher, remove the file, mark the job. Only a refusal for content keeps the screen
// open; the other ways out close it.
ScreenOutcome<> Hokprt_Send(HokprtSnap& s, const HokprtSettings& set, const std::function<void()>& waitForm)
{
    const JobDbSession session;
    const QString carNames = set.dataDir + QStringLiteral("/車名(eJIBAI).ini");
    // A warning alone: without the file the car name goes out unconverted and the sending
    // continues.
    if (!QFile::exists(carNames))
        Msg_Exclamation(QStringLiteral("自賠責(eJIBAI)の車名変換用INIﾌｧｲﾙが存在しないため") + kCrLf +
                            QStringLiteral("車名の半角変換処理が行われません。") + kCrLf +
                            QStringLiteral("「ﾏｽﾀｰ(M)」-「各種変換(車名･車体形状)(U)」で。") + kCrLf +
                            QStringLiteral("自賠責(eJIBAI)の車名変換用INIﾌｧｲﾙを作成してください。"),
                        QStringLiteral("車名変換INIﾌｧｲﾙ作成"));
    // Some of these lookups hold references to the snapshot and to the local path, so they must
    // not be kept beyond this function.
    EJibaiLookups lookups;
    lookups.officeCode = [](const QString& office) { return OfficeCode_Of(office); };
    lookups.classCode = [&s](const QString& cls) {
        return PremiumClass_Code(s.premiumTable, s.rateKind, cls);
    };
    lookups.specialUseCode = [](const QString& n) { return EJibaiCode_Of(QStringLiteral("特種用途"), n); };
    lookups.baseCode = [](const QString& n) { return EJibaiCode_Of(QStringLiteral("本拠地"), n); };
    lookups.carNameOf = [&carNames](const QString& n) { return EJibai_CarName(carNames, n); };
    ParamResult keys;
    if (!DbError_Catch(QStringLiteral("e_JIBAI 中間ﾌｧｲﾙ作成ｴﾗｰ"), [&] {
            keys = EJibaiParam_Keys(Hokprt_EJibaiValues(s, set), lookups, s.premiumTable);
        }))
        return ScreenOutcome<>::close();
    if (!keys.refusal.isEmpty()) {
        // Nothing is sent that e-JIBAI would receive cut short; the clerk can correct it and send again.
        Msg_Exclamation(keys.refusal, QStringLiteral("e_JIBAI 中間ﾌｧｲﾙ作成ｴﾗｰ"));
        return ScreenOutcome<>::stay();
    }
    const QString paramFile = set.dataDir + QStringLiteral("/e_jibaiprm.ini");
    // If the file cannot be written the launcher must not start, as it would have no valid data
    // for this application.
    if (!EJibaiParam_Write(paramFile, keys.keys)) {
        Msg_Exclamation(paramFile + QStringLiteral("に書き込めませんでした｡") + kCrLf +
                            QStringLiteral("e-JIBAIへは送信しません｡"),
                        QStringLiteral("e_JIBAI 中間ﾌｧｲﾙ作成ｴﾗｰ"));
        return ScreenOutcome<>::close();
    }
    // Both file paths travel as a single argument joined by a semicolon: first the address file,
    // then the parameter file.
    const bool ran = ExtProcess_Run(set.programDir + QStringLiteral("EjMenu"),
                                    {set.dataDir + QStringLiteral("/e-jibaiurl.ini;") + paramFile},
                                    {QStringLiteral("e-jibai起動時にエラーが発生しました。") + kCrLf,
                                     QStringLiteral("e-jibai起動用プログラムが存在しません。") + kCrLf},
                                    waitForm, true, true, true)
                         .ran;
    // The file holds the contractor's data: it goes once the launcher has taken it.
    QFile::remove(paramFile);
    // The sent mark needs a launcher that really ran. If the mark itself fails, the application is
    // already out, so the clerk is told that only the record is missing.
    if (ran && !markDelivered(s, true))
        Msg_Exclamation(QStringLiteral("e-JIBAIへ送信しましたが送信済みの記録ができませんでした｡"),
                        kHokprtTitle);
    AllDB_Close();
    return ScreenOutcome<>::close();
}

} // namespace lm::forms
