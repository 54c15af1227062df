#pragma once
// Picking a headlight aim limit with the mouse: a small target picture per lamp (101 × 71 units, x from
// the left, y from the top, axes at x 50 and y 20) shows the band the current limits allow in green and,
// for an in-house field, the pass limits as red lines; the pointer's offset from the axis is the value, and
// a left click writes it into the field with its direction. Plain geometry over the criteria snapshot;
// the widget paints the shapes and passes the pointer in picture units.

#include "base/screen_outcome.h"
#include "setup/meas_criteria.h"

#include <QColor>
#include <QVector>
#include <optional>

namespace lm::setup
{

enum class PickerKind { None, Horizontal, Vertical };
// The picker an aim field opens: horizontal for the 左向き and 右向き rows, vertical for the downward
// limits of the dipped beam, none for any other field.
PickerKind Picker_Kind(int field);
// Where a field's picker opens: its frame (0 the horizontal one, 1 the vertical one) at `left` pixels in
// the tab, below the last row of the field's group (`anchorField`), or above the first row of the group at
// the foot of its frame (the dipped beam without cut-off line). Nothing for a field without a picker.
struct PickerPlace {
    int frame = 0;
    int left = 0;
    int anchorField = 0;
    bool above = false;
    bool operator==(const PickerPlace&) const = default;
};
std::optional<PickerPlace> Picker_Place(int field);
// The pictures that serve a field: 0 the left lamp, 1 the right lamp (horizontal), 2 the vertical one.
// The two-wheeler row uses one lamp: the right one unless 二輪1灯式 is 0.
std::array<bool, 3> Picker_Pictures(int field, int motorcycleOneLamp);

// Opening: the field becomes the one picked for, the read-outs 0, the picker armed.
void Picker_Open(MeasCriteriaSnapshot& s, int field);

struct PickerShape {
    enum Kind { Band, Line } kind;
    double x1, y1, x2, y2;
    QColor colour;
};
// What a picture shows for the field being picked: the green band, and the red pass limits for an
// in-house field. Field values enter unrounded, signed by their direction.
QVector<PickerShape> Picker_Shapes(const MeasCriteriaSnapshot& s, int picture);

// The pointer over a picture (picture units): the read-outs the field's row shows.
void Picker_Move(MeasCriteriaSnapshot& s, int picture, double x, double y, int motorcycleOneLamp);

enum class PickResult {
    Reopened, // the picker was not armed: opened again for the same field, nothing written
    Ignored,  // another button, or a picture that does not serve the field: nothing written, disarmed
    Written,  // the value and its direction are in the field; the picker is redrawn and disarmed
    Refused,  // the in-house check refused the pick: the field took the pass limit, the picker stays armed
};
PickResult Picker_Down(MeasCriteriaSnapshot& s, int picture, bool leftButton, double x, double y,
                       int motorcycleOneLamp);

// The criteria screen's fields a pick puts the focus in.
enum class PickerControl { ImNumber3 };
inline constexpr ControlArrayNames<1> kPickerControlNames{{{"ImNumber3"}}};
inline ControlArrayName ControlArray_Name(PickerControl a)
{
    return kPickerControlNames[size_t(a)];
}
// A click on a picture as the screen answers it: whether the picker is drawn again (opened again or
// written), and the focus in the aim field picked for.
struct PickerClick {
    ScreenOutcome<PickerControl> outcome{};
    bool redraw = false;
};
PickerClick PickerFlow_Down(MeasCriteriaSnapshot& s, int picture, bool leftButton, double x, double y,
                            int motorcycleOneLamp);

} // namespace lm::setup
