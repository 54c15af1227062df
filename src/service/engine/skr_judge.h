#pragma once
// The six inspection-line judgements of the service screens and the diagnosis sheet: brake, speedometer,
// side slip, headlight, exhaust gas, horn and noise. Skr_Judge_Show reads them from the result words of
// the visit's inspection record; Skr_Judge_Show2 steps one of them by a click (when the line is not
// linked) and writes all six back into the result words. The labels' looks are the click cycle's state.

#include "service/engine/skr_engine.h"

#include <array>

namespace lm::service
{

// Label indexes: 0 ＢＴ, 1 ＳＭＴ, 2 ＳＳＴ, 3 ＨＬＴ, 4 ＧＡＳ, 5 ＨＯＮ.
enum JudgeLabelIndex : int {
    JudgeBrake,
    JudgeSpeedometer,
    JudgeSideSlip,
    JudgeHeadlight,
    JudgeExhaust,
    JudgeHorn
};

// Looks (0xBBGGRR).
inline constexpr qint32 kJudgeGreen = 65280;
inline constexpr qint32 kJudgeYellow = 65535;
inline constexpr qint32 kJudgeRed = 255;
inline constexpr qint32 kJudgeWhite = 16777215;
inline constexpr qint32 kJudgeGrey = 12632256;

struct JudgeLabel {
    QString text;
    qint32 back = kJudgeWhite;
    qint32 fore = 0;
};
using JudgeLabels = std::array<JudgeLabel, 6>;

// What decides a judgement beside the result words: the in-house criteria switch (社内基準判定), the smoke
// meter of MESINIT.ini (黒煙測定器), the car model's engine kind and separate-brake byte, and the number of
// the vehicle's body shape (1 = box-shaped: only brake and horn are judged).
struct JudgeInputs {
    int ownCriteria = 0;
    int smokeMeter = 0;
    int engineKind = 0;
    int separateBrake = 9;
    int bodyShapeNo = 0;
};
// From the settings in memory and the car model.
JudgeInputs JudgeInputs_Of(int engineKind, int separateBrake, int bodyShapeNo);

// Whether the exhaust gas is judged by its smoke: a smoke-judged engine whose visit was not measured by a
// meter the settings have.
bool Judge_SmokeCase(const JudgeInputs& in, const KensaRec& kensa);

// Fills the six labels and JudgeText from the result words of set `stage`.
void Skr_Judge_Show(SkrWorkRec& work, const KensaRec& kensa, int stage, const JudgeInputs& in,
                    JudgeLabels& labels);
// Steps the clicked label and writes all six into the result words of set `stage` and JudgeText; while
// any label shows a text, the stage's verdict bits go to `judgeBit`: failed, not judged while a label the
// vehicle has is empty, passed.
void Skr_Judge_Show2(int index, SkrWorkRec& work, KensaRec& kensa, int stage, const JudgeInputs& in,
                     JudgeLabels& labels, uint32_t& judgeBit);

} // namespace lm::service
