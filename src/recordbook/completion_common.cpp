/*
 * Works out the values the completion part of a record book page shares, and supplies the helpers
 * that put them on paper. CompletionPage_Prepare gathers the layout family, the brake values, the
 * two speed errors and the measuring codes into one page object. The brake predicates and ratio
 * texts then read that object instead of computing again, so forces, weights and labels stay in
 * one unit. Drawing goes by layout item name, and colour and line style are set by separate calls
 * ahead of the items they apply to.
 */
#include "recordbook/completion_common.h"

#include "base/text_helpers.h"
#include "measure/brake_standards.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lm::recordbook
{

CompletionFamily completionFamilyOf(int kirokuboKind)
{
    switch (kirokuboKind) {
    case 5:
        return CompletionFamily::Layout5;
    case 19:
        return CompletionFamily::Layout19;
    default:
        return CompletionFamily::General;
    }
}

bool Completion_PrintsNrRecall(int kirokuboKind)
{
    return kirokuboKind == 3 || kirokuboKind == 5 || kirokuboKind == 10 || kirokuboKind == 11 ||
           kirokuboKind == 14;
}

MeasureCodes MeasureCodes::of(int32_t key)
{
    MeasureCodes m;
    // Code k is cut out by shifting right 2k bits and keeping two: a key of 2048 shifted by 10
    // gives code 5 the value 2. The cast to unsigned makes a negative key fill with zeros from the
    // left.
    for (int k = 0; k < 8; ++k)
        m.code[size_t(k)] = int((uint32_t(key) >> (2 * k)) & 3u);
    return m;
}

int CompletionVerdict(const KensaRec& k, int group)
{
    // Element 1 of the record's staged arrays is the completion stage; the brake, lamp and exhaust
    // readings are taken with the same index.
    return Verdict_Safety(k.判定[1], group);
}

int CompletionBeam(const KensaRec& k)
{
    return Verdict_Beam(k.判定[1]);
}

namespace
{

// Limits a 64-bit weight sum to the 32-bit range the ratio functions are given. A plain narrowing
// could turn a very large sum into a negative weight; here 2147483647 plus a driver stays at
// 2147483647.
qint32 ratioWeight(qint64 w)
{
    return qint32(
        std::clamp<qint64>(w, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The unit texts of a general layout (or of layout 5, which takes the row of the unlisted layouts).
BrakeUnitLabels unitLabelsOf(int layout, int unit)
{
    const QString o = QStringLiteral("○"), eq = QStringLiteral("＝"), none;
    // Entries 2 to 5 mirror each other between the units: in general kg has rings in 2 and 4 and
    // equals signs in 3 and 5, and N has them swapped. Layouts 2 and 6 keep only the equals signs,
    // the ringOnly layouts only the rings.
    const bool pair26 = layout == 2 || layout == 6;
    const bool ringOnly = layout == 7 || layout == 15 || layout == 16 || layout == 18;
    if (unit == 0) {
        const QString k = QStringLiteral("kg"), pc = QStringLiteral("%");
        if (layout == 2)
            return {k, pc, none, eq, none, eq};
        if (layout == 6)
            return {k, pc, none, eq, none, QStringLiteral("＝＝")};
        if (ringOnly)
            return {k, pc, o, none, o, none};
        return {k, pc, o, eq, o, eq};
    }
    if (unit == 1) {
        const QString n = QStringLiteral("N"), nkg = QStringLiteral("N/kg");
        if (pair26)
            return {n, nkg, eq, none, eq, none};
        if (ringOnly)
            return {n, nkg, none, o, none, o};
        return {n, nkg, eq, o, eq, o};
    }
    // A unit other than 0 or 1 leaves all six labels empty.
    return {};
}

} // namespace

BrakePageValues BrakePageValues_Compute(const RecordBookContext& ctx)
{
    const KensaRec& k = ctx.kensa;
    const CarModelRec& m = ctx.carModel;
    const settings::MesIniSettings& mes = ctx.completion.mes;
    const int unit = ctx.BrakeUnit();
    const measure::RatioOptions opt = measure::RatioOptions::of(mes);
    BrakePageValues v;
    v.stdTable = measure::BrakeStd_Get(unit, mes);
    // The driver's front share is added to the first axle only; the vehicle ratios further down
    // use the total driver weight instead.
    const qint64 weights[4] = {qint64(m.前前軸重) + ctx.DriverWeightFront(), m.前後軸重, m.後前軸重,
                               m.後後軸重};
    // The weights without the driver are kept apart, because a driver added to an axle stored as 0
    // would make it look like an axle with a weight.
    const qint64 stored[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    const float scale = unit == 1 ? 10.0f : 1.0f;
    for (size_t i = 0; i < 4; ++i) {
        BrakeAxleValue& a = v.axle[i];
        a.right = float(k.BT右[1][i]);
        a.left = float(k.BT左[1][i]);
        // The difference is taken before scaling, from the record or from the two sides, so the
        // one multiplication below fits both sources. In unit 1, sides of 120 and 100 become 1200
        // and 1000, and the difference 20 becomes 200.
        a.diff = mes.BrakeDiffDisplay == 0 ? float(k.BT差[1][i]) : std::abs(a.right - a.left);
        a.right *= scale;
        a.left *= scale;
        a.diff *= scale;
        a.weight = weights[i];
        a.diffRatio = measure::BrakeRatio_Up(a.diff, ratioWeight(a.weight), unit, opt);
        a.sumRatio = measure::BrakeRatio_Down(a.right + a.left, ratioWeight(a.weight), unit, opt);
        a.weightKnown = AxleWeight_Known(int(std::min<qint64>(stored[i], 32767)));
        a.measured = a.right != 0 || a.left != 0 || a.diff != 0;
        // An axle counts towards the total when it is flagged as unknown or has a positive stored
        // weight. With neither, its forces stay out even if the record holds some.
        if (m.軸重不明[i] == 1 || stored[i] > 0)
            v.total += a.right + a.left;
    }
    v.vehicleWeightKnown = CarModel_ValueKnown(m.車両重量, kVehicleWeightUnknown);
    const qint64 vehicle = qint64(m.車両重量) + ctx.DriverWeightTotal();
    v.totalRatio = measure::BrakeRatio_Down(v.total, ratioWeight(vehicle), unit, opt);
    v.parking = float(k.BT駐車[1]) * scale;
    v.parkingRatio = measure::BrakeRatio_Down(v.parking, ratioWeight(vehicle), unit, opt);
    // The separate brake applies to body shape 1 only and is divided by the vehicle weight without
    // the driver; for other shapes both values stay 0.
    if (ctx.BodyShapeKind() == 1) {
        v.separate = float(k.BT分離[1]) * scale;
        v.separateRatio = measure::BrakeRatio_Down(v.separate, m.車両重量, unit, opt);
    }
    const CompletionFamily family = completionFamilyOf(ctx.settings.KirokuboKind);
    if (family == CompletionFamily::Layout19) {
        // Layout 19's pre-printed fields read N and N/kg; a kg record keeps its own units (kg values
        // labelled "N" would be wrong on an official document).
        v.unitLabels = unitLabelsOf(0, unit);
        for (size_t i = 2; i < 6; ++i)
            v.unitLabels[i].clear();
    } else {
        v.unitLabels =
            unitLabelsOf(family == CompletionFamily::Layout5 ? 0 : ctx.settings.KirokuboKind, unit);
    }
    // The lock limit is in the page's ratio unit: percent for unit 0, N/kg for unit 1.
    v.lockStd = unit == 0 ? 50.0f : unit == 1 ? 4.9f : 0.0f;
    return v;
}

bool MainBrake_Printed(const RecordBookContext& ctx, const BrakePageValues& b)
{
    const int v = CompletionVerdict(ctx.kensa, VgMainBrake);
    if (judged(v))
        return true;
    // Axles with a stored weight of 0 or less do not count as missing a weight, so an absent rear
    // axle alone cannot make the block print.
    bool measured = false, weightsHeld = b.vehicleWeightKnown;
    const CarModelRec& m = ctx.carModel;
    const int stored[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    for (size_t i = 0; i < 4; ++i) {
        measured = measured || b.axle[i].measured;
        weightsHeld = weightsHeld && (stored[i] <= 0 || b.axle[i].weightKnown);
    }
    // Only verdict 0 takes this path; a verdict of 3 prints nothing even when forces were
    // measured.
    return v == 0 && measured && !weightsHeld;
}

bool ParkingBrake_Printed(const RecordBookContext& ctx, const BrakePageValues& b)
{
    const int v = CompletionVerdict(ctx.kensa, VgParkingBrake);
    // The vehicle weight alone matters here, since the parking ratio uses no axle weight.
    return judged(v) || (v == 0 && b.parking != 0 && !b.vehicleWeightKnown);
}

QString VehicleRatio_Text(const BrakePageValues& b, const QString& ratio)
{
    return b.vehicleWeightKnown ? ratio : QString();
}

CompletionPage CompletionPage_Prepare(const RecordBookContext& ctx)
{
    // The values follow the member order of CompletionPage. It keeps a reference to ctx, so the
    // context must outlive the page. A shown speed of 38.5 gives an error of 1.5, and one above 40
    // a negative error.
    return CompletionPage{ctx,
                          completionFamilyOf(ctx.settings.KirokuboKind),
                          BrakePageValues_Compute(ctx),
                          40.0f - ctx.kensa.SMT[1],
                          40.0f - ctx.kensa.SMT表示灯[1],
                          MeasureCodes::of(ctx.kensa.測定キー)};
}

QString NotApplicableText(const BookSettings& s)
{
    return s.NaUnified == 0 ? QStringLiteral("------") : s.NaText;
}

void valueAt(const QString& item, const QString& text)
{
    if (!text.isEmpty())
        print::Print_ItemText(item, text, print::AlignRight, 0, 0, false);
}

void labelAt(const QString& item, const QString& text)
{
    print::Print_ItemClip(item, text, 0, print::AlignLeft, 0, 0, false, -1);
}

void highlightColour()
{
    print::Print_SetColor(print::kMagenta);
}

void defaultColour()
{
    print::Print_SetColor();
}

bool lineBetween(const QString& from, const QString& to, bool box)
{
    if (print::findPrintItem(from) == 0 || print::findPrintItem(to) == 0)
        return false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, size = 0;
    print::Layout_ItemPos(from, x1, y1, size);
    print::Layout_ItemPos(to, x2, y2, size);
    if (box)
        print::Print_Box(x1, y1, x2, y2, false);
    else
        print::Print_Line(x1, y1, x2, y2, false);
    return true;
}

bool strikeBetween(const QString& from, const QString& to)
{
    if (print::findPrintItem(from) == 0 || print::findPrintItem(to) == 0)
        return false;
    // The style is set only once both ends are known to exist, so a strike that draws nothing
    // leaves the style alone. It is not put back after the line.
    print::Print_DrawStyle(0);
    return lineBetween(from, to);
}

bool strikeField(const QString& field)
{
    int index = 0;
    // The wildcard only tells that some strike item exists; strikeBetween still needs both exact
    // ends, so a layout with just (斜線1) gives false.
    if (!print::Layout_FindItem(field + QStringLiteral("(斜線*"), index))
        return false;
    return strikeBetween(field + QStringLiteral("(斜線1)"), field + QStringLiteral("(斜線2)"));
}

QString FormatBrake(int index, double value, int nDecimals)
{
    // FormatRatio gets here with zero decimals, where 4.9 prints as "4.90"; with one decimal
    // RatioPattern picks 10 and this branch is passed by.
    if (index == 7)
        return vb::Format(value, nDecimals == 1 ? QStringLiteral("#0.000") : QStringLiteral("#0.00"));
    return FormatPattern(int16_t(index), value);
}

int RatioPattern(int brakeUnit, int nDecimals)
{
    if (brakeUnit == 0)
        return 1;
    return nDecimals == 0 ? 7 : 10;
}

QString FormatRatio(const CompletionPage& p, float ratio)
{
    const int n = p.mes().BrakeNDecimals;
    return FormatBrake(RatioPattern(p.ctx.BrakeUnit(), n), ratio, n);
}

QString FormatWhole(double value)
{
    return FormatPattern(0, value);
}

QString SingleText(float value)
{
    return measure::BrakeValue_Text(value);
}

CompletionLamps CompletionLamps_Of(const KensaRec& k)
{
    // The order must match the members of CompletionLamps: neighbours share a type, so a swapped
    // pair would still compile and print under the wrong lamp.
    return {k.HLT上下[1][1], k.HLT上下[1][2], k.HLT左右[1][1], k.HLT左右[1][2],
            k.HLT光度[1][0], k.HLT光度[1][1], k.HLT光度[1][2], k.HLT光度[1][3]};
}

void ZeroReading_Print(const QString& item, int setting, int wholePattern,
                       const std::function<void(const QString& item, const QString& text)>& put)
{
    // Setting 2 bypasses `put` because it needs centring. A setting outside 0 to 2 leaves the item
    // empty.
    switch (setting) {
    case 0:
        put(item, FormatPattern(int16_t(wholePattern), 0));
        break;
    case 1:
        put(item, FormatPattern(1, 0));
        break;
    case 2:
        print::Print_ItemText(item, QStringLiteral("0.01以下"), print::AlignCenter, 0, 0, false);
        break;
    default:
        break;
    }
}

} // namespace lm::recordbook
