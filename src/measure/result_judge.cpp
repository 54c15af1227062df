#include "measure/result_judge.h"

#include <cfloat>

#include "measure/result_brake.h"
#include "measure/result_sections.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace lm::measure
{

const std::array<int, 26> kUnitLabelOf = {0,  1,  65, 3,  4,  5,  6,  66, 8,  9,  10, 11, 13,
                                          14, 15, 16, 17, 19, 20, 21, 22, 23, 25, 26, 70, 71};

int32_t MeasureKey_Word(int32_t stored)
{
    return int32_t(int16_t(uint16_t(uint32_t(stored) & 0xFFFFu)));
}

namespace
{
const QString kStars = QStringLiteral("****");

struct Ctx {
    ResultView& v;
    ResultItems& items;
    const JudgeRecords& in;
    JudgeOutputs& out;
    const settings::MesIniSettings& mes;
    const ResultOptions& opt;
    JudgeColours c;
    std::array<bool, 7> measured{};
    bool trailer = false;

    QString fmt(double value, int label) const { return vb::Format(value, items[size_t(label)].NumFormat); }
    void put(int label, double value) { v.cap(label) = fmt(value, label); }
    void star(int label) { v.set(label, kStars, ColBlack); }
};

int judgedAxleWeight(const CarModelRec& m, int axle)
{
    const int16_t w[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    return w[axle];
}

void twoWheelArrangement(Ctx& x)
{
    ResultView& v = x.v;
    for (int i : {3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 23, 26, 37, 38, 44, 46, 47, 57, 58})
        v.Label1[size_t(i)].visible = false;
    for (int i = 61; i <= 71; ++i)
        v.Label1[size_t(i)].visible = false;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 21, 22, 24, 25})
        v.Label3[size_t(i)].visible = false;
    auto place = [&](ResultLabel& l, int left, int top) {
        if (left >= 0)
            l.left = left;
        l.top = top;
    };
    const bool front = x.mes.TwoWheelRoller != 0;
    v.Label1[0].visible = v.Label1[16].visible = front;
    v.Label1[1].visible = v.Label1[17].visible = !front;
    if (front) {
        place(v.Label1[0], 2510, 1755);
        place(v.Label1[16], 2510, 3555);
    } else {
        place(v.Label1[1], 2510, 1755);
        v.Label1[17].left = 2510;
    }
    const int moves[][3] = {{2, 5210, 1755},  {18, 5210, 2655}, {19, 5210, 3555},
                            {22, 2510, 4455}, {24, 5210, 4005}, {25, 5210, 4455},
                            {65, 5210, 855},  {56, -1, 4410},   {45, -1, 3435}};
    for (const auto& m : moves)
        place(v.Label1[size_t(m[0])], m[1], m[2]);
    place(v.Label3[0], 2970, 1800);
    place(v.Label3[2], 5565, 900);
    place(v.Label3[15], 2970, 3600);
    place(v.Label3[20], 2970, 4500);
}

void brakes(Ctx& x)
{
    const KensaRec& k = x.in.kensa;
    const CarModelRec& m = x.in.model;
    const int st = x.in.stage;
    ResultView& v = x.v;
    const int unit = k.ブレーキ単位;
    const double scale = unit == 1 ? 10 : 1;
    const BrakeSectionInput bin{Brake_RatioFormat(unit, x.mes), x.in.bodyKind, unit, k.BT総和判定種別};
    const int frontAdd = x.trailer || m.軸重不明[0] == 1 ? 0 : 55;
    const int vehicleAdd = x.trailer ? 0 : 55;
    const bool mainMeasured = x.measured[VgMainBrake];

    std::array<bool, 4> axleLocked{};
    bool noLock = true;
    for (int i = 0; i < 8; ++i) {
        if (k.ブレーキロック[size_t(i)] == 1) {
            v.cap(72 + i) = QStringLiteral("ロック");
            axleLocked[size_t(i / 2)] = true;
            noLock = false;
        }
    }
    if (k.ブレーキロック[8] == 1)
        v.cap(80) = QStringLiteral("ロック");
    if (k.ブレーキロック[9] == 1)
        v.cap(81) = QStringLiteral("ロック");

    for (int i : {3, 8, 14, 20})
        v.fore(i) = x.mes.BrakeDiffDisplay == 0 ? x.c.note : ColBlack;
    for (int i = 0; i < 26; ++i) {
        const bool ratio = QList<int>{2, 4, 7, 9, 12, 14, 17, 19, 22, 23, 25}.contains(i);
        v.Label3[size_t(i)].caption = unit != 0 ? (ratio ? QStringLiteral("N/㎏") : QStringLiteral("N"))
                                                : (ratio ? QStringLiteral("％") : QStringLiteral("kg"));
    }
    struct Axle {
        int weight, right, left, diff, firstStar, lastStar;
    };
    const Axle axles[4] = {
        {2, 0, 1, 3, 0, 4}, {7, 5, 6, 8, 5, 9}, {12, 10, 11, 14, 10, 15}, {18, 16, 17, 20, 16, 21}};
    for (int a = 0; a < 4; ++a) {
        const Axle& ax = axles[a];
        const int w = judgedAxleWeight(m, a);
        if (m.軸重不明[size_t(a)] == 1 || w > 0) {
            if (w < 1)
                v.cap(ax.weight) = QStringLiteral("？");
            else if (!AxleWeight_Known(w))
                v.cap(ax.weight).clear(); // the master holds no weight for the axle
            else
                // The driver's 55 kg goes onto a front weight the master holds, not onto its "unknown".
                x.put(ax.weight, w + (a == 0 && AxleWeight_Known(w) ? frontAdd : 0));
            if (mainMeasured) {
                const double right = k.BT右[size_t(st)][size_t(a)], left = k.BT左[size_t(st)][size_t(a)];
                x.put(ax.right, right * scale);
                x.put(ax.left, left * scale);
                const double diff =
                    x.mes.BrakeDiffDisplay != 0 ? std::abs(right - left) : k.BT差[size_t(st)][size_t(a)];
                x.put(ax.diff, diff * scale);
                if (AxleWeight_Known(w))
                    Result_BrakeAxle(v, a + 1, bin, x.out.verdicts.MainBrakeVerdicts, axleLocked[size_t(a)],
                                     x.mes, x.opt);
            }
        } else if (!(x.in.bodyKind == 2 && (a == 1 || a == 2))) {
            for (int i = ax.firstStar; i <= ax.lastStar; ++i)
                x.star(i);
            // A front axle's sum ratio stands apart from its row (labels 65, 66): it reads as its row.
            if (a < 2)
                x.star(65 + a);
        }
    }
    // A vehicle weight the master does not hold shows empty, and the total is then not judged.
    if (CarModel_ValueKnown(m.車両重量, kVehicleWeightUnknown))
        x.put(24, m.車両重量 + vehicleAdd);
    if (mainMeasured)
        Result_BrakeTotal(v, bin, x.out.verdicts.MainBrakeVerdicts, noLock, x.mes, x.opt);

    if (x.measured[VgParkingBrake]) {
        if (x.trailer && x.opt.PrtTrailerParking == 1) {
            x.star(23);
            x.star(26);
        } else {
            x.put(23, k.BT駐車[size_t(st)] * scale);
            Result_BrakeParking(v, bin, x.out.verdicts.ParkingBrakeVerdicts, k.ブレーキロック[8] == 1, x.mes,
                                x.opt);
        }
    } else if (m.・駐車位置 == 9) {
        x.star(23);
    }

    if (x.trailer) {
        if (m.前前軸重 > 0)
            v.Label1[65].visible = v.Label3[2].visible = true;
        if (m.前後軸重 > 0)
            v.Label1[66].visible = v.Label3[7].visible = true;
        if (m.・分離 == 9) {
            x.star(70);
            x.star(71);
        } else if (x.measured[VgSeparateBrake]) {
            v.set(70, x.fmt(k.BT分離[size_t(st)] * scale, 70), x.c.note);
            Result_BrakeSeparate(v, bin, x.out.verdicts.SeparateBrakeVerdicts, k.ブレーキロック[9] == 1,
                                 x.mes, x.opt);
        }
    }
}

void headlight(Ctx& x)
{
    const KensaRec& k = x.in.kensa;
    const CarModelRec& m = x.in.model;
    const ResultOptions& o = x.opt;
    const int st = x.in.stage;
    ResultView& v = x.v;
    if (x.trailer || !x.measured[VgHeadlamp]) {
        if (m.・前照灯数 == 9) {
            for (int i : {27, 28, 29, 30, 32, 34, 35, 36, 37, 38})
                x.star(i);
            v.Label2[1].caption = QStringLiteral("計測できません！");
        } else {
            v.Label2[1].caption = QStringLiteral("計測していません！");
        }
        return;
    }
    const uint32_t beam = uint32_t(k.判定[size_t(st)]) & 0xC0000000u;
    x.out.beamMode = beam;
    const bool main = Beam_IsMain(beam);
    const int lamps = m.・前照灯数;
    const bool single = lamps == 2;
    const bool showRight = !single || x.mes.TwoWheelSingleLamp != 0;
    const bool showLeft = !single || x.mes.TwoWheelSingleLamp == 0;
    const float hR = k.右灯高さ > 0 ? k.右灯高さ : m.右灯高さ;
    const float hL = k.左灯高さ > 0 ? k.左灯高さ : m.左灯高さ;
    const auto& I = k.HLT光度[size_t(st)]; // right sub, right main, left main, left sub
    const auto& H = k.HLT左右[size_t(st)];
    const auto& V = k.HLT上下[size_t(st)];
    auto lamp = [&](bool shown, int height, float h, int vert, int vertDir, double vv, int horiz,
                    int horizDir, double hv) {
        if (!shown) {
            x.star(height);
            x.star(vert);
            x.star(horiz);
            return;
        }
        x.put(height, h);
        x.put(vert, std::abs(vv));
        Caption_UpDown(vv, v.Label1[size_t(vertDir)]);
        x.put(horiz, std::abs(hv));
        Caption_LeftRight(hv, v.Label1[size_t(horizDir)]);
    };
    lamp(showRight, 27, hR, 29, 59, V[1], 32, 31, H[1]);
    lamp(showLeft, 28, hL, 30, 60, V[2], 34, 33, H[2]);

    auto mark = [&](int label, const QString& text, bool black = true) {
        v.cap(label) = text;
        if (black)
            v.fore(label) = ColBlack;
    };
    if (single) {
        const int mainLabel = showRight ? 35 : 36, subLabel = showRight ? 37 : 38;
        const int value = showRight ? I[1] : I[2];
        for (int i : {35, 36, 37, 38})
            x.star(i);
        if (main) {
            x.put(mainLabel, value);
        } else {
            mark(mainLabel, o.PrtDippedMainText);
            x.put(subLabel, value);
        }
    } else if (lamps == 0 || lamps == 1) {
        if (main) {
            x.put(35, I[1]);
            x.put(36, I[2]);
            if (lamps == 1) {
                const float limit = float(x.mes.HeadlightStd[0][1]);
                auto subValue = [&](int label, int mainLabel, int stored) {
                    if (o.PrtRunLamp4 == 1 && !(100 * Caption_Lenient(v.cap(mainLabel)) < limit))
                        mark(label, o.PrtRunSubText4);
                    else
                        x.put(label, I[size_t(stored)]);
                };
                subValue(37, 35, 0);
                subValue(38, 36, 3);
            } else if (o.PrtRunLamp2 == 1) {
                mark(37, QStringLiteral("／"));
                mark(38, QStringLiteral("／"));
            } else {
                x.star(37);
                x.star(38);
            }
        } else {
            bool written = true;
            if (o.PrtDippedMainChubu == 1) {
                if (lamps == 0) {
                    mark(35, QStringLiteral("／"));
                    mark(36, QStringLiteral("／"));
                } else {
                    mark(35, o.PrtDippedMainText4, false);
                    mark(36, o.PrtDippedMainText4, false);
                }
            } else if (o.PrtDippedMain == 1) {
                mark(35, o.PrtDippedMainText);
                mark(36, o.PrtDippedMainText);
            } else {
                written = false;
            }
            if (written) {
                x.put(37, I[1]);
                x.put(38, I[2]);
            }
        }
    }
    Verdicts& vd = x.out.verdicts;
    Result_HeadlightMode(v, vd.HeadlightVerdicts, k, m, beam, x.mes, x.opt);
    Result_HeadlightHorizontal(v, vd.HeadlightVerdicts, beam, x.in.bodyKind, x.mes, x.opt);
    Result_HeadlightCandela(v, vd.HeadlightVerdicts, m, beam, k, st, x.mes, x.opt);
}

void speedoAndSideSlip(Ctx& x)
{
    const KensaRec& k = x.in.kensa;
    const CarModelRec& m = x.in.model;
    const int st = x.in.stage;
    if (!x.trailer && x.measured[VgSpeedometer]) {
        Caption_PlusMinus(k.SMT[size_t(st)], x.v, 40, x.items[41].NumFormat);
        Result_Speedometer(x.v, x.out.verdicts.SpeedometerVerdicts, x.in.vehicle, x.mes, x.opt);
    } else if (m.・速度検出 == 9) {
        x.star(41);
    }
    if (!x.trailer && x.measured[VgSideSlip]) {
        if (m.・軸操舵 != 0 || m.四輪操舵 != 0) {
            Caption_InOut(k.SST[size_t(st)][0], x.v, 61, x.items[62].NumFormat);
            Caption_InOut(k.SST[size_t(st)][1], x.v, 63, x.items[64].NumFormat);
        } else {
            Caption_InOut(k.SST[size_t(st)][0], x.v, 46, x.items[47].NumFormat);
        }
        Result_SideSlip(x.v, x.out.verdicts.SideSlipVerdicts, m, x.mes, x.opt);
    } else if (m.・軸操舵 == 9) {
        x.star(47);
    }
}

void judgeExhaust(Ctx& x, int32_t key)
{
    const KensaRec& k = x.in.kensa;
    const CarModelRec& m = x.in.model;
    const ResultOptions& o = x.opt;
    const int st = x.in.stage;
    ResultView& v = x.v;
    if (m.排気量kw != 0 || x.trailer) {
        for (int i : {54, 56, 58, 67, 68, 69})
            x.star(i);
        return;
    }
    int& index = x.out.exhaustStdIndex;
    const bool measured = x.measured[VgExhaust];
    Exhaust_StandardTitles(v, m, index, measured);
    const int c = m.・エンジン;
    const bool co = c <= 2 || (c >= 5 && c <= 7);
    const bool smoke = c == 3 || c == 4 || c == 8 || (c >= 10 && c <= 12);
    const int smokeKey = (key >> 10) & 3;
    VerdictPair& ex = x.out.verdicts.ExhaustVerdicts;
    const QString visualWord = QStringLiteral("視認 (") + o.PrtDieselVisualText + u')';
    if (co) {
        if (measured) {
            x.put(54, k.CO[size_t(st)]);
            x.put(56, k.HC[size_t(st)]);
            Result_ExhaustCO(v, ex, index, x.mes, o);
            Result_ExhaustHC(v, ex, index, x.mes, o);
        }
        for (int i : {58, 67, 68, 69})
            x.star(i);
        return;
    }
    if (!smoke)
        return;
    const int tester = x.mes.SmokeTester;
    if (k.オパシ計測 == 1) {
        if ((tester == 2 || tester == 3) && measured) {
            v.cap(57) = k.オパシ視認[size_t(st)] == 1 ? visualWord : QStringLiteral("テスタ");
        } else if (smokeKey == 1) {
            v.cap(57) = QStringLiteral("視認");
            v.set(58, o.PrtDieselVisualText, x.c.pass);
        } else if (smokeKey == 2) {
            v.cap(57) = QStringLiteral("テスタ");
        }
        if (v.cap(57) == QStringLiteral("テスタ") ||
            (v.cap(57) == visualWord && k.オパシ視認[size_t(st)] == 1)) {
            // A stored reading is shown as the Single it stands for; a text no Single holds shows nothing.
            auto reading = [&](int label, const QString& text) {
                if (const std::optional<double> v = vb::NumberIn(text, -FLT_MAX, FLT_MAX))
                    x.put(label, double(float(*v)));
            };
            reading(58, k.オパシ平均[size_t(st)]);
            reading(67, k.オパシ1回目[size_t(st)]);
            reading(68, k.オパシ2回目[size_t(st)]);
            reading(69, k.オパシ3回目[size_t(st)]);
            Result_Smoke3(v, ex, m.オパシ車種, x.items, x.mes, o);
        }
    } else {
        bool values = false;
        if ((tester == 1 || tester == 3) && measured) {
            v.cap(57) = QStringLiteral("テスタ");
            x.put(58, k.黒煙値[size_t(st)]);
            for (int i = 0; i < 3; ++i)
                x.put(67 + i, k.DS[size_t(st)][size_t(i)]);
            values = true;
        } else if (smokeKey == 1) {
            v.cap(57) = QStringLiteral("視認");
            v.set(58, o.PrtDieselVisualText, index == -1 ? ColBlack : x.c.pass);
        } else if (smokeKey == 2) {
            v.cap(57) = QStringLiteral("テスタ");
            x.put(58, k.黒煙濃度);
            x.put(67, k.黒煙1回目);
            x.put(68, k.黒煙2回目);
            x.put(69, k.黒煙3回目);
            values = true;
        }
        if (values && index >= 0 && index <= 5)
            Result_Smoke(v, ex, index, x.mes, o);
    }
    x.star(54);
    x.star(56);
}

void measuringKeys(Ctx& x, int32_t key)
{
    const KensaRec& k = x.in.kensa;
    const CarModelRec& m = x.in.model;
    ResultView& v = x.v;
    auto field = [&](int item) { return (key >> (2 * item)) & 3; };
    auto coloured = [&](int item) { return ((k.合否 >> (2 * item)) & 3) == 1 ? x.c.pass : x.c.fail; };
    auto valueSet = [&](int label, const QString& text, int item) { v.set(label, text, coloured(item)); };

    // Auxiliary headlamp (item 0).
    if (x.trailer)
        x.star(39);
    else if (field(0) == 1)
        v.set(39, QStringLiteral("無し"), ColBlack);
    else if (field(0) == 2)
        v.set(39, QStringLiteral("良好"), x.c.pass);
    else if (field(0) == 3)
        valueSet(39, x.fmt(k.補助前照灯, 39), 0);
    // Needle swing (item 1).
    if (x.trailer || x.opt.PrtNeedleSlash != 0)
        x.star(42);
    else if (field(1) == 1)
        v.set(42, QStringLiteral("± 0.0"), x.c.pass);
    else if (field(1) == 2)
        v.set(42, QStringLiteral("デジタル"), x.c.pass);
    else if (field(1) == 3)
        valueSet(42, QStringLiteral("± ") + x.fmt(k.指示針, 42), 1);
    // Speed lamp (item 6).
    if (x.trailer) {
        x.star(44);
    } else if (field(6) == 1) {
        v.set(44, QStringLiteral("無し"), ColBlack);
    } else if (field(6) == 2) {
        Caption_PlusMinus(k.SMT表示灯[size_t(x.in.stage)], v, 43, x.items[44].NumFormat);
        v.fore(43) = v.fore(44) = coloured(6);
    }
    // Tyre run-out (item 7), read from the sign-extended word.
    const uint32_t tyre = uint32_t(key) & 0xFFFFC000u;
    if (tyre == 0xFFFF8000u)
        v.set(45, QStringLiteral("否"), x.c.fail);
    else if (tyre == 0x4000u)
        v.set(45, QStringLiteral("良"), x.c.pass);
    // Horn (item 3).
    if (x.trailer) {
        x.star(49);
    } else if (field(3) == 1) {
        v.cap(48) = QStringLiteral("聴感");
        v.set(49, QStringLiteral("良好"), x.c.pass);
    } else if (field(3) >= 2) {
        v.cap(48) = QStringLiteral("テスタ");
        valueSet(49, x.fmt(k.警音器, 49), 3);
    }
    // Running noise (item 4): a trailer's value has no standard and stays black.
    if (field(4) == 1) {
        v.cap(50) = QStringLiteral("聴感");
        v.set(51, QStringLiteral("良好"), x.c.pass);
    } else if (field(4) == 2) {
        v.cap(50) = QStringLiteral("テスタ");
        v.set(51, x.fmt(k.定常騒音, 51), x.trailer ? ColBlack : coloured(4));
    } else if (field(4) == 3) {
        x.star(51);
    }
    // Exhaust noise (item 2).
    if (x.trailer || m.排気量kw != 0 || field(2) == 0) {
        x.star(53);
    } else if (field(2) == 1) {
        v.cap(52) = QStringLiteral("聴感");
        v.set(53, QStringLiteral("良好"), x.c.pass);
    } else {
        v.cap(52) = QStringLiteral("テスタ");
        const QString f = vb::Trim(m.騒音規制年度) == QStringLiteral("相対値規制") ? QStringLiteral("##0")
                                                                                   : x.items[53].NumFormat;
        valueSet(53, vb::Format(double(k.排気騒音), f), 2);
    }
}
} // namespace

