/*
 * Turns a pointer position over a target picture into an aim limit, and the stored limits back
 * into shapes to paint. Picker_Open arms the picker for one field, Picker_Move lets the read-outs
 * follow the pointer, and Picker_Down writes the value with its direction and disarms again. They
 * share HlPickField, HlPickActive and pickReadout in the snapshot. Fields 30 to 54 repeat rows 0
 * to 24 for the in-house limits, so the row rules test f % 30.
 */
#include "setup/headlight_picker.h"

#include "platform/vb/vb.h"

namespace lm::setup
{

namespace
{

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// The same row in both columns: 22 and its in-house counterpart 52.
bool twoWheeler(int f)
{
    return f == 22 || f == 52;
}

// The first field of the field's group: 左向き of its three horizontal rows, 上限 of its vertical pair.
int groupBase(int f)
{
    // own is 0 or 30, the start of the field's column: field 36 gives k 6 and own 30, so its group
    // begins at 35.
    const int k = f % 30, own = f - k;
    if (k >= 5 && k <= 7)
        return own + 5;
    if (k >= 13 && k <= 15)
        return own + 13;
    if (k >= 19 && k <= 21)
        return own + 19;
    if (k == 9 || k == 10)
        return own + 9;
    if (k == 11 || k == 12)
        return own + 11;
    if (k == 17 || k == 18)
        return own + 17;
    return f;
}

double signedOf(const MeasCriteriaSnapshot& s, int field)
{
    // A field without a value counts as 0, which puts its edge on the axis.
    return Headlight_Signed(s, field).value_or(0);
}

bool serves(int picture, int f)
{
    const int k = f % 30;
    switch (picture) {
    case 0:
        return k == 5 || k == 6 || k == 13 || k == 14 || k == 19 || k == 20 || k == 22;
    case 1:
        return k == 5 || k == 7 || k == 13 || k == 15 || k == 19 || k == 21 || k == 22;
    case 2:
        return Picker_Kind(f) == PickerKind::Vertical;
    default:
        return false;
    }
}

int wholeOf(double v)
{
    // Halves round away from zero, so equal distances on either side of the axis give equal
    // numbers: 2.5 becomes 3 and -2.5 becomes -3.
    return int(vb::roundHalfAway(v, 0));
}

} // namespace

PickerKind Picker_Kind(int f)
{
    // Tested before the remainder is taken, or field 65 would pass as row 5.
    if (f < 0 || f >= 55)
        return PickerKind::None;
    const int k = f % 30;
    if ((k >= 9 && k <= 12) || k == 17 || k == 18)
        return PickerKind::Vertical;
    if ((k >= 5 && k <= 7) || (k >= 13 && k <= 15) || (k >= 19 && k <= 21) || k == 22)
        return PickerKind::Horizontal;
    return PickerKind::None;
}

std::array<bool, 3> Picker_Pictures(int field, int motorcycleOneLamp)
{
    switch (Picker_Kind(field)) {
    case PickerKind::Vertical:
        return {false, false, true};
    case PickerKind::Horizontal:
        if (twoWheeler(field))
            return {motorcycleOneLamp == 0, motorcycleOneLamp != 0, false};
        return {true, true, false};
    default:
        return {false, false, false};
    }
}

void Picker_Open(MeasCriteriaSnapshot& s, int field)
{
    s.HlPickField = field;
    s.pickReadout = {0, 0, 0};
    s.HlPickActive = true;
}

QVector<PickerShape> Picker_Shapes(const MeasCriteriaSnapshot& s, int picture)
{
    QVector<PickerShape> shapes;
    const int f = s.HlPickField;
    const PickerKind kind = Picker_Kind(f);
    if (kind == PickerKind::Vertical && picture == 2) {
        const int b = groupBase(f);
        // Each limit is positive towards its own side of the axis: 2 above and 15 below give a
        // band from y 18 to y 35. A negative value moves its edge across the axis.
        shapes.append({PickerShape::Band, 0, 20 - signedOf(s, b), 100, 20 + signedOf(s, b + 1), kGreen});
        if (b >= 30)
            for (const double y : {20 - signedOf(s, b - 30), 20 + signedOf(s, b - 29)})
                shapes.append({PickerShape::Line, 0, y, 100, y, kRed});
        return shapes;
    }
    if (kind != PickerKind::Horizontal || picture < 0 || picture > 1)
        return shapes;
    const int b = groupBase(f);
    // Both lamps share the left limit at b, while the right limit is b + 1 for the left lamp and b
    // + 2 for the right one. The two-wheeler rows take their left limit from field 5.
    const double left = twoWheeler(f) ? signedOf(s, 5) : signedOf(s, b);
    const double right = twoWheeler(f) ? signedOf(s, f) : signedOf(s, picture == 0 ? b + 1 : b + 2);
    shapes.append({PickerShape::Band, 50 - left, 0, 50 + right, 70, kGreen});
    if (b >= 30 || f == 52) {
        const double passLeft = signedOf(s, f == 52 ? 5 : b - 30);
        const double passRight = signedOf(s, f == 52 ? 22 : (picture == 0 ? b - 29 : b - 28));
        for (const double x : {50 - passLeft, 50 + passRight})
            shapes.append({PickerShape::Line, x, 0, x, 70, kRed});
    }
    return shapes;
}

void Picker_Move(MeasCriteriaSnapshot& s, int picture, double x, double y, int motorcycleOneLamp)
{
    if (!s.HlPickActive)
        return;
    const int f = s.HlPickField, k = f % 30;
    const int h = wholeOf(x - 50);
    if (Picker_Kind(f) == PickerKind::Vertical) {
        if (picture == 2)
            s.pickReadout[2] = wholeOf(20 - y);
        return;
    }
    // A left limit holds for both lamps, so both read-outs follow the pointer whichever lamp it is
    // over.
    if (k == 5 || k == 13 || k == 19) {
        if (picture == 0 || picture == 1)
            s.pickReadout[0] = s.pickReadout[1] = h;
    } else if (k == 6 || k == 14 || k == 20) {
        if (picture == 0)
            s.pickReadout[0] = h;
    } else if (k == 7 || k == 15 || k == 21) {
        if (picture == 1)
            s.pickReadout[1] = h;
    } else if (k == 22) {
        const int shown = motorcycleOneLamp != 0 ? 1 : 0;
        if (picture == shown)
            s.pickReadout[size_t(shown)] = h;
    }
}

std::optional<PickerPlace> Picker_Place(int field)
{
    const PickerKind kind = Picker_Kind(field);
    if (kind == PickerKind::None)
        return std::nullopt;
    const int k = field % 30;
    const bool above = k >= 17 && k <= 21;
    // In-house fields use the anchor of the matching row: field 36 has k 6 and anchors at 22.
    const int anchor = k <= 7 || k == 22 ? 22
                       : k <= 10         ? 10
                       : k <= 12         ? 12
                       : k <= 15         ? 15
                       : above           ? (k <= 18 ? 17 : 19)
                                         : k;
    const bool horizontal = kind == PickerKind::Horizontal;
    return PickerPlace{horizontal ? 0 : 1, horizontal ? 210 : 250, anchor, above};
}

PickerClick PickerFlow_Down(MeasCriteriaSnapshot& s, int picture, bool leftButton, double x, double y,
                            int motorcycleOneLamp)
{
    const PickResult r = Picker_Down(s, picture, leftButton, x, y, motorcycleOneLamp);
    PickerClick out;
    out.redraw = r == PickResult::Reopened || r == PickResult::Written;
    // The focus goes to the field whatever the click did, provided its number lies within the
    // control array.
    if (s.HlPickField >= 0 && s.HlPickField < 55)
        out.outcome.request.focus = Control<PickerControl>{PickerControl::ImNumber3, s.HlPickField};
    return out;
}

PickResult Picker_Down(MeasCriteriaSnapshot& s, int picture, bool leftButton, double x, double y,
                       int motorcycleOneLamp)
{
    if (!s.HlPickActive) {
        Picker_Open(s, s.HlPickField);
        return PickResult::Reopened;
    }
    const int f = s.HlPickField;
    if (!leftButton || !serves(picture, f)) {
        s.HlPickActive = false;
        return PickResult::Ignored;
    }
    Picker_Move(s, picture, x, y, motorcycleOneLamp);
    const int v = picture == 2 ? wholeOf(20 - y) : wholeOf(x - 50);
    s.pickReadout[size_t(picture)] = v;
    // Each field owns the two direction options 2f and 2f + 1: for field 36 a click at x 38 stores
    // 12 and sets option 72, clearing 73.
    const int option = 2 * (f % 30) + (f >= 30 ? 60 : 0);
    // Horizontal: right of the axis is "右" (odd), left "左"; vertical: above is "上" (even), below "下".
    const bool odd = picture == 2 ? v < 0 : v >= 0;
    s.n3[size_t(f)] = std::abs(v);
    s.opt[size_t(option)] = !odd;
    s.opt[size_t(option + 1)] = odd;
    // The check gets only the snapshot and the field number, so the value and direction must be
    // written before it. A refusal returns ahead of the disarming, which lets the user pick again
    // at once.
    if (f >= 30 && !Criteria_CheckPick(s, f))
        return PickResult::Refused;
    s.HlPickActive = false;
    return PickResult::Written;
}

} // namespace lm::setup
