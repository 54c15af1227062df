/*
 * Turns the judgement of the keyed values into the colours and values the fields are to show, and
 * works out the brake-lock boxes and panels. Keys_JudgeShown runs the judgement on the state,
 * stores its verdicts there and hands the result to Keys_Shown. Sokkey_Locks stands apart from
 * that path, but it too leaves its row verdicts in the same state.
 */
#include "measure/sokkey_shown.h"

#include "measure/sokkey_items.h"
#include "measure/sokkey_open.h"
#include "print/marks.h"

namespace lm::measure
{

JudgedFields Keys_Shown(const SokkeyState& s, const KeysJudgeResult& judged)
{
    JudgedFields out;
    if (!judged.judged)
        return out;
    // Only the key values and the readings are judged fields; tread and pad fields keep their colours.
    for (int f = 0; f < 26; ++f)
        if (f < 7 || f >= kFirstReading)
            out.colour[size_t(f)] = judged.colour[size_t(f)];
    const bool opacity = s.kensa.オパシ計測 == 1;
    const int lastUnsigned = s.kensa.オパシ計測 == 0 ? 5 : 4;
    // Only a negative entry is replaced here. Field 5 takes part only when オパシ計測 is 0, so its loop
    // ends at 5 then and at 4 otherwise. Field 6 has no slot in value and so keeps its sign.
    for (int f = 0; f <= lastUnsigned; ++f)
        if (s.screen.value[size_t(f)] < 0)
            out.value[size_t(f)] = judged.value[size_t(f)];
    if (!opacity)
        return out;
    out.value[5] = judged.value[5];
    out.readingFormat = judged.readingFormat;
    out.closedFrom = judged.readingsClosedFrom;
    return out;
}

LockShown Sokkey_Locks(SokkeyState& s, const std::array<bool, 4>& switches,
                       const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    LockShown out;
    // A two-wheeler's single lock box stands on the side its tread and pad fields are open on.
    out.boxEnabled = Sokkey_LockPlan(s, switches, s.set.TwoWheelBrake);
    for (int r = 0; r < 10; ++r) {
        out.boxValue[size_t(r)] = out.boxEnabled[size_t(r)] ? s.screen.locks[size_t(r)] : 0;
        out.captionEnabled = out.captionEnabled || out.boxEnabled[size_t(r)];
    }
    out.panelEnabled = LockPanels_Enabled(out.boxEnabled);
    out.perAxle = s.set.AxleLockPrint == 1;
    // Reads the flags as they were at opening, so a completion bit set later does not bring the
    // colours in.
    const bool resultIn = (s.openedFlags1 & (print::prog1::CompPassed | print::prog1::CompFailed)) != 0;
    if (!resultIn || !Brake_BodyKind(s.model))
        return out;
    BrakePanels panels{};
    // The ten rows share one panel set and s.brakeVerdicts; after the early return above, neither
    // is touched.
    for (int r = 0; r < 10; ++r)
        Brake_Judge(s.kensa, s.model, 1, r, s.brakeVerdicts, &panels, mes, opt);
    out.colours = panels;
    return out;
}

std::optional<JudgedFields> Keys_JudgeShown(SokkeyState& s, const settings::MesIniSettings& mes)
{
    const KeysJudgeResult r = Keys_Judge(Sokkey_JudgeInput(s), mes);
    // Leaving before the assignments keeps the previous verdicts. s.SmokeVerdict is also an input
    // of the next judgement, through Sokkey_JudgeInput.
    if (!r.judged)
        return std::nullopt;
    s.kensa.合否 = r.word;
    s.SmokeVerdict = r.smokeVerdict;
    s.SmokeOwnVerdict = r.smokeOwnVerdict;
    return Keys_Shown(s, r);
}

} // namespace lm::measure
