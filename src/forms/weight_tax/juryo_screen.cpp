/*
 * Carries the weight-tax slip from opening to print, with the working values in JuryoSnap and the
 * options in JuryoSettings. Juryo_Open fills the snap from the job's records and computes the
 * first tax. The input handlers then change the snap, and those that affect the amount go through
 * recompute to Juryo_Compute. Juryo_Print checks the snap against the stored rows, prints, and
 * records the print only afterwards. The ScreenOutcome returned by the opening and the print tells
 * the screen whether to stay or close.
 */
#include "forms/weight_tax/juryo_screen.h"

#include "forms/missing_items.h"

#include "base/ext_process.h"
#include "base/ini_access.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/write_check.h"

#include <QFileInfo>

namespace lm::forms
{

// The session is declared first, so it outlives the whole command. A database error thrown inside
// the command makes DbError_Catch return false, and the screen closes, whatever the command had
// set out to return.
ScreenOutcome<> JuryoFlow_Run(const std::function<ScreenOutcome<>()>& command)
{
    const JobDbSession session;
    ScreenOutcome<> end;
    if (!DbError_Catch(kJuryoTitle, [&] { end = command(); }))
        return ScreenOutcome<>::close();
    return end;
}

namespace
{

using lm::vb::kCrLf;

int32_t bigger(int32_t first, int32_t second)
{
    return second > first ? second : first;
}

// True when the clerk types the tax of a body of kind 1 by hand. Juryo_Compute and Clear_Click
// then leave the amount alone.
bool trailerTyped(const JuryoSnap& s, const JuryoSettings& set)
{
    return s.bodyKind == 1 && set.trailerTaxByHand;
}

// The weight fields of a class: 1 for class 0, 2-3 for class 1, 4-5 for class 3.
bool fieldOfClass(int cls, int field)
{
    switch (cls) {
    case ClassPassenger:
        return field == 1;
    case ClassSmallTruck:
        return field == 2 || field == 3;
    case ClassOther:
        return field == 4 || field == 5;
    default:
        return false;
    }
}

TaxVehicle taxVehicle(const JuryoSnap& s)
{
    TaxVehicle v;
    v.mode = s.mode;
    v.business = s.job.vehicle.自事;
    v.recordBook = s.job.vehicle.記録簿;
    v.use = s.job.vehicle.用途;
    v.bodyKind = s.bodyKind;
    v.vehicleWeight = s.job.model.車両重量;
    v.gross1 = s.job.model.総重量1;
    v.gross2 = s.job.model.総重量2;
    return v;
}

// The flag must be cleared first, since Juryo_Compute returns early while it is set. A changed
// input therefore replaces an amount entered by hand, except where trailerTyped holds.
void recompute(JuryoSnap& s, const JuryoSettings& set)
{
    s.manualTax = false;
    Juryo_Compute(s, set);
}

// The position depends on both the place and the method, so a change of either comes through here.
// When the list is too short for it, as when no stamps were loaded, the choice becomes -1 and
// tallyValues writes an empty stamp.
void chooseStamp(JuryoSnap& s)
{
    const int at = Stamp_Position(s.designated, s.counterMethod);
    s.stamp = at < s.stamps.size() ? at : -1;
}

// Kind of slip named by the confirmation.
QString slipKindWord(const JuryoSnap& s)
{
    if (s.mode == kModeLight)
        return QStringLiteral("（検査対象軽自動車）");
    // The slip kind counts only while its choice is shown; otherwise the ordinary wording is used
    // even if the value is 1.
    if (s.slipKindShown && s.slipKind == 1)
        return QStringLiteral("（新規検査自動車）");
    return QStringLiteral("（検査自動車）");
}

TallyValues tallyValues(const JuryoSnap& s, const JuryoSettings& set, const QDateTime& now)
{
    TallyValues v;
    v.carId = s.carId;
    v.now = now;
    v.submission = s.submission;
    v.branch = set.branch;
    v.orderNo = s.job.index.受注番号;
    v.user = s.name;
    v.address = s.address;
    v.years = s.years;
    v.use = s.use;
    // The class has a meaning for registered vehicles only, so other modes put 0 in the tally row.
    v.cls = s.mode == kModeRegistered ? s.cls : 0;
    v.inspection = Tally_InspectionCode(s.mode == kModeRegistered && set.style == StyleKanto, s.noPlates,
                                        s.designated, s.inspectionKind);
    v.sizeClass = s.job.model.・種別;
    v.carName = s.job.vehicle.車種DB;
    v.model = s.job.model.型式;
    v.chassis = s.job.vehicle.車台番号;
    v.vehicleWeight = s.job.model.車両重量;
    v.gross1 = s.job.model.総重量1;
    v.gross2 = s.job.model.総重量2;
    // A blank tax is recorded as 0, the same value that Juryo_Print hands to the slip.
    v.tax = s.tax.value_or(0);
    v.stamp = s.stamp >= 0 ? Stamp_Digits(s.stamps.value(s.stamp)) : QString();
    v.expiry = s.job.vehicle.車検満了日;
    v.lastApplication = s.job.vehicle.最終検査申請日;
    v.oldPlate = s.job.vehicle.旧ナンバープレート;
    return v;
}

// The step bit and the tally row of a slip that reached the printer, in one commit: the slip's values on
// the tally row as stored now (the tally program may have stamped it since the print began).
bool markTallyPrinted(const JuryoSnap& s, const TallyPlan& plan, const TallyValues& values)
{
    // Both updates stand or fall together, so a tally row is never stored without its progress
    // bit. When the plan asks for no tally row, the bit alone is written.
    return Writes_InTransaction(kJuryoTitle, [&] {
               IndexRec index;
               index.車両ID = s.carId;
               const int show = -1;
               JobRow_Update(
                   index,
                   [](IndexRec& now) {
                       // The bit is added to the progress value of the row being updated, not to
                       // the copy in the snap, so steps recorded elsewhere in the meantime are
                       // kept. The unsigned casts keep the bit operation clear of the sign.
                       now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) | print::prog1::WeightTax);
                   },
                   show);
               if (plan.write) {
                   JuryoShukeiRec key;
                   key.車両ID = s.carId;
                   JobRow_Update(
                       key, [&](JuryoShukeiRec& stored) { stored = Tally_Row(stored, plan, values); }, show);
               }
           }) == DbOk;
}

} // namespace

