/*
 * Describes the MESINIT keys in one table: section, name, form, default, and the functions that
 * get and set the value in a MesIniSettings. The table is built once, at first use, in the order
 * in which a load reads it, because many defaults are computed from values set earlier in the same
 * pass. For writing, a plan picks the keys of one settings screen by section and name,
 * MesIni_Texts turns their values into file text, and MesIni_WriteChanged hands these to the ini
 * layer. A single value that has no valid text stops the whole write.
 */
#include "settings/mesinit_table.h"

#include "base/config_paths.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_keys.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QHash>
#include <limits>

namespace lm::settings
{

namespace
{

using M = MesIniSettings;
using Get = std::function<QVariant(const M&)>;
using Set = std::function<void(M&, const QVariant&)>;

// Default noise limits of periods 0 to 4, classes 0 to 13 (the later periods are spares, 0).
constexpr int kSteadyDefaults[5][14] = {{85, 84, 84, 84, 84, 84, 84, 78, 78, 78, 78, 74, 74, 78},
                                        {85, 84, 84, 82, 84, 84, 84, 78, 78, 78, 78, 74, 72, 78},
                                        {85, 84, 84, 82, 84, 84, 84, 78, 74, 74, 78, 72, 72, 78},
                                        {85, 84, 84, 82, 84, 84, 79, 74, 74, 74, 74, 72, 72, 78},
                                        {85, 83, 82, 82, 80, 79, 79, 74, 74, 74, 74, 72, 72, 72}};
// Same layout as the steady table, [period][class]: for period 3 and class 6 the steady default is
// 79 and the proximity default 98.
constexpr int kProximityDefaults[5][14] = {
    {110, 107, 107, 107, 105, 105, 105, 103, 103, 103, 103, 103, 103, 99},
    {110, 107, 107, 99, 105, 105, 105, 103, 103, 103, 103, 103, 96, 99},
    {110, 107, 107, 99, 105, 105, 105, 103, 97, 97, 103, 96, 96, 99},
    {110, 107, 107, 99, 105, 105, 98, 97, 97, 97, 97, 96, 96, 99},
    {110, 99, 99, 99, 98, 98, 98, 97, 97, 97, 97, 96, 96, 94}};
// One value for all 14 classes of periods 0 to 4.
constexpr int kExhaustNoiseDefault = 85;

// Brake rows: statutory key index in [ﾌﾞﾚｰｷ]'s list, in-house key index (-1 none), default in %, in N/kg
// (the start point's N/kg default is the file's tenfold form).
struct BrakeRow {
    int key, own;
    float percent, newton;
};
// The position here is the row in BrakeStd. The key indexes jump from 10 to 15 because 11 to 14
// are switches that brakeKeys adds itself, and in-house index 0 is absent because sideSlipKeys
// uses it.
constexpr BrakeRow kBrakeRows[11] = {{3, 1, 50, 4.9f},  {4, 2, 0, 0},       {5, 3, 10, 0.98f},
                                     {6, 4, 8, 0.78f},  {7, 5, 8, 0.78f},   {8, 6, 20, 1.96f},
                                     {9, 7, 20, 1.96f}, {10, -1, 8, 7.8f},  {15, 8, 40, 3.92f},
                                     {16, 9, 50, 4.9f}, {17, 10, 40, 3.92f}};
constexpr int kHcDefaults[6] = {1200, 7800, 3300, 300, 500, 2000};
constexpr double kCoDefaults[6] = {4.5, 4.5, 4.5, 1, 2, 4.5};
constexpr double kSmokeDefaults[6] = {50, 40, 35, 30, 25, 0};
constexpr double kAbsorptionDefaults[6] = {2.76, 1.62, 1.27, 1.01, 0.8, 0.5};
constexpr double kThresholdDefaults[6] = {2.2, 1.29, 1.01, 0.8, 0.64, 0.4};
// The last default, 430000, does not fit in 16 bits, which is why headlightRow gives the rows
// after 22 the long form.
constexpr qint32 kHeadlightDefaults[25] = {15000, 12000, 0,  15000, 20, 27, 27, 27, 6400, -2, 15, -7,    20,
                                           27,    27,    27, 6400,  0,  40, 40, 0,  0,    27, 10, 430000};
// Position in the headlight key list for each row of HeadlightStd. Rows 0 to 22 are keys 2 to 24;
// row 23 is key 27 and row 24 is key 29, since 25, 26 and 28 are switches.
constexpr int kHeadlightKeys[25] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29};
constexpr float kManualDefaults[8] = {100, 3, 5.2f, 4.4f, 112, 93, 115, 90};
// Speedometer rows: statutory and in-house key index of the exhaust lists, default.
constexpr int kSpeedoKeys[4][2] = {{0, 0}, {1, 1}, {20, 17}, {21, 18}};
constexpr double kSpeedoDefaults[4] = {31, 44.4, 31, 42.5};

Get constant(const QVariant& v)
{
    // The value is captured by copy, so the function stays valid after the table is built.
    return [v](const M&) { return v; };
}

// A whole-number member of the settings.
template <typename T> Get getInt(T M::*member)
{
    // Widened to 64 bits here and cast back to the member's own type in setInt, so one pair of
    // functions serves whole-number members of different sizes.
    return [member](const M& m) { return QVariant(qint64(m.*member)); };
}
template <typename T> Set setInt(T M::*member)
{
    return [member](M& m, const QVariant& v) { m.*member = T(v.toLongLong()); };
}

// Collects the keys in the order of the add calls. That order is the order of reading, so a key
// whose default looks at another value has to be added after that value's key.
class Builder
{
public:
    QVector<MesKeyDef> table;
    void add(const QString& section, const QString& key, MesForm form, Get def, Get get, Set set)
    {
        table.append({section, key, form, std::move(def), std::move(get), std::move(set)});
    }
    // A whole-number switch or code of the settings object.
    void integer(const QString& section, const QString& key, int M::*member, int def,
                 MesForm form = MesForm::Integer)
    {
        // The form says how the file's text is read; the member is an int either way. The
        // side-slip switches use this to accept a fraction and round it.
        add(section, key, form, constant(def), getInt(member), setInt(member));
    }
};

void orderKeys(Builder& b, const M& k)
{
    // Each list name is followed by a digit from 0 to 9, giving ten places in the test order for
    // front and ten for rear speed detection. A missing place is read as an empty text.
    for (int i = 0; i < 10; ++i)
        for (int list = 0; list < 2; ++list)
            b.add(
                mesinit::kOrder, k.MesKeyCommon[list] + QString::number(i), MesForm::Text,
                constant(QString()), [list, i](const M& m) { return QVariant(m.MeasOrder[list][i]); },
                [list, i](M& m, const QVariant& v) { m.MeasOrder[list][i] = v.toString(); });
    // The six stations are entries 4 to 9 of the common list. A key missing from the file means 1,
    // although a fresh settings object starts with 0.
    for (int s = 0; s < 6; ++s)
        b.add(
            mesinit::kOrder, k.MesKeyCommon[4 + s], MesForm::Integer, constant(1),
            [s](const M& m) { return QVariant(m.MeasStation[s]); },
            [s](M& m, const QVariant& v) { m.MeasStation[s] = v.toInt(); });
    b.integer(mesinit::kHistory, k.MesKeyCommon[10], &M::HistoryJudge, 0);
}

void sideSlipKeys(Builder& b, const M& k)
{
    // The statutory key is in the common list and the in-house one in the brake list. With 4 in
    // the file and no in-house key, both limits become 4; with neither, both become 5.
    for (int kind = 0; kind < 2; ++kind)
        b.add(
            mesinit::kSideSlip, kind == 0 ? k.MesKeyCommon[3] : k.MesKeyBrakeOwn[0], MesForm::Number,
            kind == 0 ? constant(5.0) : Get([](const M& m) { return QVariant(m.SideSlipStd[0]); }),
            [kind](const M& m) { return QVariant(m.SideSlipStd[kind]); },
            [kind](M& m, const QVariant& v) { m.SideSlipStd[kind] = v.toDouble(); });
    // A fixed key: with no setter a load skips it, and the getter answers 1 whatever the settings
    // are, so a plan that contains it writes 1.
    b.add(mesinit::kSideSlip, k.MesKeyCommon[2], MesForm::Integer, constant(1), constant(1), Set());
    b.integer(mesinit::kSideSlip, k.MesKeyCommon[13], &M::SstDiagnosis, 0, MesForm::Rounded);
    b.integer(mesinit::kSideSlip, k.MesKeyCommon[14], &M::SstRear4ws, 0, MesForm::Rounded);
}

void brakeRow(Builder& b, const M& k, int row)
{
    const BrakeRow& r = kBrakeRows[row];
    // Row 7 alone is the start point, whose file value is ten times the one in memory when the
    // unit is N/kg.
    const MesForm form = row == 7 ? MesForm::StartPoint : MesForm::Number;
    b.add(
        mesinit::kBrake, k.MesKeyBrake[r.key], form,
        [r](const M& m) { return QVariant(double(m.BrakeUnit == 0 ? r.percent : r.newton)); },
        [row](const M& m) { return QVariant(m.BrakeStd[0][row]); },
        [row](M& m, const QVariant& v) { m.BrakeStd[0][row] = v.toFloat(); });
    // Row 7 has no in-house key, so a load leaves its in-house value untouched. The other rows
    // fall back on the statutory limit that was read immediately before.
    if (r.own >= 0)
        b.add(
            mesinit::kBrake, k.MesKeyBrakeOwn[r.own], MesForm::Number,
            [row](const M& m) { return QVariant(m.BrakeStd[0][row]); },
            [row](const M& m) { return QVariant(m.BrakeStd[1][row]); },
            [row](M& m, const QVariant& v) { m.BrakeStd[1][row] = v.toFloat(); });
}

void brakeKeys(Builder& b, const M& k)
{
    const QStringList& n = k.MesKeyBrake;
    b.integer(mesinit::kBrake, n[0], &M::BrakeTesters, 0);
    b.integer(mesinit::kBrake, n[1], &M::BrakeMaxRange, 4);
    b.integer(mesinit::kBrake, n[2], &M::BrakeDiffDisplay, 1);
    // Added ahead of its place in the key list, because the limits that follow take their defaults
    // from the unit.
    b.integer(mesinit::kBrake, n[11], &M::BrakeUnit, 1);
    for (int row = 0; row <= 7; ++row)
        brakeRow(b, k, row);
    b.integer(mesinit::kBrake, n[12], &M::TwoWheelRoller, 1);
    b.integer(mesinit::kBrake, n[13], &M::WbLearnError, 30);
    b.integer(mesinit::kBrake, n[14], &M::BrakeNDecimals, 0);
    // Rows 8 to 10 come after the switches, as their keys do in the list. Their defaults need the
    // unit as well, which has been read by now.
    brakeRow(b, k, 8);
    b.integer(mesinit::kBrake, k.MesKeyCommon[12], &M::BrakeWetCriterion, 0);
    brakeRow(b, k, 9);
    brakeRow(b, k, 10);
    b.integer(mesinit::kBrake, n[18], &M::BrakeNDiffTruncate, 0);
}

void speedoKeys(Builder& b, const M& k)
{
    // The speedometer's key names are kept in the exhaust lists, so the row goes through
    // kSpeedoKeys: row 2 is statutory key 20 and in-house key 17. The in-house default is the
    // statutory value just read.
    for (int row = 0; row < 4; ++row) {
        b.add(
            mesinit::kSpeedo, k.MesKeyExhaust[kSpeedoKeys[row][0]], MesForm::Number,
            constant(kSpeedoDefaults[row]), [row](const M& m) { return QVariant(m.SpeedoStd[0][row]); },
            [row](M& m, const QVariant& v) { m.SpeedoStd[0][row] = v.toDouble(); });
        b.add(
            mesinit::kSpeedo, k.MesKeyExhaustOwn[kSpeedoKeys[row][1]], MesForm::Number,
            [row](const M& m) { return QVariant(m.SpeedoStd[0][row]); },
            [row](const M& m) { return QVariant(m.SpeedoStd[1][row]); },
            [row](M& m, const QVariant& v) { m.SpeedoStd[1][row] = v.toDouble(); });
    }
    b.integer(mesinit::kSpeedo, k.MesKeyCommon[11], &M::SpeedoNewCriterion, 0);
}

void exhaustKeys(Builder& b, const M& k)
{
    const QStringList& n = k.MesKeyExhaust;
    b.integer(mesinit::kExhaust, n[2], &M::SmokeTester, 0);
    b.integer(mesinit::kExhaust, n[18], &M::SmokeUnit, 0);
    // These defaults form a chain, so the three keys must stay in this order. With both average
    // keys missing, unit 0 gives display 1 and method 1, while unit 1 gives 0 and 0. If the file
    // holds the display key, the method follows that value instead.
    b.add(
        mesinit::kExhaust, n[26], MesForm::Integer, [](const M& m) { return QVariant(m.SmokeUnit ^ 1); },
        getInt(&M::SmokeAverageDisplay), setInt(&M::SmokeAverageDisplay));
    b.add(
        mesinit::kExhaust, n[27], MesForm::Integer,
        [](const M& m) { return QVariant(m.SmokeAverageDisplay); }, getInt(&M::SmokeAverageMethod),
        setInt(&M::SmokeAverageMethod));
    b.integer(mesinit::kExhaust, n[19], &M::SmokeDisplay, 1);
    b.integer(mesinit::kExhaust, n[22], &M::SmokeAllVehicles, 1);
    b.integer(mesinit::kExhaust, n[23], &M::OpacityPrint, 1);
    // What is read here is not final: settleValues sets it to 1 for tester codes 2 and 3.
    b.integer(mesinit::kExhaust, n[24], &M::OpacityInstalled, 0);
    b.integer(mesinit::kExhaust, n[25], &M::GsmInstalled, 1);
    // HC limits: statutory keys 3 to 8, in-house keys 2 to 7 of their own list. Statutory comes
    // first in each row because the in-house default reads it.
    for (int row = 0; row < 6; ++row) {
        b.add(
            mesinit::kExhaust, n[3 + row], MesForm::Integer, constant(kHcDefaults[row]),
            [row](const M& m) { return QVariant(m.HcStd[0][row]); },
            [row](M& m, const QVariant& v) { m.HcStd[0][row] = v.toInt(); });
        b.add(
            mesinit::kExhaust, k.MesKeyExhaustOwn[2 + row], MesForm::Integer,
            [row](const M& m) { return QVariant(m.HcStd[0][row]); },
            [row](const M& m) { return QVariant(m.HcStd[1][row]); },
            [row](M& m, const QVariant& v) { m.HcStd[1][row] = v.toInt(); });
    }
    // CO limits continue in both lists: statutory keys 9 to 14, in-house keys 8 to 13.
    for (int row = 0; row < 6; ++row) {
        b.add(
            mesinit::kExhaust, n[9 + row], MesForm::Number, constant(kCoDefaults[row]),
            [row](const M& m) { return QVariant(m.CoStd[0][row]); },
            [row](M& m, const QVariant& v) { m.CoStd[0][row] = v.toDouble(); });
        b.add(
            mesinit::kExhaust, k.MesKeyExhaustOwn[8 + row], MesForm::Number,
            [row](const M& m) { return QVariant(m.CoStd[0][row]); },
            [row](const M& m) { return QVariant(m.CoStd[1][row]); },
            [row](M& m, const QVariant& v) { m.CoStd[1][row] = v.toDouble(); });
    }
}

// [黒煙ｵﾊﾟｼﾒｰﾀ]: per regulation row the smoke, absorption and threshold limits, statutory then in-house.
// An in-house key the file lacks takes the row's default, as the line's program reads it.
void smokeKeys(Builder& b)
{
    for (int row = 0; row < 6; ++row) {
        // The names in the file count from 1, the rows in memory from 0.
        const QString n = QString::number(row + 1);
        for (int kind = 0; kind < 2; ++kind)
            b.add(
                mesinit::kSmoke, mesinit::kSmokeWords[kind] + n, MesForm::Number,
                constant(kSmokeDefaults[row]),
                [kind, row](const M& m) { return QVariant(m.SmokeStd[kind][row]); },
                [kind, row](M& m, const QVariant& v) { m.SmokeStd[kind][row] = v.toDouble(); });
        // The words come in pairs, statutory then in-house: 0 and 1 for smoke, 2 and 3 for
        // absorption, 4 and 5 for threshold. The in-house threshold of row 2 is thus word 2 + 2 +
        // 1 = 5 followed by "3".
        for (int which = 0; which < 2; ++which)
            for (int kind = 0; kind < 2; ++kind)
                b.add(
                    mesinit::kSmoke, mesinit::kSmokeWords[2 + 2 * which + kind] + n, MesForm::Number,
                    constant(which == 0 ? kAbsorptionDefaults[row] : kThresholdDefaults[row]),
                    [kind, which, row](const M& m) { return QVariant(m.OpacityStd[kind][which][row]); },
                    [kind, which, row](M& m, const QVariant& v) {
                        m.OpacityStd[kind][which][row] = v.toFloat();
                    });
    }
}

void headlightRow(Builder& b, const M& k, int row)
{
    // Besides the reading, the form decides what may be written: rows 0 to 22 are refused outside
    // -32768 to 32767, rows 23 and 24 are not limited that way.
    const MesForm form = row <= 22 ? MesForm::Signed16 : MesForm::Long;
    b.add(
        mesinit::kHeadlight, k.MesKeyHeadlight[kHeadlightKeys[row]], form, constant(kHeadlightDefaults[row]),
        [row](const M& m) { return QVariant(m.HeadlightStd[0][row]); },
        [row](M& m, const QVariant& v) { m.HeadlightStd[0][row] = qint32(v.toLongLong()); });
    b.add(
        mesinit::kHeadlight, k.MesKeyHeadlightOwn[row], form,
        [row](const M& m) { return QVariant(m.HeadlightStd[0][row]); },
        [row](const M& m) { return QVariant(m.HeadlightStd[1][row]); },
        [row](M& m, const QVariant& v) { m.HeadlightStd[1][row] = qint32(v.toLongLong()); });
}

void headlightKeys(Builder& b, const M& k)
{
    const QStringList& n = k.MesKeyHeadlight;
    b.integer(mesinit::kHeadlight, n[0], &M::HeadlightOrder, 1);
    b.integer(mesinit::kHeadlight, n[1], &M::CrtBeamDisplay, 0);
    for (int row = 0; row <= 22; ++row)
        headlightRow(b, k, row);
    b.integer(mesinit::kHeadlight, n[25], &M::MountHeightDetect, 1);
    b.integer(mesinit::kHeadlight, n[26], &M::TwoWheelSingleLamp, 1);
    // The last two rows follow the switches at keys 25 and 26, in step with their own places in
    // the list, 27 and 29.
    headlightRow(b, k, 23);
    headlightRow(b, k, 24);
    b.integer(mesinit::kHeadlight, n[28], &M::LowBeamTwoStep, 0);
    b.integer(mesinit::kHeadlight, n[30], &M::HighModeConfirm, 0);
    b.integer(mesinit::kHeadlight, n[31], &M::LowModeLamps, 0);
}

// 騒音規制1 to 騒音規制10: the year's name, then per vehicle class 定常, 近接, 排気; 音量書式 in [騒音規制].
void noiseKeys(Builder& b)
{
    for (int year = 0; year < 10; ++year) {
        // Period 0 is section number 1 and period 9 is number 10.
        const QString section = mesinit::kNoise + QString::number(year + 1);
        b.add(
            section, mesinit::kNoiseYear, MesForm::Text, constant(defaultNoiseCaption(year)),
            [year](const M& m) { return QVariant(m.NoiseYearLabel.value(year)); },
            [year](M& m, const QVariant& v) {
                // The loaders give the list its ten entries beforehand. Growing it here keeps the
                // index valid when the setter is used on an object whose list is still empty.
                while (m.NoiseYearLabel.size() <= year)
                    m.NoiseYearLabel.append(QString());
                m.NoiseYearLabel[year] = v.toString();
            });
        for (int row = 0; row < 14; ++row)
            for (int kind = 0; kind < 3; ++kind) {
                // The period is tested first because the default tables have five rows; for the
                // spare periods 5 to 9 they must not be indexed.
                const int def = year >= 5   ? 0
                                : kind == 0 ? kSteadyDefaults[year][row]
                                : kind == 1 ? kProximityDefaults[year][row]
                                            : kExhaustNoiseDefault;
                b.add(
                    section, mesinit::kNoiseKinds[kind] + QString::number(row), MesForm::Integer,
                    constant(def),
                    [year, row, kind](const M& m) { return QVariant(m.NoiseLimit[year][row][kind]); },
                    [year, row, kind](M& m, const QVariant& v) {
                        m.NoiseLimit[year][row][kind] = v.toInt();
                    });
            }
    }
    // This key is in the section without a number. It still counts as a noise key, so it is read
    // with the limits and not in the main pass.
    b.integer(mesinit::kNoise, mesinit::kSoundFormat, &M::SoundFormat, 0);
}

void manualKeys(Builder& b, const M& k)
{
    for (int i = 0; i < 8; ++i)
        b.add(
            mesinit::kManual, mesinit::kManualKeys[i], MesForm::Number, constant(double(kManualDefaults[i])),
            [i](const M& m) { return QVariant(m.ManualMeasStd[i]); },
            [i](M& m, const QVariant& v) { m.ManualMeasStd[i] = v.toFloat(); });
    // The horn switch has its own key list but is stored in the manual measurement section.
    b.integer(mesinit::kManual, k.MesKeyHorn[0], &M::HornAllNumeric, 0);
}

QString lookupName(const QString& section, const QString& key)
{
    // Upper and lower case count as the same. The separator keeps the two parts distinct: without
    // it section "ab" with key "c" would equal section "a" with key "bc".
    return section.toCaseFolded() + QLatin1Char('\x1f') + key.toCaseFolded();
}

struct Table {
    QVector<MesKeyDef> keys;
};

const Table& table()
{
    // The table never changes after this, so pointers to its entries, such as those in the plans,
    // stay valid while the program runs.
    static const Table t = [] {
        // Needed for its key names alone: the functions in the table keep row numbers, not a
        // reference to this object.
        M k;
        MesIni_KeyLists(k);
        Builder b;
        orderKeys(b, k);
        sideSlipKeys(b, k);
        brakeKeys(b, k);
        speedoKeys(b, k);
        exhaustKeys(b, k);
        smokeKeys(b);
        headlightKeys(b, k);
        noiseKeys(b);
        manualKeys(b, k);
        Table out;
        out.keys = std::move(b.table);
        return out;
    }();
    return t;
}

// The plans refer to keys by section and name; a name missing from the table is a fault of this file.
class PlanBuilder
{
public:
    QVector<const MesKeyDef*> keys;
    PlanBuilder& operator()(const QString& section, const QString& key)
    {
        const MesKeyDef* def = MesKey_Find(section, key);
        Q_ASSERT(def);
        if (def)
            keys.append(def);
        return *this;
    }
    // The in-house name is made by adding the mark to the statutory one. It is found only if the
    // in-house key list spells it in the same way.
    void pair(const QString& section, const QString& key) { (*this)(section, key)(section, key + kOwnMark); }
    static inline const QString kOwnMark = QStringLiteral("(社)");
};

// Rows 0-6 and 8-10 of [ﾌﾞﾚｰｷ] with their in-house keys, as the unit switch writes them.
void brakeLimits(PlanBuilder& p, bool withStartPoint)
{
    const QStringList keys = splitKeys(mesinit::kKeyBrake);
    for (int row = 0; row < 11; ++row) {
        // The start point has no in-house key, so it cannot go through pair. Callers choose
        // whether to include it because the environment plan already names its key, br[10].
        if (row == 7) {
            if (withStartPoint)
                p(mesinit::kBrake, keys[kBrakeRows[row].key]);
            continue;
        }
        p.pair(mesinit::kBrake, keys[kBrakeRows[row].key]);
    }
}

QVector<const MesKeyDef*> environmentPlan(bool withBrakeLimits)
{
    const QStringList c = splitKeys(mesinit::kKeyCommon), br = splitKeys(mesinit::kKeyBrake),
                      ex = splitKeys(mesinit::kKeyExhaust), hl = splitKeys(mesinit::kKeyHeadlight),
                      horn = splitKeys(mesinit::kKeyHorn);
    PlanBuilder p;
    for (int i = 0; i < 10; ++i)
        p(mesinit::kOrder, c[0] + QString::number(i))(mesinit::kOrder, c[1] + QString::number(i));
    for (int s = 0; s < 6; ++s)
        p(mesinit::kOrder, c[4 + s]);
    p(mesinit::kSideSlip, c[2])(mesinit::kSideSlip, c[13])(mesinit::kSideSlip, c[14]);
    p(mesinit::kSpeedo, c[11]);
    // The start point, br[10], goes with the unit, br[11], even without the brake limits, since
    // its text in the file depends on the unit.
    p(mesinit::kBrake, br[0])(mesinit::kBrake, br[1])(mesinit::kBrake, br[2])(mesinit::kBrake, br[10])(
        mesinit::kBrake, br[11]);
    if (withBrakeLimits)
        brakeLimits(p, false);
    p(mesinit::kBrake, br[12])(mesinit::kBrake, br[13])(mesinit::kBrake, br[14])(mesinit::kBrake, c[12])(
        mesinit::kBrake, br[18]);
    // The switches and codes of the exhaust section. Its limits, keys 3 to 14, belong to the
    // criteria plan.
    for (int i : {2, 18, 19, 22, 23, 24, 25, 26, 27})
        p(mesinit::kExhaust, ex[i]);
    for (int i : {0, 1, 25, 26, 28, 30})
        p(mesinit::kHeadlight, hl[i]);
    p(mesinit::kManual, horn[0]);
    return p.keys;
}

QVector<const MesKeyDef*> criteriaPlan()
{
    const QStringList c = splitKeys(mesinit::kKeyCommon), br = splitKeys(mesinit::kKeyBrake),
                      ex = splitKeys(mesinit::kKeyExhaust), hl = splitKeys(mesinit::kKeyHeadlight);
    PlanBuilder p;
    p(mesinit::kHistory, c[10]);
    p.pair(mesinit::kSideSlip, c[3]);
    brakeLimits(p, false);
    for (int i : {0, 20, 1, 21})
        p.pair(mesinit::kSpeedo, ex[i]);
    // Keys 3 to 8 are the HC limits and 9 to 14 the CO limits, each with its in-house partner.
    for (int i = 3; i <= 14; ++i)
        p.pair(mesinit::kExhaust, ex[i]);
    // Smoke names are built from word and row number, with separate words for statutory and
    // in-house, so the mark added by pair does not apply.
    for (int row = 0; row < 6; ++row)
        for (const QString& word : mesinit::kSmokeWords)
            p(mesinit::kSmoke, word + QString::number(row + 1));
    // Goes through kHeadlightKeys to step over the switches that lie between the limits in the key
    // list.
    for (int row = 0; row < 25; ++row)
        p.pair(mesinit::kHeadlight, hl[kHeadlightKeys[row]]);
    p(mesinit::kHeadlight, hl[31]);
    for (int year = 0; year < 10; ++year) {
        const QString section = mesinit::kNoise + QString::number(year + 1);
        p(section, mesinit::kNoiseYear);
        for (int row = 0; row < 14; ++row)
            for (const QString& kind : mesinit::kNoiseKinds)
                p(section, kind + QString::number(row));
    }
    p(mesinit::kNoise, mesinit::kSoundFormat);
    for (const QString& key : mesinit::kManualKeys)
        p(mesinit::kManual, key);
    return p.keys;
}

QString numberText(const QVariant& v)
{
    // The type the getter wrapped decides the format. BrakeStd, OpacityStd and ManualMeasStd are
    // floats and must be wrapped as floats, or their rounding digits would reach the file.
    switch (v.typeId()) {
    case QMetaType::Float:
        // A Single shows its shortest form (4.9, not the double's 4.90000009536743).
        return QString::number(v.toFloat(), 'g', 7);
    case QMetaType::Double:
        return vb::Format(v.toDouble());
    default:
        return QString::number(v.toLongLong());
    }
}

} // namespace

