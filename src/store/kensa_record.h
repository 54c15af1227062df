#pragma once
// KensaRec: the in-memory copy of one F検査 row, the inspection and maintenance results of one visit of
// one vehicle. Members stand in the order of the table's columns; values that exist once per inspection
// stage are indexed 0 for the pre-inspection (前検査, columns "前_...") and 1 for the completion
// inspection (完成検査, columns "完_...").

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace lm
{

template <typename T, std::size_t N> using PerStage = std::array<std::array<T, N>, 2>;

// Marker of when an entry was made: 0 at the inspection, 1 at the maintenance, 2 imported with a
// circled mark, 3 preset at intake, 255 not set.
using InputTiming = uint8_t;
inline constexpr InputTiming TimingNotSet = 255;

struct KensaRec {
    // Key: the vehicle ID in display form and the visit slot 1..5. The read step never writes them.
    QString 車両ID;
    uint8_t VisitSlot = 0;

    // Measurement blocks of the two inspection stages (columns at positions 1..68).
    PerStage<float, 2> SST{};    // side slip, mm/m; positive IN, negative OUT
    PerStage<int16_t, 4> BT左{}; // brake force per axle, in the unit of ブレーキ単位
    PerStage<int16_t, 4> BT右{};
    PerStage<int16_t, 4> BT差{}; // left-right difference as the line reported it
    std::array<int16_t, 2> BT駐車{};
    std::array<int16_t, 2> BT分離{};
    std::array<float, 2> SMT{}; // speed shown while the speedometer reads 40 km/h
    std::array<float, 2> SMT表示灯{};
    std::array<float, 2> CO{};
    std::array<int16_t, 2> HC{};
    std::array<float, 2> 黒煙値{};
    PerStage<int16_t, 4> HLT光度{}; // lamps: right secondary, right main, left main, left secondary
    PerStage<float, 4> HLT左右{};
    PerStage<float, 4> HLT上下{};
    std::array<int32_t, 2> 判定{}; // verdict word of the stage (Verdict_* below)

    // Measuring-key items, visual-inspection marks and inspection data.
    int32_t 測定キー = 0;
    int32_t 補助前照灯 = 0;
    float 指示針 = 0;
    float 警音器 = 0;
    float 定常騒音 = 0;
    float 排気騒音 = 0;
    float 黒煙濃度 = 0;
    int32_t 合否 = 0;
    QString 入検目視;
    QString 整備結果;
    QString 完検目視;
    QString 特殊点検記号;
    std::array<QString, 3> 特殊点検名;
    QString その他点検記号;
    std::array<QString, 30> その他点検名;
    QDateTime 点検日;
    QDateTime 整備日;
    std::array<float, 8> パッド残り{}; // mm, one decimal: left/right of 前々, 前後, 後前, 後々軸
    std::array<float, 16> タイヤ溝{};  // 0..7 as the pads (inner tyres), 8..15 outer tyres of twin axles
    PerStage<float, 3> DS{};           // three smoke-meter readings per stage
    float 黒煙1回目 = 0;
    float 黒煙2回目 = 0;
    float 黒煙3回目 = 0;
    int32_t 適合証交付番号 = 0;
    QDateTime 適合証交付日;
    uint8_t 標章交付有無 = 0;
    QDateTime 標章交付日;
    QDateTime 最終検査申請日;
    std::array<uint8_t, 8> パッド新品{};
    std::array<uint8_t, 16> タイヤ新品{};
    std::array<uint8_t, 10> ブレーキロック{};
    std::array<QString, 7> アドバイス;
    QDateTime 完成検査日;
    QString 検査員氏名1;
    QString 検査員氏名2;
    QString 検査員氏名3;
    QString 整備主任者;
    uint8_t ブレーキ単位 = 0; // 0 kg (ratios in %), 1 tens of newtons (ratios in N/kg)

    // Opacity, twin tyres, headlight over-scale and driving tests.
    std::array<QString, 2> オパシ1回目; // readings as text; blank text means not measured
    std::array<QString, 2> オパシ2回目;
    std::array<QString, 2> オパシ3回目;
    std::array<QString, 2> オパシ平均;
    uint8_t オパシ計測 = 0; // 1: the smoke test is an opacity-meter test
    std::array<uint8_t, 2> オパシ視認{};
    std::array<uint8_t, 4> Wタイヤ{}; // per axle: 1 twin tyres
    uint8_t BT総和判定種別 = 0;
    std::array<uint8_t, 4> HLT_OVS{};
    std::array<uint8_t, 2> SMT走行テスト識別{};
    std::array<QString, 2> SMT走行テスト内容; // several lines, CR LF between them

    // Input timings of tyres, pads and the other and special-structure items ① to ⑦.
    InputTiming タイヤ入力タイミング = TimingNotSet;
    InputTiming パッド入力タイミング = TimingNotSet;
    InputTiming その他の点検項目①入力タイミング = TimingNotSet;
    InputTiming その他の点検項目②入力タイミング = TimingNotSet;
    InputTiming その他の点検項目③入力タイミング = TimingNotSet;
    InputTiming その他の点検項目④入力タイミング = TimingNotSet;
    InputTiming その他の点検項目⑤入力タイミング = TimingNotSet;
    InputTiming その他の点検項目⑥入力タイミング = TimingNotSet;
    InputTiming その他の点検項目⑦入力タイミング = TimingNotSet;
    InputTiming 特殊構造点検項目①入力タイミング = TimingNotSet;
    InputTiming 特殊構造点検項目②入力タイミング = TimingNotSet;
    InputTiming その他の点検記号①入力タイミング = TimingNotSet;
    InputTiming その他の点検記号②入力タイミング = TimingNotSet;
    InputTiming その他の点検記号③入力タイミング = TimingNotSet;
    InputTiming その他の点検記号④入力タイミング = TimingNotSet;
    InputTiming その他の点検記号⑤入力タイミング = TimingNotSet;
    InputTiming その他の点検記号⑥入力タイミング = TimingNotSet;
    InputTiming その他の点検記号⑦入力タイミング = TimingNotSet;
    InputTiming 特殊構造点検記号①入力タイミング = TimingNotSet;
    InputTiming 特殊構造点検記号②入力タイミング = TimingNotSet;

    float 右灯高さ = 0; // cm; 0: not entered, the car model's height applies
    float 左灯高さ = 0;

    // Input timings of the other items 08 to 30, name and mark alternating.
    InputTiming その他の点検項目08入力タイミング = TimingNotSet;
    InputTiming その他の点検記号08入力タイミング = TimingNotSet;
    InputTiming その他の点検項目09入力タイミング = TimingNotSet;
    InputTiming その他の点検記号09入力タイミング = TimingNotSet;
    InputTiming その他の点検項目10入力タイミング = TimingNotSet;
    InputTiming その他の点検記号10入力タイミング = TimingNotSet;
    InputTiming その他の点検項目11入力タイミング = TimingNotSet;
    InputTiming その他の点検記号11入力タイミング = TimingNotSet;
    InputTiming その他の点検項目12入力タイミング = TimingNotSet;
    InputTiming その他の点検記号12入力タイミング = TimingNotSet;
    InputTiming その他の点検項目13入力タイミング = TimingNotSet;
    InputTiming その他の点検記号13入力タイミング = TimingNotSet;
    InputTiming その他の点検項目14入力タイミング = TimingNotSet;
    InputTiming その他の点検記号14入力タイミング = TimingNotSet;
    InputTiming その他の点検項目15入力タイミング = TimingNotSet;
    InputTiming その他の点検記号15入力タイミング = TimingNotSet;
    InputTiming その他の点検項目16入力タイミング = TimingNotSet;
    InputTiming その他の点検記号16入力タイミング = TimingNotSet;
    InputTiming その他の点検項目17入力タイミング = TimingNotSet;
    InputTiming その他の点検記号17入力タイミング = TimingNotSet;
    InputTiming その他の点検項目18入力タイミング = TimingNotSet;
    InputTiming その他の点検記号18入力タイミング = TimingNotSet;
    InputTiming その他の点検項目19入力タイミング = TimingNotSet;
    InputTiming その他の点検記号19入力タイミング = TimingNotSet;
    InputTiming その他の点検項目20入力タイミング = TimingNotSet;
    InputTiming その他の点検記号20入力タイミング = TimingNotSet;
    InputTiming その他の点検項目21入力タイミング = TimingNotSet;
    InputTiming その他の点検記号21入力タイミング = TimingNotSet;
    InputTiming その他の点検項目22入力タイミング = TimingNotSet;
    InputTiming その他の点検記号22入力タイミング = TimingNotSet;
    InputTiming その他の点検項目23入力タイミング = TimingNotSet;
    InputTiming その他の点検記号23入力タイミング = TimingNotSet;
    InputTiming その他の点検項目24入力タイミング = TimingNotSet;
    InputTiming その他の点検記号24入力タイミング = TimingNotSet;
    InputTiming その他の点検項目25入力タイミング = TimingNotSet;
    InputTiming その他の点検記号25入力タイミング = TimingNotSet;
    InputTiming その他の点検項目26入力タイミング = TimingNotSet;
    InputTiming その他の点検記号26入力タイミング = TimingNotSet;
    InputTiming その他の点検項目27入力タイミング = TimingNotSet;
    InputTiming その他の点検記号27入力タイミング = TimingNotSet;
    InputTiming その他の点検項目28入力タイミング = TimingNotSet;
    InputTiming その他の点検記号28入力タイミング = TimingNotSet;
    InputTiming その他の点検項目29入力タイミング = TimingNotSet;
    InputTiming その他の点検記号29入力タイミング = TimingNotSet;
    InputTiming その他の点検項目30入力タイミング = TimingNotSet;
    InputTiming その他の点検記号30入力タイミング = TimingNotSet;

    uint8_t H測定不可 = 0; // headlamps cannot go on the tester; checked visually
    uint8_t 一人車検 = 0;
    uint8_t H測定不可視認チェック = 0;

    InputTiming 特殊構造点検項目③入力タイミング = TimingNotSet;
    InputTiming 特殊構造点検記号③入力タイミング = TimingNotSet;

    // OBD-diagnosis mark strings (record-book edition 4).
    QString OBD診断入検目視;
    QString OBD診断整備結果;

    bool operator==(const KensaRec&) const = default;
};

// The clear step: every member but the key to its empty value (numbers and flags 0, texts "", dates the
// zero date, input timings 255); ブレーキ単位 and オパシ計測 take the current settings. Done in place,
// member by member (a read clears the record it reads into on every row): a member added to the record is
// added there too.
void KensaRec_Clear(KensaRec& rec, uint8_t brakeUnit, uint8_t opacityInUse);

// The verdict word 判定 of a stage: seven groups of two bits (side slip, main brake, parking brake,
// separate brake, speedometer, exhaust, headlamps) by the safety standard at bits 2g, by the in-house
// standard at bits 16 + 2g; the measured headlamp beam at bits 30-31. Codes: 0 not measured, 1 pass,
// 2 fail, 3 no verdict. Worked on as unsigned bits, so bit 31 never sign-extends into a group.
enum VerdictGroup : int {
    VgSideSlip,
    VgMainBrake,
    VgParkingBrake,
    VgSeparateBrake,
    VgSpeedometer,
    VgExhaust,
    VgHeadlamp
};
void Verdict_Set(int32_t& word, int group, int safetyCode, int inHouseCode);
int Verdict_Safety(int32_t word, int group);
int Verdict_InHouse(int32_t word, int group);
int Verdict_Beam(int32_t word);
void Verdict_SetBeam(int32_t& word, int beam);
// Passed: no safety-standard group holds 2 or 3.
bool Verdict_Passed(int32_t word);

} // namespace lm
