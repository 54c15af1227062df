/*
 * Turns the choices and measured values of the key items into a verdict word and field colours.
 * Keys_Judge builds a Judge for one call; its item methods write into the shared result r_ and the
 * bit word w_, which run() stores in the result at the end. An item owns two neighbouring bits of
 * the word, at the same place as its choice has in the packed key word. Speedo_Judge works apart
 * from that word, and NoisePeriod_Select finds the period that the noise limits are looked up by.
 */
#include "measure/sokkey_keys.h"

#include "base/era_dates.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace lm::measure
{

namespace
{

constexpr FieldColour kPass{kJudgeCyan, kJudgeBlack};
constexpr FieldColour kFail{kJudgeRed, kJudgeWhite};
// Marks a value that meets the safety limit but misses the in-house one.
constexpr FieldColour kOwnFail{kJudgeYellow, kJudgeBlack};
constexpr FieldColour kPlain{kJudgeWhite, kJudgeBlack};

// The smoke-limit row of an engine kind; nothing for a kind without limits.
std::optional<int> smokeRow(int engine)
{
    // The rows do not follow the numeric order of the codes: 10 and 11 come before 8. The same six
    // codes count as diesel in isDiesel of sokkey_open.cpp, so a code added here belongs there
    // too.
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
        return std::nullopt;
    }
}

// One noise limit of the table, nothing for a period or class outside it.
std::optional<int> keyNoiseLimit(const settings::MesIniSettings& mes, int period, int noiseClass, int kind)
{
    // Classes count from 1 and the table from 0, so class 14 reads column 13 and class 0 (none
    // chosen) must be turned away here. The kind is not checked; callers pass 0 for running noise,
    // 1 or 2 for exhaust noise.
    if (period < 0 || period > 9 || noiseClass < 1 || noiseClass > 14)
        return std::nullopt;
    return mes.NoiseLimit[size_t(period)][size_t(noiseClass - 1)][size_t(kind)];
}

class Judge
{
public:
    Judge(const KeysJudgeInput& in, const settings::MesIniSettings& mes) : in_(in), mes_(mes) {}

    KeysJudgeResult run()
    {
        r_.value = in_.value;
        r_.smokeVerdict = in_.smokeVerdict;
        // Without a class there is no row to judge against, unless the limit comes from the car
        // model. The values and the smoke verdict are copied beforehand, so this unjudged result
        // still hands them back unchanged.
        if (!relative() && in_.noiseClass == 0)
            return r_;
        r_.judged = true;
        // Field 6 keeps its sign because speedLamp has different limits on either side of zero.
        // The smoke field 5 is left alone for opacity, where opacity() works from the reading
        // texts.
        for (int f = 0; f <= 5; ++f)
            if (f < 5 || !in_.opacity)
                r_.value[size_t(f)] = std::fabs(r_.value[size_t(f)]);
        const auto& key = mes_.ManualMeasStd;
        fog(key[0]);
        needle(key[1]);
        exhaustNoise();
        horn(key);
        runningNoise();
        if (in_.opacity)
            opacity();
        else
            blackSmoke();
        speedLamp(key[2], key[3]);
        // Another choice than 16384, none included, sets bit 15 and the sixteen bits above it. The
        // int32_t then equals the signed 16-bit reading of the word: 0x8000 becomes -32768, the
        // same convention as in MeasureKey_Pack.
        if (in_.choice[7] == 16384)
            w_ |= 0x4000;
        else
            w_ |= 0xFFFF8000u;
        r_.word = int32_t(w_);
        return r_;
    }

private:
    bool relative() const { return Noise_IsRelative(in_.regulationYear); }
    // The criteria are floats, so the value is narrowed before comparing. A double 0.1 and a float
    // 0.1 differ, and a value exactly on the limit could otherwise be judged wrongly.
    float v(int field) const { return float(r_.value[size_t(field)]); }

    // A numeric judgement: the field's colour and the item's pass or fail bit.
    void numeric(int field, bool pass, uint32_t passBit)
    {
        r_.colour[size_t(field)] = pass ? kPass : kFail;
        // The fail bit sits directly above the pass bit: for the horn 0x40 is pass and 0x80 is
        // fail.
        w_ |= pass ? passBit : passBit << 1;
    }

    void fog(float limit)
    {
        const int c = in_.choice[0];
        // Choices 1 and 2 pass without a measurement and leave the colour untouched; 3 compares
        // the value. With 0 the item adds no bit at all.
        if (c == 1 || c == 2)
            w_ |= 0x1;
        else if (c == 3)
            numeric(0, v(0) <= limit, 0x1);
    }
    void needle(float limit)
    {
        const int c = in_.choice[1];
        if (c == 4 || c == 8)
            w_ |= 0x4;
        else if (c == 12)
            numeric(1, v(1) <= limit, 0x4);
    }
    void exhaustNoise()
    {
        const int c = in_.choice[2];
        if (c == 16) {
            w_ |= 0x10;
            return;
        }
        if (c != 32 && c != 48)
            return;
        // A relative regulation takes the car model's own limit and needs no class. Otherwise
        // choice 32 reads kind 2 of the table and 48 reads kind 1; if the row is missing, the item
        // gets neither bit nor colour.
        const std::optional<int> limit =
            relative() ? std::optional<int>(in_.proximityLimit)
                       : keyNoiseLimit(mes_, in_.noisePeriod, in_.noiseClass, c == 32 ? 2 : 1);
        if (limit)
            numeric(2, v(2) <= float(*limit), 0x10);
    }
    void horn(const std::array<float, 8>& key)
    {
        const int c = in_.choice[3];
        // The criteria hold the upper bound before the lower one: key[4] and key[5] for choice
        // 128, key[6] and key[7] for 192. Both bounds are inclusive.
        if (c == 64)
            w_ |= 0x40;
        else if (c == 128)
            numeric(3, key[5] <= v(3) && v(3) <= key[4], 0x40);
        else if (c == 192)
            numeric(3, key[7] <= v(3) && v(3) <= key[6], 0x40);
    }
    void runningNoise()
    {
        const int c = in_.choice[4];
        if (c == 256) {
            w_ |= 0x100;
        } else if (c == 512 && in_.bodyKind == 1) {
            // No standard exists for a trailer: counted as passed, shown unjudged.
            w_ |= 0x100;
            r_.colour[4] = kPlain;
        } else if (c == 512) {
            if (const auto limit = keyNoiseLimit(mes_, in_.noisePeriod, in_.noiseClass, 0))
                numeric(4, v(4) <= float(*limit), 0x100);
            else
                r_.colour[4] = kPlain; // relative regulation without a class: no row to judge against
        }
    }
    void blackSmoke()
    {
        int own = 0;
        const int c = in_.choice[5];
        if (c == 1024) {
            w_ |= 0x400;
            // An exempt item clears the verdict the screen held. When nothing is chosen, neither
            // branch runs and the verdict passed in survives.
            r_.smokeVerdict = 0;
        } else if (c == 2048) {
            const std::optional<int> row = smokeRow(in_.engine);
            // An engine kind without a row gets limits of 0, so a result above 0 counts as a fail.
            const double safety = row ? mes_.SmokeStd[0][size_t(*row)] : 0.0;
            const double inHouse = row ? mes_.SmokeStd[1][size_t(*row)] : 0.0;
            auto colourOf = [&](double x) { return x > safety ? kFail : x > inHouse ? kOwnFail : kPass; };
            const double result = r_.value[5];
            r_.colour[5] = colourOf(result);
            if (result > safety) {
                r_.smokeVerdict = own = 0x800;
                w_ |= 0x800;
            } else {
                r_.smokeVerdict = 0x400;
                w_ |= 0x400;
                // The word follows the safety limit alone. With a safety limit of 40 and an
                // in-house limit of 25, a result of 30 sets 0x400 in the word, 0x800 as own
                // verdict and the yellow colour.
                own = result > inHouse ? 0x800 : 0x400;
            }
            // The readings are coloured by the same limits but have no effect on the verdict.
            for (int i = 0; i < 3; ++i)
                r_.colour[size_t(kFirstReading + i)] = colourOf(vb::Val(in_.readingText[size_t(i)]));
        }
        // The own verdict is kept in the upper half: 0x400 becomes 0x4000000.
        r_.smokeOwnVerdict = own * 65536;
    }
    void opacity()
    {
        int own = 0;
        const int row = in_.opacityKind;
        if (row < 0 || row > 5) {
            r_.smokeOwnVerdict = 0;
            return;
        }
        // Column 0 holds the safety limits and 1 the in-house ones; the second index is 0 for the
        // mean of three readings and 1 for a single reading.
        auto limitOf = [&](int col, int what) {
            return mes_.OpacityStd[size_t(col)][size_t(what)][size_t(row)];
        };
        std::array<bool, 3> entered{};
        std::array<double, 3> reading{};
        for (size_t i = 0; i < 3; ++i) {
            // Whether a reading exists is told from its text, since an entered 0 and an empty
            // field give the same number.
            entered[i] = !in_.readingText[i].trimmed().isEmpty();
            reading[i] = vb::Val(in_.readingText[i]);
        }
        if (entered[0] && entered[1] && entered[2]) {
            const double result = (reading[0] + reading[1] + reading[2]) / 3;
            r_.value[5] = result;
            if (float(result) > limitOf(0, 0)) {
                // A mean above the safety limit can still pass through the visual check, and then
                // passes the own verdict as well.
                const bool pass = in_.opacityVisual;
                r_.colour[5] = pass ? kPass : kFail;
                r_.smokeVerdict = own = pass ? 0x400 : 0x800;
                w_ |= uint32_t(own);
            } else {
                r_.smokeVerdict = 0x400;
                w_ |= 0x400;
                own = float(result) > limitOf(1, 0) ? 0x800 : 0x400;
                r_.colour[5] = own == 0x800 ? kOwnFail : kPass;
            }
            for (size_t i = 0; i < 3; ++i) {
                r_.readingFormat[i] = QStringLiteral("0.000");
                r_.colour[kFirstReading + i] = kPlain;
            }
        } else if (entered[0] || entered[1]) {
            // The second reading takes precedence over the first when both are entered.
            const int last = entered[1] ? 1 : 0;
            const double r = reading[size_t(last)];
            // Rounds half up to two decimals for the comparison, so 0.496 is judged as 0.50, while
            // the unrounded reading is what gets stored.
            const double rounded = std::floor(r * 100 + 0.5) / 100;
            if (float(rounded) > limitOf(0, 1)) {
                // Above the threshold: the next reading decides.
                r_.value[5] = 0;
                r_.colour[5] = kPlain;
            } else {
                r_.smokeVerdict = 0x400;
                w_ |= 0x400;
                r_.value[5] = r;
                own = float(rounded) > limitOf(1, 1) ? 0x800 : 0x400;
                r_.colour[5] = own == 0x800 ? kOwnFail : kPass;
                // One sufficient reading ends the series: after the first the fields close from
                // 24, after the second from 25.
                r_.readingsClosedFrom = kFirstReading + last + 1;
            }
        }
        r_.smokeOwnVerdict = own * 65536;
    }
    void speedLamp(float plus, float minus)
    {
        const int c = in_.choice[6];
        if (c == 4096)
            w_ |= 0x1000;
        else if (c == 8192)
            numeric(6, -minus <= v(6) && v(6) <= plus, 0x1000);
    }

    const KeysJudgeInput& in_;
    const settings::MesIniSettings& mes_;
    KeysJudgeResult r_;
    uint32_t w_ = 0;
};

std::optional<QDate> eraDate(QString text)
{
    // Reiwa began on 1 May 2019, so 1 January of its first year still belongs to Heisei 31. Both
    // spellings of the year are replaced before parsing.
    for (const QString& first : {QStringLiteral("令和01年1月1日"), QStringLiteral("令和1年1月1日")})
        if (text == first)
            text = QStringLiteral("平成31年1月1日");
    const QVariant d = ImDate_ParseEra(text);
    if (!d.isValid())
        return std::nullopt;
    return d.toDate();
}

} // namespace

