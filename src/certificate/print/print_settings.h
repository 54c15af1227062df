#pragma once
// What the certificate and sticker prints read besides the screen: the print switches of the certificate
// kinds and the print settings, gathered once per print from the loaded settings files (tests set them
// directly), and the issue flow's own choices for the page.

#include <QString>
#include <QStringList>
#include <array>

namespace lm::certificate
{

// The print settings of the paper certificate and the sticker (PRTINIT.ini [印字条件2] unless noted),
// with the defaults the settings files give when a key is missing.
struct HotekiPrintSettings {
    std::array<int, 147> PrtSet{};     // [印字条件3] HotekiPrtSet: certificate kind × 21 + field
    int HoCancel1 = 0, GenCancel1 = 0; // 保取消線1, 限取消線1
    int HoCancel2 = 0, GenCancel2 = 0; // 保取消線2, 限取消線2
    int StrikeUnused = 0;              // 非該当欄斜線印字: strike the fields that do not apply
    int SolidDashes = 0;               // 非該当欄実線印字: bars instead of hyphens
    int EraPrint = 0;                  // 保適元号印字
    int EraMode = 0;                   // 保適元号印字方式: 0 letters (S, H, R), 1 names
    QStringList Company;               // 保適会社名0-4
    int CompanyLeadingBlanks = 1;      // 事業場の頭SP有効
    QString CertifyNo;                 // 認証番号
    int NoPlateStars = 0;              // 中古新規**
    int NoPlatePrint = 0;              // [印字条件1] 中古新規印字
    int MileageZeroUnder100 = 1;       // 走行距離100㎞未満0印字
    int MileageUnitCircle = 0;         // 走行距離単位○
    int LastApplicationMagenta = 0;    // 最終検査申請日の印字色 (0 with MonoPrint)
    int BracketPosition = 1;           // 定員重量()位置
    QString CertificateFont;           // 保適フォント
    QString PrintFont;                 // SYSINIT.ini 印字共通フォント
    QString TargetVehicleText;         // 対象自動車枠
    int JurisdictionBureau = 1;        // SYSINIT.ini 管轄陸運局: 0 北海道
    bool UserVariantA = false;
    int MonoPrint = 0;             // SYSINIT.ini
    int StickerInspectionDate = 1; // 標章へ検査日印字
    int StickerExpiryPrint = 0;    // 標章有効期間満了日印字
    // 整備工場コード as the settings keep it: eight characters from its second ("NN-NNNNN"), or
    // "  -     " when the key is empty.
    QString WorkshopCode = QStringLiteral("  -     ");

    // Whether field f (0-20) of the certificate kind prints.
    bool fieldOn(int certKind, int f) const;
};
HotekiPrintSettings HotekiPrintSettings_FromLoaded();
struct HotekiState;
// The loaded settings with the screen's own print switches and mileage-unit circle, which the electronic
// pass may have changed for this screen only.
HotekiPrintSettings HotekiPrintSettings_ForScreen(const HotekiState& s);

// The issue flow's choices that the certificate page follows.
struct HotekiPrintFlags {
    bool InsPackUp = false;       // pack the filled insurance rows upward
    bool ContractorRight = false; // the upper contractor item lies at the far right: insurer on one line
    bool MaxLoadBracket = false;  // the maximum load prints as one dash (MaxLoad_AskBracket)
};

} // namespace lm::certificate
