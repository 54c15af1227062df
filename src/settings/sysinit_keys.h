#pragma once
// Section and key names of SYSINIT.ini. The key lists are colon lists split into key arrays; code
// addresses a key by its index, and the operating-environment screen writes through the same lists, so
// every name stays in its place even where the loader keeps no value of it.

#include <QString>

namespace lm::settings::sysinit
{

inline const QString kFileName = QStringLiteral("SYSINIT.ini");

// Sections.
inline const QString kOperation = QStringLiteral("動作条件");
inline const QString kDataDelete = QStringLiteral("ﾃﾞｰﾀ削除");
inline const QString kMasters = QStringLiteral("ﾏｽﾀｰ関係");
inline const QString kJibai = QStringLiteral("自賠責関係");
inline const QString kPrivacy = QStringLiteral("個人情報保護法関係");
inline const QString kLanShare = QStringLiteral("LAN構成ﾃﾞｰﾀﾍﾞｰｽ共有");
inline const QString kEstimate = QStringLiteral("概算見積");
inline const QString kShikibetsu = QStringLiteral("識別設定");
inline const QString kHaigas = QStringLiteral("排ｶﾞｽ関連付け");
inline const QString kService = QStringLiteral("ｻｸﾚﾑ");

// Keys outside the lists.
inline const QString kZedaOpacityRetired = QStringLiteral("ZEDA(オパシ)廃止");
inline const QString kEJibaiSuffix = QStringLiteral("(e-JIBAI)");

// `SysIniKey`: 105 names for [動作条件], [ﾃﾞｰﾀ削除], [ﾏｽﾀｰ関係], [個人情報保護法関係], [LAN構成ﾃﾞｰﾀﾍﾞｰｽ共有].
// Name 100 is the parts-data link of one dealer firm.
inline const QString kSysIniKeyList = QStringLiteral(
    "管轄陸運局:HHC種別:ﾌﾟﾘﾝﾀ種別:接続CPU:ﾗｲﾝCPU:F顧客車両:F検査:F作業:F部品:使用住所DB:"
    "使用車種DB:部品ｺｰﾄﾞ桁数:作業ｺｰﾄﾞ桁数:中古は履歴管理しない:最適化実行:社内基準判定:作業指示自動追加:"
    "ｽｷｬﾅ機種:中間ﾌｧｲﾙ検索ｷｰ:進捗の終了ﾎﾞﾀﾝ機能:"
    "接続ｼｽﾃﾑ名:受注No.ﾀｲﾄﾙ(LONG):受注No.ﾀｲﾄﾙ(SHORT):受注No.桁数:接続CPU種類:タイヤ新品:タイヤ限界:"
    "パッド新品:パッド限界:ライニング新品:"
    "ライニング限界:取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ:CSV書出し:市区郡コード桁数:車種ﾏｽﾀｰ検索ﾓｰﾄﾞ:重量自動算出:学習機能("
    "M作業とM部品):法定件数:法定期間:件数調査:"
    "起動時調査:終了時調査:自動削除:識別年数:削除確認:起動時削除:終了時削除:他端末DB使用:共有DB最適化:"
    "案内板表示:"
    "ﾓﾃﾞﾑ搭載機種:計測結果受信時車両確認:車名ﾘｽﾄ:形状ﾘｽﾄ:支局ﾘｽﾄ:未入庫削除:部品データ連動:作業データ連動:"
    "取込時相違表示:データ削除出力:"
    "作業指示自動追加記号:目視記号入力制限:予約ボタン表示:部品マスター表示順序:作業マスター表示順序:"
    "他端末計測設定ファイル位置:検査ライン×2:検査ライン接続方式:部品テーブル:作業テーブル:"
    "その他⇒指示:特殊⇒指示:最大予約台数:検査ライン送受信パス1:検査ライン送受信パス2:車種マスター再検索:"
    "複数アカウント検査ライン共有:最適化実行確認:使用本拠地自動取得:整備結果後の作業指示再入力:"
    "大型ラインへの軽車両の予約制限:QRリーダー連動:WEBカメラ連動:スキャナー連動:"
    "車検証読取ツール中間ファイル出力先:車検証読取ツール依頼者表示:車検証読取ツールコード使用:"
    "車検証読取ツール入庫情報の使用:車両撮影:用途「該当なし」未入力扱い:"
    "黒一色印字:作業指示で交換部品を入力:目視記号空欄チェック:印字共通フォント:文字DropDown:数値DropDown:"
    "日付DropDown:ヒューマンエラー防止:リコール情報検索URL:分類アルファベット対応:"
    "部品データ連動(販社):トレサス連動:ダイハツ工業音声システム:ダイハツ工業音声システムパス:"
    "車台番号自動反映無効化:");
inline constexpr int kSysIniKeyCount = 105;

// Indexes of `SysIniKey` that the loader's rules name.
enum SysKey : int {
    kKankatsu = 0,
    kHhcType = 1,
    kPartsCodeDigits = 11, // 部品ｺｰﾄﾞ桁数
    kWorkCodeDigits = 12,  // 作業ｺｰﾄﾞ桁数
    kWorkAutoAdd = 16,     // 作業指示自動追加
    kMasterLearning = 36,  // 学習機能(M作業とM部品)
    kPartsMstOrder = 63,   // 部品マスター表示順序
    kWorkMstOrder = 64,    // 作業マスター表示順序
    kPartsMstTable = 68,   // 部品テーブル
    kWorkMstTable = 69,    // 作業テーブル
    kPrinter = 2,
    kLinkCpu = 3,
    kLineCpu = 4,
    kFKokyaku = 5,
    kFSagyo = 7,         // F作業
    kFBuhin = 8,         // F部品
    kUsedNoHistory = 13, // 中古は履歴管理しない
    kLegalPeriod = 38,   // 法定期間
    kCountSurvey = 39,   // 件数調査
    kAutoDelete = 42,    // 自動削除
    kDeleteAtStart = 45, // 起動時削除
    kDeleteAtExit = 46,  // 終了時削除
    kAddressDb = 9,
    kCarModelDb = 10,
    kLinkSystemName = 20,
    kOptimizeOnExit = 14,
    kOwnCriteriaJudge = 15,
    kBoardEndButton = 19,
    kTyreNew = 25,
    kTyreLimit = 26,
    kPadNew = 27,
    kPadLimit = 28,
    kLiningNew = 29,
    kLiningLimit = 30,
    kOrderTitleLong = 21,
    kOrderTitleShort = 22,
    kOrderDigits = 23,
    kLinkCpuKind = 24,
    kBackupMedia = 31,
    kCsvOut = 32,
    kLegalCount = 37,
    kOtherPcDb = 47,
    kSharedDbCompact = 48,
    kGuidePanel = 49,
    kUnstockedDelete = 55,
    kModem = 50,
    kMeasVehicleCheck = 51,
    kMarkInputLimit = 61,
    kOtherPcMesinitDir = 65,
    kLineDouble = 66,
    kLineConnectMode = 67,
    kOtherToSiji = 70,   // その他⇒指示
    kSpecialToSiji = 71, // 特殊⇒指示
    kMaxReserve = 72,
    kLineSharedAccounts = 76,
    kOptimizeConfirm = 77,
    kCertReaderFolder = 84,
    kVehiclePhoto = 88,
    kMonoPrint = 90,
    kMarkBlankCheck = 92,
    kPrintFont = 93,
    kRecallUrl = 98,
    kClassAlphabet = 99,
    kTrasas = 101,
    kFKensa = 6,                 // F検査
    kLinkSearchKey = 18,         // 中間ﾌｧｲﾙ検索ｷｰ
    kCityCodeDigits = 33,        // 市区郡コード桁数
    kCarModelSearchMode = 34,    // 車種ﾏｽﾀｰ検索ﾓｰﾄﾞ
    kAutoWeightCalc = 35,        // 重量自動算出
    kShikibetsuYears = 43,       // 識別年数
    kPartsDataLink = 56,         // 部品データ連動
    kWorkDataLink = 57,          // 作業データ連動
    kWorkAutoAddMark = 60,       // 作業指示自動追加記号
    kBaseLocationAuto = 78,      // 使用本拠地自動取得
    kResultsReentry = 79,        // 整備結果後の作業指示再入力
    kLightOnLargeLineLimit = 80, // 大型ラインへの軽車両の予約制限
    kQrLink = 81,                // QRリーダー連動
    kWebCamLink = 82,            // WEBカメラ連動
    kScannerLink = 83,           // スキャナー連動
    kCertReaderRequester = 85,   // 車検証読取ツール依頼者表示
    kCertReaderUseCodes = 86,    // 車検証読取ツールコード使用
    kPartsInSiji = 91,           // 作業指示で交換部品を入力
    kTextDropDown = 94,          // 文字DropDown
    kNumberDropDown = 95,        // 数値DropDown
    kDateDropDown = 96,          // 日付DropDown
    kHumanErrorGuard = 97,       // ヒューマンエラー防止
    kChassisAutoOff = 104,       // 車台番号自動反映無効化
};

// `JibaiIniKey`: 35 names of [自賠責関係].
inline const QString kJibaiKeyList =
    QStringLiteral("本拠地:手数料:振込手数料:保険料改正日(前回):保険料改正日(次回):"
                   "県No1:県No2:県No3:県No4:県No5:県No6:県No7:県No8:県No9:県No10:"
                   "県No11:県No12:県No13:県No14:県No15:県No16:県No17:県No18:県No19:県No20:"
                   "県No21:県No22:県No23:県No24:県No25:県No26:県No27:県No28:県No29:県No30:");
inline constexpr int kJibaiKeyCount = 35;

// `ShikibetsuKey`: the 18 identification rules of [識別設定].
inline const QString kShikibetsuKeyList = QStringLiteral(
    "(自/事)自家用:(自/事)事業用:(用途)乗用:(用途)貨物:(用途)乗合:(用途)特種:(用途)幼児専用:(用途)建設機械:"
    "(用途)二輪:(種別)普通:(種別)小型:(種別)軽:(種別)大特:(記録簿)自家用乗用:(記録簿)自家用貨物:(記録簿)"
    "事業用:"
    "(記録簿)オートバイ:(記録簿)トレーラー:");
inline constexpr int kShikibetsuKeyCount = 18;

// [排ｶﾞｽ関連付け]: "排ｶﾞｽ規制" + category number + suffix; the six fuel suffixes in fuel-index order.
inline const QString kHaigasStem = QStringLiteral("排ｶﾞｽ規制");
inline const QString kHaigasMarks = QStringLiteral("(識別記号)");
inline const QString kHaigasOpacityMarks = QStringLiteral("(オパシ識別記号)");
inline const QString kHaigasFuels[6] = {QStringLiteral("(ｶﾞｿﾘﾝ)"), QStringLiteral("(軽油)"),
                                        QStringLiteral("(LPG)"),   QStringLiteral("(その他)"),
                                        QStringLiteral("(CNG)"),   QStringLiteral("(ﾒﾀﾉｰﾙ)")};

// [ｻｸﾚﾑ] key (no list): the labour rate of the service screens, yen per hour, read from the file at use.
inline const QString kLabourRate = QStringLiteral("工賃単価");

// [概算見積] keys (no list).
inline const QString kTaxDisplay = QStringLiteral("消費税表示方式");
inline const QString kTaxRate = QStringLiteral("消費税率");
inline const QString kEstimateNo = QStringLiteral("見積No.");
inline const QString kEstimateDigits = QStringLiteral("見積No.最大桁数");
inline const QString kEstimateFormat = QStringLiteral("見積No.FORMAT");
inline const QString kEstimateCompany = QStringLiteral("印字会社名");

// BACKUP.LOG of the data folder and the certificate scanner's own settings file.
inline const QString kBackupLog = QStringLiteral("BACKUP.LOG");
inline const QString kBackupLogSection = QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ");
inline const QString kBackupPath = QStringLiteral("BackPath");
inline const QString kScannerIni = QStringLiteral("INI/AppInfometion.ini");
inline const QString kScannerSection = QStringLiteral("動作環境");
inline const QString kScannerTempKey = QStringLiteral("中間ファイルパス");

} // namespace lm::settings::sysinit
