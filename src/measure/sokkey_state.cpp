/*
 * Gathers the inputs of the measuring-key screen into plain values. SokkeySettings::current copies
 * what the screen needs from the system, print and measuring settings, and Sokkey_JudgeInput
 * builds the judgement's input from the records, the worked-out values and the control snapshot.
 * Neither changes its source.
 */
#include "measure/sokkey_state.h"

#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::measure
{

SokkeySettings SokkeySettings::current()
{
    // The result is a copy: a setting changed afterwards is not seen until current() is called
    // again.
    SokkeySettings s;
    const settings::SysIniSettings& sys = settings::sysIni();
    const settings::PrtIniSettings& prt = settings::prtIni();
    s.HhcType = sys.HhcType();
    s.OwnCriteriaJudge = sys.OwnCriteriaJudge();
    s.EcoCsvOut = sys.EcoCsvOut();
    s.KirokuboVersion = prt.KirokuboVersion();
    s.VintraMode = prt.VintraMode();
    s.SindanLimit = prt.SindanLimit();
    s.JuryoTallyOn = settings::paths().JuryoTallyOn;
    s.NeedleSlash = prt.cond1Int(settings::prtinit::c1::kNeedleSlash);
    s.AxleLockPrint = prt.cond1Int(settings::prtinit::c1::kAxleLockPrint);
    s.PadPrintTiming = prt.cond1.I[settings::prtinit::c1::kPadPrintTiming];
    s.DateOrderCheck = prt.cond1Int(settings::prtinit::c1::kDateOrderCheck);
    s.WorkDateToday = {prt.cond1Int(settings::prtinit::c1::kWorkDateCheck),
                       prt.cond1Int(settings::prtinit::c1::kWorkDateMaint),
                       prt.cond1Int(settings::prtinit::c1::kWorkDateInspect)};
    s.TwoWheelBrake = settings::mesIni().TwoWheelRoller;
    s.LowBeamLampCount = settings::mesIni().LowModeLamps;
    return s;
}

KeysJudgeInput Sokkey_JudgeInput(const SokkeyState& s)
{
    KeysJudgeInput in;
    in.choice = s.screen.choice;
    in.value = s.screen.value;
    // smokeText[0] belongs to field 5, so the readings start one further on: readingText[0] takes
    // smokeText[1], the text of field 23.
    for (size_t i = 0; i < 3; ++i)
        in.readingText[i] = s.screen.smokeText[i + 1];
    in.opacity = s.kensa.オパシ計測 == 1;
    in.opacityVisual = s.kensa.オパシ視認[1] == 1;
    in.regulationYear = s.model.騒音規制年度;
    in.proximityLimit = s.model.近接排気騒音基準値;
    in.noisePeriod = s.NoiseYearTab;
    in.noiseClass = s.NoiseClassNo;
    in.bodyKind = s.BodyKind;
    in.engine = s.model.・エンジン;
    in.opacityKind = s.model.オパシ車種;
    // The verdict of the last judgement goes back in, so the screen's controls alone do not
    // determine the input.
    in.smokeVerdict = s.SmokeVerdict;
    return in;
}

} // namespace lm::measure
