#pragma once
// What happens as the clerk moves through the certificate screen's fields and presses keys in them:
// which focus events reach the fields' rules while windows come and go over the screen, which rule a
// key sets off, what a field does when it is entered or left, and where Enter goes on. Each rule is a
// plain function over the screen's snapshot, its field values (the screen's own, or a copy where the
// screen takes only the field the rule is for) and its working state (and the few screen flags it
// reads); it changes the field values and leaves the focus and beep requests in the state, or returns
// what the screen is to do with the control itself.

#include "jobs/intake/doit_snapshot.h"
#include "lmstool/code_list.h"
#include "vehicle/shikibetsu_rule.h"

#include <QString>
#include <Qt>
#include <optional>

namespace lm::intake
{

// ---- focus events ----------------------------------------------------------------------------------

// A focus event of a field as the screen tracks it: the field whose focus rule ran last and that has
// not been left since (`tracked`), and the field a refused entry sends the focus back to (`back`).
struct FocusEventFacts {
    bool focusIn = false;
    Qt::FocusReason reason = Qt::OtherFocusReason;
    bool isTracked = false;    // the event's field is the tracked field
    bool otherTracked = false; // another field is tracked
    bool backPending = false;  // a field waits for the focus to come back
    bool isBack = false;       // the event's field is that field
};
struct FocusStep {
    bool runRule = true;     // the field's focus or leave rule runs
    bool leaveOther = false; // first the tracked field's leave rule runs (it was left meanwhile)
    bool untrack = false;    // the tracked field is forgotten
    bool track = false;      // the event's field becomes the tracked field (and is no longer awaited)
    bool byMouse = false;    // the focus came with a mouse press
};
// A message box or a list over the screen takes the focus for a while: no field is left then, nor is
// the field a refused entry took the focus from on its way back. A field that comes back from such a
// window without having been left gets no second focus rule; one left while the window was up (Enter
// after the postal lookup) gets its leave rule when the next field is entered.
FocusStep Focus_Step(const FocusEventFacts& e);

// A choice control (the displacement unit) is one field, entered and left as a whole: its first item
// taking the focus enters it, the focus going outside its items leaves it; moving between its items does
// neither. The answer is +1 entered, -1 left, 0 nothing.
int ChoiceFocus_Step(bool focusIn, bool entered, bool focusStaysWithin);

// ---- keys --------------------------------------------------------------------------------------------

// The rule a key down in a text field (group 1 imText1, 2 imText2) sets off.
enum class TextKeyRule {
    None,
    OpenList,       // Down: the field's code list
    AddressLookup,  // Enter or Down in the requester's address: the postal-code lookup
    ModelCodeEnter, // Enter in 型式指定 or 類別区分: the car-model check
    ModelRule,      // Enter in 型式: the regulation, fuel and unit follow the model code
    UserRowCopy,    // Enter in an empty 使用者 name or address: the 依頼者 row is copied
};
struct TextKeyRequest {
    TextKeyRule rule = TextKeyRule::None;
    bool enter = false;
    bool used = false; // the key goes no further (Down never moves the caret out of a code field)
};
TextKeyRequest TextKey_Rule(const DoitFields& f, int group, int index, int key);

// A character typed into a text field: passed on, replaced (`insert`) or discarded, a discarded one with
// what the field takes (`refusal`, said under it). The displacement (imText1 20) forgets its raw value with
// every character.
struct TypedKeyRequest {
    bool used = false;
    std::optional<QChar> insert;
    bool clearTag = false;
    QString refusal;
};
TypedKeyRequest TypedKey_Filter(const DoitFields& f, int group, int index, const QString& typed);
// The capacity field: a character it cannot hold is used up; the text says what it takes (empty: taken).
QString CapacityKey_Refusal(const QString& typed);
// What a text field takes of one character put in after `before`, typed or pasted: the character, its
// replacement, or nothing. A full-width character the field's rule refuses is taken narrowed when the
// narrow one passes (「１」 in a box of digits is 1). Group 3 is the capacity field.
std::optional<QChar> TextChar_Take(int group, int index, const QString& before, QChar c);
// What the field says when it refuses a character.
QString TextChar_Refusal(int group, int index);

// Enter in an empty 使用者 name copies the whole 依頼者 row (code, name, address) and asks for the focus
// on the base location, or the expiry date when that is not shown; in an empty 使用者 address it copies
// the 依頼者 address and the key moves on.
void UserRow_FromRequester(DoitFields& f, DoitState& s, int index, bool baseLocationShown);

// Enter or Down in the requester's address (imText1 16): the postal-code lookup, with its "postal code
// only" flag, or nothing. Enter looks up a changed address (keeping it in the Tag; only its postal code
// when it came from an owner code or was typed) or proposes the plate office's city for an empty
// address of a new input; Down always searches.
std::optional<int> AddressKey_Lookup(DoitFields& f, const DoitState& s, bool enter);

// Enter in the displacement unit: on to the fuel, else the first axle weight that can be entered
// (the rear axle as the last).
void UnitChoice_Enter(const DoitFields& f, DoitState& s);

// ---- entering and leaving text fields ----------------------------------------------------------------

// The screen flags the focus rule of a text field reads.
struct TextFocusFacts {
    bool readOnly = false;       // the plate lock made the field read-only
    bool byMouse = false;        // the focus came with a mouse press (the press opens the list)
    bool hostBusy = false;       // a dealer-host exchange fills the screen
    bool popupSuppress = false;  // the QR reader's values are applied: no list opens
    bool listRequested = false;  // a list was asked for
    bool listInProgress = false; // the focus comes back from a list that is still open
};
// What entering a text field asks of the screen; the text is trimmed in the snapshot.
struct TextFocusRequest {
    bool passOn = false;          // a locked plate field passes the focus on; nothing else runs
    bool alignLeft = false;       // the kana is typed from the left
    bool caretEnd = false;        // typed on after what is there (chassis serial, street number)
    bool openList = false;        // the field opens its list
    bool selectAll = false;       // a name typed over the shown one replaces it
    bool listDone = false;        // the list that was open has given the focus back
    bool modelCheckDue = false;   // the car-model check of this code is due from now on
    bool codeFieldActive = false; // a code is being entered
    bool codeWithoutDashes = false;
};
TextFocusRequest TextFocus_Rule(DoitFields& f, const DoitState& s, int group, int index,
                                const TextFocusFacts& facts);

// The rule a change of a certificate text field (imText1) sets off, once the fill's quiet writing is over.
enum class TextChangeRule {
    None,
    Office,           // the plate office: the used-new lock and the plate places follow
    Ident,            // the identification chain from this field (`trigger`)
    Kana,             // the kana is normalised first, then the chain runs from it
    BodyShape,        // the body shape's outcome (axles, engine fields, use)
    BaseLocation,     // the user's address proposes the base location where the set-up asks for it
    DisplacementSign, // a rotor-count sign alone is no displacement
};
struct TextChange {
    TextChangeRule rule = TextChangeRule::None;
    ShikibetsuTrigger trigger = ShikibetsuTrigger::ClassNo;
};
TextChange TextChange_Rule(int index, int baseLocationAuto);

// Enter in 型式指定 (13) or 類別区分 (21) after the car-model check: a system code or a failed read (the
// key used up) sends the focus back to the designation; from the classification the focus goes on to 種別.
void ModelCodeEnter_Next(DoitState& s, int index, int keyAfter);

// The rule leaving a text field sets off (beside the typed-name check and the resting colour).
enum class TextLeaveRule {
    None,
    AlignRight,     // the kana
    Serial,         // the serial number is read as a number, a new plate looked up
    ChassisPropose, // 型式: an empty chassis number gets the model's proposal
    ChassisTyped,   // 車台番号: a whole number typed after the proposal replaces it
    Displacement,   // shown in the unit's format
    ModelLookup,    // 型式指定 / 類別区分: the car model is looked up unless Enter did so
    NameRowCode,    // an owner or address code fills its row
    PostalCode,     // completed with its dash
    MailAddress,    // completed with its country code
};
TextLeaveRule TextLeave_Rule(int group, int index);
// Leaving a text field of the reception (imText2 `index`): its text completed as its rule says (the postal
// code with its dash, the mail address with its country code), else left as it is.
void ReceptionText_Leave(DoitFields& f, int index);
// Leaving the serial number (imText1 3, not locked): it is read as a number ("0012" -> "12") in the
// values; zero or nothing is refused (the message, the focus kept in the field); in identity input a
// plate that names another vehicle than the one on the screen is looked up.
enum class SerialLeave { Refused, LookUp, Accepted };
SerialLeave Serial_Leave(DoitFields& f, const DoitState& s);
// After the serial number is left, an empty size class takes 9.
bool SizeClass_DefaultDue(const DoitFields& f);

// Leaving 型式 with an empty chassis number: the model's proposal.
void ChassisNo_OnLeave(DoitFields& f, bool chassisAutoOff);
// Leaving 車台番号: the whole number typed after the model's proposal is taken alone.
void ChassisNo_OnTyped(DoitFields& f, bool chassisAutoOff);

// Leaving a code field whose text the clerk typed (one that takes typed names): the entry of that name
// (`entry`, looked up in the field's list) is chosen, Tag first, as a choice in the list does; a text that
// names no entry gives the field back the name it showed before, its code unchanged, with a beep.
struct TypedNameOutcome {
    bool chosen = false;   // an entry of the typed name was chosen
    bool sameText = false; // the typed text was the name already: the change rule runs all the same
    int codeBefore = 0;    // the code the field had
};
// What the field says under it when the name typed (or pasted) names no entry of its list.
QString TypedName_RefusalText(const QString& kind, const QString& typed);
TypedNameOutcome TypedName_Leave(TextField& field, DoitState& s, const std::optional<CodeEntry>& entry,
                                 const QString& shownBefore);

// The displacement unit (LvChoice1: 0 litres, 1 kW) chosen. Litres: the model code is analysed again
// (unless the equipment is entered), then the displacement takes two decimals. Kilowatts: no engine, so
// no exhaust regulation; the fuel of the car model unless the clerk has just chosen the fuel that asked
// for kilowatts; after the load the clerk is asked whether the decimals are cut (yes: format 1, no: 0).
// A fill sets the unit with the values that belong to it: only the unit is kept then.
struct UnitChoicePlan {
    bool modelRule = false;
    std::optional<int> fuelCode;
    QString question;    // asked with the title below; empty: none
    int formatUnit = -1; // the displacement's format without a question; -1 none
};
inline const QString UnitFormatTitle = QStringLiteral("総排気量の書式");
UnitChoicePlan UnitChoice_Click(DoitState& s, int unit, bool filling, bool fuelJustChosen,
                                bool modelLookupActive);
// The displacement's format after the choice: the plan's question asked (yes: 1, no: 0), else the plan's
// format (-1: the displacement stays as it is).
int UnitChoiceFlow_FormatUnit(const UnitChoicePlan& p);

// ---- the plate -------------------------------------------------------------------------------------------

// The plate lock: a used vehicle without plates (office "中古新規") has no class number or kana (emptied
// and locked); in identity input a vehicle the tables know keeps its plate (the four fields read-only,
// out of the tab order).
struct PlateLock {
    bool usedNew = false;
    bool locked = false;
};
PlateLock RegNo_LockPlan(const DoitFields& f, const DoitState& s);

// The register command in the number change: a plate that makes no vehicle ID is refused (the message
// below, the focus on the office), an unchanged plate is a cancel, else the number changes to the plate
// left in CarNoAfter.
enum class NumberChangeStep { Refused, Unchanged, Change };
NumberChangeStep NumberChange_Check(const DoitFields& f, DoitState& s);
inline const QString NumberChangeRefusedText = QStringLiteral("車両登録番号が間違っています！");
inline const QString NumberChangeRefusedTitle = QStringLiteral("車両登録番号入力");

// ---- changes ------------------------------------------------------------------------------------------

// The record-book (imText2 3) or inspection (4) kind changed: one emptied or set to 0 stays empty, the
// text emptied (its change comes back here) or, once empty, a beep. True when the record book's axle
// rule is to run.
bool RecordKind_Change(DoitFields& f, DoitState& s, int index);
// The noise regulation (CSComboBox1 1) changed: a relative regulation shows the car model's reference
// value. True when the value and its caption are shown.
bool NoiseRegulation_Change(DoitFields& f, const DoitState& s);
// An axle box (LvCheck1 0-3) clicked: a ticked axle has no stated weight (a fill sets both itself), and
// AxleNoWeightAny follows the four boxes. The weight is zeroed before the flag changes, so that the rear
// axle is derived once more with the zero.
struct AxleBoxOutcome {
    bool zeroWeight = false;
    int noWeightAny = 0;
};
AxleBoxOutcome AxleBox_Click(const DoitFields& f, int index, bool filling);
// The mileage at check (imNumber2) changed: never negative; after the load it counts as entered when
// above 0.
void Mileage_Change(DoitFields& f, DoitState& s);
// The completion time changed: midnight is no time. True when the clock stops writing it (the user set
// a time; not the load, nor the clock itself).
bool CompletionTime_Change(DoitFields& f, const DoitState& s, bool clockWriting);

} // namespace lm::intake