// Collects the options from the loaded print settings, the paths and TaxInit.ini into one value,
// so the rest of the flow takes them as a parameter.
JuryoSettings JuryoSettings_Load()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::Paths& paths = settings::paths();
    namespace c4 = settings::prtinit::c4;
    JuryoSettings set;
    set.style = p.cond4.I[c4::kWeightTaxStyle];
    set.chubuOnePaper = p.cond4.I[c4::kChubuOnePaper] == 1;
    set.trailerTaxByHand = p.cond4.I[c4::kTrailerTaxByHand] == 1;
    set.zeroTaxPrint = p.cond4.I[c4::kZeroTaxPrint] == 1;
    set.usedNewPrint = p.cond1Int(settings::prtinit::c1::kUsedNewPrint) == 1;
    set.company = p.WeightTaxCompany;
    // Pads a shorter list with empty strings, so entries 0 to 4 can be read without a check; a
    // longer list is kept whole.
    while (set.company.size() < 5)
        set.company << QString();
    set.toolUrl = p.cond4.S[c4::kWeightTaxToolUrl];
    // The presence of the file alone switches the panel on; its content is not read here.
    set.reductionPanel = QFileInfo::exists(paths.ProgramDir + QStringLiteral("重量税減免(延長).ini"));
    set.tallyOn = paths.JuryoTallyOn;
    const QString taxIni = paths.DataDir + QStringLiteral("/TaxInit.ini");
    // A missing entry gives "0", and text that is not a number also turns into 0.
    set.lightTally =
        IniStr_Get(QStringLiteral("基本設定"), QStringLiteral("軽自動車集計"), QStringLiteral("0"), taxIni)
            .toInt();
    set.branch = IniStr_Get(QStringLiteral("基本設定"), QStringLiteral("拠点リスト名"), QString(), taxIni);
    set.slipOffsetY = p.FormPos[8];
    set.slipOffsetX = p.FormPos[9];
    set.lightOffsetY = p.FormPos[10];
    set.lightOffsetX = p.FormPos[11];
    return set;
}

