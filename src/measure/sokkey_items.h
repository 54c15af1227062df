#pragma once
// What the measuring-key screen's items and fields do as they are filled and changed: the formats the
// value fields take, the tab and class the screen opens on, a key item's choice (which value field shows,
// the notices, the smoke fields the line supplies), entering and leaving a value field, the choice of a
// noise class, the double tyres of an axle, the lock box that follows another and the odometer box. Each
// rule is the handler of one control event over the screen's state and the view of its controls; the
// widget applies what it returns.

#include "measure/sokkey_moves.h"
#include "measure/sokkey_open.h"
#include "settings/mesinit_settings.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace lm::measure
{

// ---- The screen as it opens ------------------------------------------------------------------------

// What the settings decide when the screen loads: the older line link without a handheld asks the
// brake kind and keeps the marks, 全て手書き記入 and the maintenance date closed; the hint under the
// marks; the record-book picture and the edition of the mark places ('N' from 2004 on, else 'O'); 印字
// for the record books after the 2004 edition.
struct SokkeyLayout {
    bool older = false;
    QString markHint;
    QString picture;
    QChar placeArea;
    bool printButton = false;
};
SokkeyLayout Sokkey_Layout(const SokkeySettings& set);

// What the opened job shows: 検査結果 once the line's results are in (印字 only then), and the visual tab
// when the acceptance visual check was entered and the record book has visual items.
struct OpenedButtons {
    bool results = false;
    bool visualTab = false;
};
OpenedButtons Sokkey_OpenedButtons(const SokkeyState& s);

// The display format of a value field, the range it takes and the unit caption it shows (none: kept).
struct FieldFormat {
    QString format;
    double low = 0, high = 0;
    std::optional<QString> caption;
    bool operator==(const FieldFormat&) const = default;
};
// The formats of the noise fields (2-4), the smoke result (5) and the smoke readings (23-25) by the
// settings, the regulation and the opacity meter; nothing for the other fields.
std::array<std::optional<FieldFormat>, 26> Sokkey_Formats(const SokkeyState& s, const KeysPlan& plan,
                                                          const settings::MesIniSettings& mes);
// A smoke reading (0-2) as the screen shows it on opening: an opacity reading not taken stays empty (it
// does not count as entered), one taken shows its three decimals (`format`).
struct ReadingShown {
    std::optional<double> value;
    std::optional<QString> format;
};
ReadingShown Sokkey_Reading(const SokkeyState& s, const KeysPlan& plan, int reading);

// The page and the noise class the screen opens on, once its fields are filled.
struct OpeningPage {
    bool noiseTabEnabled = true; // the noise tab (a relative regulation has no class to choose)
    bool noiseTabVisible = true; // a trailer has no noise tab
    bool yearTabsEnabled = true; // the regulation periods of the noise tab
    int tab = -1;                // the page of SSTab1 to show; -1 as it is
    int classBox = -1;           // the class box (0-13) ticked as by a click; -1 none
    bool judge = false;          // the keys are judged (the relative regulation)
    bool commitDisabled = false; // 登録 waits for a class
};
OpeningPage Sokkey_OpeningPage(const SokkeyState& s);

// The frames the inspection row opens: the road test (its question was answered), the headlamp heights
// (the lamps could not be measured), the tab holding them, the input timings and the odometer (a trailer
// has none).
struct OpeningFrames {
    bool roadTest = false;
    bool unmeasurable = false;
    bool roadTestTab = false;
    bool timingsOpen = false;
    bool odometer = true;
};
OpeningFrames Sokkey_OpeningFrames(const SokkeyState& s);

// ---- Completion marks ------------------------------------------------------------------------------

// A click on Label2(index): a mark cell (0 to count-1) is selected or unselected, and the mark buttons
// are open while any cell is selected; an item label (23 on) moves its mark on.
struct MarkClick {
    int toggled = -1;         // the cell whose selection changed; -1 none
    bool buttonsOpen = false; // with a toggled cell: the mark buttons
    bool marksChanged = false;
};
MarkClick Label2_Click(SokkeyState& s, QVector<bool>& selected, int index, int markCount);

// ---- Key items -----------------------------------------------------------------------------------

// The choice `value` of key item `item` (LvChoice1) changed.
struct ItemChange {
    bool applies = false;     // false: the item has no value field, or nothing is chosen: nothing changes
    bool shown = false;       // its value field (for the smoke item also the readings) shows
    bool tips = false;        // the tips of the noise fields are shown again
    bool smokeClosed = false; // the line supplies the smoke values: fields 5 and 23-25 are closed
    SokkeyRequest req;        // judge once the field shows; its field takes the focus, its value selected
};
// The notices of a weighting that does not suit the vehicle's age (horn) and of a trailer's running
// noise are shown here, not while the screen is filled.
ItemChange LvChoice1_Change(const SokkeyState& s, const SokkeyView& v, const settings::MesIniSettings& mes,
                            int item, int value);

// ---- Value fields --------------------------------------------------------------------------------

// The highlight of the focused field, the gauge's target and the readings taken again.
struct ValueEntry {
    bool highlight = false; // a field the keyboard stops at shows cyan while it has the focus
    int gaugeSlot = -1;     // the gauge's next value goes to this field: 0 tread values, 1 pad values
    bool restart = false;   // an opacity reading taken again: the later readings start over
    SokkeyRequest req;      // a smoke value the line supplies is not typed: its item takes the focus
};
// tabStop: the keyboard stops at the field; readOnly: it takes no typing.
ValueEntry ImNumber1_GotFocus(const SokkeyState& s, int index, bool tabStop, bool readOnly);
// An opacity reading (23-25) taken again starts the sequence over from it: it shows three decimals
// (kReadingTakenFormat), the later readings are open and empty again (kReadingOpenFormat), and from the
// first reading the result shows 0 on white until the new readings decide. The verdicts of the state
// wait for the new readings.
struct ReadingsReopen {
    int from = 0; // the first of the later readings opened and emptied (26: none)
    bool resultReset = false;
};
ReadingsReopen Readings_Reopen(SokkeyState& s, int index);
inline const QString kReadingTakenFormat = QStringLiteral("0.000");
inline const QString kReadingOpenFormat = QStringLiteral("#.###");

// Leaving a value field that was typed in.
struct ValueLeave {
    bool judge = false;                // a judged field: the keys are judged again
    std::optional<QString> fixedText;  // the noise value with the decimal the answer chose
    std::optional<double> smokeResult; // the black-smoke result: the average of the readings
};
// A noise value ending neither in 0 nor in 5 is questioned here (the mean of two whole readings).
ValueLeave ImNumber1_LostFocus(const SokkeyState& s, const SokkeyView& v, const settings::MesIniSettings& mes,
                               int index);

// ---- Noise class, tyres, locks and mileage ---------------------------------------------------------

// A regulation period (tab 0-9 of SSTab2, its caption) chosen: the state takes it; the limits of its 14
// classes are shown by class and kind (cell class + 14 × kind: 0 定常走行, 1 近接排気, 2 排気), whole.
// False for a position that is not a period (nothing changes).
bool SSTab2_Click(SokkeyState& s, int tab, const QString& caption);
std::array<QString, 42> NoiseYear_Cells(const settings::MesIniSettings& mes, int tab);

// The exhaust item's exemption box (LvCheck1(3), 検査対象外 of an idling-stop vehicle): ticked, the item
// closes with nothing chosen; cleared, it opens on 聴感良好 (16).
struct ExhaustExempt {
    bool open = true;
    QString choice;
};
ExhaustExempt LvCheck1_Exempt(bool ticked);

// A brake-kind box (0 全輪ディスク, 1 全輪ドラム, 2 併用) ticked: the boxes exclude each other, the state
// takes the pad and lining marks of the kind; the caption of the pad frame.
QString LvCheck1_BrakeKind(SokkeyState& s, int kind);

// The box of class `box` (0-13) was clicked and is now `ticked`; the other boxes are cleared. The class
// is set in the state; the regulation periods other than the current one are locked while a class is
// chosen, and a period named 予備 never opens.
struct ClassChoice {
    std::array<std::optional<bool>, 10> yearTabEnabled{};
    bool commitEnabled = false;
    bool judge = false;
};
ClassChoice SSCheck3_Click(SokkeyState& s, int box, bool ticked, int currentYearTab,
                           const QStringList& yearCaptions);

// A double-tyre axle: the first row holds the inner tyres, the second row the outer ones.
struct TwinAxle {
    bool outerOpen = false;              // the outer fields, their captions and new-tyre boxes
    bool outerWhite = false;             // the outer fields show white (else the button face)
    std::array<QString, 2> inner, outer; // the captions, left and right
};
TwinAxle iCheck2_TwinAxle(bool twin, bool axleEnabled);

// The brake-lock box that follows box `index` when locks are recorded per axle (the right tyre takes
// the left one's tick); -1 none.
int iCheck3_Follower(const SokkeySettings& set, int index);

// The input timings of the tread (or pad) values after one was changed: the maintenance timing when the
// values differ from the record as it was opened, else the timings the opening showed (`opened`, the
// inspection and the maintenance option). Nothing when the timings cannot be chosen.
std::optional<std::array<bool, 2>> Timing_AfterEntry(const SokkeyState& s, bool tyre,
                                                     const std::array<bool, 2>& opened);

// The brake-lock panels (0-3 the axles, 4 parking, 5 separate brake) that can be clicked: those with a
// box that can be ticked.
std::array<bool, 6> LockPanels_Enabled(const std::array<bool, 10>& boxes);

// The captions of the four mark buttons: the mark's symbol, or its word when the record book of the
// vehicle (記録簿 kind) prints words (markMode of that kind not 0).
std::array<QString, 4> MarkButtons_Captions(int markMode);

// The road-test text after a change: emptied, it takes the default text again (refill, nothing when
// there is none); more than seven lines take the smaller face (11 points, else 12).
struct RoadTestShown {
    std::optional<QString> refill;
    int pointSize = 12;
};
RoadTestShown ImText4_Change(const QString& text, const QString& defaultText);

// The odometer box after a mileage entry: the visit's recorded mileage above the entry.
bool imNumber2_OdoReplaced(const SokkeyState& s, int32_t entered);

} // namespace lm::measure
