// The six judgements of the service screens: read from the result words of the visit, stepped by clicks
// and written back, with the job's pass or fail step bit.
#include "service/engine/skr_judge.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace service;

// Packs one two-bit judgement field: 1 is a pass, 2 a fail, 0 not judged, and a value of 3 serves
// as the mask over a field.
uint32_t bits(int shift, int value)
{
    // The cast comes before the shift so the work is done unsigned; bits(22, 3) gives 0x00C00000.
    return uint32_t(value) << shift;
}

struct ShowCase {
    const char* name;
    // `word` goes into the visit's own 判定 entry and `second` into 合否. In `word` the in-house
    // result of a field sits 16 bits above it: shift 0 pairs with 16, shift 2 with 18.
    uint32_t word, second;
    int own, bodyShape, engine;
    std::array<const char16_t*, 6> texts; // ＢＴ ＳＭＴ ＳＳＴ ＨＬＴ ＧＡＳ ＨＯＮ
};

TEST(SkrJudge, ShowReadsTheResultWords)
{
    // Both parts are needed for a brake verdict on an ordinary body: shift 2 alone leaves the
    // label empty.
    const uint32_t brakesPass = bits(2, 1) | bits(4, 1);
    const ShowCase cases[] = {
        {"side slip passes", bits(0, 1) | bits(16, 2), 0, 0, 0, 0, {u"", u"", u"合格", u"", u"", u""}},
        {"in-house caution", bits(0, 1) | bits(16, 2), 0, 1, 0, 0, {u"", u"", u"注意", u"", u"", u""}},
        {"one brake part measured", bits(2, 1), 0, 0, 0, 0, {u"", u"", u"", u"", u"", u""}},
        {"brakes pass, speedometer fails",
         brakesPass | bits(8, 2),
         0,
         0,
         0,
         0,
         {u"合格", u"不合格", u"", u"", u"", u""}},
        {"brake caution", brakesPass | bits(20, 2), 0, 1, 0, 0, {u"注意", u"", u"", u"", u"", u""}},
        {"horn: all three",
         0,
         bits(4, 1) | bits(6, 1) | bits(8, 1),
         0,
         0,
         0,
         {u"", u"", u"", u"", u"", u"合格"}},
        {"horn: one fails", 0, bits(4, 1) | bits(6, 2), 0, 0, 0, {u"", u"", u"", u"", u"", u"不合格"}},
        {"box shape: brake and horn only",
         brakesPass | bits(0, 1) | bits(12, 1),
         bits(8, 2),
         0,
         1,
         0,
         {u"", u"", u"", u"", u"", u"不合格"}},
        {"smoke engine: the smoke result",
         bits(10, 2),
         bits(10, 1),
         0,
         0,
         3,
         {u"", u"", u"", u"", u"合格", u""}},
    };
    for (const ShowCase& c : cases) {
        KensaRec k;
        // The word is stored in entry 1 because the call below shows visit 1; an entry that does
        // not match the visit number would leave these results unread.
        k.判定[1] = int32_t(c.word);
        k.合否 = int32_t(c.second);
        JudgeInputs in;
        in.ownCriteria = c.own;
        in.bodyShapeNo = c.bodyShape;
        in.engineKind = c.engine;
        in.separateBrake = 0;
        SkrWorkRec work;
        JudgeLabels labels;
        Skr_Judge_Show(work, k, 1, in, labels);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(labels[size_t(i)].text, QString::fromUtf16(c.texts[size_t(i)]))
                << c.name << " label " << i;
        EXPECT_EQ(work.JudgeText[3], labels[JudgeSpeedometer].text) << "label 1 is entry 3";
        EXPECT_EQ(work.JudgeText[1], labels[JudgeHeadlight].text) << "label 3 is entry 1";
    }
    // The box-shaped car judges the third brake part unless the model has none.
    KensaRec k;
    // Two parts pass and the third, at shift 6, fails, so the verdict turns on whether that third
    // field is counted.
    k.判定[0] = int32_t(bits(2, 1) | bits(4, 1) | bits(6, 2));
    JudgeInputs in;
    in.bodyShapeNo = 1;
    in.separateBrake = 0;
    SkrWorkRec work;
    JudgeLabels labels;
    Skr_Judge_Show(work, k, 0, in, labels);
    EXPECT_EQ(labels[JudgeBrake].text, QStringLiteral("不合格"));
    EXPECT_EQ(labels[JudgeBrake].back, kJudgeRed);
    EXPECT_EQ(labels[JudgeBrake].fore, kJudgeWhite);
    // With 9 the third part drops out, and the same unchanged word now reads as a pass.
    in.separateBrake = 9;
    Skr_Judge_Show(work, k, 0, in, labels);
    EXPECT_EQ(labels[JudgeBrake].text, QStringLiteral("合格"));
}

