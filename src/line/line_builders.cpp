/*
 * Builds the byte frames that go to the inspection line: the criteria, the reservation of one
 * vehicle and the calibration request. Each builder starts from Line_FrameStart with a function
 * number, writes fields at fixed positions and closes with Bcc_Set, so no field may be written
 * after that call. Settings, environment and vehicle come in as arguments; LineEnv::current
 * gathers the environment from the system settings and the run state. The reservation first turns
 * measurement names into switches, then walks the configured measuring order to list item codes,
 * and returns a refusal in place of a frame when something cannot be sent. Reserve_IsHeld reads
 * that item list back out of a finished frame.
 */
#include "line/line_builders.h"

#include "base/run_state.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <array>

namespace lm::line
{

// Takes a snapshot, so a later settings change does not reach a LineEnv already made. ClassAlpha
// needs the key to be exactly 1, while CsvOut accepts any nonzero setting.
LineEnv LineEnv::current()
{
    const auto& sys = settings::sysIni();
    LineEnv e;
    e.LineCpu = sys.LineCpu();
    e.LineCpuActive = sys.LineCpuActive;
    e.ClassAlpha = sys.key.I[settings::sysinit::kClassAlphabet] == 1;
    e.CsvOut = sys.EcoCsvOut() != 0;
    e.ProductMode = runState().ProductMode;
    return e;
}

namespace
{
// Brake values go out x10 in percent and x100 in N/kg.
double brakeScale(const settings::MesIniSettings& m)
{
    return m.BrakeUnit == 0 ? 10 : 100;
}

// Maps the configured headlight order n to the code the active line computer (kind) takes. Kind 0
// sends n + 1. Kinds 2 and 6 fold n to 1 or 2 by parity. Other kinds give the same result for n
// from 0 to 3 (0, 1, 2, 3 become 1, 2, 1, 2) but part from it at 4, which goes out as 3 instead of
// 1.
int headlightOrderCode(int n, int kind)
{
    if (kind == 0)
        return n + 1;
    if (kind == 2 || kind == 6)
        return n % 2 + 1;
    return n <= 1 ? n + 1 : n - 1;
}
} // namespace

// Function 9 takes the second set of limits (c = 1), any other function the first. Limits travel
// as scaled whole numbers in two-byte fields, hence the position steps of 2: a side slip limit of
// 5.0 is written as 50. The scale belongs to the field, so moving a value to another position
// means moving its factor too.
LineFrame Line_CriteriaFrame(const settings::MesIniSettings& m, const LineEnv& env, const SharyoRec& vehicle,
                             const CarModelRec& model, int function)
{
    LineFrame f = Line_FrameStart(function);
    const size_t c = function == 9 ? 1 : 0;
    const double bs = brakeScale(m);
    const auto& hl = m.HeadlightStd[c];
    f.setRounded(5, m.SideSlipStd[c] * 10);
    f.set(7, 1);
    f.set(8, 0);
    f.set(9, uint8_t(m.BrakeMaxRange + 1));
    f.set(10, uint8_t(m.BrakeDiffDisplay + 1));
    // Read from set 0 whichever set c selects, unlike the brake rows written below.
    f.setRounded(11, m.BrakeStd[0][7] * bs);
    f.set(13, model.・分離 == 9 ? 2 : 1);
    for (int row = 0; row <= 6; ++row)
        f.setRounded(14 + 2 * row, m.BrakeStd[c][size_t(row)] * bs);
    const auto& sp = m.SpeedoStd[c];
    // Under the new criterion all four speedometer limits are sent. Otherwise the vehicle's 速度判定種別
    // picks one pair (values 0 and 1, or 2 and 3) for positions 28 and 30, and 112 and 114 are
    // zeroed.
    if (m.SpeedoNewCriterion != 0) {
        f.setRounded(28, sp[0] * 10);
        f.setRounded(30, sp[1] * 10);
        f.setRounded(112, sp[2] * 10);
        f.setRounded(114, sp[3] * 10);
    } else {
        const size_t lo = vehicle.速度判定種別 != 0 ? 2 : 0;
        f.setRounded(28, sp[lo] * 10);
        f.setRounded(30, sp[lo + 1] * 10);
        f.setNum(112, 0);
        f.setNum(114, 0);
    }
    f.setRounded(32, m.CoStd[c][0] * 100);
    for (int i = 0; i < 3; ++i)
        f.setNum(34 + 2 * i, m.HcStd[c][size_t(i)]);
    f.set(40, m.SmokeTester == 0 || m.SmokeTester == 3 ? 2 : 1);
    f.setRounded(41, m.SmokeStd[c][0] * 10);
    f.set(43, uint8_t(headlightOrderCode(m.HeadlightOrder, env.LineCpuActive)));
    // Positions 44 and 45 are a pair of flags where 2 is on and 1 is off: setting 0 turns on both,
    // 1 the second, 2 the first, and any other value neither.
    f.set(44, m.CrtBeamDisplay == 0 || m.CrtBeamDisplay == 2 ? 2 : 1);
    f.set(45, m.CrtBeamDisplay == 0 || m.CrtBeamDisplay == 1 ? 2 : 1);
    f.set(46, 2);
    // The headlight table mixes two scales: entries 0-3, 8, 16 and 24 are divided by 100, the rest
    // multiplied by 10. Its entries are also spread over the frame out of index order.
    for (int i = 0; i < 4; ++i)
        f.setRounded(47 + 2 * i, hl[size_t(i)] / 100.0);
    for (int i = 0; i < 4; ++i)
        f.setRounded(55 + 2 * i, hl[size_t(4 + i)] * 10.0);
    f.setRounded(63, hl[16] / 100.0);
    for (int i = 0; i < 5; ++i)
        f.setRounded(65 + 2 * i, hl[size_t(17 + i)] * 10.0);
    for (int i = 0; i < 5; ++i)
        f.setRounded(75 + 2 * i, m.CoStd[c][size_t(1 + i)] * 100);
    for (int i = 0; i < 3; ++i)
        f.setNum(85 + 2 * i, m.HcStd[c][size_t(3 + i)]);
    f.setRounded(91, m.SmokeStd[c][1] * 10);
    f.setRounded(93, hl[8] / 100.0);
    for (int i = 0; i < 7; ++i)
        f.setRounded(95 + 2 * i, hl[size_t(9 + i)] * 10.0);
    f.setRounded(109, m.SmokeStd[c][4] * 10);
    f.set(111, m.SmokeUnit == 0 ? 2 : 1);
    // Three tables of six values fill 116-127, 128-139 and 140-151 side by side. Smoke rows 0, 1
    // and 4 are sent here a second time, having gone to 41, 91 and 109, so both places must stay
    // equal.
    for (int i = 0; i < 6; ++i) {
        f.setRounded(116 + 2 * i, double(m.OpacityStd[c][0][size_t(i)]) * 100);
        f.setRounded(128 + 2 * i, double(m.OpacityStd[c][1][size_t(i)]) * 100);
        f.setRounded(140 + 2 * i, m.SmokeStd[c][size_t(i)] * 10);
    }
    f.setRounded(152, hl[23] * 10.0);
    for (int i = 0; i < 3; ++i)
        f.setRounded(154 + 2 * i, m.BrakeStd[c][size_t(8 + i)] * bs);
    f.setRounded(160, hl[24] / 100.0);
    Bcc_Set(1, f);
    return f;
}

// The switch has no default, so a compiler can warn when a new reason lacks its text; a value
// outside the enumeration gives an empty string.
QString ReserveRefusal_Text(ReserveRefusal r)
{
    switch (r) {
    case ReserveRefusal::ClassLetter:
        return QStringLiteral("分類番号の先頭の文字が検査ラインへ送信できない文字です｡");
    case ReserveRefusal::VehicleText:
        return QStringLiteral("車両番号に検査ラインへ送信できない文字があります｡");
    case ReserveRefusal::TooManyItems:
        return QStringLiteral("検査項目が多すぎるため検査ラインへ予約できません｡");
    case ReserveRefusal::DriveColumn:
        return QStringLiteral("車種データの速度検出が不正なため計測順序を決められません｡");
    }
    return {};
}

namespace
{
// Which of the seven switches a measurement name turns on, and the brake sides.
struct Switches {
    bool sideSlip = false, brake = false, speedo = false, exhaust = false, headlight = false, parking = false,
         separate = false, front = false, rear = false;
};

// These six engine codes are also the keys of the smokeRow table in Line_ReserveFrame; a code
// added here without a row there would send a smoke limit of 0.
bool isDiesel(int engine)
{
    return engine == 3 || engine == 4 || engine == 8 || engine == 10 || engine == 11 || engine == 12;
}

template <size_t N> bool oneOf(int v, const std::array<int, N>& set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}

// Names are compared exactly, in their half-width form, so an unknown name turns nothing on. A
// known name also needs its station's MeasStation entry to be 1, unless ProductMode is set.
// Exhaust gas checks station 4 for a diesel and 3 for other engines. The two brake names share the
// brake switch and differ in front and rear.
Switches switchesOf(const settings::MesIniSettings& m, const LineEnv& env, const ReserveInput& in)
{
    Switches s;
    const auto counts = [&](int station) { return env.ProductMode || m.MeasStation[size_t(station)] == 1; };
    for (const QString& name : in.items) {
        if (name == QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ") && counts(0))
            s.sideSlip = true;
        else if (name == QStringLiteral("前輪ﾌﾞﾚｰｷ") && counts(1))
            s.brake = s.front = true;
        else if (name == QStringLiteral("後輪ﾌﾞﾚｰｷ") && counts(1))
            s.brake = s.rear = true;
        else if (name == QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ") && counts(2))
            s.speedo = true;
        else if (name == QStringLiteral("排気ｶﾞｽ") && counts(isDiesel(in.model.・エンジン) ? 4 : 3))
            s.exhaust = true;
        else if (name == QStringLiteral("ﾍｯﾄﾞﾗｲﾄ") && counts(5))
            s.headlight = true;
        else if (name == QStringLiteral("駐車ﾌﾞﾚｰｷ") && counts(1))
            s.parking = true;
        else if (name == QStringLiteral("離脱ﾌﾞﾚｰｷ") && counts(1))
            s.separate = true;
    }
    return s;
}

// Collects the item codes from byte 39 on; more than 15 do not fit.
struct CodeList {
    std::vector<uint8_t> codes;
    // Guards against a second speedometer entry: put raises it on code 15 or 20, and the order
    // walk tests it before placing either.
    bool speedoPlaced = false;
    void put(uint8_t code, bool on)
    {
        if (!on)
            return;
        codes.push_back(code);
        if (code == 15 || code == 20)
            speedoPlaced = true;
    }
};
} // namespace

// Works in stages: choose the order column, write the vehicle fields, find how the speedometer
// stands to the brakes, collect the item codes, then write the limits and the fields that depend
// on the line computer. The order column is checked before the frame is begun, and a refusal
// discards whatever has been written.
std::variant<LineFrame, ReserveRefusal> Line_ReserveFrame(const settings::MesIniSettings& m,
                                                          const LineEnv& env, const ReserveInput& in)
{
    const CarModelRec& md = in.model;
    const int klass = in.bodyClass;
    int column = Order_Column(md.・速度検出);
    // The allowance of 55 is added to the first axle unless that axle is flagged as unknown: 700
    // goes out as 755, while a flagged axle keeps its stored figure.
    int driverAxle1 = md.軸重不明[0] != 0 ? 0 : 55;
    int driverWeight = 55;
    // Body class 1 carries no allowance and always uses column 1, so an invalid 速度検出 does not
    // refuse such a vehicle.
    if (klass == 1) {
        driverAxle1 = driverWeight = 0;
        column = 1;
    }
    if (column < 0)
        return ReserveRefusal::DriveColumn;

    // All fifteen item places start as '/', so the places after the last code mark the end of the
    // list. Reserve_IsHeld relies on this.
    LineFrame f = Line_FrameStart(3);
    for (int p = 39; p <= 53; ++p)
        f.set(p, '/');
    // When the number cannot be written, the cause is told apart afterwards: if CP932 can encode
    // the whole text, the class letter is to blame, otherwise a character in it.
    if (!VehicleNo_Put(in.index.車両ID, f, 5, env.ClassAlpha))
        return cp932::unencodable(in.index.車両ID).isEmpty() ? ReserveRefusal::ClassLetter
                                                             : ReserveRefusal::VehicleText;
    f.setNum(20, md.前前軸重 + driverAxle1);
    f.setNum(22, in.vehicle.記録簿 != 0 ? md.前後軸重 : 0);
    f.setNum(24, in.vehicle.記録簿 != 0 ? md.後前軸重 : 0);
    f.setNum(26, md.後後軸重);
    f.setNum(28, qint64(uint16_t(md.車両重量 & 0xFFFF)) + driverWeight);
    // Engine codes 10 and up all go out as 9, the same byte as engine 8.
    f.set(30, uint8_t(md.・エンジン < 10 ? md.・エンジン + 1 : 9));
    // A lamp code of 2 is sent as 1, like code 0, unless MotorcycleBook is set, when it goes as 3.
    f.set(31, uint8_t(md.・前照灯数 == 2 && !env.MotorcycleBook ? 1 : md.・前照灯数 + 1));
    f.setRounded(32, double(md.右灯高さ) * 10);
    f.setRounded(34, double(md.左灯高さ) * 10);
    const bool rearSlip = in.rearSlip || (m.SstRear4ws == 1 && md.四輪操舵 == 1);
    f.set(36, uint8_t(rearSlip ? 3 : md.・軸操舵 + 1));
    f.set(37, in.index.レコード);
    f.set(38, uint8_t(in.inspectionKind));

    const Switches sw = switchesOf(m, env, in);
    // Where the speedometer stands in the order against the drive-axle brake.
    bool speedoInOrder = false, brakeAfterSpeedo = false, speedoAfterBrake = false;
    // With BrakeTesters nonzero it is enough to know that the speedometer is in the order. Both
    // notes stay false, so it is placed at its own entry in the walk below.
    if (m.BrakeTesters != 0) {
        for (int i = 0; i <= 8; ++i)
            speedoInOrder |=
                Order_Wide(m.MeasOrder[size_t(column)][size_t(i)]) == QStringLiteral("スピードメーター");
    } else {
        // Looks for a speedometer entry right next to a brake entry. Any other entry clears both
        // flags, so a brake further away does not count. A brake directly after the speedometer
        // counts whichever axle it is; one before it must be the drive axle's. For front, rear,
        // speedometer, column 1 sets speedoAfterBrake, but column 0 does not, as the rear brake
        // cleared lastDriveBrake.
        bool lastDriveBrake = false, speedoSeen = false;
        for (int i = 0; i <= 8; ++i) {
            const QString e = Order_Wide(m.MeasOrder[size_t(column)][size_t(i)]);
            if (e == QStringLiteral("前輪ブレーキ") || e == QStringLiteral("後輪ブレーキ")) {
                // True for the front brake in column 0 and for the rear brake in the other
                // columns.
                lastDriveBrake = (e == QStringLiteral("前輪ブレーキ")) == (column == 0);
                if (speedoSeen) {
                    brakeAfterSpeedo = true;
                    break;
                }
            } else if (e == QStringLiteral("スピードメーター")) {
                speedoSeen = speedoInOrder = true;
                if (lastDriveBrake) {
                    speedoAfterBrake = true;
                    break;
                }
            } else {
                lastDriveBrake = speedoSeen = false;
            }
        }
    }
    CodeList cl;
    // Starting as true suppresses codes 15 and 20 altogether: either the running-test flag for
    // this inspection kind is 1 or the order has no speedometer.
    cl.speedoPlaced =
        in.kensa.SMT走行テスト識別[size_t(in.inspectionKind == 0 ? 0 : 1)] == 1 || !speedoInOrder;
    const bool anyNote = brakeAfterSpeedo || speedoAfterBrake;
    const int sd = md.・速度検出;
    // An axle flagged as unknown counts as present even with a weight of 0, so its brake items are
    // still listed.
    const auto present = [&](int axle, int weight) { return md.軸重不明[size_t(axle)] != 0 || weight > 0; };
    const bool ax1 = present(0, md.前前軸重), ax2 = present(1, md.前後軸重), ax3 = present(2, md.後前軸重),
               ax4 = present(3, md.後後軸重);
    const int park = md.・駐車位置, sep = md.・分離;
    // The order of put calls is the order of the codes in the frame, so moving a call changes the
    // sequence sent.
    for (int i = 0; i <= 8; ++i) {
        const QString e = Order_Wide(m.MeasOrder[size_t(column)][size_t(i)]);
        if (e == QStringLiteral("サスペンション") || e == QStringLiteral("その他点検") ||
            e == QStringLiteral("アライメント")) {
            const uint8_t code = e == QStringLiteral("サスペンション") ? 21
                                 : e == QStringLiteral("その他点検")   ? 22
                                                                       : 23;
            cl.put(code, in.fromMenu && env.CsvOut);
        } else if (e == QStringLiteral("サイドスリップ")) {
            cl.put(2, sw.sideSlip && md.・軸操舵 != 9);
        } else if (e == QStringLiteral("サイドスリップ（後輪）")) {
            cl.put(27, sw.sideSlip && (in.rearSlip || (m.SstRear4ws == 1 && md.四輪操舵 == 1)));
        } else if (e == QStringLiteral("前輪ブレーキ")) {
            if (ax1) {
                // With a single front axle the speedometer goes on the side the notes found: 15, 3
                // when the brake follows it, 3, 15 when it follows the brake. With a second front
                // axle it waits until after that axle's items, giving 3, 4, 15.
                const bool speedoHere = !ax2 && sd == 0 && klass != 1;
                cl.put(15, sw.speedo && speedoHere && !cl.speedoPlaced && brakeAfterSpeedo);
                cl.put(3, sw.brake && sw.front);
                // Each list holds the 駐車位置 values that involve this axle, and a value may stand in
                // several: 10 gives codes 7, 8 and 9, and 18 gives all four axles. The 分離 lists
                // are numbered differently, as 0 and 1 there mean the rear axles, so the two kinds
                // cannot be shared.
                cl.put(7, sw.parking && oneOf(park, std::array{0, 2, 10, 11, 12, 13, 16, 18}));
                cl.put(11, sw.separate && oneOf(sep, std::array{2, 10, 11, 12, 13, 16, 18}));
                cl.put(15, sw.speedo && speedoHere && !cl.speedoPlaced && speedoAfterBrake);
            }
            if (ax2) {
                cl.put(4, sw.brake && sw.front);
                cl.put(8, sw.parking && oneOf(park, std::array{1, 2, 10, 11, 14, 15, 17, 18}));
                cl.put(12, sw.separate && oneOf(sep, std::array{2, 10, 11, 14, 15, 17, 18}));
                cl.put(15, sw.speedo && !cl.speedoPlaced && sd == 0 && klass != 1 && anyNote);
            }
        } else if (e == QStringLiteral("後輪ブレーキ")) {
            if (ax3) {
                // With axle 3 present and 速度検出 1, either note puts the speedometer ahead of both
                // rear axles: 20, 5, 6.
                cl.put(20, sw.speedo && !cl.speedoPlaced && sd == 1 && klass != 1 && anyNote);
                cl.put(5, sw.brake && sw.rear);
                cl.put(9, sw.parking && oneOf(park, std::array{3, 5, 6, 10, 12, 14, 16, 17, 18}));
                cl.put(13, sw.separate && oneOf(sep, std::array{0, 3, 10, 12, 14, 16, 17, 18}));
            }
            if (ax4) {
                cl.put(20,
                       sw.speedo && !ax3 && !cl.speedoPlaced && sd == 1 && klass != 1 && brakeAfterSpeedo);
                cl.put(6, sw.brake && sw.rear);
                cl.put(10, sw.parking && oneOf(park, std::array{4, 5, 7, 11, 13, 15, 16, 17, 18}));
                cl.put(14, sw.separate && oneOf(sep, std::array{1, 3, 11, 13, 15, 16, 17, 18}));
                // 速度検出 2 with both rear axles places the speedometer last, as 5, 6, 20. Without
                // axle 3, 速度検出 1 gives 6, 20 here; its brake-after-speedometer case was already
                // placed ahead of code 6.
                if (!cl.speedoPlaced && sw.speedo) {
                    if (ax3)
                        cl.put(20, sd == 2 && klass != 1 && anyNote);
                    else
                        cl.put(20, sd == 1 && klass != 1 && speedoAfterBrake);
                }
            }
        } else if (e == QStringLiteral("スピードメーター")) {
            // Reached with a note set, this entry adds nothing, because the brake entries handle
            // the placing.
            if (!cl.speedoPlaced && klass != 1 && !anyNote)
                cl.put(sd == 0 ? 15 : 20, sw.speedo && (sd == 0 || sd == 1 || sd == 2));
        } else if (e == QStringLiteral("排気ガス")) {
            const int eng = md.・エンジン;
            if (oneOf(eng, std::array{0, 1, 2, 5, 6, 7})) {
                cl.put(16, sw.exhaust);
            } else if (isDiesel(eng)) {
                // The tester setting decides which diesel item can be sent: 1 allows 17 and needs
                // オパシ計測 0, 2 allows 24 and needs 1, and 3 picks between them. Any other setting
                // sends no item.
                const int op = in.kensa.オパシ計測;
                if (m.SmokeTester == 1)
                    cl.put(17, sw.exhaust && op == 0);
                else if (m.SmokeTester == 2)
                    cl.put(24, sw.exhaust && op == 1);
                else if (m.SmokeTester == 3)
                    cl.put(op == 1 ? 24 : 17, sw.exhaust);
            }
        } else if (e == QStringLiteral("ヘッドライト")) {
            if (in.kensa.H測定不可 == 0 && md.・前照灯数 != 9 && sw.headlight) {
                cl.put(1, true);
                // Adds the beam step after code 1. Setting 1 gives 25 and other nonzero settings
                // 26, and beamSwap exchanges them. An intensity-only or axis-only request fixes
                // the code whatever the setting and swap.
                if (!in.headlightOnly && m.LowBeamTwoStep != 0) {
                    if (in.intensityOnly || in.axisOnly)
                        cl.put(in.intensityOnly ? 25 : 26, true);
                    else
                        cl.put((m.LowBeamTwoStep == 1) != in.beamSwap ? 25 : 26, true);
                }
            }
        }
    }
    // A sixteenth code would land on position 54, where the smoke limit goes, so the reservation
    // is refused rather than cut short.
    if (cl.codes.size() > 15)
        return ReserveRefusal::TooManyItems;
    for (size_t i = 0; i < cl.codes.size(); ++i)
        f.set(39 + int(i), cl.codes[i]);

    static const std::array<std::pair<int, int>, 6> smokeRow{
        {{3, 0}, {4, 1}, {10, 2}, {11, 3}, {8, 4}, {12, 5}}};
    // Stays 0 for engines without a row in the table.
    double smoke = 0;
    for (const auto& [engine, row] : smokeRow)
        if (md.・エンジン == engine)
            smoke = m.SmokeStd[0][size_t(row)];
    f.setRounded(54, smoke * 10);
    if (m.BrakeTesters == 1)
        f.setNum(56, in.wheelbase);
    f.set(58, uint8_t(in.vehicle.自事 + 1));
    if (env.LineCpu != 7) {
        f.set(59, uint8_t(column + 1));
    } else {
        // Line computer 7 takes a drive code in place of the column: 速度検出 1 gives 3 when axle 3
        // has a weight and 4 when it has none. A value not handled here leaves the byte as
        // Line_FrameStart set it.
        int code = -1;
        if (sd == 0)
            code = 1;
        else if (sd == 1)
            code = md.後前軸重 >= 1 ? 3 : 4;
        else if (sd == 2)
            code = 4;
        else if (sd == 9)
            code = 9;
        if (code > 0)
            f.set(59, uint8_t(code));
    }
    f.set(60, uint8_t(klass + 1));
    f.set(61, uint8_t(in.vehicle.速度判定種別 + 1));
    // The vehicle's own limits carry a sign taken from their flag: 3.0 becomes 30 with flag 1 and
    // -30 otherwise. Without them the settings give a symmetric pair, the first set at 62 and 64,
    // the second at 66 and 68.
    if (md.SST判定種別 == 1) {
        const auto signedLimit = [](int flag, float v) { return double(v) * 10 * (flag == 1 ? 1 : -1); };
        f.setRounded(62, signedLimit(md.SSTフラグ1_保安, md.SST基準値1_保安));
        f.setRounded(64, signedLimit(md.SSTフラグ2_保安, md.SST基準値2_保安));
        f.setRounded(66, signedLimit(md.SSTフラグ1_社内, md.SST基準値1_社内));
        f.setRounded(68, signedLimit(md.SSTフラグ2_社内, md.SST基準値2_社内));
    } else {
        f.setRounded(62, m.SideSlipStd[0] * 10);
        f.setRounded(64, -m.SideSlipStd[0] * 10);
        f.setRounded(66, m.SideSlipStd[1] * 10);
        f.setRounded(68, -m.SideSlipStd[1] * 10);
    }
    f.set(70, uint8_t(in.kensa.オパシ計測 == 1 ? md.オパシ車種 + 1 : 0));
    if (env.LineCpu == 7) {
        // An invalid date formats to empty text, which the padding turns into 0000 and 00.
        const QDate first = in.vehicle.初度登録.date();
        f.setText(71, first.toString(QStringLiteral("yyyy")).toLatin1().rightJustified(4, '0').right(4));
        f.setText(75, first.toString(QStringLiteral("MM")).toLatin1().rightJustified(2, '0').right(2));
        f.set(77, uint8_t('0' + (in.vehicle.初度登録月無効 + 1) % 10));
        // A designation no five-digit number holds goes as none (zeros), as one of 90000 and more do.
        const QString designationText = in.vehicle.型式指定.trimmed();
        const qint64 designation =
            designationText.isEmpty() ? 0 : vb::WholeIn(designationText, 0, 99999).value_or(99999);
        if (designation >= 90000) {
            f.setText(78, "00000");
            // Five zeros reach position 87, which is written again below, so that write must stay
            // after this one.
            f.setText(83, "00000");
        } else {
            f.setText(78, QByteArray::number(designation).rightJustified(5, '0').right(5));
            f.setText(83, QByteArray::number(vb::WholeIn(in.vehicle.類別区分, 0, 9999).value_or(0))
                              .rightJustified(4, '0')
                              .right(4));
        }
        f.set(87, uint8_t(md.・種別 == 9 ? 9 : md.・種別 + 1));
        // Indexed by 記録簿, 0 to 4; a larger value leaves position 88 untouched.
        static const std::array<int, 5> book{1, 2, 4, 1, 3};
        if (in.vehicle.記録簿 < 5)
            f.set(88, uint8_t(book[in.vehicle.記録簿]));
        // Capped at 65535, the most a two-byte field can hold.
        f.setNum(89, std::min<qint64>(md.総重量1, 65535));
        f.set(91, uint8_t(env.ClassAlpha ? 2 : 1));
    }
    Bcc_Set(1, f);
    return f;
}

// Judges by the first item bytes. The first case is code 1 plus one beam step and nothing more,
// without a beam swap. The second is code 1 alone for a headlight-only request, for which
// Line_ReserveFrame adds no beam step.
bool Reserve_IsHeld(const LineFrame& f, bool beamSwap, bool headlightOnly)
{
    if (f.at(39) == 1 && (f.at(40) == 25 || f.at(40) == 26) && f.at(41) == '/' && !beamSwap)
        return true;
    return headlightOnly && f.at(39) == 1 && f.at(40) == '/';
}

// The function number 5 is the whole message, so just the check is added.
LineFrame Line_CalibrateFrame()
{
    LineFrame f = Line_FrameStart(5);
    Bcc_Set(1, f);
    return f;
}

} // namespace lm::line