int32_t MeasureKey_Pack(const KeyChoices& choices)
{
    int sum = 0;
    // The mask keeps a choice inside its own two bits, so a stray value cannot spill into a
    // neighbour. The choices 3, 12, 48, 192, 512, 2048, 8192 and 32768 add up to 43775, which is
    // returned as -21761.
    for (int i = 0; i < kKeyItems; ++i)
        sum += choices[size_t(i)] & (3 << (2 * i));
    return sum >= 32768 ? sum - 65536 : sum;
}

int MeasureKey_Choice(int32_t word, int item)
{
    if (item < 0 || item >= kKeyItems)
        return 0;
    // Going through the unsigned low 16 bits undoes the negative form: -21761 becomes 43775, and
    // item 4 masks 512 out of it.
    return int(uint32_t(word) & 0xFFFFu & (3u << (2 * item)));
}

bool Noise_IsRelative(const QString& regulationYear)
{
    return vb::Trim(regulationYear) == QStringLiteral("相対値規制");
}

KeysJudgeResult Keys_Judge(const KeysJudgeInput& in, const settings::MesIniSettings& mes)
{
    return Judge(in, mes).run();
}

SpeedoJudgement Speedo_Judge(std::optional<double> error, int speedKind, int ownCriteriaJudge,
                             const settings::MesIniSettings& mes)
{
    SpeedoJudgement j;
    if (!error) {
        j.colour = kPlain;
        return j;
    }
    // The error is the indicated 40 less the measured speed, so an error of 2.5 is judged as 37.5
    // km/h.
    const float speed = 40.0f - float(*error);
    j.verdict = {0x100, 0x100};
    j.colour = kPass;
    const size_t lo = speedKind == 0 ? 0 : 2;
    auto outside = [&](int col) {
        return speed < float(mes.SpeedoStd[size_t(col)][lo]) ||
               speed > float(mes.SpeedoStd[size_t(col)][lo + 1]);
    };
    if (ownCriteriaJudge == 1 && outside(1)) {
        j.verdict[1] = 0x200;
        j.colour = kOwnFail;
    }
    // The safety check comes last so that its red replaces a yellow set by the in-house check.
    if (outside(0)) {
        j.verdict[0] = 0x200;
        j.colour = kFail;
    }
    return j;
}