void Juryo_OpenTool(const JuryoSettings& set)
{
    Shell_Open(set.toolUrl);
}

// The option numbers do not follow the percentages: 1 gives 75, 2 gives 50, but 25 belongs to 5.
// The typed rate counts for kReductionRate only, and an option without a case gives 0.
float Reduction_Percent(int option, float rateField)
{
    switch (option) {
    case 0:
        return 100;
    case 1:
        return 75;
    case 2:
        return 50;
    case 5:
        return 25;
    case kReductionRate:
        return rateField;
    default:
        return 0;
    }
}

SlipLook Slip_Look(int mode, int style, bool chubuOnePaper, bool business, int slipKind)
{
    // The colours are written blue, green, red, with red in the lowest byte: 0x80FFFF is blue 80,
    // green FF, red FF, hence yellow. Read as RGB it would be a light cyan.
    constexpr quint32 white = 0xFFFFFF, yellow = 0x80FFFF, pink = 0xC0C0FF, green = 0xC0FFC0;
    SlipLook look;
    if (mode == kModeLight)
        return look;
    switch (style) {
    case StyleNiigata:
        look.colour = yellow;
        break;
    case StyleKanto:
    case StyleKinki:
    case StyleKyushu:
    case StyleOkinawa:
        look.colour = pink;
        break;
    case StyleChubu:
        // The single paper takes precedence and hides nothing. With separate papers, the business
        // one hides the private and small truck parts and the other hides the business part; both
        // hide the three-year and two-wheel parts.
        if (chubuOnePaper) {
            look.colour = green;
        } else if (business) {
            look.colour = yellow;
            look.hideThreeYears = look.hidePrivate = look.hideSmallTruck = look.hideTwoWheel = true;
        } else {
            look.colour = pink;
            look.hideThreeYears = look.hideBusiness = look.hideTwoWheel = true;
        }
        break;
    case StyleChugoku:
    case StyleShikoku:
        // Among the styles, only these two let the slip kind decide the colour.
        look.colour = slipKind == 1 ? white : green;
        break;
    default:
        look.colour = white;
        break;
    }
    return look;
}

QString Juryo_Title(int mode, int slipKind)
{
    if (mode == kModeLight)
        return QStringLiteral("自動車重量税納付書（検査対象軽自動車）");
    return slipKind == 1 ? QStringLiteral("自動車重量税納付書（新規検査自動車）")
                         : QStringLiteral("自動車重量税納付書（検査自動車）");
}

