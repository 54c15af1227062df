/*
 * Keeps no state between calls: the functions take the values a screen holds and hand back new
 * ones. In the two weight calculations an unset optional means there is no value to write, which
 * differs from a returned 0. The two box functions take the current tick and enabled state and
 * return the next one, so the caller must pass back what it got last time.
 */
#include "vehicle/auto_weights.h"

#include "platform/vb/vb.h"

namespace lm
{

namespace
{
constexpr double kTagMost = 999999999.0;
}

GrossWeights GrossWeight_Calc(const GrossWeightInput& in)
{
    GrossWeights out;
    if (!in.autoWeights || in.shapeKind == ShapeTrailer)
        return out;
    // The tags hold what the fields took; a number beyond any field's room is none (no undefined cast).
    if (const std::optional<double> seats = vb::NumberIn(in.capacityTag, -kTagMost, kTagMost)) {
        // The cast drops any fraction. A tag of 5 with load 0 and vehicle weight 1200 gives 55 * 5
        // + 0 + 1200 = 1475.
        const long capacity = long(*seats);
        out.gross = KgPerSeat * capacity + in.load + in.vehicleWeight;
    }
    // With neither a bracketed capacity nor a bracketed load, an explicit 0 is returned, so the
    // vehicle weight alone never appears as a bracketed total.
    if (in.capacityBracketed > 0 || in.loadBracketed > 0)
        out.grossBracketed = KgPerSeat * in.capacityBracketed + in.loadBracketed + in.vehicleWeight;
    else
        out.grossBracketed = 0;
    if (in.shapeKind == ShapeSecondRow)
        out.secondGross = KgPerSeat * in.secondCapacity + in.secondLoad + in.secondWeight;
    return out;
}

AxleWeightResult AxleWeight_Calc(const AxleWeightInput& in)
{
    AxleWeightResult out;
    if (!in.autoWeights || in.shapeKind == ShapeTrailer || in.axleNoWeightAny)
        return out;
    const long others = in.frontFront + in.frontRear + in.rearFront;
    // Equal weights count as a valid remainder of 0. A vehicle of 1500 with 800 on the other three
    // axles leaves 700.
    if (in.vehicleWeight >= others) {
        const long rear = in.vehicleWeight - others;
        if (rear <= AxleWeightMax) // a larger value fits neither the field nor its record column
            out.rearRear = rear;
        return out;
    }
    // The flag is set even when the loaded tag is not numeric; the axle value then stays unset.
    out.sumOver = true;
    if (const std::optional<double> rear = vb::NumberIn(in.rearRearTag, -kTagMost, kTagMost))
        out.rearRear = long(*rear);
    return out;
}

CheckState AxleBox_AfterChange(long axleValue, bool fieldEnabled, CheckState box)
{
    if (axleValue > 0)
        return {false, false};
    // A weight of 0 only re-enables the box; its tick is kept, and a disabled field leaves the box
    // as it was.
    if (fieldEnabled)
        box.enabled = true;
    return box;
}

CheckState ECertCheck_Update(const ECertInput& in)
{
    CheckState box = in.box;
    const long total = in.secondCapacity + in.secondLoad + in.secondWeight + in.secondGross;
    if (total > 0) {
        if (box.ticked)
            box = {false, false};
        return box;
    }
    // The disabled state doubles as the marker that the box was cleared by a filled row, so the
    // default is applied once on re-enabling and does not overwrite a later choice.
    if (!box.enabled) {
        box.enabled = true;
        box.ticked = in.eHotekiDefault == 1 && in.eHotekiMode == 2;
    }
    return box;
}

AxleFieldState AxleFields_ForRecordBook(const QString& recordBookText, int shapeKind, int formMode)
{
    AxleFieldState st;
    st.setEnabled = formMode == 0;
    if (recordBookText.contains(QStringLiteral("乗用")) || shapeKind == ShapeMotorcycle) {
        st.zeroMiddleAxles = true;
        st.frontRear = false;
        st.rearFront = false;
        st.clearMiddleBoxes = st.setEnabled;
    }
    return st;
}

long NumberField_Maximum(int index)
{
    switch (index) {
    case 1:
    case 20:
        return 99;
    case 2:
    case 3:
    case 4:
    case 21:
    case 22:
        return 99999;
    case 5:
    case 6:
    case 23:
        return 999999;
    case 7:
    case 14:
        return 9999;
    case 8:
    case 9:
    case 15:
    case 16:
        return 999;
    case 10:
    case 11:
    case 12:
    case 13:
        return AxleWeightMax;
    default:
        return 0;
    }
}

QString numberHelpLine1(long maximum)
{
    return QStringLiteral("数値を入力して下さい｡ 最大値は") +
           vb::StrConv(QString::number(maximum), vb::vbWide) + QStringLiteral("です｡");
}

QString numberHelpLine2()
{
    return QStringLiteral("空白キーで電卓を表示できます｡ 電卓を非表示にするにはＥＳＣキーを押して下さい｡");
}

} // namespace lm
