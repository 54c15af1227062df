/*
 * Turns the snapshot of the criteria screen back into settings and writes the changed ones to the
 * line's file. MeasCriteria_Values starts from the settings the screen opened with and replaces
 * them field by field, giving no result if a number is missing. MeasCriteria_Opened runs the same
 * conversion silently to set the baseline in s.opened, so it belongs after the fill and before the
 * first edit. MeasCriteria_Register stores the visible noise year, then gathers, writes, copies
 * and reloads, and stops at the first step that does not succeed.
 */
#include "setup/meas_criteria_save.h"

#include "base/messages.h"
#include "measure/brake_standards.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_keys.h"
#include "settings/mesinit_table.h"
#include "settings/registration.h"
#include "setup/number_pattern.h"

#include <cmath>

namespace lm::setup
{

namespace
{

const QString kCriteriaTitle = QStringLiteral("計測基準値");

// Gathers the fields' values; the first empty field is named and ends the gathering.
class Gather
{
public:
    explicit Gather(bool quiet) : quiet_(quiet) {}
    bool ok = true;
    // The value of a field for the key it fills, or nothing once a field was empty.
    std::optional<double> take(const Value& v, const QString& section, const QString& key)
    {
        // After the first empty field each later call gives nothing, so at most one message
        // appears, and the order of the calls decides which field it names.
        if (!ok)
            return std::nullopt;
        if (!v && !quiet_) {
            Msg_Exclamation(QStringLiteral("『") + section + QStringLiteral(" ") + key +
                                QStringLiteral("』に数値を入力して下さい｡"),
                            kCriteriaTitle);
        }
        // Quiet gathering leaves out the message only; an empty field still clears ok and the
        // whole result is refused.
        ok = ok && v.has_value();
        return v;
    }

private:
    bool quiet_;
};

qint32 whole(double v)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4. The in-house headlight check rounds the same way, so it compares the numbers that are
    // written.
    return qint32(std::nearbyint(v));
}

// A brake field in the file's unit: as it stands when the unit shown is the file's, else its stored
// value when it was left alone, else its value converted and rounded to the file's decimals.
float brakeValue(const MeasCriteriaSnapshot& s, int field, int kind, int row, double shown)
{
    const settings::MesIniSettings& m = s.mes;
    if (s.BrakeUnitShown == m.BrakeUnit)
        return float(shown);
    // brakeEdited knows of edits made before a unit switch, the comparison finds those made since.
    // Either one alone would miss some edits and write the old limit.
    const bool edited = s.brakeEdited[size_t(field)] || s.n1[size_t(field)] != s.brakeSet[size_t(field)];
    // Converting to the other unit and back need not give the same number, so an untouched limit
    // is taken from the settings and does not count as changed.
    if (!edited)
        return m.BrakeStd[size_t(kind)][size_t(row)];
    const float v = m.BrakeUnit == 0 ? measure::BrakeNkg_ToPercent(float(shown))
                                     : measure::BrakePercent_ToNkg(float(shown));
    return float(vb::roundHalfAway(v, patternDecimals(m.BrakeUnitFormat[m.BrakeUnit == 0 ? 0 : 1])));
}

} // namespace

