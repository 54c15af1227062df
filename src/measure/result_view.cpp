#include "measure/result_view.h"

#include "base/run_state.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

namespace lm::measure
{

namespace
{
// A key of a settings section by its name in the section's key list (-1 when the list lacks it).
int keyIndex(const QString& list, const QString& name)
{
    return settings::splitKeys(list).indexOf(name);
}

int sysInt(const char* name)
{
    const int i = keyIndex(settings::sysinit::kSysIniKeyList, QString::fromUtf8(name));
    const auto& v = settings::sysIni().key.I;
    return i >= 0 && i < v.size() ? v[i] : 0;
}

int prtInt(const char* name, int fallback = 0)
{
    const int i = keyIndex(settings::prtinit::kPrtIniKey1List, QString::fromUtf8(name));
    const auto& v = settings::prtIni().cond1.I;
    return i >= 0 && i < v.size() ? v[i] : fallback;
}

QString prtText(const char* name, const QString& fallback)
{
    const int i = keyIndex(settings::prtinit::kPrtIniKey1List, QString::fromUtf8(name));
    const auto& v = settings::prtIni().cond1.S;
    return i >= 0 && i < v.size() && !v[i].isEmpty() ? v[i] : fallback;
}
} // namespace

ResultOptions ResultOptions_Current()
{
    ResultOptions o;
    o.OwnCriteriaJudge = settings::sysIni().OwnCriteriaJudge();
    o.InputMode = runState().InputMode[0];
    o.HumanErrorGuard = sysInt("ヒューマンエラー防止");
    o.HhcType = settings::sysIni().HhcType();
    o.LineCpuActive = settings::sysIni().LineCpuActive;
    o.TrailerTotalPrint = {prtInt("トレーラー主ブレーキ総和印字", 1),
                           prtInt("トレーラー主ブレーキ総和印字(非ロック時)")};
    o.PrtNeedleSlash = prtInt("指示針振れの斜線");
    o.PrtDieselVisualText = prtText("視認文字(ディーゼル)", o.PrtDieselVisualText);
    o.PrtDippedMain = prtInt("すれ違い主灯");
    o.PrtDippedMainText = prtText("すれ違い主灯文字", QString());
    o.PrtDippedMainChubu = prtInt("すれ違い主灯(中部仕様)");
    o.PrtDippedMainText4 = prtText("すれ違い主灯文字(4灯)", QString());
    o.PrtRunLamp4 = prtInt("走行灯(4灯)");
    o.PrtRunSubText4 = prtText("走行灯副灯文字(4灯)", o.PrtRunSubText4);
    o.PrtRunLamp2 = prtInt("走行灯(2灯)");
    o.PrtRoadTestText = prtText("SMT走行テスト", settings::builtInRunningTestText());
    o.PrtTrailerParking = prtInt("トレーラー駐車ブレーキ印字");
    o.WetComment = prtText("ローラー湿潤時コメント", o.WetComment);
    o.OverScaleText = prtText("光度値オーバースケール", o.OverScaleText);
    return o;
}

JudgeColours Judge_Colours(const ResultOptions& opt, const settings::MesIniSettings& mes)
{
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
        return std::nullopt;
    }
}

double Caption_Lenient(const QString& caption)
{
    return Caption_Number(caption).value_or(0.0);
}

void Result_Restyle(ResultView& view)
{
    for (int i = 0; i <= 81; ++i) {
        ResultLabel& l = view.Label1[size_t(i)];
        if (vb::Trim(l.caption).isEmpty())
            continue;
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
