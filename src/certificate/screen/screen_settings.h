#pragma once
// The settings the certificate screen reads when it opens and closes, as plain values: taken from the
// loaded print, system and electronic-certificate settings once per opening, so the load and the
// closing rules run on one consistent set (and tests give them directly).

#include <QString>
#include <array>

namespace lm::certificate
{

struct HotekiScreenSettings {
    // PRTINIT.ini [印字条件2].
    int TestPrint = 0;               // 保適テスト印字: non-zero, every print is a test print
    int TestPrintButtonAlways = 0;   // 保適テスト印字ボタン常時表示
    QString DesignationNo;           // 認証番号
    std::array<QString, 5> Company;  // 保適会社名0-4
    int RequesterSource = 0;         // 整備依頼者: 0 requester, 1 user, other nothing
    int WeighBoxSetting = 0;         // 自重計枠: 1 presets the box, other values disable it
    int MileageUnitChoice = 0;       // 走行距離単位○: 0 the unit choice is disabled
    int StickerPrint = 1;            // 標章印字
    int IssueDateIsInspection = 1;   // 適合証交付日初期値＝検査日
    int StickerDateIsInspection = 1; // 標章交付日初期値＝検査日
    int InsuranceEndShown = 1;       // 至保険期間月日自動表示
    int Under15Preset = 0;           // 有効期間残15日未満チェック付加
    int FinalDateMethod = 0;         // 申請日算出方式
    int FiscalStartMonth = 1;        // 年間集計開始月
    int FiscalStartDay = 1;          // 年間集計開始日
    int DeleteAfterPrint = 0;        // 保適後データ削除
    int PrintGuard = 1;              // 保適印字同時実行ガード
    // PRTINIT.ini [印字条件3]: the 申請日 switch of each application kind.
    std::array<int, 7> AppDateFlag{};
    // PRTINIT.ini [印字条件4].
    int EJibaiLink = 0; // eJIBAI連携
    // SYSINIT.ini [動作条件].
    int JurisdictionBureau = -1; // 0: the 北海道 edition
    QString OrderNoTitleShort;
    int OrderNoDigits = 0;
    // eHoteki.ini [電子保適].
    int Operation = 1;         // 運用: 2 electronic operation
    int OssLinkKind = 0;       // 外部接続種類(保適)
    int PrintAfterConfirm = 1; // 交付者確認後印字
    QString WaitUploadDir;     // the request folder followed by "WaitUpload/"

    bool hokkaido() const { return JurisdictionBureau == 0; }
};

// The values from the settings in memory (PrtIni_Read, SysIni_Read and eHotekiIni_Read have run).
HotekiScreenSettings HotekiScreenSettings_Current();

} // namespace lm::certificate
