// Every key index the code names stands for the key it means in its key list.
#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "settings/sysinit_keys.h"

#include <gtest/gtest.h>

namespace lm::settings
{
namespace
{

// One row ties an index constant to the text that must stand at that place. The list belongs to
// the row because an index means nothing without it: 事業場の頭SP有効 is a key of both kPrtIniKey1List
// and kPrtIniKey2List, and each has a kCompanyLeadingBlanks of its own.
struct NamedKey {
    // Holds the address of the joined list, not a copy of it. Taking the address is valid during
    // static initialisation even if the string itself is constructed later; the text is first read
    // in the test body, when all such objects exist.
    const QString* list;
    // Counted from zero, because the test uses it directly as a subscript of the split list.
    int index;
    // UTF-8 bytes, decoded with fromUtf8 before the comparison. The match is exact, so half-width
    // ﾗｲﾝ and full-width ライン are different text; both spellings occur below, in ﾗｲﾝCPU and
    // 検査ライン×2, and must be kept as they are.
    const char* key;
};

// The key texts are written out here instead of being taken from the lists, so that the table is a
// second, independent statement of what each constant means. A new index constant needs its own
// row, since the loop knows only these rows. The text is also the name the value has in the ini
// file, as ﾗｲﾝCPU has in SYSINIT.ini.
const NamedKey kNamedKeys[] = {
    {&sysinit::kSysIniKeyList, sysinit::kKankatsu, "管轄陸運局"},
    {&sysinit::kSysIniKeyList, sysinit::kHhcType, "HHC種別"},
    {&sysinit::kSysIniKeyList, sysinit::kPrinter, "ﾌﾟﾘﾝﾀ種別"},
    {&sysinit::kSysIniKeyList, sysinit::kLinkCpu, "接続CPU"},
    {&sysinit::kSysIniKeyList, sysinit::kLineCpu, "ﾗｲﾝCPU"},
    {&sysinit::kSysIniKeyList, sysinit::kFKokyaku, "F顧客車両"},
    {&sysinit::kSysIniKeyList, sysinit::kAddressDb, "使用住所DB"},
    {&sysinit::kSysIniKeyList, sysinit::kCarModelDb, "使用車種DB"},
    {&sysinit::kSysIniKeyList, sysinit::kLinkSystemName, "接続ｼｽﾃﾑ名"},
    {&sysinit::kSysIniKeyList, sysinit::kOptimizeOnExit, "最適化実行"},
    {&sysinit::kSysIniKeyList, sysinit::kOwnCriteriaJudge, "社内基準判定"},
    {&sysinit::kSysIniKeyList, sysinit::kBoardEndButton, "進捗の終了ﾎﾞﾀﾝ機能"},
    {&sysinit::kSysIniKeyList, sysinit::kTyreNew, "タイヤ新品"},
    {&sysinit::kSysIniKeyList, sysinit::kOrderTitleLong, "受注No.ﾀｲﾄﾙ(LONG)"},
    {&sysinit::kSysIniKeyList, sysinit::kOrderTitleShort, "受注No.ﾀｲﾄﾙ(SHORT)"},
    {&sysinit::kSysIniKeyList, sysinit::kOrderDigits, "受注No.桁数"},
    {&sysinit::kSysIniKeyList, sysinit::kLinkCpuKind, "接続CPU種類"},
    {&sysinit::kSysIniKeyList, sysinit::kBackupMedia, "取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ"},
    {&sysinit::kSysIniKeyList, sysinit::kCsvOut, "CSV書出し"},
    {&sysinit::kSysIniKeyList, sysinit::kLegalCount, "法定件数"},
    {&sysinit::kSysIniKeyList, sysinit::kOtherPcDb, "他端末DB使用"},
    {&sysinit::kSysIniKeyList, sysinit::kSharedDbCompact, "共有DB最適化"},
    {&sysinit::kSysIniKeyList, sysinit::kGuidePanel, "案内板表示"},
    {&sysinit::kSysIniKeyList, sysinit::kUnstockedDelete, "未入庫削除"},
    {&sysinit::kSysIniKeyList, sysinit::kModem, "ﾓﾃﾞﾑ搭載機種"},
    {&sysinit::kSysIniKeyList, sysinit::kMeasVehicleCheck, "計測結果受信時車両確認"},
    {&sysinit::kSysIniKeyList, sysinit::kMarkInputLimit, "目視記号入力制限"},
    {&sysinit::kSysIniKeyList, sysinit::kOtherPcMesinitDir, "他端末計測設定ファイル位置"},
    {&sysinit::kSysIniKeyList, sysinit::kLineDouble, "検査ライン×2"},
    {&sysinit::kSysIniKeyList, sysinit::kLineConnectMode, "検査ライン接続方式"},
    {&sysinit::kSysIniKeyList, sysinit::kMaxReserve, "最大予約台数"},
    {&sysinit::kSysIniKeyList, sysinit::kLineSharedAccounts, "複数アカウント検査ライン共有"},
    {&sysinit::kSysIniKeyList, sysinit::kOptimizeConfirm, "最適化実行確認"},
    {&sysinit::kSysIniKeyList, sysinit::kCertReaderFolder, "車検証読取ツール中間ファイル出力先"},
    {&sysinit::kSysIniKeyList, sysinit::kVehiclePhoto, "車両撮影"},
    {&sysinit::kSysIniKeyList, sysinit::kMonoPrint, "黒一色印字"},
    {&sysinit::kSysIniKeyList, sysinit::kMarkBlankCheck, "目視記号空欄チェック"},
    {&sysinit::kSysIniKeyList, sysinit::kPrintFont, "印字共通フォント"},
    {&sysinit::kSysIniKeyList, sysinit::kRecallUrl, "リコール情報検索URL"},
    {&sysinit::kSysIniKeyList, sysinit::kClassAlphabet, "分類アルファベット対応"},
    {&sysinit::kSysIniKeyList, sysinit::kTrasas, "トレサス連動"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kKirokuboKind, "記録簿の種類"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kKirokuboVersion, "記録簿バージョン"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kWorkOrderHandwritten, "作業指示手書記入"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kPartsHandwritten, "交換部品手書記入"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kPadPrintTiming, "パッド残厚の印字タイミング"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kUnlinkedOrderNo, "他社システム未接続オーダー№"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kInspectorColumn, "点検者欄"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kPartsSlipPrint, "交換部品票印字"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kProximityNoiseTitle, "近接排気騒音タイトル"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kCompanyLeadingBlanks, "事業場の頭SP有効"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kUsedNewPlateLine, "中古新規車番横線"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kSmtRunningTest, "SMT走行テスト"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kChiefNameRed, "整備主任者名の赤印字"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kRequestRed, "依頼事項を赤印字"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kPartsSlipBlankA4, "交換部品票白紙A4横"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kChiefNameAlwaysRed, "整備主任者名は必ず赤印字"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kClientSameAsUser, "依頼者＝使用者の同一印字"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kCompletionTimePrint, "完成予定時刻印字"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kUpperHalfMono, "記録簿上半分モノクロ"},
    {&prtinit::kPrtIniKey1List, prtinit::c1::kEraPrintMode, "元号印字方式"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kWeightAfterCertificate, "保適重量印字後"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kDeleteAfterCertificate, "保適後データ削除"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kCertificateEdition, "保適様式新旧"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kDistanceTitle, "保適距離表題"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kStandardForm, "標準様式"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kSubtotalPrint, "小計印字"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kRegisterLayout, "台帳POS名"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kTestPrint, "保適テスト印字"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kWorkshopCode, "整備工場コード"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kCertificateFont, "保適フォント"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kCompanyLeadingBlanks, "事業場の頭SP有効"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kTestPrintButtonAlways, "保適テスト印字ボタン常時表示"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kLastApplicationColour, "最終検査申請日の印字色"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kIssueNoColour, "記録簿保適交付Noの印字色"},
    {&prtinit::kPrtIniKey2List, prtinit::c2::kEraPrintMode, "保適元号印字方式"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kDiagnosisLimit, "診断書/整備スケジュール制限"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kVintraMode, "LMWINヴィントラ"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kDiagnosisLayout, "整備POS名"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kDmFrontLayout, "DM表POS名"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kDmBackLayout, "DM裏POS名"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kPowerOfAttorney, "委任状"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kRequestForm, "依頼書"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kPowerOfAttorneyLayout, "委任状POS名"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kRequestLayout, "依頼書POS名"},
    {&prtinit::kPrtIniKey4List, prtinit::c4::kMidoriChartInfo, "ミドリ会カルテ基本情報印字"},
};

// Guards against a key being inserted, removed or moved in a list without its constants following.
// If a key were inserted at position 3, a constant of 3 would reach the new key and every later
// constant would be one too low, so settings would silently be read under the wrong names.
TEST(KeyNamesTest, EachNameAddressesItsKey)
{
    for (const NamedKey& k : kNamedKeys) {
        // Split anew for each row, because neighbouring rows can point at different lists.
        const QStringList keys = splitKeys(*k.list);
        // Must come before the subscript below, which may not go past the end of the list. A
        // failed ASSERT leaves the test at once, so the rows after it are not checked in that run;
        // the key is printed to show which row it was.
        ASSERT_LT(k.index, keys.size()) << k.key;
        // EXPECT lets the loop go on, so one run shows all the rows that are off. After a shift in
        // a list the failures form a run, and the lowest index printed for that list is nearest to
        // the place of the change.
        EXPECT_EQ(keys[k.index], QString::fromUtf8(k.key)) << k.index;
    }
}

} // namespace
} // namespace lm::settings
