#pragma once
// The measurement-environment screen (計測環境, MeasIniForm1) as plain values: a copy of the edited line's
// settings, the state of every control, and the rules that run when the screen is filled and when the
// user starts an order list, presses an item, picks a row or ticks a box. The widget copies its controls
// into the snapshot, calls a rule and shows the snapshot again; nothing here touches a widget, and the
// line's settings in memory change only when a registration has been written and the file is read again.

#include "platform/ini/ini_file.h"
#include "settings/mesinit_settings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lm::setup
{

// What the screen reads of the program's state.
struct MeasEnvContext {
    int LineCpu = 0;       // ﾗｲﾝCPU as set (5: through another PC)
    int LineCpuActive = 0; // the connection in effect (4 and 7: the ZEDA family)
    bool ProductMode = true;
    bool EcoCsvOut = false;
    static MeasEnvContext current();
};

struct EnvCombo {
    QStringList rows; // "code;text"
    QString value;    // the code of the chosen row; empty when none is chosen
    bool enabled = true;
    bool greyed = false; // the button-face background of a locked choice
};
struct EnvCheck {
    int value = 0;
    bool enabled = true;
};
struct EnvNumber {
    std::optional<double> value;
    QString format = QStringLiteral("##0");
    double min = 0, max = 100;
    bool enabled = true;
    bool greyed = false;
};

// Indexes of the controls, as the form names them.
enum EnvComboIndex : int {
    CbTesters = 0,      // 本体使用台数
    CbMaxRange = 1,     // 許容軸重
    CbDiffDisplay = 2,  // 和と差の表示
    CbHlOrder = 3,      // ヘッドライト順序
    CbCrt = 4,          // 照射方向表示
    CbUnit = 5,         // 単位
    CbSmokeUnit = 6,    // 計測値(黒煙)
    CbSmokeDisplay = 7, // 記録簿印字(黒煙)
    CbTwoWheelRoller = 8,
    CbTwoWheelLamp = 9,
    CbNDecimals = 10,
    CbSmokeTester = 11,
    CbOpacityPrint = 12,
    CbLowTwoStep = 13,
    CbNDiffTruncate = 14,
    CbSmokeAverageMethod = 15,
};
enum EnvCheckIndex : int {
    ChSpeedoNew = 0,
    ChWet = 1,
    ChMountHeight = 2,
    ChSmokeAll = 3,
    ChOpacity = 4,
    ChMeasureLog = 5,
    ChGsm = 6,
    ChSstDiagnosis = 7,
    ChHighMode = 8,
    ChSmokeAverage = 9,
    ChSstRear = 10,
};

struct MeasEnvSnapshot {
    int line = 0;                 // 0 line ① (MESINIT.ini), 1 line ② (MESINIT1.ini)
    ini::Baseline opened;         // what 登録 would have written once the screen was filled
    settings::MesIniSettings mes; // the line's settings when the screen opened; the N/kg decimals
                                  // choice changes its unit tables here only
    bool FormLoading = true;
    int OrderCount = 0;  // items entered into the list being built
    int OrderColumn = 0; // 0 front-wheel list, 1 rear-wheel list
    int BrakeUnitShown = 0;
    bool BrakeUnitChanged = false;
    int OpacLoaded = 0, GsmLoaded = 0;
    int MeasureLog = 0; // the registry value held in memory

    std::array<QString, 20> orderText;            // imText1: front list 0-9, rear list 10-19
    std::array<bool, 10> itemEnabled{};           // SSCommand2(0)-(9)
    std::array<EnvCombo, 16> combo;               // CSComboBox1
    std::array<EnvCheck, 11> check;               // SSCheck1
    std::array<int, 6> station{1, 1, 1, 1, 1, 1}; // SSCheck2: 計測実施 A, B, S, X(G), X(D), H
    EnvNumber maxHold;                // ImNumber1(0) 最大制動力計測開始点, in BrakeUnitShown
    EnvNumber wbError;                // ImNumber1(1) WB学習誤差
    QString maxHoldLabel;             // Label2(1): unit label + "以上"
    bool wbLabelsEnabled = true;      // Label2(2), Label2(3)
    bool unitFrameEnabled = true;     // SSFrame1(9)
    bool sideslipFrameEnabled = true; // SSFrame1(27)
    bool crtFrameEnabled = true;      // SSFrame1(13)
    bool modeFrameEnabled = true;     // SSFrame1(28)
    QString speedoTip;                // tooltip of SSFrame1(14), SSFrame1(19) and SSCheck1(0)
};

// The item buttons' captions, which the order lists store.
const QStringList& MeasEnv_ItemCaptions();

// The screen as created: every list's rows, the boxes and fields in their design state.
MeasEnvSnapshot MeasEnv_Create(int line, const settings::MesIniSettings& mes);
// The first activation: every control from the copied settings, then the rules of combos 0, 5, 10 and
// 11 (and the speedometer box's note) as the fill sets them.
void MeasEnv_Fill(MeasEnvSnapshot& s, const MeasEnvContext& ctx);

// SSCommand2_Click: 10 and 11 start the front or rear list, 0-9 enter an item.
void MeasEnv_OrderClick(MeasEnvSnapshot& s, const MeasEnvContext& ctx, int index);
// CSComboBox1_Change after the user picked a row (and for the fill's rules).
void MeasEnv_ComboChange(MeasEnvSnapshot& s, const MeasEnvContext& ctx, int index);
// SSCheck1_Click after a box changed: the notes of boxes 0, 7 and 8.
void MeasEnv_CheckClick(MeasEnvSnapshot& s, const MeasEnvContext& ctx, int index);

// The max-hold field after a switch of unit: the value of `from` converted into `to` (N/kg to % raised to
// the next tenth, % to N/kg cut to hundredths) and kept within the new unit's range.
double MaxHold_Convert(double value, int from, int to, const settings::MesIniSettings& units);

} // namespace lm::setup