int NoisePeriod_Select(const QString& regulationYear, const QDate& firstRegistration,
                       const QStringList& names)
{
    QString name = vb::Trim(regulationYear);
    if (name.isEmpty())
        name = QStringLiteral("適用年度不明");
    if (name == QStringLiteral("適用年度不明")) {
        name = ImDate_Format(firstRegistration, QStringLiteral("ggge年"));
        for (int i = 0; i < names.size(); ++i)
            if (!name.isEmpty() && names[i].contains(name))
                return i;
    } else if (name == QStringLiteral("相対値規制")) {
        return 0;
    } else {
        for (int i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return i;
    }
    const std::optional<QDate> vehicleDate = eraDate(name + QStringLiteral("1月1日"));
    if (!vehicleDate)
        return 0;
    auto periodDate = [&](int i) -> std::optional<QDate> {
        if (names[i].contains(QStringLiteral("予備")))
            return std::nullopt;
        const int year = names[i].indexOf(u'年');
        if (year < 0)
            return std::nullopt;
        return eraDate(names[i].left(year + 1) + QStringLiteral("1月1日"));
    };
    // Picks the first caption whose year starts after the vehicle's; the loop below looks for an
    // earlier one only if this finds none. With captions for 平成10年 and 平成13年, a 平成11年 vehicle gets
    // index 1. The result therefore depends on the order of the captions.
    for (int i = 0; i < names.size(); ++i)
        if (const auto d = periodDate(i); d && vehicleDate->daysTo(*d) > 0)
            return i;
    for (int i = int(names.size()) - 1; i >= 0; --i)
        if (const auto d = periodDate(i); d && vehicleDate->daysTo(*d) < 0)
            return i;
    return 0;
}

bool NoiseDecimal_Doubtful(const QString& shown)
{
    const QString t = shown.trimmed();
    if (t.isEmpty())
        return false;
    const QChar last = t.back();
    return last != u'0' && last != u'5';
}

QString NoiseDecimal_Fixed(const QString& shown, bool yes)
{
    QString t = shown.trimmed();
    if (t.isEmpty())
        return t;
    // A shown 85.3 becomes 85.0 for yes and 85.5 for no.
    t.chop(1);
    return t + (yes ? u'0' : u'5');
}

} // namespace lm::measure