void Result_Judge(ResultView& v, ResultItems& items, const JudgeRecords& in, JudgeOutputs& out,
                  const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    Ctx x{v, items, in, out, mes, opt, Judge_Colours(opt, mes)};
    x.trailer = in.bodyKind == 1;
    for (int i = 0; i <= 81; ++i)
        v.cap(i).clear();
    const uint32_t word = uint32_t(in.kensa.判定[size_t(in.stage)]);
    for (int g = 0; g < 7; ++g) {
        const uint32_t f = (word >> (2 * g)) & 3u;
        x.measured[size_t(g)] = in.kensaFound && (f == 1 || f == 2);
    }
    if (!x.trailer) {
        v.Label1[70].visible = v.Label1[71].visible = false;
        v.Label3[24].visible = v.Label3[25].visible = false;
        if (in.bodyKind == 2)
            twoWheelArrangement(x);
    }
    if (!in.kensaFound)
        for (ResultItem& item : items)
            item.EditKind = 0;
    brakes(x);
    headlight(x);
    speedoAndSideSlip(x);
    const int32_t key = MeasureKey_Word(in.kensa.測定キー);
    judgeExhaust(x, key);
    measuringKeys(x, key);
    const KensaRec& k = in.kensa;
    if (k.SMT走行テスト識別[size_t(in.stage)] == 1) {
        v.imText0.visible = true;
        if (v.imText0.text.isEmpty())
            v.imText0.text = k.SMT走行テスト内容[size_t(in.stage)];
        if (v.imText0.text.isEmpty())
            v.imText0.text = opt.PrtRoadTestText;
    } else {
        v.imText0.visible = false;
    }
    if (!(opt.InputMode == 1 && mes.HistoryJudge == 0))
        Result_Restyle(v);
}

} // namespace lm::measure
