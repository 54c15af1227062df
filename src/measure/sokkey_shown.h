#pragma once
// What the measuring-key screen shows of its judgement and its brake locks: the colours and values of
// the judged fields, the opacity readings that close once one decides, and the brake-lock boxes and
// panels (which can be ticked, the colours of the line's result, one box per axle). The widget paints
// and locks what these return.

#include "measure/brake_judgement.h"
#include "measure/sokkey_keys.h"
#include "measure/sokkey_state.h"

#include <QString>
#include <array>
#include <optional>

namespace lm::measure
{

// ---- The judged fields -------------------------------------------------------------------------------

// The value fields ImNumber1(0-6) and the opacity readings (23-25) after a judgement that ran.
struct JudgedFields {
    std::array<std::optional<FieldColour>, 26> colour{}; // by field; nothing: as it was
    // Fields 0-5 that take the judged value: a sign typed before a fog-lamp, needle or noise value
    // (and a black-smoke result) is dropped, the speed lamp keeps its sign; the opacity result always
    // shows the judged one.
    std::array<std::optional<double>, 6> value{};
    std::array<std::optional<QString>, 3> readingFormat{}; // the readings 23-25 with an opacity meter
    int closedFrom = 0; // the readings from this one (23-25) are emptied and closed; 0 none
};
// s.screen holds the values the judgement read.
JudgedFields Keys_Shown(const SokkeyState& s, const KeysJudgeResult& judged);
// The judgement of the keyed values as the screen runs it: the verdict word and the smoke verdicts into the
// state, and what the fields then show; nothing when it did not run (no noise class and no relative
// regulation: nothing changed).
std::optional<JudgedFields> Keys_JudgeShown(SokkeyState& s, const settings::MesIniSettings& mes);

// ---- Brake locks -------------------------------------------------------------------------------------

// The brake-lock boxes (0-7 by axle and side, 8 parking, 9 separate brake) and their panels
// SSPanel4(0-5) as the job opens.
struct LockShown {
    std::array<bool, 10> boxEnabled{};
    std::array<int, 10> boxValue{};     // the stored lock, 0 for a box that cannot be ticked
    std::array<bool, 6> panelEnabled{}; // a panel with a box that can be ticked
    bool captionEnabled = false;        // 【ブレーキ】 while any box can be ticked
    // The panels coloured by the line's completion result, when it is in and the body shape is known.
    std::optional<BrakePanels> colours;
    // Locks printed per axle: the left box of an axle stands where the right one was, the right one is
    // hidden.
    bool perAxle = false;
};
// switches: the lock switch files (前輪, 後輪, 駐車, 分離 present). The row judgement keeps its verdicts in
// the state, as the registration reads them.
LockShown Sokkey_Locks(SokkeyState& s, const std::array<bool, 4>& switches,
                       const settings::MesIniSettings& mes, const ResultOptions& opt);

} // namespace lm::measure
