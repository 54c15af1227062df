// The measurement rows of the completion part: headlamps and the auxiliary headlamp, speedometer and
// side slip, horn and noise, exhaust gas and opacity, and the load-bed ratio of a dump truck.

#include "recordbook/completion_fixture.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::CompletionFixture;

namespace
{

// GoogleTest builds a new fixture for each test, but inside one test ctx keeps whatever was set
// before. A rerun() therefore prints with the sum of all assignments so far, and reordering the
// blocks of a test changes what its later expectations mean.
class CompletionRows : public CompletionFixture
{
protected:
    // Both calls matter: judge() gives the headlamp group its result, and the beam value 1 in the
    // same record makes the method circle land on the driving-beam item. Fields such as lamp count
    // and layout are left to the test.
    void drivingBeamResult()
    {
        judge(VgHeadlamp, 1);
        Verdict_SetBeam(ctx.kensa.判定[1], 1);
    }
    // The list holds the alternatives of a field side by side: the method as one word or as two
    // circle items, the upward and sideways marks, and both strike ends of each sub-lamp. An empty
    // text in a test then means that the print chose not to fill the item, not that the layout
    // lacks it.
    static QStringList lampItems()
    {
        QStringList out;
        // The two pairs of strike ends at the end of the list allow one line for the right
        // sub-lamp and one for the left, which is where the expected line count of 2 comes from.
        for (const char* name :
             {"取付高さ(右)",        "取付高さ(左)",       "光軸(右－上下)",         "光軸(左－上下)",
              "光軸(右－上下)(上)",  "光軸(左－上下)(上)", "光軸(右－左右)",         "光軸(左－左右)",
              "光軸(右－左右)(左)",  "光軸(右－左右)(右)", "光軸(左－左右)(左)",     "光軸(左－左右)(右)",
              "光度(右－主灯)",      "光度(左－主灯)",     "光度(右－副灯)",         "光度(左－副灯)",
              "Ｈ測定方法",          "Ｈ測定方法(走行灯)", "Ｈ測定方法(すれ違い灯)", "補助前照灯",
              "補助前照灯(ﾃｽﾀ)",     "補助前照灯(視認)",   "右副灯光度欄(斜線1)",    "右副灯光度欄(斜線2)",
              "左副灯光度欄(斜線1)", "左副灯光度欄(斜線2)"})
            out << QString::fromUtf8(name);
        return out;
    }
};

// The sign of an aim value never reaches the number; it selects a mark instead. Down (-3.5) prints
// 3.5 without a mark, up (2.0) prints 2.0 with the upward mark, and a negative sideways value
// circles the right-hand item.
TEST_F(CompletionRows, HeadlampAimPrintsAbsoluteValuesWithMarksForUpwardAndSideways)
{
    drivingBeamResult();
    ctx.carModel.右灯高さ = 70;
    ctx.kensa.HLT上下[1][1] = -3.5f; // right lamp down
    ctx.kensa.HLT上下[1][2] = 2.0f;  // left lamp up
    ctx.kensa.HLT左右[1][1] = 0.0f;
    ctx.kensa.HLT左右[1][2] = -1.5f; // left lamp to the right
    // The order is right sub, right main, left main, left sub. The sub values 150 and 160 are
    // filled in on purpose: the sub-lamp row must show dashes although readings exist.
    ctx.kensa.HLT光度[1] = {150, 180, 175, 160};
    layoutOf(lampItems());
    run();
    EXPECT_EQ(textAt(QStringLiteral("取付高さ(右)")), QStringLiteral("70.0"));
    EXPECT_EQ(textAt(QStringLiteral("光軸(右－上下)")), QStringLiteral("3.5"));
    EXPECT_TRUE(textAt(QStringLiteral("光軸(右－上下)(上)")).isEmpty());
    EXPECT_EQ(textAt(QStringLiteral("光軸(左－上下)")), QStringLiteral("2.0"));
    EXPECT_EQ(textAt(QStringLiteral("光軸(左－上下)(上)")), QStringLiteral("=== 上"));
    EXPECT_EQ(textAt(QStringLiteral("光軸(左－左右)")), QStringLiteral("1.5"));
    EXPECT_EQ(textAt(QStringLiteral("光軸(左－左右)(右)")), QStringLiteral("○"));
    EXPECT_TRUE(textAt(QStringLiteral("光軸(左－左右)(左)")).isEmpty());
    EXPECT_TRUE(textAt(QStringLiteral("光軸(右－左右)(左)") + textAt(QStringLiteral("光軸(右－左右)(右)")))
                    .isEmpty());
    EXPECT_EQ(textAt(QStringLiteral("光度(右－主灯)")), QStringLiteral("180"));
    EXPECT_EQ(textAt(QStringLiteral("光度(左－主灯)")), QStringLiteral("175"));
    EXPECT_EQ(textAt(QStringLiteral("Ｈ測定方法(走行灯)")), QStringLiteral("○"));
    // Two lamps on a driving beam: the sub-lamp row is not applicable.
    EXPECT_EQ(textAt(QStringLiteral("光度(右－副灯)")), QStringLiteral("------"));
    EXPECT_EQ(colourAt(QStringLiteral("光軸(右－上下)")), lm::test::kMagentaColour);

    // Struck through instead when the setting asks for it.
    ctx.completion.Driving2 = 1;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("光度(右－副灯)")).isEmpty());
    EXPECT_EQ(lines().size(), 2);
}

