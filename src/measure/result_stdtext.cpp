/*
 * Builds the hover text for one result label, a title over a statutory and an in-house line, from
 * the current settings, the vehicle's records and the lamp, body, exhaust and noise selectors.
 * Result_StdText maps the label index to a section builder, which returns a Text. The builders
 * pick rows in the settings tables, or limits held on the model record, and format them mostly
 * with the hovered label's own number format. A builder that finds its table index out of range
 * raises the hint flag instead of reading, and the entry point then returns the caller's hint.
 * Nothing is stored between calls.
 */
#include "measure/result_stdtext.h"

#include "measure/brake_standards.h"
#include "measure/result_brake.h"
#include "measure/result_sections.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace lm::measure
{

namespace
{
using lm::vb::kCrLf;
const QString kSafety = QStringLiteral("保安基準 ： ");
const QString kOwn = QStringLiteral("社内基準 ： ");

// Result of one section builder. A set hint discards title and body in favour of the caller's
// hint. Because it defaults to false, returning or assigning just a title and a body also clears
// it.
struct Text {
    QString title, body;
    bool hint = false;
};

QString f(double value, const QString& format)
{
    return vb::Format(value, format);
}

// The two lines of a body: line(0) statutory, line(1) in-house.
template <typename Line> QString lines(Line line)
{
    return line(0) + kCrLf + line(1);
}

// The unit selects the criteria table, the number format and the printed unit together, so the
// three must come from the same value. The index then selects the axle or total, and bodyKind
// decides the wording and which rows are quoted.
Text brake(int index, const StdTextInput& in, const settings::MesIniSettings& mes)
{
    const int unit = in.kensa.ブレーキ単位;
    const QString fmt = Brake_RatioFormat(unit, mes);
    const QString u = unit == 0 ? QStringLiteral("％") : QStringLiteral("N/㎏");
    const BrakeTable s = BrakeStd_Get(unit, mes);
    // col is 0 for statutory and 1 for in-house, row is one of the Br constants; neither is
    // checked here.
    auto F = [&](int col, int row) { return f(s[size_t(col)][size_t(row)], fmt); };
    // The in-house lead is a parameter because its spacing differs between axles; the statutory
    // lead is the same for each.
    auto ordinary = [&](int sumRow, int diffRow, const QString& ownLead) {
        return lines([&](int c) {
            return (c == 0 ? QStringLiteral("保安基準 ： 和 ") : ownLead) + F(c, sumRow) + u +
                   QStringLiteral("以上   ") + QStringLiteral("差 ") + F(c, diffRow) + u +
                   QStringLiteral("以下");
        });
    };
    auto twoWheel = [&](int sumRow) {
        return lines([&](int c) {
            return (c == 0 ? QStringLiteral("保安基準 ： 和 ") : QStringLiteral("社内基準 ： 和 ")) +
                   F(c, sumRow) + u + QStringLiteral("以上");
        });
    };
    // The sum limits come from the same two towed rows, dry and wet, whichever axle is hovered;
    // just the difference row depends on the axle.
    auto trailer = [&](int diffRow) {
        return lines([&](int c) {
            return (c == 0 ? QStringLiteral("保安基準 ： 和 ") : QStringLiteral("社内基準  ：和 ")) +
                   F(c, BrTowed) + u + QStringLiteral("以上  ") + QStringLiteral("(湿潤時) ") +
                   F(c, BrTowedWet) + u + QStringLiteral("以上   ") + QStringLiteral("差 ") + F(c, diffRow) +
                   u + QStringLiteral("以下");
        });
    };
    const QString plainOwn = QStringLiteral("社内基準 ： 和 ");
    const int k = in.bodyKind;
    auto in_ = [&](std::initializer_list<int> set) {
        return std::find(set.begin(), set.end(), index) != set.end();
    };
    // bodyKind 2 has a sum-only text on this axle and on the rearmost one. The two middle axle
    // groups don't test for it and give it the ordinary sum and difference text.
    if (in_({0, 1, 3, 4, 65}))
        return {QStringLiteral("主ブレーキ (前々軸)"),
                k == 2   ? twoWheel(BrFrontSum)
                : k == 1 ? trailer(BrFrontDiff)
                         : ordinary(BrFrontSum, BrFrontDiff, QStringLiteral("社内基準  ：和 "))};
    if (in_({5, 6, 8, 9, 66}))
        return {QStringLiteral("主ブレーキ (前後軸)"),
                k == 1 ? trailer(BrFrontDiff) : ordinary(BrFrontSum, BrFrontDiff, plainOwn)};
    if (in_({10, 11, 13, 14, 15}))
        return {QStringLiteral("主ブレーキ (後前軸)"),
                k == 1 ? trailer(BrRearDiff) : ordinary(BrRearSum, BrRearDiff, plainOwn)};
    if (in_({16, 17, 19, 20, 21}))
        return {QStringLiteral("主ブレーキ (後々軸)"), k == 2   ? twoWheel(BrRearSum)
                                                       : k == 1 ? trailer(BrRearDiff)
                                                                : ordinary(BrRearSum, BrRearDiff, plainOwn)};
    // bodyKind 1 has no total criteria here: the body stays empty and the title stands alone above
    // it.
    if (in_({22, 25}))
        return {QStringLiteral("主ブレーキ (総和)"), k == 1 ? QString() : lines([&](int c) {
                    return (c == 0 ? kSafety : kOwn) + F(c, BrSum) + u + QStringLiteral("以上    ") +
                           QStringLiteral("(湿潤時) ") + F(c, BrSumWet) + u + QStringLiteral("以上");
                })};
    // The caller's index list leaves four values at this point: 23 and 26 are the parking brake,
    // 70 and 71 the separate brake. An index added to that list without a branch above would be
    // shown as separate brake.
    const int row = in_({23, 26}) ? BrParking : BrSeparate;
    return {row == BrParking ? QStringLiteral("駐車ブレーキ (総和)") : QStringLiteral("分離ブレーキ (総和)"),
            lines([&](int c) { return (c == 0 ? kSafety : kOwn) + F(c, row) + u + QStringLiteral("以上"); })};
}

// The limits depend on the beam mode, the lamp side and the number in label 27 (right) or 28
// (left), so the text can change when that label does.
Text aim(const ResultView& v, int index, const StdTextInput& in, const QString& nf,
         const settings::MesIniSettings& mes)
{
    const bool right = index == 29 || index == 32;
    // A blank or non-numeric label counts as 0. The main-beam downward limit is then printed as 0,
    // and a dipped beam with cut line takes the rows for 100 or less.
    const double h = Caption_Lenient(v.cap(right ? 27 : 28));
    const uint32_t beam = in.beamMode;
    const bool main = Beam_IsMain(beam);
    Text t;
    t.title = main ? QStringLiteral("走行灯 光軸") : QStringLiteral("すれ違い灯 光軸");
    if (in.model.・前照灯数 < 2)
        t.title += right ? QStringLiteral(" (右灯)") : QStringLiteral(" (左灯)");
    if (!main)
        t.title +=
            beam == BeamDippedCut ? QStringLiteral(" (カットライン有)") : QStringLiteral(" (カットライン無)");
    const auto& s = mes.HeadlightStd;
    const QString within = QStringLiteral("㎝以内");
    const QString gap = QStringLiteral("㎝以内   ");
    t.body = lines([&](int c) {
        const auto& r = s[size_t(c)];
        QString line = c == 0 ? kSafety : kOwn;
        if (main) {
            // bodyKind 2 has its own rightward row for both sides; otherwise the right lamp uses
            // row 7 and the left lamp row 6.
            const int rightRow = in.bodyKind == 2 ? 22 : right ? 7 : 6;
            // The downward limit scales with the label's number: at 80, a table value of 20 gives
            // 80 / 100 * 20 = 16.
            return line + QStringLiteral("上向 ") + f(r[23], nf) + gap + QStringLiteral("下向 ") +
                   f(h / 100 * r[4], nf) + gap + QStringLiteral("左向 ") + f(r[5], nf) + gap +
                   QStringLiteral("右向 ") + f(r[size_t(rightRow)], nf) + within;
        }
        int upper, leftRow;
        if (beam == BeamDippedCut) {
            // Exactly 100 still belongs to the lower group, rows 9 and 10; anything above uses
            // rows 11 and 12.
            upper = h <= 100 ? 9 : 11;
            leftRow = 13;
        } else {
            upper = 17;
            leftRow = 19;
        }
        return line + QStringLiteral("下向 ") + f(std::abs(r[size_t(upper)]), nf) + QStringLiteral("～") +
               f(r[size_t(upper + 1)], nf) + gap + QStringLiteral("左向 ") + f(r[size_t(leftRow)], nf) + gap +
               QStringLiteral("右向 ") + f(r[size_t(leftRow + (right ? 2 : 1))], nf) + within;
    });
    return t;
}

// The tests run from the most specific case down. A dipped beam is settled before body kind and
// lamp count are looked at, and bodyKind 2 uses row 0 whatever its lamp count, which alters the
// title alone.
Text intensity(const StdTextInput& in, const QString& nf, const settings::MesIniSettings& mes)
{
    // The extra places go in front of the label's format, so "##0" becomes "####0".
    const QString fmt = QStringLiteral("##") + nf;
    const auto& s = mes.HeadlightStd;
    auto simple = [&](int row) {
        return (kSafety + f(s[0][size_t(row)], fmt) + QStringLiteral("cd以上")) + kCrLf +
               (kOwn + f(s[1][size_t(row)], fmt) + QStringLiteral("cd以上   "));
    };
    const int lamps = in.model.・前照灯数;
    if (in.beamMode == BeamDippedCut)
        return {QStringLiteral("すれ違い灯 光度 (カットライン有)"), simple(8)};
    if (in.beamMode == BeamDippedNoCut)
        return {QStringLiteral("すれ違い灯 光度 (カットライン無)"), simple(16)};
    if (in.bodyKind == 2)
        return {lamps == 0   ? QStringLiteral("走行灯 光度 (2灯式)")
                : lamps == 2 ? QStringLiteral("走行灯 光度 (1灯式)")
                             : QStringLiteral("走行灯 光度"),
                simple(0)};
    if (lamps == 0)
        return {QStringLiteral("走行灯 光度 (2灯式)"), simple(0)};
    // Any lamp count other than 0 arrives here. Row 1 is the main lamp, row 2 the sub lamp, and
    // row 3 the combined value quoted for when the main lamp falls short.
    return {QStringLiteral("走行灯 光度 (4灯式)"), lines([&](int c) {
                const auto& r = s[size_t(c)];
                return (c == 0 ? kSafety : kOwn) + QStringLiteral("主灯 ") + f(r[1], fmt) +
                       QStringLiteral("cd以上") + QStringLiteral(" (不足時は副灯との合計") + f(r[3], fmt) +
                       QStringLiteral("cd以上)   ") + QStringLiteral("副灯 ") + f(r[2], fmt) +
                       QStringLiteral("cd以上");
            })};
}

Text sideSlip(const StdTextInput& in, const QString& nf, const settings::MesIniSettings& mes)
{
    const CarModelRec& m = in.model;
    Text t{QStringLiteral("サイドスリップ"), {}};
    // Two-axle steering takes precedence: the four-wheel-steering note is added when ・軸操舵 is 0, so
    // a title never carries both.
    if (m.・軸操舵 == 1)
        t.title += QStringLiteral(" (前2軸　上段=前々軸　下段=前後軸)");
    else if (m.・軸操舵 == 0 && m.四輪操舵 == 1)
        t.title += QStringLiteral(" (4WS車　上段=前軸　下段=後軸)");
    const QString lead[2] = {QStringLiteral("保安基準 ："), QStringLiteral("社内基準 ：")};
    // Type 0 uses one settings value for both directions: 5 reads as IN 5 to OUT 5. Other types
    // take two limits, each with its own direction flag, from the model record.
    if (m.SST判定種別 == 0) {
        t.body = lines([&](int c) {
            const QString v = f(mes.SideSlipStd[size_t(c)], nf);
            return lead[c] + QStringLiteral(" IN ") + v + QStringLiteral("～") + QStringLiteral("OUT ") + v +
                   QStringLiteral("㎜/m以内");
        });
        return t;
    }
    // Each direction text is four characters wide, so both lines keep their alignment when a flag
    // is 0 and no direction is printed.
    auto d = [](int flag) {
        return flag == 1   ? QStringLiteral(" IN ")
               : flag == 0 ? QStringLiteral("    ")
                           : QStringLiteral("OUT ");
    };
    t.body = lead[0] + d(m.SSTフラグ1_保安) + f(m.SST基準値1_保安, nf) + QStringLiteral("～") +
             d(m.SSTフラグ2_保安) + f(m.SST基準値2_保安, nf) + QStringLiteral("㎜/m以内") + kCrLf + lead[1] +
             d(m.SSTフラグ1_社内) + f(m.SST基準値1_社内, nf) + QStringLiteral("～") + d(m.SSTフラグ2_社内) +
             f(m.SST基準値2_社内, nf) + QStringLiteral("㎜/m以内");
    return t;
}

// The noise limit of the vehicle's period and class, or nothing when either is outside the table.
std::optional<int> noiseLimit(const StdTextInput& in, int kind, const settings::MesIniSettings& mes)
{
    // Classes count from 1 and table rows from 0, so class 14 reads row 13. kind is not checked: 0
    // is steady running, 1 proximity exhaust, 2 other exhaust noise.
    if (in.noisePeriod < 0 || in.noisePeriod > 9 || in.noiseClass < 1 || in.noiseClass > 14)
        return std::nullopt;
    return mes.NoiseLimit[size_t(in.noisePeriod)][size_t(in.noiseClass - 1)][size_t(kind)];
}

const QString kNoClass = QStringLiteral("合否基準識別不能！測定キー入力を実行して下さい！");

Text noise(int index, const StdTextInput& in, const QString& nf, const settings::MesIniSettings& mes)
{
    const CarModelRec& m = in.model;
    if (index == 51) {
        // The body starts as the "cannot identify" message and is replaced once a class is known.
        // Class 0 therefore shows that message, while a period or class outside the table gives
        // the hint.
        Text t{QStringLiteral("定常走行騒音"), kNoClass};
        if (in.noiseClass != 0) {
            const auto limit = noiseLimit(in, 0, mes);
            if (!limit)
                return {{}, {}, true};
            t.body = f(*limit, nf) + QStringLiteral("dB以下");
        }
        return t;
    }
    const int key = in.kensa.測定キー;
    // Both bits must be set: a key with 0x30 selects proximity noise, one with just 0x10 does not.
    const bool proximity = (key & 0x10) != 0 && (key & 0x20) != 0;
    Text t{proximity ? QStringLiteral("近接排気騒音") : QStringLiteral("排気騒音"), kNoClass};
    // Tested before the class, because this limit comes from the model record and applies even
    // while the class is still 0.
    if (vb::Trim(m.騒音規制年度) == QStringLiteral("相対値規制")) {
        t.body = f(m.近接排気騒音基準値, QStringLiteral("##0")) + QStringLiteral("dB以下");
    } else if (in.noiseClass != 0) {
        const auto limit = noiseLimit(in, proximity ? 1 : 2, mes);
        if (!limit)
            return {{}, {}, true};
        t.body = f(*limit, nf) + QStringLiteral("dB以下");
    }
    return t;
}

Text exhaust(const StdTextInput& in, const ResultItems& items, const QString& nf,
             const settings::MesIniSettings& mes)
{
    const int c = in.model.・エンジン;
    const int i = in.exhaustStdIndex;
    const bool co = c <= 2 || (c >= 5 && c <= 7);
    const bool smoke = c == 3 || c == 4 || c == 8 || (c >= 10 && c <= 12);
    // A kind in neither group, such as 9, yields an empty text without the hint flag.
    if (!co && !smoke)
        return {};
    // Opacity has its own column index, オパシ車種, so it is handled before the exhaustStdIndex check
    // below; a row of -1 does not block it.
    if (in.kensa.オパシ計測 == 1 && smoke) {
        const int k = in.model.オパシ車種;
        if (k > 5)
            return {{}, {}, true};
        const auto& o = mes.OpacityStd;
        return {QStringLiteral("光粒子物質"), lines([&](int col) {
                    return (col == 0 ? QStringLiteral("保安基準　スクリーニング値 ： ")
                                     : QStringLiteral("社内基準　スクリーニング値 ： ")) +
                           f(o[size_t(col)][0][size_t(k)], nf) + QStringLiteral("m-1以下   ") +
                           QStringLiteral("閾値 ： ") + f(o[size_t(col)][1][size_t(k)], nf) +
                           QStringLiteral("m-1以下");
                })};
    }
    if (i < 0 || i > 5)
        return {{}, {}, true};
    if (co)
        return {QStringLiteral("排気ガス (CO/HC)"), lines([&](int col) {
                    // CO and HC share a line, so each takes the format of its own label, 54 or 56,
                    // not that of the hovered one.
                    return (col == 0 ? kSafety : kOwn) + QStringLiteral("CO ") +
                           f(mes.CoStd[size_t(col)][size_t(i)], items[54].NumFormat) +
                           QStringLiteral("％以下   ") + QStringLiteral("HC ") +
                           f(mes.HcStd[size_t(col)][size_t(i)], items[56].NumFormat) +
                           QStringLiteral("ppm以下");
                })};
    return {QStringLiteral("排気ガス (黒煙 3回の平均)"), lines([&](int col) {
                return (col == 0 ? kSafety : kOwn) + f(mes.SmokeStd[size_t(col)][size_t(i)], nf) +
                       QStringLiteral("％以下   ");
            })};
}

// Three-part format for positive, negative and zero: with "0.0", 2.5 gives "+2.5" and -2.5 gives
// "-2.5". The zero part is fixed at "0.0" whatever nf is.
QString speedSigned(const QString& nf)
{
    return QStringLiteral("+") + nf + QStringLiteral(";-") + nf + QStringLiteral(";0.0");
}
} // namespace

std::optional<QString> Result_StdText(const ResultView& v, int index, const StdTextInput& in,
                                      const ResultItems& items, const QString& hint,
                                      const settings::MesIniSettings& mes)
{
    // The range check must come first, since both the caption and the 72-entry item table are read
    // by index.
    if (index < 0 || index > 71 || vb::Trim(v.cap(index)).isEmpty())
        return std::nullopt;
    const QString nf = items[size_t(index)].NumFormat;
    const auto& key = mes.ManualMeasStd;
    // Starts as a hint, so an index that matches no branch below ends as one.
    Text t{{}, {}, true};
    auto is = [&](std::initializer_list<int> set) {
        return std::find(set.begin(), set.end(), index) != set.end();
    };
    if (is({0,  1,  3,  4,  65, 5,  6,  8,  9,  66, 10, 11, 13,
            14, 15, 16, 17, 19, 20, 21, 22, 25, 23, 26, 70, 71})) {
        t = brake(index, in, mes);
    } else if (is({29, 30, 32, 34})) {
        t = aim(v, index, in, nf, mes);
    } else if (is({35, 36, 37, 38})) {
        t = intensity(in, nf, mes);
    } else if (index == 39) {
        t = {QStringLiteral("補助前照灯の光度"),
             f(key[0] * 100.0, QStringLiteral("##") + nf) + QStringLiteral("cd以下")};
    } else if (index == 41) {
        // Each judgement type owns a pair of columns, lower then upper actual speed: 0 and 1 for
        // type 0, 2 and 3 for the others.
        const size_t lo = in.vehicle.速度判定種別 == 0 ? 0 : 2;
        const QString s = speedSigned(nf);
        t = {QStringLiteral("スピードメーター (40㎞/h指示時)"), lines([&](int c) {
                 const double L = mes.SpeedoStd[size_t(c)][lo], M = mes.SpeedoStd[size_t(c)][lo + 1];
                 // The error is the indicated 40 minus the actual speed, so the upper speed gives
                 // the lower error: 30 and 42 print as errors -2 to +10.
                 return (c == 0 ? kSafety : kOwn) + QStringLiteral("誤差 ") + f(40 - M, s) +
                        QStringLiteral("～") + f(40 - L, s) + QStringLiteral("㎞/h   ") +
                        QStringLiteral("実速度 ") + f(L, nf) + QStringLiteral("～") + f(M, nf) +
                        QStringLiteral("㎞/h");
             })};
    } else if (index == 42) {
        const double n = key[1];
        t = {QStringLiteral("スピードメーター指示針の振れ (40㎞/h指示時)"),
             QStringLiteral("±") + f(n, nf) + QStringLiteral("㎞/h以下   ") + QStringLiteral("実速度 ") +
                 f(40 - n, nf) + QStringLiteral("～") + f(n + 40, nf) + QStringLiteral("㎞/h")};
    } else if (index == 44) {
        const double plus = key[2], minus = key[3];
        const QString s = speedSigned(nf);
        // A positive error means the vehicle is slower than indicated, so the two limits swap
        // sides: plus 3 and minus 2 give errors -2 to +3 and actual speeds 37 to 42.
        t = {QStringLiteral("速度表示灯の誤差 (40㎞/h指示時)"),
             QStringLiteral("誤差 ") + f(-minus, s) + QStringLiteral("～") + f(plus, s) +
                 QStringLiteral("㎞/h   ") + QStringLiteral("実速度 ") + f(40 - plus, nf) +
                 QStringLiteral("～") + f(minus + 40, nf) + QStringLiteral("㎞/h")};
    } else if (is({47, 62, 64})) {
        t = sideSlip(in, nf, mes);
    } else if (index == 49) {
        // The upper limit is stored before the lower one in each pair, hence key 5 before 4 and 7
        // before 6.
        t = {QStringLiteral("警音器の音量"),
             QStringLiteral("A特性： ") + f(key[5], nf) + QStringLiteral("以上 ～") + f(key[4], nf) +
                 QStringLiteral("dB以下") + kCrLf + QStringLiteral("C特性： ") + f(key[7], nf) +
                 QStringLiteral("以上 ～") + f(key[6], nf) + QStringLiteral("dB以下")};
    } else if (index == 51 || index == 53) {
        t = noise(index, in, nf, mes);
    } else if (is({54, 56, 58, 67, 68, 69})) {
        t = exhaust(in, items, nf, mes);
    }
    if (t.hint)
        return hint;
    return t.title.isEmpty() ? t.body : t.title + kCrLf + t.body;
}

} // namespace lm::measure