void MesIni_KeyLists(MesIniSettings& m)
{
    // The table refers to these names by position. A name inserted in the middle of a list moves
    // the later ones, so the index arrays and the numbers in the key functions and plans must be
    // changed with it.
    m.MesKeyCommon = splitKeys(mesinit::kKeyCommon);
    m.MesKeyBrake = splitKeys(mesinit::kKeyBrake);
    m.MesKeyExhaust = splitKeys(mesinit::kKeyExhaust);
    m.MesKeyHeadlight = splitKeys(mesinit::kKeyHeadlight);
    m.MesKeyBrakeOwn = splitKeys(mesinit::kKeyBrakeOwn);
    m.MesKeyExhaustOwn = splitKeys(mesinit::kKeyExhaustOwn);
    m.MesKeyHeadlightOwn = splitKeys(mesinit::kKeyHeadlightOwn);
    m.MesKeyHorn = splitKeys(mesinit::kKeyHorn);
}

const QVector<MesKeyDef>& MesKey_Table()
{
    return table().keys;
}

const MesKeyDef* MesKey_Find(const QString& section, const QString& key)
{
    const Table& t = table();
    // The names' index is made at the first look-up by name (the settings screens' plans); the start's
    // read walks the table in order and needs none.
    static const QHash<QString, int> index = [&t] {
        QHash<QString, int> out;
        for (int i = 0; i < t.keys.size(); ++i)
            out.insert(lookupName(t.keys[i].section, t.keys[i].key), i);
        // If a section and key were in the table twice, the later entry would be the one found,
        // because insert replaces the earlier one.
        return out;
    }();
    // Returns null for an unknown name; otherwise a pointer into the static table, which the
    // caller does not own.
    const auto it = index.constFind(lookupName(section, key));
    return it == index.constEnd() ? nullptr : &t.keys[*it];
}

