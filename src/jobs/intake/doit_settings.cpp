#include "jobs/intake/doit_settings.h"

#include "lmstool/exhaust_choice.h"
#include "platform/registry/registry.h"
#include "settings/ehoteki_settings.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::intake
{

namespace
{
int sysKey(const QString& name)
{
    const int index = int(settings::sysinit::kSysIniKeyList.split(u':').indexOf(name));
    return settings::sysIni().key.I[index];
}
int prtKey1(const QString& name)
{
    const int index = int(settings::prtinit::kPrtIniKey1List.split(u':').indexOf(name));
    return settings::prtIni().cond1.I[index];
}
} // namespace

DoitSettings DoitSettings_Load()
{
    const auto& sys = settings::sysIni();
    const auto& prt = settings::prtIni();
    DoitSettings s;
    s.KirokuboVersion = prt.KirokuboVersion();
    s.QrLink = sysKey(QStringLiteral("QRリーダー連動"));
    s.WebCamLink = sysKey(QStringLiteral("WEBカメラ連動"));
    s.ScannerLink = sysKey(QStringLiteral("スキャナー連動"));
    s.UserVariantA = prt.UserVariantA;
    s.UserVariantB = prt.UserVariantB;
    s.CarModelSearchMode = sysKey(QStringLiteral("車種ﾏｽﾀｰ検索ﾓｰﾄﾞ"));
    s.BaseLocationList = sys.JibaiBase;
    s.NoiseYearNames = settings::mesIni().NoiseYearLabel;
    s.RecallSearchUrl = sys.RecallSearchUrl();
    s.EHotekiMode = settings::eHotekiIni().Operation;
    s.EHotekiDefault = settings::eHotekiIni().DefaultElectronic;
    s.KeyboardKind =
        registry::GetSetting(QStringLiteral("User"), QStringLiteral("CPU"), QStringLiteral("PC-98"));
    s.AutoWeightCalc = sysKey(QStringLiteral("重量自動算出"));
    s.CertReaderRequester = sysKey(QStringLiteral("車検証読取ツール依頼者表示"));
    s.CertReaderUseCodes = sysKey(QStringLiteral("車検証読取ツールコード使用"));
    s.BaseLocationAuto = sysKey(QStringLiteral("使用本拠地自動取得"));
    s.HhcType = sys.HhcType();
    s.OrderNoTitleLong = sys.OrderNoTitleLong();
    s.OrderNoDigits = sys.OrderNoDigits();
    s.LinkCpuKind = sys.LinkCpuKind();
    s.LinkCpu = sys.LinkCpu();
    s.LinkSearchKey = sysKey(QStringLiteral("中間ﾌｧｲﾙ検索ｷｰ"));
    s.LinkSystemName = sys.LinkSystemName();
    s.OrderNoWithoutLink = prtKey1(QStringLiteral("他社システム未接続オーダー№"));
    s.JuryoTallyOn = settings::paths().JuryoTallyOn;
    s.QrToolPath = settings::paths().QrReaderExe;
    s.ManryoCheckOn = prtKey1(QStringLiteral("更新前検査証有効期間超過チェック"));
    s.ChassisAutoOff = sysKey(QStringLiteral("車台番号自動反映無効化"));
    s.BmpDir = settings::paths().BmpDir;
    return s;
}

ExhaustRelation DoitExhaustRelation()
{
    return ExhaustRelation_Loaded();
}

} // namespace lm::intake
