// The focus, key, entry and leave rules of the certificate screen's fields over its snapshot.
#include "jobs/intake/doit_events.h"

#include "base/focus_passing.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/field_rules.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "vehicle/model_rules.h"

namespace lm::intake
{

// Turns one focus event into what the caller has to do, around the idea of a tracked field: the
// one entered and not yet properly left. Entering sets the tracking, a real leave ends it, and
// events that are neither switch the rule off.
FocusStep Focus_Step(const FocusEventFacts& e)
{
    FocusStep s;
    if (!e.focusIn) {
        const bool windowOver = Focus_Passing(e.reason);
        // While the focus is due back in another field, leaving this one runs no rule and does not
        // end the tracking. Otherwise a field entered only in passing would run its leave rule on
        // the way back.
        if (windowOver || (e.backPending && !e.isBack)) {
            s.runRule = false;
            return s;
        }
        s.untrack = e.isTracked;
        return s;
    }
    // The focus coming back to the field that is still tracked is no new entry, so its entry rule
    // does not run twice. A field that is not tracked is entered in full even then.
    if (Focus_Passing(e.reason) && e.isTracked) {
        s.runRule = false;
        return s;
    }
    s.leaveOther = e.otherTracked;
    s.track = true;
    s.byMouse = e.reason == Qt::MouseFocusReason;
    return s;
}

// 1 enters the group, -1 leaves it, 0 is a move inside it. Going from one button of an entered
// group to its neighbour gives 0 for the focus-out (it stays within) and 0 for the focus-in
// (already entered).
int ChoiceFocus_Step(bool focusIn, bool entered, bool focusStaysWithin)
{
    if (focusIn)
        return entered ? 0 : 1;
    return focusStaysWithin ? 0 : -1;
}

namespace
{

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

const TextField& fieldOf(const DoitFields& f, int group, int index)
{
    return group == 1 ? f.imText1[size_t(index)] : f.imText2[size_t(index)];
}

} // namespace

// Names the rule a key starts and runs nothing itself. Down is marked used for every field, while
// Enter is only reported. Fields 17 and 19 ask for the copy only while blank, so Enter does not
// overwrite a user already typed.
TextKeyRequest TextKey_Rule(const DoitFields& f, int group, int index, int key)
{
    TextKeyRequest r;
    r.enter = isEnter(key);
    const bool down = key == Qt::Key_Down;
    r.used = down;
    if (group == 2) {
        if (down)
            r.rule = TextKeyRule::OpenList;
        return r;
    }
    // The address field has to be tested first: Down would otherwise fall into the general list
    // branch below.
    if (index == 16 && (r.enter || down))
        r.rule = TextKeyRule::AddressLookup;
    else if (down)
        r.rule = TextKeyRule::OpenList;
    else if (r.enter && (index == 13 || index == 21))
        r.rule = TextKeyRule::ModelCodeEnter;
    else if (r.enter && index == 9)
        r.rule = TextKeyRule::ModelRule;
    else if (r.enter && (index == 17 || index == 19) && f.imText1[size_t(index)].Text.trimmed().isEmpty())
        r.rule = TextKeyRule::UserRowCopy;
    return r;
}

namespace
{

int keyTaken(int group, int index, const QString& before, int ascii)
{
    if (group == 3)
        return ImText3_KeyFilter(ascii);
    return group == 1 ? imText1_KeyFilter(index, before, ascii) : imText2_KeyFilter(index, ascii);
}

} // namespace

std::optional<QChar> TextChar_Take(int group, int index, const QString& before, QChar c)
{
    // Control characters such as Backspace (8) pass unfiltered; the key filters see printable
    // characters only.
    if (c.unicode() < 32)
        return c;
    return Char_TakenOrNarrowed(c, [&](QChar k) -> std::optional<QChar> {
        // The filter answers 0 for a refusal and otherwise the code to enter, which can differ
        // from the typed one.
        const int passed = keyTaken(group, index, before, k.unicode());
        return passed == 0 ? std::nullopt : std::optional<QChar>(QChar(passed));
    });
}

QString TextChar_Refusal(int group, int index)
{
    if (group == 3)
        return ImText3_KeyRefusal();
    return group == 1 ? imText1_KeyRefusal(index) : imText2_KeyRefusal(index);
}

// Three outcomes: a character taken as typed is left to the field itself (not used), one taken in
// another form is used and returned for insertion, and a refused one is used and returns the
// refusal text.
TypedKeyRequest TypedKey_Filter(const DoitFields& f, int group, int index, const QString& typed)
{
    TypedKeyRequest r;
    if (typed.size() != 1 || typed[0].unicode() < 32)
        return r;
    const std::optional<QChar> taken = TextChar_Take(group, index, fieldOf(f, group, index).Text, typed[0]);
    // Set before the result is known, so even a refused character clears the Tag of the
    // displacement field.
    r.clearTag = group == 1 && index == 20;
    if (taken == typed[0])
        return r;
    r.used = true;
    if (taken)
        r.insert = *taken;
    else
        r.refusal = TextChar_Refusal(group, index);
    return r;
}

QString CapacityKey_Refusal(const QString& typed)
{
    // Group 3 is filtered without regard to the text before it, so an empty text and index 0 are
    // enough here.
    const bool refused = typed.size() == 1 && typed[0].unicode() >= 32 && !TextChar_Take(3, 0, {}, typed[0]);
    return refused ? ImText3_KeyRefusal() : QString();
}

// From the address field (19) only the address is copied and the focus stays. From any other index
// the whole row follows, 14 to 17, 15 to 18 and 16 to 19, and the focus moves on past it.
void UserRow_FromRequester(DoitFields& f, DoitState& s, int index, bool baseLocationShown)
{
    auto& t = f.imText1;
    if (index == 19) {
        t[19].Text = t[16].Text;
        return;
    }
    for (size_t i : {14u, 15u, 16u})
        t[i + 3].Text = t[i].Text;
    s.Request.focus =
        baseLocationShown ? DoitField{DoitControl::CSComboBox1, 0} : DoitField{DoitControl::imDate1, 2};
}

// The Tag remembers the address last handled. With an empty Tag, Enter on a new address stores it
// and gives kTrue; a second Enter on the same text gives no value, unless the certificate reader
// was used, in which case a filled address counts as new each time.
std::optional<int> AddressKey_Lookup(DoitFields& f, const DoitState& s, bool enter)
{
    if (!enter)
        return 0;
    TextField& address = f.imText1[16];
    const QString t = address.Text.trimmed();
    if (t != address.Tag || (!t.isEmpty() && s.CertReaderUsed)) {
        address.Tag = t;
        const qsizetype codeLength = f.imText1[15].Text.size();
        // An address that was just emptied still gives kTrue when the code in field 15 has one to
        // five characters; with no code or a longer one it gives 0.
        return (codeLength >= 1 && codeLength <= 5) || !t.isEmpty() ? kTrue : 0;
    }
    if (t.isEmpty() && s.NewInput && !s.CertReaderUsed)
        return 0;
    return std::nullopt;
}

void UnitChoice_Enter(const DoitFields& f, DoitState& s)
{
    // The last resort, taken without checking whether it is enabled: first comes text field 12,
    // then the first enabled of number fields 10 to 12.
    DoitField next{DoitControl::ImNumber1, 13};
    if (f.imText1[12].Enabled)
        next = DoitField{DoitControl::imText1, 12};
    else
        for (int i : {10, 11, 12})
            if (f.ImNumber1[size_t(i)].Enabled) {
                next = DoitField{DoitControl::ImNumber1, i};
                break;
            }
    s.Request.focus = next;
}

TextFocusRequest TextFocus_Rule(DoitFields& f, const DoitState& s, int group, int index,
                                const TextFocusFacts& facts)
{
    TextFocusRequest r;
    TextField& field = group == 1 ? f.imText1[size_t(index)] : f.imText2[size_t(index)];
    // The class number keeps its blanks; every other field is trimmed.
    if (!(group == 1 && index == 1))
        field.Text = field.Text.trimmed();
    const bool plate = group == 1 && index >= 1 && index <= 3;
    // A read-only plate field hands the focus on before any list or selection is considered.
    if (plate && facts.readOnly) {
        r.passOn = true;
        return r;
    }
    // A list field without a value opens its list by itself (unless the focus has just come back from a
    // list, or came with a press that opens it); the office only while no dealer-host exchange fills the
    // screen.
    const auto listDue = [&] {
        if (facts.popupSuppress || s.FirstActivate)
            return false;
        // The placeholder "該当なし" counts as no value, so a field showing it offers its list again.
        if (!(field.Text.isEmpty() || field.Text == QStringLiteral("該当なし") || facts.listRequested))
            return false;
        // With a list already in progress this entry reports it as done instead of opening a
        // second one.
        if (facts.listInProgress) {
            r.listDone = true;
            return false;
        }
        return !facts.byMouse;
    };
    if (group == 2) {
        r.openList = listDue();
        r.selectAll = !r.openList && CodeField_TakesTypedName(2, index) && !facts.byMouse;
        return r;
    }
    r.alignLeft = index == 2;
    r.caretEnd = index == 10 || index == 16;
    const bool listField = (index >= 4 && index <= 8) || index == 12 || (index == 0 && !facts.hostBusy);
    // The test for a list field comes first, so listDue cannot set listDone for a field that has
    // no list.
    r.openList = listField && listDue();
    r.selectAll = listField && !r.openList && !facts.byMouse;
    r.modelCheckDue = index == 13 || index == 21;
    r.codeFieldActive = index == 15 || index == 18 || index == 21;
    r.codeWithoutDashes = index == 15 || index == 18;
    return r;
}

// The serial number (3) falls to the default: typing in it sets off nothing, and it is dealt with
// on leaving the field.
TextChange TextChange_Rule(int index, int baseLocationAuto)
{
    switch (index) {
    case 0:
        return {TextChangeRule::Office};
    case 1:
        return {TextChangeRule::Ident, ShikibetsuTrigger::ClassNo};
    case 2:
        return {TextChangeRule::Kana, ShikibetsuTrigger::Kana};
    case 4:
        return {TextChangeRule::Ident, ShikibetsuTrigger::Shubetsu};
    case 5:
        return {TextChangeRule::Ident, ShikibetsuTrigger::Yoto};
    case 6:
        return {TextChangeRule::Ident, ShikibetsuTrigger::Jiji};
    case 7:
        return {TextChangeRule::BodyShape};
    case 19:
        return {baseLocationAuto == 1 ? TextChangeRule::BaseLocation : TextChangeRule::None};
    case 20:
        return {TextChangeRule::DisplacementSign};
    default:
        return {};
    }
}

// A used-up key (0) returns to field 13 from either code field. Otherwise only field 21 moves on,
// to field 4; field 13 requests nothing.
void ModelCodeEnter_Next(DoitState& s, int index, int keyAfter)
{
    if (keyAfter == 0)
        s.Request.focus = DoitField{DoitControl::imText1, 13};
    else if (index == 21)
        s.Request.focus = DoitField{DoitControl::imText1, 4};
}

// Leaving the model (9) proposes a chassis number, while leaving the chassis number (10) works on
// what was typed there, so the two need separate rules.
TextLeaveRule TextLeave_Rule(int group, int index)
{
    if (group == 2)
        return index == 5   ? TextLeaveRule::PostalCode
               : index == 7 ? TextLeaveRule::MailAddress
                            : TextLeaveRule::None;
    switch (index) {
    case 2:
        return TextLeaveRule::AlignRight;
    case 3:
        return TextLeaveRule::Serial;
    case 9:
        return TextLeaveRule::ChassisPropose;
    case 10:
        return TextLeaveRule::ChassisTyped;
    case 20:
        return TextLeaveRule::Displacement;
    case 13:
    case 21:
        return TextLeaveRule::ModelLookup;
    case 15:
    case 18:
        return TextLeaveRule::NameRowCode;
    default:
        return TextLeaveRule::None;
    }
}

void ReceptionText_Leave(DoitFields& f, int index)
{
    QString& text = f.imText2[size_t(index)].Text;
    const TextLeaveRule rule = TextLeave_Rule(2, index);
    if (rule == TextLeaveRule::PostalCode)
        text = PostalCode_OnLeave(text);
    else if (rule == TextLeaveRule::MailAddress)
        text = MailAddress_OnLeave(text);
}

SerialLeave Serial_Leave(DoitFields& f, const DoitState& s)
{
    QString& serial = f.imText1[3].Text;
    // The normalized serial is written back before the ID is built from the fields; otherwise the
    // comparison below would use the raw text.
    serial = SerialNo_Normalize(serial);
    if (serial.trimmed().isEmpty())
        return SerialLeave::Refused;
    // Only a number that differs from the loaded vehicle's is looked up, and only in form mode 0,
    // so passing through an unchanged field starts no search.
    if (s.FormMode == 0 && CarID_MakeFrom(f) != s.JobCarId)
        return SerialLeave::LookUp;
    return SerialLeave::Accepted;
}

bool SizeClass_DefaultDue(const DoitFields& f)
{
    return f.imText1[4].Text.trimmed().isEmpty();
}

void ChassisNo_OnLeave(DoitFields& f, bool chassisAutoOff)
{
    auto& t = f.imText1;
    // A chassis number already there is never replaced by a proposal.
    if (!t[10].Text.trimmed().isEmpty())
        return;
    const QString p = ChassisNo_Propose({chassisAutoOff, t[10].Text, t[9].Text, t[8].Text});
    if (!p.isEmpty())
        t[10].Text = p;
}

void ChassisNo_OnTyped(DoitFields& f, bool chassisAutoOff)
{
    auto& t = f.imText1;
    // Unlike on leaving the model, the current number is passed as empty, so the proposal is made
    // as if nothing had been typed; the typed text is then combined with it.
    const QString proposal = ChassisNo_Propose({chassisAutoOff, QString(), t[9].Text, t[8].Text});
    t[10].Text = ChassisNo_OverProposal(proposal, t[10].Text);
}

QString TypedName_RefusalText(const QString& kind, const QString& typed)
{
    return QStringLiteral("「") + typed + QStringLiteral("」は") + kind +
           QStringLiteral("の一覧にありません｡ 一覧から選ぶか一覧にある名前を入れて下さい｡");
}

TypedNameOutcome TypedName_Leave(TextField& field, DoitState& s, const std::optional<CodeEntry>& entry,
                                 const QString& shownBefore)
{
    TypedNameOutcome o;
    // A name missing from the list brings back the earlier text with a beep; the Tag was not
    // touched, so code and text still match.
    if (!entry) {
        field.Text = shownBefore;
        s.Request.beep = true;
        return o;
    }
    o.chosen = true;
    // The old code and the text comparison must be taken before Tag and Text are overwritten. A
    // Tag that gives no number counts as code 0.
    o.codeBefore = vb::ValInt(field.Tag.left(5)).value_or(0);
    o.sameText = field.Text == entry->name;
    field.Tag = entry->codeText;
    field.Text = entry->name;
    return o;
}

// Any answer but Yes gives 0; the plan's own unit counts only when there is nothing to ask.
int UnitChoiceFlow_FormatUnit(const UnitChoicePlan& p)
{
    if (p.question.isEmpty())
        return p.formatUnit;
    return Msg_Question(p.question, UnitFormatTitle) == AnsYes ? 1 : 0;
}

UnitChoicePlan UnitChoice_Click(DoitState& s, int unit, bool filling, bool fuelJustChosen,
                                bool modelLookupActive)
{
    UnitChoicePlan p;
    if (unit < 0)
        return p;
    // The unit is stored even while the screen is being filled; only the follow-up work is skipped
    // then. A negative unit changes nothing at all.
    s.DispUnitKw = uint8_t(unit);
    if (filling)
        return p;
    if (unit == 0) {
        p.modelRule = !s.EquipEntered;
        p.formatUnit = 0;
        return p;
    }
    // A fuel the clerk has just chosen stands; otherwise the plan takes the current car model's
    // fuel.
    if (!fuelJustChosen)
        p.fuelCode = int(s.CurCarModel.・燃料種類);
    // The engine kinds shrink to the one code that RegulationChoice also uses when nothing was
    // chosen.
    s.EngineKinds[0] = QStringLiteral("00009");
    s.EngineKindCount = 1;
    if (!s.FirstActivate && !modelLookupActive)
        p.question = QStringLiteral("小数点2位以下を切り捨てますか？");
    return p;
}

PlateLock RegNo_LockPlan(const DoitFields& f, const DoitState& s)
{
    PlateLock p;
    p.usedNew = f.imText1[0].Text == QStringLiteral("中古新規");
    p.locked = s.FormMode == 0 && (s.IndexFound || s.KokyakuFound);
    return p;
}

NumberChangeStep NumberChange_Check(const DoitFields& f, DoitState& s)
{
    const auto& t = f.imText1;
    const bool usedNew = t[0].Text == QStringLiteral("中古新規");
    const bool classFirst = f.LvCheck1[7].Value == 1;
    // The serial is required in every case, the kana unless the office reads "中古新規", and the class
    // number only while check box 7 is ticked. Whichever is missing, the focus goes to the office
    // field.
    if (t[3].Text.trimmed().isEmpty() || (t[2].Text.isEmpty() && !usedNew) ||
        (t[1].Text.isEmpty() && classFirst)) {
        s.Request.focus = DoitField{DoitControl::imText1, 0};
        return NumberChangeStep::Refused;
    }
    // Joined without separators or trimming, so CarNoBefore must have been built the same way for
    // an unchanged number to be recognised.
    s.CarNoAfter = t[0].Text + t[1].Text + t[2].Text + t[3].Text;
    return s.CarNoAfter == s.CarNoBefore ? NumberChangeStep::Unchanged : NumberChangeStep::Change;
}

bool RecordKind_Change(DoitFields& f, DoitState& s, int index)
{
    TextField& kind = f.imText2[size_t(index)];
    if (CodeKind_IsCleared(kind.Text)) {
        // An already empty kind only beeps; a clearing entry is blanked. Neither reports true,
        // which is kept for a real choice in field 3.
        if (kind.Text.isEmpty())
            s.Request.beep = true;
        else
            kind.Text.clear();
        return false;
    }
    return index == 3;
}

bool NoiseRegulation_Change(DoitFields& f, const DoitState& s)
{
    const bool relative = f.CSComboBox1[1].Text == QStringLiteral("相対値規制");
    // Only the relative rule takes the model's stored noise value; for other choices the number
    // field keeps its content.
    if (relative)
        NumberField_Set(f.ImNumber3, s.CurCarModel.近接排気騒音基準値);
    return relative;
}

AxleBoxOutcome AxleBox_Click(const DoitFields& f, int index, bool filling)
{
    AxleBoxOutcome o;
    // While the screen is being filled a ticked box does not ask for a zero weight, so the weights
    // being loaded are kept.
    o.zeroWeight = f.LvCheck1[size_t(index)].Value == 1 && !filling;
    bool any = false;
    for (size_t i = 0; i < 4; ++i)
        any = any || f.LvCheck1[i].Value == 1;
    o.noWeightAny = any ? kTrue : 0;
    return o;
}

void Mileage_Change(DoitFields& f, DoitState& s)
{
    NumberField& km = f.imNumber2;
    // The sign is dropped rather than refused: -500 becomes 500. A mileage of 0 counts as not
    // entered.
    if (km.Value < 0)
        km.Value = -km.Value;
    if (!s.FirstActivate)
        s.MileageEntered = km.Value > 0 ? kTrue : 0;
}

bool CompletionTime_Change(DoitFields& f, const DoitState& s, bool clockWriting)
{
    // Midnight stands for no time and becomes a null time, so 0:00 cannot be kept as a completion
    // time. The result is true only for a change made neither during first activation nor by the
    // clock.
    if (f.ImTime2 == QTime(0, 0))
        f.ImTime2 = QTime();
    return !s.FirstActivate && !clockWriting;
}

} // namespace lm::intake
