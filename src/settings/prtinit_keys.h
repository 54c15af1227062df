#pragma once
// Section and key names of PRTINIT.ini. Each section's names are one colon list, split into a key array
// that the loader and the print-settings screens address by index. Key names and layouts that carry a
// particular firm's name use the names of this program's partner firms (ミドリ自工, ミドリ会).

#include <QString>

namespace lm::settings::prtinit
{

inline const QString kFileName = QStringLiteral("PRTINIT.ini");

inline const QString kCond1 = QStringLiteral("印字条件1");
inline const QString kCond2 = QStringLiteral("印字条件2");
inline const QString kCond3 = QStringLiteral("印字条件3");
inline const QString kCond4 = QStringLiteral("印字条件4");
inline const QString kPos = QStringLiteral("印字位置");
inline const QString kPosPreview = QStringLiteral("印字位置(プレビュー用)");
inline const QString kScale = QStringLiteral("伸縮率");
inline const QString kScalePreview = QStringLiteral("伸縮率(プレビュー用)");
inline const QString kPaper = QStringLiteral("用紙サイズ");
inline const QString kPaperPreview = QStringLiteral("用紙サイズ(プレビュー用)");

// Keys outside the lists.
inline const QString kProcessListKind = QStringLiteral("工程情報リストの種類"); // [印字条件1]
inline const QString kMokushiColorSwap = QStringLiteral("目視欄赤黒印字反転");  // [印字条件1]
inline const QString kPrinterNameKey = QStringLiteral("プリンター名");          // [用紙サイズ]...
// [印字条件1] key of the customer body whose variant the record books use; its value is the body's name.
inline const QString kBodyKey = QStringLiteral("ひかり整備協同組合名");
inline const QString kBodyName = QStringLiteral("ひかり整備協同組合");
// Firm names matched in the company lines.
inline const QString kKind12Firm = QStringLiteral("サクラ自動車整備");
inline const QString kDealerHalfWidth = QStringLiteral("ｱｵﾊﾞﾓｰﾀｰｽ");
inline const QString kDealerFullWidth = QStringLiteral("アオバモータース");
// Layouts made for particular firms.
inline const QString kGroupDiagnosisLayout = QStringLiteral("愛車診断(ミドリ会)");
inline const QString kFirmDmLayout = QStringLiteral("DM表面(ミドリ自工)");
inline const QString kFirmDmForm = QStringLiteral("DMミドリ自工 9x5 1/2");
inline const QString kRegisterFirms[2] = {QStringLiteral("ミドリ自工"), QStringLiteral("ミドリ会")};

// `PrtIniKey1`: [印字条件1].
inline const QString kPrtIniKey1List = QStringLiteral(
    "記録簿の種類:記録簿バージョン:記録簿会社名:記録簿氏名住所(上):記録簿氏名住所(下):記録簿検査年月日:"
    "記録簿整備年月日:作業指示手書記入:交換部品手書記入:検査証有効期間:指示針振れの斜線:記録簿受入目視:"
    "自家用乗用目視記号:自家用貨物目視記号:事業用目視記号:オートバイ目視記号:トレーラー目視記号:"
    "走行距離の印字タイミング:"
    "パッド残厚の印字タイミング:種別や用途の○:照合欄()位置:その他欄:中古新規印字:他社システム未接続オーダー№:"
    "点検者欄:視認文字(補助灯):聴感文字:視認文字(ディーゼル):ブレーキロック文字:新品タイヤ文字:視認文字("
    "速度計):"
    "交換部品票印字:カルテ印字部数:カルテ複写帳票:近接排気騒音タイトル:速度0㎞/h申告NG:2デフ駐車ブレーキNG:"
    "トレーラー主ブレーキ総和NG:トレーラー主ブレーキ総和印字:トレーラー分離ブレーキ:トラクターNR装置:"
    "検査員氏名印字:"
    "すれ違い主灯:すれ違い主灯文字:作業日(点検):作業日(整備):作業日(検査):備考欄(自家用乗用):"
    "依頼欄(自家用乗用):備考欄(自家用貨物):依頼欄(自家用貨物):備考欄(事業用):依頼欄(事業用):"
    "備考欄(トレーラー):依頼欄(トレーラー):備考欄(オートバイ):依頼欄(オートバイ):記録簿点検年月日:"
    "作業者欄タイトル(左側):作業者欄タイトル文字(左側):作業者欄タイトル(右側):作業者欄タイトル文字(右側):"
    "ダンプ荷台容積比:ミドリ自工記録簿併用:事業場の頭SP有効:ローラー湿潤時コメント:中古新規車番横線:"
    "軽自動車の初度登録月:点検日と整備日と検査日の前後関係チェック:備考欄右下タイトル:備考欄右下タイトル文字:"
    "検査証有効期間印字位置:走行灯コメント:燃料タンク数:燃料タンク容量1:燃料タンク容量2:燃料タンク1個:"
    "トレーラー備考欄の牽引車:軸単位ブレーキロック印字:すれ違い主灯(中部仕様):走行灯(4灯):走行灯(2灯):"
    "すれ違い主灯文字(4灯):走行灯副灯文字(4灯):光度値オーバースケール:CO測定値0印字:HC測定値0印字:"
    "記録簿サクレム文字:積載量()有無選択:バス積載量()無し:トレーラー主ブレーキ総和印字(非ロック時):"
    "作業指示目視印字:"
    "SMT走行テスト:整備主任者名省略コメント印字:整備主任者名の赤印字:依頼事項を赤印字:交換部品票白紙A4横:"
    "整備主任者名は必ず赤印字:ダンプゼッケン印字:ゼッケン文字:スピードリミッター印字:スピードリミッター文字:"
    "ミドリ自工記録簿様式:依頼者＝使用者の同一印字:依頼者＝使用者の同一文字:非該当文字統一:非該当文字:"
    "次回点検時期起算日:"
    "完成予定月日印字:完成予定時刻印字:別表5大型特殊暫定措置(2015/07/"
    "01施行):更新前検査証有効期間超過チェック:"
    "乗用部品1～4抹消線印字:左右タイヤ溝同値左右○印字:タイヤ溝赤印字:走行距離赤印字:検査日カッコ併記印字:"
    "受付店舗名余白印字:作業指示項目印字方式:整備日印字色:重量黒印字:点検簿の種類:点検簿項目同一性同時印字:"
    "車検でも法定点検でもない点検簿の種類:走行テスト斜線印字:点検種別に印字:点検種別に印字する文字:"
    "上部住所1行印字:"
    "車台番号1行印字:車両型式1行印字:シビアコンディション自動反映:H測定不可車視認文字:"
    "トレーラー駐車ブレーキ印字:"
    "閾値余白印字:検査員氏名赤印字:記録簿上半分モノクロ:燃料タンク印字対象車はその他欄へ印字:"
    "燃料タンク印字対象車はその他欄へ印字(任意文字):元号印字:元号印字方式:セットパターン自動選択:");
inline constexpr int kPrtIniKey1ListCount = 141;

// `PrtIniKey2`: [印字条件2].
inline const QString kPrtIniKey2List = QStringLiteral(
    "保適完検印字確認:保適重量印字後:保適後データ削除:保適会社名:認証番号:保適交付日:標章交付日:検査満了日:"
    "事業所名:"
    "整備依頼者:自重計枠:対象自動車枠:年間集計開始月:年間集計開始日:月間集計開始日:中古新規**:保適様式新旧:"
    "保適距離表題:保適距離補正上下:保適距離補正左右:標章印字:標準様式:両面印字:小計印字:台帳POS名:"
    "表上オフセット:"
    "表左オフセット:裏上オフセット:裏左オフセット:前回印字面:前回印字行:保適テスト印字:軽保適距離:"
    "記録簿保適交付№印字:"
    "整備工場コード:走行距離単位○:日付チェック:保適フォント:記録簿限定保適横線印字:軽以外保適距離:"
    "事業場の頭SP有効:"
    "前回印字終了番号:保取消線1:限取消線1:保取消線2:限取消線2:保適テスト印字ボタン常時表示:"
    "記録簿最終検査申請日:"
    "定員重量()位置:非該当欄実線印字:最終検査申請日の印字色:記録簿保適交付Noの印字色:"
    "適合証交付日初期値＝検査日:"
    "標章交付日初期値＝検査日:非該当欄斜線印字:申請日算出方式:申請日土日指定禁止:保険期間確認メッセージ:"
    "保適印字同時実行ガード:特殊以外走行距離印字:走行距離100㎞未満0印字:同日最終検査申請日印字:"
    "有効期間残15日未満チェック付加:至保険期間月日自動表示:新保険期間考慮:標章有効期間満了日印字:"
    "標章へ検査日印字:"
    "保適元号印字:保適元号印字方式:");
inline constexpr int kPrtIniKey2ListCount = 69;

// `HotekiPrtKey`: [印字条件3], seven application kinds × 21 certificate fields; key = kind + field.
inline const QString kHotekiKinds[7] = {
    QStringLiteral("(継続)"), QStringLiteral("(新省)"), QStringLiteral("(新持)"), QStringLiteral("(予省)"),
    QStringLiteral("(予持)"), QStringLiteral("(限定)"), QStringLiteral("(構変)")};
inline const QString kHotekiFields = QStringLiteral(
    "保限1:保限2:交付番号:交付日:事業者/事業場:検査日:車両番号:車台番号:使用者氏名:使用者住所:乗車定員:用途:"
    "積載量:総重量:保険期間:指定番号:申請日:保険証書:継中構限の文字:対象自動車枠:検査時走行距離:");
inline constexpr int kHotekiFieldCount = 21;
inline constexpr int kHotekiPrtKeyCount = 7 * 21;

// `PrtIniKey4`: [印字条件4].
inline const QString kPrtIniKey4List = QStringLiteral(
    "OCR会社名:OCR受検者名:OCR受検者住所:OCR様式:OCR車台番号桁指定:OCR車台番号桁数:OCR車台フォーム:"
    "OCR中様式:OCR中車台番号桁指定:OCR中車台フォーム:OCR市区郡フォーム:OCR登録フォーム:OCR支局名:"
    "OCRフォント軽以外:OCR車台番号数字のみ:軽OCR様式(2009):軽OCR車台番号桁指定(2009):"
    "軽OCR車台番号桁数(2009):軽OCR車台フォーム(2009):軽中OCR様式(2009):"
    "軽OCR中車台番号桁指定(2009):軽OCR中車台フォーム(2009):軽OCR市区郡フォーム(2009):"
    "軽OCR登録フォーム(2009):軽OCR軽協名(2009):OCRフォント軽のみ(2009):"
    "軽OCR車台番号数字のみ(2009):重量税会社名:軽重量税用紙:中部重量税用紙:重量税様式(軽以外):"
    "重量税様式(軽のみ):自賠責保険用紙:自賠責保険用紙(JA併用):共済組合番号:農協組合名:保険契約者:"
    "登録番号印字する/しない初期値:受注番号欄外印字:印字分だけ集計へ反映:診断書/整備スケジュール制限:"
    "LMWINヴィントラ:活用方法:標準様式:整備POS名:DM表POS名:DM裏POS名:DM宛名敬称印字:"
    "DM宛名敬称文字:eJIBAI連携:DM用紙タイプ:自賠責保険用紙(JA優先):適用料金種別:トレーラー税額印字:"
    "OCR備考(専3号):OCR備考(3号):OCR備考(1号):軽OCR備考(1号2009):軽OCR備考(2号2009):"
    "軽OCR備考(3号2009):軽OCR備考(専2号2009):OCR受検(専3号):OCR受検(3号):"
    "OCR受検(1号):軽OCR受検(1号2009):軽OCR受検(2号2009):軽OCR受検(3号2009):"
    "軽OCR受検(専2号2009):重量税額0円印字:委任状:委任代理人氏名:委任代理人住所:DM会社名:依頼書:"
    "委任状POS名:依頼書POS名:ミドリ会カルテ基本情報印字:重量税計算ツールURL:OCR証明初期値(登専3):"
    "OCR証明初期値(登3):OCR証明初期値(登1上):OCR証明初期値(登1下):OCR証明初期値(軽専2):"
    "OCR証明初期値(軽3):OCR証明初期値(軽2):OCR証明初期値(軽1左):OCR証明初期値(軽1右):"
    "軽OCR2019対応:");
inline constexpr int kPrtIniKey4ListCount = 88;

// Indexes of the keys that the loader's rules and the print screens name, per key list.
namespace c1 // PrtIniKey1, [印字条件1]
{
enum Key : int {
    kKirokuboKind = 0,           // 記録簿の種類
    kKirokuboVersion = 1,        // 記録簿バージョン
    kWorkOrderHandwritten = 7,   // 作業指示手書記入
    kPartsHandwritten = 8,       // 交換部品手書記入
    kPadPrintTiming = 18,        // パッド残厚の印字タイミング
    kUnlinkedOrderNo = 23,       // 他社システム未接続オーダー№
    kInspectorColumn = 24,       // 点検者欄
    kPartsSlipPrint = 31,        // 交換部品票印字
    kProximityNoiseTitle = 34,   // 近接排気騒音タイトル
    kCompanyLeadingBlanks = 64,  // 事業場の頭SP有効
    kUsedNewPlateLine = 66,      // 中古新規車番横線
    kUsedNewPrint = 22,          // 中古新規印字
    kDieselVisualText = 27,      // 視認文字(ディーゼル)
    kNewTyreText = 29,           // 新品タイヤ文字
    kKarteCopies = 32,           // カルテ印字部数
    kKarteDupForm = 33,          // カルテ複写帳票
    kFuelTankCount = 73,         // 燃料タンク数
    kFuelTankCap1 = 74,          // 燃料タンク容量1
    kFuelTankCap2 = 75,          // 燃料タンク容量2
    kFuelTankOne = 76,           // 燃料タンク1個
    kSijiMarkPrint = 91,         // 作業指示目視印字
    kSijiItemLayout = 118,       // 作業指示項目印字方式
    kFuelTankToOther = 136,      // 燃料タンク印字対象車はその他欄へ印字
    kFuelTankOtherText = 137,    // 燃料タンク印字対象車はその他欄へ印字(任意文字)
    kSmtRunningTest = 92,        // SMT走行テスト
    kChiefNameRed = 94,          // 整備主任者名の赤印字
    kRequestRed = 95,            // 依頼事項を赤印字
    kPartsSlipBlankA4 = 96,      // 交換部品票白紙A4横
    kChiefNameAlwaysRed = 97,    // 整備主任者名は必ず赤印字
    kClientSameAsUser = 103,     // 依頼者＝使用者の同一印字
    kCompletionTimePrint = 109,  // 完成予定時刻印字
    kUpperHalfMono = 135,        // 記録簿上半分モノクロ
    kEraPrintMode = 139,         // 元号印字方式
    kNameAddressUpper = 3,       // 記録簿氏名住所(上)
    kNameAddressLower = 4,       // 記録簿氏名住所(下)
    kBookInspectDate = 5,        // 記録簿検査年月日
    kBookMaintDate = 6,          // 記録簿整備年月日
    kExpiryMode = 9,             // 検査証有効期間
    kNeedleSlash = 10,           // 指示針振れの斜線
    kAcceptVisual = 11,          // 記録簿受入目視
    kMileageTiming = 17,         // 走行距離の印字タイミング
    kClassCircle = 19,           // 種別や用途の○
    kCheckColumnOrder = 20,      // 照合欄()位置
    kOtherColumn = 21,           // その他欄
    kTrailerTotalPrint = 38,     // トレーラー主ブレーキ総和印字
    kInspectorNamePrint = 41,    // 検査員氏名印字
    kDippedMain = 42,            // すれ違い主灯
    kDippedMainText = 43,        // すれ違い主灯文字
    kWorkDateCheck = 44,         // 作業日(点検)
    kWorkDateMaint = 45,         // 作業日(整備)
    kWorkDateInspect = 46,       // 作業日(検査)
    kBookCheckDate = 57,         // 記録簿点検年月日
    kLeftWorkerTitle = 58,       // 作業者欄タイトル(左側)
    kLeftWorkerTitleText = 59,   // 作業者欄タイトル文字(左側)
    kRightWorkerTitle = 60,      // 作業者欄タイトル(右側)
    kRightWorkerTitleText = 61,  // 作業者欄タイトル文字(右側)
    kDumpRatio = 62,             // ダンプ荷台容積比
    kWetRollerComment = 65,      // ローラー湿潤時コメント
    kLightFirstRegMonth = 67,    // 軽自動車の初度登録月
    kDateOrderCheck = 68,        // 点検日と整備日と検査日の前後関係チェック
    kRemarkTitle = 69,           // 備考欄右下タイトル
    kRemarkTitleText = 70,       // 備考欄右下タイトル文字
    kExpiryPlace = 71,           // 検査証有効期間印字位置
    kAxleLockPrint = 78,         // 軸単位ブレーキロック印字
    kDippedMainChubu = 79,       // すれ違い主灯(中部仕様)
    kRunLamp4 = 80,              // 走行灯(4灯)
    kRunLamp2 = 81,              // 走行灯(2灯)
    kDippedMainText4 = 82,       // すれ違い主灯文字(4灯)
    kRunSubText4 = 83,           // 走行灯副灯文字(4灯)
    kOverScaleText = 84,         // 光度値オーバースケール
    kLoadBracketAsk = 88,        // 積載量()有無選択
    kBusNoLoadBracket = 89,      // バス積載量()無し
    kSacremText = 87,            // 記録簿サクレム文字
    kTrailerTotalUnlocked = 90,  // トレーラー主ブレーキ総和印字(非ロック時)
    kChiefComment = 93,          // 整備主任者名省略コメント印字
    kClientSameText = 104,       // 依頼者＝使用者の同一文字
    kNaUnified = 105,            // 非該当文字統一
    kNaText = 106,               // 非該当文字
    kNextInspectBase = 107,      // 次回点検時期起算日
    kCompletionDatePrint = 108,  // 完成予定月日印字
    kLargeSpecialInterim = 110,  // 別表5大型特殊暫定措置(2015/07/01施行)
    kExpiryOverrunCheck = 111,   // 更新前検査証有効期間超過チェック
    kPartsStrikeLines = 112,     // 乗用部品1～4抹消線印字
    kSameTreadBothCircles = 113, // 左右タイヤ溝同値左右○印字
    kTreadRed = 114,             // タイヤ溝赤印字
    kMileageRed = 115,           // 走行距離赤印字
    kShopNameMargin = 117,       // 受付店舗名余白印字
    kWeightBlack = 120,          // 重量黒印字
    kSheetKind = 121,            // 点検簿の種類
    kJointPrint = 122,           // 点検簿項目同一性同時印字
    kOtherSheetKind = 123,       // 車検でも法定点検でもない点検簿の種類
    kInspectKindTitle = 125,     // 点検種別に印字
    kInspectKindTitleText = 126, // 点検種別に印字する文字
    kUpperAddressOneLine = 127,  // 上部住所1行印字
    kChassisOneLine = 128,       // 車台番号1行印字
    kModelOneLine = 129,         // 車両型式1行印字
    kSevereAuto = 130,           // シビアコンディション自動反映
    kTrailerParking = 132,       // トレーラー駐車ブレーキ印字
    kEraPrint = 138,             // 元号印字
    kAutoPattern = 140,          // セットパターン自動選択
    kAuxVisualText = 25,         // 視認文字(補助灯)
    kHearingText = 26,           // 聴感文字
    kLockText = 28,              // ブレーキロック文字
    kTwoDiffParkingNg = 36,      // 2デフ駐車ブレーキNG
    kTrailerSumNg = 37,          // トレーラー主ブレーキ総和NG
    kTrailerSeparate = 39,       // トレーラー分離ブレーキ
    kTractorNr = 40,             // トラクターNR装置
    kDrivingBeamComment = 72,    // 走行灯コメント
    kTrailerTowing = 77,         // トレーラー備考欄の牽引車
    kCoZero = 85,                // CO測定値0印字
    kHcZero = 86,                // HC測定値0印字
    kBracketDate = 116,          // 検査日カッコ併記印字
    kMaintDateColour = 119,      // 整備日印字色
    kRunningStrike = 124,        // 走行テスト斜線印字
    kUnmeasurableText = 131,     // H測定不可車視認文字
    kThresholdLine = 133,        // 閾値余白印字
    kInspectorRed = 134,         // 検査員氏名赤印字
};
// The request and remark lines of each vehicle family (自家用乗用, 自家用貨物, 事業用, オートバイ,
// トレーラー).
inline constexpr Key kRequestLines[5] = {Key(48), Key(50), Key(52), Key(56), Key(54)}; // 依頼欄(…)
inline constexpr Key kRemarkLines[5] = {Key(47), Key(49), Key(51), Key(55), Key(53)};  // 備考欄(…)
} // namespace c1
namespace c2 // PrtIniKey2, [印字条件2] and [印字条件3]
{
enum Key : int {
    kWeightAfterCertificate = 1,   // 保適重量印字後
    kDeleteAfterCertificate = 2,   // 保適後データ削除
    kCertificationNo = 4,          // 認証番号
    kIssueDatePrint = 5,           // 保適交付日
    kStickerDatePrint = 6,         // 標章交付日
    kExpiryPrint = 7,              // 検査満了日
    kOfficeNamePrint = 8,          // 事業所名
    kMonthStartDay = 14,           // 月間集計開始日
    kCertificateEdition = 16,      // 保適様式新旧
    kDistanceTitle = 17,           // 保適距離表題
    kStandardForm = 21,            // 標準様式
    kDoubleSided = 22,             // 両面印字
    kSubtotalPrint = 23,           // 小計印字
    kRegisterLayout = 24,          // 台帳POS名
    kFrontTopOffset = 25,          // 表上オフセット
    kFrontLeftOffset = 26,         // 表左オフセット
    kBackTopOffset = 27,           // 裏上オフセット
    kBackLeftOffset = 28,          // 裏左オフセット
    kLastSide = 29,                // 前回印字面
    kLastRow = 30,                 // 前回印字行
    kTestPrint = 31,               // 保適テスト印字
    kWorkshopCode = 34,            // 整備工場コード
    kCertificateFont = 37,         // 保適フォント
    kCompanyLeadingBlanks = 40,    // 事業場の頭SP有効
    kLastNumber = 41,              // 前回印字終了番号
    kTestPrintButtonAlways = 46,   // 保適テスト印字ボタン常時表示
    kLastApplicationColour = 50,   // 最終検査申請日の印字色
    kIssueNoColour = 51,           // 記録簿保適交付Noの印字色
    kEraPrintMode = 68,            // 保適元号印字方式
    kCompletionPrintQuestion = 0,  // 保適完検印字確認
    kRequesterSource = 9,          // 整備依頼者
    kWeighMeterFrame = 10,         // 自重計枠
    kTargetVehicleFrame = 11,      // 対象自動車枠
    kFiscalStartMonth = 12,        // 年間集計開始月
    kFiscalStartDay = 13,          // 年間集計開始日
    kNoPlateStars = 15,            // 中古新規**
    kDistanceVertical = 18,        // 保適距離補正上下
    kDistanceHorizontal = 19,      // 保適距離補正左右
    kStickerPrint = 20,            // 標章印字
    kBookIssueNoPrint = 33,        // 記録簿保適交付№印字
    kMileageUnitCircle = 35,       // 走行距離単位○
    kDateCheck = 36,               // 日付チェック
    kBookNumberFillAlone = 38,     // 記録簿限定保適横線印字
    kHoCancel1 = 42,               // 保取消線1
    kGenCancel1 = 43,              // 限取消線1
    kHoCancel2 = 44,               // 保取消線2
    kGenCancel2 = 45,              // 限取消線2
    kBookLastApplication = 47,     // 記録簿最終検査申請日
    kBracketPosition = 48,         // 定員重量()位置
    kSolidDashes = 49,             // 非該当欄実線印字
    kIssueDateIsInspection = 52,   // 適合証交付日初期値＝検査日
    kStickerDateIsInspection = 53, // 標章交付日初期値＝検査日
    kStrikeUnused = 54,            // 非該当欄斜線印字
    kFinalDateMethod = 55,         // 申請日算出方式
    kWeekendFinalDateBarred = 56,  // 申請日土日指定禁止
    kInsurancePeriodQuestion = 57, // 保険期間確認メッセージ
    kPrintGuard = 58,              // 保適印字同時実行ガード
    kMileageByVehicleClass = 59,   // 特殊以外走行距離印字
    kMileageZeroUnder100 = 60,     // 走行距離100㎞未満0印字
    kSameDayFinalDate = 61,        // 同日最終検査申請日印字
    kUnder15Preset = 62,           // 有効期間残15日未満チェック付加
    kInsuranceEndAuto = 63,        // 至保険期間月日自動表示
    kNewInsuranceConsidered = 64,  // 新保険期間考慮
    kStickerExpiryPrint = 65,      // 標章有効期間満了日印字
    kStickerInspectionDate = 66,   // 標章へ検査日印字
    kEraPrint = 67,                // 保適元号印字
};
} // namespace c2
namespace c4 // PrtIniKey4, [印字条件4]
{
enum Key : int {
    kWeightTaxCompany = 27,      // 重量税会社名 (five lines, read into WeightTaxCompany)
    kChubuOnePaper = 29,         // 中部重量税用紙
    kWeightTaxStyle = 30,        // 重量税様式(軽以外)
    kJibaiPaper = 32,            // 自賠責保険用紙
    kJibaiPaperJa = 33,          // 自賠責保険用紙(JA併用)
    kJaBranchNo = 34,            // 共済組合番号
    kJaCoopName = 35,            // 農協組合名
    kPolicyHolder = 36,          // 保険契約者
    kRegNoNotPrinted = 37,       // 登録番号印字する/しない初期値
    kOrderNoOutside = 38,        // 受注番号欄外印字
    kTallyPrintedOnly = 39,      // 印字分だけ集計へ反映
    kEJibaiLink = 49,            // eJIBAI連携
    kJibaiPaperJaFirst = 51,     // 自賠責保険用紙(JA優先)
    kRateKind = 52,              // 適用料金種別
    kTrailerTaxByHand = 53,      // トレーラー税額印字
    kZeroTaxPrint = 68,          // 重量税額0円印字
    kWeightTaxToolUrl = 77,      // 重量税計算ツールURL
    kDiagnosisLimit = 40,        // 診断書/整備スケジュール制限
    kVintraMode = 41,            // LMWINヴィントラ
    kUsageMode = 42,             // 活用方法
    kDiagnosisLayout = 44,       // 整備POS名
    kDmFrontLayout = 45,         // DM表POS名
    kDmBackLayout = 46,          // DM裏POS名
    kDmHonorificPrint = 47,      // DM宛名敬称印字
    kDmHonorific = 48,           // DM宛名敬称文字
    kDmPaperType = 50,           // DM用紙タイプ
    kPowerOfAttorney = 69,       // 委任状
    kRequestForm = 73,           // 依頼書
    kPowerOfAttorneyLayout = 74, // 委任状POS名
    kRequestLayout = 75,         // 依頼書POS名
    kMidoriChartInfo = 76,       // ミドリ会カルテ基本情報印字
    kLightOcr2019 = 87,          // 軽OCR2019対応
    kStandardSheet = 43,         // 標準様式
};
} // namespace c4

// `KirokuboPosKey`: record-book offsets of [印字位置] and its preview section.
inline const QString kKirokuboPosKeyList = QStringLiteral(
    "自家用乗用入検上下:自家用乗用入検左右:自家用乗用完検上下:自家用乗用完検左右:自家用乗用部品上下:"
    "自家用乗用部品左右:"
    "自家用乗用分解上下:自家用乗用分解左右:自家用乗用指示上下:自家用乗用指示左右:自家用貨物入検上下:"
    "自家用貨物入検左右:"
    "自家用貨物完検上下:自家用貨物完検左右:自家用貨物部品上下:自家用貨物部品左右:自家用貨物分解上下:"
    "自家用貨物分解左右:"
    "自家用貨物指示上下:自家用貨物指示左右:事業用入検上下:事業用入検左右:事業用完検上下:事業用完検左右:"
    "事業用部品上下:"
    "事業用部品左右:事業用分解上下:事業用分解左右:事業用指示上下:事業用指示左右:トレーラー入検上下:"
    "トレーラー入検左右:"
    "トレーラー完検上下:トレーラー完検左右:トレーラー部品上下:トレーラー部品左右:トレーラー分解上下:"
    "トレーラー分解左右:"
    "トレーラー指示上下:トレーラー指示左右:オートバイ入検上下:オートバイ入検左右:オートバイ完検上下:"
    "オートバイ完検左右:"
    "オートバイ部品上下:オートバイ部品左右:オートバイ分解上下:オートバイ分解左右:オートバイ指示上下:"
    "オートバイ指示左右:"
    "ミドリ自工乗用入検上下:ミドリ自工乗用入検左右:ミドリ自工乗用完検上下:ミドリ自工乗用完検左右:");
inline constexpr int kKirokuboPosKeyListCount = 54;

// `FormPosKey`: form offsets of [印字位置].
inline const QString kFormPosKeyList = QStringLiteral(
    "OCR専用3号上下:OCR専用3号左右:OCR3号上下:OCR3号左右:OCR2号上下:OCR2号左右:未使用:未使用:"
    "重量軽以外上下:重量軽以外左右:重量軽上下:重量軽左右:保適上下:保適左右:自賠責上下:自賠責左右:"
    "愛車診断書上下:"
    "愛車診断書左右:整備スケジュール上下:整備スケジュール左右:交付簿上下:交付簿左右:DM上下:DM左右:"
    "保険集計上下:"
    "保険集計左右:未使用:未使用:交換部品票上下:交換部品票左右:タックシール上下:タックシール左右:未使用:"
    "未使用:未使用:"
    "未使用:未使用:未使用:標章上下:標章左右:DM(裏)上下:DM(裏)左右:カルテ上下:カルテ左右:委任状上下:"
    "委任状左右:申請依頼書上下:申請依頼書左右:軽OCR1号2009上下:軽OCR1号2009左右:軽OCR2号2009上下:"
    "軽OCR2号2009左右:軽OCR3号2009上下:軽OCR3号2009左右:軽OCR専用2号2009上下:"
    "軽OCR専用2号2009左右:");
inline constexpr int kFormPosKeyListCount = 56;
// Indexes of `FormPosKey` that the register names.
inline constexpr int kRegisterPosVertical = 20;   // 交付簿上下
inline constexpr int kRegisterPosHorizontal = 21; // 交付簿左右

// `ScaleKey`: [伸縮率] and its preview section.
inline const QString kScaleKeyList = QStringLiteral(
    "記録簿(自家用乗用)縦:記録簿(自家用乗用)横:指示書(自家用乗用)縦:指示書(自家用乗用)横:記録簿(自家用貨物)"
    "縦:"
    "記録簿(自家用貨物)横:指示書(自家用貨物)縦:指示書(自家用貨物)横:記録簿(事業用)縦:記録簿(事業用)横:"
    "指示書(事業用)縦:指示書(事業用)横:記録簿(トレーラー)縦:記録簿(トレーラー)横:指示書(トレーラー)縦:"
    "指示書(トレーラー)横:記録簿(オートバイ)縦:記録簿(オートバイ)横:指示書(オートバイ)縦:指示書(オートバイ)"
    "横:"
    "記録簿(ミドリ自工乗用)縦:記録簿(ミドリ自工乗用)横:");
inline constexpr int kScaleKeyListCount = 22;

// `PaperDocKey`: the documents of [用紙サイズ], in the order of the paper-size tables.
inline const QString kPaperDocKeyList = QStringLiteral(
    "指定整備記録簿:分解整備記録簿:作業指示書:交換部品票:OCR申請書(1号):OCR申請書(3号):"
    "OCR申請書(専用3号):軽OCR申請書(1号2009):軽OCR申請書(2号2009):軽OCR申請書(3号2009):"
    "軽OCR申請書(専用2号2009):重量税納付書:重量税納付書(軽新様式):愛車診断書:保安基準適合証:保適交付簿台帳:"
    "保適交付実績報告書:自賠責保険申込書:自賠責保険料集計表:ダイレクトメール:工程情報リスト:カルテ("
    "車歴管理票):"
    "予約情報:ストックフォーム:タックシール:概算見積書:委任状:申請依頼書:保安基準適合標章(電子):");
inline constexpr int kPaperDocKeyListCount = 29;

} // namespace lm::settings::prtinit