QVector<const MesKeyDef*> MesIni_Plan(MesPlan plan)
{
    switch (plan) {
    case MesPlan::Environment:
        return environmentPlan(false);
    case MesPlan::EnvironmentWithBrakeLimits:
        return environmentPlan(true);
    case MesPlan::Criteria:
        return criteriaPlan();
    // A change of unit alters the meaning of the brake limits, so this plan writes the unit, all
    // the limits and the start point together.
    case MesPlan::BrakeUnit: {
        PlanBuilder p;
        p(mesinit::kBrake, splitKeys(mesinit::kKeyBrake)[11]);
        brakeLimits(p, true);
        return p.keys;
    }
    }
    return {};
}

// The counterpart of readKey: gives the text that a load would turn back into the same setting. No
// value means that the setting cannot be written in the key's form.
std::optional<QString> MesValue_Text(const MesKeyDef& key, const MesIniSettings& values)
{
    const QVariant v = key.get(values);
    switch (key.form) {
    case MesForm::Text:
        return v.toString();
    case MesForm::Number:
        return numberText(v);
    case MesForm::StartPoint:
        // Undoes the division made in reading: 0.78 N/kg is written as 7.8. The conversion to
        // float and the seven digits remove the rounding remainder of the multiplication.
        if (values.BrakeUnit == 1)
            return QString::number(float(v.toDouble() * 10), 'g', 7);
        return numberText(v);
    case MesForm::Signed16: {
        const qint64 n = v.toLongLong();
        // 40000, for example, yields no text, so MesIni_Texts reports the key instead of writing a
        // number outside the form's range.
        if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
            return std::nullopt;
        return QString::number(n);
    }
    case MesForm::Integer:
    case MesForm::Rounded:
    case MesForm::Long:
        return QString::number(v.toLongLong());
    }
    return std::nullopt;
}

