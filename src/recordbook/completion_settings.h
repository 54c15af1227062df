#pragma once
// The print settings the completion part of the record book reads ([印字条件1] keys with their defaults)
// and the measuring settings of the line (MESINIT.ini) as loaded, so the part reads no settings global.

#include "settings/mesinit_settings.h"

#include <QString>

namespace lm::recordbook
{

struct CompletionSettings {
    int InspectionDateOff = 1; // 記録簿検査年月日: 0 prints the completion-inspection date
    int NeedleStrike = 1;      // 指示針振れの斜線
    QString AuxVisualText = QStringLiteral("良好");    // 視認文字(補助灯)
    QString HearingText = QStringLiteral("良好");      // 聴感文字
    QString DieselVisualText = QStringLiteral("良好"); // 視認文字(ディーゼル)
    QString LockText = QStringLiteral("ﾛｯｸ");          // ブレーキロック文字
    int ExhaustNoiseTitle = 0;                         // 近接排気騒音タイトル
    int TwoDiffParkingNg = 0;                          // 2デフ駐車ブレーキNG
    int TrailerSumNg = 0;                              // トレーラー主ブレーキ総和NG
    int TrailerSumPrint = 1;                           // トレーラー主ブレーキ総和印字
    int TrailerSeparate = 1;                           // トレーラー分離ブレーキ
    int TractorNr = 0;                                 // トラクターNR装置
    int InspectorPrint = 0;                            // 検査員氏名印字
    int PassingMain = 0;                               // すれ違い主灯
    QString PassingMainText = QStringLiteral("****");  // すれ違い主灯文字
    QString WetRollerText = QStringLiteral("W");       // ローラー湿潤時コメント
    int DrivingBeamComment = 0;                        // 走行灯コメント
    int TrailerTowing = 0;                             // トレーラー備考欄の牽引車
    int AxleLockPrint = 1;                             // 軸単位ブレーキロック印字
    int PassingMainChubu = 1;                          // すれ違い主灯(中部仕様)
    int Driving4 = 0;                                  // 走行灯(4灯)
    int Driving2 = 0;                                  // 走行灯(2灯)
    QString PassingMain4Text = QStringLiteral("レ");   // すれ違い主灯文字(4灯)
    QString Driving4SubText = QStringLiteral("レ");    // 走行灯副灯文字(4灯)
    QString OverScaleText = QStringLiteral("OS");      // 光度値オーバースケール
    int CoZero = 0;                                    // CO測定値0印字
    int HcZero = 0;                                    // HC測定値0印字
    int TrailerSumPrintLocked = 0; // トレーラー主ブレーキ総和印字(非ロック時)
    int BracketDate = 0;           // 検査日カッコ併記印字
    int MaintDateColour = 0;       // 整備日印字色
    int RunningStrike = 0;         // 走行テスト斜線印字
    QString UnmeasurableText = QStringLiteral("目視良好"); // H測定不可車視認文字
    int TrailerParking = 0;                                // トレーラー駐車ブレーキ印字
    int ThresholdLine = 0;                                 // 閾値余白印字
    int InspectorRed = 0;                                  // 検査員氏名赤印字
    settings::MesIniSettings mes;                          // the line's measuring settings
};

// The loaded PRTINIT.ini [印字条件1] values and MESINIT.ini of line 1.
CompletionSettings CompletionSettings_FromLoaded();

} // namespace lm::recordbook