// Prepares the snap in dependency order: style check, stamps, job records, starting choices, rate
// table, first computation. Any close outcome before the records are read leaves the job
// untouched. A DbError from reading the records is not caught here, so it needs a caller such as
// JuryoFlow_Run.
ScreenOutcome<> Juryo_Open(JuryoSnap& s, const JuryoSettings& set, const QDate& today)
{
    if (set.style == StyleNotSet) {
        Msg_Info(QStringLiteral("新たに追加された重量税納付書様式が設定されていません｡") + kCrLf +
                     QStringLiteral("「オプション」⇒「印字環境」⇒「条件･調整」で設定して下さい｡") + kCrLf +
                     QStringLiteral("この設定を行わないと重量税納付書を印字する事ができません｡"),
                 QStringLiteral("重量税納付書様式"));
        return ScreenOutcome<>::close();
    }
    runState().WorkAbort = false;
    // The stamp list serves the tally, so with the tally off it is not loaded and a faulty master
    // cannot keep the screen from opening.
    if (set.tallyOn) {
        const QString title = QStringLiteral("登録印紙マスター読み込み");
        if (!DbError_Catch(title, [&] { s.stamps = StampList_Load(); }))
            return ScreenOutcome<>::close();
        const QString fault = StampList_Fault(int(s.stamps.size()));
        if (!fault.isEmpty()) {
            Msg_Critical(fault, title);
            return ScreenOutcome<>::close();
        }
    }
    s.job = JobRecords_Read(s.carId);
    // A body code without an entry becomes kind 0, which trailerTyped does not accept.
    s.bodyKind = BodyKind_Lookup(s.job.model.形状コード).value_or(0);
    s.name = s.job.customer.使用者;
    s.address = s.job.customer.使用者住所;
    const TaxVehicle v = taxVehicle(s);
    const TaxStart start = JuryoTax_Start(v);
    s.use = start.use;
    s.years = start.years;
    if (s.mode == kModeLight) {
        // Without plates the kind is 1, otherwise 4; InspectionKind_Click treats both as
        // designated, which agrees with the Place_Choose(s, true) below.
        s.inspectionKind = s.noPlates ? 1 : 4;
        s.unit = 0;
    } else {
        s.cls = start.cls;
        s.fields = start.fields;
        s.weight = start.weight;
        s.unit = start.unit;
        s.slipKindShown = (set.style == StyleChugoku || set.style == StyleShikoku) && s.noPlates;
        if (set.style == StyleKanto)
            s.inspectionKind = s.noPlates ? 1 : 4;
    }
    s.ages = JuryoTax_AgeDates(s.mode, s.job.vehicle.初度登録.date());
    s.counterMethod = false;
    s.slipKind = 0;
    // Comes after the counter method is reset, because the stamp position is worked out from both
    // values.
    Place_Choose(s, true);
    // The dates and body kind may not settle the table; then the clerk is asked, and any answer
    // but Yes takes the NonEco rates.
    std::optional<RateTable> table = JuryoTax_DefaultTable(s.ages, today, s.bodyKind);
    if (!table) {
        int yesNo = 0;
        table = Msg_Question(QStringLiteral("この車両はエコカーですか？"), QStringLiteral("適用税率確認"),
                             yesNo) == AnsYes
                    ? RateTable::Eco
                    : RateTable::NonEco;
    }
    s.table = *table;
    // Must be cleared before the computation, which does nothing while it is set.
    s.firstActivate = false;
    Juryo_Compute(s, set);
    return ScreenOutcome<>::stay();
}

// Returns true only when a new tax was stored. It holds back during opening, for a trailer taxed
// by hand and for an amount entered by hand; in those cases, and on a range error, the previous
// tax stays.
bool Juryo_Compute(JuryoSnap& s, const JuryoSettings& set)
{
    if (s.firstActivate || trailerTyped(s, set) || s.manualTax)
        return false;
    TaxInputs in;
    in.mode = s.mode;
    in.cls = s.cls;
    in.weight = s.weight;
    in.unit = s.unit;
    // No choice of years (-1) is computed as index 0, so an amount can show before the clerk has
    // chosen; Juryo_Print still refuses to print without a choice.
    in.years = s.years < 0 ? 0 : s.years;
    in.use = s.use;
    in.reduction = Reduction_Percent(s.reductionOption, s.rateField);
    const TaxRates rates = JuryoRates_Read(s.table, WeightClass_Key(s.mode, s.cls));
    const TaxOutcome out = JuryoTax_Compute(in, rates);
    if (!out.filled) {
        Msg_Critical(JuryoTax_RangeMessage(out.tax), QStringLiteral("重量税納付額の演算ｴﾗｰ！"));
        return false;
    }
    // The conversion to a whole number drops any fraction.
    s.tax = int64_t(out.payable.toDouble());
    return true;
}

