#include "certificate/print/print_settings.h"

#include "certificate/hoteki_snapshot.h"

#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::certificate
{

namespace
{

// A [印字条件2] value by its key name.
int cond2Int(const QString& key)
{
    static const QStringList keys = settings::splitKeys(settings::prtinit::kPrtIniKey2List);
    return settings::prtIni().cond2.I.value(keys.indexOf(key));
}

QString cond2Text(const QString& key)
{
    static const QStringList keys = settings::splitKeys(settings::prtinit::kPrtIniKey2List);
    return settings::prtIni().cond2.S.value(keys.indexOf(key));
}

} // namespace

bool HotekiPrintSettings::fieldOn(int certKind, int f) const
{
    const int i = certKind * 21 + f;
    return i >= 0 && i < int(PrtSet.size()) && PrtSet[size_t(i)] == 1;
}

HotekiPrintSettings HotekiPrintSettings_FromLoaded()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SysIniSettings& sys = settings::sysIni();
    HotekiPrintSettings s;
    s.PrtSet = p.HotekiPrtFlag;
    s.HoCancel1 = cond2Int(QStringLiteral("保取消線1"));
    s.GenCancel1 = cond2Int(QStringLiteral("限取消線1"));
    s.HoCancel2 = cond2Int(QStringLiteral("保取消線2"));
    s.GenCancel2 = cond2Int(QStringLiteral("限取消線2"));
    s.StrikeUnused = cond2Int(QStringLiteral("非該当欄斜線印字"));
    s.SolidDashes = cond2Int(QStringLiteral("非該当欄実線印字"));
    s.EraPrint = cond2Int(QStringLiteral("保適元号印字"));
    s.EraMode = cond2Int(QStringLiteral("保適元号印字方式"));
    s.Company = p.HotekiCompany;
    s.CompanyLeadingBlanks = cond2Int(QStringLiteral("事業場の頭SP有効"));
    s.CertifyNo = cond2Text(QStringLiteral("認証番号"));
    s.NoPlateStars = cond2Int(QStringLiteral("中古新規**"));
    s.NoPlatePrint = p.cond1Int(QStringLiteral("中古新規印字"));
    s.MileageZeroUnder100 = cond2Int(QStringLiteral("走行距離100㎞未満0印字"));
    s.MileageUnitCircle = cond2Int(QStringLiteral("走行距離単位○"));
    s.LastApplicationMagenta = sys.MonoPrint() != 0 ? 0 : cond2Int(QStringLiteral("最終検査申請日の印字色"));
    s.BracketPosition = cond2Int(QStringLiteral("定員重量()位置"));
    s.CertificateFont = cond2Text(QStringLiteral("保適フォント"));
    s.PrintFont = sys.PrintFont;
    s.TargetVehicleText = cond2Text(QStringLiteral("対象自動車枠"));
    s.JurisdictionBureau = sys.JurisdictionBureau();
    s.UserVariantA = p.UserVariantA;
    s.MonoPrint = sys.MonoPrint();
    s.StickerInspectionDate = cond2Int(QStringLiteral("標章へ検査日印字"));
    s.StickerExpiryPrint = cond2Int(QStringLiteral("標章有効期間満了日印字"));
    s.WorkshopCode = p.cond2.S.value(settings::prtinit::c2::kWorkshopCode);
    return s;
}

HotekiPrintSettings HotekiPrintSettings_ForScreen(const HotekiState& s)
{
    HotekiPrintSettings set = HotekiPrintSettings_FromLoaded();
    set.PrtSet = s.PrtFlags;
    set.MileageUnitCircle = s.DistanceUnitCircle;
    return set;
}

} // namespace lm::certificate
