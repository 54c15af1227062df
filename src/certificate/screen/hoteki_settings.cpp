#include "certificate/screen/hoteki_settings.h"

#include "settings/ehoteki_settings.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::certificate
{

namespace
{
int keyIndex(const QString& list, const char* name)
{
    return int(list.split(u':').indexOf(QString::fromUtf8(name)));
}
int cond2(const char* name)
{
    return settings::prtIni().cond2.I.value(keyIndex(settings::prtinit::kPrtIniKey2List, name));
}
QString cond2Text(const char* name)
{
    return settings::prtIni().cond2.S.value(keyIndex(settings::prtinit::kPrtIniKey2List, name));
}
int sysKey(const char* name)
{
    return settings::sysIni().key.I.value(keyIndex(settings::sysinit::kSysIniKeyList, name));
}
} // namespace

HotekiSettings HotekiSettings_Load()
{
    const auto& prt = settings::prtIni();
    HotekiSettings c;
    c.HotekiPrtFlag = prt.HotekiPrtFlag;
    c.IssueDateByHand = cond2("保適交付日");
    c.ExpiryByHand = cond2("検査満了日");
    c.DistanceUnitCircle = cond2("走行距離単位○");
    c.FinalDateMethod = cond2("申請日算出方式");
    c.Under15Preset = cond2("有効期間残15日未満チェック付加");
    c.InsuranceEndAuto = cond2("至保険期間月日自動表示");
    c.MileageByVehicleClass = cond2("特殊以外走行距離印字");
    c.TestPrint = cond2("保適テスト印字");
    c.TestPrintButtonAlways = cond2("保適テスト印字ボタン常時表示");
    c.NewInsuranceConsidered = cond2("新保険期間考慮");
    c.SameDayFinalDate = cond2("同日最終検査申請日印字");
    c.WeekendFinalDateBarred = cond2("申請日土日指定禁止");
    c.DateCheck = cond2("日付チェック");
    c.InsurancePeriodQuestion = cond2("保険期間確認メッセージ");
    c.RequesterSource = cond2("整備依頼者");
    c.WeighMeterFrame = cond2("自重計枠");
    c.StickerPrint = cond2("標章印字");
    c.IssueDateIsInspection = cond2("適合証交付日初期値＝検査日");
    c.StickerDateIsInspection = cond2("標章交付日初期値＝検査日");
    c.DesignationNo = cond2Text("認証番号");
    c.UsedNewUserPrint = prt.cond1Int(QStringLiteral("中古新規印字"));
    c.EJibaiLink = prt.EJibaiLink();
    c.HumanErrorGuard = sysKey("ヒューマンエラー防止");
    c.JurisdictionBureau = settings::sysIni().JurisdictionBureau();
    c.EHotekiOperation = settings::eHotekiIni().Operation;
    c.EHotekiDefault = settings::eHotekiIni().DefaultElectronic;
    c.IssuerOtherPc = settings::eHotekiIni().IssuerOtherPc;
    for (int i = 0; i < 5; ++i)
        c.Company[size_t(i)] = prt.HotekiCompany.value(i);
    c.FiscalStartMonth = cond2("年間集計開始月");
    c.FiscalStartDay = cond2("年間集計開始日");
    c.DeleteAfterPrint = cond2("保適後データ削除");
    c.PrintGuard = cond2("保適印字同時実行ガード");
    c.OrderNoTitleShort = settings::sysIni().OrderNoTitleShort();
    c.OrderNoDigits = settings::sysIni().OrderNoDigits();
    c.OssLinkKind = settings::eHotekiIni().OssLinkKind;
    c.PrintAfterConfirm = settings::eHotekiIni().PrintAfterConfirm;
    c.WaitUploadDir = settings::eHotekiIni().EHotekiWaitUploadDir;
    return c;
}

} // namespace lm::certificate
