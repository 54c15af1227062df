#pragma once
// The settings the certificate screen's rules read, taken from the loaded settings files in one go
// (PRTINIT.ini [印字条件1]-[印字条件4], SYSINIT.ini, eHoteki.ini), so that a rule and its test see
// plain values.

#include <QString>
#include <array>

namespace lm::certificate
{

struct HotekiSettings {
    // PRTINIT.ini [印字条件3]: the print switches, kind × 21 + column (loaded values; the screen works on
    // its own copy, HotekiState::PrtFlags).
    std::array<int, 147> HotekiPrtFlag{};

    // PRTINIT.ini [印字条件2].
    int IssueDateByHand = 1;       // 保適交付日
    int ExpiryByHand = 1;          // 検査満了日
    int DistanceUnitCircle = 0;    // 走行距離単位○
    int FinalDateMethod = 0;       // 申請日算出方式
    int Under15Preset = 0;         // 有効期間残15日未満チェック付加
    int InsuranceEndAuto = 1;      // 至保険期間月日自動表示
    int MileageByVehicleClass = 1; // 特殊以外走行距離印字
    int TestPrint = 0;             // 保適テスト印字
    int TestPrintButtonAlways = 0; // 保適テスト印字ボタン常時表示 (0 whenever 保適テスト印字 is set)
    int NewInsuranceConsidered = 0;  // 新保険期間考慮
    int SameDayFinalDate = 0;        // 同日最終検査申請日印字
    int WeekendFinalDateBarred = 1;  // 申請日土日指定禁止
    int DateCheck = 1;               // 日付チェック
    int InsurancePeriodQuestion = 0; // 保険期間確認メッセージ
    int RequesterSource = 0;         // 整備依頼者
    int WeighMeterFrame = 0;         // 自重計枠
    int StickerPrint = 1;            // 標章印字
    int IssueDateIsInspection = 1;   // 適合証交付日初期値＝検査日
    int StickerDateIsInspection = 1; // 標章交付日初期値＝検査日
    QString DesignationNo;           // 認証番号

    // PRTINIT.ini [印字条件1] and [印字条件4].
    int UsedNewUserPrint = 0; // 中古新規印字
    int EJibaiLink = 0;       // eJIBAI連携

    // SYSINIT.ini [動作条件].
    int HumanErrorGuard = 1;     // ヒューマンエラー防止
    int JurisdictionBureau = -1; // 管轄陸運局 (0: 北海道)

    // eHoteki.ini [電子保適].
    int EHotekiOperation = 1; // 運用: 2 the electronic certificate is used
    int EHotekiDefault = 0;   // デフォルト: 1 a new certificate starts as electronic
    int IssuerOtherPc = 0;    // 交付者別PC確認: 1 the issuer is chosen from the issuer list

    // What the screen's opening and closing read besides: the workshop lines, the fiscal year of the
    // issue numbering, the job deletion after a print, the print lock's guard, the order number, the
    // outside link, printing after the issuer's approval and the electronic request folder.
    std::array<QString, 5> Company; // 保適会社名0-4
    int FiscalStartMonth = 1;       // 年間集計開始月
    int FiscalStartDay = 1;         // 年間集計開始日
    int DeleteAfterPrint = 0;       // 保適後データ削除
    int PrintGuard = 1;             // 保適印字同時実行ガード
    QString OrderNoTitleShort;      // SYSINIT.ini 受注No.ﾀｲﾄﾙ(SHORT)
    int OrderNoDigits = 0;          // SYSINIT.ini 受注No.桁数
    int OssLinkKind = 0;            // eHoteki.ini 外部接続種類(保適)
    int PrintAfterConfirm = 1;      // eHoteki.ini 交付者確認後印字
    QString WaitUploadDir;          // the request folder followed by "WaitUpload/"

    bool hokkaido() const { return JurisdictionBureau == 0; }
};

// The settings as loaded now.
HotekiSettings HotekiSettings_Load();

// The folder where the electronic request files are set aside while the screen is open ("DelTmp/" of
// the request folder), made when it is missing; empty without a request folder or when it cannot be made
// (a folder that cannot be made holds nothing to clean up).
QString SetAsideFolder_Ensure(const HotekiSettings& settings);

} // namespace lm::certificate
