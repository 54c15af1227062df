/*
 * Applies the entry rules of the car-model screen to a CmSnapshot, without touching a real
 * control. Setters such as Cm_SetNumber and Cm_CodeInto write a field and, when the value shown
 * has changed, call the matching change rule, which may write further fields the same way. Code
 * fields keep the code in Tag and the list's name in Kind, and the rules read those rather than
 * the text. FillingFields stops the change rules of the text fields while one rule fills several
 * of them, so such a rule must update dependent state like FuelCode itself. Lists, settings and
 * the popup come in through CmEnv.
 */
#include "masters/car_model_rules.h"

#include "base/messages.h"
#include "base/value_rules.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "vehicle/capacity.h"
#include "vehicle/value_formats.h"

namespace lm::masters
{

namespace
{

// These names are both the keys passed to CmEnv::entriesOf and the values stored in CmText::Kind,
// which exhaustChanged compares, so a list must be spelled the same in both uses.
const QString kKindShape = QStringLiteral("車体形状");
const QString kKindCarName = QStringLiteral("車名");
const QString kKindHeadlamp = QStringLiteral("前照灯数");
const QString kKindFuel = QStringLiteral("燃料種類");
const QString kKindEngine = QStringLiteral("エンジン");
const QString kKindOpacity = QStringLiteral("オパシメーター");
const QString kKindVehicle = QStringLiteral("種別");
const QString kKindParking = QStringLiteral("駐車位置");
const QString kKindAxle = QStringLiteral("軸操舵");
const QString kKindSeparate = QStringLiteral("分離");
const QString kFourLampTip = QStringLiteral("上向き時に4灯全てが点灯する車両のみ4灯式を指定して下さい！");
const QString kTwoLampTip = QStringLiteral("上向き時に2灯全てが点灯する車両のみ2灯式を指定して下さい！");

// Sets the guard for one filling step and puts back what it was, so a step inside another one (a rule the
// row display runs) does not end the outer one's guard.
class Filling
{
public:
    explicit Filling(CmState& s) : s_(s), was_(s.FillingFields) { s_.FillingFields = true; }
    ~Filling() { s_.FillingFields = was_; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    CmState& s_;
    bool was_;
};

// Reads the code from the first five characters, so a bare code and a longer Tag give the same
// number; a text without a usable number counts as 0.
int codeOf(const QString& fiveDigits)
{
    return vb::ValInt(fiveDigits.left(5)).value_or(0);
}

// Fuel codes 1 and 8 switch field 9 from the engine list to the opacity list, in the popup as well
// as in ModelCode_Analyze.
bool isFuelWithOpacity(int fuel)
{
    return fuel == 1 || fuel == 8;
}

CmBack openBack(bool enabled)
{
    return enabled ? CmBack::White : CmBack::ButtonFace;
}

void setText(CmFields& f, int index, bool enabled)
{
    f.imText1[size_t(index)].Enabled = enabled;
    f.imText1[size_t(index)].Back = openBack(enabled);
}

void setNumber(CmFields& f, int index, bool enabled)
{
    f.ImNumber1[size_t(index)].Enabled = enabled;
    f.ImNumber1[size_t(index)].Back = openBack(enabled);
}

void setLabels(CmFields& f, std::initializer_list<int> labels, bool enabled)
{
    for (int l : labels)
        f.Label1Enabled[size_t(l)] = enabled;
}

// The exhaust regulation in force: also the first of the candidates the fuel check reads.
void setExhaust(CmState& s, const QString& code)
{
    // Just the first candidate is replaced; further ones from the model analysis stay and still
    // count in fuelChanged.
    s.ExhaustCode = code;
    if (s.ExhaustCandidates.isEmpty())
        s.ExhaustCandidates << code;
    else
        s.ExhaustCandidates[0] = code;
}

QString fuelOfEngine(const CmEnv& env, const QString& exhaust)
{
    QString code = exhaust;
    return Fuel_FromEngineKind(code, env.relation);
}

void focusTo(CmSnapshot& s, CmField control)
{
    s.v.Focus = control;
}

bool codeFieldWithList(int index)
{
    // Fields 4, 5 and 8 to 14 hold list codes. Field 1 has a list too, but callers test it
    // separately because it depends on the chosen database.
    return index == 4 || index == 5 || (index >= 8 && index <= 14);
}

bool noDesignation(const CmSnapshot& s)
{
    return s.s.CarName == kCmNoDesignation;
}

// The displacement shown from what the field keeps (its Tag, else its text) in the unit.
void formatDisplacement(CmFields& f, int unit)
{
    CmText& d = f.imText1[7];
    if (const auto shown = Displacement_Format(d.Tag.isEmpty() ? d.Text : d.Tag, unit))
        d.Text = *shown;
}

// ---- change rules D1 to D4
// ---------------------------------------------------------------------------------

void bodyShapeChanged(CmSnapshot& s, const CmEnv& env)
{
    // With the guard set, the codes filled below do not run the fuel and exhaust rules, which
    // could show a message or replace a value just reset.
    Filling filling(s.s);
    CmFields& f = s.f;
    // The three digits behind the code in the shape's Tag give the kind that decides which fields
    // apply.
    s.s.ShapeKind = Cm_TagNumber(f.imText1[4]);
    const int kind = s.s.ShapeKind;
    // Resets belong to the fields ShapeGroups_Apply closes for the kind: kind 1 closes the lamp,
    // engine and speed fields, while field 14 applies to kind 1 alone and is reset for the others.
    if (kind == 1) {
        f.ImNumber1[1].Value = 0;
        f.ImNumber1[2].Value = 0;
        f.imText2.Text.clear();
        Cm_CodeInto(s, env, 5, kKindHeadlamp, 9);
        f.ImNumber1[16].Value = 0;
        f.ImNumber1[17].Value = 0;
        f.imText1[6].Text.clear();
        f.imText1[7].Text = QStringLiteral("0");
        f.imText1[7].Tag.clear();
        formatDisplacement(f, f.LvChoice1);
        Cm_CodeInto(s, env, 8, kKindFuel, 9);
        // Copied by hand because the guard keeps fuelChanged from doing it.
        s.s.FuelCode = f.imText1[8].Tag.left(5);
        Cm_CodeInto(s, env, 9, kKindEngine, 9);
        Cm_CodeInto(s, env, 11, Cm_SpeedKind(s), 9);
        Cm_CodeInto(s, env, 13, kKindAxle, 9);
    } else {
        Cm_CodeInto(s, env, 14, kKindSeparate, 9);
    }
    if (kind == 2) {
        f.imText1[5].ToolTip = kTwoLampTip;
        f.Label1_21ToolTip = kTwoLampTip;
        f.ImNumber1[13].Value = 0;
        f.ImNumber1[14].Value = 0;
        Cm_CodeInto(s, env, 12, kKindParking, 9);
        Cm_CodeInto(s, env, 13, kKindAxle, 9);
    }
    // Runs after the resets and reads the ShapeKind stored above.
    ShapeGroups_Apply(s);
}

// Takes the fuel code from the field and tests it against the exhaust candidates. A fuel that is
// not allowed is replaced by code 9, after a message if the check supplies one.
void fuelChanged(CmSnapshot& s, const CmEnv& env)
{
    CmState& st = s.s;
    st.FuelCode = s.f.imText1[8].Tag.left(5);
    // There is nothing to test against without an exhaust code, in kW mode, or with exhaust code
    // 9.
    if (st.ExhaustCode.isEmpty() || st.KwMode == 1 || codeOf(st.ExhaustCode) == 9)
        return;
    // KatashikiState is the number of candidates the last analysis found. It may be 0, and then
    // the first entry, which setExhaust maintains, is still tested.
    const QStringList candidates = st.ExhaustCandidates.mid(0, std::max(1, st.KatashikiState));
    const FuelCheck check = Fuel_CheckAllowed(candidates, st.FuelCode, env.relation);
    if (check.allowed)
        return;
    if (!check.message.isEmpty())
        Msg_Exclamation(check.message, fuelMessageTitle(), 0);
    // Without the guard, putting code 9 into the field would start this rule again.
    Filling filling(st);
    Cm_CodeInto(s, env, 8, kKindFuel, 9);
    st.FuelCode = s.f.imText1[8].Tag.left(5);
}

// Turns the code of field 9 into one exhaust code whichever list it came from, then brings the
// fuel into line with it.
void exhaustChanged(CmSnapshot& s, const CmEnv& env)
{
    CmState& st = s.s;
    const CmText& field = s.f.imText1[9];
    int k = Cm_TagCode(field);
    if (field.Kind == kKindEngine) {
        // Each target is 10 plus what Cm_OpacityOfEngine gives for the same engine code, so the
        // two tables must change together. Engine code 10 becomes 12 here, and opacity code 2
        // becomes 12 in the branch below.
        static const std::map<int, int> toOpacity = {{3, 10}, {4, 11}, {8, 14}, {10, 12}, {11, 13}, {12, 15}};
        if (const auto it = toOpacity.find(k); it != toOpacity.end())
            k = it->second;
    } else if (field.Kind == kKindOpacity && k >= 0 && k <= 5) {
        k += 10;
    }
    // Stored before the kW test, so the exhaust code is up to date in that mode too, where the
    // fuel is left alone.
    setExhaust(st, Cm_Code5(k));
    if (st.KwMode == 1)
        return;
    Filling filling(st);
    st.FuelCode = fuelOfEngine(env, st.ExhaustCode);
    const int f = Cm_TagCode(s.f.imText1[8]);
    // The shown fuel is kept when it already suits the exhaust code. With exhaust 12, fuel 1 or 8
    // stays and fuel 2 is replaced; with an exhaust code outside 10 to 15, fuel 2 stays and 1, 3,
    // 6 or anything above 7 is replaced. FuelCode takes the derived code in either case.
    const bool replace = (k >= 10 && k <= 15) ? !isFuelWithOpacity(f) : (f == 1 || f == 3 || f == 6 || f > 7);
    if (replace)
        Cm_CodeInto(s, env, 8, kKindFuel, codeOf(st.FuelCode));
}

// ---- H: the special case and its criteria
// ------------------------------------------------------------------

bool specialBeingSet(const CmFields& f)
{
    return f.LvCheck1 == 1 && (f.LvCheck1Tag.isEmpty() || vb::Val(f.LvCheck1Tag) == 0);
}

} // namespace

// Sets the state that differs from the member defaults: exhaust code 9, the four-lamp tip, four
// closed number fields and 5.0 in numbers 22 and 24.
CmFields::CmFields()
{
    Label1Enabled.fill(true);
    imText1[1].Back = CmBack::CarName;
    imText1[9].Tag = QStringLiteral("00009");
    imText1[5].ToolTip = kFourLampTip;
    Label1_21ToolTip = kFourLampTip;
    for (int third : {0, 25, 26, 27}) {
        ImNumber1[size_t(third)].Enabled = false;
        ImNumber1[size_t(third)].Back = CmBack::ButtonFace;
    }
    ImNumber1[22].Value = 5.0;
    ImNumber1[24].Value = 5.0;
}

int Cm_TagCode(const CmText& field)
{
    return codeOf(field.Tag);
}

// The Tag is five digits of code followed by three digits of number: "00012003" has code 12 and
// number 3. A Tag of five digits or fewer gives 0.
int Cm_TagNumber(const CmText& field)
{
    return vb::ValInt(field.Tag.mid(5, 3)).value_or(0);
}

QString Cm_Code5(int code)
{
    return QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0'));
}

// Maps an engine code to its entry in the opacity list; a code without a counterpart gives 9.
int Cm_OpacityOfEngine(int engine)
{
    switch (engine) {
    case 3:
        return 0;
    case 4:
        return 1;
    case 10:
        return 2;
    case 11:
        return 3;
    case 8:
        return 4;
    case 12:
        return 5;
    default:
        return 9;
    }
}

// The list depends on number 14, so code that changes that number must do so before asking for the
// kind.
QString Cm_SpeedKind(const CmSnapshot& s)
{
    return s.f.ImNumber1[14].Value > 0 ? QStringLiteral("速度検出２") : QStringLiteral("速度検出");
}

// Looks the code up in the list of the kind and writes name, Tag and Kind together. The change
// rule runs only if the text differs afterwards and no filling is going on, so a new Tag under the
// same name does not start it.
void Cm_CodeInto(CmSnapshot& s, const CmEnv& env, int index, const QString& kind, int code,
                 std::optional<int> blank)
{
    CmText& field = s.f.imText1[size_t(index)];
    const QString before = field.Text;
    auto put = [&](int c) {
        field.Kind = kind;
        // For car name and shape, code 0 means no choice, and the Tag is emptied as well.
        if ((kind == kKindCarName || kind == kKindShape) && c == 0) {
            field.Text.clear();
            field.Tag.clear();
            return;
        }
        for (const auto& [codeText, name] : env.entriesOf(kind)) {
            if (codeOf(codeText) == c) {
                field.Text = name;
                field.Tag = codeText;
                return;
            }
        }
        // A code missing from the list is kept in the Tag although no name can be shown: 9999
        // gives an empty text and "09999000".
        field.Text.clear();
        field.Tag = Cm_Code5(c) + QStringLiteral("000");
    };
    put(code);
    // The blank code is a second try when the first one left no visible name.
    if (blank && field.Text.trimmed().isEmpty())
        put(*blank);
    if (field.Text != before && !s.s.FillingFields)
        imText1_Change(s, env, index);
}

void Cm_SetText(CmSnapshot& s, const CmEnv& env, int index, const QString& text)
{
    CmText& field = s.f.imText1[size_t(index)];
    if (field.Text == text)
        return;
    field.Text = text;
    imText1_Change(s, env, index);
}

void Cm_SetNumber(CmSnapshot& s, const CmEnv& env, int index, double value)
{
    CmNumber& n = s.f.ImNumber1[size_t(index)];
    // Stopping on an equal value is what ends the mutual calls between ImNumber1_Change and
    // Direction_Change.
    if (n.Value == value)
        return;
    n.Value = value;
    ImNumber1_Change(s, env, index);
}

void Cm_SetDirection(CmSnapshot& s, const CmEnv& env, int combo, int code)
{
    CmDirection& d = s.f.CSComboBox1[size_t(combo)];
    if (d.Code == code)
        return;
    d.Code = code;
    Direction_Change(s, env, combo);
}

void Cm_SetCheck(CmSnapshot& s, const CmEnv& env, int value)
{
    if (s.f.LvCheck1 == value)
        return;
    s.f.LvCheck1 = value;
    LvCheck1_Change(s, env);
}

void Cm_SetUnit(CmSnapshot& s, const CmEnv& env, int index)
{
    if (s.f.LvChoice1 == index)
        return;
    s.f.LvChoice1 = index;
    LvChoice1_Change(s, env);
}

// ---- A, B, C ---------------------------------------------------------------------------------------------

void Focus_Reset(CmSnapshot& s)
{
    CmFields& f = s.f;
    f.imText1[1].Back = CmBack::CarName;
    for (int i = 2; i <= 14; ++i)
        if (f.imText1[size_t(i)].Enabled && f.imText1[size_t(i)].Back == CmBack::Focus)
            f.imText1[size_t(i)].Back = CmBack::White;
    for (int i = 1; i <= 20; ++i)
        if (f.ImNumber1[size_t(i)].Enabled && f.ImNumber1[size_t(i)].Back == CmBack::Focus)
            f.ImNumber1[size_t(i)].Back = CmBack::White;
    if (f.imText2.Enabled && f.imText2.Back == CmBack::Focus)
        f.imText2.Back = CmBack::White;
    f.LvChoice1Back = CmBack::ButtonFace;
}

void imText1_GotFocus(CmSnapshot& s, const CmEnv& env, int index)
{
    Focus_Reset(s);
    CmText& field = s.f.imText1[size_t(index)];
    field.Back = CmBack::Focus;
    // The car name can be chosen only in the database without a designation; elsewhere the field
    // is coloured and nothing more.
    if (index == 1 && !noDesignation(s))
        return;
    field.Text = field.Text.trimmed();
    if (index == 1) {
        CodeList_Popup(s, env, 1);
    } else if (codeFieldWithList(index)) {
        // A filled code field does not open its list on focus; imText1_MouseDown and the Down key
        // do that.
        if (field.Text.isEmpty() || field.Text == QStringLiteral("0"))
            CodeList_Popup(s, env, index);
    } else if (index == 7 && Compact(field.Text) == QStringLiteral("0.00")) {
        // A zero displacement is blanked for typing, but its Tag stays, so leaving without a key
        // press formats the kept value again.
        field.Text.clear();
    }
}

void imText2_GotFocus(CmSnapshot& s)
{
    Focus_Reset(s);
    s.f.imText2.Back = CmBack::Focus;
    s.f.imText2.Text = s.f.imText2.Text.trimmed();
}

void ImText3_GotFocus(CmSnapshot& s, int index)
{
    Focus_Reset(s);
    s.f.ImText3[size_t(index)] = s.f.ImText3[size_t(index)].trimmed();
}

void ImNumber1_GotFocus(CmSnapshot& s, int index)
{
    Focus_Reset(s);
    s.f.ImNumber1[size_t(index)].Back = CmBack::Focus;
}

void ImNumber1_LostFocus(CmSnapshot& s, int index)
{
    s.f.ImNumber1[size_t(index)].Back = CmBack::White;
}

void LvChoice1_GotFocus(CmSnapshot& s)
{
    Focus_Reset(s);
    s.f.LvChoice1Back = CmBack::Focus;
}

namespace
{

bool asciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QChar upper(QChar c)
{
    return c >= u'a' && c <= u'z' ? c.toUpper() : c;
}

// The displacement: a number with at most one point, optionally one "x" and more digits (0.654x2).
std::optional<QChar> displacementTakes(const QString& t, QChar c)
{
    if (c == u'X' || c == u'*')
        c = u'x';
    if (c == u'x') {
        if (t.isEmpty() || t.contains(u'x') || t.endsWith(u'.'))
            return std::nullopt;
        return c;
    }
    if (c == u'.') {
        if (t.isEmpty())
            return c;
        if (t.endsWith(u'.') || t.contains(u'x') || t.contains(u'.'))
            return std::nullopt;
        return c;
    }
    if (asciiDigit(c))
        return c;
    return std::nullopt;
}

} // namespace

std::optional<QChar> CarText_Take(CmControl control, int index, const QString& before, QChar c)
{
    // Control characters such as backspace and Enter pass, otherwise the filters below would block
    // editing.
    if (c.unicode() < 32)
        return c;
    switch (control) {
    case CmControl::imText1:
        if (index == 3 || index == 6)
            return upper(c);
        if (index == 7)
            return displacementTakes(before, c);
        return c;
    case CmControl::imText2:
        if (asciiDigit(c) || c == u'+' || c == u'/' || c == u'.' || c == u'(' || c == u')')
            return c;
        return std::nullopt;
    case CmControl::ImText3:
        if (index == 2 || index == 3)
            return upper(c);
        if (index == 0 || index == 1)
            return asciiDigit(c) ? std::optional<QChar>(c) : std::nullopt;
        return c;
    default:
        return c;
    }
}

QString CarText_Refusal(CmControl control, int index)
{
    if (control == CmControl::imText1 && index == 7)
        return ValueRule_DisplacementRefusal();
    if (control == CmControl::imText2)
        return ValueRule_CapacityRefusal();
    return ValueRule_DigitsRefusal();
}

std::optional<QChar> imText1_KeyPress(CmSnapshot& s, int index, QChar c)
{
    // Done before the character is judged, so a refused key clears the Tag as well. Lowercase
    // letters leave it.
    if (index == 7 && !(c >= u'a' && c <= u'z'))
        s.f.imText1[7].Tag.clear(); // the next loss of focus takes the text as the new entry
    return CarText_Take(CmControl::imText1, index, s.f.imText1[size_t(index)].Text, c);
}

std::optional<QChar> imText2_KeyPress(QChar c)
{
    return CarText_Take(CmControl::imText2, 0, {}, c);
}

std::optional<QChar> ImText3_KeyPress(CmSnapshot& s, int index, QChar c)
{
    // Enter moves the focus to the first SSCommand3 button and is handed on unchanged.
    if (c == QChar(13)) {
        focusTo(s, CmField{CmControl::SSCommand3, 0});
        return c;
    }
    return CarText_Take(CmControl::ImText3, index, {}, c);
}

void imText1_KeyDown(CmSnapshot& s, const CmEnv& env, int index, int keyCode, int shift)
{
    if (keyCode == kCmKeyEnter && index == 3 && shift == 0) {
        ModelCode_Analyze(s, env);
        return;
    }
    if (keyCode == kCmKeyDown && (codeFieldWithList(index) || (index == 1 && noDesignation(s))))
        CodeList_Popup(s, env, index);
}

void LvChoice1_Enter(CmSnapshot& s)
{
    const CmFields& f = s.f;
    // Goes to the first open field of 8, 9 and 11; in kW mode 8 and 9 are closed, so 11 is next.
    if (f.imText1[8].Enabled)
        focusTo(s, CmField{CmControl::imText1, 8});
    else if (f.imText1[9].Enabled)
        focusTo(s, CmField{CmControl::imText1, 9});
    else
        focusTo(s, CmField{CmControl::imText1, 11});
}

void ImText3_LostFocus(CmSnapshot& s, int index)
{
    if (index != 0 && index != 1)
        return;
    QString& t = s.f.ImText3[size_t(index)];
    const QString trimmed = t.trimmed();
    // Pads with zeros so a typed key has its full width: "123" becomes "00123" in field 0 and "12"
    // becomes "0012" in field 1. An empty field stays empty, and a longer text is not cut.
    if (!trimmed.isEmpty())
        t = trimmed.rightJustified(index == 0 ? 5 : 4, QLatin1Char('0'));
}

void imText1_MouseDown(CmSnapshot& s, const CmEnv& env, int index)
{
    Focus_Reset(s);
    CmText& field = s.f.imText1[size_t(index)];
    field.Back = CmBack::Focus;
    // A click opens the list of a field that already holds text, the case in which
    // imText1_GotFocus leaves a code field's list closed unless the text is "0".
    const bool list = (index == 1 && !field.Text.isEmpty() && noDesignation(s)) ||
                      (codeFieldWithList(index) && !field.Text.isEmpty());
    if (list)
        CodeList_Popup(s, env, index);
    focusTo(s, {CmControl::imText1, index});
}

void CodeList_Popup(CmSnapshot& s, const CmEnv& env, int index)
{
    // The fuel in force, not the Kind stored in field 9, decides which regulation list is offered.
    const bool opacity = isFuelWithOpacity(codeOf(s.s.FuelCode));
    QString title, kind;
    switch (index) {
    case 1:
        title = kind = kKindCarName;
        break;
    case 4:
        title = kind = kKindShape;
        break;
    case 5:
        title = kind = kKindHeadlamp;
        break;
    case 8:
        title = kind = kKindFuel;
        break;
    case 9:
        title = opacity ? QStringLiteral("ﾃﾞｨｰｾﾞﾙ規制") : QStringLiteral("排気ｶﾞｽ規制");
        kind = opacity ? kKindOpacity : kKindEngine;
        break;
    case 10:
        title = QStringLiteral("自動車の種別");
        kind = kKindVehicle;
        break;
    case 11:
        title = QStringLiteral("速度検出輪");
        kind = Cm_SpeedKind(s);
        break;
    case 12:
        title = QStringLiteral("駐車ﾌﾞﾚｰｷ");
        kind = kKindParking;
        break;
    case 13:
        title = QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ軸");
        kind = kKindAxle;
        break;
    case 14:
        title = QStringLiteral("分離ﾌﾞﾚｰｷ");
        kind = kKindSeparate;
        break;
    default:
        return;
    }
    if (!env.codeList)
        return;
    const CmFields& f = s.f;
    // The callback receives these by position: numbers 12 to 15, the fuel code, one empty place
    // and the shape kind. Keep the order and the empty place.
    const QVector<QVariant> filters{int(f.ImNumber1[12].Value),
                                    int(f.ImNumber1[13].Value),
                                    int(f.ImNumber1[14].Value),
                                    int(f.ImNumber1[15].Value),
                                    codeOf(s.s.FuelCode),
                                    QVariant(),
                                    s.s.ShapeKind};
    const auto taken = env.codeList(index, title, kind, Cm_TagCode(f.imText1[size_t(index)]), filters);
    // Without a choice the field keeps its text, Tag and Kind.
    if (!taken)
        return;
    CmText& field = s.f.imText1[size_t(index)];
    const QString before = field.Text;
    field.Text = taken->name;
    field.Tag = taken->codeText;
    // Must be set before the change rule runs, because exhaustChanged reads the code differently
    // for the engine and the opacity list.
    field.Kind = kind;
    if (field.Text != before && !s.s.FillingFields)
        imText1_Change(s, env, index);
}

// ---- D to H ----------------------------------------------------------------------------------------------

void imText1_Change(CmSnapshot& s, const CmEnv& env, int index)
{
    if (s.s.FillingFields)
        return;
    // Only shape, headlamp, fuel and exhaust have rules that act on other fields.
    switch (index) {
    case 4:
        bodyShapeChanged(s, env);
        break;
    case 5:
        HeadlampHeights_Apply(s, env);
        break;
    case 8:
        fuelChanged(s, env);
        break;
    case 9:
        exhaustChanged(s, env);
        break;
    default:
        break;
    }
}

void ShapeGroups_Apply(CmSnapshot& s)
{
    CmFields& f = s.f;
    const int kind = s.s.ShapeKind;
    // Kind 1 opens group 2 and 4, kind 2 opens group 1 alone, and other kinds open groups 1, 3 and
    // 4. Values are not changed here; bodyShapeChanged resets them.
    const bool g1 = kind != 1, g2 = kind == 1, g3 = kind != 1 && kind != 2, g4 = kind != 2;
    for (int n : {1, 2, 16, 17})
        setNumber(f, n, g1);
    for (int t : {5, 6, 7, 8, 9, 11})
        setText(f, t, g1);
    setLabels(f, {5, 6, 21, 23, 24, 25, 26, 27, 28, 30}, g1);
    f.LvChoice1Enabled = g1;
    f.LvCheck1Enabled = g1;
    setText(f, 14, g2);
    setLabels(f, {33}, g2);
    f.imText2.Enabled = g3;
    f.imText2.Back = openBack(g3);
    setText(f, 13, g3);
    setLabels(f, {32}, g3);
    for (int n : {13, 14})
        setNumber(f, n, g4);
    setText(f, 12, g4);
    setLabels(f, {17, 18, 31}, g4);
}

void HeadlampHeights_Apply(CmSnapshot& s, const CmEnv& env)
{
    CmFields& f = s.f;
    const int c = Cm_TagCode(f.imText1[5]);
    bool left = false, right = false;
    // Codes 0 and 1 open both heights. Code 2 opens one, number 16 when HeadlampOneSide is 0 and
    // number 17 otherwise. Other codes close both; the values stay.
    if (c == 0 || c == 1) {
        left = right = true;
    } else if (c == 2) {
        left = env.HeadlampOneSide == 0;
        right = !left;
    }
    setNumber(f, 16, left);
    setLabels(f, {23}, left);
    setNumber(f, 17, right);
    setLabels(f, {24}, right);
}

// Derives exhaust and fuel from the model text and shows them in fields 9 and 8. The Tag remembers
// the text last analysed, so repeating the call with the same text does nothing.
void ModelCode_Analyze(CmSnapshot& s, const CmEnv& env)
{
    CmState& st = s.s;
    CmText& model = s.f.imText1[3];
    const QString t = model.Text.trimmed();
    if (t == model.Tag)
        return;
    model.Tag = t;
    // The text is already remembered at this point, which is why LvChoice1_Change empties the Tag
    // before it asks for a new analysis.
    if (st.KwMode == 1 || st.ShapeKind == 1)
        return;
    st.ExhaustCandidates = Katashiki_Analyze(s.f.imText1[10].Text, t, true, env.relation);
    st.KatashikiState = int(st.ExhaustCandidates.size());
    st.ExhaustCode = st.ExhaustCandidates.value(0, QStringLiteral("00009"));
    // The fuel follows from the exhaust code unless a text containing "-" led to code 9; then the
    // regulation has to be chosen.
    if (t.isEmpty() || codeOf(st.ExhaustCode) != 9 || !t.contains(u'-')) {
        st.FuelCode = fuelOfEngine(env, st.ExhaustCode);
    } else {
        const bool ask = !st.RegulationQuiet;
        const CmEnv::RegulationPick pick =
            ask && env.regulationChoice ? env.regulationChoice(t, st.FuelCode) : CmEnv::RegulationPick{};
        st.FuelCode = pick.fuel;
        setExhaust(st, pick.exhaust);
        if (!pick.chosen) {
            if (ask && env.wait)
                env.wait(1);
            // Forgetting the text lets the next Enter analyse the same model again.
            model.Tag.clear();
            s.v.KeyCancelled = true;
            if (pick.electric)
                Cm_SetUnit(s, env, 1);
        }
    }
    // Not guarded, so fuelChanged can test the new fuel against the candidates and fall back to 9.
    // FuelCode is therefore read again afterwards to choose the list for field 9.
    Cm_CodeInto(s, env, 8, kKindFuel, codeOf(st.FuelCode));
    if (isFuelWithOpacity(codeOf(st.FuelCode)))
        Cm_CodeInto(s, env, 9, kKindOpacity, Cm_OpacityOfEngine(codeOf(st.ExhaustCode)));
    else
        Cm_CodeInto(s, env, 9, kKindEngine, codeOf(st.ExhaustCode));
}

// Unit 0 leaves kW mode and analyses the model again; unit 1 enters it with fuel 6 and exhaust 9
// shown in closed fields. The value -1 set by Input_Clear takes neither branch and keeps the mode.
void LvChoice1_Change(CmSnapshot& s, const CmEnv& env)
{
    CmState& st = s.s;
    CmFields& f = s.f;
    if (st.ShapeKind == 1)
        return;
    if (f.LvChoice1 == 0) {
        // KwMode must be 0 before the analysis, which returns early in kW mode.
        st.KwMode = 0;
        f.imText1[3].Tag.clear();
        ModelCode_Analyze(s, env);
        for (int i : {8, 9})
            setText(f, i, true);
        setLabels(f, {27, 28}, true);
    } else if (f.LvChoice1 == 1) {
        st.KwMode = 1;
        {
            // Guarded so that exhaustChanged does not overwrite ExhaustCode with the 9 shown here.
            Filling filling(st);
            Cm_CodeInto(s, env, 8, kKindFuel, 6);
            st.FuelCode = f.imText1[8].Tag.left(5);
            Cm_CodeInto(s, env, 9, kKindEngine, 9);
        }
        for (int i : {8, 9}) {
            f.imText1[size_t(i)].Enabled = false;
            f.imText1[size_t(i)].Back = CmBack::Grey;
        }
        setLabels(f, {27, 28}, false);
    }
    formatDisplacement(f, st.KwMode);
}

void Displacement_LostFocus(CmSnapshot& s)
{
    CmText& d = s.f.imText1[7];
    // An empty Tag means something was typed since the last loss of focus; that text becomes the
    // kept entry.
    if (d.Tag.isEmpty())
        d.Tag = d.Text;
    formatDisplacement(s.f, s.f.LvChoice1);
}

// Works out the capacity formula and puts the result into number 1, with number 2 set to 0.
// Returns false when the formula was refused.
bool Capacity_LostFocus(CmSnapshot& s)
{
    CmText& formula = s.f.imText2;
    QString zeros = formula.Text;
    zeros.remove(u'0');
    // An empty formula or one of zeros alone, such as "000", is blanked without being worked out,
    // and numbers 1 and 2 stay as they are.
    if (formula.Text.isEmpty() || zeros.isEmpty()) {
        formula.Text.clear();
        return true;
    }
    const CapacityResult r = Capacity_Evaluate(formula.Text);
    // A negative value signals an error; the focus goes back to the formula and the numbers are
    // not touched.
    if (r.value < 0) {
        Msg_Critical(r.message, capacityMessageTitle(), 0);
        focusTo(s, {CmControl::imText2, 0});
        return false;
    }
    s.f.ImNumber1[1].Value = r.value;
    s.f.ImNumber1[2].Value = 0;
    return true;
}

void LvCheck1_Change(CmSnapshot& s, const CmEnv& env)
{
    CmFields& f = s.f;
    const bool on = f.LvCheck1 == 1;
    setLabels(f, {43, 46}, on);
    // The check is already off here, so nothing is copied from 21 and 22 to 23 and 24, and both
    // pairs are reset explicitly. The setters are used so that a value falling to 0 also clears
    // its direction.
    if (!on) {
        Cm_SetNumber(s, env, 21, 0);
        Cm_SetNumber(s, env, 22, vb::CSng(env.SideSlipLimit[0]));
        Cm_SetNumber(s, env, 23, 0);
        Cm_SetNumber(s, env, 24, vb::CSng(env.SideSlipLimit[1]));
    }
    const CmBack back = on ? CmBack::Window : CmBack::ButtonFace;
    for (int c : {2, 3}) {
        f.CSComboBox1[size_t(c)].Enabled = on;
        f.CSComboBox1[size_t(c)].Back = back;
    }
    for (int n = 21; n <= 24; ++n) {
        f.ImNumber1[size_t(n)].Enabled = on;
        f.ImNumber1[size_t(n)].Back = back;
    }
}

// Keeps amount and direction consistent: a zero amount has direction 0, and a non-zero amount
// without a direction gets 1. While the special case is being set, 21 is copied to 23 and 22 to
// 24. Typing 3 into 21 sets direction 2 to 1, Direction_Change passes that to direction 3, and
// then 23 becomes 3.
void ImNumber1_Change(CmSnapshot& s, const CmEnv& env, int index)
{
    if (index < 21 || index > 24)
        return;
    CmFields& f = s.f;
    const double value = f.ImNumber1[size_t(index)].Value;
    if (index == 21 || index == 23) {
        const int combo = index == 21 ? 2 : 3;
        const int direction = f.CSComboBox1[size_t(combo)].Code;
        if (direction != 0 && value == 0)
            Cm_SetDirection(s, env, combo, 0);
        else if (direction == 0 && value != 0)
            Cm_SetDirection(s, env, combo, 1);
    }
    if ((index == 21 || index == 22) && specialBeingSet(f))
        Cm_SetNumber(s, env, index + 2, value);
}

// Choosing direction 0 zeroes the amount that belongs to it, and while the special case is being
// set the first direction is carried over to the second.
void Direction_Change(CmSnapshot& s, const CmEnv& env, int combo)
{
    CmFields& f = s.f;
    if (f.CSComboBox1[size_t(combo)].Code == 0)
        Cm_SetNumber(s, env, combo == 2 ? 21 : 23, 0);
    if (combo == 2 && specialBeingSet(f))
        Cm_SetDirection(s, env, 3, f.CSComboBox1[2].Code);
}

void Input_Clear(CmSnapshot& s, const CmEnv& env)
{
    CmState& st = s.s;
    CmFields& f = s.f;
    {
        Filling filling(st);
        f.SSPanel1 = {};
        // Numbers 21 to 24 are outside this loop; LvCheck1_Change looks after them.
        for (int i = 1; i <= 20; ++i)
            f.ImNumber1[size_t(i)].Value = 0;
        // The car name of the chosen database, with its code when the car-name list names it.
        f.imText1[1].Text = st.CarName;
        // If the list does not name the database, the Tag keeps its former value.
        for (const auto& [codeText, name] : env.entriesOf(kKindCarName))
            if (name == st.CarName)
                f.imText1[1].Tag = codeText;
        for (int i : {2, 3, 6, 7}) {
            f.imText1[size_t(i)].Text.clear();
            if (i == 3 || i == 7)
                f.imText1[size_t(i)].Tag.clear();
        }
        Cm_CodeInto(s, env, 4, kKindShape, 9999);
        Cm_CodeInto(s, env, 10, kKindVehicle, 9);
        Cm_CodeInto(s, env, 5, kKindHeadlamp, 9);
        // Number 14 was zeroed above, so this resolves to the first speed list.
        Cm_CodeInto(s, env, 11, Cm_SpeedKind(s), 9);
        Cm_CodeInto(s, env, 12, kKindParking, 9);
        Cm_CodeInto(s, env, 13, kKindAxle, 9);
        Cm_CodeInto(s, env, 9, kKindEngine, 9);
        Cm_CodeInto(s, env, 8, kKindFuel, 9);
        st.FuelCode = f.imText1[8].Tag.left(5);
        Cm_CodeInto(s, env, 14, kKindSeparate, 9);
        formatDisplacement(f, f.LvChoice1);
        // Leaves no unit chosen. LvChoice1_Change still runs, since the guard does not cover it,
        // but it merely formats the displacement by the mode in force.
        Cm_SetUnit(s, env, -1);
        f.imText2.Text.clear();
        for (int i = 0; i < 5; ++i)
            if (i != 1 || f.ImText3_1Visible)
                f.ImText3[size_t(i)].clear();
        // Option 0 and the " OR " join are set together so the choice shown and the search agree.
        f.SSOption3 = 0;
        st.SearchJoin = QStringLiteral(" OR ");
    }
}

// Reads a kind's list once and answers later calls from entryCache, so list changes made
// afterwards do not show while the entry is there. An empty list is cached too. The caller gets a
// copy.
QVector<std::pair<QString, QString>> CmEnv::entriesOf(const QString& kind) const
{
    auto it = entryCache.find(kind);
    if (it == entryCache.end()) {
        QVector<std::pair<QString, QString>> entries;
        for (const CodeEntry& e : CodeList_Entries(kind, true))
            entries.push_back({e.codeText, e.name});
        it = entryCache.emplace(kind, entries).first;
    }
    return it->second;
}

} // namespace lm::masters