// Each side is compared with its own main lamp. On the right the main reading 120 meets the
// standard, so the sub reading 90 gives way to a check mark; on the left 119 falls just short, so
// the sub reading 80 prints.
TEST_F(CompletionRows, AFourLampSubLampPrintsOnlyBelowTheMainLampStandard)
{
    drivingBeamResult();
    ctx.carModel.・前照灯数 = 1;
    ctx.completion.Driving4 = 1;
    ctx.kensa.HLT光度[1] = {90, 120, 119, 80};
    layoutOf(lampItems());
    run();
    EXPECT_EQ(textAt(QStringLiteral("光度(右－副灯)")), QStringLiteral("レ")); // 120 reaches 12000 cd
    EXPECT_EQ(textAt(QStringLiteral("光度(左－副灯)")), QStringLiteral("80"));
}

// The order of the blocks counts here: the first three prints run without a driving-beam result,
// which is set only after the unmeasurable flag has been cleared.
TEST_F(CompletionRows, UnmeasurableHeadlampsAndTrailersFollowTheirFamily)
{
    ctx.kensa.H測定不可 = 1;
    ctx.kensa.H測定不可視認チェック = 1;
    // The lamp count is set on shashu here, while the four-lamp test sets it on carModel.
    ctx.shashu.・前照灯数 = 0;
    layoutOf(lampItems());
    run();
    EXPECT_EQ(textAt(QStringLiteral("光軸(右－上下)")), QStringLiteral("目視良好"));
    EXPECT_EQ(textAt(QStringLiteral("光度(右－副灯)")), QStringLiteral("------"));
    EXPECT_TRUE(textAt(QStringLiteral("Ｈ測定方法(走行灯)")).isEmpty());
    // Layout 19 strikes the sub-lamp row instead.
    ctx.settings.KirokuboKind = 19;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("光度(右－副灯)")).isEmpty());
    EXPECT_EQ(lines().size(), 2);
    // Layout 5 has no unmeasurable branch: only the method mark and the auxiliary lamp.
    ctx.settings.KirokuboKind = 5;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("光軸(右－上下)")).isEmpty());
    // The circle appears although drivingBeamResult() has not been called yet, so on this layout
    // it does not wait for a judged beam.
    EXPECT_EQ(textAt(QStringLiteral("Ｈ測定方法(走行灯)")), QStringLiteral("○"));

    // Layout 19 on a driving beam: eight equals signs, no circles.
    ctx.kensa.H測定不可 = 0;
    ctx.settings.KirokuboKind = 19;
    drivingBeamResult();
    rerun();
    EXPECT_EQ(textAt(QStringLiteral("Ｈ測定方法")), QStringLiteral("========"));
    EXPECT_TRUE(textAt(QStringLiteral("Ｈ測定方法(走行灯)")).isEmpty());
    // A trailer on layout 19: strikes where the layout has them, no text.
    ctx.BodyShapeClass = 1;
    rerun();
    EXPECT_FALSE(allTexts().contains(QStringLiteral("------")));
    EXPECT_EQ(lines().size(), 2);
}

