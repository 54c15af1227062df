/*
 * Gathers the values the certificate screen's rules depend on into one plain HotekiSettings and
 * prepares the folder for request files that are set aside. HotekiSettings_Load reads three
 * settings sources and returns a copy, so a later change in those sources does not reach a screen
 * already holding its settings. SetAsideFolder_Ensure works from such a loaded copy and needs
 * nothing but its WaitUploadDir. It reports failure through an empty string, not an exception.
 */
#include "certificate/screen/hoteki_settings.h"

#include "base/files.h"

#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <exception>

namespace lm::certificate
{

HotekiSettings HotekiSettings_Load()
{
    const auto& prt = settings::prtIni();
    HotekiSettings c;
    // The whole switch table is copied as one flat array. It stays the unmodified baseline:
    // PrtFlags_Reload copies it into the screen's state, where single columns may then be raised.
    c.HotekiPrtFlag = prt.HotekiPrtFlag;
    // The value runs against the name in KindState_Set: 0 opens the issue date box for every kind,
    // while 1 leaves it to the kind's print column.
    c.IssueDateByHand = settings::prt2Int(settings::prtinit::c2::kIssueDatePrint);
    // Here too 0 is the value that opens the box; any other value keeps the new expiry closed.
    c.ExpiryByHand = settings::prt2Int(settings::prtinit::c2::kExpiryPrint);
    c.DistanceUnitCircle = settings::prt2Int(settings::prtinit::c2::kMileageUnitCircle);
    c.FinalDateMethod = settings::prt2Int(settings::prtinit::c2::kFinalDateMethod);
    c.Under15Preset = settings::prt2Int(settings::prtinit::c2::kUnder15Preset);
    c.InsuranceEndAuto = settings::prt2Int(settings::prtinit::c2::kInsuranceEndAuto);
    c.MileageByVehicleClass = settings::prt2Int(settings::prtinit::c2::kMileageByVehicleClass);
    c.TestPrint = settings::prt2Int(settings::prtinit::c2::kTestPrint);
    c.TestPrintButtonAlways = settings::prt2Int(settings::prtinit::c2::kTestPrintButtonAlways);
    c.NewInsuranceConsidered = settings::prt2Int(settings::prtinit::c2::kNewInsuranceConsidered);
    c.SameDayFinalDate = settings::prt2Int(settings::prtinit::c2::kSameDayFinalDate);
    c.WeekendFinalDateBarred = settings::prt2Int(settings::prtinit::c2::kWeekendFinalDateBarred);
    c.DateCheck = settings::prt2Int(settings::prtinit::c2::kDateCheck);
    c.InsurancePeriodQuestion = settings::prt2Int(settings::prtinit::c2::kInsurancePeriodQuestion);
    c.RequesterSource = settings::prt2Int(settings::prtinit::c2::kRequesterSource);
    c.WeighMeterFrame = settings::prt2Int(settings::prtinit::c2::kWeighMeterFrame);
    c.StickerPrint = settings::prt2Int(settings::prtinit::c2::kStickerPrint);
    c.IssueDateIsInspection = settings::prt2Int(settings::prtinit::c2::kIssueDateIsInspection);
    c.StickerDateIsInspection = settings::prt2Int(settings::prtinit::c2::kStickerDateIsInspection);
    c.DesignationNo = settings::prt2Text(settings::prtinit::c2::kCertificationNo);
    c.UsedNewUserPrint = prt.cond1Int(settings::prtinit::c1::kUsedNewPrint);
    c.EJibaiLink = prt.EJibaiLink();
    c.HumanErrorGuard = settings::sysInt(settings::sysinit::kHumanErrorGuard);
    c.JurisdictionBureau = settings::sysIni().JurisdictionBureau();
    c.EHotekiOperation = settings::eHotekiIni().Operation;
    c.EHotekiDefault = settings::eHotekiIni().DefaultElectronic;
    c.IssuerOtherPc = settings::eHotekiIni().IssuerOtherPc;
    // The bound must match the size of the Company array.
    for (int i = 0; i < 5; ++i)
        c.Company[size_t(i)] = prt.HotekiCompany.value(i);
    c.FiscalStartMonth = settings::prt2Int(settings::prtinit::c2::kFiscalStartMonth);
    c.FiscalStartDay = settings::prt2Int(settings::prtinit::c2::kFiscalStartDay);
    c.DeleteAfterPrint = settings::prt2Int(settings::prtinit::c2::kDeleteAfterCertificate);
    c.PrintGuard = settings::prt2Int(settings::prtinit::c2::kPrintGuard);
    c.OrderNoTitleShort = settings::sysIni().OrderNoTitleShort();
    c.OrderNoDigits = settings::sysIni().OrderNoDigits();
    c.OssLinkKind = settings::eHotekiIni().OssLinkKind;
    c.PrintAfterConfirm = settings::eHotekiIni().PrintAfterConfirm;
    c.WaitUploadDir = settings::eHotekiIni().EHotekiWaitUploadDir;
    return c;
}

QString SetAsideFolder_Ensure(const HotekiSettings& settings)
{
    // Without this test the path below would be the bare relative "DelTmp/", created under
    // whatever the working directory is.
    if (settings.WaitUploadDir.isEmpty())
        return {};
    // Plain joining, so WaitUploadDir must already end in a slash: "X/WaitUpload/" gives
    // "X/WaitUpload/DelTmp/".
    const QString folder = settings.WaitUploadDir + QStringLiteral("DelTmp/");
    if (QDir(folder).exists())
        return folder;
    try {
        Dir_CreatePath(folder);
    } catch (const std::exception&) {
        // The caller gets the same empty result as with no request folder and has to check for it
        // before building a file path.
        return {};
    }
    return folder;
}

} // namespace lm::certificate
