// The completion-inspection section of the edition-1 record book: the values of the page, the exhaust
// box, the maintenance date and mileage, the braking force per axle, the totals and the parking brake.

#include "recordbook/older_kake.h"
#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "measure/brake_standards.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/model_values.h"
#include "recordbook/older_nuke_rules.h"

#include <limits>

namespace lm::recordbook::older
{

// Prints the completion-inspection section from one KakePage, which KakePage_Prepare fills with
// brake values, sums, unit texts and formats before anything is printed. Print_Kake then passes
// that page through the exhaust box, date and mileage, axles, totals, parking brake and the
// remaining parts. Figures go out right-aligned through kakePut, marks and unit texts left-aligned
// through kakeMark. The print colour carries over between the parts, so Kake_DateAndMileage sets
// magenta again before it returns.
void kakeMark(const QString& item, const QString& text)
{
    print::Print_ItemClip(item, text, 0, print::AlignLeft, 0, 0, false, -1);
}

void kakePut(const QString& item, const QString& text)
{
    print::Print_ItemText(item, text, print::AlignRight, 0, 0, false);
}

QString KakePage::ratio(float value) const
{
    // The same decimal count goes into both the pattern and the formatting, so the two cannot
    // disagree.
    const int n = mes().BrakeNDecimals;
    return FormatBrake(RatioPattern(unitCode(), n), value, n);
}

// The slots are read by position: 0 is the force unit, 1 the ratio unit, 2 and 4 the K marks of
// force and ratio, 3 and 5 their usual N marks. In unit 0 most kinds get a circle on the K marks
// and an equals sign on the N marks; unit 1 turns this round. Kinds 2 and 6 leave the circles out.
// Any other unit gives six empty texts.
std::array<QString, 6> KakeUnitTexts(int unit, int kirokuboKind)
{
    const QString o = QStringLiteral("○"), eq = QStringLiteral("＝"), none;
    if (unit == 0) {
        const QString k = QStringLiteral("kg"), pc = QStringLiteral("%");
        if (kirokuboKind == 2)
            return {k, pc, none, eq, none, eq};
        if (kirokuboKind == 6)
            return {k, pc, none, eq, none, QStringLiteral("＝＝")};
        return {k, pc, o, eq, o, eq};
    }
    if (unit == 1) {
        const QString n = QStringLiteral("N"), nkg = QStringLiteral("N/kg");
        if (kirokuboKind == 2 || kirokuboKind == 6)
            return {n, nkg, eq, none, eq, none};
        return {n, nkg, eq, o, eq, o};
    }
    return {};
}

// Chooses which slots of KakeUnitTexts feed the N items, a for forces and b for ratios. Kind 10
// uses the K slots 2 and 4, so in unit 0 its N items show the circle. Kind 5 with use 0 takes slot
// 3 for forces but the ratio unit itself, slot 1, for ratios. On false the callers print no N
// marks, although a and b have been set.
bool KakeNMarks(int kirokuboKind, int use, int& a, int& b)
{
    a = 3;
    b = 5;
    if (kirokuboKind == 10) {
        a = 2;
        b = 4;
    } else if (kirokuboKind == 5) {
        if (use == 0) {
            a = 3;
            b = 1;
        } else if (use == 1) {
            a = b = 1;
        } else if (use == 2) {
            a = b = 3;
        } else {
            return false;
        }
    }
    return true;
}

namespace
{

qint32 weight32(qint64 w)
{
    // Clamps instead of wrapping, so a sum beyond the 32-bit range stays at the nearest limit and
    // keeps its sign.
    return qint32(
        qBound(qint64(std::numeric_limits<qint32>::min()), w, qint64(std::numeric_limits<qint32>::max())));
}

bool noEngine(const KakePage& p)
{
    const CarModelRec& m = p.c().carModel;
    return m.排気量kw == 1 || p.trailer() || m.・エンジン == 9;
}

bool coHcEngine(int code)
{
    // Together with smokeEngine and the 9 in noEngine this covers codes 0 to 12, each exactly
    // once. A code outside them leaves the exhaust box empty unless noEngine applies.
    return code == 0 || code == 1 || code == 2 || code == 5 || code == 6 || code == 7;
}

bool smokeEngine(int code)
{
    return code == 3 || code == 4 || code == 8 || code == 10 || code == 11 || code == 12;
}

} // namespace

QString formatText(int index, const QString& text)
{
    bool number = false;
    const double v = text.trimmed().toDouble(&number);
    // Text that does not parse as a number, including an empty one, is returned untouched, so
    // words in a measured field survive.
    return number ? FormatPattern(int16_t(index), v) : text;
}

namespace
{

int exhaustPair(const KakePage& p)
{
    return p.verdict(VgExhaust);
}

// The smoke text of the exhaust box by the line's smoke settings and the measuring key.
QString boxSmoke(const KakePage& p)
{
    const KensaRec& k = p.c().kensa;
    const settings::MesIniSettings& m = p.mes();
    const int key = p.codes[5];
    const bool opacity = k.オパシ計測 != 0;
    const QString value =
        opacity ? formatText(11, k.オパシ平均[1]) : FormatPattern(int16_t(p.smokeAvgFmt), k.黒煙濃度);
    // Decides whether the measuring key governs the text. An opacity reading accepts tester
    // settings 0 and 1, a smoke reading 0 and 2, and SmokeAllVehicles at 0 makes it so for both.
    const bool byKey = opacity ? (m.SmokeTester == 0 || m.SmokeTester == 1 || m.SmokeAllVehicles == 0)
                               : (m.SmokeTester == 0 || m.SmokeTester == 2 || m.SmokeAllVehicles == 0);
    // Without the key the measured figure is printed whatever the key says. For a smoke reading
    // that is 黒煙値[1] and not the 黒煙濃度 used below, for example with SmokeTester 1 and
    // SmokeAllVehicles 1.
    if (!byKey)
        return opacity ? value : FormatPattern(int16_t(p.smokeAvgFmt), k.黒煙値[1]);
    // Key 1 prints the visual-check text, key 2 the figure, and other keys leave the field empty.
    if (key == 1)
        return p.cs().DieselVisualText;
    if (key == 2)
        return value;
    return {};
}

} // namespace

KakePage KakePage_Prepare(const OlderBook& b)
{
    KakePage p(b);
    p.brake = BrakePageValues_Compute(b.ctx);
    const RecordBookContext& c = b.ctx;
    const CarModelRec& m = c.carModel;
    const qint64 weights[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    // Only axles with a weight above 0 enter the sum, so the forces of an axle of unknown weight
    // are printed on its own line but are missing from the total. The brake values must have been
    // computed before this loop.
    for (size_t i = 0; i < 4; ++i)
        if (weights[i] > 0)
            p.sumKnown += p.brake.axle[i].right + p.brake.axle[i].left;
    const measure::RatioOptions opt = measure::RatioOptions::of(c.completion.mes);
    // The driver's weight is added in 64 bits and clamped afterwards, so the addition itself
    // cannot overflow.
    p.totalRatio = measure::BrakeRatio_Down(p.sumKnown, weight32(qint64(m.車両重量) + c.DriverWeightTotal()),
                                            c.BrakeUnit(), opt);
    // The error is 40 minus the reading: 38.5 gives 1.5, and a reading above 40 gives a negative
    // value.
    p.speedoError = 40.0f - c.kensa.SMT[1];
    p.lampError = 40.0f - c.kensa.SMT表示灯[1];
    p.codes = MeasureCodes::of(c.kensa.測定キー);
    p.smokeFmt = c.completion.mes.SmokeUnit == 0 ? 8 : 1;
    p.smokeAvgFmt = c.completion.mes.SmokeAverageDisplay == 1 ? 8 : 1;
    // Kind 5 has its own dash lengths by use, and for a use above 2 or below 0 the dash text is
    // empty; other kinds take six dashes.
    if (p.kind() == 5)
        p.dash = p.use() == 0 || p.use() == 1 ? QStringLiteral("----")
                 : p.use() == 2               ? QStringLiteral("------")
                                              : QString();
    else
        p.dash = QStringLiteral("------");
    p.unit = KakeUnitTexts(c.BrakeUnit(), p.kind());
    // Both limits express the same level in their own unit, as 50 % of the weight is 0.5 × 9.8 =
    // 4.9 N/kg. With any other unit the limit is 0, so a ratio of 0 or more never falls below it.
    p.allLockLimit = c.BrakeUnit() == 0 ? 50.0f : c.BrakeUnit() == 1 ? 4.9f : 0.0f;
    return p;
}

void Kake_ExhaustBox(const KakePage& p)
{
    const int engine = p.c().carModel.・エンジン;
    if (noEngine(p)) {
        for (const char* item : {"CO", "HC", "GSM"})
            kakePut(QString::fromLatin1(item), p.dash);
        return;
    }
    // An unjudged exhaust test leaves the measured fields blank, while the fields that do not
    // apply to the engine still get their dashes.
    const bool measured = judged(exhaustPair(p));
    if (coHcEngine(engine)) {
        if (measured) {
            kakePut(QStringLiteral("CO"), FormatPattern(2, p.c().kensa.CO[1]));
            kakePut(QStringLiteral("HC"), FormatPattern(0, p.c().kensa.HC[1]));
        }
        kakePut(QStringLiteral("GSM"), p.dash);
    } else if (smokeEngine(engine)) {
        kakePut(QStringLiteral("CO"), p.dash);
        kakePut(QStringLiteral("HC"), p.dash);
        if (measured)
            kakePut(QStringLiteral("GSM"), boxSmoke(p));
    }
}

void Kake_DateAndMileage(const KakePage& p)
{
    const RecordBookContext& c = p.c();
    // This comes before the colour choice below because TyreLining_Print leaves the colour at
    // plain.
    if (c.settings.PadTiming == 0)
        TyreLining_Print(p.b);
    const DateField& d = c.controls.imDate1[2];
    if (d.holdsDate() && c.settings.MaintDateOff == 0) {
        if (c.settings.ColourSwap != 0)
            print::Print_SetColor(print::kMagenta);
        else
            print::Print_SetColor();
        kakePut(QStringLiteral("整備日(年)"), FormatPattern(0, rules::eraYear(d.Value)));
        kakePut(QStringLiteral("整備日(月)"), FormatPattern(0, d.Value.month()));
        kakePut(QStringLiteral("整備日(日)"), FormatPattern(0, d.Value.day()));
    }
    // The mileage belongs to kind 6 here; in the mark block it is olderMileage that prints it.
    if (p.kind() == 6 && c.sharyo.走行距離[0] > 0)
        kakePut(QStringLiteral("走行距離"), FormatPattern(5, c.sharyo.走行距離[0]));
    // The parts printed after this one rely on magenta, whatever colour the date needed.
    print::Print_SetColor(print::kMagenta);
}

namespace
{

const QString kAxles[4] = {QStringLiteral("前々軸"), QStringLiteral("前後軸"), QStringLiteral("後前軸"),
                           QStringLiteral("後々軸")};

QString whole(double v)
{
    return FormatPattern(0, v);
}

// The axle weight of layout 6.
void axleWeight(const KakePage& p, int a, const QString& text)
{
    const bool front = a < 2;
    const QString stem = a == 0   ? QStringLiteral("前々軸重")
                         : a == 1 ? QStringLiteral("前後軸重")
                         : a == 2 ? QStringLiteral("後前軸重")
                                  : QStringLiteral("後々軸重");
    // Trailers have their own items for the two front axles; the rear items are shared with other
    // vehicles.
    kakePut(front && p.trailer() ? stem + QStringLiteral("(ﾄﾚｰﾗ)") : stem, text);
    if (front)
        kakeMark(stem + QStringLiteral("(Kg)"), p.trailer() ? QStringLiteral("kg") : QString());
}

void olderWetRoller(const KakePage& p, const QString& item)
{
    // The wet-roller text goes on each axle for trailers; for other vehicles Kake_Totals prints it
    // once.
    if (p.c().kensa.BT総和判定種別 == 1 && p.trailer())
        kakeMark(item, p.cs().WetRollerText);
}

// Branch A: the axle's weight is known.
void knownAxle(const KakePage& p, int a)
{
    const BrakeAxleValue& v = p.brake.axle[size_t(a)];
    const QString f = kAxles[a] + QStringLiteral("制動力(");
    const bool rear = a >= 2;
    // Forces are printed either way, but a ratio needs a known weight and otherwise stays blank.
    const auto ratio = [&](float r) { return v.weightKnown ? p.ratio(r) : QString(); };
    kakePut(f + QStringLiteral("右)"), whole(v.right));
    kakePut(f + QStringLiteral("左)"), whole(v.left));
    kakePut(f + QStringLiteral("差)"), whole(v.diff));
    kakePut(f + QStringLiteral("差%)"), ratio(v.diffRatio));
    if (rear)
        kakePut(f + QStringLiteral("軸重%)"), ratio(v.sumRatio));
    for (const char* w : {"右", "差", "左"})
        kakeMark(f + QString::fromUtf8(w) + QStringLiteral("単位)"), p.unit[0]);
    if (rear)
        kakeMark(f + QStringLiteral("軸重%単位)"), p.unit[1]);
    kakeMark(f + QStringLiteral("差%単位)"), p.unit[1]);
    for (const char* w : {"右", "差", "左"})
        kakeMark(f + QString::fromUtf8(w) + QStringLiteral("単位K)"), p.unit[2]);
    if (rear)
        kakeMark(f + QStringLiteral("軸重%単位K)"), p.unit[4]);
    kakeMark(f + QStringLiteral("差%単位K)"), p.unit[4]);
    if (p.kind() == 6) {
        const CarModelRec& m = p.c().carModel;
        // The driver's front share counts on the first axle only, and the sum is made in 64 bits.
        const qint64 weights[4] = {qint64(m.前前軸重) + p.c().DriverWeightFront(), m.前後軸重, m.後前軸重,
                                   m.後後軸重};
        axleWeight(p, a, v.weightKnown ? whole(double(weights[a])) : QString());
    }
    int na = 0, nb = 0;
    // When no N slots exist for this kind and use, the N items are skipped and the rest of the
    // axle still prints.
    if (KakeNMarks(p.kind(), p.use(), na, nb)) {
        for (const char* w : {"右", "差", "左"})
            kakeMark(f + QString::fromUtf8(w) + QStringLiteral("単位N)"), p.unit[size_t(na)]);
        if (rear)
            kakeMark(f + QStringLiteral("軸重%単位N)"), p.unit[size_t(nb)]);
        kakeMark(f + QStringLiteral("差%単位N)"), p.unit[size_t(nb)]);
    }
    // The axle-weight ratio is printed above for rear axles only, so a trailer's front axles get
    // theirs here, with unit marks of their own. The equals sign belongs to unit 0.
    if (!rear && p.trailer()) {
        kakeMark(f + QStringLiteral("%)"), p.unit[1]);
        kakeMark(f + QStringLiteral("軸重%単位)"), p.unit[1]);
        kakePut(f + QStringLiteral("軸重%)"), ratio(v.sumRatio));
        kakeMark(f + QStringLiteral("==)"), p.unitCode() == 0 ? QStringLiteral("==") : QString());
    }
    olderWetRoller(p, kAxles[a] + QStringLiteral("ローラー湿潤"));
}

// Branch B: an axle the vehicle does not have.
void olderAbsentAxle(const KakePage& p, int a)
{
    const QString f = kAxles[a] + QStringLiteral("制動力(");
    const QString six = rules::dashes(6);
    if (p.kind() == 6)
        axleWeight(p, a, six);
    for (const char* w : {"右", "差", "左"})
        kakePut(f + QString::fromUtf8(w) + QStringLiteral(")"), six);
    // The front axles have this ratio only on trailers, so no dashes are set for them here.
    if (a >= 2)
        kakePut(f + QStringLiteral("軸重%)"), six);
    kakePut(f + QStringLiteral("差%)"), six);
}

// Branch C: the axle exists but its weight is unknown.
void unknownAxle(const KakePage& p, int a)
{
    const BrakeAxleValue& v = p.brake.axle[size_t(a)];
    const QString f = kAxles[a] + QStringLiteral("制動力(");
    kakePut(f + QStringLiteral("右)"), whole(v.right));
    kakePut(f + QStringLiteral("左)"), whole(v.left));
    kakePut(f + QStringLiteral("差)"), whole(v.diff));
    const QString axle = QStringLiteral("(") + kAxles[a] + QStringLiteral(")");
    kakeMark(QStringLiteral("軸重不明") + axle, QStringLiteral("軸重不明"));
    kakeMark(QStringLiteral("ﾛｯｸ確認") + axle, QStringLiteral("ﾛｯｸ確認"));
    // The limit comes from column 3 of the standards for the two front axles and column 4 for the
    // rear ones.
    const float limit = p.brake.stdTable[0][a < 2 ? 3 : 4];
    const QString text = SingleText(limit) + p.unit[1] + QStringLiteral("以下");
    // Without a weight there is no ratio to judge, so the difference is held against a fifth of
    // the stronger side. With 300 on that side the fifth is 60: a difference of 50 prints the
    // limit text, one of 70 does not.
    const float fifth = float(0.2 * double(v.right >= v.left ? v.right : v.left));
    if (fifth >= v.diff)
        print::Print_BrakeLimit(QStringLiteral("8%以下") + axle, text, p.unitCode());
    olderWetRoller(p, kAxles[a] + QStringLiteral("ローラー湿潤"));
}

// The stem comes with its bracket still open and the suffix closes it: 制動力(計 becomes 制動力(計単位) and
// 制動力(計%単位). Totals and parking brake share these item endings.
void unitMarks(const KakePage& p, const QString& stem)
{
    kakeMark(stem + QStringLiteral("単位)"), p.unit[0]);
    kakeMark(stem + QStringLiteral("%単位)"), p.unit[1]);
    kakeMark(stem + QStringLiteral("単位K)"), p.unit[2]);
    kakeMark(stem + QStringLiteral("%単位K)"), p.unit[4]);
    int a = 0, b = 0;
    if (KakeNMarks(p.kind(), p.use(), a, b)) {
        kakeMark(stem + QStringLiteral("単位N)"), p.unit[size_t(a)]);
        kakeMark(stem + QStringLiteral("%単位N)"), p.unit[size_t(b)]);
    }
}

} // namespace

void Kake_Axles(const KakePage& p)
{
    const CarModelRec& m = p.c().carModel;
    const int weights[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    for (int a = 0; a < 4; ++a) {
        // The order of the tests matters: a tested axle with a weight is printed in full even if
        // its unknown-weight flag is set. An untested axle that has a weight gets dashes, unless
        // that flag is 1.
        if (weights[a] > 0 && !p.brake.axle[size_t(a)].untested())
            knownAxle(p, a);
        else if (m.軸重不明[size_t(a)] == 1)
            unknownAxle(p, a);
        else
            olderAbsentAxle(p, a);
    }
}

void Kake_Totals(const KakePage& p)
{
    const RecordBookContext& c = p.c();
    const CompletionSettings& s = p.cs();
    bool locked = false;
    // One set check among the first eight is enough, and the loop stops there.
    for (int i = 0; i < 8 && !locked; ++i)
        locked = c.controls.SSCheck1[size_t(i)];
    // A trailer's total is dashed out when TrailerSumPrint is 0, or when it is 1 and a lock is
    // ticked while TrailerSumPrintLocked is 1. The return also skips the unit marks and the lock
    // marks below.
    if (p.trailer() &&
        (s.TrailerSumPrint == 0 || (s.TrailerSumPrint == 1 && s.TrailerSumPrintLocked == 1 && locked))) {
        kakePut(QStringLiteral("制動力(計)"), QStringLiteral("-----"));
        kakePut(QStringLiteral("制動力(計%)"), QStringLiteral("-----"));
        return;
    }
    kakePut(QStringLiteral("制動力(計)"), whole(p.sumKnown));
    kakePut(QStringLiteral("制動力(計%)"), VehicleRatio_Text(p.brake, p.ratio(p.totalRatio)));
    unitMarks(p, QStringLiteral("制動力(計"));
    // The total must fall short before single axles are looked at. In unit 0 with a total of 46,
    // an axle at 48 is marked and one at 52 is not.
    if (p.trailer() && p.brake.vehicleWeightKnown && p.totalRatio < p.allLockLimit && s.TrailerSumNg == 1) {
        const CarModelRec& m = c.carModel;
        const int weights[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
        for (int a = 0; a < 4; ++a)
            if (weights[a] > 0 && p.brake.axle[size_t(a)].sumRatio < p.allLockLimit)
                kakeMark(kAxles[a] + QStringLiteral("全車輪ﾛｯｸ"), kAxles[a] + QStringLiteral("全車輪ﾛｯｸ"));
    }
    if (c.kensa.BT総和判定種別 == 1 && !p.trailer())
        kakeMark(QStringLiteral("ローラー湿潤"), s.WetRollerText);
}

namespace
{

void parking(const KakePage& p)
{
    if (!ParkingBrake_Printed(p.c(), p.brake))
        return;
    const CompletionSettings& s = p.cs();
    int index = 0;
    const int pos = p.c().carModel.・駐車位置;
    // The layout lookup serves only as a test that the layout has such items; the index it fills
    // is not used. Without them, or when any other condition fails, the ordinary figures are
    // printed.
    if (p.brake.vehicleWeightKnown && print::Layout_FindItem(QStringLiteral("2ﾃﾞﾌ車(*"), index) &&
        p.brake.parkingRatio < p.brake.stdTable[0][5] && (pos == 6 || pos == 7) && s.TwoDiffParkingNg == 1) {
        kakeMark(QStringLiteral("2ﾃﾞﾌ車(走行ﾃｽﾄ)"), QStringLiteral("走行ﾃｽﾄ"));
        kakeMark(QStringLiteral("2ﾃﾞﾌ車(良)"), QStringLiteral("良"));
        kakeMark(QStringLiteral("2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ1"), QStringLiteral("2ﾃﾞﾌの為軸重不足により"));
        kakeMark(QStringLiteral("2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ2"), QStringLiteral("手動ﾌﾞﾚｰｷ走行ﾃｽﾄﾛｯｸ確認"));
        // The road-test marks replace the parking figures, so both are never printed together.
        return;
    }
    kakePut(QStringLiteral("制動力(手動)"), whole(p.brake.parking));
    kakePut(QStringLiteral("制動力(手動%)"), VehicleRatio_Text(p.brake, p.ratio(p.brake.parkingRatio)));
    unitMarks(p, QStringLiteral("制動力(手動"));
}

} // namespace

void Print_Kake(const OlderBook& b)
{
    // Computed once and shared by the parts below, so they work from the same sums, units and
    // limits.
    const KakePage p = KakePage_Prepare(b);
    print::Print_DrawStyle(0);
    // Sets the starting colour, since the exhaust box prints without choosing one.
    print::Print_SetColor(print::kMagenta);
    Kake_ExhaustBox(p);
    Kake_DateAndMileage(p);
    // This test covers axles and totals together; the parking brake has its own test and can be
    // printed without them.
    if (MainBrake_Printed(b.ctx, p.brake)) {
        Kake_Axles(p);
        Kake_Totals(p);
    }
    parking(p);
    // Kind 6 also shows the vehicle weight, with the driver's weight handed over as the amount to
    // add, in line with the weight used for the total ratio.
    if (p.kind() == 6)
        kakePut(QStringLiteral("車両重量A"),
                modelValueText(b.ctx.carModel.車両重量, kVehicleWeightUnknown, 0, b.ctx.DriverWeightTotal()));
    Kake_Headlights(p);
    Kake_SpeedAndSlip(p);
    Kake_HornNoiseExhaust(p);
    Kake_Closing(p);
}

} // namespace lm::recordbook::older
