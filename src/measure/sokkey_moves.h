#pragma once
// Where the focus goes on the measuring-key screen: the Enter key of the value fields, the option groups,
// the brake-kind boxes, the dates, the mileage and the road-test text, and a change of tab (refused while
// no noise class is chosen). Each rule is the handler of one control event over the screen's state and
// the view of its controls, and returns what the screen is to do; the widget applies it.

#include "base/screen_outcome.h"
#include "measure/sokkey_register.h"
#include "measure/sokkey_state.h"

#include "base/screen_id.h"
#include "base/screen_request.h"

#include <QString>
#include <array>
#include <optional>

namespace lm::measure
{

// The kinds of the value fields ImNumber1(i): tread depths (7-14, the outer tyres 26-33), pad and lining
// thicknesses (15-22) and the smoke readings (23-25).
bool ValueField_IsTread(int index);
bool ValueField_IsPad(int index);
bool ValueField_IsReading(int index);

// The states of the controls that the focus and entry rules read (the values 登録 stores are in
// SokkeyScreen, read only when they are stored or judged).
struct SokkeyView {
    std::array<bool, 8> itemFrame{};     // SSFrame1(2..9), the frames of the eight key items, enabled
    bool firstItemEnabled = true;        // LvChoice1(0) enabled
    std::array<bool, 34> valueEnabled{}; // ImNumber1(i) enabled
    std::array<QString, 34> valueText{}; // ImNumber1(i) as it shows ("" empty)
    bool brakeKindFrame = false;         // SSFrame1(21) enabled: the brake kind is asked
    bool mileageEnabled = true;          // imNumber2 enabled
    int tab = 0;                         // the page SSTab1 shows
    QString roadTestText;                // ImText4 as typed (lines end in "\n")
    bool filling = false;                // the screen is being filled: nothing is asked, the focus stays
};

// The control arrays of the measuring-key screen that its rules name, as the screen names its widgets.
enum class SokkeyControl {
    ImNumber1,
    ImNumber4,
    LvChoice1,
    LvCheck1,
    SSCommand1,
    imDate1,
    imNumber2,
    ImText4
};
inline constexpr ControlArrayNames<8> kSokkeyControlNames{{
    {"ImNumber1"},
    {"ImNumber4"},
    {"LvChoice1"},
    {"LvCheck1"},
    {"SSCommand1"},
    {"imDate1"},
    {"imNumber2", true},
    {"ImText4", true},
}};
inline ControlArrayName ControlArray_Name(SokkeyControl a)
{
    return kSokkeyControlNames[size_t(a)];
}
using SokkeyField = Control<SokkeyControl>;

// What a rule asks of the screen.
struct SokkeyRequest {
    std::optional<SokkeyField> FocusRequest; // the control that takes the focus; none: none
    bool FocusAsTab = false;                 // it takes it as by the Tab key
    bool SelectRequest = false; // a text field that takes the focus has what it shows selected, so that
                                // what is typed replaces it
    bool NextRequest = false;   // the next control of the tab order takes the focus
    int TabRequest = -1;        // the page of SSTab1 to show; -1 none
    bool JudgeRequest = false;  // the keys are judged again
    bool operator==(const SokkeyRequest&) const = default;
};

// Enter in ImNumber1(index): after the last pad field the brake kind or what follows the measured items;
// in an opacity reading the reading is taken (an empty one as 0, `ZeroRequest`) and judged, then on.
struct ValueEnter {
    SokkeyRequest req;
    bool ZeroRequest = false;
};
ValueEnter ImNumber1_Enter(const SokkeyState& s, const SokkeyView& v, int index);
// Enter in the brake-kind box LvCheck1(index) (0-2) or the exhaust exemption box (3).
SokkeyRequest LvCheck1_Enter(const SokkeyState& s, int index);
// Enter in the option group LvChoice1(index): after the smoke item (and after the tyre item when the
// smoke item is closed) on to the first tread or pad field that can be typed, else back to the first
// item; elsewhere on to the next control.
SokkeyRequest LvChoice1_Enter(const SokkeyView& v, int index);
// Enter in a date imDate1(index) (0 maintenance, 1 inspection) and in the mileage.
SokkeyRequest imDate1_Enter(const SokkeyState& s, const SokkeyView& v, int index);
SokkeyRequest imNumber2_Enter();
// After the measured items: the visual tab when the acceptance visual check is entered, else 登録.
SokkeyRequest MeasuredItems_Leave(const SokkeyState& s);

// Enter in the road-test text: from its seventh line on, the record book has no room; the warning is
// shown and the text keeps the focus (the line break is still typed).
SokkeyRequest ImText4_Enter(const SokkeyView& v);
QString RoadTest_TooLong();

// After 登録 (0), 印字 (2) or 検査結果 (3) ran the registration: a stop at the speedometer error shows its
// tab and field; a registration that was saved closes the screen (登録), or minimises it and opens the
// record book (its completion mode, all-in-one for handheld kinds 5, 6) or the result screen (which
// restores this one when it closes) beside it for `vehicle`.
struct RegisterNext {
    SokkeyRequest req;
    ScreenOutcome<> outcome{};
};
// 登録 (0), 印字 (2) and 検査結果 (3) register what the screen shows first; 中断 (1) closes it unsaved.
bool SSCommand1_Registers(int index);
RegisterNext SSCommand1_Registered(const SokkeyState& s, int index, SokkeyRegistered outcome, SokkeyStop stop,
                                   const VehicleRef& vehicle);

// A change to the page v.tab of SSTab1 (not while the screen is filled).
struct TabChange {
    bool refused = false; // no noise class chosen: back to the noise tab, then NoiseClass_Warn
    SokkeyRequest req;
    // The information panel: its text when it shows one, nothing when it is hidden; `infoKept` leaves
    // it as it is.
    std::optional<QString> info;
    bool infoKept = false;
};
TabChange SSTab1_Click(const SokkeyState& s, const SokkeyView& v);
// The vehicle must have a noise class chosen before another tab is shown: true when it has none and
// its regulation is not the relative one (a trailer needs none).
bool NoiseClass_Missing(const SokkeyState& s);
// The message of a refused tab change, shown once the noise tab is back.
void NoiseClass_Warn();

} // namespace lm::measure