// Clicking the choice already set changes nothing, so an amount entered by hand survives it.
// During opening the value is taken in any case and the computation holds itself back.
void Years_Click(JuryoSnap& s, const JuryoSettings& set, int index)
{
    if (index == s.years && !s.firstActivate)
        return;
    s.years = index;
    recompute(s, set);
}

void Use_Click(JuryoSnap& s, const JuryoSettings& set, int index)
{
    if (index == s.use && !s.firstActivate)
        return;
    s.use = index;
    recompute(s, set);
}

// The weights are filled again from the job's model record, where Weight_LostFocus stores what the
// clerk typed, so corrected weights survive a change of class and back.
void Class_Click(JuryoSnap& s, const JuryoSettings& set, int index)
{
    if (index == s.cls && !s.firstActivate)
        return;
    TaxStart filled;
    JuryoTax_FillClass(index, taxVehicle(s), filled);
    s.cls = index;
    s.fields = filled.fields;
    s.weight = filled.weight;
    s.unit = filled.unit;
    recompute(s, set);
}

// Takes a weight when its box is left. The range check protects the array index, and the sign is
// dropped, so -1500 is kept as 1500.
void Weight_LostFocus(JuryoSnap& s, const JuryoSettings& set, int field, int32_t value)
{
    if (s.mode != kModeRegistered || field < 1 || field > 5)
        return;
    s.fields[size_t(field)] = value < 0 ? -value : value;
    // A box that does not belong to the chosen class is emptied, without touching the model record
    // or the tax.
    if (!fieldOfClass(s.cls, field)) {
        s.fields[size_t(field)] = 0;
        return;
    }
    CarModelRec& m = s.job.model;
    if (field == 1) {
        m.車両重量 = s.fields[1];
        s.weight = m.車両重量;
    } else {
        // The two gross weights sit side by side, from 2 for a small truck and from 4 for the
        // other class. The heavier one is taxed: 2400 and 2600 in fields 2 and 3 give a weight of
        // 2600.
        const size_t first = s.cls == ClassSmallTruck ? 2 : 4;
        m.総重量1 = s.fields[first];
        m.総重量2 = s.fields[first + 1];
        s.weight = bigger(m.総重量1, m.総重量2);
    }
    recompute(s, set);
}

// A reduction goes with the Eco table only, so another table resets it before the tax is computed
// again.
void Table_Choose(JuryoSnap& s, const JuryoSettings& set, RateTable table)
{
    s.table = table;
    if (table != RateTable::Eco)
        s.reductionOption = kReductionNone;
    recompute(s, set);
}

void Reduction_Choose(JuryoSnap& s, const JuryoSettings& set, int option, float rateField)
{
    s.reductionOption = option;
    s.rateField = rateField;
    recompute(s, set);
}

// Empties the weight boxes, numbered from 1, and sets the tax directly instead of computing it for
// a weight of 0: to 0 when a zero tax is printed, otherwise to blank. The model record keeps its
// weights, so choosing another class fills them in again.
void Clear_Click(JuryoSnap& s, const JuryoSettings& set)
{
    for (size_t i = 1; i < s.fields.size(); ++i)
        s.fields[i] = 0;
    s.weight = 0;
    if (!trailerTyped(s, set))
        s.tax = set.zeroTaxPrint ? std::optional<int64_t>(0) : std::nullopt;
}

void InspectionKind_Click(JuryoSnap& s, int index)
{
    s.inspectionKind = index;
    Place_Choose(s, index == 1 || index == 4);
}

void Place_Choose(JuryoSnap& s, bool designated)
{
    s.designated = designated;
    chooseStamp(s);
}

void Method_Choose(JuryoSnap& s, bool counter)
{
    s.counterMethod = counter;
    chooseStamp(s);
}