// Code 3 in position 0 stands for a reading taken with the tester, hence the circle on the tester
// item for all five layouts. The reading is kept in hundreds: 150 prints as it is on layouts 1, 5
// and 19, and as 150 x 100 = 15000 on layouts 2 and 14.
TEST_F(CompletionRows, AMeasuredAuxiliaryHeadlampPrintsHundredsOnSomeLayouts)
{
    setCode(0, 3);
    ctx.kensa.補助前照灯 = 150;
    layoutOf(lampItems());
    const struct {
        int layout;
        const char* text;
    } cases[] = {{1, "150"}, {2, "15000"}, {14, "15000"}, {5, "150"}, {19, "150"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ctx.settings.KirokuboKind = c.layout;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("補助前照灯")), QString::fromUtf8(c.text));
        EXPECT_EQ(textAt(QStringLiteral("補助前照灯(ﾃｽﾀ)")), QStringLiteral("○"));
    }
}

// The error is 40 minus the actual speed. An actual 42.25 gives -2.25, printed as 2.2 with the
// minus circle; 38.5 gives +1.5 with the plus circle; exactly 40 prints 0.0 with neither. 42.25 is
// exact in binary, so the tie is real, and rounding half up would give 2.3.
TEST_F(CompletionRows, TheSpeedometerErrorRoundsHalfToEvenAndMarksItsSign)
{
    judge(VgSpeedometer, 1);
    layoutOf({QStringLiteral("速度計の誤差"), QStringLiteral("速度計の誤差(＋)"),
              QStringLiteral("速度計の誤差(－)")});
    const struct {
        float actual;
        const char* text;
        const char* plus;
        const char* minus;
    } cases[] = {{42.25f, "2.2", "", "○"}, {38.5f, "1.5", "○", ""}, {40.0f, "0.0", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actual);
        ctx.kensa.SMT[1] = c.actual;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("速度計の誤差")), QString::fromUtf8(c.text));
        EXPECT_EQ(textAt(QStringLiteral("速度計の誤差(＋)")), QString::fromUtf8(c.plus));
        EXPECT_EQ(textAt(QStringLiteral("速度計の誤差(－)")), QString::fromUtf8(c.minus));
    }
    // The speed is still 40.0, which has just printed 0.0, so the blank page comes from the
    // verdict 3 alone.
    judge(VgSpeedometer, 3);
    rerun();
    EXPECT_TRUE(allTexts().isEmpty());
}

