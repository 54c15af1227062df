#pragma once
// Corrections and registration on the result review screen (development builds only): which label may
// be corrected, the re-judgement after a number or a direction was corrected, the fill of the stage's
// F検査 values and verdict bits from the display, and the registration of F検査, Fインデックス and
// F重量税集計 in one transaction on copies of the screen's records.

#include "base/screen_outcome.h"
#include "measure/result_screen.h"

#include <QRect>
#include <QVariant>
#include <functional>
#include <optional>

namespace lm::measure
{

// What a Ctrl+Shift double-click on a label starts: nothing, the number box or a code-list choice. The
// opacity readings are taken in order (a gap is told and nothing opens).
enum class EditStart { None, Number, Choice };
EditStart Result_EditStart(const ResultState& s, int index, const settings::MesIniSettings& mes,
                           const ResultOptions& opt);
// The correction's number box, which a rule sends the focus to.
enum class ResultControl { ImNumber1 };
inline constexpr ControlArrayNames<1> kResultControlNames{{{"ImNumber1", true}}};
inline ControlArrayName ControlArray_Name(ResultControl a)
{
    return kResultControlNames[size_t(a)];
}

// A correction is offered only while 登録 is shown, outside the product, for a double-click with Ctrl and
// Shift held, on a value label (0-71).
bool Result_EditOffered(bool registerShown, bool productMode, bool control, bool shift, int index);
// Where the number box opens over label `index` (its place `label` in pixels): over a smoke reading
// (67-69) on the readings' picture in a smaller face, else on the sheet; right-aligned with the label.
struct EditPlace {
    bool onReadings = false;
    int pointSize = 14;
    QRect geometry;
    bool operator==(const EditPlace&) const = default;
};
EditPlace Result_EditPlace(int index, const QRect& label);

// A direction chosen from a code list: nothing when the user cancelled, else the name and its code text.
struct Choice {
    QString name, tag;
};
using ChoiceAsk =
    std::function<std::optional<Choice>(int label, const QString& kind, const QString& title, int preselect)>;

// The largest value a number format shows ("####0" 99999, "##0.0" 999.9, "0.000" 9.999).
double Format_MaxValue(const QString& format);

// Enter in the number box over `index`: the value (nothing when the box is empty) goes into the label,
// a brake force in kg through Result_RangeFix first; the item is re-judged and the labels restyled.
// Returns the value put back into the box; the box closes (EditLabel -1).
QVariant Result_CommitNumber(ResultState& s, int index, const std::optional<QVariant>& value,
                             const ChoiceAsk& ask, const settings::MesIniSettings& mes,
                             const ResultOptions& opt);
// The correction a Ctrl+Shift double-click on label `index` starts (Result_EditStart): a number opens its
// box over the label (the state's EditLabel) with the focus in it; a direction is asked through `ask` and
// taken (Result_CommitChoice).
ScreenOutcome<ResultControl> Result_LabelEdit(ResultState& s, int index, const ChoiceAsk& ask,
                                              const settings::MesIniSettings& mes, const ResultOptions& opt);
// A direction chosen for label `index`: caption and tag set, the item re-judged.
void Result_CommitChoice(ResultState& s, int index, const Choice& choice, const settings::MesIniSettings& mes,
                         const ResultOptions& opt);

// Marks that are no values ("****", the dipped-beam main-lamp mark) are emptied before closing or saving.
void Result_ClearMarks(ResultState& s, const ResultOptions& opt);

// The stage's F検査 values and verdict bits from the display, on a copy; allPassed is false after any
// statutory failure (or an axle of unknown weight); gaps tells that an item the vehicle has (a brake, or
// one of the line's order) is left without a verdict, so that a stage without a failure is not judged.
struct Collected {
    KensaRec kensa;
    bool allPassed = true;
    bool gaps = false;
};
Collected Result_Collect(const ResultState& s, const settings::MesIniSettings& mes, const ResultOptions& opt);
// Keeps the visit row as the display shows it now (shownKensa): the values collected from the captions
// with their marks cleared, the verdict words as the row holds them.
void Result_TakeShown(ResultState& s, const settings::MesIniSettings& mes, const ResultOptions& opt);

// Registers the collected stage: reads Fインデックス inside the transaction, sets the stage's verdict
// (failed, not judged, passed) with its gap mark, writes F検査, the weight-tax tally row (when the tally is
// in use) and Fインデックス, and commits. The screen's records take the copies only after the commit. The
// screen closes after a registration that saved or failed; it stays for a retry when a record was locked.
ScreenOutcome<> Result_Register(ResultState& s, const Collected& c, bool juryoTallyOn);
// The same with the weight-tax tally as this workstation keeps it.
ScreenOutcome<> Result_Register(ResultState& s, const Collected& c);

} // namespace lm::measure