// No value means the rows could not be compared; an empty list means that nothing printed has
// changed. Callers must tell the two apart.
std::optional<QStringList> Juryo_PrintedChanged(const JuryoSnap& s)
{
    QStringList changed;
    // Read in one transaction, so that the rows are compared as one moment holds them.
    const DbResult r = Writes_InTransactionQuiet(
        [&] {
            // The same record is given as opened and as edited, since these values are not changed
            // by the clerk in this flow.
            changed << JobRow_PrintedChanged(
                s.job.vehicle, s.job.vehicle,
                Row_Only(Sharyo_Fields(),
                         {QStringLiteral("車台番号"), QStringLiteral("車種DB"), QStringLiteral("車検満了日"),
                          QStringLiteral("最終検査申請日"), QStringLiteral("旧ナンバープレート"),
                          QStringLiteral("初度登録")}));
            // The user's name and address as the boxes took them at opening; a box the clerk changed is
            // the clerk's.
            KokyakuRec edited = s.job.customer;
            edited.使用者 = s.name;
            edited.使用者住所 = s.address;
            changed << JobRow_PrintedChanged(
                s.job.customer, edited,
                Row_Only(Kokyaku_Fields(), {QStringLiteral("使用者"), QStringLiteral("使用者住所")}));
            // A job without its own F車種 row has nothing to compare here. The opened copy is used
            // rather than the working model, whose weights the clerk may have corrected.
            if (!s.job.shashu.車両ID.isEmpty())
                changed << JobRow_PrintedChanged(
                    s.job.shashu, s.job.shashu,
                    Row_Only(Shashu_Fields(),
                             {QStringLiteral("型式"), QStringLiteral("車両重量"), QStringLiteral("総重量1"),
                              QStringLiteral("総重量2"), QStringLiteral("・種別")}));
        },
        kJuryoTitle);
    // Runs on success and failure alike, before the result is looked at.
    AllDB_Close();
    if (r != DbOk)
        return std::nullopt;
    return changed;
}

