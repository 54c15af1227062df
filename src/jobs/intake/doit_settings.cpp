/*
 * Values from several settings sources are copied into one plain DoitSettings, so that the
 * screen's rules need only that struct. The copy holds the values of the moment of the call; a
 * setting changed later appears only after another DoitSettings_Load. ReaderTool_Found works on
 * the path which that load filled in.
 */
#include "jobs/intake/doit_settings.h"

#include "lmstool/exhaust_choice.h"
#include "platform/registry/registry.h"
#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"

#include <QFile>

namespace lm::intake
{

DoitSettings DoitSettings_Load()
{
    const auto& sys = settings::sysIni();
    const auto& prt = settings::prtIni();
    DoitSettings s;
    s.KirokuboVersion = prt.KirokuboVersion();
    // ReaderKind_For reduces these three links to the one reader the screen offers.
    s.QrLink = settings::sysInt(settings::sysinit::kQrLink);
    s.WebCamLink = settings::sysInt(settings::sysinit::kWebCamLink);
    s.ScannerLink = settings::sysInt(settings::sysinit::kScannerLink);
    s.UserVariantA = prt.UserVariantA;
    s.UserVariantB = prt.UserVariantB;
    s.CarModelSearchMode = settings::sysInt(settings::sysinit::kCarModelSearchMode);
    // This is the ":"-separated text that BaseLocation_Items splits, with "NotFound" standing for
    // no list.
    s.BaseLocationList = sys.JibaiBase;
    s.NoiseYearNames = settings::mesIni().NoiseYearLabel;
    s.RecallSearchUrl = sys.RecallSearchUrl();
    s.EHotekiMode = settings::eHotekiIni().Operation;
    s.EHotekiDefault = settings::eHotekiIni().DefaultElectronic;
    // The last argument is the value used when the registry has no entry; ComboHelp_Lines picks
    // its key help by this text.
    s.KeyboardKind =
        registry::GetSetting(QStringLiteral("User"), QStringLiteral("CPU"), QStringLiteral("PC-98"));
    s.AutoWeightCalc = settings::sysInt(settings::sysinit::kAutoWeightCalc);
    s.CertReaderRequester = settings::sysInt(settings::sysinit::kCertReaderRequester);
    s.CertReaderUseCodes = settings::sysInt(settings::sysinit::kCertReaderUseCodes);
    s.BaseLocationAuto = settings::sysInt(settings::sysinit::kBaseLocationAuto);
    s.HhcType = sys.HhcType();
    s.OrderNoTitleLong = sys.OrderNoTitleLong();
    s.OrderNoDigits = sys.OrderNoDigits();
    s.LinkCpuKind = sys.LinkCpuKind();
    s.LinkCpu = sys.LinkCpu();
    s.LinkSearchKey = settings::sysInt(settings::sysinit::kLinkSearchKey);
    s.LinkSystemName = sys.LinkSystemName();
    s.OrderNoWithoutLink = settings::prt1Int(settings::prtinit::c1::kUnlinkedOrderNo);
    s.JuryoTallyOn = settings::paths().JuryoTallyOn;
    s.QrToolPath = settings::paths().QrReaderExe;
    s.ManryoCheckOn = settings::prt1Int(settings::prtinit::c1::kExpiryOverrunCheck);
    s.ChassisAutoOff = settings::sysInt(settings::sysinit::kChassisAutoOff);
    s.BmpDir = settings::paths().BmpDir;
    return s;
}

ExhaustRelation DoitExhaustRelation()
{
    return ExhaustRelation_Loaded();
}

bool ReaderTool_Found(const DoitSettings& settings)
{
    // The disk is asked on each call, so a tool installed or removed after the settings were
    // loaded is noticed. An empty path is answered without asking.
    return !settings.QrToolPath.isEmpty() && QFile::exists(settings.QrToolPath);
}

} // namespace lm::intake