// A negative slip is outward and a positive one inward, so -3.2 and 1.0 exercise both directions
// in one print. The number loses its sign, and the direction is told either by a word behind it or
// by a circle, depending on the layout.
TEST_F(CompletionRows, SideSlipOnTwoAxlesTakesTheDirectionWordsOrCirclesOfTheLayout)
{
    judge(VgSideSlip, 1);
    ctx.carModel.・軸操舵 = 1;
    ctx.kensa.SST[1] = {-3.2f, 1.0f};
    layoutOf({QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1/2軸)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(2/2軸)"),
              QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(IN)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)"),
              QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(IN)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(OUT)")});
    // The space after the direction word is part of the printed text and has to stay in the
    // expected strings. Layout 10 is the one case that uses circles and leaves the number bare.
    const struct {
        int layout;
        const char* first;
        const char* second;
        bool circles;
    } cases[] = {{3, "3.2Ｏ ", "1.0Ｉ ", false},
                 {10, "3.2", "1.0", true},
                 {15, "3.2アウト ", "1.0イン ", false},
                 {5, "3.2Ｏ ", "1.0Ｉ ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ctx.settings.KirokuboKind = c.layout;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1/2軸)")), QString::fromUtf8(c.first));
        EXPECT_EQ(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(2/2軸)")), QString::fromUtf8(c.second));
        EXPECT_EQ(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)")), c.circles ? QStringLiteral("○") : QString());
        EXPECT_EQ(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(IN)")), c.circles ? QStringLiteral("○") : QString());
        // These two are the opposite directions of the values set above, so they stay blank on the
        // circle layout as well as on the word layouts.
        EXPECT_TRUE(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(IN)")).isEmpty());
        EXPECT_TRUE(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(OUT)")).isEmpty());
    }
}

// The first argument of setCode() picks the field, 3 for the horn and 2 for the exhaust noise. The
// second tells how it was checked: 2 is by tester and 1 is by hearing.
TEST_F(CompletionRows, HornAndNoiseFollowTheirCodesAndTheSoundFormat)
{
    layoutOf({QStringLiteral("警音器"), QStringLiteral("警音器(文字)"), QStringLiteral("警音器(ﾃｽﾀ)"),
              QStringLiteral("警音器(聴感)"), QStringLiteral("定常走行騒音"),
              QStringLiteral("定常騒音(斜線1)"), QStringLiteral("定常騒音(斜線2)"),
              QStringLiteral("排気騒音"), QStringLiteral("排気騒音(ﾃｽﾀ)")});
    setCode(3, 2);
    ctx.kensa.警音器 = 105.4f;
    const struct {
        int format;
        const char* text;
    } cases[] = {{0, "105"}, {1, "105.4"}};
    for (const auto& c : cases) {
        ctx.completion.mes.SoundFormat = c.format;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("警音器")), QString::fromUtf8(c.text));
        EXPECT_EQ(textAt(QStringLiteral("警音器(ﾃｽﾀ)")), QStringLiteral("○"));
    }
    // By hearing, a long word goes to the text item.
    setCode(3, 1);
    // The measured 105.4 is still stored, yet the number item must stay empty: the code decides
    // what prints, not the presence of a reading.
    ctx.completion.HearingText = QStringLiteral("異常なし良好");
    rerun();
    EXPECT_EQ(textAt(QStringLiteral("警音器(聴感)")), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("警音器(文字)")), QStringLiteral("異常なし良好"));
    EXPECT_TRUE(textAt(QStringLiteral("警音器")).isEmpty());
    // Relative-value regulation: steady noise struck, exhaust noise measured in whole dB.
    ctx.carModel.騒音規制年度 = QStringLiteral(" 相対値規制 ");
    setCode(2, 2);
    ctx.kensa.排気騒音 = 82.5f;
    rerun();
    EXPECT_EQ(lines().size(), 1);
    // The loop above left SoundFormat at 1, which gives the horn a decimal, but the exhaust noise
    // still prints without one. 82.5 becomes 83, so this value rounds the half up, unlike the
    // speedometer error, where half to even would give 82.
    EXPECT_EQ(textAt(QStringLiteral("排気騒音")), QStringLiteral("83"));
    EXPECT_TRUE(textAt(QStringLiteral("定常走行騒音")).isEmpty());
    // An electric vehicle: not applicable.
    ctx.carModel.排気量kw = 1;
    rerun();
    EXPECT_EQ(textAt(QStringLiteral("排気騒音")), QStringLiteral("------"));
}

// The full-width and half-width names are different items. The full-width pair follows the zero
// settings, while the half-width pair prints 0.00 and 0 under all four. No reading is assigned, so
// both gases are at zero throughout.
TEST_F(CompletionRows, PetrolZeroReadingsFollowTheirSettingsWhileTheBoxPrintsThePlainValues)
{
    judge(VgExhaust, 1);
    layoutOf({QStringLiteral("ＣＯ"), QStringLiteral("ＨＣ"), QStringLiteral("CO"), QStringLiteral("HC"),
              QStringLiteral("GSM"), QStringLiteral("ｴﾝｼﾞﾝ種類(4)"), QStringLiteral("黒煙")});
    const struct {
        int setting;
        const char* co;
        const char* hc;
    } cases[] = {{0, "0.00", "0"}, {1, "0.0", "0.0"}, {2, "0.01以下", "0.01以下"}, {3, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        ctx.completion.CoZero = ctx.completion.HcZero = c.setting;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("ＣＯ")), QString::fromUtf8(c.co));
        EXPECT_EQ(textAt(QStringLiteral("ＨＣ")), QString::fromUtf8(c.hc));
        EXPECT_EQ(textAt(QStringLiteral("CO")), QStringLiteral("0.00"));
        EXPECT_EQ(textAt(QStringLiteral("HC")), QStringLiteral("0"));
        EXPECT_EQ(textAt(QStringLiteral("GSM")), QStringLiteral("------"));
        EXPECT_EQ(textAt(QStringLiteral("ｴﾝｼﾞﾝ種類(4)")), QStringLiteral("○"));
        EXPECT_EQ(textAt(QStringLiteral("黒煙")), QStringLiteral("------"));
        // The worded form is centred on the item's x, so the check takes the middle of the printed
        // text rather than one of its edges.
        if (c.setting == 2) {
            const lm::test::Printed p = at(QStringLiteral("ＣＯ")).first();
            EXPECT_NEAR((p.left + p.right) / 2, itemX(QStringLiteral("ＣＯ")), 0.05);
        }
    }
}