MesTexts MesIni_Texts(const QVector<const MesKeyDef*>& plan, const MesIniSettings& values)
{
    MesTexts out;
    for (const MesKeyDef* key : plan) {
        const auto text = MesValue_Text(*key, values);
        if (!text) {
            // All or nothing: the texts gathered so far are dropped and the first failing key is
            // named. Callers have to look at badKey, because an empty plan gives an empty list
            // too.
            out.keys.clear();
            out.badKey = key->key;
            return out;
        }
        // An empty text stays in the file as "key=" (a null one would remove the key).
        out.keys.append({key->section, key->key, text->isNull() ? QStringLiteral("") : *text});
    }
    return out;
}

ini::WriteReport MesIni_WriteChanged(MesPlan plan, const MesIniSettings& values, const QString& file,
                                     ini::Baseline* opened, QString* badKey)
{
    const MesTexts texts = MesIni_Texts(MesIni_Plan(plan), values);
    // Set before the early returns, so the caller's string is emptied when all values are good and
    // does not keep a name from an earlier attempt.
    if (badKey)
        *badKey = texts.badKey;
    ini::WriteReport refused;
    refused.file = file;
    if (!texts.badKey.isEmpty()) {
        // The two refusals can be told apart: GivenUp for a value that has no text, Failed for a
        // missing path. In both cases no file has been touched.
        refused.status = ini::WriteStatus::GivenUp;
        return refused;
    }
    if (file.isEmpty()) {
        refused.status = ini::WriteStatus::Failed;
        return refused;
    }
    return ini::WriteFiles({ini::FileWrite{file, texts.keys, opened}});
}

