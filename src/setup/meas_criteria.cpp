/*
 * Keeps the field rules of the criteria screen as functions over one MeasCriteriaSnapshot, most of
 * which change it in place. MeasCriteria_Create copies the settings, the fill functions spread
 * them over the number arrays and direction options, and the later calls check, convert or swap
 * those values without touching the settings copy in mes. In-house and statutory fields are linked
 * by index tables and fixed offsets (30 for headlight fields, 60 for their options), so a
 * renumbered field has to follow everywhere. Criteria_UnitChange keeps BrakeUnitShown, n1 and
 * brakeSet in step, because the registration decides from them whether a stored brake limit is
 * kept.
 */
#include "setup/meas_criteria.h"

#include "base/messages.h"
#include "measure/brake_standards.h"
#include "platform/vb/vb.h"
#include "setup/meas_file.h"

#include <algorithm>
#include <cmath>

namespace lm::setup
{

namespace
{

using lm::vb::kCrLf;

// The brake rows of the settings and their fields (statutory, in-house); row 7 has none here.
constexpr int kBrakeFields[11][2] = {{1, 11}, {2, 12},  {3, 13},  {4, 14},  {5, 15}, {6, 16},
                                     {7, 17}, {-1, -1}, {24, 34}, {25, 35}, {26, 36}};

// Has to accept the same indices as kBrakeFields: the table drives the unit conversion, this test
// drives the range and the detection of edits. An index found only in the table would be converted
// but clamped to the general range of 0 to 99.9.
bool isBrakeField(int i)
{
    return (i >= 1 && i <= 7) || (i >= 11 && i <= 17) || (i >= 24 && i <= 26) || (i >= 34 && i <= 36);
}

enum class Bound { Lower, Upper };

// An in-house field, its statutory partner, the item named in the message and the kind of limit.
struct OwnCheck {
    int own, partner;
    const char16_t* item;
    Bound bound;
};

// Each in-house index occurs once, because Criteria_LeaveField stops at the first match. An index
// that is not listed, such as a statutory one, passes without a comparison.
constexpr OwnCheck kN1Checks[] = {
    {10, 0, u"IN/OUT合格基準値", Bound::Upper},        {11, 1, u"主制動力総和", Bound::Lower},
    {12, 2, u"主制動力前輪和", Bound::Lower},          {13, 3, u"主制動力後輪和", Bound::Lower},
    {14, 4, u"主制動力前輪差", Bound::Upper},          {15, 5, u"主制動力後輪差", Bound::Upper},
    {16, 6, u"駐車制動力総和", Bound::Lower},          {17, 7, u"分離制動力総和", Bound::Lower},
    {34, 24, u"主制動力総和", Bound::Lower},           {35, 25, u"トレーラー主制動力軸和", Bound::Lower},
    {36, 26, u"トレーラー主制動力軸和", Bound::Lower}, {18, 8, u"下限誤差合格基準値", Bound::Lower},
    {19, 9, u"上限誤差合格基準値", Bound::Upper},      {22, 20, u"下限誤差合格基準値", Bound::Lower},
    {23, 21, u"上限誤差合格基準値", Bound::Upper},
};

// imNumber2: five groups of six rows, each an upper bound.
struct OwnGroup {
    int own, partner;
    const char16_t* item;
};
// own and partner are each the first of six consecutive fields, so a field and its partner share
// the same offset: field 34 is 2 past 32 and is compared with 12 + 2 = 14.
constexpr OwnGroup kN2Groups[] = {{20, 0, u"HC合格基準値"},
                                  {26, 6, u"CO合格基準値"},
                                  {32, 12, u"黒煙合格基準値"},
                                  {60, 40, u"オパシメーター光吸収係数"},
                                  {66, 46, u"オパシメーター閾値"}};

// ImNumber3 items k (in-house k + 30): item name and kind; the aim rows compare signed values.
struct HeadlightCheck {
    const char16_t* item;
    Bound bound;
    bool larger; // the message asks for a larger value
};
std::optional<HeadlightCheck> headlightCheck(int k)
{
    switch (k) {
    case 0:
        return HeadlightCheck{u"２灯式主灯光度", Bound::Lower, true};
    case 1:
        return HeadlightCheck{u"４灯式主灯光度", Bound::Lower, true};
    case 2:
        return HeadlightCheck{u"４灯式副灯光度", Bound::Lower, true};
    case 3:
        return HeadlightCheck{u"４灯式合計光度", Bound::Lower, true};
    case 8:
    case 16:
        return HeadlightCheck{u"すれちがいビーム光度", Bound::Lower, true};
    case 4:
        return HeadlightCheck{u"下向き", Bound::Upper, false};
    case 24:
        return HeadlightCheck{u"最高光度合計", Bound::Upper, false};
    case 5:
    case 13:
    case 19:
        return HeadlightCheck{u"左向き", Bound::Upper, false};
    case 9:
    case 11:
    case 17:
        return HeadlightCheck{u"下向き上限", Bound::Upper, false};
    case 6:
    case 14:
    case 20:
        return HeadlightCheck{u"左灯右向き", Bound::Upper, false};
    case 7:
    case 15:
    case 21:
    case 22:
        return HeadlightCheck{u"右灯右向き", Bound::Upper, false};
    case 10:
    case 12:
    case 18:
        return HeadlightCheck{u"下向き下限", Bound::Upper, true};
    default:
        return std::nullopt; // 23 上向き is not compared
    }
}

// Equal values are not laxer. Against a lower limit of 50, 49.9 is laxer and 50 passes; against an
// upper limit of 30, 30.1 is laxer and 30 passes.
bool laxer(double own, double partner, Bound bound)
{
    return bound == Bound::Lower ? own < partner : own > partner;
}

void tellLaxer(const QString& item, const QString& message)
{
    Msg_Critical(QStringLiteral("社内基準値 ") + item + QStringLiteral("は") + kCrLf + message,
                 item + QStringLiteral("入力"));
}

QString statutoryMessage(bool larger)
{
    return larger ? QStringLiteral("保安基準値より大きい基準値を入力して下さい｡")
                  : QStringLiteral("保安基準値より小さい基準値を入力して下さい｡");
}

// The brake fields show `unit`: pattern, range and the values given (clamped to the range).
void showBrakeRow(MeasCriteriaSnapshot& s, int field, Value v)
{
    // An empty value stays empty instead of being raised to the minimum. std::clamp needs a
    // maximum that is not below the minimum, so the unit's BrakeUnitMax must not be negative.
    if (v) {
        const FieldSpec spec = Criteria_FieldSpec(s, Field::N1, field);
        v = std::clamp(*v, spec.min, spec.max);
    }
    // Both arrays take the same number after clamping, so a later exact comparison finds a
    // difference only if the field was changed in between, not because the range cut the value.
    s.n1[size_t(field)] = v;
    s.brakeSet[size_t(field)] = v;
}

// A whole number, halves to the even neighbour (the current rounding mode of the floating-point unit).
double roundedInt(double v)
{
    return std::nearbyint(v);
}

} // namespace

namespace
{
// The check of an in-house headlight field (30 and above) that is laxer than its pass field: both whole
// numbers (halves to the even neighbour) with the sign of their direction. Nothing when it passes.
std::optional<HeadlightCheck> laxerHeadlight(const MeasCriteriaSnapshot& s, int field)
{
    const auto check = headlightCheck(field - 30);
    const auto own = Headlight_Signed(s, field), partner = Headlight_Signed(s, field - 30);
    // An empty field on either side passes, as does an item without a check. Rounding comes before
    // the comparison: for an upper limit of 10, 10.4 becomes 10 and passes, while 10.6 becomes 11
    // and is laxer.
    if (!check || !own || !partner || !laxer(roundedInt(*own), roundedInt(*partner), check->bound))
        return std::nullopt;
    return check;
}
} // namespace

std::pair<int, int> BrakeRow_Fields(int row)
{
    // Row 7 is inside the range and gets its {-1, -1} from the table, so callers have to skip it
    // before using the result as an index.
    if (row < 0 || row > 10)
        return {-1, -1};
    return {kBrakeFields[row][0], kBrakeFields[row][1]};
}

FieldSpec Criteria_FieldSpec(const MeasCriteriaSnapshot& s, Field field, int i)
{
    switch (field) {
    case Field::N1:
        if (i == 0 || i == 10)
            return {QStringLiteral("#0.0"), 0, 15.0};
        if (isBrakeField(i)) {
            // Before the first fill there is no unit to pick a format or maximum by, so whole
            // numbers from 0 to 100 are used.
            if (s.BrakeUnitShown < 0)
                return {QStringLiteral("##0"), 0, 100};
            const size_t u = s.BrakeUnitShown == 0 ? 0 : 1;
            return {s.mes.BrakeUnitFormat[u], 0, Single_Shown(s.mes.BrakeUnitMax[u])};
        }
        return {QStringLiteral("#0.0"), 0, 99.9};
    case Field::N2:
        if ((i >= 12 && i <= 17) || (i >= 32 && i <= 37))
            return {s.mes.SmokeAverageDisplay == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0"), 0,
                    9999};
        if ((i >= 0 && i <= 5) || (i >= 20 && i <= 25))
            return {QStringLiteral("###0"), 0, 9999};
        // Reached by the CO rows (6 to 11, 26 to 31) and the opacity rows from 40 on. The unused
        // indices between the groups, such as 18, end here too.
        return {QStringLiteral("#0.00"), 0, 99.99};
    case Field::N3: {
        // The statutory and in-house fields of an item share one range: fields 5 and 35 both give
        // k = 5 and so -99 to 99.
        const int k = i % 30;
        if (Headlight_Direction(k) != 0)
            return {QStringLiteral("#0"), -99, 99};
        if (k == 4 || k == 23)
            return {QStringLiteral("##0"), 0, 100};
        if (k == 24)
            return {QStringLiteral("#####0"), 0, 999900};
        return {QStringLiteral("####0"), 0, 25000};
    }
    case Field::N6:
        return {QStringLiteral("##0"), 0, 999};
    case Field::N7:
        if (i >= 1 && i <= 3)
            return {QStringLiteral("#0.0"), 0, 100};
        return {QStringLiteral("##0"), 0, 999};
    }
    return {};
}

Value& Criteria_Value(MeasCriteriaSnapshot& s, Field field, int index)
{
    // The reference points into the snapshot, so a write through it passes by the range and the
    // in-house check. The index is not tested against the array size. N7 leaves the switch and
    // uses the last return, which gives every path a result.
    switch (field) {
    case Field::N1:
        return s.n1[size_t(index)];
    case Field::N2:
        return s.n2[size_t(index)];
    case Field::N3:
        return s.n3[size_t(index)];
    case Field::N6:
        return s.n6[size_t(index)];
    case Field::N7:
        break;
    }
    return s.n7[size_t(index)];
}

int Headlight_Direction(int k)
{
    // Headlight_Signed, Headlight_Show and the range in Criteria_FieldSpec all follow this
    // grouping. Moving an item from 1 to 2 would read its option pair the other way round and so
    // reverse the sign used in the in-house check and in the registration.
    switch (k) {
    case 5:
    case 9:
    case 11:
    case 13:
    case 17:
    case 19:
        return 1;
    case 6:
    case 7:
    case 10:
    case 12:
    case 14:
    case 15:
    case 18:
    case 20:
    case 21:
    case 22:
        return 2;
    default:
        return 0;
    }
}

std::optional<double> Headlight_Signed(const MeasCriteriaSnapshot& s, int field)
{
    const Value v = s.n3[size_t(field)];
    if (!v)
        return std::nullopt;
    const int k = field % 30;
    // Every item has two neighbouring options, the in-house ones 60 higher: field 35 is item 5 and
    // uses options 70 and 71. For in-house items 23 and 24 this gives 106 and 108, past the end of
    // opt, but they have no direction, so the number is not used as an index here.
    const int option = 2 * k + (field >= 30 ? 60 : 0);
    switch (Headlight_Direction(k)) {
    case 1:
        // Item 5 with a magnitude of 3 gives 3, or -3 when opt[11] is set. Items of direction 2
        // look at the even option instead.
        return s.opt[size_t(option + 1)] ? -*v : *v;
    case 2:
        return s.opt[size_t(option)] ? -*v : *v;
    default:
        return *v;
    }
}

void Headlight_Show(MeasCriteriaSnapshot& s, int field, qint32 value)
{
    const int k = field % 30;
    const int option = 2 * k + (field >= 30 ? 60 : 0);
    const int direction = Headlight_Direction(k);
    // Items without a direction keep the stored number with its sign, and their options are left
    // alone.
    if (direction == 0) {
        s.n3[size_t(field)] = value;
        return;
    }
    // Converted to double before the absolute value is taken, because the smallest qint32 has no
    // positive counterpart in its own type.
    s.n3[size_t(field)] = std::abs(double(value));
    // A value of 0 or more lies in the row's own direction: the even option for 左向き and 下向き上限,
    // the odd one for 右向き and 下向き下限.
    const bool even = (value >= 0) == (direction == 1);
    // Exactly one option of the pair is set, so Headlight_Signed returns the stored value: -3 sets
    // opt[11] for item 5 and opt[12] for item 6, and both read back as -3.
    s.opt[size_t(option)] = even;
    s.opt[size_t(option + 1)] = !even;
}

MeasCriteriaSnapshot MeasCriteria_Create(int line, const settings::MesIniSettings& mes)
{
    // FormLoading keeps its default of true, so year-tab clicks do nothing and the brake fields
    // are filled from the stored limits until the caller clears it.
    MeasCriteriaSnapshot s;
    s.line = line;
    s.mes = mes;
    const QStringList& names = mes.NoiseYearLabel;
    for (int y = 0; y < 10; ++y) {
        // A caption list with fewer than ten entries is filled up with the default caption of each
        // missing year.
        s.yearCaption[size_t(y)] = names.value(y, settings::defaultNoiseCaption(y));
        for (int r = 0; r < 14; ++r)
            for (int k = 0; k < 3; ++k)
                s.NoiseWork[size_t(y)][size_t(r)][size_t(k)] =
                    mes.NoiseLimit[size_t(y)][size_t(r)][size_t(k)];
    }
    // This array and the tags below run in parallel. A title moved without its tag would be paired
    // with the code of another row.
    const char16_t* titles[12] = {u"4ｻｲｸﾙ①",     u"2ｻｲｸﾙ",      u"特殊",       u"4ｻｲｸﾙ②",
                                  u"軽自動車",   u"二輪自動車", u"ﾃﾞｨｰｾﾞﾙ50%", u"ﾃﾞｨｰｾﾞﾙ40%",
                                  u"ﾃﾞｨｰｾﾞﾙ35%", u"ﾃﾞｨｰｾﾞﾙ30%", u"ﾃﾞｨｰｾﾞﾙ25%", u"予備"};
    const char16_t* tags[12] = {u"0001", u"0102", u"0203", u"0501", u"0601", u"0700",
                                u"0000", u"0100", u"0200", u"0300", u"0400", u"0500"};
    for (int i = 0; i < 12; ++i) {
        s.titles[size_t(i)] = QString::fromUtf16(titles[i]);
        s.titleTags[size_t(i)] = QString::fromUtf16(tags[i]);
    }
    return s;
}

void MeasCriteria_HistoryWarning(const MeasCriteriaSnapshot& s)
{
    const QString head = QStringLiteral("設定内容を変更した場合は今後の検査車両だけでなく") + kCrLf;
    const QString tail = QStringLiteral("検査当時の合否判定と画面に表示される合否判定が") + kCrLf +
                         QStringLiteral("食い違う場合があるので注意して下さい｡");
    // The text follows the setting in mes, not the tick in s.historyJudge, so it does not change
    // with an edit on the screen.
    const QString text =
        s.mes.HistoryJudge == 0
            ? head + QStringLiteral("計測済み車両の結果表示にも新基準が適用されます｡") + kCrLf + tail
            : head + QStringLiteral("過去の検査履歴にも新基準が適用されます｡") + kCrLf +
                  QStringLiteral("特に過去の検査履歴をカルテ機能などで参照すると") + kCrLf + tail;
    Msg_Exclamation(text, QStringLiteral("設定を変更する場合の注意"));
}

void MeasCriteria_FillFirst(MeasCriteriaSnapshot& s)
{
    const settings::MesIniSettings& m = s.mes;
    s.historyJudge = m.HistoryJudge;
    s.n1[0] = m.SideSlipStd[0];
    s.n1[10] = m.SideSlipStd[1];
    // Has to come before Criteria_UnitChange, which returns at once when the unit is already shown
    // and would then leave the brake fields unfilled. With -1 it also takes the stored limits
    // instead of converting what the fields hold.
    s.BrakeUnitShown = -1;
    s.unitChoice = m.BrakeUnit;
    Criteria_UnitChange(s, m.BrakeUnit);
    // Each row is one limit, statutory index first and in-house second. The distance varies (8 to
    // 18, but 20 to 22), so a fixed offset would not do. MeasCriteria_Values uses the same pairs
    // on the way back.
    const int speedo[4][2] = {{8, 18}, {9, 19}, {20, 22}, {21, 23}};
    for (int row = 0; row < 4; ++row)
        for (int kind = 0; kind < 2; ++kind)
            s.n1[size_t(speedo[row][kind])] = m.SpeedoStd[size_t(kind)][size_t(row)];
    for (int r = 0; r < 6; ++r) {
        const size_t u = size_t(r);
        s.n2[u] = m.HcStd[0][u];
        s.n2[u + 20] = m.HcStd[1][u];
        s.n2[u + 6] = m.CoStd[0][u];
        s.n2[u + 26] = m.CoStd[1][u];
        s.n2[u + 12] = m.SmokeStd[0][u];
        s.n2[u + 32] = m.SmokeStd[1][u];
        // OpacityStd is ordered by kind, then quantity, then row: [1][0][2] is the in-house
        // absorption limit of the third row and lands in n2[62].
        s.n2[u + 40] = Single_Shown(m.OpacityStd[0][0][u]);
        s.n2[u + 46] = Single_Shown(m.OpacityStd[0][1][u]);
        s.n2[u + 60] = Single_Shown(m.OpacityStd[1][0][u]);
        s.n2[u + 66] = Single_Shown(m.OpacityStd[1][1][u]);
    }
}

void MeasCriteria_FillRest(MeasCriteriaSnapshot& s)
{
    const settings::MesIniSettings& m = s.mes;
    // Fields 25 to 29 lie between the two sets and stay empty.
    for (int k = 0; k <= 24; ++k) {
        Headlight_Show(s, k, m.HeadlightStd[0][size_t(k)]);
        Headlight_Show(s, k + 30, m.HeadlightStd[1][size_t(k)]);
    }
    // A stored number outside 0 to 2 shows no choice. MeasCriteria_Values then leaves the stored
    // number as it is.
    s.passBeamLamps = m.LowModeLamps >= 0 && m.LowModeLamps <= 2 ? m.LowModeLamps : -1;
    // Field i stands for vehicle row i % 14 and noise kind i / 14, so field 30 is row 2, kind 2.
    // Year 0 is shown, which matches yearTab as MeasCriteria_Create leaves it.
    for (int i = 0; i < 42; ++i)
        s.n6[size_t(i)] = s.NoiseWork[0][size_t(i % 14)][size_t(i / 14)];
    s.soundFormat = m.SoundFormat;
    for (int i = 0; i < 8; ++i)
        s.n7[size_t(i)] = Single_Shown(m.ManualMeasStd[size_t(i)]);
}

void MeasCriteria_FillValues(MeasCriteriaSnapshot& s)
{
    MeasCriteria_FillFirst(s);
    MeasCriteria_FillRest(s);
}

bool Criteria_LeaveField(MeasCriteriaSnapshot& s, Field field, int index)
{
    if (field == Field::N1) {
        for (const OwnCheck& c : kN1Checks) {
            if (c.own != index)
                continue;
            // An empty field passes here, so the user can move on; it is MeasCriteria_Values that
            // refuses it at registration.
            const Value own = s.n1[size_t(c.own)], partner = s.n1[size_t(c.partner)];
            if (!own || !partner || !laxer(*own, *partner, c.bound))
                return true;
            tellLaxer(QString::fromUtf16(c.item), statutoryMessage(c.bound == Bound::Lower));
            // The minimum is 0 for these fields. Under a lower limit above 0 that is still laxer,
            // so the field fails again until a sufficient number is entered; under an upper limit
            // 0 passes.
            s.n1[size_t(c.own)] = Criteria_FieldSpec(s, Field::N1, c.own).min;
            return false;
        }
        return true;
    }
    if (field == Field::N2) {
        for (const OwnGroup& g : kN2Groups) {
            if (index < g.own || index >= g.own + 6)
                continue;
            const int partner = g.partner + (index - g.own);
            const Value own = s.n2[size_t(index)], other = s.n2[size_t(partner)];
            if (!own || !other || !laxer(*own, *other, Bound::Upper))
                return true;
            tellLaxer(QString::fromUtf16(g.item), statutoryMessage(false));
            s.n2[size_t(index)] = Criteria_FieldSpec(s, Field::N2, index).min;
            return false;
        }
        return true;
    }
    if (field != Field::N3 || index < 30)
        return true;
    const int k = index - 30;
    const auto check = laxerHeadlight(s, index);
    if (!check)
        return true;
    tellLaxer(QString::fromUtf16(check->item),
              check->larger ? QStringLiteral("合格基準値より大きい基準値を入力して下さい｡")
                            : QStringLiteral("合格基準値より小さい基準値を入力して下さい｡"));
    s.n3[size_t(index)] = Criteria_FieldSpec(s, Field::N3, k).min;
    return false;
}

bool Criteria_CheckPick(MeasCriteriaSnapshot& s, int field)
{
    const auto check = field >= 30 ? laxerHeadlight(s, field) : std::nullopt;
    if (!check)
        return true;
    tellLaxer(QString::fromUtf16(check->item),
              check->larger ? QStringLiteral("合格基準値より大きい基準値を入力して下さい｡ ")
                            : QStringLiteral("合格基準値より小さい基準値を入力して下さい｡"));
    // The pass limit, in its own direction, so that the in-house limit is no laxer.
    const int k = field - 30;
    // The value and both options are copied, because the number alone could leave the limit
    // pointing the other way. Field 35 takes n3[5], and opt[70] and opt[71] take opt[10] and
    // opt[11]; the signed values are then equal, which passes the check.
    s.n3[size_t(field)] = s.n3[size_t(k)];
    s.opt[size_t(2 * k + 60)] = s.opt[size_t(2 * k)];
    s.opt[size_t(2 * k + 61)] = s.opt[size_t(2 * k + 1)];
    return false;
}

void Criteria_UnitChange(MeasCriteriaSnapshot& s, int unit)
{
    // Choosing the shown unit again must change nothing, since a second conversion would alter the
    // values. A negative unit means that none is chosen.
    if (unit == s.BrakeUnitShown || unit < 0)
        return;
    const bool loading = s.FormLoading;
    const int from = s.BrakeUnitShown;
    std::array<Value, 37> shown = s.n1;
    // Edits are noted before the rows are refilled, because showBrakeRow overwrites n1 and
    // brakeSet together and so removes the difference. The flag is not cleared here, so an edit is
    // still known after further unit switches.
    for (int i = 0; i < 37; ++i)
        if (isBrakeField(i) && shown[size_t(i)] != s.brakeSet[size_t(i)])
            s.brakeEdited[size_t(i)] = true;
    // Set before the rows are shown, because showBrakeRow takes the clamping range from
    // BrakeUnitShown.
    s.BrakeUnitShown = unit;
    for (int row = 0; row <= 10; ++row) {
        if (row == 7)
            continue;
        for (int kind = 0; kind < 2; ++kind) {
            const int f = kBrakeFields[row][kind];
            Value v;
            // The stored limits are in the file's unit and are not converted here.
            // MeasCriteria_FillFirst passes that same unit.
            if (loading || from < 0)
                v = Single_Shown(s.mes.BrakeStd[size_t(kind)][size_t(row)]);
            else if (shown[size_t(f)])
                v = Single_Shown(unit == 0 ? measure::BrakeNkg_ToPercent(float(*shown[size_t(f)]))
                                           : measure::BrakePercent_ToNkg(float(*shown[size_t(f)])));
            showBrakeRow(s, f, v);
        }
    }
}

QString Criteria_UnitCaption(const MeasCriteriaSnapshot& s, int label)
{
    const QString name = s.BrakeUnitShown == 1 ? QStringLiteral("N/kg") : QStringLiteral("％");
    return name + (label == 14 ? QStringLiteral(" 以下") : QStringLiteral(" 以上"));
}

void Criteria_TitleHeadingClick(MeasCriteriaSnapshot& s, bool smoke)
{
    bool& editing = smoke ? s.smokeEditing : s.exhaustEditing;
    editing = !editing;
}

std::optional<std::pair<Field, int>> Criteria_EnterWrap(Field field, int index)
{
    // Each entry gives the field left and then the field to go to. CO field 31 is the one entry
    // that leads into another array, to speedometer field 8.
    const std::tuple<Field, int, Field, int> wraps[] = {
        {Field::N1, 36, Field::N1, 0}, {Field::N2, 31, Field::N1, 8}, {Field::N2, 71, Field::N2, 12},
        {Field::N3, 51, Field::N3, 8}, {Field::N3, 52, Field::N3, 0}, {Field::N6, 41, Field::N6, 0},
        {Field::N7, 7, Field::N7, 0}};
    for (const auto& [f, i, to, j] : wraps)
        if (f == field && i == index)
            return std::pair{to, j};
    return std::nullopt;
}

void Criteria_YearTabClick(MeasCriteriaSnapshot& s, int previous, int chosen)
{
    // While the screen loads, the fields may still be empty, and storing them would wipe the
    // working copy.
    if (s.FormLoading)
        return;
    // Storing comes before the load below, which overwrites n6. With previous equal to chosen, the
    // fields go into the working copy and come back unchanged, which is how the registration
    // collects edits of the visible year. With NoiseNoStore set, the edits of the year left are
    // dropped.
    if (!s.NoiseNoStore && previous >= 0 && previous < 10)
        for (int i = 0; i < 42; ++i)
            s.NoiseWork[size_t(previous)][size_t(i % 14)][size_t(i / 14)] = s.n6[size_t(i)];
    // A chosen year outside 0 to 9 leaves the fields and yearTab as they are, although the year
    // left has already been stored.
    if (chosen >= 0 && chosen < 10) {
        for (int i = 0; i < 42; ++i)
            s.n6[size_t(i)] = s.NoiseWork[size_t(chosen)][size_t(i % 14)][size_t(i / 14)];
        s.yearTab = chosen;
    }
}

void MeasCriteria_SoundFormatClick(const MeasCriteriaSnapshot& s)
{
    if (s.soundFormat == 0 && !s.FormLoading)
        Msg_Exclamation(QStringLiteral("音量データの入力書式と印字書式を整数に切り替えました｡\r\n") +
                            QStringLiteral("これにより排気騒音･定常走行騒音･警音器が影響を受けるため\r\n") +
                            QStringLiteral("登録済み音量データに±0.5dBの誤差が生じる可能性があります｡\r\n") +
                            QStringLiteral("これから記録簿を印字する車両は測定キー画面で確認して下さい｡"),
                        QStringLiteral("音量データの書式変更"));
}

} // namespace lm::setup
