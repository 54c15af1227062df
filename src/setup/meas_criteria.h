#pragma once
// The measurement-criteria screen (計測基準値, MeasIniForm2) as plain values: a copy of the edited line's
// criteria, every number field, direction option and title by its control index, the noise limits of all
// regulation years being edited, and the rules of the fields: the fill from the copy, the in-house check
// on leaving a field, the brake-unit switch, the headlight signs, the title editing mode and the Enter
// moves. The widget copies its controls in, calls a rule and shows the snapshot again.

#include "platform/ini/ini_file.h"
#include "settings/mesinit_settings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lm::setup
{

using Value = std::optional<double>;

// The number-field arrays of the screen.
enum class Field { N1, N2, N3, N6, N7 }; // ImNumber1, imNumber2, ImNumber3, ImNumber6, ImNumber7

// A field's input and display pattern and the values it takes.
struct FieldSpec {
    QString format;
    double min = 0, max = 0;
};

struct MeasCriteriaSnapshot {
    int line = 0;                 // 0 line ① (MESINIT.ini), 1 line ② (MESINIT1.ini)
    settings::MesIniSettings mes; // the line's criteria when the screen opened
    bool FormLoading = true;
    int BrakeUnitShown = -1; // unit the brake fields show (0 %, 1 N/kg); -1 before the first fill
    int unitChoice = -1;     // LvChoice1
    int historyJudge = 0;    // LvChoice0 ("1" ticked)
    int soundFormat = 0;     // SSCheck6

    std::array<Value, 37> n1;  // ImNumber1: sideslip, brake, speedometer
    std::array<Value, 72> n2;  // imNumber2: HC, CO, smoke, opacity meter
    std::array<Value, 55> n3;  // ImNumber3: headlights (item k statutory, k + 30 in-house)
    std::array<Value, 42> n6;  // ImNumber6: noise of the year shown (定常 r, 近接 r + 14, 排気 r + 28)
    std::array<Value, 8> n7;   // ImNumber7: measuring keys
    std::array<bool, 106> opt; // SSOption3: direction pairs (2k, 2k + 1), in-house (2k + 60, 2k + 61)
    int passBeamLamps = -1;    // SSOption5 chosen (-1 none)

    // The brake values the program last put into the fields, and whether the user changed a field since
    // the screen opened: a field left alone keeps its stored value when the unit shown is not the file's.
    std::array<Value, 37> brakeSet;
    std::array<bool, 37> brakeEdited{};

    // Regulation titles: imText2(0)-(5) exhaust rows, (6)-(11) smoke rows; each Tag "CCII" (code, 識別).
    std::array<QString, 12> titles;
    std::array<QString, 12> titleTags;
    std::array<QString, 12> titlesStored; // as the tables held them when read or last written
    bool exhaustEditing = false, smokeEditing = false;

    // Noise: the limits of every year (year, vehicle row, item 定常/近接/排気), the year tabs' captions,
    // the year shown, and the year editor.
    std::array<std::array<std::array<Value, 3>, 14>, 10> NoiseWork{};
    std::array<QString, 10> yearCaption;
    int yearTab = 0;
    bool NoiseNoStore = false;
    int tab = 0; // SSTab1

    struct YearEditor {
        bool open = false;
        int eraIndex = -1; // CSComboBox0's entry
        QString eraTag;    // the era text the editor started from
        QString label;     // Label0(0): "以前" or "以降"
        QString suffix;    // Label0(0)'s Tag: "以前" or "～"
        bool decideEnabled = false, deleteEnabled = false;
    } years;

    // The headlight picker (HlPickField, HlPickActive) and its three read-outs.
    int HlPickField = -1;
    bool HlPickActive = false;
    std::array<int, 3> pickReadout{};

    // What the registration would have written when the fields were first filled, with the file's values
    // then: the registration writes only what was changed since.
    ini::Baseline opened;
};

// ---- field tables ---------------------------------------------------------------------------------------

// The statutory and in-house fields of a brake row of the settings (rows 0-6 and 8-10), or {-1, -1}.
std::pair<int, int> BrakeRow_Fields(int row);
// The pattern and range of a field, the brake fields in the unit shown.
FieldSpec Criteria_FieldSpec(const MeasCriteriaSnapshot& s, Field field, int index);
Value& Criteria_Value(MeasCriteriaSnapshot& s, Field field, int index);

// The headlight items with a direction: 0 none, 1 positive unless the odd option ("右"/"下") is set
// (左向き and 下向き上限), 2 positive unless the even option ("左"/"上") is set (右向き and 下向き下限).
int Headlight_Direction(int item);
// The signed value of headlight field i (item k = i mod 30) from its magnitude and option.
std::optional<double> Headlight_Signed(const MeasCriteriaSnapshot& s, int field);
// A stored signed value shown as magnitude and option.
void Headlight_Show(MeasCriteriaSnapshot& s, int field, qint32 value);

// ---- rules ------------------------------------------------------------------------------------------------

MeasCriteriaSnapshot MeasCriteria_Create(int line, const settings::MesIniSettings& mes);
// The first fill: the history switch, sideslip, brake (in the stored unit), speedometer, exhaust, smoke
// and opacity fields first; then, once the titles came from the code database (regulation_titles), the
// headlights, the noise limits of the first year and the measuring keys.
void MeasCriteria_FillFirst(MeasCriteriaSnapshot& s);
void MeasCriteria_FillRest(MeasCriteriaSnapshot& s);
// Both at once.
void MeasCriteria_FillValues(MeasCriteriaSnapshot& s);
// The first fill's first warning, by HistoryJudge: "設定を変更する場合の注意".
void MeasCriteria_HistoryWarning(const MeasCriteriaSnapshot& s);
// The sound format box clicked: switched to whole numbers (not while the screen fills), the clerk is told
// what it does to the stored sound values.
void MeasCriteria_SoundFormatClick(const MeasCriteriaSnapshot& s);

// Leaving a field: an in-house limit laxer than its statutory one is told ("社内基準値 <item>は" and the
// message, titled "<item>入力"), set back to the lowest value the field takes, and false is returned (the
// focus goes back to it). Statutory fields and fields without a partner pass.
bool Criteria_LeaveField(MeasCriteriaSnapshot& s, Field field, int index);
// The in-house check of a headlight pick: on a failure the in-house field takes the pass field's value
// and direction.
bool Criteria_CheckPick(MeasCriteriaSnapshot& s, int field);

// LvChoice1: the brake fields in the chosen unit (filled from the stored limits while loading, else the
// shown values converted and kept within the new range).
void Criteria_UnitChange(MeasCriteriaSnapshot& s, int unit);
// The unit captions of the brake rows: 軸重の … 以上, … 以下, 車両重量の … 以上 (Label1 13, 14, 20, 24).
QString Criteria_UnitCaption(const MeasCriteriaSnapshot& s, int label);

// A click on a title heading (Label2(12) exhaust, Label3(0) smoke): editing starts or ends.
void Criteria_TitleHeadingClick(MeasCriteriaSnapshot& s, bool smoke);
// Enter in a field: the field the focus wraps to from the last field of its group, if any.
std::optional<std::pair<Field, int>> Criteria_EnterWrap(Field field, int index);

// SSTab2_Click: the fields of the year left go into the working copy (unless NoiseNoStore), the fields
// show the chosen year.
void Criteria_YearTabClick(MeasCriteriaSnapshot& s, int previous, int chosen);

} // namespace lm::setup
