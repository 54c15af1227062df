/*
 * Holds the names under which the measuring criteria are stored, as shared constants for both line
 * files. A name in a colon list is known by its position alone, so a new name belongs at the end
 * of its list; inserting or reordering would make existing indexes read other keys. Adjacent
 * literals are joined by the language, so a line break in the source does not end a name; only a
 * colon does.
 */
#pragma once
// Section and key names of MESINIT.ini (line 1) and MESINIT1.ini (line 2). The criteria keys are eight
// colon lists addressed by index; the smoke, manual-measurement and noise keys are built from words.

#include <QString>

namespace lm::settings::mesinit
{

inline const QString kLine1File = QStringLiteral("MESINIT.ini");
inline const QString kLine2File = QStringLiteral("MESINIT1.ini");

// Section names mix full-width and half-width kana, and the spelling is part of the name: writing
// ﾌﾞﾚｰｷ in full width would make it a different text.
inline const QString kOrder = QStringLiteral("計測順序");
inline const QString kHistory = QStringLiteral("検査歴の合否判定");
inline const QString kSideSlip = QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ");
inline const QString kBrake = QStringLiteral("ﾌﾞﾚｰｷ");
inline const QString kSpeedo = QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ");
inline const QString kExhaust = QStringLiteral("排気ｶﾞｽ");
inline const QString kSmoke = QStringLiteral("黒煙ｵﾊﾟｼﾒｰﾀ");
inline const QString kHeadlight = QStringLiteral("ﾍｯﾄﾞﾗｲﾄ");
inline const QString kManual = QStringLiteral("測定キー");
inline const QString kNoise = QStringLiteral("騒音規制");

// Fifteen names, index 0 前輪駆動車 to 14 SST後輪検査(4WS). 合格基準値 at 3 has its (社) partner in the brake
// list kKeyBrakeOwn, at index 0.
inline const QString kKeyCommon = QStringLiteral(
    "前輪駆動車:後輪駆動車:最大値保持ﾓｰﾄﾞ:合格基準値:計測実施A:計測実施B:計測実施S:計測実施X(G):計測実施X(D):"
    "計測実施H:"
    "検査歴合否判定:速度計誤差新基準対応:ブレーキ総和ウェット基準対応:SST診断機能:SST後輪検査(4WS):");
// Nineteen names, 0 to 18. The wet-road total 主制動力総和(湿潤時) is at 15, far from the dry one at 3.
inline const QString kKeyBrake = QStringLiteral(
    "本体使用台数:最大計測ﾚﾝｼﾞ:左右差の表示:主制動力総和:主制動力前輪和:主制動力後輪和:主制動力前輪差:"
    "主制動力後輪差:"
    "駐車制動力総和:分離制動力総和:最大制動力計測開始点:計測単位:二輪ﾌﾞﾚｰｷ:WB学習誤差:N単位小数点以下有効桁:"
    "主制動力総和(湿潤時):牽引制動力軸和:牽引制動力軸和(湿潤時):N単位左右差切り捨て:");
// Twenty-eight names, 0 to 27. The HC limits at 3 to 8 and the CO limits at 9 to 14 follow the
// same order of engine and vehicle classes, so a CO index is the HC index plus 6.
inline const QString kKeyExhaust = QStringLiteral(
    "下限合格基準値:上限合格基準値:黒煙測定器:HC合格基準値(4ｻｲｸﾙA):HC合格基準値(2ｻｲｸﾙ):HC合格基準値(特殊):"
    "HC合格基準値(4ｻｲｸﾙD):HC合格基準値(軽):HC合格基準値(二輪):CO合格基準値(4ｻｲｸﾙA):CO合格基準値(2ｻｲｸﾙ):"
    "CO合格基準値(特殊):CO合格基準値(4ｻｲｸﾙD):CO合格基準値(軽):CO合格基準値(二輪):黒煙合格基準値(旧):"
    "黒煙合格基準値(新):"
    "黒煙合格基準値(極新):黒煙単位:黒煙表示:下限合格基準値2:上限合格基準値2:黒煙全車計測:オパシ印字:"
    "オパシ導入:GSM導入:"
    "黒煙平均値表示:黒煙平均値演算処理方法:");
// Thirty-two names, 0 to 31. The first key, 計測順序, is spelled like the section in kOrder but is a
// key of its own.
inline const QString kKeyHeadlight =
    QStringLiteral("計測順序:CRT光軸表示:2灯式主灯光度:4灯式主灯光度:4灯式副灯光度:4灯式合計光度:HIGH下向き:"
                   "HIGH左向き:HIGH左灯右向き:"
                   "HIGH右灯右向き:LOW光度:LOW下向き上限(1m以下):LOW下向き下限(1m以下):LOW下向き上限(1m超):"
                   "LOW下向き下限(1m超):LOW左向き:"
                   "LOW左灯右向き:LOW右灯右向き:LOW2光度:LOW2下向き上限:LOW2下向き下限:LOW2左向き:"
                   "LOW2左灯右向き:LOW2右灯右向き:"
                   "二輪HIGH右向き:取り付け高さ検出:二輪1灯式:HIGH上向き:すれ違い灯2段階測定:"
                   "走行灯最高光度合計:走行灯モード確認:"
                   "すれ違い灯モード灯数:");
// Eleven names that do not share the indexes of kKeyBrake: 主制動力総和 is 3 there and 1 here, and its
// wet-road value is 15 there and 8 here, so no fixed offset converts one into the other.
inline const QString kKeyBrakeOwn =
    QStringLiteral("合格基準値(社):主制動力総和(社):主制動力前輪和(社):主制動力後輪和(社):主制動力前輪差(社):"
                   "主制動力後輪差(社):"
                   "駐車制動力総和(社):分離制動力総和(社):主制動力総和(湿潤時)(社):牽引制動力軸和(社):"
                   "牽引制動力軸和(湿潤時)(社):");
// Nineteen names. 黒煙測定器 has no (社) partner, so from the HC limits to the smoke limits an index is
// one lower than in kKeyExhaust (3 becomes 2), while 下限合格基準値2 goes from 20 to 17.
inline const QString kKeyExhaustOwn = QStringLiteral(
    "下限合格基準値(社):上限合格基準値(社):HC合格基準値(4ｻｲｸﾙA)(社):HC合格基準値(2ｻｲｸﾙ)(社):HC合格基準値("
    "特殊)(社):"
    "HC合格基準値(4ｻｲｸﾙD)(社):HC合格基準値(軽)(社):HC合格基準値(二輪)(社):CO合格基準値(4ｻｲｸﾙA)(社):"
    "CO合格基準値(2ｻｲｸﾙ)(社):CO合格基準値(特殊)(社):CO合格基準値(4ｻｲｸﾙD)(社):CO合格基準値(軽)(社):"
    "CO合格基準値(二輪)(社):黒煙合格基準値(旧)(社):黒煙合格基準値(新)(社):黒煙合格基準値(極新)(社):"
    "下限合格基準値2(社):"
    "上限合格基準値2(社):");
// Twenty-five names. Indexes 2 to 24 of kKeyHeadlight become 0 to 22 here; after that the offset
// changes, with HIGH上向き going from 27 to 23 and 走行灯最高光度合計 from 29 to 24.
inline const QString kKeyHeadlightOwn = QStringLiteral(
    "2灯式主灯光度(社):4灯式主灯光度(社):4灯式副灯光度(社):4灯式合計光度(社):HIGH下向き(社):HIGH左向き(社):"
    "HIGH左灯右向き(社):HIGH右灯右向き(社):LOW光度(社):LOW下向き上限(1m以下)(社):LOW下向き下限(1m以下)(社):"
    "LOW下向き上限(1m超)(社):LOW下向き下限(1m超)(社):LOW左向き(社):LOW左灯右向き(社):LOW右灯右向き(社):"
    "LOW2光度(社):"
    "LOW2下向き上限(社):LOW2下向き下限(社):LOW2左向き(社):LOW2左灯右向き(社):LOW2右灯右向き(社):"
    "二輪HIGH右向き(社):"
    "HIGH上向き(社):走行灯最高光度合計(社):");
// A list of one name still needs its closing colon, since splitKeys counts colons to size its
// array.
inline const QString kKeyHorn = QStringLiteral("警音器全車数値入力:");

// [黒煙ｵﾊﾟｼﾒｰﾀ]: word + regulation number 1 to 6.
inline const QString kSmokeWords[6] = {QStringLiteral("黒煙"),       QStringLiteral("黒煙(社)"),
                                       QStringLiteral("光吸収係数"), QStringLiteral("光吸収係数(社)"),
                                       QStringLiteral("閾値"),       QStringLiteral("閾値(社)")};
// [測定キー] criteria, in index order.
inline const QString kManualKeys[8] = {QStringLiteral("前部霧灯"),     QStringLiteral("指示針振れ"),
                                       QStringLiteral("速度表示灯＋"), QStringLiteral("速度表示灯－"),
                                       QStringLiteral("警音器上限"),   QStringLiteral("警音器下限"),
                                       QStringLiteral("警音器上限1"),  QStringLiteral("警音器下限1")};
// Noise sections: 騒音規制1 to 騒音規制10; keys 年度 and word + class 0 to 13; 音量書式 in [騒音規制].
inline const QString kNoiseYear = QStringLiteral("年度");
// Example: class 3 of 近接 under regulation 2 is the key 近接3 in section 騒音規制2.
inline const QString kNoiseKinds[3] = {QStringLiteral("定常"), QStringLiteral("近接"),
                                       QStringLiteral("排気")};
inline const QString kSoundFormat = QStringLiteral("音量書式");

// Receive-archive subfolders of 検査受信 created by the loader, and the moved ones.
inline const QString kArchiveFolders =
    QStringLiteral("要求受信;取消受信;結果取込;結果破棄;取込失敗;別ACOUNT");

} // namespace lm::settings::mesinit