std::optional<settings::MesIniSettings> MeasCriteria_Values(const MeasCriteriaSnapshot& s, bool quiet)
{
    using namespace settings::mesinit;
    // Starting from a copy keeps the settings that have no field on this screen.
    settings::MesIniSettings v = s.mes;
    Gather g(quiet);
    const auto own = [](const QString& key) { return key + QStringLiteral("(社)"); };
    v.HistoryJudge = s.historyJudge;
    const QString slip = v.MesKeyCommon.value(3);
    for (int kind = 0; kind < 2; ++kind)
        if (const auto x = g.take(s.n1[size_t(kind * 10)], kSideSlip, kind ? own(slip) : slip))
            v.SideSlipStd[size_t(kind)] = *x;
    // Position of each brake row's name in MesKeyBrake: row 8 uses name 15. The entry for row 7
    // only keeps the later rows in place; that row is skipped and its stored limits stay.
    const int brakeKeys[11] = {3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17};
    for (int row = 0; row <= 10; ++row) {
        if (row == 7)
            continue;
        const auto [statutory, inHouse] = BrakeRow_Fields(row);
        const QString key = v.MesKeyBrake.value(brakeKeys[row]);
        for (int kind = 0; kind < 2; ++kind) {
            const int f = kind == 0 ? statutory : inHouse;
            if (const auto x = g.take(s.n1[size_t(f)], kBrake, kind ? own(key) : key))
                v.BrakeStd[size_t(kind)][size_t(row)] = brakeValue(s, f, kind, row, *x);
        }
    }
    const int speedo[4][2] = {{8, 18}, {9, 19}, {20, 22}, {21, 23}};
    const int speedoKeys[4] = {0, 1, 20, 21};
    for (int row = 0; row < 4; ++row)
        for (int kind = 0; kind < 2; ++kind) {
            const QString key = v.MesKeyExhaust.value(speedoKeys[row]);
            if (const auto x = g.take(s.n1[size_t(speedo[row][kind])], kSpeedo, kind ? own(key) : key))
                v.SpeedoStd[size_t(kind)][size_t(row)] = *x;
        }
    for (int r = 0; r < 6; ++r) {
        const size_t u = size_t(r);
        const QString hc = v.MesKeyExhaust.value(3 + r), co = v.MesKeyExhaust.value(9 + r);
        if (const auto x = g.take(s.n2[u], kExhaust, hc))
            v.HcStd[0][u] = whole(*x);
        if (const auto x = g.take(s.n2[u + 20], kExhaust, own(hc)))
            v.HcStd[1][u] = whole(*x);
        if (const auto x = g.take(s.n2[u + 6], kExhaust, co))
            v.CoStd[0][u] = *x;
        if (const auto x = g.take(s.n2[u + 26], kExhaust, own(co)))
            v.CoStd[1][u] = *x;
        const QString n = QString::number(r + 1);
        if (const auto x = g.take(s.n2[u + 12], kSmoke, kSmokeWords[0] + n))
            v.SmokeStd[0][u] = *x;
        if (const auto x = g.take(s.n2[u + 32], kSmoke, kSmokeWords[1] + n))
            v.SmokeStd[1][u] = *x;
        // The table is ordered by quantity and then kind, OpacityStd by kind and then quantity.
        // For the in-house threshold of the first row, which and kind are both 1: n2[66] is read,
        // kSmokeWords[5] names it, and OpacityStd[1][1][0] takes it.
        const int opacity[2][2] = {{40, 60}, {46, 66}}; // [absorption, threshold][statutory, in-house]
        for (int which = 0; which < 2; ++which)
            for (int kind = 0; kind < 2; ++kind)
                if (const auto x = g.take(s.n2[u + size_t(opacity[which][kind])], kSmoke,
                                          kSmokeWords[2 + 2 * which + kind] + n))
                    v.OpacityStd[size_t(kind)][size_t(which)][u] = float(*x);
    }
    // Items 0 to 22 use the name at k + 2; items 23 and 24 break the run with 27 and 29.
    const int lampKeys[25] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29};
    for (int k = 0; k <= 24; ++k)
        for (int kind = 0; kind < 2; ++kind) {
            const int f = k + 30 * kind;
            const QString key = v.MesKeyHeadlight.value(lampKeys[k]);
            // This test also guards the dereference below, because Headlight_Signed gives nothing
            // for an empty field.
            if (!g.take(s.n3[size_t(f)], kHeadlight, kind ? own(key) : key))
                continue;
            v.HeadlightStd[size_t(kind)][size_t(k)] = whole(*Headlight_Signed(s, f));
        }
    if (s.passBeamLamps >= 0)
        v.LowModeLamps = s.passBeamLamps;
    v.NoiseYearLabel = QStringList(s.yearCaption.begin(), s.yearCaption.end());
    // All ten years are gathered from the working copy, so an empty limit in a year that is not
    // shown also refuses the registration. Edits of the visible year count only after
    // Criteria_YearTabClick has stored them.
    for (int y = 0; y < 10; ++y) {
        for (int r = 0; r < 14; ++r)
            for (int k = 0; k < 3; ++k)
                if (const auto x =
                        g.take(s.NoiseWork[size_t(y)][size_t(r)][size_t(k)], kNoise + QString::number(y + 1),
                               kNoiseKinds[k] + QString::number(r)))
                    v.NoiseLimit[size_t(y)][size_t(r)][size_t(k)] = whole(*x);
    }
    v.SoundFormat = s.soundFormat;
    for (int i = 0; i < 8; ++i)
        if (const auto x = g.take(s.n7[size_t(i)], kManual, kManualKeys[i]))
            v.ManualMeasStd[size_t(i)] = float(*x);
    if (!g.ok)
        return std::nullopt;
    return v;
}

void MeasCriteria_Opened(MeasCriteriaSnapshot& s)
{
    // The year is stored in a copy, so that recording the baseline changes nothing in s but
    // opened.
    MeasCriteriaSnapshot shown = s;
    Criteria_YearTabClick(shown, shown.yearTab, shown.yearTab);
    // Gathered quietly, because the user has not asked to register anything yet. An empty field
    // then leads to an empty baseline instead of a message.
    const std::optional<settings::MesIniSettings> values = MeasCriteria_Values(shown, true);
    s.opened = values ? settings::MesIni_Baseline(settings::MesPlan::Criteria, *values,
                                                  settings::MesIni_Path(s.line))
                      : ini::Baseline();
}

RegisterResult MeasCriteria_Register(MeasCriteriaSnapshot& s)
{
    // The limits of the year on the screen go into the working copy first.
    Criteria_YearTabClick(s, s.yearTab, s.yearTab);
    const std::optional<settings::MesIniSettings> values = MeasCriteria_Values(s);
    if (!values)
        return RegisterResult::Refused;
    const QString file = settings::MesIni_Path(s.line);
    QString badKey;
    const ini::WriteReport r =
        settings::MesIni_WriteChanged(settings::MesPlan::Criteria, *values, file, &s.opened, &badKey);
    // Tested before the path and the write report, so a value that is too large is named by its
    // key.
    if (!badKey.isEmpty()) {
        Msg_Exclamation(QStringLiteral("『") + badKey +
                            QStringLiteral("』の値が大きすぎるため登録できません｡"),
                        kCriteriaTitle);
        return RegisterResult::Refused;
    }
    if (file.isEmpty()) {
        settings::IniWrite_Failed(settings::MesIni_FileName(s.line), kCriteriaTitle);
        return RegisterResult::Failed;
    }
    // When this returns false, only a report with the status Failed counts as a failure; any other
    // status ends as Refused.
    if (!settings::Registration_Told(r, kCriteriaTitle, {&s.opened}))
        return r.status == ini::WriteStatus::Failed ? RegisterResult::Failed : RegisterResult::Refused;
    // Copies follow the write, and the reload follows the copies. If copying fails, the reload is
    // left out and the write above is not undone here.
    if (!MeasFile_Copies(s.line, kCriteriaTitle))
        return RegisterResult::Failed;
    MeasFile_Reload(s.line);
    return RegisterResult::Done;
}

ScreenOutcome<> MeasCriteriaFlow_Register(MeasCriteriaSnapshot& s)
{
    return Register_Outcome(MeasCriteria_Register(s));
}

} // namespace lm::setup
