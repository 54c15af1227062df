/*
 * Supplies what the judgement routines share: a snapshot of the options, the verdict colours,
 * captions read as numbers, and the final repaint. Colour carries the verdict between steps: a
 * routine sets a label's foreColor from Judge_Colours, and Result_Restyle later turns the fail
 * colours into filled backgrounds. It must therefore run after the judging.
 */
#include "measure/result_view.h"

#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/key_values.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

namespace lm::measure
{

namespace
{
// A text key of [印字条件1], `fallback` while it is blank.
QString prtText(settings::prtinit::c1::Key key, const QString& fallback)
{
    const QString text = settings::prt1Text(key);
    return text.isEmpty() ? fallback : text;
}
} // namespace

ResultOptions ResultOptions_Current()
{
    // InputMode is not set here and keeps its default 0.
    ResultOptions o;
    o.OwnCriteriaJudge = settings::sysIni().OwnCriteriaJudge();
    o.HumanErrorGuard = settings::sysInt(settings::sysinit::kHumanErrorGuard);
    o.HhcType = settings::sysIni().HhcType();
    o.LineCpuActive = settings::sysIni().LineCpuActive;
    o.TrailerTotalPrint = {settings::prt1Int(settings::prtinit::c1::kTrailerTotalPrint),
                           settings::prt1Int(settings::prtinit::c1::kTrailerTotalUnlocked)};
    o.PrtNeedleSlash = settings::prt1Int(settings::prtinit::c1::kNeedleSlash);
    // The member's own default is passed as the fallback, so a blank key leaves it unchanged.
    o.PrtDieselVisualText = prtText(settings::prtinit::c1::kDieselVisualText, o.PrtDieselVisualText);
    o.PrtDippedMain = settings::prt1Int(settings::prtinit::c1::kDippedMain);
    o.PrtDippedMainText = prtText(settings::prtinit::c1::kDippedMainText, QString());
    o.PrtDippedMainChubu = settings::prt1Int(settings::prtinit::c1::kDippedMainChubu);
    o.PrtDippedMainText4 = prtText(settings::prtinit::c1::kDippedMainText4, QString());
    o.PrtRunLamp4 = settings::prt1Int(settings::prtinit::c1::kRunLamp4);
    o.PrtRunSubText4 = prtText(settings::prtinit::c1::kRunSubText4, o.PrtRunSubText4);
    o.PrtRunLamp2 = settings::prt1Int(settings::prtinit::c1::kRunLamp2);
    o.PrtRoadTestText = prtText(settings::prtinit::c1::kSmtRunningTest, settings::builtInRunningTestText());
    o.PrtTrailerParking = settings::prt1Int(settings::prtinit::c1::kTrailerParking);
    o.WetComment = prtText(settings::prtinit::c1::kWetRollerComment, o.WetComment);
    o.OverScaleText = prtText(settings::prtinit::c1::kOverScaleText, o.OverScaleText);
    return o;
}

JudgeColours Judge_Colours(const ResultOptions& opt, const settings::MesIniSettings& mes)
{
    // With everything black, Result_Restyle finds no verdict colour and paints no background.
    if (opt.InputMode == 1 && mes.HistoryJudge == 0)
        return {ColBlack, ColBlack, ColBlack, ColBlack};
    return {};
}

std::optional<double> Caption_Number(const QString& caption)
{
    if (vb::Trim(caption).isEmpty())
        return std::nullopt;
    try {
        return vb::CDbl(caption);
    } catch (const vb::VbError&) {
        // Text that is no number is an ordinary case here, so the conversion error becomes "no
        // value" and does not reach the caller.
        return std::nullopt;
    }
}

// Use where a missing value may count as 0; the result cannot tell a blank caption from a real 0.
double Caption_Lenient(const QString& caption)
{
    return Caption_Number(caption).value_or(0.0);
}

void Result_Restyle(ResultView& view)
{
    // Stops at 81, so the screen marks 82-90 keep their colours.
    for (int i = 0; i <= 81; ++i) {
        ResultLabel& l = view.Label1[size_t(i)];
        if (vb::Trim(l.caption).isEmpty())
            continue;
        // The repaint replaces the verdict colour with white or black, so a second call leaves the
        // label as it is.
        if (l.foreColor == ColFail) {
            l.opaque = true;
            l.backColor = ColFail;
            l.foreColor = ColWhite;
        } else if (l.foreColor == ColOwnFail) {
            l.opaque = true;
            l.backColor = ColOwnFail;
            l.foreColor = ColBlack;
        } else if (l.foreColor == ColPass && l.opaque) {
            l.opaque = false;
        }
    }
}

} // namespace lm::measure
