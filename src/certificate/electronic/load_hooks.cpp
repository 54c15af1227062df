/*
 * Builds the set of callbacks through which the opening of the certificate screen reaches the
 * entry rules, the measurement check, the insurance import and the electronic steps. Binding runs
 * none of them: each lambda acts when the load calls it, on the snapshot passed in, and through
 * that snapshot one step's results reach the next.
 */
#include "certificate/electronic/load_hooks.h"

#include "certificate/electronic/ejibai_return.h"
#include "certificate/electronic/electronic_state.h"
#include "certificate/screen/date_checks.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/final_date.h"
#include "certificate/screen/kind_state.h"
#include "measure/brake_judgement.h"
#include "measure/preprint_check.h"
#include "measure/result_view.h"
#include "settings/mesinit_settings.h"

#include <array>
#include <optional>

namespace lm::certificate
{

namespace
{

// The stored brake verdict was taken over the car model's weights of its day: judge the brakes again over
// the weights read now (with the stored lock marks), in memory, so that a weight corrected in the master
// counts. An unknown body shape keeps the stored verdict.
void rejudgeBrakes(HotekiState& s, const settings::MesIniSettings& mes, const measure::ResultOptions& opt)
{
    const std::optional<int> bodyKind = measure::Brake_BodyKind(s.HtkCarModel);
    // Returns before anything is judged, so the records keep what was loaded.
    if (!bodyKind)
        return;
    std::array<int, 10> locks{};
    for (size_t i = 0; i < locks.size(); ++i)
        locks[i] = s.HtkKensa.ブレーキロック[i];
    // Needed only as an output argument; what counts afterwards is the state of the records passed
    // along with it.
    measure::BrakeVerdicts verdicts{};
    measure::Brake_JudgeStore(s.HtkIndex, s.HtkKensa, s.HtkCarModel, verdicts, 1, locks, *bodyKind, mes, opt);
}

} // namespace

HotekiLoadHooks HotekiLoadHooks_Program()
{
    HotekiLoadHooks hooks;
    hooks.Measure_Check = [](HotekiSnapshot& snap) {
        HotekiState& s = snap.s;
        const settings::MesIniSettings& mes = settings::mesIni(0);
        const measure::ResultOptions opt = measure::ResultOptions_Current();
        // Must come before the check below, which gets the same index and measurement records and
        // would otherwise see the verdict of the old weights.
        rejudgeBrakes(s, mes, opt);
        return measure::Measure_PrePrintCheck(s.HtkIndex, s.HtkKensa, s.HtkCarModel, s.HtkShashu, s.HtkSharyo,
                                              kHotekiTitle, QStringLiteral("適合証"), mes, opt);
    };
    hooks.Mileage_Leave = [](HotekiSnapshot& snap) { Mileage_LostFocus(snap); };
    hooks.LvChoice2_Leave = [](HotekiSnapshot& snap, int row) { InsChoice_LostFocus(snap.f, row); };
    hooks.KindClass_Select = [](HotekiSnapshot& snap, const HotekiSettings& set) {
        VehicleClass_Select(snap, set);
    };
    hooks.Odo_Click = [](HotekiSnapshot& snap, int) { OdoCheck_Click(snap); };
    hooks.Focus_FirstMissing = [](HotekiSnapshot& snap) { Focus_FirstMissing(snap); };
    hooks.InsuranceEnd_Set = [](HotekiSnapshot& snap) { InsuranceEnd_Set(snap); };
    hooks.FinalDate_Calc = [](HotekiSnapshot& snap, const HotekiSettings& set) { FinalDate_Calc(snap, set); };
    hooks.FinalDate_CalcByPlan = [](HotekiSnapshot& snap, const HotekiSettings& set) {
        FinalDate_CalcByPlan(snap, set);
    };
    hooks.EJibai_Import = [](HotekiSnapshot& snap) {
        // The result is dropped on purpose of the flow: with no return file, or after a failed
        // import that has shown its own message, the opening still goes on.
        EJibaiReturn_Import(snap.s.EditCarId);
        return StepAnswer::Done;
    };
    // Adds the four remaining hooks, none of which is assigned above.
    ElectronicLoadHooks_Fill(hooks);
    return hooks;
}

} // namespace lm::certificate
