/*
 * Copies the loaded print, system and electronic-certificate settings into one plain structure.
 * Every member is assigned here, so the initial values in the structure's declaration do not
 * survive, and a later reload of the settings does not alter a copy already taken.
 */
#include "certificate/screen/screen_settings.h"

#include "settings/ehoteki_settings.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::certificate
{

HotekiScreenSettings HotekiScreenSettings_Current()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SysIniSettings& sys = settings::sysIni();
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    const auto c2 = [&p](const char* key) { return p.cond2Int(QString::fromUtf8(key)); };
    HotekiScreenSettings s;
    s.TestPrint = c2("保適テスト印字");
    // In test print mode the separate test button setting is forced to 0, whatever is stored.
    s.TestPrintButtonAlways = s.TestPrint != 0 ? 0 : c2("保適テスト印字ボタン常時表示");
    s.DesignationNo = p.cond2Text(QStringLiteral("認証番号"));
    // A list with fewer than five names leaves the remaining lines empty.
    for (int i = 0; i < 5; ++i)
        s.Company[size_t(i)] = p.HotekiCompany.value(i);
    s.RequesterSource = c2("整備依頼者");
    s.WeighBoxSetting = c2("自重計枠");
    s.MileageUnitChoice = c2("走行距離単位○");
    s.StickerPrint = c2("標章印字");
    s.IssueDateIsInspection = c2("適合証交付日初期値＝検査日");
    s.StickerDateIsInspection = c2("標章交付日初期値＝検査日");
    s.InsuranceEndShown = c2("至保険期間月日自動表示");
    s.Under15Preset = c2("有効期間残15日未満チェック付加");
    s.FinalDateMethod = c2("申請日算出方式");
    s.FiscalStartMonth = c2("年間集計開始月");
    s.FiscalStartDay = c2("年間集計開始日");
    s.DeleteAfterPrint = c2("保適後データ削除");
    s.PrintGuard = c2("保適印字同時実行ガード");
    // The switches lie in one flat list, kind after kind, and 16 is the 申請日 column
    // (kColFinalDate). At 21 columns per kind, kind 2 reads entry 2 * 21 + 16 = 58.
    for (int kind = 0; kind < 7; ++kind)
        s.AppDateFlag[size_t(kind)] =
            p.HotekiPrtFlag[size_t(kind * settings::prtinit::kHotekiFieldCount + 16)];
    s.EJibaiLink = p.cond4Int(QStringLiteral("eJIBAI連携"));
    s.JurisdictionBureau = sys.JurisdictionBureau();
    s.OrderNoTitleShort = sys.OrderNoTitleShort();
    s.OrderNoDigits = sys.OrderNoDigits();
    s.Operation = e.Operation;
    s.OssLinkKind = e.OssLinkKind;
    s.PrintAfterConfirm = e.PrintAfterConfirm;
    s.WaitUploadDir = e.EHotekiWaitUploadDir;
    return s;
}

} // namespace lm::certificate
