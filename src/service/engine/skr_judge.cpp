/*
 * Translates between packed two-bit inspection results and the six judgement labels. A main field
 * holds 1 for pass and 2 for fail, and an in-house field sixteen bits higher holds 2 when a pass
 * is to read as caution. Showing decodes the fields into texts and colours. A click takes the
 * label's present colour as its state, steps it and encodes all six labels again, so the labels
 * must first have been filled from the same record and stage. The horn and the smoke result lie in
 * 合否, which both stages share; the rest lies in the stage's own word of 判定.
 */
#include "service/engine/skr_judge.h"

#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/stage_verdict.h"

namespace lm::service
{

namespace
{

const QString kPass = QStringLiteral("合格");
const QString kCaution = QStringLiteral("注意");
const QString kFail = QStringLiteral("不合格");

// The JudgeText entry of each label.
constexpr int kTextOf[6] = {0, 3, 2, 1, 4, 5};

// Main and in-house bit positions of labels 0 to 4 (the brake has two fields of each).
struct Fields {
    int main[2];
    int own[2];
    int count;
};
// Rows follow the label indexes. The zeros in the second places are padding that count keeps out
// of use: shift 0 is the side slip's main field and would be overwritten.
constexpr Fields kFields[5] = {{{2, 4}, {18, 20}, 2},
                               {{8, 0}, {24, 0}, 1},
                               {{0, 0}, {16, 0}, 1},
                               {{12, 0}, {28, 0}, 1},
                               {{10, 0}, {26, 0}, 1}};

int field(uint32_t word, int shift)
{
    return int((word >> shift) & 3u);
}

// Clears both bits before setting them, so that an old 2 and a new 1 cannot merge into 3; the
// word's other fields stay as they are.
void setField(uint32_t& word, int shift, int value)
{
    word = (word & ~(3u << shift)) | (uint32_t(value & 3) << shift);
}

void look(JudgeLabel& l, const QString& text, bool afterClick)
{
    l.text = text;
    if (text == kPass) {
        l.back = kJudgeGreen;
        l.fore = 0;
    } else if (text == kCaution) {
        l.back = kJudgeYellow;
        l.fore = 0;
    } else if (text == kFail) {
        l.back = kJudgeRed;
        l.fore = kJudgeWhite;
    } else {
        l.back = kJudgeWhite;
        // A label emptied by a click gets a grey text colour; when merely shown empty it keeps the
        // text colour it had.
        if (afterClick)
            l.fore = kJudgeGrey;
    }
}

// A single result with its caution field: fail, pass, or pass turned into caution.
QString single(uint32_t word, int mainShift, int ownShift, int ownCriteria)
{
    const int v = field(word, mainShift);
    if (v == 2)
        return kFail;
    // The in-house field counts only under a pass: main 1 with in-house 2 gives 注意, while main 2
    // gives 不合格 whatever the in-house field holds. Main 0 and 3 both read as not judged.
    if (v == 1)
        return ownCriteria == 1 && field(word, ownShift) == 2 ? kCaution : kPass;
    return QString();
}

} // namespace

JudgeInputs JudgeInputs_Of(int engineKind, int separateBrake, int bodyShapeNo)
{
    JudgeInputs in;
    in.ownCriteria = settings::sysIni().OwnCriteriaJudge();
    in.smokeMeter = settings::mesIni(0).SmokeTester;
    in.engineKind = engineKind;
    in.separateBrake = separateBrake;
    in.bodyShapeNo = bodyShapeNo;
    return in;
}

bool Judge_SmokeCase(const JudgeInputs& in, const KensaRec& kensa)
{
    const int e = in.engineKind;
    const bool smokeEngine = e == 3 || e == 4 || e == 8 || e == 10 || e == 11 || e == 12;
    if (!smokeEngine)
        return false;
    const int kind = kensa.オパシ計測;
    const int m = in.smokeMeter;
    // Kind 0 needs meter setting 1 or 3, kind 1 needs 2 or 3, and other kinds need none. So kind 0
    // with setting 2 is a smoke case, and with setting 3 it is not.
    const bool first = kind != 0 || m == 1 || m == 3;
    const bool second = kind != 1 || m == 2 || m == 3;
    return !(first && second);
}

void Skr_Judge_Show(SkrWorkRec& work, const KensaRec& kensa, int stage, const JudgeInputs& in,
                    JudgeLabels& labels)
{
    const uint32_t word = uint32_t(kensa.判定[size_t(stage & 1)]);
    const uint32_t second = uint32_t(kensa.合否);
    const bool box = in.bodyShapeNo == 1;
    const bool third = box && in.separateBrake != 9;
    std::array<QString, 6> texts;
    if (!box) {
        texts[JudgeSideSlip] = single(word, 0, 16, in.ownCriteria);
        texts[JudgeSpeedometer] = single(word, 8, 24, in.ownCriteria);
        texts[JudgeHeadlight] = single(word, 12, 28, in.ownCriteria);
        if (Judge_SmokeCase(in, kensa)) {
            const int v = field(second, 10);
            texts[JudgeExhaust] = v == 2 ? kFail : v == 1 ? kPass : QString();
        } else {
            texts[JudgeExhaust] = single(word, 10, 26, in.ownCriteria);
        }
    }
    // One failed field fails the brake, but a pass needs every field at 1: 1 and 0 leave the text
    // empty. The field at shift 6 takes part only when third is set.
    if (field(word, 2) == 2 || field(word, 4) == 2 || (third && field(word, 6) == 2)) {
        texts[JudgeBrake] = kFail;
    } else if (field(word, 2) == 1 && field(word, 4) == 1 && (!third || field(word, 6) == 1)) {
        const bool caution = field(word, 18) == 2 || field(word, 20) == 2 || (third && field(word, 22) == 2);
        texts[JudgeBrake] = in.ownCriteria == 1 && caution ? kCaution : kPass;
    }
    if (box) {
        const int v = field(second, 8);
        texts[JudgeHorn] = v == 1 ? kPass : v == 2 ? kFail : QString();
    } else {
        const int a = field(second, 4), b = field(second, 6), c = field(second, 8);
        texts[JudgeHorn] = a == 2 || b == 2 || c == 2   ? kFail
                           : a == 1 && b == 1 && c == 1 ? kPass
                                                        : QString();
    }
    for (int i = 0; i < 6; ++i) {
        work.JudgeText[size_t(kTextOf[i])] = texts[size_t(i)];
        labels[size_t(i)].back = kJudgeWhite;
        look(labels[size_t(i)], texts[size_t(i)], false);
    }
}

void Skr_Judge_Show2(int index, SkrWorkRec& work, KensaRec& kensa, int stage, const JudgeInputs& in,
                     JudgeLabels& labels, uint32_t& judgeBit)
{
    if (index < 0 || index > 5)
        return;
    if (index == JudgeExhaust && Judge_SmokeCase(in, kensa))
        return;
    JudgeLabel& l = labels[size_t(index)];
    QString next;
    // The colour steps white, green, yellow, red and back to white. The horn has no in-house
    // field, so it skips yellow and goes from 合格 straight to 不合格.
    if (in.ownCriteria != 0 && index != JudgeHorn) {
        next = l.back == kJudgeWhite    ? kPass
               : l.back == kJudgeGreen  ? kCaution
               : l.back == kJudgeYellow ? kFail
                                        : QString();
    } else {
        next = l.back == kJudgeWhite ? kPass : l.back == kJudgeGreen ? kFail : QString();
    }
    look(l, next, true);

    uint32_t word = uint32_t(kensa.判定[size_t(stage & 1)]);
    uint32_t second = uint32_t(kensa.合否);
    // A box-shaped body is judged on its brake and horn only; every other vehicle on all six.
    const bool box = in.bodyShapeNo == 1;
    bool any = false, failed = false, unjudged = false;
    for (int i = 0; i < 6; ++i) {
        QString t = labels[size_t(i)].text;
        if (t != kPass && t != kCaution && t != kFail)
            t.clear();
        if (i == JudgeHorn && t == kCaution)
            t.clear();
        work.JudgeText[size_t(kTextOf[i])] = t;
        any = any || !t.isEmpty();
        failed = failed || t == kFail;
        unjudged = unjudged || (t.isEmpty() && (!box || i == JudgeBrake || i == JudgeHorn));
        // Caution is stored as main 1 with in-house 2, which single() turns back into 注意. For the
        // speedometer that is 1 at shift 8 and 2 at shift 24.
        const int mainValue = t == kFail ? 2 : t.isEmpty() ? 0 : 1;
        if (i == JudgeHorn) {
            // All three horn fields get the same value, so the result reads back alike whether one
            // field or all three are consulted.
            for (const int shift : {4, 6, 8})
                setField(second, shift, mainValue);
            continue;
        }
        const int ownValue = t == kPass ? 1 : t.isEmpty() ? 0 : 2;
        const Fields& f = kFields[i];
        for (int k = 0; k < f.count; ++k) {
            setField(word, f.main[k], mainValue);
            setField(word, f.own[k], ownValue);
        }
    }
    kensa.判定[size_t(stage & 1)] = int32_t(word);
    kensa.合否 = int32_t(second);
    // With all six labels empty, judgeBit keeps the value the caller passed in.
    if (any)
        judgeBit = StageVerdict_Apply(0, stage == 0 ? 0 : 1, StageVerdict_Fold(failed, unjudged));
}

} // namespace lm::service
