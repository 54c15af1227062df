#pragma once
// The intake's field events that run several rules with the screen in between: a text field changed or
// left, a name typed into a code field, the body shape, and an owner or address code. Each is a plain
// function over the screen's snapshot that decides which rule runs; what only the screen can do (show its
// state, lay out, move the focus, run another field's handler) it reaches through the ports it is handed,
// each called at the point where the rules need it.

#include "jobs/intake/doit_settings.h"
#include "jobs/intake/doit_snapshot.h"
#include "vehicle/shikibetsu_rule.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lm::intake
{

// What a key down in a text field reaches of the screen: the postal-code look-up (Enter or Down), the
// field's list, the car-model check of Enter (the key after it), the model code's rule (false: the key is
// used up) and the copy of the 依頼者 row.
struct TextKeyPorts {
    std::function<void(bool enter)> addressLookup;
    std::function<void()> openList;
    std::function<int()> modelCodeEnter;
    std::function<bool()> modelRule;
    std::function<void()> userRowCopy;
};
// The rule key `keyCode` down in field `index` of group `group` sets off (TextKey_Rule); the key after it, 0
// when the rule used it up. An unset port is a rule the group has none of.
int TextKeyFlow_Run(const DoitFields& f, int group, int index, int keyCode, const TextKeyPorts& ports);

// What a text field's change (imText1) reaches of the screen: its state shown, the plate office's rule,
// the identification chain from a field, and the body shape's rule.
struct TextChangePorts {
    std::function<void()> show;
    std::function<void()> officeChanged;
    std::function<void(ShikibetsuTrigger trigger)> identChain;
    std::function<void()> bodyShapeChanged;
    QStringList companyLines; // the garage's own lines (the base location proposes none of them)
};
// The rule a change of imText1 `index` sets off (TextChange_Rule), once the fill's quiet writing is over: the
// kana stored in full-width hiragana (the rewrite comes back here once) before the chain runs from it; the
// user's address proposing the base location, shown as a text of its own; a rotor-count sign alone cleared.
void TextChangeFlow_Run(DoitSnapshot& snap, int index, const DoitSettings& set, const TextChangePorts& ports);

// What leaving a text field (imText1) reaches of the screen beside its state shown: the kana set to the
// right, the serial's and the displacement's rules, the car model's look-up unless Enter made it, an owner
// or address code's rule, and the end of a code's entry.
struct TextLeavePorts {
    std::function<void()> show;
    std::function<void()> alignRight;
    std::function<void()> serialLeft;
    std::function<void()> displacementLeft;
    std::function<void()> modelLookup;
    std::function<void()> nameRowCodeLeft;
    std::function<void()> codeEntryDone;
};
// The rule leaving imText1 `index` sets off (TextLeave_Rule): 型式 with an empty chassis number shows the
// model's proposal, and a whole chassis number typed after it replaces it; leaving 類別区分 or a name row's
// code ends the code's entry.
void TextLeaveFlow_Run(DoitSnapshot& snap, int index, const DoitSettings& set, const TextLeavePorts& ports);

// What the choice of a typed name reaches of the screen: the refusal (the name shown before back, the focus
// where the rules ask, `why` said under the box), its state shown, the field's change handler, the fuel's
// rule (the fuel's code before) and the record book's check (the list's kind, the code before).
struct TypedNamePorts {
    std::function<void(const QString& why)> refused;
    std::function<void()> show;
    std::function<void()> changed;
    std::function<void(int codeBefore)> fuelChosen;
    std::function<void(const QString& kind, int codeBefore)> recordBookChosen;
};
// Leaving code field `index` of group `group` (1 imText1, 2 imText2) after the clerk typed its text
// (TypedName_Leave; `shownBefore`, the name it showed): the entry of that name chosen, or the refusal without
// the beep of its own (the note under the box has one). True when the name was refused.
bool TypedNameFlow_Leave(DoitSnapshot& snap, int group, int index, const DoitSettings& set,
                         const QString& shownBefore, const TypedNamePorts& ports);

// What the body shape's rule reaches of the screen: the second row of capacities and weights shown or not
// and the engine fields' resting colour, its state shown after each step (the fields' change rules running as
// they follow), a code field set to a code's entry, the identification chain, and the weights shown.
struct BodyShapePorts {
    std::function<void(bool secondRowShown, bool engineFieldsGrey)> layout;
    std::function<void()> show;
    std::function<void(TextField& field, const QString& kind, int code)> setCode;
    std::function<void(ShikibetsuTrigger trigger)> identChain;
    std::function<void()> showWeights;
};
// The body shape (imText1 7) changed: the shape kind read from its code, then BodyShape_Rule's steps in
// turn: a trailer's fields, the engine fields, the middle axles, 用途 and the record book by code, the use's
// rule, the electronic certificate's weights.
void BodyShapeFlow_Change(DoitSnapshot& snap, const DoitSettings& set, const BodyShapePorts& ports);

// An owner or address code field (imText1 `index`) put in its form (CodeFormConv_Text; `convMode` 0 on
// leave, 1 on entry): the field takes the formed text after its box takes the new limit (`limit`, called only
// when the limit changes); the answer is the text without dashes.
QString CodeFieldFlow_Form(TextField& field, int index, int convMode,
                           const std::function<void(int maxLength)>& limit);

// What an owner or address code's look-up reaches of the screen: its state shown, the focus back to the code
// once its leave is done, and the caret at the end of the address it filled.
struct NameRowCodePorts {
    std::function<void()> show;
    std::function<void()> backToCode;
    std::function<void()> addressFilled;
};
// The owner (imText1 15) or address code (18) left with `digits` (its text without dashes; empty: no
// code): a code changed since it was last looked up fills its row's name and address from the masters
// (NameRowCodeFlow_Lookup). A master that cannot be read keeps every entry; an owner code the master does not
// hold is looked up again when it is left next time.
void NameRowCodeFlow_Leave(DoitSnapshot& snap, int index, const QString& digits, int cityCodeDigits,
                           const NameRowCodePorts& ports);

} // namespace lm::intake
