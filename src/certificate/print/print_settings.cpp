/*
 * Gathers what a certificate or sticker print needs from the loaded PRTINIT and SYSINIT settings
 * into one HotekiPrintSettings value, so that a print works on its own copy of the settings. The
 * screen variant starts from that loaded set and then lays two values of the screen's state over
 * it. The field switches stay in one flat array, which fieldOn indexes by certificate kind and
 * field.
 */
#include "certificate/print/print_settings.h"

#include "certificate/hoteki_snapshot.h"

#include "settings/ini_reader.h"
#include "settings/key_values.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::certificate
{

bool HotekiPrintSettings::fieldOn(int certKind, int f) const
{
    // Each kind owns 21 neighbouring switches: kind 2, field 3 is element 2 * 21 + 3 = 45, and the
    // 147 elements hold kinds 0 to 6. The range check covers the combined index only, so f must
    // stay within 0-20; field 21 of kind 0 would read field 0 of kind 1.
    const int i = certKind * 21 + f;
    // An index outside the array counts as switched off, and so does a stored value other than 1.
    return i >= 0 && i < int(PrtSet.size()) && PrtSet[size_t(i)] == 1;
}

HotekiPrintSettings HotekiPrintSettings_FromLoaded()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SysIniSettings& sys = settings::sysIni();
    HotekiPrintSettings s;
    s.PrtSet = p.HotekiPrtFlag;
    s.HoCancel1 = settings::prt2Int(settings::prtinit::c2::kHoCancel1);
    s.GenCancel1 = settings::prt2Int(settings::prtinit::c2::kGenCancel1);
    s.HoCancel2 = settings::prt2Int(settings::prtinit::c2::kHoCancel2);
    s.GenCancel2 = settings::prt2Int(settings::prtinit::c2::kGenCancel2);
    s.StrikeUnused = settings::prt2Int(settings::prtinit::c2::kStrikeUnused);
    s.SolidDashes = settings::prt2Int(settings::prtinit::c2::kSolidDashes);
    s.EraPrint = settings::prt2Int(settings::prtinit::c2::kEraPrint);
    s.EraMode = settings::prt2Int(settings::prtinit::c2::kEraPrintMode);
    s.Company = p.HotekiCompany;
    s.CompanyLeadingBlanks = settings::prt2Int(settings::prtinit::c2::kCompanyLeadingBlanks);
    s.CertifyNo = settings::prt2Text(settings::prtinit::c2::kCertificationNo);
    s.NoPlateStars = settings::prt2Int(settings::prtinit::c2::kNoPlateStars);
    s.NoPlatePrint = p.cond1Int(settings::prtinit::c1::kUsedNewPrint);
    s.MileageZeroUnder100 = settings::prt2Int(settings::prtinit::c2::kMileageZeroUnder100);
    s.MileageUnitCircle = settings::prt2Int(settings::prtinit::c2::kMileageUnitCircle);
    // Monochrome printing wins over the colour setting, which is not even read then.
    s.LastApplicationMagenta =
        sys.MonoPrint() != 0 ? 0 : settings::prt2Int(settings::prtinit::c2::kLastApplicationColour);
    s.BracketPosition = settings::prt2Int(settings::prtinit::c2::kBracketPosition);
    s.CertificateFont = settings::prt2Text(settings::prtinit::c2::kCertificateFont);
    s.PrintFont = sys.PrintFont;
    s.TargetVehicleText = settings::prt2Text(settings::prtinit::c2::kTargetVehicleFrame);
    s.JurisdictionBureau = sys.JurisdictionBureau();
    s.UserVariantA = p.UserVariantA;
    s.MonoPrint = sys.MonoPrint();
    s.StickerInspectionDate = settings::prt2Int(settings::prtinit::c2::kStickerInspectionDate);
    s.StickerExpiryPrint = settings::prt2Int(settings::prtinit::c2::kStickerExpiryPrint);
    s.WorkshopCode = p.cond2.S.value(settings::prtinit::c2::kWorkshopCode);
    return s;
}

HotekiPrintSettings HotekiPrintSettings_ForScreen(const HotekiState& s)
{
    HotekiPrintSettings set = HotekiPrintSettings_FromLoaded();
    // These two must follow the load, which would otherwise put the file's values back.
    set.PrtSet = s.PrtFlags;
    set.MileageUnitCircle = s.DistanceUnitCircle;
    return set;
}

} // namespace lm::certificate