TEST(SkrJudge, ClicksCycleAndWriteTheWordsAndTheStepBit)
{
    KensaRec k;
    // Both fields of the third part are preset, 3 at shift 6 and 1 at shift 22, so that a click
    // which rebuilt the whole word instead of its own fields would show.
    k.判定[1] = int32_t(bits(6, 3) | bits(22, 1)); // the third brake part's fields stay
    JudgeInputs in;
    in.ownCriteria = 1;
    SkrWorkRec work;
    JudgeLabels labels;
    // Starts at an arbitrary value so that a bit left over from before the clicks would fail the
    // check after the loop.
    uint32_t judgeBit = 0x123;
    const char16_t* cycle[] = {u"合格", u"注意", u"不合格", u""};
    // A caution is a pass in the low fields with a fail 16 bits higher; a full fail sets 2 in both
    // halves, and the empty step clears all four fields.
    const uint32_t brakeWords[] = {bits(2, 1) | bits(4, 1) | bits(18, 1) | bits(20, 1),
                                   bits(2, 1) | bits(4, 1) | bits(18, 2) | bits(20, 2),
                                   bits(2, 2) | bits(4, 2) | bits(18, 2) | bits(20, 2), 0};
    for (int i = 0; i < 4; ++i) {
        Skr_Judge_Show2(JudgeBrake, work, k, 1, in, labels, judgeBit);
        EXPECT_EQ(labels[JudgeBrake].text, QString::fromUtf16(cycle[i])) << i;
        EXPECT_EQ(uint32_t(k.判定[1]) & ~(bits(6, 3) | bits(22, 3)), brakeWords[i]) << i;
        EXPECT_EQ(uint32_t(k.判定[1]) & (bits(6, 3) | bits(22, 3)), bits(6, 3) | bits(22, 1));
        EXPECT_EQ(work.JudgeText[0], QString::fromUtf16(cycle[i]));
    }
    EXPECT_EQ(labels[JudgeBrake].fore, kJudgeGrey) << "emptied by a click";
    EXPECT_EQ(judgeBit, 0x80000000u) << "all empty again: the last bit stays";

    const char16_t* horn[] = {u"合格", u"不合格", u"", u"合格"};
    // The horn has no caution step even with in-house criteria on, so the fourth click is already
    // back at pass. Its three fields lie in 合否 at the same shifts as visit 1 reads in the table
    // above.
    for (int i = 0; i < 4; ++i) {
        Skr_Judge_Show2(JudgeHorn, work, k, 0, in, labels, judgeBit);
        EXPECT_EQ(labels[JudgeHorn].text, QString::fromUtf16(horn[i])) << i;
    }
    EXPECT_EQ(uint32_t(k.合否), bits(4, 1) | bits(6, 1) | bits(8, 1));
    // The horn passed and nothing else judged: no failure is no pass, the stage is not judged.
    EXPECT_EQ(judgeBit, 0x30000000u);
    // Three clicks are needed to reach the fail, since in-house criteria put the caution between.
    // One fail then settles the stage although other labels are still empty.
    Skr_Judge_Show2(JudgeSideSlip, work, k, 0, in, labels, judgeBit);
    Skr_Judge_Show2(JudgeSideSlip, work, k, 0, in, labels, judgeBit);
    Skr_Judge_Show2(JudgeSideSlip, work, k, 0, in, labels, judgeBit);
    EXPECT_EQ(labels[JudgeSideSlip].text, QStringLiteral("不合格"));
    EXPECT_EQ(judgeBit, 0x20000000u);

    // Without in-house criteria a click goes straight from pass to fail; the smoke case's gas stays.
    in.ownCriteria = 0;
    in.engineKind = 4;
    JudgeLabels fresh;
    Skr_Judge_Show2(JudgeHeadlight, work, k, 0, in, fresh, judgeBit);
    Skr_Judge_Show2(JudgeHeadlight, work, k, 0, in, fresh, judgeBit);
    EXPECT_EQ(fresh[JudgeHeadlight].text, QStringLiteral("不合格"));
    Skr_Judge_Show2(JudgeExhaust, work, k, 0, in, fresh, judgeBit);
    EXPECT_EQ(fresh[JudgeExhaust].text, QString());
    EXPECT_EQ(fresh[JudgeExhaust].back, kJudgeWhite);

    // Every label of the vehicle passed: the stage passed. A box-shaped body is judged on brake and horn.
    for (const int body : {0, 1}) {
        // A fresh set of inputs, labels and record for each body, so no result carries over from
        // the clicks above.
        JudgeInputs judged;
        judged.bodyShapeNo = body;
        JudgeLabels all;
        KensaRec kr;
        uint32_t bit = 0;
        for (int i = 0; i < 6; ++i)
            if (body == 0 || i == JudgeBrake || i == JudgeHorn)
                Skr_Judge_Show2(i, work, kr, 1, judged, all, bit);
        EXPECT_EQ(bit, 0x40000000u) << body;
        Skr_Judge_Show2(JudgeBrake, work, kr, 1, judged, all, bit); // the brake to 不合格
        EXPECT_EQ(bit, 0x80000000u) << body;
        // The remaining labels still hold passes, so the stage becomes not judged, with both bits
        // of visit 1 set; the earlier bit is kept only when every label is empty.
        Skr_Judge_Show2(JudgeBrake, work, kr, 1, judged, all, bit); // and empty again
        EXPECT_EQ(bit, 0xC0000000u) << body;
    }
}

} // namespace
} // namespace lm::test
