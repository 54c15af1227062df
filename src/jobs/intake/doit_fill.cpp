/*
 * Copies the loaded records into the screen's snapshot and settles the values that depend on them.
 * Nyuko_Check is the main path: board row, customer, vehicle, car model and booking are written in
 * that order, so a later source replaces an earlier one where both fill a box. It hands the car
 * model to Shashu_DataSet, which also settles the engine kinds and the fuel code held in
 * DoitState, then asks the intake confirmation and finally keeps copies of what is shown.
 * Manryo_Check stands apart and works on the expiry already in the snapshot. Questions and
 * warnings are raised from here, but the fields' own change rules are not run.
 */
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/weight_rules.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/intake_common.h"
#include "jobs/intake/record_values.h"
#include "jobs/intake/shown_forms.h"
#include "lmstool/code_list.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/period_rules.h"
#include "vehicle/value_formats.h"
#include "vehicle/vehicle_id.h"

namespace lm::intake
{

namespace
{

int checkMark(uint8_t v)
{
    return Shown_Check(v);
}

// The records' "no date" value becomes a null QDate, which the isValid() tests on the date fields
// then reject.
QDate dateOf(const QDateTime& d)
{
    return isNoDate(d.date()) ? QDate() : d.date();
}

// Customer names, addresses and contacts of a record (F顧客 or F予約).
template <class Rec> void contacts(DoitFields& f, const Rec& r, bool withCodes)
{
    f.imText1[14].Text = Shown_Text(r.依頼者);
    f.imText1[16].Text = Shown_Text(r.依頼者住所);
    f.imText1[17].Text = Shown_Text(r.使用者);
    f.imText1[19].Text = Shown_Text(r.使用者住所);
    // The customer record empties the owner and address codes along with replacing the names; a
    // booking passes false and leaves the codes that stand there.
    if (withCodes) {
        f.imText1[15].Text.clear();
        f.imText1[18].Text.clear();
    }
    f.imText2[5].Text = Shown_Compact(r.依頼者郵便番号);
    f.imText2[6].Text = Shown_Compact(r.依頼者電話);
    f.imText2[7].Text = Shown_Text(r.MailAdrs);
}

// The Tag of the car-name field from its text, when the list knows the name.
void carNameTag(TextField& field)
{
    // A Tag that is already set wins. The search below goes by name alone and takes the first
    // entry of that name, which could differ from an entry chosen by code.
    if (!field.Tag.isEmpty() || field.Text.isEmpty())
        return;
    for (const CodeEntry& e : CodeList_Entries(QStringLiteral("車名")))
        if (e.name == field.Text) {
            field.Tag = e.codeText;
            return;
        }
}

// The intake confirmation (false: refused) and the expiry moved on for a vehicle that comes again.
bool confirmIntake(DoitSnapshot& snap, const QDate& today)
{
    DoitFields& f = snap.f;
    DoitState& s = snap.s;
    // Only a vehicle with a stored or booked record is checked, and only when it has no board row
    // yet or came from a host request. Otherwise the expiry stays as loaded and the intake goes
    // on.
    if (!((s.HostRequested || !s.IndexFound) && (s.SharyoFound || s.YoyakuFound)))
        return true;
    const QDate expiry = f.imDate1[2].Value;
    if (!expiry.isValid() || isNoDate(expiry))
        return true;
    if (Intake_AsksConfirmation(expiry, today)) {
        // The second button is the default, so a bare Enter answers No and cancels the intake.
        int buttons = QuestionYesNo | QuestionSecondDefault;
        const QString text = QStringLiteral("車検満了日は") +
                             ImDate_Format(QVariant(expiry), QStringLiteral("ggge年mm月dd日")) +
                             QStringLiteral("です｡\r\n1ヶ月以上前ですが車両を登録しますか？");
        if (Msg_Question(text, QStringLiteral("車両入庫確認"), buttons) == AnsNo) {
            s.IntakeCancelled = kTrue;
            return false;
        }
        return true;
    }
    // A host-requested job keeps the expiry it came with, even one that has passed.
    if (today.daysTo(expiry) < 0 && !s.HostRequested)
        f.imDate1[2].Value = Expiry_MovedOn(expiry, s.sharyoRec.記録簿, s.CurCarModel.・種別, today);
    return true;
}

// The opacity-meter kind step: entry 0 of EngineKinds and オパシ車種.
void opacityKind(DoitState& s)
{
    CarModelRec& m = s.CurCarModel;
    const int fuel = vb::ValInt(s.FuelCode).value_or(0);
    // Only fuel codes 1 and 8 get an opacity kind. With another fuel, entry 0 is the engine kind
    // itself in five digits (4 gives "00004") and オパシ車種 becomes 9.
    if (fuel != 1 && fuel != 8) {
        s.EngineKinds[0] = QStringLiteral("%1").arg(m.・エンジン, 5, 10, QLatin1Char('0'));
        m.オパシ車種 = 9;
        return;
    }
    // A kind of 0 to 5 already in the record is kept and written with 10 added, so 2 gives
    // "00012". The offset keeps opacity kinds (10 to 15) apart from 9.
    if (m.オパシ車種 <= 5) {
        s.EngineKinds[0] = QStringLiteral("%1").arg(m.オパシ車種 + 10, 5, 10, QLatin1Char('0'));
        return;
    }
    // Without a usable stored kind it is derived from the engine kind: 3 gives opacity 0 and
    // "00010". A 9 takes no offset, because the callers test entry 0 for exactly 9.
    const uint8_t opacity = OpacityKind_Of(m.・エンジン);
    s.EngineKinds[0] = opacity == 9 ? QStringLiteral("00009")
                                    : QStringLiteral("%1").arg(opacity + 10, 5, 10, QLatin1Char('0'));
    m.オパシ車種 = opacity;
}

QStringList engineKindList(const DoitState& s)
{
    // Only the first EngineKindCount entries count; the array may still hold older values behind
    // them.
    QStringList out;
    for (int i = 0; i < s.EngineKindCount; ++i)
        out << s.EngineKinds[i];
    return out;
}

} // namespace

uint8_t OpacityKind_Of(int engineKind)
{
    static const std::pair<int, uint8_t> byEngine[] = {{3, 0}, {4, 1}, {10, 2}, {11, 3}, {8, 4}, {12, 5}};
    for (const auto& [engine, opacity] : byEngine)
        if (engineKind == engine)
            return opacity;
    return 9;
}

// Takes the analysis as it comes, unlike EngineKinds_Recheck: an empty result sets the count to 0
// and leaves the old entries in the array.
void EngineKinds_Analyze(DoitSnapshot& snap, const ExhaustRelation& relation)
{
    DoitState& s = snap.s;
    const QStringList kinds =
        Katashiki_Analyze(snap.f.imText1[4].Text, snap.f.imText1[9].Text, true, relation);
    // The array has a fixed size, so kinds beyond it are dropped and the copy below stays in
    // range.
    s.EngineKindCount = int(std::min<qsizetype>(kinds.size(), qsizetype(s.EngineKinds.size())));
    for (int i = 0; i < s.EngineKindCount; ++i)
        s.EngineKinds[i] = kinds[i];
}

void EngineKinds_Recheck(DoitState& s, const QString& shubetsu, const QString& model, bool descending,
                         const ExhaustRelation& relation)
{
    const QStringList kinds = Katashiki_Analyze(shubetsu, model, descending, relation);
    // Nothing identified: the entries stay untouched and the count falls to 1, so the fuel check
    // sees only the regulation in effect. With "00003" in entry 0 and an analysis of "00009",
    // "00003" remains.
    if (kinds.isEmpty() || vb::Val(kinds.first()) == 9) {
        s.EngineKindCount = 1;
        return;
    }
    s.EngineKindCount = int(std::min<qsizetype>(kinds.size(), qsizetype(s.EngineKinds.size())));
    for (int i = 0; i < s.EngineKindCount; ++i)
        s.EngineKinds[size_t(i)] = kinds[i];
}

bool CodeField_SetSilent(const QString& kind, int code, TextField& field)
{
    // Decided before the list is searched. Code 0 of another kind goes through the list like any
    // other code.
    if (code == 0 && (kind == QStringLiteral("車名") || kind == QStringLiteral("車体形状"))) {
        field.Text.clear();
        field.Tag.clear();
        return true;
    }
    for (const CodeEntry& e : CodeList_Entries(kind)) {
        QVariant entryCode;
        int number = 0;
        try {
            // An entry whose code text cannot be cut throws; it is skipped so that the rest of the
            // list can still match.
            CodeText_Cut(kind, e.codeText, CodeList_WorkCodeDigits(), entryCode, number);
        } catch (const vb::VbError&) {
            continue;
        }
        if (entryCode.toInt() == code) {
            // Tag gets the list's own code text, not the number, since other rules read the code
            // from its first five characters.
            field.Tag = e.codeText;
            field.Text = e.name;
            return true;
        }
    }
    return false;
}

bool Intake_AsksConfirmation(const QDate& expiry, const QDate& today)
{
    // An expiry of 20 May is asked about up to 19 April and no longer from 20 April. addMonths
    // falls back to the last day of a shorter month, so 31 March counts from the end of February.
    return today < expiry.addMonths(-1) && today.daysTo(expiry) >= 0;
}

QDate Expiry_MovedOn(const QDate& expiry, int recordBookKind, int shubetsuCode, const QDate& today)
{
    QDate d = expiry;
    // An expiry equal to today is not moved. The loop ends at a date not before today or at the
    // zero date, so it relies on Manryo_NextDate giving a later date or none.
    while (d.isValid() && !isNoDate(d) && d < today)
        d = Manryo_NextDate(d, recordBookKind, shubetsuCode);
    return d;
}

bool RegNo_ShouldLock(const DoitState& s)
{
    // FormMode 1 is the number change, where the plate has to stay open. A vehicle record alone,
    // without a board row or customer, does not lock it.
    return s.FormMode == 0 && (s.IndexFound || s.KokyakuFound);
}

void Nyuko_Check(DoitSnapshot& snap, const QDate& today, const ExhaustRelation& relation)
{
    DoitFields& f = snap.f;
    DoitState& s = snap.s;
    const IndexRec& ix = s.indexRec;
    const SharyoRec& sh = s.sharyoRec;
    if (s.IndexFound) {
        const auto plate = PlateFields_Of(ix.車両ID, false);
        for (int i = 0; i < 4; ++i)
            f.imText1[i].Text = plate[i];
        // A board row with both progress values at 0 gives no reception or completion data; its
        // plate and order number are taken all the same.
        if (ix.進捗状況1 != 0 || ix.進捗状況2 != 0) {
            f.ImDate2[0].Value = dateOf(ix.受付日);
            f.imText2[1].Text = Shown_Text(ix.受付店舗);
            f.ImDate2[1].Value = dateOf(ix.完成予定);
            f.ImTime2 = isNoDate(ix.完成予定.date()) ? QTime() : ix.完成予定.time();
        }
        f.imText2[0].Text = ix.受注番号;
    } else {
        // Without a board row the mileage starts at 0: the vehicle record's figure is shown only
        // for a job on the board, though a booking may still put its own in.
        f.imNumber2.Value = 0;
    }
    // With the certificate reader used and its setting on, the names and addresses in the boxes
    // are kept. This holds back the customer record only; a booking's contacts are written further
    // down regardless.
    const bool readerKeeps = s.CertReaderUsed && settings::sysIni().key.I[KeyReaderIntakeUse] != 0;
    if (s.KokyakuFound && !s.YoyakuFound && !readerKeeps)
        contacts(f, s.kokyakuRec, true);
    if (s.KokyakuFound) {
        // Replaces the shop just taken from the board row when both records exist.
        f.imText2[1].Text = Shown_Text(s.kokyakuRec.受付店舗);
        f.imText2[2].Text = Shown_Text(s.kokyakuRec.受付者);
    }
    // The board row decides when there is one, and the customer record only in its absence. This
    // has to be settled before Shashu_DataSet, which does not analyse the engine kinds again once
    // equipment is entered.
    s.EquipEntered = s.IndexFound     ? (HasStep(ix.進捗状況1, print::prog1::Equipment) ? kTrue : 0)
                     : s.KokyakuFound ? (HasStep(s.kokyakuRec.進捗状況1, print::prog1::Equipment) ? kTrue : 0)
                                      : 0;
    if (s.SharyoFound) {
        f.LvCheck1[8].Value = checkMark(sh.電子保適);
        f.LvCheck1[7].Value = checkMark(sh.旧ナンバープレート);
        CodeField_SetSilent(QStringLiteral("用途"), sh.用途, f.imText1[5]);
        CodeField_SetSilent(QStringLiteral("自事"), sh.自事, f.imText1[6]);
        CodeField_SetSilent(s.KirokuboKindList, sh.記録簿, f.imText2[3]);
        CodeField_SetSilent(QStringLiteral("検査"), sh.検査, f.imText2[4]);
        f.imDate1[0].Value = dateOf(sh.交付日);
        f.imDate1[1].Value = dateOf(sh.初度登録);
        f.LvCheck1[5].Value = checkMark(sh.初度登録月無効);
        f.imDate1[2].Value = dateOf(sh.車検満了日);
        f.imText1[8].Text = sh.車種DB;
        // Written before the car model, so Shashu_DataSet proposes a chassis number only when the
        // record has none.
        f.imText1[10].Text = Shown_Chassis(sh.車台番号);
        // The two numbers are joined and read as one: "00000" with "0000" empties both boxes,
        // while "12345" with "0000" shows both.
        const bool zero = vb::Val(s.KatashikiShitei + s.RuibetsuKubun) == 0;
        f.imText1[13].Text = zero ? QString() : s.KatashikiShitei;
        f.imText1[21].Text = zero ? QString() : s.RuibetsuKubun;
        carNameTag(f.imText1[8]);
        if (s.IndexFound)
            f.imNumber2.Value = sh.走行距離[0];
    }
    if (s.KensaFound)
        f.LvCheck1[9].Value = checkMark(s.kensaRec.一人車検);
    if (s.ShashuFound || s.CarModelKnown)
        Shashu_DataSet(snap, relation, s.ShashuFound ? ModelSource::StoredJob : ModelSource::Master);
    // The booking comes after the vehicle and the model, so its inspection kind, dates, mileage
    // and car name replace theirs.
    if (s.YoyakuFound) {
        const YoyakuRec& y = s.yoyakuRec;
        contacts(f, y, false);
        CodeField_SetSilent(QStringLiteral("検査"), y.検査, f.imText2[4]);
        f.imDate1[1].Value = dateOf(y.初度登録);
        f.imNumber2.Value = y.走行距離;
        f.imDate1[2].Value = dateOf(y.車検満了日);
        CodeField_SetSilent(QStringLiteral("車名"), y.車名コード, f.imText1[8]);
        // Supplies the Tag when the booking's code is not in the list but a name is shown. It does
        // nothing when code 0 has just emptied the name.
        if (!s.SharyoFound)
            carNameTag(f.imText1[8]);
    }
    if (confirmIntake(snap, today)) {
        // Done after the booking, which can still rewrite the address in box 16, so each Tag
        // equals the text finally filled. A refused intake skips this block.
        for (int i : {9, 13, 21, 16})
            f.imText1[i].Tag = f.imText1[i].Text;
        if (!vb::Trim(s.hokenRec.使用本拠地).isEmpty()) {
            // The entry of that name, whatever entry is chosen now.
            f.CSComboBox1[0].Text = s.hokenRec.使用本拠地;
            f.CSComboBox1[0].ListIndex = -1;
        }
        // With no digits set for order numbers, even the number taken from the board row is
        // cleared.
        if (settings::sysIni().OrderNoDigits() == 0)
            f.imText2[0].Text.clear();
    }
    s.FirstRegChanged = 0;
    // The model as its boxes show it now, in the form the register takes it from them.
    DoitSnapshot shown = snap;
    // Worked on a copy because this call writes the car model of the snapshot it is given; snap
    // keeps the model as loaded.
    RecordValues_CarModel(shown);
    s.ShownCarModel = shown.s.CurCarModel;
    // The board row as read and as its boxes show it now.
    s.opened.index = s.opened.indexShown = s.indexRec;
    RecordValues_Board(f, s.opened.indexShown);
    // Comes last, so that it sees the fields after the booking and a moved-on expiry.
    RecordValues_KeepShown(snap, CarID_MakeFrom(f), today);
}

void Shashu_DataSet(DoitSnapshot& snap, const ExhaustRelation& relation, ModelSource source)
{
    DoitFields& f = snap.f;
    DoitState& s = snap.s;
    CarModelRec& m = s.CurCarModel;
    // A code the list does not hold leaves its box as it was, for example the car name already
    // written from the vehicle record.
    CodeField_SetSilent(QStringLiteral("種別"), m.・種別, f.imText1[4]);
    CodeField_SetSilent(QStringLiteral("車体形状"), m.形状コード, f.imText1[7]);
    CodeField_SetSilent(QStringLiteral("車名"), m.車名コード, f.imText1[8]);
    CodeField_SetSilent(QStringLiteral("燃料種類"), m.・燃料種類, f.imText1[12]);
    f.imText1[9].Text = Shown_Text(m.型式);
    // The proposal uses the model code and car name set just above, so those boxes must be filled
    // first.
    if (vb::Trim(f.imText1[10].Text).isEmpty()) {
        ChassisInput in;
        in.autoProposalOff = settings::sysIni().key.I[KeyChassisAutoOff] == 1;
        in.chassis = f.imText1[10].Text;
        in.model = f.imText1[9].Text;
        in.carName = f.imText1[8].Text;
        f.imText1[10].Text = ChassisNo_Propose(in);
    }
    f.imText1[11].Text = Shown_Text(m.原動機型式);
    // Tag keeps the displacement as stored, while the text may be reformatted for the unit in the
    // next step.
    f.imText1[20].Text = f.imText1[20].Tag = vb::Trim(m.排気量);
    if (const auto d = Displacement_Format(f.imText1[20].Text, s.DispUnitKw))
        f.imText1[20].Text = *d;
    f.imText2[8].Text = m.通称名;
    // A capacity text with a slash, plus or point is shown as text without its spaces ("2 / 5"
    // becomes "2/5"); otherwise the number in 定員1 is shown.
    f.ImText3.Text = Text_HasAnyChar(m.定員文字, QStringLiteral("/+.")) ? QString(m.定員文字).remove(u' ')
                                                                        : QString::number(m.定員1);
    // The order is the mapping to the boxes: 定員2 goes to box 1, and the four axle weights go to
    // boxes 10 to 13. Moving an entry moves its value to another box.
    const int32_t numbers[] = {m.定員2, m.積載量1, m.積載量2,  m.車両重量, m.総重量1,  m.総重量2, m.長さ,
                               m.幅,    m.高さ,    m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    for (int i = 0; i < 13; ++i)
        f.ImNumber1[i + 1].Value = numbers[i];
    // Taken before AxleWeight_Apply, so the Tag holds the weight as loaded.
    f.ImNumber1[13].Tag = QString::number(f.ImNumber1[13].Value);
    // The loaded axle weights go through the axle rule as typed ones do; an excess is reported below.
    AxleWeight_Apply(snap);
    // Read back from the Tag set above, so it follows the fuel box; an empty box counts as
    // "00009".
    s.FuelCode = f.imText1[12].Tag.isEmpty() ? QStringLiteral("00009") : f.imText1[12].Tag.left(5);

    // While a model search is under way, the engine kinds already in the state are left as they
    // are.
    if (!s.ShashuSearching) {
        opacityKind(s);
        s.EngineKindCount = 1;
        // A second analysis needs a prefix in the model code, a known regulation, a displacement
        // not in kW, and no equipment entered yet.
        if (!s.EquipEntered && f.imText1[9].Text.contains(u'-') && vb::Val(s.EngineKinds[0]) != 9 &&
            s.DispUnitKw == 0) {
            EngineKinds_Recheck(s, f.imText1[4].Text, f.imText1[9].Text, true, relation);
            const FuelCheck fc = Fuel_CheckAllowed(engineKindList(s), s.FuelCode, relation);
            if (!fc.message.isEmpty())
                Msg_Exclamation(fc.message, fuelMessageTitle());
            if (!fc.allowed)
                CodeField_SetSilent(QStringLiteral("燃料種類"), 9, f.imText1[12]);
        }
    }
    f.LvChoice1 = m.排気量kw ? QStringLiteral("2") : QStringLiteral("1");
    // Reached during a model search that has left no kinds at all; the opacity step then supplies
    // entry 0.
    if (s.EngineKindCount == 0) {
        opacityKind(s);
        s.EngineKindCount = 1;
    }
    // The regulation is still unidentified although the model code has a prefix, so the prefix is
    // analysed and its result replaces the entries.
    if (f.imText1[9].Text.contains(u'-') && vb::Val(s.EngineKinds[0]) == 9 && s.DispUnitKw == 0) {
        EngineKinds_Analyze(snap, relation);
        if (vb::Val(s.EngineKinds[0]) == 9 && source == ModelSource::Master)
            CodeField_SetSilent(QStringLiteral("燃料種類"), 9, f.imText1[12]);
    }
    for (int i = 0; i < 4; ++i)
        f.LvCheck1[i].Value = checkMark(m.軸重不明[i]);
    // One non-zero size is enough to tick the second set of dimensions; otherwise its boxes are
    // zeroed so that an earlier model's values do not remain.
    if (m.長さ2 + m.幅2 + m.高さ2 != 0) {
        f.ImNumber1[14].Value = m.長さ2;
        f.ImNumber1[15].Value = m.幅2;
        f.ImNumber1[16].Value = m.高さ2;
        f.LvCheck1[4].Value = 1;
    } else {
        f.ImNumber1[14].Value = f.ImNumber1[15].Value = f.ImNumber1[16].Value = 0;
        f.LvCheck1[4].Value = 0;
    }
    f.ImNumber1[20].Value = m.定員3;
    f.ImNumber1[21].Value = m.積載量3;
    f.ImNumber1[22].Value = m.車両重量2;
    f.ImNumber1[23].Value = m.総重量3;
    const QString noise = Shown_Text(m.騒音規制年度);
    if (!noise.isEmpty()) {
        f.CSComboBox1[1].Text = noise;
        f.CSComboBox1[1].ListIndex = -1;
        // The limit value box belongs to this one regulation: it is hidden for another, and here
        // it follows the list's enabled state.
        const bool relative = noise == QStringLiteral("相対値規制");
        f.ImNumber3.Visible = relative;
        if (relative) {
            f.ImNumber3.Value = m.近接排気騒音基準値;
            f.ImNumber3.Enabled = f.CSComboBox1[1].Enabled;
        }
    } else if (!s.CertReaderUsed) {
        // The model has no noise regulation: the box is emptied unless the certificate reader was
        // used, in which case its present text stays.
        f.CSComboBox1[1].ListIndex = -1;
        f.CSComboBox1[1].Text.clear();
    }
    // Told only after the boxes are filled, then reset so that the same excess is not reported
    // again.
    if (s.AxleSumOver) {
        Msg_Exclamation(
            QStringLiteral("軸重の総和が車両重量を超えています｡\r\nデータに誤りが無いか必ず確認して下さい｡"),
            QStringLiteral("入力データ要チェック！"));
        s.AxleSumOver = 0;
    }
}

void Manryo_Check(DoitSnapshot& snap, const QDate& today, bool printsExpiry)
{
    DoitFields& f = snap.f;
    if (settings::prtIni().cond1.I[KeyExpiryCheck] == 0)
        return;
    // Nothing is asked for record-book kind 9 or when the layout does not print the expiry.
    if (vb::ValInt(f.imText2[3].Tag.left(5)).value_or(0) == 9 || !printsExpiry)
        return;
    const QDate expiry = f.imDate1[2].Value;
    if (!expiry.isValid() || isNoDate(expiry) || expiry >= today)
        return;
    int buttons = QuestionYesNo;
    // Yes empties the expiry in the snapshot; any other answer leaves the passed date to be
    // registered.
    if (Msg_Question(QStringLiteral("既に検査証有効期間満了日を過ぎています｡\r\n"
                                    "このまま登録すると指定整備記録簿に印字されてしまいます｡\r\n"
                                    "検査証有効期間満了日を消去してから登録しますか？"),
                     QStringLiteral("検査証有効期間満了日超過確認"), buttons) == AnsYes)
        f.imDate1[2].Value = QDate();
}

} // namespace lm::intake