// The readings are stored as text. The smoke item shows 0.52, not the mean of 0.485, and with two
// decimals, while the row items pad to three, so 0.45 becomes 0.450. The third reading is not set
// and gets dashes.
TEST_F(CompletionRows, OpacityReadingsAndTheStandardLineOfTheOpacityKind)
{
    judge(VgExhaust, 1);
    ctx.carModel.・エンジン = 3;
    ctx.kensa.オパシ計測 = 1;
    ctx.kensa.オパシ1回目[1] = QStringLiteral("0.45");
    ctx.kensa.オパシ2回目[1] = QStringLiteral("0.52");
    ctx.completion.mes.OpacityInstalled = 1;
    ctx.completion.ThresholdLine = 1;
    // The inspector is set up for the second print: the name still appearing there proves that an
    // unknown opacity kind leaves out its line without ending the page.
    ctx.completion.InspectorPrint = 1;
    ctx.controls.Combo1[1] = QStringLiteral("山田");
    layoutOf({QStringLiteral("黒煙"), QStringLiteral("オパシ1回目"), QStringLiteral("オパシ2回目"),
              QStringLiteral("オパシ3回目"), QStringLiteral("オパシ1回目単位"),
              QStringLiteral("オパシ基準値"), QStringLiteral("ＣＯ"), QStringLiteral("検査員")});
    run();
    EXPECT_EQ(textAt(QStringLiteral("黒煙")), QStringLiteral("0.52"));
    EXPECT_EQ(textAt(QStringLiteral("オパシ1回目")), QStringLiteral("0.450"));
    EXPECT_EQ(textAt(QStringLiteral("オパシ2回目")), QStringLiteral("0.520"));
    EXPECT_EQ(textAt(QStringLiteral("オパシ3回目")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("オパシ1回目単位")), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("ＣＯ")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("オパシ基準値")),
              QStringLiteral("スクリーニング値=2.76m-1以下  閾値=2.20m-1以下"));
    // A kind outside the table: no line, and the page goes on to its inspector.
    ctx.shashu.オパシ車種 = 7;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("オパシ基準値")).isEmpty());
    EXPECT_EQ(textAt(QStringLiteral("検査員")), QStringLiteral("山田"));
}

// The load is stored in kilograms and printed in tonnes without trailing zeros: 10250 gives 10.25,
// and 99998 keeps all three decimals as 99.998. The standard depends on the kind, 1.3 for kind 1
// and 1.5 for kind 0.
TEST_F(CompletionRows, ADumpTrucksLoadBedRatioPrintsItsFormulaFrame)
{
    ctx.controls.SSCheck1[10] = true;
    ctx.carModel.積載量1 = 10250;
    ctx.carModel.・種別 = 1;
    const QStringList items = {QStringLiteral("荷台容積比1"), QStringLiteral("荷台容積比2"),
                               QStringLiteral("荷台容積比(積載量)"), QStringLiteral("荷台容積比(記号4)"),
                               QStringLiteral("荷台容積比(基準値)")};
    layoutOf(items);
    run();
    EXPECT_EQ(textAt(QStringLiteral("荷台容積比(積載量)")), QStringLiteral("10.25"));
    EXPECT_EQ(textAt(QStringLiteral("荷台容積比(記号4)")), QStringLiteral("≧"));
    EXPECT_EQ(textAt(QStringLiteral("荷台容積比(基準値)")), QStringLiteral("1.3"));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(
        sameLine(lines().first(), itemLine(QStringLiteral("荷台容積比1"), QStringLiteral("荷台容積比2"))));
    ctx.carModel.・種別 = 0;
    ctx.carModel.積載量1 = 99998; // the largest load a master knows (99999 is its "unknown")
    rerun();
    EXPECT_EQ(textAt(QStringLiteral("荷台容積比(積載量)")), QStringLiteral("99.998"));
    EXPECT_EQ(textAt(QStringLiteral("荷台容積比(基準値)")), QStringLiteral("1.5"));
    // Without the first end item nothing of it prints.
    layoutOf(items.mid(1), QStringLiteral("noend"));
    run();
    EXPECT_TRUE(allTexts().isEmpty());
    EXPECT_TRUE(lines().isEmpty());
}

} // namespace
