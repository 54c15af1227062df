/*
 * Turns one result frame from the inspection line into record changes: measured values, a packed
 * verdict word for the stage, and progress bits. Result_Decode drives it. It walks the item codes,
 * stores the values and verdict of each judged item, re-judges brakes and headlights from those
 * stored values where the settings ask for it, and last folds the stage verdict into the index
 * record. The order matters, since the re-judging reads the unit, criteria, lamp count and beam
 * bits that the decoding has just written. Verdicts are two bits wide, 1 for a pass and 2 for a
 * fail.
 */
#include "line/result_decode.h"

#include "line/line_builders.h"
#include "measure/brake_standards.h"
#include "print/marks.h"
#include "store/stage_verdict.h"

#include <cmath>

namespace lm::line
{

namespace
{
// The beam sits in the top two bits of the verdict word, so these compare directly with the masked
// word; shifted down by 30 they are the 1, 2 and 3 handed to Verdict_SetBeam.
constexpr uint32_t kBeamDriving = 0x40000000u, kBeamCut = 0x80000000u, kBeamNoCut = 0xC0000000u;

uint32_t u(int32_t v)
{
    return uint32_t(v);
}

// Sets a 2-bit field of a result element (fields 0-7).
void field(RejudgeResult& r, int element, int f, int verdict)
{
    // The old bits are cleared first, since or-ing a 2 over a 1 would leave 3. Field 4 with
    // verdict 2 clears bits 8-9 and sets bit 9, that is 0x200.
    r[size_t(element)] = (r[size_t(element)] & ~(3u << (2 * f))) | (uint32_t(verdict) << (2 * f));
}

// Without in-house criteria the judges loop over element 0 alone, so element 1 stays 0 and
// Rejudge_Apply passes it over.
int elements(bool own)
{
    return own ? 2 : 1;
}
} // namespace

// Judges from the stored record, so the brake unit and the total criterion must be in k before the
// call. Both verdicts start at 1 and a check can only turn them to 2.
void Brake_Rejudge(const KensaRec& k, const CarModelRec& md, int s, int bodyClass, int32_t& word,
                   const settings::MesIniSettings& mes, bool own)
{
    const int unit = k.ブレーキ単位;
    const measure::BrakeTable std = measure::BrakeStd_Get(unit, mes);
    const measure::RatioOptions opt = measure::RatioOptions::of(mes);
    std::array<int, 2> verdict{1, 1};
    const int weights[4] = {md.前前軸重, md.前後軸重, md.後前軸重, md.後後軸重};
    double total = 0;
    for (int a = 1; a <= 4; ++a) {
        const int w = weights[a - 1];
        const bool unknown = md.軸重不明[size_t(a - 1)] == 1;
        // An axle without a weight is skipped and its forces stay out of the total as well. One
        // flagged as unknown is still judged, whatever its weight field holds.
        if (!unknown && w <= 0)
            continue;
        const double factor = mes.BrakeUnit == 1 ? 10 : 1;
        const double L = k.BT左[size_t(s)][size_t(a - 1)] * factor,
                     R = k.BT右[size_t(s)][size_t(a - 1)] * factor;
        const double D = mes.BrakeDiffDisplay == 0 ? k.BT差[size_t(s)][size_t(a - 1)] : std::abs(L - R);
        // The 55 goes on the first axle only, and not for a trailer or an unknown weight: 600 is
        // judged as 655. The total check below adds the same 55 to the vehicle weight.
        const qint32 weight = w + (a == 1 && !unknown && bodyClass != 1 ? 55 : 0);
        const float diff = measure::BrakeRatio_Up(float(D), weight, unit, opt);
        const float sum = measure::BrakeRatio_Down(float(L + R), weight, unit, opt);
        const int diffRow = a <= 2 ? 3 : 4;
        // A trailer uses row 9 or 10 for every axle, by the total criterion; other vehicles use
        // row 1 for axles 1 and 2 and row 2 for axles 3 and 4.
        const int sumRow = bodyClass == 1 ? (k.BT総和判定種別 == 0 ? 9 : 10) : (a <= 2 ? 1 : 2);
        // On a two-wheeler Result_Decode zeroes one side of axles 1 and 4, so a left-right
        // difference says nothing there and is not judged.
        const bool diffCounts = !((a == 1 || a == 4) && bodyClass == 2);
        for (int kind = 0; kind < elements(own); ++kind) {
            // A difference fails above its limit and a sum fails below its limit; a value equal to
            // the limit passes.
            if ((diffCounts && diff > std[size_t(kind)][size_t(diffRow)]) ||
                sum < std[size_t(kind)][size_t(sumRow)])
                verdict[size_t(kind)] = 2;
        }
        total += L + R;
    }
    // A trailer has no check of the total, so its axle checks decide alone.
    if (bodyClass != 1) {
        const float ratio = measure::BrakeRatio_Down(float(total), md.車両重量 + 55, unit, opt);
        const int row = k.BT総和判定種別 != 0 ? 8 : 0;
        for (int kind = 0; kind < elements(own); ++kind)
            if (ratio < std[size_t(kind)][size_t(row)])
                verdict[size_t(kind)] = 2;
    }
    uint32_t w = u(word) & ~(0xCu | 0xC0000u);
    w |= uint32_t(verdict[0]) << 2;
    // The mask above cleared the in-house bits too. Without in-house criteria the line's own
    // verdict is therefore read from the still unchanged word and put back.
    w |= uint32_t(own ? verdict[1] : Verdict_InHouse(word, VgMainBrake)) << 18;
    word = int32_t(w);
}

// Positions count from 1; 2 is the right main lamp and 3 the left. Their verdicts go to fields 4
// and 5, and with four lamps fields 6 and 7 repeat them for each side's second lamp.
void Headlight_IntensityJudge(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, RejudgeResult& r,
                              const settings::MesIniSettings& mes, bool own)
{
    const auto I = [&](int p) { return double(k.HLT光度[size_t(s)][size_t(p - 1)]); };
    for (int e = 0; e < elements(own); ++e) {
        // Limits are kept at a hundred times the unit of the stored intensities: a setting of
        // 15000 is compared as 150.
        const auto lim = [&](int item) { return mes.HeadlightStd[size_t(e)][size_t(item)] / 100.0; };
        const auto judge = [&](double value, int item) { return lim(item) > value ? 2 : 1; };
        if (beam == kBeamCut || beam == kBeamNoCut) {
            const int item = beam == kBeamCut ? 8 : 16;
            // Lamp count code 2 means a lone lamp, judged on the right with TwoWheelSingleLamp 1
            // and on the left with 0. The field of the other side stays 0.
            if (!(m.・前照灯数 == 2 && mes.TwoWheelSingleLamp != 1))
                field(r, e, 4, judge(I(2), item));
            if (!(m.・前照灯数 == 2 && mes.TwoWheelSingleLamp != 0))
                field(r, e, 5, judge(I(3), item));
        } else if (m.・前照灯数 == 0) {
            field(r, e, 4, judge(I(2), 0));
            field(r, e, 5, judge(I(3), 0));
        } else if (m.・前照灯数 == 1) {
            // The pair is summed only when the main lamp alone misses item 1. With limits of 120
            // and 225, a main lamp of 100 and a second of 130 give 230 and pass. A main lamp that
            // reaches item 1 leaves both fields at 0, which Rejudge_Apply does not count as a
            // failure.
            if (I(2) < lim(1)) {
                const int v = I(1) + I(2) < lim(3) ? 2 : 1;
                field(r, e, 4, v);
                field(r, e, 6, v);
            }
            if (I(3) < lim(1)) {
                const int v = I(3) + I(4) < lim(3) ? 2 : 1;
                field(r, e, 5, v);
                field(r, e, 7, v);
            }
        } else if (m.・前照灯数 == 2) {
            if (mes.TwoWheelSingleLamp == 1)
                field(r, e, 4, judge(I(2), 0));
            else
                field(r, e, 5, judge(I(3), 0));
        }
    }
}

// Fields 2 and 3 take the right and left lamp. The sign of the deviation picks the limit: positive
// values are held to the left limit, negative ones by their size to the right limit, and zero
// passes.
void Headlight_AimHJudge(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, RejudgeResult& r,
                         const settings::MesIniSettings& mes, bool own)
{
    for (int e = 0; e < elements(own); ++e) {
        const auto lim = [&](int item) { return double(mes.HeadlightStd[size_t(e)][size_t(item)]); };
        double left, rightR, rightL, single;
        if (beam == kBeamCut) {
            left = lim(13), rightR = lim(15), rightL = lim(14), single = 0;
        } else if (beam == kBeamNoCut) {
            left = lim(19), rightR = lim(21), rightL = lim(20), single = 0;
        } else {
            // For a lone lamp, single takes the place of the left limit. It is nonzero only
            // through item 22 here; on the other two beams any positive deviation of a lone lamp
            // fails.
            left = lim(5), rightR = lim(7), rightL = lim(6), single = lim(22);
        }
        const bool oneLamp = m.・前照灯数 == 2;
        const auto judge = [](double h, double leftLimit, double rightLimit) {
            if (h > 0)
                return h > leftLimit ? 2 : 1;
            if (h < 0)
                return -h > rightLimit ? 2 : 1;
            return 1;
        };
        if (!oneLamp || mes.TwoWheelSingleLamp == 1)
            field(r, e, 2,
                  judge(k.HLT左右[size_t(s)][1], oneLamp && mes.TwoWheelSingleLamp == 1 ? single : left,
                        rightR));
        if (!(oneLamp && mes.TwoWheelSingleLamp != 0))
            field(r, e, 3, judge(k.HLT左右[size_t(s)][2], oneLamp ? single : left, rightL));
    }
}

// The limits depend on the lamp heights, so these must be decoded first. Mind the order: the left
// height comes before the right one in the parameters, while field 0 is the right lamp and field 1
// the left.
void Headlight_AimVJudge(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, float hL, float hR,
                         RejudgeResult& r, const settings::MesIniSettings& mes, bool own)
{
    const bool oneLamp = m.・前照灯数 == 2;
    const bool rightOn = !oneLamp || mes.TwoWheelSingleLamp == 1;
    const bool leftOn = !(oneLamp && mes.TwoWheelSingleLamp != 0);
    for (int e = 0; e < elements(own); ++e) {
        const auto lim = [&](int item) { return double(mes.HeadlightStd[size_t(e)][size_t(item)]); };
        const auto judge = [&](double v, double height) {
            if (beam == kBeamCut) {
                // A height of exactly 100 still uses items 9 and 10; items 11 and 12 start above
                // it.
                const double upper = height <= 100 ? lim(9) : lim(11),
                             lower = height <= 100 ? lim(10) : lim(12);
                return v > 0 || v > upper || std::abs(v) > lower ? 2 : 1;
            }
            // The aim has to lie in a band below zero. With items 17 and 18 at 5 and 20, values
            // from -5 to -20 pass, while -4, -21 and 0 fail.
            if (beam == kBeamNoCut)
                return v > 0 || std::abs(v) < lim(17) || std::abs(v) > lim(18) ? 2 : 1;
            // The downward allowance grows with the lamp height: height 80 with item 4 at 20
            // allows 16, so -16 passes and -17 fails.
            const double allowance = height * lim(4) / 100;
            return v > lim(23) || v < -allowance ? 2 : 1;
        };
        if (rightOn)
            field(r, e, 0, judge(k.HLT上下[size_t(s)][1], hR));
        if (leftOn)
            field(r, e, 1, judge(k.HLT上下[size_t(s)][2], hL));
    }
}

// Checks an upper limit on the summed intensity, for the driving beam only; beam 0 counts as
// driving. It writes nothing but fails, so a vehicle within the limit leaves the pair at 0 and the
// verdict word as it was.
void Headlight_TotalChk(const KensaRec& k, const CarModelRec& m, int s, uint32_t beam, RejudgeResult& r,
                        const settings::MesIniSettings& mes, bool own)
{
    if (beam != 0 && beam != kBeamDriving)
        return;
    const auto I = [&](int p) { return double(k.HLT光度[size_t(s)][size_t(p - 1)]); };
    for (int e = 0; e < elements(own); ++e) {
        const double limit = mes.HeadlightStd[size_t(e)][24] / 100.0;
        if (m.・前照灯数 == 0 && I(2) + I(3) > limit) {
            field(r, e, 4, 2);
            field(r, e, 5, 2);
        } else if (m.・前照灯数 == 1 && I(1) + I(2) + I(3) + I(4) > limit) {
            for (int f = 4; f <= 7; ++f)
                field(r, e, f, 2);
        } else if (m.・前照灯数 == 2) {
            if (mes.TwoWheelSingleLamp == 1 && I(2) > limit)
                field(r, e, 4, 2);
            else if (mes.TwoWheelSingleLamp != 1 && I(3) > limit)
                field(r, e, 5, 2);
        }
    }
}

// The mask 0xAAAA picks the upper bit of each of the eight fields, which a 2 sets, so one failed
// field fails the whole element: 0x0155 becomes 1, 0x0255 becomes 2. Statutory goes to bits 12-13
// and in-house to 28-29; the beam in bits 30-31 is kept.
void Rejudge_Apply(const RejudgeResult& r, int32_t& word)
{
    uint32_t w = u(word);
    if (r[0] != 0)
        w = (w & ~0x3000u) | ((r[0] & 0xAAAAu) == 0 ? 1u : 2u) << 12;
    if (r[1] != 0)
        w = (w & ~0x30000000u) | ((r[1] & 0xAAAAu) == 0 ? 1u : 2u) << 28;
    word = int32_t(w);
}

// Works on bits 10-11 of the key, and a 0 there stays 0. With SmokeAllVehicles 0, the call at the
// start of a frame sets 1 unless p1 carries measure keys, and the call after a decoded smoke item
// sets 2. Setting 1 gives 2 at once; other settings leave the field alone.
void MeasKey_SmokeState(uint32_t p1, int32_t& key, bool atStart, const settings::MesIniSettings& mes)
{
    const uint32_t f = (u(key) >> 10) & 3u;
    if (f == 0)
        return;
    uint32_t v = f;
    if (mes.SmokeAllVehicles == 1)
        v = 2;
    else if (mes.SmokeAllVehicles == 0)
        v = atStart ? ((p1 & print::prog1::MeasureKeys) == 0 ? 1 : f) : 2;
    key = int32_t((u(key) & ~0xC00u) | (v << 10));
}

// Copies the statutory exhaust verdict into bits 10-11 of verdicts and keeps KeysFlagged in step:
// cleared on a pass, set on a fail. With any other verdict, or without measure keys in p1, nothing
// changes.
void MeasKey_ExhaustVerdict(uint32_t p1, int32_t& p2, int32_t& verdicts, int32_t word)
{
    if ((p1 & print::prog1::MeasureKeys) == 0)
        return;
    const int v = Verdict_Safety(word, VgExhaust);
    if (v == 1) {
        verdicts = int32_t((u(verdicts) & ~0xC00u) | (1u << 10));
        p2 = int32_t(u(p2) & ~print::prog2::KeysFlagged);
    } else if (v == 2) {
        verdicts = int32_t((u(verdicts) & ~0xC00u) | (2u << 10));
        p2 = int32_t(u(p2) | print::prog2::KeysFlagged);
    }
}

namespace
{
// The verdict group and bytes of an item code.
struct CodeGroup {
    int group;
    int statByte;
};
// Several codes can share one group: 3 to 6 are the four axles under the one main brake verdict at
// byte 162, whose in-house verdict lies 7 bytes on, at 169. A code not listed gives nullopt and is
// skipped by the caller.
std::optional<CodeGroup> groupOf(int code)
{
    if (code == 1)
        return CodeGroup{VgHeadlamp, 167};
    if (code == 2)
        return CodeGroup{VgSideSlip, 161};
    if (code >= 3 && code <= 6)
        return CodeGroup{VgMainBrake, 162};
    if (code >= 7 && code <= 10)
        return CodeGroup{VgParkingBrake, 163};
    if (code >= 11 && code <= 14)
        return CodeGroup{VgSeparateBrake, 164};
    if (code == 15 || code == 20)
        return CodeGroup{VgSpeedometer, 165};
    if (code == 16 || code == 17 || code == 24)
        return CodeGroup{VgExhaust, 166};
    return std::nullopt;
}

uint8_t flag(uint8_t b)
{
    return b == 1 ? 1 : 0;
}

// Five dashes become five blanks, which keeps the width; any other text is passed on byte by byte.
QString opacityText(const LineFrame& f, int pos)
{
    QString t;
    for (int i = 0; i < 5; ++i)
        t += QChar(char16_t(f.at(pos + i)));
    return t == QStringLiteral("-----") ? QStringLiteral("     ") : t;
}

void decodeHeadlight(LineFrame& f, KensaRec& k, CarModelRec& md, int s, const DecodeSettings& ds,
                     DecodeMarks& mk)
{
    const auto& mes = *ds.mes;
    const int beamByte = f.at(107);
    bool aim = true, intensity = true;
    // In two-step low-beam measuring, the first 25 or 26 among the item codes tells which half the
    // frame brings: 25 intensity only, 26 aim only. With neither, both halves are taken.
    if (beamByte == 2 && mes.LowBeamTwoStep != 0) {
        for (int p = 214; p <= 228; ++p) {
            if (f.at(p) == 25) {
                aim = false;
                break;
            }
            if (f.at(p) == 26) {
                intensity = false;
                break;
            }
        }
    }
    const bool passing = beamByte == 2 || beamByte == 3;
    auto& I = k.HLT光度[size_t(s)];
    auto& H = k.HLT左右[size_t(s)];
    auto& V = k.HLT上下[size_t(s)];
    if (intensity) {
        // Here the two lamps arrive in the outer slots of the four, words 79 and 85, and are moved
        // to positions 2 and 3, where the judges look for the main lamps.
        if (ds.LineCpu == 7 && passing) {
            I = {0, int16_t(f.le16(79)), int16_t(f.le16(85)), 0};
            k.HLT_OVS = {flag(f.at(181)), flag(f.at(182)), flag(f.at(179)), flag(f.at(180))};
        } else {
            for (int p = 1; p <= 4; ++p) {
                I[size_t(p - 1)] = int16_t(f.le16(77 + 2 * p));
                k.HLT_OVS[size_t(p - 1)] = flag(f.at(178 + p));
            }
        }
        // Setting 2 drops the stored aim when an intensity reading arrives; if the frame brings
        // aim as well, the next block fills it again.
        if (beamByte == 2 && mes.LowBeamTwoStep == 2) {
            H = {};
            V = {};
        }
        mk.intensityTaken = true;
    }
    if (aim) {
        if (ds.LineCpu == 7 && passing) {
            H = {0, float(-f.le16(87) / 10.0), float(-f.le16(93) / 10.0), 0};
            V = {0, float(f.le16(95) / 10.0), float(f.le16(101) / 10.0), 0};
        } else {
            // This line type reports the horizontal deviation with the opposite sign, so it is
            // turned to match the judges, where positive goes with the left limit.
            const double sign = ds.LineCpu == 7 ? -1 : 1;
            for (int p = 1; p <= 4; ++p) {
                H[size_t(p - 1)] = float(sign * f.le16(85 + 2 * p) / 10.0);
                V[size_t(p - 1)] = float(f.le16(93 + 2 * p) / 10.0);
            }
        }
        if (beamByte == 2 && mes.LowBeamTwoStep == 1)
            I = {};
        mk.aimTaken = true;
    }
    float left = float(f.le16(103) / 10.0), right = float(f.le16(105) / 10.0);
    // Clears the side on which a lone lamp is not fitted, height included, so that no stray
    // reading is stored for it. Index 1 is the right lamp, index 2 the left.
    if (md.・前照灯数 == 2 && ds.bodyClass == 2) {
        if (mes.TwoWheelSingleLamp != 0) {
            left = 0;
            I[2] = 0, H[2] = 0, V[2] = 0;
        } else {
            right = 0;
            I[1] = 0, H[1] = 0, V[1] = 0;
        }
    }
    uint32_t beam = kBeamDriving;
    if (beamByte == 2)
        beam = kBeamCut;
    else if (beamByte == 3)
        beam = kBeamNoCut;
    if (beamByte == 4 && ds.bodyClass != 2)
        md.・前照灯数 = 0;
    if (beamByte == 5 && ds.bodyClass != 2)
        md.・前照灯数 = 1;
    // The lamp count is written into the model record, so the judges called later work with this
    // count. LowModeLamps 2 keeps the count as it is.
    if (beam != kBeamDriving && mes.LowModeLamps != 2 && ds.bodyClass != 1 && ds.bodyClass != 2)
        md.・前照灯数 = uint8_t(mes.LowModeLamps);
    Verdict_SetBeam(k.判定[size_t(s)], int(beam >> 30));
    mk.heights = true;
    mk.leftHeight = left;
    mk.rightHeight = right;
    k.左灯高さ = left;
    k.右灯高さ = right;
}
} // namespace

// ds.mes is dereferenced before the stage is tested, so it must be set even for a frame that
// decodes nothing.
DecodeMarks Result_Decode(LineFrame& f, KensaRec& k, SharyoRec& vehicle, CarModelRec& md, IndexRec& index,
                          const DecodeSettings& ds)
{
    const auto& mes = *ds.mes;
    const int s = f.at(213);
    const size_t st = size_t(s);
    DecodeMarks mk;
    // The stage indexes every verdict of the records: a frame of another stage decodes nothing (the
    // result handler keeps such a frame aside before it comes here).
    if (s != 0 && s != 1)
        return mk;
    // Indexed by verdict group, so the group numbers from groupOf must stay below 7.
    std::array<bool, 7> received{};
    MeasKey_SmokeState(u(index.進捗状況1), k.測定キー, true, mes);
    for (int p = 214; p <= 228; ++p) {
        const int code = f.at(p);
        if (code == 27) {
            mk.code27 = true;
            continue;
        }
        const std::optional<CodeGroup> g = groupOf(code);
        if (!g)
            continue;
        // Only a statutory 1 or 2 counts as judged; with any other byte the item's values are not
        // stored either, and the record keeps what it had.
        const int stat = f.at(g->statByte);
        if (stat != 1 && stat != 2)
            continue;
        received[size_t(g->group)] = true;
        mk.anyGroup = true;
        if (code == 2) {
            // An 'I' makes the slip positive, any other letter negative: 'I' with 23 is stored as
            // 2.3.
            k.SST[st][0] = float(f.le16(6) / 10.0 * (f.at(5) == 'I' ? 1 : -1));
            k.SST[st][1] = float(f.le16(9) / 10.0 * (f.at(8) == 'I' ? 1 : -1));
        } else if (code >= 3 && code <= 6) {
            // Codes 3 to 6 are axles 1 to 4. Code 4 gives axle 2, with left, right and difference
            // in words 13, 21 and 29.
            const int a = code - 2;
            k.BT左[st][size_t(a - 1)] = int16_t(f.le16(9 + 2 * a));
            k.BT右[st][size_t(a - 1)] = int16_t(f.le16(17 + 2 * a));
            k.BT差[st][size_t(a - 1)] = int16_t(f.le16(25 + 2 * a));
            if ((a == 1 || a == 4) && ds.bodyClass == 2) {
                if (mes.TwoWheelRoller != 0)
                    k.BT左[st][size_t(a - 1)] = 0;
                else
                    k.BT右[st][size_t(a - 1)] = 0;
            }
            if (ds.LineCpu == 7) {
                if (ds.brakeLocks[0]) {
                    k.ブレーキロック[0] = k.ブレーキロック[1] = flag(f.at(175));
                    k.ブレーキロック[2] = k.ブレーキロック[3] = flag(f.at(176));
                }
                if (ds.brakeLocks[1]) {
                    k.ブレーキロック[4] = k.ブレーキロック[5] = flag(f.at(184));
                    k.ブレーキロック[6] = k.ブレーキロック[7] = flag(f.at(185));
                }
            }
        } else if (code >= 7 && code <= 10) {
            k.BT駐車[st] = int16_t(f.le16(63));
            if (ds.LineCpu == 7 && ds.brakeLocks[2])
                k.ブレーキロック[8] = flag(f.at(186));
        } else if (code >= 11 && code <= 14) {
            k.BT分離[st] = int16_t(f.le16(67));
            if (ds.LineCpu == 7 && ds.brakeLocks[3])
                k.ブレーキロック[9] = flag(f.at(187));
        } else if (code == 15 || code == 20) {
            k.SMT[st] = float(f.le16(71) / 10.0);
        } else if (code == 16) {
            k.CO[st] = float(f.le16(73) / 100.0);
            k.HC[st] = int16_t(f.le16(75));
        } else if (code == 17) {
            k.黒煙値[st] = float(f.le16(77) / 10.0);
            for (int i = 0; i < 3; ++i) {
                const double v = f.le16(108 + 2 * i) / 10.0;
                // With SmokeUnit 0 the decimals are cut off, not rounded: 25.7 is stored as 25.
                k.DS[st][size_t(i)] = float(mes.SmokeUnit == 0 ? std::trunc(v) : v);
            }
        } else if (code == 24) {
            k.オパシ1回目[st] = opacityText(f, 117);
            k.オパシ2回目[st] = opacityText(f, 122);
            k.オパシ3回目[st] = opacityText(f, 127);
            k.オパシ平均[st] = opacityText(f, 132);
            k.オパシ視認[st] = f.at(138);
        } else if (code == 1) {
            decodeHeadlight(f, k, md, s, ds, mk);
            mk.headlight = true;
        }
        // The group's verdicts: an in-house byte of 0 means no verdict.
        const int ownByte = g->statByte + 7;
        // This writes into the caller's frame, so a further code of the same group, and the caller
        // afterwards, find 3 here.
        if (f.at(ownByte) == 0)
            f.set(ownByte, 3);
        Verdict_Set(k.判定[st], g->group, stat, f.at(ownByte));
        // Has to follow Verdict_Set, because MeasKey_ExhaustVerdict reads the exhaust verdict back
        // from the word.
        if (code == 17 || code == 24) {
            MeasKey_SmokeState(u(index.進捗状況1), k.測定キー, false, mes);
            MeasKey_ExhaustVerdict(u(index.進捗状況1), index.進捗状況2, k.合否, k.判定[st]);
        }
    }
    // The unit and the total criterion are stored before the re-judging below, as Brake_Rejudge
    // takes both from the record.
    k.ブレーキ単位 = uint8_t(mes.BrakeUnit);
    const int totalKind = f.at(137);
    if (received[VgMainBrake] && mes.BrakeWetCriterion == 1 && (totalKind == 0 || totalKind == 1) &&
        totalKind != k.BT総和判定種別)
        k.BT総和判定種別 = uint8_t(totalKind);
    const int speedKind = f.at(116);
    if (received[VgSpeedometer] && mes.SpeedoNewCriterion == 1 && (speedKind == 0 || speedKind == 1) &&
        speedKind != vehicle.速度判定種別) {
        vehicle.速度判定種別 = uint8_t(speedKind);
        mk.speedoKindChanged = true;
    }
    if (ds.ProductMode) {
        const bool zeda = ds.LineCpuActive == 4 || ds.LineCpuActive == 7;
        // Replaces the line's brake verdict: for every two-wheeler, on request through
        // brakeRejudge, and for trailers when the active line is neither 4 nor 7.
        if (received[VgMainBrake] && (ds.bodyClass == 2 || ds.brakeRejudge || (!zeda && ds.bodyClass == 1)))
            Brake_Rejudge(k, md, s, ds.bodyClass, k.判定[st], mes, ds.OwnCriteria);
        if (received[VgHeadlamp]) {
            const uint32_t beam = u(k.判定[st]) & 0xC0000000u;
            const bool driving = beam == 0 || beam == kBeamDriving;
            const int stat = Verdict_Safety(k.判定[st], VgHeadlamp);
            // A driving-beam result is re-judged on request only if the line failed it, so this
            // can turn a fail into a pass. A lone-lamp two-wheeler is re-judged whatever the line
            // said.
            if ((ds.headlightRejudge && driving && stat == 2) || (md.・前照灯数 == 2 && ds.bodyClass == 2) ||
                (ds.headlightRejudge && mes.LowBeamTwoStep != 0 && beam == kBeamCut)) {
                RejudgeResult r{};
                Headlight_IntensityJudge(k, md, s, beam, r, mes, ds.OwnCriteria);
                Headlight_AimHJudge(k, md, s, beam, r, mes, ds.OwnCriteria);
                Headlight_AimVJudge(k, md, s, beam, k.左灯高さ, k.右灯高さ, r, mes, ds.OwnCriteria);
                Rejudge_Apply(r, k.判定[st]);
            }
            // Reads the verdict again after the re-judgement, so a headlight that has just been
            // turned into a pass is still held to the upper limit.
            if (!zeda && driving && Verdict_Safety(k.判定[st], VgHeadlamp) == 1) {
                RejudgeResult r{};
                Headlight_TotalChk(k, md, s, beam, r, mes, ds.OwnCriteria);
                Rejudge_Apply(r, k.判定[st]);
            }
        }
    }
    // Stage verdict and step bits: a result that leaves an item of the line's order without a verdict
    // has not judged the vehicle.
    const bool missing = measure::Stage_Unmeasured(k, md, s, mes);
    // A frame without a single judged item fails the stage outright.
    const StageVerdict verdict =
        mk.anyGroup ? StageVerdict_Fold(!Verdict_Passed(k.判定[st]), missing) : StageVerdict::Failed;
    const uint32_t p1 = StageVerdict_Apply(u(index.進捗状況1) & ~print::prog1::LineReservations, s, verdict);
    index.進捗状況1 = int32_t(p1);
    // Bits are changed in the record's current value, since MeasKey_ExhaustVerdict may already
    // have altered this word during the loop.
    index.進捗状況2 = int32_t(u(index.進捗状況2) & ~print::prog2::OnLine2);
    index.汎用フラグ1 = int32_t(u(index.汎用フラグ1) & ~0xFFu);
    const uint32_t gap = s == 0 ? print::prog2::PreUnmeasured : print::prog2::CompUnmeasured;
    // The mark is set or cleared with each decoded frame, so a later result that completes the
    // stage removes it. The other stage's mark is not touched.
    index.進捗状況2 = int32_t(missing ? u(index.進捗状況2) | gap : u(index.進捗状況2) & ~gap);
    return mk;
}

} // namespace lm::line
