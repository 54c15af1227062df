// The brake block of the completion part: the unit item, the rows of the four axles in their three
// states, the totals with the trailer rules, the parking brake, the vehicle weight, the separate brake
// and its frame on trailers.

#include "print/layout_file.h"
#include "print/print_text.h"
#include "recordbook/completion_sections.h"
#include "recordbook/model_values.h"
#include "store/kensa_record.h"

namespace lm::recordbook
{

namespace
{

// The labels are prepared with the page. As used below, 0 and 1 are the units of force and ratio,
// 2 and 4 their kg-field marks, 3 and 5 their usual N-field marks. The reference points into the
// page and must not outlive it.
const QString& L(const CompletionPage& p, int i)
{
    return p.brake.unitLabels[size_t(i)];
}

// The N-field mark of a force field (ratioColumn false) or a ratio field: by layout number on the
// general layouts, by the record-book category on layout 5 (none for a category above 2).
QString nMark(const CompletionPage& p, bool ratioColumn)
{
    // On layout 5 the category can give force and ratio fields the same label: category 1 puts
    // label 1 in both and category 2 label 3, while category 0 keeps them apart.
    if (p.is5()) {
        switch (p.ctx.VehicleCategory()) {
        case 0:
            return ratioColumn ? L(p, 1) : L(p, 3);
        case 1:
            return L(p, 1);
        case 2:
            return L(p, 3);
        default:
            return {};
        }
    }
    // Layouts 10 and 14 repeat the kg-field labels in their N fields.
    if (p.kind() == 10 || p.kind() == 14)
        return ratioColumn ? L(p, 4) : L(p, 2);
    return ratioColumn ? L(p, 5) : L(p, 3);
}

bool hasPattern(const QString& pattern)
{
    // Only whether the loaded layout has a match counts; the position found is dropped.
    int i = 0;
    return print::Layout_FindItem(pattern, i);
}

// One axle of the page: its item stem and its car-model values.
struct Axle {
    int index;     // 0-3
    QString stem;  // 前々軸, 前後軸, 後前軸, 後々軸
    qint64 stored; // the axle weight as the car model holds it
    bool unknown;  // weight not given
    bool rear;     // rear rows carry the ratio over the axle weight
    QString item(const QString& end) const
    {
        // Builds the layout's item name: stem 前々軸 with end 右単位 gives "前々軸制動力(右単位)". The text must
        // match the layout's names exactly.
        return stem + QStringLiteral("制動力(") + end + QStringLiteral(")");
    }
};

// The stems, the weights and the unknown flags are all indexed by a, front to rear, so their
// orders must stay in step. Only 0 to 3 is valid.
Axle axleOf(const CompletionPage& p, int a)
{
    static const QString stems[4] = {QStringLiteral("前々軸"), QStringLiteral("前後軸"),
                                     QStringLiteral("後前軸"), QStringLiteral("後々軸")};
    const CarModelRec& m = p.ctx.carModel;
    const qint64 w[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    return {a, stems[a], w[a], m.軸重不明[size_t(a)] != 0, a >= 2};
}

// The two-wheeled variant: the first front axle and the last rear axle print one side only.
bool oneSide(const CompletionPage& p, const Axle& x)
{
    return p.ctx.BodyShapeKind() == 2 && (x.index == 0 || x.index == 3);
}

void wetRoller(const CompletionPage& p, const Axle& x)
{
    // Trailers get this remark on each axle that is printed; other vehicles get a single one from
    // Kake_BrakeTotals.
    if (p.ctx.kensa.BT総和判定種別 == 1 && p.trailer())
        labelAt(x.stem + QStringLiteral("ローラー湿潤"), p.c().WetRollerText);
}

void weighedAxle(const CompletionPage& p, const Axle& x)
{
    const BrakeAxleValue& v = p.brake.axle[size_t(x.index)];
    const int side = p.mes().TwoWheelRoller;
    const bool one = oneSide(p, x);
    // Without a known weight the ratio fields are left blank while the forces still print.
    const auto ratio = [&](float r) { return v.weightKnown ? FormatRatio(p, r) : QString(); };
    // Values.
    if (one) {
        // TwoWheelRoller picks the side that prints, 0 for left and 1 for right; with any other
        // value no force is printed for this axle.
        if (side == 0)
            valueAt(x.item(QStringLiteral("左")), FormatWhole(v.left));
        else if (side == 1)
            valueAt(x.item(QStringLiteral("右")), FormatWhole(v.right));
        // The rear ratio does not depend on the side chosen above.
        if (x.rear)
            valueAt(x.item(QStringLiteral("軸重%")), ratio(v.sumRatio));
    } else {
        valueAt(x.item(QStringLiteral("右")), FormatWhole(v.right));
        valueAt(x.item(QStringLiteral("左")), FormatWhole(v.left));
        valueAt(x.item(QStringLiteral("差")), FormatWhole(v.diff));
        valueAt(x.item(QStringLiteral("差%")), ratio(v.diffRatio));
        if (x.rear)
            valueAt(x.item(QStringLiteral("軸重%")), ratio(v.sumRatio));
    }
    // Layout 19 gets the figures without units, marks or axle weight; the trailer part further
    // down still applies to it.
    if (!p.is19()) {
        // Unit texts.
        if (one) {
            if (side == 0)
                labelAt(x.item(QStringLiteral("左単位")), L(p, 0));
            else if (side == 1)
                labelAt(x.item(QStringLiteral("右単位")), L(p, 0));
            if (x.rear)
                labelAt(x.item(QStringLiteral("軸重%単位")), L(p, 1));
        } else {
            for (const char* end : {"右単位", "差単位", "左単位"})
                labelAt(x.item(QString::fromUtf8(end)), L(p, 0));
            if (x.rear)
                labelAt(x.item(QStringLiteral("軸重%単位")), L(p, 1));
            labelAt(x.item(QStringLiteral("差%単位")), L(p, 1));
        }
        // kg-field marks.
        for (const char* end : {"右単位K", "差単位K", "左単位K"})
            labelAt(x.item(QString::fromUtf8(end)), L(p, 2));
        if (x.rear)
            labelAt(x.item(QStringLiteral("軸重%単位K")), L(p, 4));
        labelAt(x.item(QStringLiteral("差%単位K")), L(p, 4));
        // The axle weight of layout 6, then the N-field marks.
        if (p.family == CompletionFamily::General && p.kind() == 6) {
            // A weight the master does not hold prints nothing.
            const auto weight = [&](qint64 kg) {
                return v.weightKnown ? FormatWhole(double(kg)) : QString();
            };
            // Rear axles print the weight as the car model stores it, front axles the one worked
            // out for the brake page.
            if (x.rear) {
                valueAt(x.stem + QStringLiteral("重"), weight(x.stored));
            } else {
                const QString w = x.stem + QStringLiteral("重");
                // Trailers have a weight item of their own, and the kg text beside it is filled
                // for them and emptied for other vehicles.
                valueAt(p.trailer() ? w + QStringLiteral("(ﾄﾚｰﾗ)") : w, weight(v.weight));
                labelAt(w + QStringLiteral("(Kg)"), p.trailer() ? QStringLiteral("kg") : QString());
            }
        }
        for (const char* end : {"右単位N", "差単位N", "左単位N"})
            labelAt(x.item(QString::fromUtf8(end)), nMark(p, false));
        if (x.rear)
            labelAt(x.item(QStringLiteral("軸重%単位N")), nMark(p, true));
        labelAt(x.item(QStringLiteral("差%単位N")), nMark(p, true));
    }
    // Trailer rows of a front axle; the wet-roller remark of a trailer.
    if (!x.rear && p.trailer()) {
        // A trailer's front axles also show the ratio over the axle weight, which the code above
        // prints only for rear axles.
        labelAt(x.item(QStringLiteral("%")), L(p, 1));
        labelAt(x.item(QStringLiteral("軸重%単位")), L(p, 1));
        valueAt(x.item(QStringLiteral("軸重%")), ratio(v.sumRatio));
        // The mark is written only with brake unit 0; otherwise the item receives an empty text.
        labelAt(x.item(QStringLiteral("==")), p.ctx.BrakeUnit() == 0 ? QStringLiteral("==") : QString());
    }
    wetRoller(p, x);
}

void unknownWeightAxle(const CompletionPage& p, const Axle& x)
{
    // No ratio is printed on this row because there is no axle weight to divide by. Both sides
    // print here, also where weighedAxle would print one.
    const BrakeAxleValue& v = p.brake.axle[size_t(x.index)];
    valueAt(x.item(QStringLiteral("右")), FormatWhole(v.right));
    labelAt(x.item(QStringLiteral("右単位")), L(p, 0));
    valueAt(x.item(QStringLiteral("左")), FormatWhole(v.left));
    labelAt(x.item(QStringLiteral("左単位")), L(p, 0));
    valueAt(x.item(QStringLiteral("差")), FormatWhole(v.diff));
    labelAt(x.item(QStringLiteral("差単位")), L(p, 0));
    const QString where = QStringLiteral("(") + x.stem + QStringLiteral(")");
    labelAt(QStringLiteral("軸重不明") + where, QStringLiteral("軸重不明"));
    labelAt(QStringLiteral("ﾛｯｸ確認") + where, QStringLiteral("ﾛｯｸ確認"));
    // The difference is within the limit when it is at most a fifth of the larger force.
    const float larger = v.right >= v.left ? v.right : v.left;
    // With forces of 1000 and 800 the bound is 200, so a diff of 200 still passes and 201 does
    // not. Two zero forces with a zero diff pass as well. The product is cast back to float so
    // that both sides are compared at the same precision.
    if (float(larger * 0.2) >= v.diff) {
        // The figure printed comes from the standards table, entry 3 for a front axle and 4 for a
        // rear one; the 8% is only part of the item's name.
        const float limit = p.brake.stdTable[0][x.rear ? 4 : 3];
        print::Print_BrakeLimit(QStringLiteral("8%以下") + where,
                                SingleText(limit) + L(p, 1) + QStringLiteral("以下"), p.ctx.BrakeUnit());
    }
    wetRoller(p, x);
}

void absentAxle(const CompletionPage& p, const Axle& x)
{
    // Layout 19 strikes the three boxes of the axle instead of writing a text into each figure.
    if (p.is19()) {
        for (const char* field : {"制動力欄", "重欄", "左右差欄"})
            strikeField(x.stem + QString::fromUtf8(field));
        return;
    }
    // The not-applicable text comes from the settings and goes into each figure of the row; the
    // ratio over the axle weight is included for rear axles only.
    const QString na = NotApplicableText(p.s());
    if (p.family == CompletionFamily::General && p.kind() == 6)
        valueAt(x.stem + QStringLiteral("重"), na);
    valueAt(x.item(QStringLiteral("右")), na);
    valueAt(x.item(QStringLiteral("差")), na);
    valueAt(x.item(QStringLiteral("左")), na);
    if (x.rear)
        valueAt(x.item(QStringLiteral("軸重%")), na);
    valueAt(x.item(QStringLiteral("差%")), na);
}

} // namespace

void Kake_BrakeUnit(const CompletionPage& p)
{
    highlightColour();
    // The unit label is part of the item name, so the circle lands on the item that carries the
    // page's unit. The highlight colour set above is not reset here, and it is set on layout 19
    // too.
    if (!p.is19())
        labelAt(QStringLiteral("ブレーキ単位(") + L(p, 0) + QStringLiteral(")"), QStringLiteral("○"));
}

void Kake_AxleRows(const CompletionPage& p)
{
    if (!MainBrake_Printed(p.ctx, p.brake))
        return;
    // Each axle takes exactly one of three forms, and the order of the tests decides which. An
    // untested axle with a stored weight prints as absent, unless its weight is flagged unknown:
    // then it prints as an unknown-weight row.
    for (int a = 0; a < 4; ++a) {
        const Axle x = axleOf(p, a);
        if (x.stored > 0 && !p.brake.axle[size_t(a)].untested())
            weighedAxle(p, x);
        else if (x.unknown)
            unknownWeightAxle(p, x);
        else
            absentAxle(p, x);
    }
}

void Kake_BrakeTotals(const CompletionPage& p)
{
    if (!MainBrake_Printed(p.ctx, p.brake))
        return;
    const CompletionSettings& c = p.c();
    const BrakePageValues& b = p.brake;
    bool locked = false;
    // True as soon as one of the first eight check boxes is ticked; box 9 belongs to the separate
    // brake and does not count here.
    for (size_t i = 0; i < 8; ++i)
        locked = locked || p.ctx.controls.SSCheck1[i];
    // With TrailerSumPrint 0 a trailer's total is never printed. With 1 it is withheld only if
    // TrailerSumPrintLocked is also 1 and a box is ticked. Any other value prints it.
    if (p.trailer() &&
        (c.TrailerSumPrint == 0 || (c.TrailerSumPrint == 1 && c.TrailerSumPrintLocked == 1 && locked))) {
        if (p.is19()) {
            strikeField(QStringLiteral("制動力(計)欄"));
            strikeField(QStringLiteral("制動力(計％)欄"));
        } else {
            valueAt(QStringLiteral("制動力(計)"), NotApplicableText(p.s()));
            valueAt(QStringLiteral("制動力(計%)"), NotApplicableText(p.s()));
        }
        // Leaves before the units and the lock remarks, which would make no sense beside a
        // withheld total.
        return;
    }
    valueAt(QStringLiteral("制動力(計)"), FormatWhole(b.total));
    valueAt(QStringLiteral("制動力(計%)"), VehicleRatio_Text(b, FormatRatio(p, b.totalRatio)));
    if (!p.is19()) {
        labelAt(QStringLiteral("制動力(計単位)"), L(p, 0));
        labelAt(QStringLiteral("制動力(計%単位)"), L(p, 1));
        labelAt(QStringLiteral("制動力(計単位K)"), L(p, 2));
        labelAt(QStringLiteral("制動力(計%単位K)"), L(p, 4));
        labelAt(QStringLiteral("制動力(計単位N)"), nMark(p, false));
        labelAt(QStringLiteral("制動力(計%単位N)"), nMark(p, true));
    }
    // When a trailer's total ratio is below the lock standard, the remark goes to each axle that
    // is itself below it. An unknown vehicle weight rules this out, as the total ratio is then no
    // basis for a judgement.
    if (p.trailer() && b.vehicleWeightKnown && b.totalRatio < b.lockStd && c.TrailerSumNg == 1) {
        for (int a = 0; a < 4; ++a) {
            const Axle x = axleOf(p, a);
            // An axle without a stored weight is passed over, so its ratio cannot bring up the
            // remark.
            if (x.stored > 0 && b.axle[size_t(a)].sumRatio < b.lockStd)
                labelAt(x.stem + QStringLiteral("全車輪ﾛｯｸ"), x.stem + QStringLiteral("全車輪ﾛｯｸ"));
        }
    }
    // Trailers are left out because wetRoller has already marked their axles.
    if (!p.trailer() && p.ctx.kensa.BT総和判定種別 == 1)
        labelAt(QStringLiteral("ローラー湿潤"), c.WetRollerText);
}

namespace
{

void parkingBrake(const CompletionPage& p)
{
    const BrakePageValues& b = p.brake;
    if (!ParkingBrake_Printed(p.ctx, b))
        return;
    const CompletionSettings& c = p.c();
    if (!p.is5() && c.TrailerParking == 1) {
        if (p.is19()) {
            strikeField(QStringLiteral("制動力(手動)欄"));
        } else {
            valueAt(QStringLiteral("制動力(手動)"), QStringLiteral("------"));
            valueAt(QStringLiteral("制動力(手動%)"), QStringLiteral("------"));
        }
        return;
    }
    const int position = p.ctx.carModel.・駐車位置;
    // All conditions must hold for the running-test remarks to replace the measured values: a
    // known weight, a ratio below standard entry 5, a layout with the matching items, parking
    // position 6 or 7, and the setting switched on. If one fails, the measured force and ratio
    // print as usual, even when the ratio is low.
    if (b.vehicleWeightKnown && b.parkingRatio < b.stdTable[0][5] && hasPattern(QStringLiteral("2ﾃﾞﾌ車(*")) &&
        (position == 6 || position == 7) && c.TwoDiffParkingNg == 1) {
        labelAt(QStringLiteral("2ﾃﾞﾌ車(走行ﾃｽﾄ)"), QStringLiteral("走行ﾃｽﾄ"));
        labelAt(QStringLiteral("2ﾃﾞﾌ車(良)"), QStringLiteral("良"));
        labelAt(QStringLiteral("2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ1"), QStringLiteral("2ﾃﾞﾌの為軸重不足により"));
        labelAt(QStringLiteral("2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ2"), QStringLiteral("手動ﾌﾞﾚｰｷ走行ﾃｽﾄﾛｯｸ確認"));
        // Returning here keeps the force and ratio fields empty, so the remarks stand alone.
        return;
    }
    valueAt(QStringLiteral("制動力(手動)"), FormatWhole(b.parking));
    valueAt(QStringLiteral("制動力(手動%)"), VehicleRatio_Text(b, FormatRatio(p, b.parkingRatio)));
    if (p.is19())
        return;
    labelAt(QStringLiteral("制動力(手動単位)"), L(p, 0));
    labelAt(QStringLiteral("制動力(手動%単位)"), L(p, 1));
    labelAt(QStringLiteral("制動力(手動単位K)"), L(p, 2));
    labelAt(QStringLiteral("制動力(手動%単位K)"), L(p, 4));
    labelAt(QStringLiteral("制動力(手動単位N)"), nMark(p, false));
    labelAt(QStringLiteral("制動力(手動%単位N)"), nMark(p, true));
}

void separateBrakeValues(const CompletionPage& p)
{
    if (!p.trailer() || p.is19())
        return;
    const bool layout5 = p.is5();
    // Of the trailer layouts only 5, 10, 14 and 15 go on to these items.
    if (!layout5 && p.kind() != 10 && p.kind() != 14 && p.kind() != 15)
        return;
    // The value 9 gives the not-applicable text, but layout 5 skips this test and prints the
    // figures.
    if (!layout5 && p.ctx.carModel.・分離 == 9) {
        valueAt(QStringLiteral("分離制動力"), NotApplicableText(p.s()));
        valueAt(QStringLiteral("分離制動力(%)"), NotApplicableText(p.s()));
        return;
    }
    const BrakePageValues& b = p.brake;
    valueAt(QStringLiteral("分離制動力"), FormatWhole(b.separate));
    // The ratio is formatted directly, with format 1 for brake unit 0 and 7 for the others,
    // instead of through FormatRatio as in the other rows.
    valueAt(QStringLiteral("分離制動力(%)"),
            VehicleRatio_Text(
                b, FormatBrake(p.ctx.BrakeUnit() == 0 ? 1 : 7, b.separateRatio, p.mes().BrakeNDecimals)));
    // Layouts 10 and 14 reuse the kg-field labels as in nMark. Layout 5 does not follow nMark
    // here: it takes labels 3 and 5 whatever the category.
    const bool sameAsK = !layout5 && (p.kind() == 10 || p.kind() == 14);
    labelAt(QStringLiteral("分離制動力(単位N)"), sameAsK ? L(p, 2) : L(p, 3));
    labelAt(QStringLiteral("分離制動力(%単位N)"), sameAsK ? L(p, 4) : L(p, 5));
}

} // namespace

void Kake_ParkingAndSeparate(const CompletionPage& p)
{
    parkingBrake(p);
    // The number 6 counts only within the general family, the same condition under which
    // weighedAxle and absentAxle fill the axle weights.
    if (p.family == CompletionFamily::General && p.kind() == 6)
        valueAt(QStringLiteral("車両重量A"),
                modelValueText(p.ctx.carModel.車両重量, kVehicleWeightUnknown, 0, p.ctx.DriverWeightTotal()));
    separateBrakeValues(p);
}

void Kake_SeparateFrame(const CompletionPage& p)
{
    int index = 0;
    // The first frame item stands for the whole block: a layout without it gets neither lines nor
    // figures. The index is needed for the call and not used afterwards.
    if (!p.trailer() || p.ctx.carModel.・分離 == 9 || p.c().TrailerSeparate != 1 ||
        !print::Layout_FindItem(QStringLiteral("分離ﾌﾞﾚｰｷ枠1"), index))
        return;
    const auto frame = [](int n) { return QStringLiteral("分離ﾌﾞﾚｰｷ枠") + QString::number(n); };
    lineBetween(frame(1), frame(2), true);
    // Strikes four pairs of frame points, 3-4, 5-6, 7-8 and 9-10, so the layout's numbering must
    // keep the two ends of a line next to each other.
    for (int n = 3; n <= 9; n += 2)
        strikeBetween(frame(n), frame(n + 1));
    labelAt(QStringLiteral("分離ﾌﾞﾚｰｷ"), QStringLiteral("分離ﾌﾞﾚｰｷ"));
    labelAt(QStringLiteral("制動力"), QStringLiteral("制動力"));
    // These items are separate from those of separateBrakeValues, though both take the force and
    // ratio from the same page values.
    valueAt(QStringLiteral("分離ﾌﾞﾚｰｷ(Kg)"), FormatWhole(p.brake.separate));
    valueAt(QStringLiteral("分離ﾌﾞﾚｰｷ(%)"),
            VehicleRatio_Text(p.brake, FormatRatio(p, p.brake.separateRatio)));
    labelAt(QStringLiteral("分離ﾌﾞﾚｰｷ(Kg単位)"), L(p, 0));
    labelAt(QStringLiteral("分離ﾌﾞﾚｰｷ(%単位)"), L(p, 1));
    // Box 9 is the separate brake's own all-wheel lock check, independent of the eight that
    // Kake_BrakeTotals looks at.
    if (p.ctx.controls.SSCheck1[9])
        labelAt(QStringLiteral("全輪ﾛｯｸ"), QStringLiteral("全輪ﾛｯｸ"));
}

} // namespace lm::recordbook