bool MesIni_Write(MesPlan plan, const MesIniSettings& values, const QString& file, QString* badKey)
{
    // Passes no baseline, so there is no earlier state of the file to compare with.
    return MesIni_WriteChanged(plan, values, file, nullptr, badKey).ok();
}

ini::Baseline MesIni_Baseline(MesPlan plan, const MesIniSettings& values, const QString& file)
{
    // Uses the same plan and conversion as the later write, so the shown texts and the texts to be
    // written are directly comparable.
    const MesTexts texts = MesIni_Texts(MesIni_Plan(plan), values);
    if (file.isEmpty() || !texts.badKey.isEmpty())
        return {};
    // The line's program reads the file whole: a key it lacks gets the value the screen showed.
    return ini::Baseline(file, texts.keys, ini::Baseline::Absent::TakesShown);
}

QString MesIni_FileName(int line)
{
    return line == 1 ? mesinit::kLine2File : mesinit::kLine1File;
}

QString MesIni_Path(int line)
{
    const SysIniSettings& sys = sysIni();
    // With ﾗｲﾝCPU 5 this leads to the other PC's file and not to the local copy, since the next
    // load that reaches that PC overwrites the copy and a change made there would be lost.
    const QString folder = sys.LineCpu() == 5 ? cfgpath::toLocal(sys.OtherPC_MesinitDir) : paths().DataDir;
    // The other PC's folder not reached here: no file (a write fails rather than land somewhere else).
    return folder.isEmpty() ? QString() : cfgpath::join(folder, MesIni_FileName(line));
}

} // namespace lm::settings