// The order matters: all refusals and questions come before the printer is chosen, and the
// progress bit and tally row are written only after the document has gone out. A return before
// that point records no print.
ScreenOutcome<> Juryo_Print(JuryoSnap& s, const JuryoSettings& set, const QDateTime& now)
{
    if (s.years < 0) {
        Msg_Exclamation(MissingItems_Message({QStringLiteral("有効期間")}), QStringLiteral("設定ｴﾗｰ"));
        return ScreenOutcome<>::stay();
    }
    TallyJob job;
    job.linkOn = set.tallyOn;
    job.mode = s.mode;
    job.lightTally = set.lightTally;
    // The bit as read at opening tells Tally_Decide whether the slip was printed before.
    job.slipPrinted = (uint32_t(s.job.index.進捗状況1) & print::prog1::WeightTax) != 0;
    job.carId = s.carId;
    TallyPlan plan;
    JuryoShukeiRec stored;
    // Either ends the print with an outcome of its own or leaves in the plan what markTallyPrinted
    // is to write later.
    const std::optional<ScreenOutcome<>> stopped = Tally_Decide(job, plan, stored, now);
    AllDB_Close();
    if (stopped)
        return *stopped;
    if (Msg_Exclamation(slipKindWord(s) + QStringLiteral("重量税納付書") + QStringLiteral("を印字します。") +
                            kCrLf + QStringLiteral("ﾌﾟﾘﾝﾀに納付書をｾｯﾄし印字可状態にして下さい。"),
                        QStringLiteral("重量税納付書印字確認"), 1) != AnsOk)
        return ScreenOutcome<>::stay();
    {
        // The index record is read again after the confirmation, which may have stood open for
        // long, so the tally row takes the current order number. A locked row keeps the screen
        // open for another try; any other failure closes it.
        IndexRec index;
        index.車両ID = s.carId;
        int show = -1;
        const DbResult r = Index_Access(ModeRead, index, show);
        AllDB_Close();
        if (r == DbLocked)
            return ScreenOutcome<>::stay();
        if (r != DbOk)
            return ScreenOutcome<>::close();
        s.job.index = index;
    }
    // The slip prints the job's values as the screen opened on them and records them in the tally row: one
    // another workstation changed since, and that the clerk left as shown, refuses the print before
    // anything is printed or stored.
    const std::optional<QStringList> changed = Juryo_PrintedChanged(s);
    if (!changed)
        return ScreenOutcome<>::stay();
    if (!changed->isEmpty()) {
        // The answer is only noted in the snap; this print ends either way and the screen stays.
        s.reloadAsked = Msg_Question(Row_PrintRefusalText(*changed) + kCrLf + kCrLf +
                                         QStringLiteral("保存されている内容で開き直しますか？"),
                                     kJuryoTitle) == AnsYes;
        return ScreenOutcome<>::stay();
    }
    const SlipLayout layout = JuryoSlip_Layout(s.mode, set.style, set.chubuOnePaper, s.job.vehicle.自事 == 1,
                                               s.slipKindShown && s.slipKind == 1);
    try {
        print::Layout_Load(layout.name, false);
        const QStringList lines = JuryoSlip_SubmissionLines(layout.name);
        if (!lines.isEmpty())
            print::Layout_AddItems(layout.name, QStringLiteral("提出日(日)"), lines);
    } catch (const print::LayoutError&) {
        Msg_Exclamation(QStringLiteral("印字位置ファイル[") + layout.name + QStringLiteral("]が開けません｡"),
                        kJuryoTitle);
        return ScreenOutcome<>::stay();
    }
    print::usePrinterTarget();
    // The offsets follow the chosen layout, not the mode, so they always belong to the paper being
    // printed.
    if (!print::Printer_Select(layout.paperIndex, QStringLiteral("重量税納付書"),
                               layout.light ? set.lightOffsetX : set.slipOffsetX,
                               layout.light ? set.lightOffsetY : set.slipOffsetY))
        return ScreenOutcome<>::close();
    SlipValues v;
    v.mode = s.mode;
    v.style = set.style;
    v.submission = s.submission;
    v.noPlates = s.noPlates;
    v.usedNewPrint = set.usedNewPrint;
    v.name = s.name;
    v.address = s.address;
    int line1 = 0;
    // Only whether the item exists matters; the position returned in line1 is not used.
    v.layoutHasLine1 = print::Layout_FindItem(QStringLiteral("使用者住所1"), line1);
    v.carIdDisp = s.carIdDisp;
    v.chassis = s.job.vehicle.車台番号;
    v.years = s.years;
    v.tax = s.tax.value_or(0);
    v.zeroTaxPrint = set.zeroTaxPrint;
    v.use = s.use;
    v.cls = s.cls;
    v.weight = s.weight;
    v.inspectionKind = s.inspectionKind;
    v.company = set.company;
    JuryoSlip_Draw(JuryoSlip_Items(v));
    // A document that did not reach the printer leaves the progress bit and the tally row as they
    // were, so the clerk can print again from the open screen.
    if (!print::Print_EndDoc()) {
        Msg_Exclamation(QStringLiteral("重量税納付書をプリンターへ送れませんでした｡") + kCrLf +
                            QStringLiteral("印字済みにはしません｡"),
                        kJuryoTitle);
        return ScreenOutcome<>::stay();
    }
    // The paper is already out and cannot be taken back, so a failed record is only reported; the
    // screen closes in both cases.
    const bool marked = markTallyPrinted(s, plan, tallyValues(s, set, now));
    AllDB_Close();
    if (!marked)
        Msg_Exclamation(QStringLiteral("重量税納付書は印字しましたが印字済みの記録ができませんでした｡") +
                            kCrLf + QStringLiteral("もう一度印字し直して下さい｡"),
                        kJuryoTitle);
    return ScreenOutcome<>::close();
}

} // namespace lm::forms
