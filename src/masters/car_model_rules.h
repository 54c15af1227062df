#pragma once
// The entry fields of the car-model master and the rules that tie them together, each the handler of one
// control event over the screen's snapshot: focus, keys, mouse and the code lists of the fields; the body
// shape, headlamp count, fuel and exhaust regulation; the model-code analysis; the displacement and its
// unit; the capacity formula; the side-slip special case and criteria; and the empty model. A rule that
// changes another control's value runs that control's own change rule, as the controls fire their change
// events when the program assigns them.

#include "masters/car_model_snapshot.h"

#include <QChar>
#include <optional>

namespace lm::masters
{

// Key codes of the key-down rules (as the controls report them).
constexpr int kCmKeyEnter = 13;
constexpr int kCmKeyDown = 40;

// ---- values of the controls
// --------------------------------------------------------------------------------

// Characters 1 to 5 of a code field's Tag as a number (0 when empty or not a number), and 6 to 8.
int Cm_TagCode(const CmText& field);
int Cm_TagNumber(const CmText& field);
// The code as five digits ("00009").
QString Cm_Code5(int code);

// Puts the entry of `code` of the list kind into imText1(index) without a dialog: its name as the text and
// its line as the Tag. For 車名 and 車体形状 the code 0 empties both. A code the list does not name leaves
// the text empty and the code in the Tag; with `blank` an empty text is then filled with that code's entry.
// The field's change rule runs when its text changed and the fields are not being filled.
void Cm_CodeInto(CmSnapshot& s, const CmEnv& env, int index, const QString& kind, int code,
                 std::optional<int> blank = std::nullopt);
// The program's assignment of a text to imText1(index), with its change rule.
void Cm_SetText(CmSnapshot& s, const CmEnv& env, int index, const QString& text);
// The program's assignment of a number field, a direction, the special-case check and the unit choice, each
// with the control's change rule when the value really changes.
void Cm_SetNumber(CmSnapshot& s, const CmEnv& env, int index, double value);
void Cm_SetDirection(CmSnapshot& s, const CmEnv& env, int combo, int code);
void Cm_SetCheck(CmSnapshot& s, const CmEnv& env, int value);
void Cm_SetUnit(CmSnapshot& s, const CmEnv& env, int index);

// The list kind of the speed-detection wheel: 速度検出２ while the rear-front axle weight is above 0.
QString Cm_SpeedKind(const CmSnapshot& s);

// ---- focus, keys, mouse and code lists -----------------------------------------------------------------

// Takes the focus highlight off every control.
void Focus_Reset(CmSnapshot& s);
void imText1_GotFocus(CmSnapshot& s, const CmEnv& env, int index);
void imText2_GotFocus(CmSnapshot& s);
void ImText3_GotFocus(CmSnapshot& s, int index);
void ImNumber1_GotFocus(CmSnapshot& s, int index);
void ImNumber1_LostFocus(CmSnapshot& s, int index);
void LvChoice1_GotFocus(CmSnapshot& s);
// What a box with a key rule takes of a character put in, typed or pasted, judged against the text
// `before` it: the character (capitalised in the code boxes), or nothing when it is refused; the boxes
// without a rule take every character.
std::optional<QChar> CarText_Take(CmControl control, int index, const QString& before, QChar c);
// What the note under such a box says when it refuses a character.
QString CarText_Refusal(CmControl control, int index);
// The character as the field takes it, or nothing when it is refused.
std::optional<QChar> imText1_KeyPress(CmSnapshot& s, int index, QChar c);
std::optional<QChar> imText2_KeyPress(QChar c);
std::optional<QChar> ImText3_KeyPress(CmSnapshot& s, int index, QChar c);
void imText1_KeyDown(CmSnapshot& s, const CmEnv& env, int index, int keyCode, int shift);
// Enter in the unit choice: the focus to fuel, exhaust or speed-detection wheel, whichever is open first.
void LvChoice1_Enter(CmSnapshot& s);
// Leaving the type-designation or classification input of the panel pads it with zeros.
void ImText3_LostFocus(CmSnapshot& s, int index);
void imText1_MouseDown(CmSnapshot& s, const CmEnv& env, int index);
// Opens the code list of imText1(index) under the field.
void CodeList_Popup(CmSnapshot& s, const CmEnv& env, int index);

// ---- the field rules -----------------------------------------------------------------------------------

// A change of the text of imText1(index): body shape (4), headlamp count (5), fuel (8), exhaust (9).
void imText1_Change(CmSnapshot& s, const CmEnv& env, int index);
// Enables the field groups of the shape kind (the part of the body-shape rule that resets nothing).
void ShapeGroups_Apply(CmSnapshot& s);
// Enables the headlamp heights of the headlamp count.
void HeadlampHeights_Apply(CmSnapshot& s, const CmEnv& env);
// The model-code analysis (Enter in 車両型式). While RegulationQuiet is set, a model code no list holds is
// left unresolved instead of asking for its regulation.
void ModelCode_Analyze(CmSnapshot& s, const CmEnv& env);
// The displacement unit changed, and the displacement left.
void LvChoice1_Change(CmSnapshot& s, const CmEnv& env);
void Displacement_LostFocus(CmSnapshot& s);
// Leaving the capacity formula; false when it was refused (the focus back into it).
bool Capacity_LostFocus(CmSnapshot& s);
// The special-case check changed; a value of a criterion changed (21 to 24); a direction list changed.
void LvCheck1_Change(CmSnapshot& s, const CmEnv& env);
void ImNumber1_Change(CmSnapshot& s, const CmEnv& env, int index);
void Direction_Change(CmSnapshot& s, const CmEnv& env, int combo);

// The fields back to the empty model (the third-row values, criteria and special case keep theirs).
void Input_Clear(CmSnapshot& s, const CmEnv& env);

// Exhaust code of an opacity-meter row derived from an engine-kind code: 3 0, 4 1, 10 2, 11 3, 8 4, 12 5,
// any other 9.
int Cm_OpacityOfEngine(int engine);

} // namespace lm::masters
